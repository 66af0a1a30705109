#include "chat/services/ChatSyncRequests.h"

#include "host/IThreadDataService.h"
#include "module/NotificationIds.h"

#include <limits>
#include <utility>

using ns_kavo_messager::CommentQueryParam;
using ns_kavo_messager::CommentQueryResult;

// The base reads both answers' sync flags with the message page's names.
static_assert(CommentQueryResult::kFlagSyncSideA ==
                  ns_kavo_messager::tagMsgLoadResult::kFlagSyncFromFirst &&
              CommentQueryResult::kFlagSyncSideB ==
                  ns_kavo_messager::tagMsgLoadResult::kFlagSyncFromSecond &&
              CommentQueryResult::kFlagPartial == ns_kavo_messager::tagMsgLoadResult::kFlagPartial);

CChatSyncCommentRequest& CChatSyncCommentRequest::operator=(const CChatSyncCommentRequest& other) {
  if (this == &other) return *this;
  IChatSyncCommentCallback* callback = m_callback;
  const bool waits = AssignWait(other);
  m_callback = callback;
  if (waits) {
    m_query = other.m_query;
    m_trim = other.m_trim;
    ResumeWait();
  }
  return *this;
}

void CChatSyncCommentRequest::RegisterNotifications() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyCommentsSynced, this);
}

void CChatSyncCommentRequest::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (id != kNotifyCommentsSynced) return;
  const auto values = HubRead<kNotifyCommentsSynced>(value1, value2);
  OnCommentData(values.value1, values.value2);
}

void CChatSyncCommentRequest::Reset() {
  CChatSyncMessageRequestBase::Reset();
  m_callback = nullptr;
  m_trim = 0;
}

BOOL CChatSyncCommentRequest::Request(const CommentQueryParam& query, CommentQueryResult& result,
                                      int& done, IChatSyncCommentCallback* callback) {
  Cancel();
  done = 0;
  ns_kavo_messager::IThreadDataService* threads = ThreadData();
  if (!threads) return FALSE;
  // One more than asked tells the owner whether more comments follow the page; the caller's
  // query keeps its count, so asking again with it asks the same.
  CommentQueryParam asked = query;
  if (asked.count != std::numeric_limits<UINT>::max()) ++asked.count;
  m_trim = 1;
  const bool loaded = threads->LoadComments(asked, result);
  if (loaded && result.IsComplete()) {
    Trim(asked, result);
    done = 1;
    return TRUE;
  }
  m_callback = callback;
  m_query = std::move(asked);
  StartWaiting(result.boundaryIdA, result.boundaryIdB);
  return loaded ? TRUE : FALSE;
}

bool CChatSyncCommentRequest::IsNewestSyncPending() const {
  return !IsIdle() && m_query.commentAnchorId.IsEmpty() && m_query.anchorTime == 0;
}

void CChatSyncCommentRequest::Trim(const CommentQueryParam& query,
                                   CommentQueryResult& result) const {
  if (!m_trim) return;
  auto& ids = result.commentIds;
  if (ids.empty() || ids.size() < query.count) return;
  // Everything from the count on goes: at most count - 1 ids stay (none for a count of 0).
  const size_t keep = query.count == 0 ? 0 : query.count - 1;
  const auto drop = static_cast<std::ptrdiff_t>(ids.size() - keep);
  if (query.direction == 1) ids.erase(ids.begin(), ids.begin() + drop);
  else if (query.direction == 2) ids.erase(ids.end() - drop, ids.end());
}

void CChatSyncCommentRequest::OnCommentData(const CommentQueryParam* query,
                                            const CommentQueryResult* result) {
  if (!query || !result) return;
  const AnswerUse use = TakeAnswer(result->flags, result->boundaryIdA, result->boundaryIdB);
  if (use == AnswerUse::kIgnore || use == AnswerUse::kWait || !m_callback) return;
  // The backend's answer stays as it sent it; the owner gets the trimmed copy.
  CommentQueryResult page = *result;
  Trim(*query, page);
  m_callback->OnCommentsSynced(*query, page, 0, this);
}

BOOL CChatSyncCommentRequest::Resend() {
  ns_kavo_messager::IThreadDataService* threads = ThreadData();
  if (!threads) return FALSE;
  CommentQueryResult fresh;
  const bool loaded = threads->LoadComments(m_query, fresh);
  if (!TakeResend(loaded, fresh.IsComplete(), fresh.boundaryIdA, fresh.boundaryIdB))
    return loaded ? TRUE : FALSE;
  const CommentQueryParam query = m_query;
  Trim(query, fresh);
  if (m_callback) m_callback->OnCommentsSynced(query, fresh, 0, this);
  return TRUE;
}

void CChatSyncCommentRequest::OnTimeout() {
  IChatSyncCommentCallback* callback = m_callback;
  const CommentQueryParam query = m_query;
  Cancel();
  if (callback) callback->OnCommentsSynced(query, CommentQueryResult(), 1, this);
}
