#include "chat/services/ChatMessageDeletion.h"

#include <cstdint>

#include "chat/ResourceIds.h"
#include "chat/services/ChatNoticeFormat.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"

namespace {

// 730 days in µs: the server keeps no older message to delete.
constexpr int64_t kDeletionMaxAgeUs = 730LL * 24 * 60 * 60 * 1000 * 1000;

}  // namespace

int DeleteChatMessage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || sessionId.IsEmpty() || messageId.IsEmpty()) return 0;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(sessionId.GetString(), 0);
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(messageId.GetString()) : nullptr;
  if (!message) return 0;
  // Both times are µs of the one clock; a message time ahead of now (a skewed sender) is
  // young, never old.
  const int64_t age = Vrel::Time::Now() - static_cast<int64_t>(message->GetTime());
  if (age >= kDeletionMaxAgeUs) {
    chat_notice::LocalNotice notice;
    notice.sessionId = sessionId;
    notice.text = module_res::Text(chat_res::kStringMessageTooOldToDelete);
    notice.time = Vrel::Time::Now();
    chat_notice::InsertLocalNotice(notice);
    return 0;
  }
  if (IsBackendMessageFailed(message)) {
    if (!session->DeleteFailedLocalMessage(messageId.GetString())) return 0;
    SendHub<kNotifyListMessageRemoved>(sessionId.GetString(), messageId.GetString());
    SendHub<kNotifySessionMessagesChanged>(sessionId.GetString(), 0);
    return 1;
  }
  const WCHAR* secondId = message->GetLinkedId();
  if (IsNullOrEmpty(secondId)) return 0;
  return session->DeleteMessageBySecondId(secondId) ? 1 : 0;
}
