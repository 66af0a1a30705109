// Which comments a thread shows: its comment state, the latest comments, older pages, a
// window around one comment (anchored mode), the requests' answers, and adding, replacing
// and trimming the comment rows. Every fetch asks 1 to 50 comments, whatever the caller or
// the tracker passed, and a page is added at most up to its query's count, each id once.

#include <algorithm>
#include <set>

#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "chat/threads/IMessageThreadItemGotNewComments.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/VerticalLayoutUI.h"
#include "host/IMessengerMessage.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Time.h"

using ns_kavo_messager::CommentQueryParam;
using ns_kavo_messager::CommentQueryResult;

namespace {

// The ids of a page as they may be added: each once (ids compare without case), and no more
// than the count asked. A page of older comments keeps its newest ids, one of newer comments
// its oldest.
std::vector<Vrel::CStringW> PageIds(const std::vector<Vrel::CStringW>& ids, size_t count,
                                    UINT direction) {
  // The list must run from oldest to newest, since the cut at either end relies on it. With ids a,
  // b, A, c, d and a count of 3, A drops out as a repeat of b's neighbour a; direction 1 then
  // gives b, c, d and direction 2 gives a, b, c. Empty ids are dropped before the count applies.
  std::vector<Vrel::CStringW> unique;
  std::set<Vrel::CStringW, Vrel::CNoCaseString> seen;
  for (const Vrel::CStringW& id : ids)
    if (!id.IsEmpty() && seen.insert(id).second) unique.push_back(id);
  if (unique.size() <= count) return unique;
  if (direction == 2) unique.resize(count);
  else unique.erase(unique.begin(), unique.end() - static_cast<std::ptrdiff_t>(count));
  return unique;
}

// Zero stays zero here and means there is nothing to load, whereas BaseQuery raises it to 1. A
// caller that may end up with zero has to return before it builds the query.
int ClampLoadCount(int count) { return std::clamp(count, 0, CMessageThreadItem::kMaxLoadCount); }

}  // namespace

// ---- the comment state ----

bool CMessageThreadItem::HasComments() {
  // Not a plain getter: while the state is unknown it may send a request through SyncThreadState.
  // A missing service or message, and a failed or unsettled message, give false without asking.
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(sessionId.GetString(), messageId.GetString()) : nullptr;
  if (!threads || !message) return false;
  if (IsBackendMessageFailed(message) || IsBackendMessageUnsettled(message)) return false;
  int state = threads->GetCommentState(message);
  // State 0 means not known yet. SyncThreadState clears the pending flag, so repeated calls do not
  // send a request each time.
  if (state == 0 && m_stateSyncPending) {
    SyncThreadState();
    // A local answer makes the state known at once.
    state = threads->GetCommentState(message);
  }
  if (state != 0) {
    m_stateSyncPending = 0;
    m_stateKnown = 1;
  }
  // Only state 2 counts as having no comments. A state still at 0 after the request therefore
  // gives true, and the thread is treated as one that may have comments until the answer arrives.
  return state != 2;
}

void CMessageThreadItem::SyncThreadState() {
  // Cleared before the request goes out, so HasComments does not start a second one while this one
  // waits.
  m_stateSyncPending = 0;
  m_stateRequest.SetRetryEnabled(false);
  CommentQueryParam query = BaseQuery(1);
  query.reservedB = GetCommentCount() != 0 ? 1 : 0;
  CommentQueryResult result;
  // The requests work in two ways: answered is set when the result is filled during the call,
  // otherwise the answer comes later to OnCommentsSynced through the callback passed as the last
  // argument. Each caller has to handle both.
  int answered = 0;
  m_stateRequest.Request(query, result, answered, this);
  if (answered) {
    m_stateKnown = 1;
    ScheduleThreadRefresh();
  }
}

// ---- queries ----

CommentQueryParam CMessageThreadItem::BaseQuery(int count) const {
  CommentQueryParam query;
  // Clamped before the cast to unsigned, so a count of -3 becomes 1 and not a huge number.
  query.count = static_cast<UINT>(std::clamp(count, 1, kMaxLoadCount + 1));
  query.sessionId = GetSessionId();
  query.threadId = GetMessageId();
  query.threadTime = GetServerTime();
  // Direction 1 asks for older comments and 2 for newer ones. With the anchor left empty,
  // direction 1 asks for the latest comments, which is how OnCommentsSynced tells a latest page
  // from an older one.
  query.direction = 1;
  return query;
}

