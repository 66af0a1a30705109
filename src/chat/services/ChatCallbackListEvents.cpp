// Events that change a message which may already be on screen: each becomes a narrower hub
// id for the message lists, with a freshly filled record where the lists need one.

#include "chat/ChatUIManager.h"
#include "emoji/rain/EmojiRainTracker.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatNoticeFormat.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/UnsupportMessagesHelper.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "vadorar/Convert.h"
#include "notifications/presence/AccNotify.h"

#include <ctime>
#include <string>

using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::MessageChangeInfo;

namespace {

// The backend's codes.
constexpr int kFileResultRetry = 5003;
constexpr int kFileResultPeerRefused = 4305;
constexpr int kFileResultRefusedByNames = 4306;
constexpr int kQueryRetryFile = 4;
constexpr int kRevokeReasonByRules = 3;
constexpr int kKindLocalNotice = 88;
constexpr int kKindNeedsSecondFlag = 17;
constexpr UINT kStateCodePending = 7;
constexpr int kShareBubbleMs = 3000;
constexpr int kResultBubbleMs = 3000;

// The message's record filled from the backend; false when the message is gone.
bool Refill(ChatMessageInfo& record, CChatSessionService* service, const WCHAR* sessionId,
            const WCHAR* messageId, IMessengerMessage** found = nullptr) {
  if (!service || !sessionId || !messageId) return false;
  IMessengerMessage* message = service->GetMessage(sessionId, messageId);
  if (found) *found = message;
  if (!message) return false;
  record.sessionId = sessionId;
  service->FillMessageRecord(record, message);
  return true;
}

// The two 32-bit values of a state record, copied into the record's event value.
int64_t EventValueOf(const tagMsgStateRecord& state) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(state.valueE)) << 32) |
                              static_cast<uint32_t>(state.valueD));
}

// The message of a state record (value 2 of the file events), with the record's event value
// (the file it concerns) as the view time; false when there is none.
bool RefillFromState(ChatMessageInfo& record, const tagMsgStateRecord* state) {
  if (!state) return false;
  record.viewTime = EventValueOf(*state);
  return Refill(record, GetChatSessionService(), state->first.GetString(),
                state->second.GetString());
}

// The bubble over the main window, raised once the current event has returned.
void PostBubble(const Vrel::CStringW& text, int durationMs) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  if (!container) return;
  PostMethodInvoke(container, &CYLWndContainer::ShowBubble, text, static_cast<HWND>(nullptr), 0,
                   durationMs);
}

// A display name for a notice: the session service's, else the id itself. Escaped, since it
// is another user's text going into markup.
Vrel::CStringW NoticeName(CChatSessionService* service, const WCHAR* id) {
  Vrel::CStringW name;
  if (!service || !service->GetSessionDisplayName(id, name, 0) || name.IsEmpty())
    name = id ? id : u"";
  return module_res::MarkupEscaped(name);
}

// The record of a notice the client shows on a page by itself.
ChatMessageInfo LocalNoticeRecord(const WCHAR* sessionId, const Vrel::CStringW& text,
                                  int64_t seconds) {
  ChatMessageInfo record;
  record.sessionId = sessionId;
  record.bodyText = text;
  record.kind = kKindLocalNotice;
  record.sendTime = seconds;
  return record;
}

// Removal of a message from the lists: a thread root leaves its thread view (and the starred
// list), anything else leaves the page and, when it was a reply, its thread.
void RemoveFromLists(CChatSessionService* service, const WCHAR* sessionId, const WCHAR* messageId,
                     IMessengerMessage* message, ISessionHost* host) {
  if (message && message->IsThreadRoot()) {
    SendHub<kNotifyListThreadRootRemoved>(sessionId, messageId);
    if (service->IsMessageStarred(sessionId, messageId))
      service->SetMessageStarred(sessionId, messageId, false);
    return;
  }
  SendHub<kNotifyListMessageRemoved>(sessionId, messageId);
  if (host) host->RemoveMessage(messageId);
  if (message && message->IsThreadReply()) {
    ChatMessageInfo record;
    record.sessionId = sessionId;
    service->FillMessageRecord(record, message);
    const std::u16string threadId = message->GetThreadId();
    SendHub<kNotifyListThreadReply>(&record, threadId.c_str());
  }
}

// The open page of the session, in the chat tab or docked out, shows the changed message
// anew after the lists have had the change.
void TellPageMessageChanged(const WCHAR* sessionId, const WCHAR* messageId) {
  CChatUIManager* chat = GetChatUIManager();
  if (ISessionHost* host = chat ? chat->GetSessionHost(sessionId) : nullptr)
    host->OnMessageChanged(messageId);
}

}  // namespace

