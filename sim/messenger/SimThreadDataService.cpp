/*
 * Simulates a messenger's thread service over in-memory data: it answers thread, comment and
 * message-page queries and reports results to a ThreadDataUI through PostToSlot. Messages not yet
 * fetched wait in serverMessages_, and unfetched comments carry a server flag. A page load answers
 * at once with the local items and a boundary id, then ScheduleSync lands the server items, builds
 * the same page again and hands it to the UI. Threads are found by session and root message id,
 * and request numbers come from the shared lastRequest_. Stored times are divided by 1000 to get
 * the milliseconds in which pages are counted.
 */
#include "sim/messenger/SimThreadDataService.h"

#include "host/IMessengerMessage.h"
#include <algorithm>
#include <string>

#include "sim/SlotPost.h"
#include "sim/messenger/SimSession.h"
#include "win32/Utf.h"

namespace sim {

using ns_kavo_messager::ThreadDataUI;

// Fills the state in passes over the same messages: root times first, then thread times and
// comments, then reactions. alive_ is the token handed to PostToSlot with every callback this
// class posts.
SimThreadDataService::SimThreadDataService(const SimMessengerData& data, SessionLookup findSession)
    : findSession_(std::move(findSession)), alive_(std::make_shared<int>(0)) {
  // The loader guarantees each thread names an earlier message of the same session, so a
  // thread is made when its first comment comes and keeps the order of first comments.
  threadCount_ = data.settings.threadCount;
  // The settings stay optional where absence has a meaning of its own: without a thread count
  // GetThreadCount counts the threads, and without an option QueryThreadOption returns false. The
  // state has no such case and falls back to 1.
  threadOption_ = data.settings.threadOption;
  threadState_ = data.settings.threadState.value_or(1);
  unreadLevel_ = data.settings.threadUnreadLevel;
  std::map<std::pair<std::u16string, std::u16string>, long long> rootTimes;
  // Only messages outside a thread can be roots. The server time wins when one is given, otherwise
  // the plain time stands in for it.
  for (const SimMessageData& m : data.messages)
    if (m.thread.empty()) rootTimes[{m.session, m.id}] = m.serverTime ? *m.serverTime : m.time;
  for (const SimMessageData& m : data.messages) {
    // An explicit thread time is stored for roots, comments and replies alike. Zero means none was
    // given, which is also what GetMessageThreadTime returns for a message without an entry.
    if (m.threadTime != 0) threadTimes_[{m.session, m.id}] = m.threadTime;
    // A comment carries its thread's time: the root's server time.
    if (!m.thread.empty() && !m.threadReply && m.threadTime == 0) {
      // A comment whose root has no recorded time gets no entry, so its thread time reads as 0.
      // For example, a root with server time 5000 gives each of its comments without a time of its
      // own the thread time 5000.
      auto root = rootTimes.find({m.session, m.thread});
      if (root != rootTimes.end()) threadTimes_[{m.session, m.id}] = root->second;
    }
    // A thread reply stays in its session and is, like a comment, one of its thread's.
    if (m.thread.empty()) continue;
    Thread* thread = nullptr;
    // The key is the pair of session and root id, so equal message ids in two sessions make two
    // threads.
    for (Thread& t : threads_)
      if (t.sessionId == m.session && t.messageId == m.thread) thread = &t;
    if (!thread) {
      // The pointer is taken only after the push, because growing the list may move the threads
      // already in it.
      threads_.push_back({m.session, m.thread, {}});
      thread = &threads_.back();
    }
    // The last member tells whether the comment is still on the server. Such a comment counts in
    // the thread, but BuildCommentPage does not list it until LandComments clears the flag.
    thread->comments.push_back({m.id, m.sender, m.body, m.time, m.server});
  }
  // A stale mark is kept even when the reaction list is empty, so the message still gets an entry
  // here.
  for (const SimMessageData& m : data.messages)
    if (!m.reactions.empty() || m.reactionsStale)
      reactions_[{m.session, m.id}] = ReactionStore{m.reactions, m.reactionsStale};
  // Counting starts once the map is complete, and runs once for each message that has an entry.
  for (const auto& [key, store] : reactions_) CountReactions(key.first, key.second);
}

SimThreadDataService::~SimThreadDataService() = default;

// Looks the message up by its conversation and its own id. A null message and an unknown one both
// give 0, so 0 cannot be read as a real time.
LONGLONG SimThreadDataService::GetMessageThreadTime(
    const ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return 0;
  auto found = threadTimes_.find({std::u16string(pt::WideView(message->GetConversationJid())),
                                  std::u16string(pt::WideView(message->GetMessageId()))});
  return found == threadTimes_.end() ? 0 : found->second;
}

// Resolves the root message through its session, then takes the same path as GetMessageThreadTime.
// A missing lookup function, unknown session or null thread id gives 0.
LONGLONG SimThreadDataService::GetThreadTimeById(const WCHAR* sessionId, const WCHAR* threadId) {
  const SimSession* session = findSession_ ? findSession_(pt::WideString(sessionId)) : nullptr;
  return session && threadId ? GetMessageThreadTime(session->GetMessageById(threadId)) : 0;
}

// A configured count overrides the real one, even when it is 0 or differs from the number of
// threads held.
int SimThreadDataService::GetThreadCount() {
  return threadCount_ ? *threadCount_ : static_cast<int>(threads_.size());
}

// The return value tells a configured 0 from no setting at all, since value is 0 in both cases.
bool SimThreadDataService::QueryThreadOption(int& value) {
  value = threadOption_.value_or(0);
  return threadOption_.has_value();
}

// The pointers lead into threads_, so they must be used before a thread is added. The order is the
// one in which the threads were made.
std::vector<const SimThreadDataService::Thread*> SimThreadDataService::Threads(
    const std::u16string& sessionId) const {
  std::vector<const Thread*> out;
  for (const Thread& t : threads_)
    if (t.sessionId == sessionId) out.push_back(&t);
  return out;
}

// Returns null when the message has no thread. The pointer leads into threads_ and has the same
// short life as those from Threads.
const SimThreadDataService::Thread* SimThreadDataService::FindThread(
    const std::u16string& sessionId, const std::u16string& messageId) const {
  for (const Thread& t : threads_)
    if (t.sessionId == sessionId && t.messageId == messageId) return &t;
  return nullptr;
}

// Returns the request number that OnThreadsSynced later carries, or 0 when the session is unknown
// and nothing is posted. Numbers start from the incremented counter, which the other requests
// share, so a caller sees gaps between its own.
int SimThreadDataService::SyncThreads(const std::u16string& sessionId) {
  if (!findSession_ || !findSession_(sessionId)) return 0;
  const int request = ++lastRequest_;
  // Here the first callback argument is a plain number and the second is 0. ScheduleMessageSync
  // calls the same method with two addresses instead, so a receiver has to tell the two forms
  // apart.
  PostToSlot<ThreadDataUI>(callback_, alive_,
                           {{"ThreadDataUI::OnThreadsSynced",
                             [request](ThreadDataUI* ui) { ui->OnThreadsSynced(request, 0); }}});
  return request;
}

int SimThreadDataService::SyncComments(const std::u16string& sessionId,
                                       const std::u16string& messageId) {
  // Noted before the thread is looked up, so a message without a thread counts as asked about too.
  // GetCommentState then gives 2 for it instead of 0.
  commentStateKnown_.insert(messageId);
  const Thread* thread = FindThread(sessionId, messageId);
  if (!thread) return 0;
  const int request = ++lastRequest_;
  // Taken now and captured by value, so comments added before the callback runs do not change the
  // count it reports. Comments still on the server are included.
  const INT_PTR count = static_cast<INT_PTR>(thread->comments.size());
  // Both callbacks go out in one post, with the arrival of data listed before the end of the sync.
  PostToSlot<ThreadDataUI>(callback_, alive_,
                           {{"ThreadDataUI::OnThreadDataArrived",
                             [sessionId, messageId, count](ThreadDataUI* ui) {
                               ui->OnThreadDataArrived(sessionId.c_str(), messageId.c_str(), count);
                             }},
                            {"ThreadDataUI::OnCommentsSynced",
                             [request](ThreadDataUI* ui) { ui->OnCommentsSynced(request, 0); }}});
  return request;
}

}  // namespace sim

