#include "chat/services/WaitingReplyHolder.h"

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IThreadDataService.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"

namespace {

ns_kavo_messager::IThreadDataService* ThreadData(CChatSessionService* service) {
  return service ? service->GetThreadDataMgr() : nullptr;
}

}  // namespace

bool CWaitingReplyHolder::AddMessage(const WCHAR* sessionId, const WCHAR* messageId,
                                     int replayFlags) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(sessionId, messageId) : nullptr;
  if (!message) return false;
  if (message->IsThreadReply()) {
    ns_kavo_messager::IThreadDataService* threads = ThreadData(service);
    const int64_t threadTime = threads ? threads->GetMessageThreadTime(message) : 0;
    return Hold(sessionId, message->GetThreadId(), threadTime, messageId, replayFlags, 0);
  }
  return Hold(sessionId, message->GetThreadId(), message->GetServerTime(), u"", replayFlags, 0);
}

bool CWaitingReplyHolder::Hold(const WCHAR* sessionId, const WCHAR* threadId, int64_t time,
                               const WCHAR* replyId, int replayFlags, int ready) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = ThreadData(service);
  if (!threads || IsNullOrEmpty(sessionId) || IsNullOrEmpty(threadId)) return false;

  auto& threadsOfSession = m_sessions[Vrel::CStringW(sessionId)];
  const Vrel::CStringW threadKey(threadId);
  const bool existed = threadsOfSession.count(threadKey) != 0;
  Entry& entry = threadsOfSession[threadKey];
  entry.time = time;
  entry.replayFlags |= replayFlags;
  if (!IsNullOrEmpty(replyId)) entry.replyIds.insert(Vrel::CStringW(replyId));
  // The first add asked for the data already; later ones only join the entry.
  if (existed) return true;

  if (ready) entry.dataReady = 1;
  if (!entry.requested) {
    bool loading = false;
    std::u16string requestId;
    threads->IsThreadLoading(sessionId, threadId, loading, requestId);
    // A load under way reports through kNotifyThreadDataArrived or kNotifyParentMessageArrived,
    // which releases the entry; it counts as this entry's request, or the arrival of its data would
    // leave the entry held.
    if (loading && !requestId.empty()) {
      entry.requested = 1;
      return true;
    }
    entry.requested = 1;
    if (!entry.dataReady) {
      RequestThreadData(sessionId, threadId);
    } else {
      // Copies: the release may erase the entry and the session's map.
      const Vrel::CStringW session(sessionId);
      Release(session.GetString(), threadKey.GetString(), 0);
    }
  }
  return true;
}

bool CWaitingReplyHolder::RequestThreadData(const WCHAR* sessionId, const WCHAR* threadId) {
  ns_kavo_messager::IThreadDataService* threads = ThreadData(GetChatSessionService());
  if (!threads || IsNullOrEmpty(sessionId) || IsNullOrEmpty(threadId)) return false;
  Entry& entry = m_sessions[Vrel::CStringW(sessionId)][Vrel::CStringW(threadId)];
  std::u16string requestId;
  if (threads->CanRequestThreadData(sessionId, threadId)) {
    LONGLONG time = entry.time;
    threads->RequestThreadData(sessionId, threadId, time, requestId);
    entry.time = time;
  }
  // Nothing will be reported: the data is as complete as it gets.
  if (requestId.empty()) entry.dataReady = 1;
  return true;
}

void CWaitingReplyHolder::Release(const WCHAR* sessionId, const WCHAR* threadId, int arrived) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || IsNullOrEmpty(sessionId) || IsNullOrEmpty(threadId)) return;
  // The ids are copied: a caller may pass texts that the erase below frees.
  const Vrel::CStringW session(sessionId);
  const Vrel::CStringW thread(threadId);
  auto sessionAt = m_sessions.find(session);
  if (sessionAt == m_sessions.end()) return;
  auto entryAt = sessionAt->second.find(thread);
  if (entryAt == sessionAt->second.end()) return;

  if (!arrived) {
    entryAt->second.requested = 1;
    if (!entryAt->second.dataReady) {
      RequestThreadData(session.GetString(), thread.GetString());
      if (!entryAt->second.dataReady) return;
    }
  } else {
    entryAt->second.dataReady = 1;
  }
  if (!entryAt->second.requested) return;

  // Taken out before the replay: replaying re-enters the arrival road, which may hold
  // messages again, and must find this thread's entry gone.
  const Entry entry = std::move(entryAt->second);
  sessionAt->second.erase(entryAt);
  if (sessionAt->second.empty()) m_sessions.erase(sessionAt);

  ns_kavo_messager::IMessengerMessage* parent =
      service->GetMessage(session.GetString(), thread.GetString());
  if (!parent || service->NeedsThreadData(parent)) return;
  if (entry.replyIds.empty()) {
    Replay(entry.replayFlags, parent);
    return;
  }
  for (const Vrel::CStringW& replyId : entry.replyIds)
    if (ns_kavo_messager::IMessengerMessage* reply =
            service->GetMessage(session.GetString(), replyId.GetString()))
      Replay(entry.replayFlags, reply);
}

void CWaitingReplyHolder::Replay(int replayFlags, ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return;
  if (replayFlags == 0) {
    CChatUIManager* chat = GetChatUIManager();
    CChatSessionService* service = GetChatSessionService();
    if (!chat || !service) return;
    ISessionHost* host = chat->GetSessionHost(message->GetConversationJid());
    if (!host) return;
    ChatMessageInfo record;
    service->FillMessageRecord(record, message);
    record.isUsable = 1;
    host->AddMessage(record);
    return;
  }
  CChatCallbackManager* callbacks = GetChatCallbackManager();
  if (!callbacks) return;
  ns_kavo_messager::tagStringTriple event;
  event.first = message->GetConversationJid();
  event.second = message->GetMessageId();
  event.third = message->GetSenderId();
  callbacks->OnMessageArrived(0, reinterpret_cast<LPARAM>(&event));
}

void CWaitingReplyHolder::Clear() { m_sessions.clear(); }

bool CWaitingReplyHolder::HoldsThread(const WCHAR* sessionId, const WCHAR* threadId) const {
  if (IsNullOrEmpty(sessionId) || IsNullOrEmpty(threadId)) return false;
  const auto session = m_sessions.find(Vrel::CStringW(sessionId));
  return session != m_sessions.end() && session->second.count(Vrel::CStringW(threadId)) != 0;
}
