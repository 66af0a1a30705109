#pragma once
// The modal window in which the user edits one editable text of an app card: a message
// element's text (kind 3) or a field's value (kind 4). Save stays disabled until the text is
// neither empty nor the old one; the new text goes to the backend's card manager, and the
// window closes only when the backend takes it. A sign-out (kNotifySignedOutState) closes it too.

#include "module/NotificationCenter.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
class CButtonUI;
class CRichEditUI;
}  // namespace DuiLib

class CAppTemplateMessageContentEditWnd : public Skarn::CKUIWindowBaseImpl,
                                          public INotifcationHandler {
 public:
  static constexpr int kKindMessageText = 3;
  static constexpr int kKindFieldValue = 4;
  // Runs the window modally; posted by the window container once the window is shown.
  static constexpr UINT kMsgRunModal = 0x8023;

  CAppTemplateMessageContentEditWnd();
  ~CAppTemplateMessageContentEditWnd() override;

  // The text to edit and where it belongs (the field key is empty for kind 3). The edit shows
  // the old text and takes the keyboard focus.
  void SetContent(int kind, const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                  const Vrel::CStringW& elementId, const Vrel::CStringW& fieldKey,
                  const Vrel::CStringW& oldText);

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  // INotifcationHandler: kNotifySignedOutState only.
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

 private:
  void BindControls();
  void UpdateSaveButton();
  // Hands the edited text to the backend: its answer, 0 when nothing was sent (no connection,
  // no card manager, an unchanged text, a kind of neither edit).
  int Commit();
  void PostClose();

  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  DuiLib::CButtonUI* m_pSave = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  int m_kind = 0;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  Vrel::CStringW m_elementId;
  Vrel::CStringW m_fieldKey;
  Vrel::CStringW m_oldText;
  Vrel::CStringW m_newText;
};