namespace sim {

// The answer lies in loading; the return value is true whether or not the thread is loading. The
// entries come from SetLoading alone, so RequestThreadData does not make a thread count as
// loading.
bool SimThreadDataService::IsThreadLoading(const WCHAR* sessionId, const WCHAR* threadId,
                                           bool& loading, std::u16string& requestId) {
  auto found = loading_.find({pt::WideString(sessionId), pt::WideString(threadId)});
  loading = found != loading_.end();
  requestId = loading ? found->second : std::u16string();
  return true;
}

// Needs a known session and a non-empty thread id. The thread itself need not exist yet, as the
// parent loader may be what brings it in.
bool SimThreadDataService::CanRequestThreadData(const WCHAR* sessionId, const WCHAR* threadId) {
  return findSession_ && findSession_(pt::WideString(sessionId)) &&
         !pt::WideString(threadId).empty();
}

// On success it leaves an id such as thread-request-7 in requestId and posts one
// OnThreadDataArrived. On refusal requestId is empty, nothing is posted and the request is not
// counted in dataRequests_.
bool SimThreadDataService::RequestThreadData(const WCHAR* sessionId, const WCHAR* threadId,
                                             LONGLONG& /*time*/, std::u16string& requestId) {
  requestId.clear();
  if (!CanRequestThreadData(sessionId, threadId)) return false;
  ++dataRequests_;
  const std::u16string session = pt::WideString(sessionId);
  const std::u16string thread = pt::WideString(threadId);
  requestId = u"thread-request-" + pt::Utf8ToUtf16(std::to_string(++lastRequest_));
  // A copy is captured, so the callback uses the loader set at the time of the request, even if
  // loadParent_ is replaced before it runs.
  ParentLoader loader = loadParent_;
  PostToSlot<ThreadDataUI>(
      callback_, alive_,
      {{"ThreadDataUI::OnThreadDataArrived", [session, thread, loader](ThreadDataUI* ui) {
          // The loader runs at delivery, not inside the request, so the parent is absent until
          // then. Without a loader the callback still comes, with 0 as its last argument.
          const bool loaded = loader && loader(session, thread);
          ui->OnThreadDataArrived(session.c_str(), thread.c_str(), loaded ? 1 : 0);
        }}});
  return true;
}

// Each entry pairs the root id with a key of the form session/thread, which GetThreadRecord takes
// apart again. False means the session has no threads.
bool SimThreadDataService::GetThreadList(const WCHAR* sessionId,
                                         ns_kavo_messager::ThreadList& list) {
  list.clear();
  const std::u16string session = pt::WideString(sessionId);
  for (const Thread* t : Threads(session))
    list.push_back({t->messageId, session + u"/" + t->messageId});
  return !list.empty();
}

bool SimThreadDataService::GetThreadRecord(const WCHAR* key,
                                           ns_kavo_messager::ThreadRecord& record) {
  const std::u16string text = pt::WideString(key);
  // The first slash divides the key, so a session id must not contain one, while a thread id may.
  // The key room/a/b gives session room and thread a/b.
  const size_t slash = text.find(u'/');
  if (slash == std::u16string::npos) return false;
  const Thread* thread = FindThread(text.substr(0, slash), text.substr(slash + 1));
  if (!thread) return false;
  record.key = text;
  record.time = 0;
  // The record's time is that of the newest comment, not the root's, and is in the stored unit,
  // not in milliseconds. Since comments are held in order of arrival, all of them are compared. A
  // thread left without comments gives 0.
  for (const Comment& c : thread->comments) record.time = std::max<LONGLONG>(record.time, c.time);
  return true;
}

void SimThreadDataService::SetLoading(const std::u16string& sessionId,
                                      const std::u16string& threadId, std::u16string requestId) {
  // An empty request id ends the loading state. Storing it instead would make IsThreadLoading
  // report loading, because that method looks only for the entry.
  if (requestId.empty()) loading_.erase({sessionId, threadId});
  else loading_[{sessionId, threadId}] = std::move(requestId);
}

}  // namespace sim