void CChatCallbackManager::OnMessageDeleted(WPARAM, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  CChatSessionService* service = GetChatSessionService();
  const auto* triple = HubValue2<kNotifyMessageDeleted>(value2);
  if (!chat || !service || !triple) return;
  const WCHAR* sessionId = triple->first.c_str();
  const WCHAR* messageId = triple->second.c_str();
  IMessengerMessage* message = service->GetMessage(sessionId, messageId);
  RemoveFromLists(service, sessionId, messageId, message, chat->GetSessionHost(sessionId));
  if (CEmojiRainTracker* rain = chat->GetEmojiRainTracker())
    rain->RemoveMessage(sessionId, messageId);
}

void CChatCallbackManager::OnMessageRevoked(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  CChatSessionService* service = GetChatSessionService();
  const auto* info = HubValue2<kNotifyMessageRevoked>(value2);
  if (!chat || !service || !info) return;
  const WCHAR* sessionId = info->sessionId.c_str();
  const WCHAR* messageId = info->messageId.c_str();

  if (HubValue1<kNotifyMessageRevoked>(value1) == 0) {
    // The deletion failed: the page says so, nothing else changes.
    if (ISessionHost* host = chat->GetSessionHost(sessionId)) {
      host->AddMessage(LocalNoticeRecord(sessionId, module_res::Text(chat_res::kStringRevokeFailed),
                                         static_cast<int64_t>(std::time(nullptr))));
      host->OnHostNotifyArg(1);
    }
    return;
  }

  PostHub<kNotifyChatListRefresh>(0, 0);
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  ns_kavo_messager::IThreadDataService* threads = service->GetThreadDataMgr();
  if (!messenger || !threads) return;
  IMessengerMessage* message = service->GetMessage(sessionId, messageId);
  ISessionHost* host = chat->GetSessionHost(sessionId);

  const Vrel::CStringW myJid = service->GetMyJid();
  const bool byMe = !myJid.IsEmpty() && info->actorId == myJid.GetString();
  const bool sentByMe = !myJid.IsEmpty() && info->senderId == myJid.GetString();
  const int kind = info->kind;
  const bool noticeKind = kind == 12 || kind == 6 || kind == 5 || kind == 1;
  const bool notice = (byMe || ((sentByMe || service->IsGroupFlagG(sessionId)) && noticeKind)) &&
                      info->flagA == 0 && (info->flagB == 0 || kind == kKindNeedsSecondFlag) &&
                      !myJid.IsEmpty();

  ChatMessageInfo noticeRecord;
  if (notice) {
    Vrel::CStringW text;
    if (info->reason == kRevokeReasonByRules) {
      text = module_res::Text(chat_res::kStringMessageRemovedByRules);
    } else {
      const Vrel::CStringW actor = byMe ? module_res::Text(chat_res::kStringRevokeActorYou)
                                        : NoticeName(service, info->actorId.c_str());
      text = module_res::Formatted(chat_res::kStringRevokeNotice,
                                   module_res::Text(chat_res::kStringRevokeAction).GetString(),
                                   actor.GetString());
    }
    // The notice is a message of its own beside the revoked one, which keeps its id until the
    // removal below; the messenger chooses the notice's id.
    chat_notice::LocalNotice stored;
    stored.sessionId = sessionId;
    stored.secondId = messageId;
    stored.text = text;
    // The messenger keeps times in microseconds; the record carries milliseconds.
    stored.time = info->deletionTime * 1000;
    stored.kind = kKindLocalNotice;
    stored.kindInRecord = true;
    stored.valueA = info->valueA;
    stored.valueB = info->valueB;
    chat_notice::StoreLocalNotice(stored);
    NotifyAccText(text.GetString());
    noticeRecord = chat_notice::NoticeRecord(stored);
  }

  RemoveFromLists(service, sessionId, messageId, message, host);
  if (host) {
    if (ThreadUnreadTracker* tracker = host->GetThreadUnreadTracker())
      tracker->OnCommentRemoved(info->threadValue, info->serverTime);
  } else if (notice) {
    chat->AddSessionToChatList(sessionId, 0);
  }
  threads->OnThreadValueRemoved(info->threadValue, info->threadValue2);
  if (notice && host) host->AddMessage(noticeRecord);
  if (CEmojiRainTracker* rain = chat->GetEmojiRainTracker())
    rain->RemoveMessage(sessionId, messageId);
}

