// The message events: a message arrived (the road of every received chat message to the chat
// list, the open page and the alert), was updated, refreshed, or an operation on it ended.

#include "chat/ChatUIManager.h"
#include "emoji/rain/EmojiRainTracker.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/WaitingReplyHolder.h"
#include "host/IMessengerMessage.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"
#include "module/YLPTUI.h"

namespace {

using ns_kavo_messager::tagStringTriple;

// The one result the handlers tell apart from all others.
constexpr int kResultPending = 5003;
// The messenger operation asked for a message whose result is pending.
constexpr int kPendingResultQuery = 4;
// The change code that recounts a session's unread messages and rewrites its row.
constexpr int kSessionChangedByMessage = 4;
// The alert mode of a message delivered quietly.
constexpr int kAlertModeQuiet = 2;

int64_t EventValue(const tagStringTriple& event) {
  return static_cast<int64_t>((static_cast<uint64_t>(event.valueB) << 32) | event.valueA);
}

// The record the result events fill: the session id is the event's, the value the event's.
bool FillResultRecord(const tagStringTriple& event, ChatMessageInfo& record) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(event.first.c_str(), event.second.c_str()) : nullptr;
  if (!message) return false;
  service->FillMessageRecord(record, message);
  record.sessionId = event.first.c_str();
  record.eventValue = EventValue(event);
  return true;
}

}  // namespace

void CChatCallbackManager::OnMessageArrived(WPARAM, LPARAM value2) {
  const auto* event = HubValue2<kNotifyMessageArrived>(value2);
  CChatSessionService* service = GetChatSessionService();
  CChatUIManager* chat = GetChatUIManager();
  CYLPTUI* module = GetYLPTUI();
  if (!event || !service || !chat || !service->GetMessenger() || !module ||
      !module->IsChatAvailable())
    return;

  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(event->first.c_str(), event->second.c_str());
  if (!message || message->IsSkippedOnArrival()) return;

  // A reply that came before its parent is shown once its thread's data is there.
  if (service->NeedsThreadData(message)) {
    if (CWaitingReplyHolder* holder = chat->GetWaitingReplyHolder()) {
      holder->AddMessage(event->first.c_str(), event->second.c_str(), 1);
      return;
    }
  }

  ChatMessageInfo record;
  record.arrivalMark = 1;
  service->FillMessageRecord(record, message);
  const Vrel::CStringW sessionId = record.sessionId;
  if (CEmojiRainTracker* rain = chat->GetEmojiRainTracker()) rain->AddMessage(record);

  CChatDataManager* data = GetChatDataManager();
  const bool quiet =
      message->GetAlertMode() == kAlertModeQuiet || (data && data->GetFullScreenFlag() != 0);

  bool alert = false;
  bool refresh = false;
  if (!chat->IsSessionInChatList(sessionId) && !chat->IsSessionDockedOut(sessionId)) {
    // The buddy's chats stay out of the list; the thread views still hear of a reply.
    if (!service->IsBuddyFlagA(sessionId)) {
      chat->AddSessionToChatList(sessionId, 0);
      alert = !quiet;
      refresh = true;
    }
  } else {
    if (!quiet) chat->FlashDockoutWindow(sessionId);
    if (ISessionHost* host = chat->GetSessionHost(sessionId)) {
      if (record.threadReply && !record.threadFlagB) {
        const bool own = record.senderJid.CompareNoCase(service->GetMyJid()) == 0;
        // A reply whose root the session lacks has no thread key and is not counted.
        ThreadUnreadTracker* tracker =
            record.threadKey != 0 ? host->GetThreadUnreadTracker() : nullptr;
        if (tracker) tracker->OnNewComment(record.threadKey, record.serverTime, own);
        host->AddMessage(record);
        if (tracker) tracker->AcknowledgeNewComment(record.threadKey);
      } else {
        host->AddMessage(record);
      }
    }
    alert = !quiet && !chat->IsSessionVisible(sessionId);
    refresh = true;
  }

  if (alert) chat->ShowMessageAttention(message, record);
  if (refresh) chat->NotifySessionChanged(sessionId, kSessionChangedByMessage);

  // The alert and the refresh may have changed what the session holds: ask again.
  if (ns_kavo_messager::IMessengerMessage* now =
          service->GetMessage(event->first.c_str(), event->second.c_str());
      now && now->IsThreadReply()) {
    ChatMessageInfo reply;
    service->FillMessageRecord(reply, now);
    const Vrel::CStringW threadId(now->GetThreadId());
    SendHub<kNotifyListThreadReply>(&reply, threadId.GetString());
  }
}

void CChatCallbackManager::OnMessageUpdated(WPARAM value1, LPARAM value2) {
  const auto* event = HubValue2<kNotifyMessageUpdated>(value2);
  CChatSessionService* service = GetChatSessionService();
  if (!event || !service) return;
  const Vrel::CStringW sessionId(event->first.c_str());
  const Vrel::CStringW messageId(event->second.c_str());
  ns_kavo_messager::IMessengerMessage* message = service->GetMessage(sessionId, messageId);
  if (!message) return;
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  record.sessionId = sessionId;
  const int result = HubValue1<kNotifyMessageUpdated>(value1);
  SendHub<kNotifyListMessageUpdated>(&record, result);
  SendHub<kNotifyListMessageResult>(&record, result);
}

void CChatCallbackManager::OnMessageResult(WPARAM value1, LPARAM value2) {
  const auto* event = HubValue2<kNotifyMessageSendResult>(value2);
  if (!event) return;
  // Copies: the listeners of the sends below must not be able to change what is asked next.
  const tagStringTriple copy = *event;
  ChatMessageInfo record;
  if (!FillResultRecord(copy, record)) return;
  const int result = HubValue1<kNotifyMessageSendResult>(value1);
  if (result == kResultPending) {
    SendHub<kNotifyListMessageFailed5003>(&record, 0);
    if (CChatSessionService* service = GetChatSessionService())
      service->QueryMessengerF(copy.first.c_str(), copy.second.c_str(), record.eventValue,
                               kPendingResultQuery, 0);
    return;
  }
  SendHub<kNotifyListMessageResult>(&record, result);
}

void CChatCallbackManager::OnMessageRefreshed(WPARAM value1, LPARAM value2) {
  const auto* event = HubValue2<kNotifyMessageRefreshed>(value2);
  if (!event) return;
  ChatMessageInfo record;
  if (!FillResultRecord(*event, record)) return;
  const int result = HubValue1<kNotifyMessageRefreshed>(value1);
  if (result == kResultPending) {
    SendHub<kNotifyListMessageRefreshed>(&record, 0);
    return;
  }
  SendHub<kNotifyListMessageRefreshed>(&record, 1);
  SendHub<kNotifyListMessageResult>(&record, result);
}