namespace sim {

namespace {

using ThreadDataMessages = std::vector<std::unique_ptr<SimMessage>>;

// Whole division drops the part below a millisecond: 5900 and 5100 both become 5. Sorted server
// times therefore remain sorted in milliseconds, which the binary searches below rely on, though
// distinct times may become equal.
LONGLONG ThreadDataSortMs(const SimMessage& message) { return message.serverTime / 1000; }

// The message's place in its session's order; the session's size when it holds none.
size_t ThreadDataIndexOf(const SimSession& session, const std::u16string& messageId) {
  // Relies on the session keeping its messages in server-time order; the binary search would miss
  // its target otherwise.
  const ThreadDataMessages& messages = session.Messages();
  const SimMessage* message = session.Find(messageId);
  // Callers compare the result with the size to recognise an unknown id, as HasMessagesBefore
  // does.
  if (!message) return messages.size();
  // Equal server times keep their arrival order, so the search lands on the first of them.
  auto at = std::lower_bound(
      messages.begin(), messages.end(), message->serverTime,
      [](const std::unique_ptr<SimMessage>& m, LONGLONG time) { return m->serverTime < time; });
  while (at != messages.end() && at->get() != message) ++at;
  // The scan passes over neighbours with the same server time until it meets the very object that
  // Find returned.
  return static_cast<size_t>(at - messages.begin());
}

// One item of a page's order over both stores.
struct ThreadDataItem {
  // Borrowed from the comment it describes, so the thread's comments must not change while the
  // items are in use.
  const std::u16string* id;
  LONGLONG ms;
  bool server;
};
using ThreadDataItems = std::vector<ThreadDataItem>;

// What a page is counted from, for messages and comments alike.
struct ThreadDataBounds {
  std::u16string anchorId;
  LONGLONG anchorTime = 0;
  LONGLONG anchorTimeEx = 0;
  UINT count = 0;
  UINT direction = 0;
};

// Index of the first item at or after ms, or the size when there is none. The items must be in
// time order.
size_t ThreadDataFirstFrom(const ThreadDataItems& items, LONGLONG ms) {
  return static_cast<size_t>(
      std::lower_bound(items.begin(), items.end(), ms,
                       [](const ThreadDataItem& item, LONGLONG t) { return item.ms < t; }) -
      items.begin());
}
// Index of the first item later than ms. With times 10, 20, 20, 30 and ms 20 this gives 3, while
// ThreadDataFirstFrom gives 1, so the two enclose all items of that millisecond.
size_t ThreadDataFirstAfter(const ThreadDataItems& items, LONGLONG ms) {
  return static_cast<size_t>(
      std::upper_bound(items.begin(), items.end(), ms,
                       [](LONGLONG t, const ThreadDataItem& item) { return t < item.ms; }) -
      items.begin());
}

// [first, last) of the page in `items` (time order, oldest first). The anchor item belongs
// to its page: direction 1 ends there and takes up to count older items, direction 2
// starts there; without an anchor id a non-zero anchor time anchors there, and without
// either the page is the newest items. A non-zero anchorTimeEx is the far bound. False for
// an unknown anchor, a count of 0 or another direction.
bool ThreadDataPageRange(const ThreadDataItems& items, const ThreadDataBounds& bounds,
                         size_t& first, size_t& last) {
  // The direction is checked before it is reduced to a flag, so from here on not older means
  // exactly direction 2.
  const bool older = bounds.direction == 1;
  if (bounds.count == 0 || (!older && bounds.direction != 2)) return false;
  const size_t size = items.size();
  first = 0;
  last = size;
  if (!bounds.anchorId.empty()) {
    // The anchor is sought by id and not by time, since several items can share a millisecond.
    size_t anchor = 0;
    while (anchor < size && *items[anchor].id != bounds.anchorId) ++anchor;
    if (anchor == size) return false;
    // With ten items, the anchor at index 5 and a count of 3, an older page starts as [0, 6) and
    // is cut to [3, 6); a newer one starts as [5, 10) and is cut to [5, 8). Both contain the
    // anchor.
    if (older) last = anchor + 1;
    else first = anchor;
  } else if (bounds.anchorTime != 0) {
    // Items sharing the anchor's millisecond belong to the page in either direction, so the older
    // page ends after them and the newer one starts before them.
    if (older) last = ThreadDataFirstAfter(items, bounds.anchorTime);
    else first = ThreadDataFirstFrom(items, bounds.anchorTime);
  } else {
    // Without an anchor both directions take the newest items. The smaller of size and count is
    // subtracted because the unsigned result would wrap if the count exceeded the size.
    first = size - std::min<size_t>(size, bounds.count);
  }
  // The far bound only narrows the range, and it includes items of its own millisecond. It comes
  // before the cut to count so that the cut still keeps the items nearest the anchor.
  if (bounds.anchorTimeEx != 0) {
    if (older) first = std::max(first, ThreadDataFirstFrom(items, bounds.anchorTimeEx));
    else last = std::min(last, ThreadDataFirstAfter(items, bounds.anchorTimeEx));
  }
  // The test for first < last must come first: last - first is unsigned and would wrap to a huge
  // number for a reversed range.
  if (first < last && last - first > bounds.count) {
    if (older) first = last - bounds.count;
    else last = first + bounds.count;
  }
  // A far bound on the wrong side of the anchor reverses the range. It becomes an empty page, and
  // the call still succeeds.
  if (first > last) first = last;
  return true;
}

// The page's server items, nearest its boundary first: a page toward older messages is
// fetched from its newest end, one toward newer messages from its oldest.
std::vector<std::u16string> ThreadDataServerIds(const ThreadDataItems& items, size_t first,
                                                size_t last, bool older) {
  // Collected oldest first and then turned round for an older page, so front() is the item next to
  // the page's boundary either way. LoadComments sends that id as the boundary.
  std::vector<std::u16string> ids;
  for (size_t at = first; at < last; ++at)
    if (items[at].server) ids.push_back(*items[at].id);
  if (older) std::reverse(ids.begin(), ids.end());
  return ids;
}

// A place in a session's order over both stores (server time, at equal times the local
// message first): how many local and how many server messages lie before it. Two places of
// one order are always comparable, so the one with more messages before it is the later.
struct ThreadDataCut {
  // Counts double as indexes: local and server are also the positions of the next message in each
  // store.
  size_t local = 0;
  size_t server = 0;
  size_t Count() const { return local + server; }
  bool Before(const ThreadDataCut& other) const { return Count() < other.Count(); }
};

// A session's local messages and the server's, each in server-time order. A page is found
// by binary search in each and walked item by item, so it costs the page, not the session.
struct ThreadDataStores {
  // All three are references, so neither store may change while this object is used. LandMessages
  // changes both, which is why a page is built only after the landing has finished.
  const SimSession& session;
  const ThreadDataMessages& local;
  const ThreadDataMessages& remote;