void CMessageThreadItem::AddAnchorTime(CommentQueryParam& query, int64_t anchorTime) const {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads || query.commentAnchorId.IsEmpty()) return;
  // The time is passed only for an anchor the local store does not have; for a stored one the
  // query keeps its default anchorTime.
  if (!threads->HasLocalMessage(query.sessionId.GetString(), query.commentAnchorId.GetString()))
    query.anchorTime = anchorTime;
}

int CMessageThreadItem::GetDefaultLoadCount() const {
  // The tracker's count may be anything the backend reported.
  const int unread = std::clamp(GetUnreadCommentCount(), 0, kMaxLoadCount);
  // Five unread comments give 7, so two more rows come along as context; none unread gives 0,
  // which loads nothing. At the upper limit the sum passes kMaxLoadCount, and LoadLatestComments
  // cuts it back.
  return unread > 0 ? unread + 2 : 0;
}

// ---- loading ----

void CMessageThreadItem::LoadLatestComments(int count) {
  // In anchored mode the rows belong to the window around the anchor, and the latest comments must
  // not be mixed in. The anchored flag is tested first, so HasComments sends no request then.
  if (m_anchored || !HasComments()) return;
  const int n = ClampLoadCount(count > 0 ? count : GetDefaultLoadCount());
  if (n == 0) return;
  const CommentQueryParam query = BaseQuery(n);
  CommentQueryResult result;
  int answered = 0;
  m_latestRequest.Request(query, result, answered, this);
  if (answered && !result.commentIds.empty()) {
    // Adds to the rows already shown, while a late answer to the same request replaces them in
    // OnCommentsSynced.
    AddCommentsByIds(PageIds(result.commentIds, query.count, query.direction));
    RelayoutHeaderRows();
  }
}

int CMessageThreadItem::LoadOlderComments(int count) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !service->GetThreadDataMgr()) return 0;
  // Any count outside the range, zero and negative ones included, becomes kMaxLoadCount. This
  // differs from LoadLatestComments, where zero stands for the default count.
  CommentQueryParam query = BaseQuery(count >= 1 && count < kMaxLoadCount ? count : kMaxLoadCount);
  // With no row to start from, the anchor stays empty and the query asks for the latest comments
  // instead.
  if (CMessageItemBase* first = GetFirstCommentItem()) {
    query.commentAnchorId = first->GetMessageId();
    AddAnchorTime(query, first->GetServerTime());
    // The anchor comes back with its page.
    if (!query.commentAnchorId.IsEmpty()) ++query.count;
  }
  CommentQueryResult result;
  int answered = 0;
  m_latestRequest.Request(query, result, answered, this);
  if (!answered) return 0;
  const std::vector<Vrel::CStringW> ids = PageIds(result.commentIds, query.count, 1);
  AddCommentsByIds(ids);
  // Counts the ids of the page, not the rows added: a page with nothing but the anchor gives 1
  // although its row is already there. Zero may also mean that the answer is still to come.
  return static_cast<int>(ids.size());
}

