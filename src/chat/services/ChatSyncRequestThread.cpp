#include "chat/services/ChatSyncRequests.h"

#include "chat/services/ISessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"

#include <utility>

using ns_kavo_messager::tagMsgLoadParam;
using ns_kavo_messager::tagMsgLoadResult;

namespace {

// An anchor message the server places by time, not by id, moves the anchor one second
// past it on the page's side, so the page neither repeats it nor misses its neighbours.
constexpr LONGLONG kSyncThreadAnchorShiftMs = 1000;
// The notice kind the server also places by time.
constexpr int kSyncThreadTimeAnchoredKind = 88;

void SyncThreadConvertAnchor(ISessionService& service,
                             ns_kavo_messager::IThreadDataService& threads,
                             tagMsgLoadParam& query) {
  if (query.SessionId.IsEmpty() || query.AnchorMsgId.IsEmpty() || query.AnchorTimeEx != 0) return;
  ns_kavo_messager::IMessengerMessage* anchor =
      service.GetMessage(query.SessionId.GetString(), query.AnchorMsgId.GetString());
  if (!anchor ||
      !(anchor->UsesTimeAnchor() || anchor->GetMessageType() == kSyncThreadTimeAnchoredKind))
    return;
  const LONGLONG time = threads.GetMessageTime(anchor);
  if (query.Direction == 1) query.AnchorTime = time + kSyncThreadAnchorShiftMs;
  else if (query.Direction == 2) query.AnchorTime = time - kSyncThreadAnchorShiftMs;
  query.AnchorMsgId.Empty();
}

}  // namespace

CChatSyncThreadRequest& CChatSyncThreadRequest::operator=(const CChatSyncThreadRequest& other) {
  if (this == &other) return *this;
  IChatSyncThreadCallback* callback = m_callback;
  const bool waits = AssignWait(other);
  m_callback = callback;
  if (waits) {
    // Without the query a resend or a time-out would ask, or report, an empty page.
    m_query = other.m_query;
    m_pending = other.m_pending;
    ResumeWait();
  }
  return *this;
}

void CChatSyncThreadRequest::RegisterNotifications() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyThreadsSynced, this);
}

void CChatSyncThreadRequest::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (id != kNotifyThreadsSynced) return;
  const auto values = HubRead<kNotifyThreadsSynced>(value1, value2);
  OnThreadData(values.value1, values.value2);
}

void CChatSyncThreadRequest::Reset() {
  CChatSyncMessageRequestBase::Reset();
  m_callback = nullptr;
  m_pending = 0;
}

BOOL CChatSyncThreadRequest::Request(const tagMsgLoadParam& query, tagMsgLoadResult& result,
                                     int& done, IChatSyncThreadCallback* callback) {
  Cancel();
  done = 0;
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return FALSE;
  tagMsgLoadParam asked = query;
  SyncThreadConvertAnchor(*service, *threads, asked);
  const bool loaded = threads->LoadMessages(asked, result);
  if (loaded && result.IsComplete()) {
    done = 1;
    RequestMissingThreadInfo(asked, result);
    return TRUE;
  }
  m_pending = 1;
  m_callback = callback;
  m_query = std::move(asked);
  StartWaiting(result.PendingSyncMsgId, result.PendingSyncMsgId2);
  return loaded ? TRUE : FALSE;
}

bool CChatSyncThreadRequest::IsNewestSyncPending() const {
  return !IsIdle() && m_query.AnchorMsgId.IsEmpty() && m_query.AnchorTime == 0 &&
         m_query.AnchorTimeEx == 0;
}

void CChatSyncThreadRequest::RequestMissingThreadInfo(const tagMsgLoadParam& query,
                                                      const tagMsgLoadResult& result) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return;
  const WCHAR* sessionId = query.SessionId.GetString();
  std::vector<LONGLONG> times;
  for (const ns_kavo_messager::tagMsgLoadEntry& entry : result.Messages) {
    ns_kavo_messager::IMessengerMessage* message =
        service->GetMessage(sessionId, entry.MessageId.GetString());
    if (!message) continue;
    const LONGLONG time = message->GetServerTime();
    if (!threads->HasThreadInfo(sessionId, time)) times.push_back(time);
  }
  if (times.empty()) return;
  std::u16string requestId;
  threads->RequestThreadInfo(sessionId, times, requestId);
}

void CChatSyncThreadRequest::OnThreadData(const tagMsgLoadParam* query,
                                          const tagMsgLoadResult* result) {
  if (!query || !result) return;
  const AnswerUse use =
      TakeAnswer(result->Flags, result->PendingSyncMsgId, result->PendingSyncMsgId2);
  if (use == AnswerUse::kIgnore || use == AnswerUse::kWait) return;
  if (use == AnswerUse::kComplete && m_pending) RequestMissingThreadInfo(m_query, *result);
  // The last step: the owner may reset, ask again or destroy the request from its callback.
  if (m_callback) m_callback->OnSyncResult(*query, *result, 0, this);
}

BOOL CChatSyncThreadRequest::Resend() {
  ns_kavo_messager::IThreadDataService* threads = ThreadData();
  if (!threads) return FALSE;
  tagMsgLoadResult fresh;
  const bool loaded = threads->LoadMessages(m_query, fresh);
  if (!TakeResend(loaded, fresh.IsComplete(), fresh.PendingSyncMsgId, fresh.PendingSyncMsgId2))
    return loaded ? TRUE : FALSE;
  // A copy: the callback may ask again with this request, which replaces its query.
  const tagMsgLoadParam query = m_query;
  RequestMissingThreadInfo(query, fresh);
  if (m_callback) m_callback->OnSyncResult(query, fresh, 0, this);
  return TRUE;
}

void CChatSyncThreadRequest::OnTimeout() {
  // Reset before the owner hears of it, so a request it makes from its callback stays.
  IChatSyncThreadCallback* callback = m_callback;
  const tagMsgLoadParam query = m_query;
  // The ids the last answer loaded are what the owner shows after giving up, so they
  // outlive the reset until the owner has taken them.
  std::vector<Vrel::CStringW> loaded = std::move(LoadedIds());
  Cancel();
  LoadedIds() = std::move(loaded);
  if (callback) callback->OnSyncResult(query, tagMsgLoadResult(), 1, this);
}