  ThreadDataCut End() const { return {local.size(), remote.size()}; }
  // The place before every message of that millisecond or later (`after`: after them).
  ThreadDataCut AtMs(LONGLONG ms, bool after) const {
    // Each store is searched on its own, and the two counts together give one place in the merged
    // order, since a time splits both stores at the same point.
    return {ThreadDataCountBelowMs(local, ms, after), ThreadDataCountBelowMs(remote, ms, after)};
  }
  // Whether the message just after `at` is the local one.
  bool LocalIsNext(const ThreadDataCut& at) const {
    // At the very end this also returns false, which does not mean a server message follows.
    // Callers first check that the place lies before the end.
    if (at.local == local.size()) return false;
    return at.server == remote.size() ||
           local[at.local]->serverTime <= remote[at.server]->serverTime;
  }
  // Up to `count` messages back from `at`.
  ThreadDataCut Back(ThreadDataCut at, size_t count) const {
    // Stops early at the start of the order, so asking for more messages than there are gives the
    // place before the first.
    for (; count > 0 && at.Count() > 0; --count) {
      // The exact mirror of LocalIsNext: at equal times the server message is the later one and is
      // stepped over first. With local times 10, 30 and server times 20, 30, going back from {2,
      // 2} gives {2, 1} and then {1, 1}. A different tie rule here would make pages walked back
      // and forth disagree.
      const bool server = at.server > 0 && (at.local == 0 || remote[at.server - 1]->serverTime >=
                                                                 local[at.local - 1]->serverTime);
      if (server) --at.server;
      else --at.local;
    }
    return at;
  }
  ThreadDataCut Forward(ThreadDataCut at, size_t count) const {
    // Stops at the end of both stores, which also keeps LocalIsNext away from the case where
    // neither has a next message.
    for (; count > 0 && at.Before(End()); --count) {
      if (LocalIsNext(at)) ++at.local;
      else ++at.server;
    }
    return at;
  }
  // The places just before and just after the message of that id; false when neither store
  // holds it.
  bool AroundId(const std::u16string& id, ThreadDataCut& before, ThreadDataCut& after) const {
    // The local store is asked first, so an id found there is not looked for among the server
    // messages.
    if (const SimMessage* message = session.Find(id)) {
      const size_t index = ThreadDataIndexOf(session, id);
      // Server messages of the same time come after the local one.
      before = {index, ThreadDataCountBelow(remote, message->serverTime, false)};
      // Only the local count moves past the message. With local times 10, 30 and server times 20,
      // 30, the local 30 lies between {1, 1} and {2, 1}, and the server 30 between {2, 1} and {2,
      // 2}.
      after = {index + 1, before.server};
      return true;
    }
    // A plain scan, as the server store is ordered by time and not by id.
    for (size_t i = 0; i < remote.size(); ++i) {
      if (remote[i]->id != id) continue;
      // Local messages of the same time are counted as lying before this one, hence the search
      // that includes equal times.
      before = {ThreadDataCountBelow(local, remote[i]->serverTime, true), i};
      after = {before.local, i + 1};
      return true;
    }
    return false;
  }