void CChatCallbackManager::OnFileTransferResult(WPARAM value1, LPARAM value2) {
  CChatSessionService* service = GetChatSessionService();
  const auto* state = HubValue2<kNotifyFileTransferResult>(value2);
  if (!service || !state) return;
  const WCHAR* sessionId = state->first.GetString();
  const WCHAR* messageId = state->second.GetString();
  IMessengerMessage* message = service->GetMessage(sessionId, messageId);
  if (!message) return;
  const int64_t eventValue = EventValueOf(*state);
  const ns_kavo_messager::FileStateRecord fileState =
      message->GetFileState(static_cast<int>(eventValue));
  ChatMessageInfo record;
  record.sessionId = sessionId;
  record.viewTime = eventValue;
  service->FillMessageRecord(record, message);

  const int result = HubValue1<kNotifyFileTransferResult>(value1);
  if (result == kFileResultRetry) {
    service->QueryMessengerF(sessionId, messageId, eventValue, kQueryRetryFile, 0);
    SendHub<kNotifyListMessageFailed5003>(&record, 1);
    return;
  }
  SendHub<kNotifyListFileStateChanged>(&record, 0);
  if (result == kFileResultPeerRefused) {
    Vrel::CStringW name;
    int isSelf = 0;
    if (!service->GetScreenNameByJid(sessionId, name, isSelf)) name = sessionId;
    PostBubble(module_res::Formatted(module_res::kStringBuddyAccepted,
                                     module_res::MarkupEscaped(name).GetString()),
               kResultBubbleMs);
  } else if (result == kFileResultRefusedByNames) {
    PostBubble(module_res::Formatted(chat_res::kStringFileRefusedByNames,
                                     NoticeName(service, sessionId).GetString()),
               kResultBubbleMs);
  }
  // Any other result of a message with a file: the file did not go, and the chat page says
  // why.
  if (result == kFileResultPeerRefused || result == kFileResultRefusedByNames ||
      fileState.hasFile == 0)
    return;
  if (CChatUIManager* chat = GetChatUIManager())
    chat->ShowFileSendError(0, Vrel::CStringW(message->GetFileName(0, 0).c_str()), result);
}

void CChatCallbackManager::OnFileProgress(WPARAM, LPARAM value2) {
  ChatMessageInfo record;
  if (RefillFromState(record, HubValue2<kNotifyFileTransferProgress>(value2)))
    SendHub<kNotifyMessageImageDownloading>(&record,
                                            HubValue2<kNotifyFileTransferProgress>(value2));
}

void CChatCallbackManager::OnFileStateChanged(WPARAM, LPARAM value2) {
  ChatMessageInfo record;
  if (RefillFromState(record, HubValue2<kNotifyFileStateChanged>(value2)))
    SendHub<kNotifyListFileStateChanged>(&record, 0);
}

void CChatCallbackManager::OnMessageCountsChanged(WPARAM value1, LPARAM value2) {
  CChatSessionService* service = GetChatSessionService();
  const auto* sessionId = HubValue1<kNotifyMessageCountsChanged>(value1);
  const auto* counts = HubValue2<kNotifyMessageCountsChanged>(value2);
  if (!service || !sessionId || !counts || counts->text.IsEmpty()) return;
  const WCHAR* messageId = counts->text.GetString();
  if (service->IsPinnedMessage(sessionId, messageId))
    SendHub<kNotifyPinHistoryCleared>(sessionId, 0);
  ChatMessageInfo record;
  if (!Refill(record, service, sessionId, messageId)) return;
  const bool pending = record.kind != ChatKind_Text && record.state == kStateCodePending;
  if (pending) SendHub<kNotifyListMessageChangedPending>(&record, 0);
  else SendHub<kNotifyListMessageChanged>(&record, 0);
  TellPageMessageChanged(sessionId, messageId);
}

void CChatCallbackManager::OnMessageFilesChanged(WPARAM value1, LPARAM value2) {
  CChatSessionService* service = GetChatSessionService();
  const auto* sessionId = HubValue1<kNotifyMessageFilesChanged>(value1);
  const auto* ids = HubValue2<kNotifyMessageFilesChanged>(value2);
  if (!service || !sessionId || !ids || ids->empty()) return;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(sessionId, 0);
  if (!session) return;
  for (const std::u16string& id : *ids) {
    IMessengerMessage* message = session->GetMessageById(id.c_str());
    if (!message) continue;
    ChatMessageInfo record;
    record.sessionId = sessionId;
    service->FillMessageRecord(record, message);
    SendHub<kNotifyListMessageChanged>(&record, 0);
    TellPageMessageChanged(sessionId, id.c_str());
  }
}