int CMessageThreadItem::LoadCommentsAround(const Vrel::CStringW& anchorId, int64_t anchorTime,
                                           int olderCount, int newerCount) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !service->GetThreadDataMgr()) return 0;
  // A window with a gap cannot be joined to new pages without hiding the missing comments, so it
  // is emptied first. A window without a gap stays, and the pages are merged into it.
  if (m_windowIsPartial) {
    m_windowIsPartial = false;
    ClearComments();
  }
  // Each page holds the anchor besides its count, within one fetch's limit.
  olderCount = std::clamp(olderCount, 0, kMaxLoadCount - 1);
  newerCount = std::clamp(newerCount, 0, kMaxLoadCount - 1);
  bool olderAdded = false;
  bool partial = false;
  int loaded = 0;

  CommentQueryParam older = BaseQuery(olderCount + 1);
  older.commentAnchorId = anchorId;
  AddAnchorTime(older, anchorTime);
  CommentQueryResult olderPage;
  // Starts as answered because a count of zero sends no request: the anchor alone then serves as
  // the page. The newer side below works the same way.
  int olderAnswered = 1;
  if (olderCount > 0) m_olderPageRequest.Request(older, olderPage, olderAnswered, this);
  else olderPage.commentIds = {anchorId};
  if (olderAnswered && !olderPage.commentIds.empty()) {
    const std::vector<Vrel::CStringW> ids = PageIds(olderPage.commentIds, older.count, 1);
    AddCommentsByIds(ids);
    olderAdded = true;
    partial = (olderPage.flags & CommentQueryResult::kFlagGap) != 0;
    loaded += static_cast<int>(ids.size());
  }

  // The copy keeps the anchor and its time, so both pages meet at the same comment; only count,
  // direction and option change.
  CommentQueryParam newer = older;
  newer.count = static_cast<UINT>(newerCount + 1);
  newer.direction = 2;
  newer.option = 0;
  CommentQueryResult newerPage;
  int newerAnswered = 1;
  if (newerCount > 0) m_newerPageRequest.Request(newer, newerPage, newerAnswered, this);
  else newerPage.commentIds = {anchorId};
  if (newerAnswered && !newerPage.commentIds.empty()) {
    std::vector<Vrel::CStringW> ids = PageIds(newerPage.commentIds, newer.count, 2);
    // The anchor is in both pages but may count once. With 10 older and 5 newer comments, full
    // pages hold 11 and 6 ids, and loaded ends at 11 + 5 = 16. If the older page is still on its
    // way, the newer one keeps the anchor so that its row appears now.
    if (olderAdded)
      ids.erase(
          std::remove_if(ids.begin(), ids.end(),
                         [&](const Vrel::CStringW& id) { return id.CompareNoCase(anchorId) == 0; }),
          ids.end());
    AddCommentsByIds(ids);
    partial = partial || (newerPage.flags & CommentQueryResult::kFlagGap) != 0;
    loaded += static_cast<int>(ids.size());
  }
  if (loaded > 0) ScheduleThreadRefresh();
  // Covers only the pages answered during this call. A page that arrives later adds its own gap
  // flag in OnCommentsSynced.
  m_windowIsPartial = partial;
  return loaded;
}

void CMessageThreadItem::EnterAnchoredMode() {
  if (!m_anchored) {
    m_latestRequest.Cancel();
    m_anchored = 1;
  }
  // Done on every entry, even when already anchored, so that an answer for the previous anchor
  // does not land in the new window. The rows are cleared only after the cancels.
  m_olderPageRequest.Cancel();
  m_newerPageRequest.Cancel();
  ClearComments();
  m_windowIsPartial = false;
}

void CMessageThreadItem::LeaveAnchoredMode(int count) {
  if (!m_anchored) return;
  m_olderPageRequest.Cancel();
  m_newerPageRequest.Cancel();
  ClearComments();
  // Must come before LoadLatestComments, which returns at once while the thread is anchored. A
  // count of zero or less makes it load the default number, possibly none.
  m_anchored = 0;
  LoadLatestComments(count);
  ScheduleThreadRefresh();
  m_windowIsPartial = false;
}

void CMessageThreadItem::ReloadAfterReconnect() {
  const int shown = GetCommentItemCount();
  // A latest or older page already on its way is left to finish, and a thread that shows no rows
  // has nothing to refresh.
  if (m_anchored || !m_latestRequest.IsIdle() || shown == 0) return;
  // Asks for as many comments as are shown, so 12 rows are replaced by the latest 12 and the
  // thread keeps about its size.
  const CommentQueryParam query = BaseQuery(std::min(shown, kMaxLoadCount));
  CommentQueryResult result;
  int answered = 0;
  m_latestRequest.Request(query, result, answered, this);
  if (answered) {
    result.commentIds = PageIds(result.commentIds, query.count, query.direction);
    ReplaceComments(result);
  } else {
    // Tells OnCommentsSynced that the late answer stands for the whole list, so that it replaces
    // the rows and does not add to them.
    m_latestRequest.SetNewestSyncMark(1);
  }
}

bool CMessageThreadItem::IsLoadingComments() const {
  // The state request is left out, as it brings no rows.
  return !m_latestRequest.IsIdle() || !m_olderPageRequest.IsIdle() || !m_newerPageRequest.IsIdle();
}

// ---- answers ----