  // How many of `messages` have a server time below `time` (`orAt`: at most `time`).
  static size_t ThreadDataCountBelow(const ThreadDataMessages& messages, LONGLONG time, bool orAt) {
    // Compares the full stored time, as the order within one millisecond matters around an anchor
    // id. The millisecond version below serves the time bounds of a query.
    auto at = orAt ? std::upper_bound(messages.begin(), messages.end(), time,
                                      [](LONGLONG t, const std::unique_ptr<SimMessage>& m) {
                                        return t < m->serverTime;
                                      })
                   : std::lower_bound(messages.begin(), messages.end(), time,
                                      [](const std::unique_ptr<SimMessage>& m, LONGLONG t) {
                                        return m->serverTime < t;
                                      });
    return static_cast<size_t>(at - messages.begin());
  }
  // The same in milliseconds, the page's unit.
  static size_t ThreadDataCountBelowMs(const ThreadDataMessages& messages, LONGLONG ms, bool orAt) {
    // Works on the same order as the full times, because dividing by 1000 never puts a later
    // message before an earlier one.
    auto at = orAt ? std::upper_bound(messages.begin(), messages.end(), ms,
                                      [](LONGLONG t, const std::unique_ptr<SimMessage>& m) {
                                        return t < ThreadDataSortMs(*m);
                                      })
                   : std::lower_bound(messages.begin(), messages.end(), ms,
                                      [](const std::unique_ptr<SimMessage>& m, LONGLONG t) {
                                        return ThreadDataSortMs(*m) < t;
                                      });
    return static_cast<size_t>(at - messages.begin());
  }
};

// When both places are equal either argument would do; this returns a.
ThreadDataCut ThreadDataLater(const ThreadDataCut& a, const ThreadDataCut& b) {
  return a.Before(b) ? b : a;
}
ThreadDataCut ThreadDataEarlier(const ThreadDataCut& a, const ThreadDataCut& b) {
  return a.Before(b) ? a : b;
}

// The page of a session's messages, as ThreadDataPageRange finds it in one list of items.
bool ThreadDataStorePageRange(const ThreadDataStores& stores, const ThreadDataBounds& bounds,
                              ThreadDataCut& first, ThreadDataCut& last) {
  // The same rules as for the list of items, but expressed in places, so that the two stores need
  // not be merged into one list first.
  const bool older = bounds.direction == 1;
  if (bounds.count == 0 || (!older && bounds.direction != 2)) return false;
  first = ThreadDataCut();
  last = stores.End();
  if (!bounds.anchorId.empty()) {
    ThreadDataCut before;
    ThreadDataCut after;
    if (!stores.AroundId(bounds.anchorId, before, after)) return false;
    // The place after the anchor ends an older page and the place before it starts a newer one, so
    // the anchor is in its page in both directions.
    if (older) last = after;
    else first = before;
  } else if (bounds.anchorTime != 0) {
    if (older) last = stores.AtMs(bounds.anchorTime, true);
    else first = stores.AtMs(bounds.anchorTime, false);
  } else {
    // Walks back from the end for either direction. With local times 10, 30, server times 20, 30
    // and a count of 2, the page starts at {1, 1} and holds both messages of time 30.
    first = stores.Back(last, bounds.count);
  }
  if (bounds.anchorTimeEx != 0) {
    // Of the far bound and the start found so far the later one counts, so the bound can only
    // shorten the page. The other direction mirrors this with the earlier end.
    if (older) first = ThreadDataLater(first, stores.AtMs(bounds.anchorTimeEx, false));
    else last = ThreadDataEarlier(last, stores.AtMs(bounds.anchorTimeEx, true));
  }
  // The count is applied last, measured from the side where the anchor is, and at most count steps
  // are walked.
  if (older) first = ThreadDataLater(first, stores.Back(last, bounds.count));
  else last = ThreadDataEarlier(last, stores.Forward(first, bounds.count));
  // A far bound beyond the anchor can put first after last. Making them equal gives an empty page,
  // and the loop in BuildMessagePage then does not run.
  if (last.Before(first)) first = last;
  return true;
}

// Makes one text argument for the call log from a list of times: 5 and 7 become [5|7], and an
// empty list becomes [].
std::string ThreadDataTimes(const std::vector<LONGLONG>& times) {
  std::string out = "[";
  for (size_t i = 0; i < times.size(); ++i) {
    if (i) out += '|';
    out += std::to_string(times[i]);
  }
  out += ']';
  return out;
}

}  // namespace

// Sorts the range into two outputs: local messages go into result, and the ids of server messages
// into serverIds, nearest the boundary first. It changes no state, so it can run again after a
// landing. Both outputs are cleared even when it returns false for an unknown session, unknown
// anchor, zero count or bad direction.
bool SimThreadDataService::BuildMessagePage(const ns_kavo_messager::tagMsgLoadParam& query,
                                            ns_kavo_messager::tagMsgLoadResult& result,
                                            std::vector<std::u16string>& serverIds) const {
  result = ns_kavo_messager::tagMsgLoadResult();
  serverIds.clear();
  const std::u16string sessionId = pt::WideString(query.SessionId.GetString());
  const SimSession* session = findSession_ ? findSession_(sessionId) : nullptr;
  if (!session) return false;
  // Static because remote is a reference and needs an object that outlives the choice when the
  // session has no server messages. Looking up with operator[] would add an entry, which this
  // const method cannot do.
  static const ThreadDataMessages kNoServerMessages;
  auto server = serverMessages_.find(sessionId);
  const ThreadDataMessages& remote =
      server == serverMessages_.end() ? kNoServerMessages : server->second;
  // A page asked around a reply is the thread's to answer: the result names the thread.
  const std::u16string anchorId = pt::WideString(query.AnchorMsgId.GetString());
  for (const Thread& t : threads_) {
    // Without an anchor there is no reply to look for, so each thread is skipped.
    if (anchorId.empty() || t.sessionId != sessionId) continue;
    for (const Comment& c : t.comments) {
      if (c.id != anchorId) continue;
      // Counts as success with no messages and no server ids, so LoadMessages returns without
      // scheduling a sync. The caller is expected to read ThreadId from the result.
      result.ThreadFlag = 1;
      result.ThreadId = Vrel::CStringW(t.messageId.c_str());
      return true;
    }
  }
  ThreadDataStores stores{*session, session->Messages(), remote};
  ThreadDataBounds bounds{pt::WideString(query.AnchorMsgId.GetString()), query.AnchorTime,
                          query.AnchorTimeEx, query.Count, query.Direction};
  // Both places are set by the range search whenever it succeeds; on failure the result stays as
  // it was cleared.
  ThreadDataCut first;
  ThreadDataCut last;
  if (!ThreadDataStorePageRange(stores, bounds, first, last)) return false;
  // The page's items in server-time order, each store's from where the range starts.
  for (ThreadDataCut at = first; at.Before(last);) {
    // Asked before either index moves, because the next line advances the one that was chosen.
    const bool local = stores.LocalIsNext(at);
    const SimMessage& m = local ? *stores.local[at.local++] : *stores.remote[at.server++];
    if (!local) {
      // The message is left out of the result until it has landed, so the first answer may hold
      // fewer messages than the count asked for.
      serverIds.push_back(m.id);
      continue;
    }
    const Vrel::CStringW id(m.id.c_str());
    const LONGLONG ms = ThreadDataSortMs(m);
    result.Messages.push_back({id, ms, ms});
    result.MessageIdSet.insert(id);
  }
  // Fetched nearest the boundary first: an older page from its newest end.
  if (query.Direction == 1) std::reverse(serverIds.begin(), serverIds.end());
  return true;
}

bool SimThreadDataService::LoadMessages(const ns_kavo_messager::tagMsgLoadParam& query,
                                        ns_kavo_messager::tagMsgLoadResult& result) {
  // Recorded before any check, so refused queries appear in the log as well.
  calls_.Add("LoadMessages", query.SessionId.GetString(), query.Count,
             query.AnchorMsgId.GetString(), query.AnchorTime, query.AnchorTimeEx, query.Direction);
  std::vector<std::u16string> serverIds;
  if (!BuildMessagePage(query, result, serverIds)) return false;
  // With nothing left on the server the first answer is complete: no flag is set and no callback
  // follows.
  if (serverIds.empty()) return true;
  // Copied before serverIds is moved into the sync below.
  const Vrel::CStringW boundary(serverIds.front().c_str());
  // An older page reports its boundary in the first pair of flag and id, a newer one in the
  // second. The same split is used for comments.
  if (query.Direction == 1) {
    result.Flags |= ns_kavo_messager::tagMsgLoadResult::kFlagSyncFromFirst;
    result.PendingSyncMsgId = boundary;
  } else {
    result.Flags |= ns_kavo_messager::tagMsgLoadResult::kFlagSyncFromSecond;
    result.PendingSyncMsgId2 = boundary;
  }
  ScheduleMessageSync(query, result, std::move(serverIds));
  return true;
}

void SimThreadDataService::ScheduleMessageSync(const ns_kavo_messager::tagMsgLoadParam& query,
                                               const ns_kavo_messager::tagMsgLoadResult& first,
                                               std::vector<std::u16string> serverIds) {
  const std::u16string sessionId = pt::WideString(query.SessionId.GetString());
  // The boundary ids are kept aside because BuildMessagePage resets the page it fills, while the
  // later page has to name the same boundary as the first answer.
  const Vrel::CStringW boundaryA = first.PendingSyncMsgId;
  const Vrel::CStringW boundaryB = first.PendingSyncMsgId2;
  ScheduleSync("ThreadDataUI::OnThreadsSynced", std::move(serverIds),
               [this, query, sessionId, boundaryA, boundaryB](
                   const std::vector<std::u16string>& ids, bool partial, ThreadDataUI* ui) {
                 // Landing must come before the page is built, or the fetched ids would be counted
                 // as server messages again and be absent from the page.
                 LandMessages(sessionId, ids);
                 ns_kavo_messager::tagMsgLoadResult page;
                 std::vector<std::u16string> left;
                 // The ids still on the server are not needed here. After a partial delivery the
                 // second half is already queued by ScheduleSync.
                 BuildMessagePage(query, page, left);
                 page.PendingSyncMsgId = boundaryA;
                 page.PendingSyncMsgId2 = boundaryB;
                 if (partial) page.Flags |= ns_kavo_messager::tagMsgLoadResult::kFlagPartial;
                 // Both addresses point to objects that live inside this delivery: the captured
                 // copy of the query and a local page. The receiver must read or copy them before
                 // it returns.
                 ui->OnThreadsSynced(reinterpret_cast<INT_PTR>(&query),
                                     reinterpret_cast<INT_PTR>(&page));
               });
}

// Moves messages from the server store into the session, which takes over ownership. Ids no longer
// in the store are skipped, so landing the same id twice does nothing the second time.
void SimThreadDataService::LandMessages(const std::u16string& sessionId,
                                        const std::vector<std::u16string>& ids) {
  auto server = serverMessages_.find(sessionId);
  SimSession* session = findSession_ ? findSession_(sessionId) : nullptr;
  if (server == serverMessages_.end() || !session) return;
  ThreadDataMessages& store = server->second;
  for (const std::u16string& id : ids) {
    auto at = std::find_if(store.begin(), store.end(),
                           [&](const std::unique_ptr<SimMessage>& m) { return m->id == id; });
    if (at == store.end()) continue;
    // The server time has to be read before the message is moved away on the next line. The entry
    // makes HasThreadInfo false for this message until a RequestThreadInfo for that time is
    // delivered.
    missingThreadInfo_.insert({sessionId, (*at)->serverTime});
    session->Append(std::move(*at));
    // Append leaves an empty pointer in the store, and the searches read through every pointer, so
    // the slot must go before the next id is looked for.
    store.erase(at);
  }
}

bool SimThreadDataService::BuildCommentPage(const ns_kavo_messager::CommentQueryParam& query,
                                            ns_kavo_messager::CommentQueryResult& result,
                                            std::vector<std::u16string>& serverIds) const {
  result = ns_kavo_messager::CommentQueryResult();
  serverIds.clear();
  const std::u16string threadId = pt::WideString(query.threadId.GetString());
  const Thread* thread = nullptr;
  // The thread id alone is compared; if several threads carry it, the last one in the list
  // answers.
  for (const Thread& t : threads_)
    if (t.messageId == threadId) thread = &t;
  if (!thread) return false;
  ThreadDataItems items;
  // The items point at ids inside the thread, which stays unchanged until this method ends.
  for (const Comment& c : thread->comments) items.push_back({&c.id, c.time / 1000, c.server});
  // Comments are held in order of arrival, while the range search needs time order. A stable sort
  // keeps arrival order within one millisecond, so repeated builds of a page agree.
  std::stable_sort(items.begin(), items.end(),
                   [](const ThreadDataItem& a, const ThreadDataItem& b) { return a.ms < b.ms; });
  ThreadDataBounds bounds{pt::WideString(query.commentAnchorId.GetString()), query.anchorTime,
                          query.anchorTimeEx, query.count, query.direction};
  size_t first = 0;
  size_t last = 0;
  if (!ThreadDataPageRange(items, bounds, first, last)) return false;
  // Local comments keep the time order of the page, oldest first, for both directions. Only the
  // server ids are turned round.
  for (size_t at = first; at < last; ++at)
    if (!items[at].server) result.commentIds.push_back(Vrel::CStringW(items[at].id->c_str()));
  serverIds = ThreadDataServerIds(items, first, last, query.direction == 1);
  return true;
}

bool SimThreadDataService::LoadComments(const ns_kavo_messager::CommentQueryParam& query,
                                        ns_kavo_messager::CommentQueryResult& result) {
  calls_.Add("LoadComments", query.threadId.GetString(), query.count,
             query.commentAnchorId.GetString(), query.anchorTime, query.anchorTimeEx,
             query.direction);
  // Set even when the load then fails, so GetCommentState can answer that a message has no thread.
  commentStateKnown_.insert(pt::WideString(query.threadId.GetString()));
  std::vector<std::u16string> serverIds;
  if (!BuildCommentPage(query, result, serverIds)) return false;
  if (serverIds.empty()) return true;
  // Taken before the ids are moved into the sync.
  const Vrel::CStringW boundary(serverIds.front().c_str());
  if (query.direction == 1) {
    result.flags |= ns_kavo_messager::CommentQueryResult::kFlagSyncSideA;
    result.boundaryIdA = boundary;
  } else {
    result.flags |= ns_kavo_messager::CommentQueryResult::kFlagSyncSideB;
    result.boundaryIdB = boundary;
  }
  ScheduleCommentSync(query, result, std::move(serverIds));
  return true;
}

void SimThreadDataService::ScheduleCommentSync(const ns_kavo_messager::CommentQueryParam& query,
                                               const ns_kavo_messager::CommentQueryResult& first,
                                               std::vector<std::u16string> serverIds) {
  // Saved from the first answer, since the page built after landing starts with empty boundary
  // ids.
  const Vrel::CStringW boundaryA = first.boundaryIdA;
  const Vrel::CStringW boundaryB = first.boundaryIdB;
  ScheduleSync("ThreadDataUI::OnCommentsSynced", std::move(serverIds),
               [this, query, boundaryA, boundaryB](const std::vector<std::u16string>& ids,
                                                   bool partial, ThreadDataUI* ui) {
                 // Clears the server flags first, so the page built next lists these comments as
                 // local.
                 LandComments(ids);
                 ns_kavo_messager::CommentQueryResult page;
                 std::vector<std::u16string> left;
                 BuildCommentPage(query, page, left);
                 page.boundaryIdA = boundaryA;
                 page.boundaryIdB = boundaryB;
                 if (partial) page.flags |= ns_kavo_messager::CommentQueryResult::kFlagPartial;
                 ui->OnCommentsSynced(reinterpret_cast<INT_PTR>(&query),
                                      reinterpret_cast<INT_PTR>(&page));
               });
}

// Delivers the fetched ids in one of three ways: all in one callback, in two halves, or not at
// all. The mode comes from one-shot switches, and deliver does the landing and the call to the UI.
void SimThreadDataService::ScheduleSync(const char* op, std::vector<std::u16string> serverIds,
                                        SyncDelivery deliver) {
  // A held sync is lost on the way: its messages stay on the server.
  const int mode = holdNext_ ? 2 : partialNext_ ? 1 : 0;
  // Each sync uses up one switch at most. If both are set, this sync is held and the next one is
  // partial.
  if (holdNext_) holdNext_ = false;
  else partialNext_ = false;
  if (mode == 2) return;
  if (mode == 0) {
    PostToSlot<ThreadDataUI>(callback_, alive_,
                             {{op, [deliver, ids = std::move(serverIds)](ThreadDataUI* ui) {
                                 deliver(ids, false, ui);
                               }}});
    return;
  }
  // The larger half goes first: five ids split into three and two. A single id splits into one and
  // none, and the second callback still follows, so a partial answer is always succeeded by a
  // final one.
  const size_t half = (serverIds.size() + 1) / 2;
  std::vector<std::u16string> rest(serverIds.begin() + static_cast<std::ptrdiff_t>(half),
                                   serverIds.end());
  // Shortened only after rest has copied the tail.
  serverIds.resize(half);
  PostToSlot<ThreadDataUI>(
      callback_, alive_,
      {{op, [this, op, deliver, ids = std::move(serverIds), rest](ThreadDataUI* ui) {
          // The second half is queued only after the UI has handled the partial page, which keeps
          // the two callbacks in order.
          deliver(ids, true, ui);
          QueueRest([this, op, deliver, rest] {
            PostToSlot<ThreadDataUI>(
                callback_, alive_,
                {{op, [deliver, rest](ThreadDataUI* later) { deliver(rest, false, later); }}});
          });
        }}});
}

// Comments stay where they are in their thread and only lose the server flag, so pointers to them
// remain valid. An id is cleared in each thread that holds it.
void SimThreadDataService::LandComments(const std::vector<std::u16string>& ids) {
  for (Thread& thread : threads_)
    for (Comment& c : thread.comments)
      if (c.server && std::find(ids.begin(), ids.end(), c.id) != ids.end()) c.server = false;
}

void SimThreadDataService::QueueRest(std::function<void()> post) {
  rests_.push_back(std::move(post));
  // A running timer is left alone, and rests queued before it fires go out together in one
  // OnTimer.
  if (!restTimer_.IsRunning()) restTimer_.Start(0, this, false);
}

void SimThreadDataService::OnTimer(Vrel::CTimerID*) {
  std::vector<std::function<void()>> rests;
  // The queue is emptied before anything runs. A post that queued another rest would otherwise
  // grow the vector being walked and invalidate the loop.
  rests.swap(rests_);
  for (const auto& post : rests) post();
}

// True only for a message the session already holds whose information is not marked missing. An
// unknown session or server time gives false, the same as missing information.
bool SimThreadDataService::HasThreadInfo(const WCHAR* sessionId, LONGLONG serverTime) {
  const std::u16string id = pt::WideString(sessionId);
  const SimSession* session = findSession_ ? findSession_(id) : nullptr;
  if (!session || !session->FindByServerTime(serverTime)) return false;
  return missingThreadInfo_.count({id, serverTime}) == 0;
}

bool SimThreadDataService::RequestThreadInfo(const WCHAR* sessionId,
                                             const std::vector<LONGLONG>& serverTimes,
                                             std::u16string& requestId) {
  requestId.clear();
  const std::u16string session = pt::WideString(sessionId);
  calls_.Add("RequestThreadInfo", session, ThreadDataTimes(serverTimes));
  // An empty list of times is refused like an unknown session: requestId stays empty and no
  // callback follows.
  if (serverTimes.empty() || !findSession_ || !findSession_(session)) return false;
  requestId = u"thread-info-" + pt::Utf8ToUtf16(std::to_string(++lastRequest_));
  const std::u16string request = requestId;
  PostToSlot<ThreadDataUI>(callback_, alive_,
                           {{"ThreadDataUI::OnThreadInfoChanged",
                             [this, session, request, serverTimes](ThreadDataUI* ui) {
                               // The marks are removed at delivery and before the callback, so a
                               // UI that asks HasThreadInfo from inside it already gets the new
                               // answer. Until then the times still count as missing.
                               for (LONGLONG time : serverTimes)
                                 missingThreadInfo_.erase({session, time});
                               ui->OnThreadInfoChanged(session.c_str(), request.c_str(), u"", u"",
                                                       1);
                             }}});
  return true;
}

// Gives milliseconds, whereas GetMessageServerTime gives the stored value: a server time of
// 1234567 is 1234 here.
LONGLONG SimThreadDataService::GetMessageTime(const ns_kavo_messager::IMessengerMessage* message) {
  return message ? message->GetServerTime() / 1000 : 0;
}

LONGLONG SimThreadDataService::GetSortTime(const WCHAR* sessionId, const WCHAR* messageId) {
  SimSession* session = findSession_ ? findSession_(pt::WideString(sessionId)) : nullptr;
  const SimMessage* message = session ? session->Find(pt::WideString(messageId)) : nullptr;
  if (!message) return 0;
  const LONGLONG latest = message->Read().latestReplyTime;
  // A message with comments sorts by its latest reply. With server time 5000 and latest reply 9000
  // the result is 9, and with no comments or no reply time it is 5.
  return (message->Read().commentCount > 0 && latest > 0 ? latest : message->serverTime) / 1000;
}

// Looks only in the session, so a message still waiting on the server gives 0 until it has landed.
LONGLONG SimThreadDataService::GetMessageServerTime(const WCHAR* sessionId,
                                                    const WCHAR* messageId) {
  if (!sessionId || !messageId) return 0;
  SimSession* session = findSession_ ? findSession_(pt::WideString(sessionId)) : nullptr;
  const SimMessage* message = session ? session->Find(pt::WideString(messageId)) : nullptr;
  return message ? message->serverTime : 0;
}

// Takes ownership of the message and ignores a null one. The session id is overwritten so that it
// agrees with the store the message goes into.
void SimThreadDataService::AddServerMessage(const std::u16string& sessionId,
                                            std::unique_ptr<SimMessage> message) {
  if (!message) return;
  message->sessionId = sessionId;
  ThreadDataMessages& store = serverMessages_[sessionId];
  // The insertion keeps the store in server-time order, which the page searches need. Messages of
  // equal time stay in the order they were added.
  auto at = std::upper_bound(
      store.begin(), store.end(), message->serverTime,
      [](LONGLONG time, const std::unique_ptr<SimMessage>& m) { return time < m->serverTime; });
  store.insert(at, std::move(message));
}

// Searches the stores of all sessions and then all threads, so the answer depends on the id alone.
bool SimThreadDataService::IsOnServer(const std::u16string& id) const {
  for (const auto& [session, store] : serverMessages_)
    for (const auto& m : store)
      if (m->id == id) return true;
  for (const Thread& thread : threads_)
    for (const Comment& c : thread.comments)
      if (c.server && c.id == id) return true;
  return false;
}

// Adds to the lists the caller passes in, then sorts each of them, including those that got
// nothing here. Equal times are kept.
void SimThreadDataService::AddStarredServerTimes(
    std::map<std::u16string, std::vector<LONGLONG>>& entries) const {
  for (const auto& [session, store] : serverMessages_)
    for (const auto& m : store)
      if (m->Read().starred) entries[session].push_back(m->serverTime);
  for (auto& [session, times] : entries) std::sort(times.begin(), times.end());
}

std::vector<std::u16string> SimThreadDataService::LandStarred(const std::u16string& sessionId,
                                                              const std::vector<LONGLONG>& times) {
  std::vector<std::u16string> ids;
  auto server = serverMessages_.find(sessionId);
  if (server == serverMessages_.end()) return ids;
  // The ids are gathered first because LandMessages erases from this very store, which would break
  // the loop.
  for (const auto& m : server->second)
    if (m->Read().starred && std::find(times.begin(), times.end(), m->serverTime) != times.end())
      ids.push_back(m->id);
  LandMessages(sessionId, ids);
  return ids;
}

// Looks at the session's own messages only; older ones still on the server do not count. An
// unknown id gets the size as its index, so it has to be excluded before the test for a position
// above 0.
bool SimThreadDataService::HasMessagesBefore(const WCHAR* sessionId, const WCHAR* messageId) {
  const SimSession* session = findSession_ ? findSession_(pt::WideString(sessionId)) : nullptr;
  if (!session) return false;
  const size_t index = ThreadDataIndexOf(*session, pt::WideString(messageId));
  return index != session->Messages().size() && index > 0;
}

// Both public calls end here, and each is logged even if it is then refused. The id must belong to
// a message or comment of the session. Repeating a mark, or removing one that is not there,
// changes nothing and still returns true.
bool SimThreadDataService::SetMessageMark(const WCHAR* sessionId, const WCHAR* messageId,
                                          bool marked) {
  markCalls_.Add(marked ? "MarkMessage" : "UnmarkMessage", sessionId, messageId);
  const SimSession* session = findSession_ ? findSession_(pt::WideString(sessionId)) : nullptr;
  const std::u16string id = pt::WideString(messageId);
  if (!session || !(session->Find(id) || session->FindComment(id))) return false;
  auto key = std::make_pair(pt::WideString(sessionId), id);
  if (marked) marks_.insert(std::move(key));
  else marks_.erase(key);
  return true;
}

bool SimThreadDataService::MarkMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  return SetMessageMark(sessionId, messageId, true);
}