void CChatCallbackManager::OnFileShared(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  CChatSessionService* service = GetChatSessionService();
  const auto* event = HubValue2<kNotifyFileEvent>(value2);
  if (!chat || !service || !GetChatDataManager() || !event) return;
  const int result = HubValue1<kNotifyFileEvent>(value1);
  if (result != 0) chat->ShowFileTransferFailure(result, *event);
  const bool shareKind = event->kind == FileEvent_Downloaded || event->kind == FileEvent_Uploaded ||
                         event->kind == FileEvent_Forwarded;
  if (shareKind && result == 0) {
    // The file did not reach the chat: say so over the main window and show the message
    // again on the target's page.
    const WCHAR* target = event->s2.GetString();
    PostBubble(module_res::Formatted(chat_res::kStringShareFailed,
                                     NoticeName(service, target).GetString()),
               kShareBubbleMs);
    ChatMessageInfo record;
    if (Refill(record, service, target, event->s1.GetString()))
      if (ISessionHost* host = chat->GetSessionHost(target)) host->AddMessage(record);
    return;
  }
  // A copy of a shared file into the data folder (kind 14) and the share's notice are not
  // built here; a share that went through still refreshes the chat list.
  if (result != 0) PostHub<kNotifyChatListRefresh>(0, 0);
}

void CChatCallbackManager::OnMessageEdited(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* info = HubValue1<kNotifyMessageEdited>(value1);
  if (!chat || !info) return;
  ChatMessageInfo record;
  if (!Refill(record, GetChatSessionService(), info->sessionId.c_str(), info->messageId.c_str()))
    return;
  // A greeting edited into something else takes its waiting shower back.
  if (CEmojiRainTracker* rain = chat->GetEmojiRainTracker();
      rain && record.kind == ChatKind_Text && !IsHappyBirthdayText(record))
    rain->RemoveMessage(record.sessionId, record.messageId);
  chat->NotifySessionChanged(info->sessionId.c_str(), 2);
  SendHub<kNotifyListMessageEdited>(&record, HubValue2<kNotifyMessageEdited>(value2));
  // A failed edit changed nothing: its row, with the editor the user gets back, stays.
  if (HubValue2<kNotifyMessageEdited>(value2) != 0)
    TellPageMessageChanged(info->sessionId.c_str(), info->messageId.c_str());
}

void CChatCallbackManager::OnFilesOutdated(WPARAM value1, LPARAM) {
  const auto* outdated = HubValue1<kNotifyFilesOutdated>(value1);
  if (!outdated) return;
  // The all-files page looks at its rows again a while later; the sessions hear of the
  // range now.
  if (CChatPageController* pages = GetChatPageController())
    if (CChatAllFilesController* page = pages->GetAllFilesController()) page->StartRowRefresh();
  const LONGLONG range[2] = {outdated->valueA, outdated->valueB};
  for (const Vrel::CStringW& id : outdated->list)
    SendHub<kNotifyListFilesOutdated>(id.GetString(), range);
}

void CChatCallbackManager::OnUnsupportedMessageResolved(WPARAM value1, LPARAM) {
  const auto* event = HubValue1<kNotifyUnsupportedMessageResolved>(value1);
  if (!event || event->code != 0) return;
  if (CChatDataManager* data = GetChatDataManager()) data->RemoveIdPair(event->third);
  CChatUIManager* chat = GetChatUIManager();
  if (chat && chat->TakeResolvedMessage(event->second.GetString(), event->third.GetString()))
    return;
  SendHub<kNotifyListUnsupportedResolved>(event, 0);
}

void CChatCallbackManager::OnUrlDownloadFinished(WPARAM value1, LPARAM value2) {
  CChatUIManager* chat = GetChatUIManager();
  const auto* progress = HubValue2<kNotifyTransferProgress>(value2);
  CChatFileTransferManager* transfers = chat ? chat->GetFileTransferManager() : nullptr;
  if (!transfers || !progress) return;
  const Vrel::CStringW requestId(
      Vrel::Int64ToString(static_cast<int64_t>(HubValue1<kNotifyTransferProgress>(value1))));
  CDownloadFileByUrlMgr& downloads = transfers->GetUrlDownloads();
  switch (progress->kind) {
    case TransferProgress_Finished: downloads.OnDownloadFinished(requestId, progress->w4); break;
    case TransferProgress_Progress:
      downloads.OnDownloadProgress(requestId, progress->w1, progress->w2, progress->w3);
      break;
    case TransferProgress_Aborted: downloads.OnDownloadAborted(requestId); break;
    default: break;
  }
}