void CMessageThreadItem::OnCommentsSynced(const CommentQueryParam& query,
                                          const CommentQueryResult& result, int failed,
                                          CChatSyncCommentRequest* request) {
  // The request asked one comment more than its query's count; the page holds the count.
  const size_t count = query.count > 1 ? query.count - 1 : query.count;
  const bool final = result.IsComplete();
  if (request == &m_stateRequest) {
    if (final || failed) m_stateRequest.Reset();
    m_stateKnown = 1;
    ScheduleThreadRefresh();
    RelayoutHeaderRows();
    return;
  }
  if (request == &m_latestRequest) {
    // A latest page that arrives after the switch to anchored mode is dropped, as its rows do not
    // belong to the window.
    if (m_anchored) return;
    // Read before the Reset below, so the choice between replacing and adding does not depend on
    // what Reset leaves behind.
    const bool full = m_latestRequest.GetNewestSyncMark() == 1;
    const bool latest = query.commentAnchorId.IsEmpty() && !full;
    // An answer may come in parts. A latest page is shown even when incomplete and replaced by the
    // next part; an older page or a full refresh waits for the complete result.
    if (final) m_latestRequest.Reset();
    else if (!latest) return;
    CommentQueryResult page = result;
    page.commentIds = PageIds(result.commentIds, count, query.direction);
    if (full || latest) {
      ReplaceComments(page);
    } else {
      // Has to run before the older rows go in, while the first row is still the one the user was
      // reading from.
      if (CMessageItemBase* first = GetFirstCommentItem()) first->EnsureVisible(3, false, 0);
      AddCommentsByIds(page.commentIds);
    }
    if (final && m_revealUnreadPending) {
      ScrollToFirstUnreadComment();
      m_revealUnreadPending = false;
    }
    ScheduleThreadRefresh();
    RelayoutHeaderRows();
    if (final && m_showsUnreadDot && GetCommentItemCount() < kMaxLoadCount && m_firstLoadPending) {
      // Cleared before the call, so this extra load of the unread comments happens once, even if
      // its own answer comes back through here.
      m_firstLoadPending = false;
      LoadLatestComments(0);
    }
    return;
  }
  if (request != &m_olderPageRequest && request != &m_newerPageRequest) return;
  if (!failed) {
    if (final) request->Reset();
    // One request idle and the other still waiting means this is the first of two pages. Only then
    // is a window with a gap emptied; doing it for the second page would throw away the first.
    if (m_olderPageRequest.IsIdle() != m_newerPageRequest.IsIdle() && m_windowIsPartial) {
      m_windowIsPartial = false;
      ClearComments();
    }
    AddCommentsByIds(PageIds(result.commentIds, count, query.direction));
    m_windowIsPartial = m_windowIsPartial || (result.flags & CommentQueryResult::kFlagGap) != 0;
    ScheduleThreadRefresh();
  } else {
    request->Reset();
    ScheduleThreadRefresh();
    // The window did not load, so the waiting locates are dropped without a call, and the call at
    // the end finds an empty list.
    m_pendingLocates.clear();
  }
  // Sinks are called only when both sides have finished, so they search a complete window.
  if (m_olderPageRequest.IsIdle() && m_newerPageRequest.IsIdle()) CallPendingLocates();
}

void CMessageThreadItem::CallPendingLocates() {
  const uint64_t now = static_cast<uint64_t>(Vrel::Time::Now());
  // A sink may add a locate while it is called: the walk keeps to the entries there now.
  for (auto it = m_pendingLocates.begin(); it != m_pendingLocates.end();) {
    PendingLocate& locate = *it;
    if (locate.sink) locate.sink->OnGotNewComments(this, locate.messageId, locate.value);
    // Tested after the call, so an expired entry still gets a last one. An entry that is neither
    // answered nor expired stays and is called again after the next window.
    const bool expired = now - locate.time > kLocateLifetimeUs;
    it = locate.answered || expired ? m_pendingLocates.erase(it) : std::next(it);
  }
}

void CMessageThreadItem::AddPendingLocate(IMessageThreadItemGotNewComments* sink,
                                          const Vrel::CStringW& messageId, uint64_t value) {
  const uint64_t now = static_cast<uint64_t>(Vrel::Time::Now());
  // One entry per sink and message: a repeated request renews the time of the old entry, so the
  // sink is not called twice for the same comment.
  for (PendingLocate& locate : m_pendingLocates) {
    if (locate.sink == sink && locate.messageId.CompareNoCase(messageId) == 0) {
      locate.answered = 1;
      locate.time = now;
      return;
    }
  }
  m_pendingLocates.push_back({1, sink, messageId, value, now});
}

void CMessageThreadItem::DropPendingLocates(IMessageThreadItemGotNewComments* sink) {
  // Removes the sink's entries for all messages, so CallPendingLocates no longer reaches it.
  m_pendingLocates.remove_if([sink](const PendingLocate& locate) { return locate.sink == sink; });
}

// ---- the comment rows ----