bool SimThreadDataService::UnmarkMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  return SetMessageMark(sessionId, messageId, false);
}

// Reads the marks alone and does not ask for the session, so an unknown session gives false.
bool SimThreadDataService::IsMessageMarked(const WCHAR* sessionId, const WCHAR* messageId) {
  return marks_.count(std::make_pair(pt::WideString(sessionId), pt::WideString(messageId))) != 0;
}

// ---- a thread's comments, as the thread items read them ----

int SimThreadDataService::GetCommentState(const ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return 0;
  const std::u16string id(pt::WideView(message->GetMessageId()));
  // 0 means that nobody has asked for this message's comments yet; SyncComments or LoadComments
  // ends that. After that 1 means it has a thread and 2 that it has none.
  if (commentStateKnown_.count(id) == 0) return 0;
  const std::u16string sessionId(pt::WideView(message->GetConversationJid()));
  return FindThread(sessionId, id) ? 1 : 2;
}

// Sorts by the full stored time, with arrival order at equal times, and includes comments still on
// the server. The pointers lead into the thread, so they must not outlive a change to its
// comments.
std::vector<const SimThreadDataService::Comment*> SimThreadDataService::SortedComments(
    const std::u16string& sessionId, const std::u16string& threadId) const {
  std::vector<const Comment*> sorted;
  if (const Thread* thread = FindThread(sessionId, threadId))
    for (const Comment& c : thread->comments) sorted.push_back(&c);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Comment* a, const Comment* b) { return a->time < b->time; });
  return sorted;
}

