// The session menu's mark-as-unread on the page shown now: from a message of this panel on.

#include "chat/messages/panel/ChatMsgPanel.h"

#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"

void CChatMsgPanel::MarkUnreadFromMessage(const Vrel::CStringW& messageId) {
  if (messageId.IsEmpty() || !FindMessageItem(messageId, m_pMsgList)) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->FindSession(m_strSessionId.GetString()) : nullptr;
  if (session) session->MarkUnreadFromMessage(messageId.GetString());
}