void CMessageThreadItem::ReplaceComments(const CommentQueryResult& result) {
  if (!m_commentBuilder || !m_commentList) return;
  m_commentBuilder->SyncMessages(m_commentList, result.commentIds, GetSessionId(), 0);
  if (m_commentList->GetCount() == 0) {
    CollapseIfUnneeded();
  } else {
    // SyncMessages may have built new rows, and each needs its link to this thread, as AddComment
    // sets it for a single row.
    for (int i = 0; i < GetCommentItemCount(); ++i)
      if (CMessageItemBase* comment = CommentAt(i)) comment->SetThreadItem(this);
    m_commentList->SetVisible(true);
    ScheduleThreadRefresh();
  }
  RelayoutHeaderRows();
}

void CMessageThreadItem::ClearComments() {
  // Requests on their way are not touched: their answers would fill the list again, so callers
  // that change mode cancel them first.
  if (m_commentBuilder && m_commentList) m_commentBuilder->RemoveAll(m_commentList);
  if (m_commentList) m_commentList->SetVisible(false);
  CollapseIfUnneeded();
  ScheduleThreadRefresh();
  RelayoutHeaderRows();
}

void CMessageThreadItem::AddCommentsByIds(const std::vector<Vrel::CStringW>& ids) {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  const Vrel::CStringW sessionId = GetSessionId();
  for (const Vrel::CStringW& id : ids) {
    // A page may repeat a comment the thread already shows.
    if (FindCommentItem(id)) continue;
    ChatMessageInfo record;
    // An id without a local record is skipped silently, so fewer rows than ids may appear.
    if (service->GetMessageRecord(sessionId.GetString(), id.GetString(), record))
      AddComment(record);
  }
}

CMessageItemBase* CMessageThreadItem::AddComment(const ChatMessageInfo& record) {
  // The thread time of a comment is its root's server time, in the backend's microseconds.
  const int64_t rootTime = GetServerTime();
  // Dividing by 1000 brings the comment's time to the root's unit: 5000123 becomes 5000 and
  // matches a root time of 5000. A mismatch means the comment belongs to another thread. Own
  // comments, and roots without a server time yet, skip the test.
  if (!record.isOwn && rootTime != 0 && record.threadTime / 1000 != rootTime) return nullptr;
  // Comes before the checks of the builder and the list, which a collapsed thread may not have.
  Expand();
  if (!m_commentBuilder || !m_commentList) return nullptr;
  m_commentList->SetVisible(true);
  if (m_threadPart) m_threadPart->SetVisible(true);
  CMessageItemBase* item = m_commentBuilder->AddMessage(record, m_commentList, false);
  if (!item) return nullptr;
  ScheduleThreadRefresh();
  item->SetThreadItem(this);
  if (!IsLastCommentShown()) SetCommentsSeen(0);
  // A first lone comment brings in the unread ones before it. LoadLatestComments can lead back
  // here, but the row just added already counts, so the next one makes two and the nesting stops.
  if (GetCommentItemCount() < 2 && HasOlderComments()) LoadLatestComments(GetDefaultLoadCount());
  return item;
}

bool CMessageThreadItem::LimitShownComments(bool restoreUnread) {
  if (!m_expanded) return false;
  CollapseIfUnneeded();
  // The result tells whether the thread was expanded on entry, so a thread that has just collapsed
  // also gives true.
  if (!m_expanded) return true;
  if (restoreUnread) RestoreUnreadComments();
  // Read after RestoreUnreadComments, so that a change it makes to the unread count is included.
  const int keep = GetDefaultLoadCount();
  // Rows are not removed one by one. With 30 rows and 4 unread, keep is 6: the list is emptied and
  // the latest 6 are loaded again. With nothing unread it stays empty.
  if (GetCommentItemCount() > keep) {
    ClearComments();
    if (keep != 0) LoadLatestComments(keep);
  }
  return true;
}

bool CMessageThreadItem::HasOlderComments() {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return false;
  CMessageItemBase* first = GetFirstCommentItem();
  // Without rows the question becomes whether the thread has comments at all, and that may send a
  // state request.
  if (!first) return HasComments();
  const Vrel::CStringW id = first->GetMessageId();
  return !id.IsEmpty() && threads->HasCommentsBefore(GetSessionId().GetString(),
                                                     GetMessageId().GetString(), id.GetString());
}

bool CMessageThreadItem::HasNewerComments() {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return false;
  CMessageItemBase* last = GetLastCommentItem();
  if (!last) return HasComments();
  // A last row without an id cannot serve as a position, so the answer is false.
  const Vrel::CStringW id = last->GetMessageId();
  return !id.IsEmpty() && threads->HasCommentsAfter(GetSessionId().GetString(),
                                                    GetMessageId().GetString(), id.GetString());
}
