// What the panel holds while a new chat is being created, and sends once the chat exists:
// a text and a code snippet handed to it, and a Return from the new-chat page. Also the
// compose box's triggers, which follow the kind of session the panel shows.

#include "chat/IPTUIChatManager.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "duilib/ContainerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"

void CChatMsgPanel::SendPendingCompose() {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !service->CanPostInSession(m_strSessionId.GetString())) return;
  // What is delivered is no longer pending: a later binding of the panel sends nothing again.
  const Vrel::CStringW snippet = m_strPendingSnippet;
  const Vrel::CStringW text = m_strPendingText;
  const int flag = m_nPendingTextFlag;
  m_strPendingSnippet.Empty();
  m_strPendingText.Empty();
  m_nPendingTextFlag = 0;
  if (!snippet.IsEmpty()) SendSnippetWhenReady(snippet);
  else if (!text.IsEmpty()) SendTextWhenReady(text, flag);
  if (m_bSendAfterCreate) OnInputReturn();
  m_bSendAfterCreate = 0;
}

void CChatMsgPanel::SendTextWhenReady(const Vrel::CStringW& text, int flag) {
  ConfirmNewChatRecipients();
  if (IsNewChatMode()) {
    m_strPendingText = text;
    m_nPendingTextFlag = flag;
    return;
  }
  CChatMsgController* controller = GetMsgController();
  if (!m_strSessionId.IsEmpty() && controller) controller->SendText(text.GetString(), flag, u"");
}

void CChatMsgPanel::SendSnippetWhenReady(const Vrel::CStringW& snippet) {
  ConfirmNewChatRecipients();
  if (IsNewChatMode()) {
    m_strPendingSnippet = snippet;
    return;
  }
  CChatSessionService* service = GetChatSessionService();
  if (m_strSessionId.IsEmpty() || !service) return;
  Vrel::CStringW messageId;
  if (!service->SendCodeSnippetMessage(m_strSessionId.GetString(), snippet, messageId,
                                       Vrel::CStringW()))
    return;
  ChatMessageInfo record;
  CChatMsgController* controller = GetMsgController();
  if (!service->GetMessageRecord(m_strSessionId.GetString(), messageId.GetString(), record) ||
      !GetPTUIChatManager() || !controller)
    return;
  if (controller->AddMessage(record)) ScrollToLatestMessage();
}

bool CChatMsgPanel::HasNewChatInput() const {
  auto* recipients = dynamic_cast<DuiLib::CContainerUI*>(m_pAddToChatBox);
  if (!m_pAddToChatBox || !m_pInput) return false;
  // The recipient box's own edit is its first child; any further one is a chosen recipient.
  if (recipients && recipients->GetCount() >= 2) return true;
  return !m_pInput->GetText().IsEmpty();
}

void CChatMsgPanel::UpdateInputHandlerOptions(bool enable) {
  if (!m_pInputHandler) return;
  if (enable && (m_nSessionKind == 1 || IsNewChatMode())) {
    m_pInputHandler->SetMentionTriggerEnabled(true);
    m_pInputHandler->SetAttachmentMode(true);
    if (!m_strSessionId.IsEmpty()) m_pInputHandler->SetSlashFilterEnabled(true);
    return;
  }
  m_pInputHandler->SetMentionTriggerEnabled(false);
  m_pInputHandler->SetAttachmentMode(true);
  // The chat with oneself keeps whatever the box had. A bot's chat exists to take that bot's
  // commands, so its "/" filters them like any other chat's: left as it was, the handler
  // would open the list itself and the bot's own commands would never be offered.
  if (!IsSelfSession()) m_pInputHandler->SetSlashFilterEnabled(true);
}
