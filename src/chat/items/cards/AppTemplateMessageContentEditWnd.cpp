/*
 * SetContent stores the ids and the old text, each change in the edit refreshes the Save button,
 * and Commit builds the record that fits the kind and passes it to the card manager. InitWindow
 * binds the controls, so SetContent has to come after it for the old text to appear. Closing goes
 * through a posted WM_CLOSE. WM_DESTROY then clears the control pointers, and the null checks in
 * the other methods rely on that.
 */
#include "chat/items/cards/AppTemplateMessageContentEditWnd.h"

#include "chat/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessageTemplateMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

// Registration comes before any window exists, so a sign-out can arrive while m_hWnd is still
// null; PostClose checks for that.
CAppTemplateMessageContentEditWnd::CAppTemplateMessageContentEditWnd() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifySignedOutState, this);
}

// Needed besides the removal at WM_DESTROY, because an object whose window was never created gets
// no such message and would stay registered after its death.
CAppTemplateMessageContentEditWnd::~CAppTemplateMessageContentEditWnd() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

LPCTSTR CAppTemplateMessageContentEditWnd::GetWindowClassName() const {
  return u"TKAppTemplateMessageContentEditWndClass";
}

UINT CAppTemplateMessageContentEditWnd::GetSkinRes() { return chat_res::kLayoutAppCardContentEdit; }

void CAppTemplateMessageContentEditWnd::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  BindControls();
}

void CAppTemplateMessageContentEditWnd::BindControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"lb_title_edit", u"Label");
  bind(m_pEdit, u"edit_app_content", u"RichEdit");
  bind(m_pSave, u"btn_save", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
  if (m_pTitle) m_pTitle->SetText(module_res::Text(chat_res::kStringAppCardEditTitle));
  // A rich edit reports changes only while ENM_CHANGE is in its event mask; without it, typing
  // would not reach UpdateSaveButton. The OR keeps the events already asked for.
  if (m_pEdit) m_pEdit->SetEventMask(m_pEdit->GetEventMask() | ENM_CHANGE);
  if (m_pSave) m_pSave->SetText(module_res::Text(chat_res::kStringAppCardEditSave));
  if (m_pCancel) m_pCancel->SetText(module_res::Text(chat_res::kStringAppCardEditCancel));
}

void CAppTemplateMessageContentEditWnd::SetContent(int kind, const Vrel::CStringW& sessionId,
                                                   const Vrel::CStringW& messageId,
                                                   const Vrel::CStringW& elementId,
                                                   const Vrel::CStringW& fieldKey,
                                                   const Vrel::CStringW& oldText) {
  m_kind = kind;
  m_sessionId = sessionId;
  m_messageId = messageId;
  m_elementId = elementId;
  m_fieldKey = fieldKey;
  // Stored before the edit is filled, because SetText may raise a text change and UpdateSaveButton
  // compares with this value.
  m_oldText = oldText;
  if (m_pEdit) {
    m_pEdit->SetText(oldText);
    m_pEdit->SetFocus();
  }
  UpdateSaveButton();
}

LRESULT CAppTemplateMessageContentEditWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case kMsgRunModal:
      // ShowModal runs its own message loop, so this case returns only once that loop has ended.
      // Posting the message spares the sender that wait.
      if (m_hWnd && ::IsWindow(m_hWnd)) ShowModal();
      return 0;
    case WM_DESTROY:
      // Unregistered first, so that a sign-out no longer reaches a window that is being torn down.
      CNotificationCenter::GetInstance()->RemoveHandler(this);
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      // The controls go away with the window. With null pointers, a late UpdateSaveButton or
      // Commit returns early instead of touching them.
      m_pTitle = nullptr;
      m_pEdit = nullptr;
      m_pSave = m_pCancel = nullptr;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CAppTemplateMessageContentEditWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  // The bound pointers can be null, and a null sender would compare equal to them.
  if (!msg.pSender) return;
  if (msg.sType == DUI_MSGTYPE_TEXTCHANGED && msg.pSender == m_pEdit) {
    UpdateSaveButton();
  } else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_pSave) {
    // A refused or impossible edit keeps the window, and the user's text, open.
    if (Commit() != 0) PostClose();
  } else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_pCancel) {
    PostClose();
  }
}

void CAppTemplateMessageContentEditWnd::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id == kNotifySignedOutState) PostClose();
}

void CAppTemplateMessageContentEditWnd::PostClose() {
  // Posted rather than sent, so the click or sign-out handler that asked for the close finishes
  // before the window is destroyed.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CAppTemplateMessageContentEditWnd::UpdateSaveButton() {
  if (!m_pEdit || !m_pSave) return;
  const DuiLib::CDuiString text = m_pEdit->GetText();
  // With the old text "Done", the texts "Done" and "" leave Save disabled, while "Done " with a
  // trailing space enables it.
  m_pSave->SetEnabled(!text.IsEmpty() && Vrel::CStringW(text.GetData()) != m_oldText);
}

int CAppTemplateMessageContentEditWnd::Commit() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // Checked at the moment of saving, since the connection can drop while the window is open. The 0
  // keeps the window up and the user can try again.
  if (!messenger || !messenger->IsConnected() || !m_pEdit) return 0;
  m_newText = Vrel::CStringW(m_pEdit->GetText().GetData());
  if (m_newText == m_oldText) return 0;
  ns_kavo_messager::IMessageTemplateMgr* cards = GetMessageTemplateMgr();
  if (!cards) return 0;
  if (m_kind == kKindMessageText) {
    ns_kavo_messager::TemplateMessageEdit edit;
    edit.sessionId = m_sessionId.GetString();
    edit.messageId = m_messageId.GetString();
    edit.elementId = m_elementId.GetString();
    edit.oldText = m_oldText.GetString();
    edit.newText = m_newText.GetString();
    // The backend's answer is passed straight back: OnNotify closes the window on any nonzero
    // value.
    return cards->EditMessageText(edit);
  }
  if (m_kind == kKindFieldValue) {
    // Differs from the message record by the field key, which picks one field among those sharing
    // the element id.
    ns_kavo_messager::TemplateFieldEdit edit;
    edit.sessionId = m_sessionId.GetString();
    edit.messageId = m_messageId.GetString();
    edit.elementId = m_elementId.GetString();
    edit.fieldKey = m_fieldKey.GetString();
    edit.oldValue = m_oldText.GetString();
    edit.newValue = m_newText.GetString();
    return cards->EditFieldValue(edit);
  }
  return 0;
}
