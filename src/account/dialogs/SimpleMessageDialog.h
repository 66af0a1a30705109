#pragma once
// The module's general message box: caption, optional icon, title, description (plain or
// with one link), up to two main buttons and an extra line at the bottom left (a button or a
// check box). What the user picks goes to the sink as a command code; the window container
// keeps the one instance and applies a caller's record to it.

#include "account/dialogs/SimpleDlgNotify.h"
#include "controls/DialogParts.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
class CLabelUI;
class CButtonUI;
class COptionUI;
}  // namespace DuiLib

class CSimpleMessageDialog : public Skarn::CKUIWindowBaseImpl {
 public:
  // A null sink is allowed: the dialog then reports nothing.
  explicit CSimpleMessageDialog(CSimpleDlgNotify* sink);
  ~CSimpleMessageDialog() override;

  void SetCaption(const Vrel::CStringW& text);
  void SetTitle(const Vrel::CStringW& text);
  void SetDescription(const Vrel::CStringW& text);
  // Markup on keeps the link address; markup off drops it.
  void SetDescriptionHtml(bool markup, const Vrel::CStringW& linkAddress);
  void SetDescriptionEndEllipsis(bool on);
  void SetButtonTexts(const Vrel::CStringW& okText, const Vrel::CStringW& cancelText);
  // 1 gives the OK button the red images; other values leave the layout's.
  void SetOkStyle(int style);
  void SetIconImage(const Vrel::CStringW& image);
  void SetCheckBoxText(const Vrel::CStringW& text);
  void SetLeftButton(const Vrel::CStringW& markupText, const Vrel::CStringW& plainText, bool markup,
                     DLG_CMD_CODE code, bool closes);
  // Fits the texts, the height and the width to the content.
  void UpdateLayout();

  void SetCommandCodes(DLG_CMD_CODE ok, DLG_CMD_CODE cancel, DLG_CMD_CODE close) {
    m_okCode = ok;
    m_cancelCode = cancel;
    m_closeCode = close;
  }
  // The command still to be reported when the window closes; -1 reports nothing.
  void SetCloseCode(DLG_CMD_CODE code) { m_closeCode = code; }
  void SetCallerData(INT_PTR data, const Vrel::CStringW& text) {
    m_callerData = data;
    m_callerString = text;
  }
  void SetTitleMultiLine(bool on) { m_titleMultiLine = on; }

  LPCTSTR GetWindowClassName() const override;
  UINT GetClassStyle() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;
  UINT GetSkinRes() override;

 private:
  friend class CSimpleMessageDialogTestApi;

  void BindControls();
  void UpdateTitleToolTip();
  void UpdateAccessibleTitle();
  void FitDescriptionHeight();
  void OnSize();
  void OnButtonClicked(DuiLib::CControlUI* button);
  void OpenLink(DuiLib::CControlUI* control);
  // Hands the code to the sink; false when the dialog object went during the report.
  bool Report(DLG_CMD_CODE code, int checked);

  DuiLib::CControlUI* m_pIcon = nullptr;
  DuiLib::CControlUI* m_pTopDistance = nullptr;
  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pDesc = nullptr;
  DuiLib::CButtonUI* m_pOk = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DuiLib::CButtonUI* m_pLeft = nullptr;
  DuiLib::COptionUI* m_pCheckBox = nullptr;
  CDialogAliveToken m_alive;

  CSimpleDlgNotify* m_sink = nullptr;
  DLG_CMD_CODE m_okCode = -1;
  DLG_CMD_CODE m_cancelCode = -1;
  DLG_CMD_CODE m_closeCode = -1;
  DLG_CMD_CODE m_leftCode = -1;
  INT_PTR m_callerData = 0;
  Vrel::CStringW m_callerString;
  int m_okStyle = 0;
  Vrel::CStringW m_linkAddress;
  bool m_leftCloses = false;
  bool m_titleMultiLine = false;
};
