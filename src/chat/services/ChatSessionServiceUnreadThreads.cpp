// The session service's look-ups for the unread threads: a thread's root by its key.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"

ns_kavo_messager::IMessengerMessage* CChatSessionService::GetMessageByServerTime(
    const WCHAR* sessionId, int64_t serverTime) {
  ns_kavo_messager::IMessengerSession* session = GetSession(sessionId, 0);
  return session ? session->GetMessageByTime(serverTime) : nullptr;
}

ns_kavo_messager::IMessengerMessage* CChatSessionService::GetMessageByTime(const WCHAR* sessionId,
                                                                           int64_t serverTime) {
  return GetMessageByServerTime(sessionId, serverTime);
}

int CChatSessionService::TryHandleLink(const WCHAR* link) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  ns_kavo_messager::PendingRequestRecord pending;
  if (!messenger || IsNullOrEmpty(link) || !messenger->GetPendingRequest(link, pending)) return 0;
  int flag = 1;
  return messenger->RunPendingRequest(link, flag) != 0 ? 1 : 0;
}

int64_t CChatSessionService::GetThreadKey(ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return 0;
  if (!message->IsThreadReply()) return message->GetServerTime();
  // A comment whose root the session does not hold has no thread to be counted under.
  ns_kavo_messager::IMessengerMessage* root =
      GetMessage(message->GetConversationJid(), message->GetThreadId());
  return root ? root->GetServerTime() : 0;
}
