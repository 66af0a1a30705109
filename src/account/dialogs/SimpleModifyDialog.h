#pragma once
// Asks for one new line of text (a new name), shows why a text is refused, hands the
// accepted text to the sink as a command and stays open until the backend confirms the
// change through kNotifyCustomGroupResult.

#include "account/dialogs/SimpleDlgNotify.h"
#include "module/NotificationCenter.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

class CCheckTextConflictSink;
namespace DuiLib {
class CLabelUI;
class CButtonUI;
class CRichEditUI;
}  // namespace DuiLib

// The sink's data value points at this pair for the duration of the call.
struct tagModifyDialogResult {
  INT_PTR callerData = 0;
  Vrel::CStringW text;
};

class CSimpleModifyDialog : public Skarn::CKUIWindowBaseImpl, public INotifcationHandler {
 public:
  // Either may be null; the validator must outlive the dialog.
  CSimpleModifyDialog(CSimpleDlgNotify* sink, CCheckTextConflictSink* validator);
  ~CSimpleModifyDialog() override;

  // Each label takes the keyboard's tab exactly when its text is not empty.
  void SetTitles(const Vrel::CStringW& title, const Vrel::CStringW& editLabel);
  void SetButtons(const Vrel::CStringW& saveText, const Vrel::CStringW& cancelText,
                  bool saveVisible, bool cancelVisible);
  // An empty text hides the error line and gives the edit box its normal frames back.
  void SetErrorText(const Vrel::CStringW& text);
  // The text Save must differ from; it also goes into the edit box.
  void SetInitialText(const Vrel::CStringW& text);
  void SetCommand(DLG_CMD_CODE code, INT_PTR callerData, const Vrel::CStringW& callerString) {
    m_code = code;
    m_callerData = callerData;
    m_callerString = callerString;
  }
  void Submit();

  LPCTSTR GetWindowClassName() const override;
  UINT GetClassStyle() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  // INotifcationHandler: kNotifyCustomGroupResult only.
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  void BindControls();
  Vrel::CStringW TrimmedText() const;
  bool CanSave(const Vrel::CStringW& trimmed) const;
  void PostClose(WPARAM code);
  bool OnLabelEvent(void* param);

  CSimpleDlgNotify* m_sink = nullptr;
  CCheckTextConflictSink* m_validator = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pEditTitle = nullptr;
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  DuiLib::CLabelUI* m_pError = nullptr;
  DuiLib::CButtonUI* m_pSave = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DLG_CMD_CODE m_code = -1;
  INT_PTR m_callerData = 0;
  Vrel::CStringW m_callerString;
  Vrel::CStringW m_initialText;
  // Set while a submitted text waits for the backend's answer: only then does 369 count.
  bool m_waiting = false;
};
