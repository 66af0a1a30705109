// The small services of the panel that its send, drop, attach and picture paths share, and
// those the controller reaches it through: the compose box's text and focus, and the text
// bodies that follow the layout.

#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/FileName.h"

HWND CChatMsgPanel::GetPanelHwnd() const {
  return m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
}

bool CChatMsgPanel::IsSessionEncrypted() const {
  ISessionService* service = GetSessionService();
  return service && service->IsEncryptedSession(m_strSessionId);
}

void CChatMsgPanel::OpenThreadReply(const Vrel::CStringW& messageId) {
  if (auto* thread = dynamic_cast<CMessageThreadItem*>(FindMessageItem(messageId)))
    thread->OpenReplyInput(false);
}

CMessageThreadItem* CChatMsgPanel::FindThreadItem(const Vrel::CStringW& sessionId,
                                                  const Vrel::CStringW& messageId) {
  if (!m_pMsgList || !Handler()) return nullptr;
  return dynamic_cast<CMessageThreadItem*>(Handler()->FindItem(sessionId, messageId, m_pMsgList));
}

bool CChatMsgPanel::IsFileTypeBlocked(const Vrel::CStringW& path) const {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return false;
  const Vrel::CStringW ext = Vrel::CFileName(path).GetExt(true);
  return app->IsFileExtensionAllowed(ext.GetString()) == 0;
}

bool CChatMsgPanel::IsBotSession() const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy = messenger && !m_strSessionId.IsEmpty()
                                                 ? messenger->GetBuddyWithJid(m_strSessionId, 0, 0)
                                                 : nullptr;
  return buddy && buddy->IsRobot();
}

bool CChatMsgPanel::IsInputFocused() const { return m_pInput && m_pInput->IsFocused(); }

void CChatMsgPanel::SetInputText(const Vrel::CStringW& text) {
  UpdateInputHandlerOptions(false);
  if (m_pInput) m_pInput->SetText(text);
  UpdateInputHandlerOptions(true);
}

void CChatMsgPanel::RefreshItemBodies() {
  if (!m_pMsgList) return;
  // Replies are rendered by the thread part's comment list, which thread rows do not build
  // yet: only the list's own text rows hold bodies to render again.
  // The rows come from the index of those whose look follows the layout: a long chat of
  // plain text costs nothing here.
  for (CTextMsgItemUI* text : CTextMsgItemUI::RowsNeedingBodyRefresh(m_pMsgList->GetList())) {
    text->RefreshBodyText();
    text->UpdateBodyLayout();
  }
}