// Position in time order, counted from 0, or -1 for an unknown comment or a null argument. count
// is set in each case, and is 0 if there is no such thread.
int SimThreadDataService::CommentPosition(const WCHAR* sessionId, const WCHAR* threadId,
                                          const WCHAR* commentId, size_t& count) const {
  count = 0;
  if (!sessionId || !threadId || !commentId) return -1;
  const std::vector<const Comment*> sorted =
      SortedComments(pt::WideString(sessionId), pt::WideString(threadId));
  count = sorted.size();
  const std::u16string id = pt::WideString(commentId);
  for (size_t at = 0; at < sorted.size(); ++at)
    if (sorted[at]->id == id) return static_cast<int>(at);
  return -1;
}

bool SimThreadDataService::HasCommentsBefore(const WCHAR* sessionId, const WCHAR* threadId,
                                             const WCHAR* commentId) {
  size_t count = 0;
  // Position 0 is the oldest comment and -1 an unknown one, so a single comparison rules out both.
  return CommentPosition(sessionId, threadId, commentId, count) > 0;
}

bool SimThreadDataService::HasCommentsAfter(const WCHAR* sessionId, const WCHAR* threadId,
                                            const WCHAR* commentId) {
  size_t count = 0;
  const int at = CommentPosition(sessionId, threadId, commentId, count);
  // The sign is tested first because -1 cast to size_t is its largest value, and adding 1 wraps to
  // 0, which would look like a comment with others after it.
  return at >= 0 && static_cast<size_t>(at) + 1 < count;
}

ns_kavo_messager::IMessengerMessage* SimThreadDataService::HasLocalMessage(const WCHAR* sessionId,
                                                                           const WCHAR* messageId) {
  SimSession* session =
      findSession_ && sessionId ? findSession_(pt::WideString(sessionId)) : nullptr;
  // An id that is still on the server anywhere gives null, even if the session could name a
  // message for it.
  if (!session || !messageId || IsOnServer(pt::WideString(messageId))) return nullptr;
  return session->GetMessageById(messageId);
}

// Leaves draft untouched when it returns false, so the caller's previous content stays.
bool SimThreadDataService::GetReplyDraft(const WCHAR* sessionId, const WCHAR* threadId,
                                         ns_kavo_messager::ThreadReplyDraft& draft) {
  if (!sessionId || !threadId) return false;
  auto found = drafts_.find({pt::WideString(sessionId), pt::WideString(threadId)});
  if (found == drafts_.end()) return false;
  draft = found->second;
  return true;
}

void SimThreadDataService::SetReplyDraft(const WCHAR* sessionId,
                                         const ns_kavo_messager::ThreadReplyDraft& draft) {
  if (!sessionId || draft.threadId.empty()) return;
  const std::pair<std::u16string, std::u16string> key{pt::WideString(sessionId), draft.threadId};
  // An empty draft removes the entry, so GetReplyDraft returns false for it instead of handing
  // back a blank one.
  if (draft.IsEmpty()) drafts_.erase(key);
  else drafts_[key] = draft;
}

// Appends in order of arrival; the readers sort by time themselves. The first comment of a message
// creates its thread, which may move the others, so pointers from FindThread must not be kept
// across this call.
void SimThreadDataService::AddComment(const std::u16string& sessionId,
                                      const std::u16string& threadId, Comment comment) {
  for (Thread& t : threads_) {
    if (t.sessionId == sessionId && t.messageId == threadId) {
      t.comments.push_back(std::move(comment));
      return;
    }
  }
  threads_.push_back({sessionId, threadId, {std::move(comment)}});
}

// Returns the newest time among the comments that remain: with times 100 and 300, removing the
// later one gives 100. Without any left, or without such a thread, it gives 0. An unknown comment
// id removes nothing and still returns the newest time.
long long SimThreadDataService::RemoveComment(const std::u16string& sessionId,
                                              const std::u16string& threadId,
                                              const std::u16string& commentId) {
  for (Thread& t : threads_) {
    if (t.sessionId != sessionId || t.messageId != threadId) continue;
    auto& list = t.comments;
    // The thread itself stays in the list even when its last comment goes, so it still counts in
    // GetThreadCount and GetCommentState still gives 1 for it once its state is known.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&commentId](const Comment& c) { return c.id == commentId; }),
               list.end());
    long long latest = 0;
    for (const Comment& c : list) latest = std::max(latest, c.time);
    return latest;
  }
  return 0;
}

}  // namespace sim
