// The unread comments of a chat's threads on the signed-in module: what the page's tracker
// loads from the messenger and acknowledges, how arriving, removed and read comments and a
// cleared history change its counts, what it answers the panel, and a thread reply's road
// from the messenger to the tracker. The messenger's counts are outside input: below 0 and
// huge ones are among them.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chat/MessagePanelFixture.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ThreadDataAvailable.h"
#include "chat/services/WaitingReplyHolder.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"
#include "win32/Utf.h"

// These tests drive a ThreadUnreadTracker either standing alone with its session id set by hand,
// or as the one an opened chat page holds. The fixture seeds the data set with thread roots and
// unread threads, and a start or a refresh brings those into the tracker. Checks then compare the
// tracker's own state (entries, comment hints, sort order) with what went out: notifications
// caught by a hub handler and SetThreadRead calls from the messenger's log. Both logs grow in
// order, so tests clear the first or note the size of the second before the step they measure.
// What arrives through the messenger callbacks needs a Pump before its effect is checked.
class ThreadUnreadTrackerTestApi {
 public:
  // The time index as (sort time, key) pairs in its order.
  static std::vector<std::pair<int64_t, int64_t>> TimeIndex(const ThreadUnreadTracker& t) {
    // Copied into a vector, so the result is a snapshot that compares by value and does not follow
    // later changes to the index.
    return {t.timeIndex.begin(), t.timeIndex.end()};
  }
};

namespace {

constexpr WCHAR kTrAlex[] = u"alex@sim.local";
// Three thread roots in alex's chat, keyed by their server times. tr-1 and tr-2 share a
// thread time, so they sort together after tr-3, which has none and sorts by its key.
constexpr int64_t kTrRoot1 = 1700000200000000;
constexpr int64_t kTrRoot2 = 1700000300000000;
constexpr int64_t kTrRoot3 = 1700000400000000;
// Later than all three roots' own times, so tr-1 and tr-2 move behind tr-3 although their roots
// are older than its root.
constexpr int64_t kTrSharedSort = 1700000500000000;
// Fits 64 bits but not 32. Its low 32 bits are all zero, so a plain narrowing would read as 0 and
// not as a large count, which is why the checks expect clamping to kTrMax32.
constexpr int64_t kTrHuge = int64_t{1} << 40;
constexpr int32_t kTrMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kTrMax64 = std::numeric_limits<int64_t>::max();

// 353 and 43 as their handlers see them, with the watched tracker's count of the thread at
// that moment ("-" when the thread has no entry).
class TrackerHubLog : public INotifcationHandler {
 public:
  // The watched tracker is held as a bare pointer and must outlive the log. The tests declare the
  // log after the tracker, so it is destroyed first.
  explicit TrackerHubLog(const ThreadUnreadTracker* watched = nullptr) : watched(watched) {
    for (UINT id : {kNotifyThreadUnreadChanged, kNotifyUnreadCountsChanged})
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // One call takes the handler off both ids. Without it the hub, a process-wide instance, would
  // keep a pointer to a destroyed local.
  ~TrackerHubLog() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    if (id == kNotifyUnreadCountsChanged) {
      const WCHAR* session = HubRead<kNotifyUnreadCountsChanged>(value1, value2).value1;
      // A 43 for another session is dropped, so it can't upset an exact comparison. A 353 is not
      // filtered this way; it is logged with whatever session id it carries.
      if (session && std::u16string(session) == kTrAlex) lines.push_back("43");
      return;
    }
    const auto [event, flag] = HubRead<kNotifyThreadUnreadChanged>(value1, value2);
    if (!event) {
      // Logged as a line of its own, so an unexpected null event fails a comparison of the lines.
      lines.push_back("353 null");
      return;
    }
    std::string line = "353 " + pt::Utf16ToUtf8(event->sessionId.GetString()) + " " +
                       std::to_string(event->threadKey) + " " + std::to_string(flag);
    if (watched) {
      auto thread = watched->unreadThreads.find(event->threadKey);
      line += thread == watched->unreadThreads.end()
                  ? " -"
                  : " " + std::to_string(thread->second.unreadCount);
    }
    lines.push_back(line);
  }
  const ThreadUnreadTracker* watched;
  std::vector<std::string> lines;
};

// Builds the line without the count. Tests whose log watches a tracker append " 2", " 0" or " -"
// themselves.
std::string Event(int64_t key, int flag) {
  return "353 alex@sim.local " + std::to_string(key) + " " + std::to_string(flag);
}

class ThreadUnreadTrackerTest : public pt::test::MessagePanelFixture {
 protected:
  // Adds both the root messages and the unread threads that point at them. The roots are needed
  // because a refresh drops a thread whose root the session lacks.
  bool EditDataSet(Json::Value& root) override {
    auto message = [&](const char* id, int64_t time, int64_t threadTime) {
      Json::Value m;
      m["session"] = "alex@sim.local";
      m["id"] = id;
      m["sender"] = "alex@sim.local";
      m["body"] = std::string("root ") + id;
      m["time"] = Json::Int64(time);
      // Leaving the field out, not writing 0, is what gives tr-3 no thread time.
      if (threadTime != 0) m["threadTime"] = Json::Int64(threadTime);
      root["messages"].append(m);
    };
    message("tr-1", kTrRoot1, kTrSharedSort);
    message("tr-2", kTrRoot2, kTrSharedSort);
    message("tr-3", kTrRoot3, 0);
    auto thread = [](const char* id, int64_t count, int64_t readTime) {
      Json::Value t;
      t["root"] = id;
      t["count"] = Json::Int64(count);
      t["readTime"] = Json::Int64(readTime);
      return t;
    };
    // The threads go to alex's session alone. The counts are one ordinary value, one below 0 and
    // one beyond 32 bits, so a single load covers all three cases.
    for (Json::Value& session : root["sessions"]) {
      if (session["id"].asString() != "alex@sim.local") continue;
      session["unreadThreads"].append(thread("tr-1", 2, kTrRoot1 + 10));
      session["unreadThreads"].append(thread("tr-2", -5, 0));
      session["unreadThreads"].append(thread("tr-3", kTrHuge, 0));
    }
    return true;
  }
  // Gives the simulator's live session, so a test can see what the messenger still holds and also
  // plant or restore entries there. It is dereferenced unchecked and relies on alex being in the
  // data set.
  sim::SimSession& AlexSession() {
    return *dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kTrAlex));
  }
  // Picks the acknowledgements out of the messenger's call log, in call order. The log is never
  // cleared here, so a test that has already caused some must compare against an earlier size.
  std::vector<std::string> ThreadReads() {
    std::vector<std::string> out;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind("SetThreadRead(", 0) == 0) out.push_back(line);
    return out;
  }
  static std::string Read(int64_t key) {
    return "SetThreadRead(alex@sim.local," + std::to_string(key) + ")";
  }
  // The page's tracker, started as the thread-data sync starts it (hub 62).
  ThreadUnreadTracker* StartedTracker(CChatMsgController* page) {
    // The flag has to be set before the notification, because a start acknowledges its threads
    // only if the data counted as synced when the start began.
    GetChatDataManager()->SetReloadFlag(1);
    SendHub<kNotifyThreadSyncAvailable>(0, 0);
    return page ? page->GetThreadUnreadTracker() : nullptr;
  }
};

TEST_F(ThreadUnreadTrackerTest, ANewTrackerCountsNothingFindsNothingAndRefreshesNothing) {
  ThreadUnreadTracker tracker;
  tracker.sessionId = kTrAlex;
  TrackerHubLog hub;
  // The extreme times check that looking for a bound in an empty index works at both ends of the
  // 64-bit range.
  for (const int64_t time : {std::numeric_limits<int64_t>::min(), int64_t{0}, kTrRoot1, kTrMax64})
    for (const bool inclusive : {false, true}) {
      EXPECT_EQ(tracker.CountUnreadBefore(time, inclusive), 0);
      EXPECT_EQ(tracker.CountUnreadAfter(time, inclusive), 0);
    }
  EXPECT_EQ(tracker.FindNextUnreadThread(kTrRoot1, false), 0);
  EXPECT_EQ(tracker.FindNextUnreadThread(kTrRoot1, true), 0);
  // The messenger holds unread threads, yet nothing asked for a refresh.
  ASSERT_FALSE(AlexSession().unreadThreads.empty());
  // Refresh acts only when one is pending, and a new tracker has none, so the messenger's three
  // threads stay where they are.
  tracker.Refresh(false);
  EXPECT_TRUE(tracker.unreadThreads.empty());
  EXPECT_TRUE(hub.lines.empty());
  EXPECT_TRUE(ThreadReads().empty());
}

TEST_F(ThreadUnreadTrackerTest, TheThreadSyncLoadsTheMessengersThreadsSoundlyAndAcknowledgesThem) {
  CChatMsgController* page = OpenPage(kTrAlex);
  ASSERT_NE(page, nullptr);
  ThreadUnreadTracker& tracker = *page->GetThreadUnreadTracker();
  EXPECT_TRUE(tracker.unreadThreads.empty()) << "before the sync nothing is loaded";
  TrackerHubLog hub(&tracker);
  StartedTracker(page);

  ASSERT_EQ(tracker.unreadThreads.size(), 3u);
  // -5 counts as none; 2^40 stays huge in 64 bits and reads as the largest 32-bit count.
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot1).unreadCount, 2);
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot1).readTime, kTrRoot1 + 10);
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot2).unreadCount, 0);
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot3).unreadCount, kTrHuge);
  EXPECT_EQ(tracker.commentHints.at(kTrRoot1).readTime, kTrRoot1 + 10);
  EXPECT_EQ(tracker.commentHints.at(kTrRoot1).unreadCount, 2u);
  EXPECT_EQ(tracker.commentHints.at(kTrRoot2).unreadCount, 0u);
  // The hint's field is unsigned, yet the clamp is at the largest signed 32-bit value, 2147483647,
  // not at the unsigned limit.
  EXPECT_EQ(tracker.commentHints.at(kTrRoot3).unreadCount, static_cast<uint32_t>(kTrMax32));
  EXPECT_EQ(tracker.CountUnreadBefore(kTrMax64, true), kTrMax32);
  // At the shared sort time, inclusive takes in tr-1 and tr-2, 2 + 0 = 2. The exclusive count
  // before that time leaves tr-3 alone, whose 2^40 is clamped.
  EXPECT_EQ(tracker.CountUnreadAfter(kTrSharedSort, true), 2);
  EXPECT_EQ(tracker.CountUnreadBefore(kTrSharedSort, false), kTrMax32);
  EXPECT_EQ(tracker.isActive, 1);
  EXPECT_EQ(tracker.isLoaded, 1);

  // Each thread acknowledged at the messenger with its own 43, then the whole load's 353s.
  EXPECT_EQ(ThreadReads(),
            (std::vector<std::string>{Read(kTrRoot1), Read(kTrRoot2), Read(kTrRoot3)}));
  // Acknowledging removes the entry at the messenger, so the tracker's copy is now the only one
  // holding these counts.
  EXPECT_TRUE(AlexSession().unreadThreads.empty());
  // All three 43s come before the first 353, and each 353 already finds the loaded count. Flag 1
  // marks a load here, while leaving the page sends flag 0.
  EXPECT_EQ(hub.lines, (std::vector<std::string>{
                           "43", "43", "43", Event(kTrRoot1, 1) + " 2", Event(kTrRoot2, 1) + " 0",
                           Event(kTrRoot3, 1) + " " + std::to_string(kTrHuge)}));

  // Leaving the page: every thread's 353 goes out while it still has its entry, read as 0.
  hub.lines.clear();
  page->OnDeactivate();
  EXPECT_EQ(hub.lines,
            (std::vector<std::string>{Event(kTrRoot1, 0) + " 0", Event(kTrRoot2, 0) + " 0",
                                      Event(kTrRoot3, 0) + " 0"}));
  EXPECT_TRUE(tracker.unreadThreads.empty());
  EXPECT_TRUE(tracker.commentHints.empty());
  // Deactivation empties the entries but leaves their keys filed. The sums take their counts from
  // the entries, so both are 0 despite three filed keys.
  EXPECT_EQ(ThreadUnreadTrackerTestApi::TimeIndex(tracker).size(), 3u);
  EXPECT_EQ(tracker.CountUnreadBefore(kTrMax64, true), 0);
  EXPECT_EQ(tracker.CountUnreadAfter(0, true), 0);
  EXPECT_EQ(tracker.isActive, 0);
  // Being loaded outlasts being active: leaving the page resets only the latter.
  EXPECT_EQ(tracker.isLoaded, 1);
}

// Whether a start acknowledges the loaded threads (thread data ready, and synced when the
// start began) and whether it counts as a load.
TEST_F(ThreadUnreadTrackerTest, AStartAcknowledgesOnlyWhenSyncedWithItsDataReady) {
  // Acknowledging needs both the sync flag and ready data, while counting as loaded needs the sync
  // flag or force. Forcing an unsynced start therefore gives loaded 1 with 0 acknowledgements.
  struct Row {
    const char* name;
    int synced;
    int dataState;
    bool force;
    size_t reads;
    int loaded;
  };
  const Row rows[] = {
      {.name = "synced, data ready",
       .synced = 1,
       .dataState = 1,
       .force = false,
       .reads = 3,
       .loaded = 1},
      {.name = "synced, data not ready",
       .synced = 1,
       .dataState = 0,
       .force = false,
       .reads = 0,
       .loaded = 1},
      {.name = "not synced, forced",
       .synced = 0,
       .dataState = 1,
       .force = true,
       .reads = 0,
       .loaded = 1},
      {.name = "not synced", .synced = 0, .dataState = 1, .force = false, .reads = 0, .loaded = 0},
  };
  // A copy, because the first row's acknowledgements empty the messenger's map. Without putting it
  // back, the later rows would have nothing to load.
  const ns_kavo_messager::ThreadUnreadMap stored = AlexSession().unreadThreads;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AlexSession().unreadThreads = stored;
    Host().Messenger().Threads().SetThreadDataState(row.dataState);
    GetChatDataManager()->SetReloadFlag(row.synced);
    EXPECT_EQ(IsThreadDataAvailable(), row.dataState > 0);
    // The call log runs on across the rows, so each row is measured by its growth.
    const size_t before = ThreadReads().size();
    // A new tracker for each row, so that isLoaded can't carry over from an earlier one; the last
    // row expects 0.
    ThreadUnreadTracker tracker;
    tracker.sessionId = kTrAlex;
    TrackerHubLog hub;
    tracker.Start(row.force);
    EXPECT_EQ(tracker.unreadThreads.size(), 3u);
    EXPECT_EQ(ThreadReads().size() - before, row.reads);
    size_t fortyThrees = 0;
    for (const std::string& line : hub.lines) fortyThrees += line == "43" ? 1 : 0;
    EXPECT_EQ(fortyThrees, row.reads);
    EXPECT_EQ(hub.lines.size() - fortyThrees, 3u) << "the load's 353s go out in every case";
    EXPECT_EQ(tracker.isLoaded, row.loaded);
    EXPECT_EQ(tracker.isActive, 1);
  }
}

TEST_F(ThreadUnreadTrackerTest, CommentsOnScreenAreCountedAndRemovalsNeverGoBelowNothing) {
  CChatMsgController* page = OpenPage(kTrAlex);
  ASSERT_NE(page, nullptr);
  // Precondition for the whole table: a comment for a session that is not visible is not counted
  // at once but left for the next refresh.
  ASSERT_TRUE(GetPTUIChatManager()->IsSessionVisible(kTrAlex));
  ThreadUnreadTracker& tracker = *page->GetThreadUnreadTracker();
  ASSERT_TRUE(tracker.unreadThreads.empty());
  TrackerHubLog hub(&tracker);

  // The rows share one tracker and build on each other, so their order matters. The count runs:
  // none, 1, 2, 2, 2, 1, 0, 0.
  struct Row {
    const char* name;
    bool removal;
    int64_t key;
    int64_t time;
    bool own;
    int64_t count;      // -1: no entry
    int64_t hintCount;  // -1: no hint
  };
  const int64_t t = kTrRoot1;
  const Row rows[] = {
      {.name = "the user's comment on a thread without entry",
       .removal = false,
       .key = t,
       .time = t + 100,
       .own = true,
       .count = -1,
       .hintCount = -1},
      {.name = "a peer's comment makes the entry",
       .removal = false,
       .key = t,
       .time = t + 200,
       .own = false,
       .count = 1,
       .hintCount = 1},
      {.name = "the user's comment on a thread with entry",
       .removal = false,
       .key = t,
       .time = t + 300,
       .own = true,
       .count = 2,
       .hintCount = 2},
      {.name = "removing the comment at the read time",
       .removal = true,
       .key = t,
       .time = t + 199,
       .own = false,
       .count = 2,
       .hintCount = 2},
      {.name = "removing a comment before the read time",
       .removal = true,
       .key = t,
       .time = t + 50,
       .own = false,
       .count = 2,
       .hintCount = 2},
      {.name = "removing a later comment",
       .removal = true,
       .key = t,
       .time = t + 300,
       .own = false,
       .count = 1,
       .hintCount = 1},
      {.name = "removing the last one",
       .removal = true,
       .key = t,
       .time = t + 200,
       .own = false,
       .count = 0,
       .hintCount = 0},
      {.name = "removing when the count is 0",
       .removal = true,
       .key = t,
       .time = t + 250,
       .own = false,
       .count = 0,
       .hintCount = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    hub.lines.clear();
    if (row.removal) tracker.OnCommentRemoved(row.key, row.time);
    else tracker.OnNewComment(row.key, row.time, row.own);
    auto thread = tracker.unreadThreads.find(row.key);
    auto hint = tracker.commentHints.find(row.key);
    EXPECT_EQ(thread == tracker.unreadThreads.end() ? -1 : thread->second.unreadCount, row.count);
    // Widened to a signed 64-bit value so that -1 can stand for "no hint"; next to the unsigned
    // count it would turn into 4294967295.
    EXPECT_EQ(hint == tracker.commentHints.end() ? -1 : int64_t{hint->second.unreadCount},
              row.hintCount);
    if (thread != tracker.unreadThreads.end()) {
      // The entry was made by the peer's comment at t + 200, and its read time is one less, so
      // that comment itself is later than it. Removing a comment at t + 199 or earlier changes
      // nothing, and neither later comments nor removals move the read time.
      EXPECT_EQ(thread->second.readTime, t + 199);
    }
    if (hint != tracker.commentHints.end()) {
      EXPECT_EQ(hint->second.readTime, t + 199);
    }
    // The thread is filed by its sort time, once, also when nothing was counted.
    EXPECT_EQ(ThreadUnreadTrackerTestApi::TimeIndex(tracker),
              (std::vector<std::pair<int64_t, int64_t>>{{kTrSharedSort, t}}));
    const std::string count = row.count < 0 ? "-" : std::to_string(row.count);
    // One 353 with flag 0 goes out for each row, also where the count stayed the same or no entry
    // exists.
    EXPECT_EQ(hub.lines, (std::vector<std::string>{Event(t, 0) + " " + count}));
  }
  EXPECT_TRUE(ThreadReads().empty()) << "the tracker alone acknowledges nothing";
}

TEST_F(ThreadUnreadTrackerTest, AnOffScreenCommentWaitsForTheRefreshWhichAddsTheBackendsCounts) {
  // The tracker's session is not the one on screen.
  CChatMsgController* page = OpenPage(kTrAlex);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(OpenPage(u"bo@sim.local"), nullptr);
  ASSERT_FALSE(GetPTUIChatManager()->IsSessionVisible(kTrAlex));
  ThreadUnreadTracker& tracker = *page->GetThreadUnreadTracker();
  // The second value is the stored count, here 3, to which the messenger's 2 will be added.
  tracker.unreadThreads[kTrRoot1] = {0, 3, 5};
  // One below the 64-bit limit, so that adding the messenger's 2^40 would overflow.
  tracker.unreadThreads[kTrRoot3] = {0, kTrMax64 - 1, 5};
  // Entries written straight into the map are not filed by time. The rebuild does that, and the
  // counting methods depend on it.
  tracker.RebuildTimeIndex();
  TrackerHubLog hub(&tracker);

  tracker.OnNewComment(kTrRoot1, kTrRoot1 + 100, false);
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot1).unreadCount, 3);
  EXPECT_TRUE(tracker.commentHints.empty());
  EXPECT_TRUE(hub.lines.empty());
  // Off screen the comment changes neither count nor hint and tells no handler. The pending mark
  // is its whole effect, and it is what lets the next Refresh do its work.
  EXPECT_EQ(tracker.isRefreshPending, 1);

  // A thread whose root the session lacks, and one whose comments wait for their thread's
  // data, are dropped and not acknowledged.
  AlexSession().unreadThreads[12345] = {0, 7, 0};
  CWaitingReplyHolder* held = GetChatUIManager()->GetWaitingReplyHolder();
  ASSERT_NE(held, nullptr);
  // The tracker already has an entry for tr-2, so the refresh has to take out a stored thread too,
  // not merely skip the messenger's one.
  tracker.unreadThreads[kTrRoot2] = {0, 9, 0};
  ASSERT_TRUE(held->Hold(kTrAlex, u"tr-2", kTrSharedSort, u"tr-2-reply", 0, 0));
  ASSERT_TRUE(held->HoldsThread(kTrAlex, u"tr-2"));
  EXPECT_FALSE(held->HoldsThread(kTrAlex, u"tr-1"));
  EXPECT_FALSE(held->HoldsThread(u"bo@sim.local", u"tr-2"));

  tracker.Refresh(false);
  EXPECT_EQ(tracker.isRefreshPending, 0);
  // tr-1 and tr-3 remain. The held tr-2 and the rootless 12345 are gone, and neither appears among
  // the acknowledgements below.
  ASSERT_EQ(tracker.unreadThreads.size(), 2u);
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot1).unreadCount, 5) << "3 stored + 2 reported";
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot1).readTime, kTrRoot1 + 10);
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot3).unreadCount, kTrMax64) << "saturated, not wrapped";
  EXPECT_EQ(tracker.commentHints.at(kTrRoot1).unreadCount, 5u);
  EXPECT_EQ(tracker.CountUnreadBefore(kTrMax64, true), kTrMax32);
  EXPECT_EQ(tracker.CountUnreadAfter(0, false), kTrMax32);
  EXPECT_EQ(ThreadReads(), (std::vector<std::string>{Read(kTrRoot1), Read(kTrRoot3)}));
  // A refresh sends a single 43 for the two acknowledged threads, unlike a start, which sends one
  // for each thread. The 353s follow with the summed counts.
  EXPECT_EQ(hub.lines,
            (std::vector<std::string>{"43", Event(kTrRoot1, 1) + " 5",
                                      Event(kTrRoot3, 1) + " " + std::to_string(kTrMax64)}));
  // Nothing is pending any more.
  hub.lines.clear();
  tracker.Refresh(false);
  EXPECT_TRUE(hub.lines.empty());
}

TEST_F(ThreadUnreadTrackerTest, ThePanelsQuestionsFollowTheSortTimes) {
  ThreadUnreadTracker tracker;
  tracker.sessionId = kTrAlex;
  // With counts of 1, 10 and 100 each sum tells which threads went into it: 11 is tr-1 and tr-2,
  // 111 is all three.
  tracker.unreadThreads[kTrRoot1] = {0, 1, 0};
  tracker.unreadThreads[kTrRoot2] = {0, 10, 0};
  tracker.unreadThreads[kTrRoot3] = {0, 100, 0};
  tracker.RebuildTimeIndex();
  // A thread filed without an entry adds nothing.
  tracker.IndexThread(42);
  // Filing the same thread twice leaves one entry. Key 42 has no message behind it, so it sorts by
  // the key itself and comes first.
  tracker.IndexThread(42);
  EXPECT_EQ(
      ThreadUnreadTrackerTestApi::TimeIndex(tracker),
      (std::vector<std::pair<int64_t, int64_t>>{
          {42, 42}, {kTrRoot3, kTrRoot3}, {kTrSharedSort, kTrRoot1}, {kTrSharedSort, kTrRoot2}}));

  struct CountRow {
    int64_t time;
    bool inclusive;
    int32_t before;
    int32_t after;
  };
  // The inclusive flag decides on both sides whether threads exactly at the given time belong. At
  // tr-3's time the exclusive counts are 0 and 11, the inclusive ones 100 and 111, so tr-3 is then
  // in both.
  const CountRow counts[] = {
      {kTrSharedSort, false, 100, 0}, {kTrSharedSort, true, 111, 11},    {kTrRoot3, false, 0, 11},
      {kTrRoot3, true, 100, 111},     {kTrSharedSort + 1, true, 111, 0}, {0, false, 0, 111},
  };
  for (const CountRow& row : counts) {
    SCOPED_TRACE(std::to_string(row.time) + (row.inclusive ? " inclusive" : ""));
    EXPECT_EQ(tracker.CountUnreadBefore(row.time, row.inclusive), row.before);
    EXPECT_EQ(tracker.CountUnreadAfter(row.time, row.inclusive), row.after);
  }

  struct NextRow {
    const char* name;
    int64_t key;
    bool self;
    int64_t next;
  };
  // The search follows sort time, not root time, so tr-1 comes after tr-3. When nothing later
  // exists the answer is the key given, and the first test shows that an empty index answers 0.
  const NextRow nexts[] = {
      {"after the earliest", kTrRoot3, false, kTrRoot1},
      {"itself when asked", kTrRoot3, true, kTrRoot3},
      {"after the newest, the newest", kTrRoot2, false, kTrRoot2},
      {"after one of two equal sort times, the last", kTrRoot1, false, kTrRoot2},
      {"an unknown key by its own time", kTrRoot3 + 1, true, kTrRoot1},
  };
  for (const NextRow& row : nexts) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(tracker.FindNextUnreadThread(row.key, row.self), row.next);
  }

  // Unindexing finds every entry of the thread, whatever its sort time.
  tracker.UnindexThread(kTrRoot1);
  tracker.UnindexThread(42);
  EXPECT_EQ(
      ThreadUnreadTrackerTestApi::TimeIndex(tracker),
      (std::vector<std::pair<int64_t, int64_t>>{{kTrRoot3, kTrRoot3}, {kTrSharedSort, kTrRoot2}}));
}

// Reading a thread always reaches the messenger, but the handlers hear of it only if the tracker
// had an entry to remove.
TEST_F(ThreadUnreadTrackerTest, MarkingAThreadReadAcknowledgesItAndTellsOnlyWhenItHadAnEntry) {
  ThreadUnreadTracker tracker;
  tracker.sessionId = kTrAlex;
  tracker.unreadThreads[kTrRoot1] = {0, 4, 0};
  tracker.RebuildTimeIndex();
  // Copies the entry's count of 4 into the hints, which is the value expected to survive the
  // marking.
  tracker.SaveCommentHint(kTrRoot1);
  TrackerHubLog hub(&tracker);

  tracker.MarkThreadRead(kTrRoot2);
  EXPECT_EQ(ThreadReads(), (std::vector<std::string>{Read(kTrRoot2)}));
  EXPECT_TRUE(hub.lines.empty()) << "neither 353 nor 43 for a key without entry";

  tracker.MarkThreadRead(kTrRoot1);
  EXPECT_EQ(ThreadReads(), (std::vector<std::string>{Read(kTrRoot2), Read(kTrRoot1)}));
  // The "-" shows that the entry is erased before the 353 goes out, the reverse of leaving the
  // page, where handlers still find an entry at 0. The 43 comes last.
  EXPECT_EQ(hub.lines, (std::vector<std::string>{Event(kTrRoot1, 0) + " -", "43"}));
  EXPECT_TRUE(tracker.unreadThreads.empty());
  // The hint stays for the open thread's line, the index until the next rebuild.
  EXPECT_EQ(tracker.commentHints.at(kTrRoot1).unreadCount, 4u);
  EXPECT_EQ(ThreadUnreadTrackerTestApi::TimeIndex(tracker).size(), 1u);
  tracker.ClearCommentHint(kTrRoot1);
  EXPECT_TRUE(tracker.commentHints.empty());
}

TEST_F(ThreadUnreadTrackerTest, AThreadReplyInTheOpenChatIsCountedThenAcknowledged) {
  CChatMsgController* page = OpenPage(kTrAlex);
  ASSERT_NE(page, nullptr);
  ThreadUnreadTracker& tracker = *StartedTracker(page);
  ASSERT_EQ(tracker.unreadThreads.at(kTrRoot1).unreadCount, 2);
  // Created after the start, so the load's own notifications are not in the log; readsBefore
  // likewise sets aside its three acknowledgements.
  TrackerHubLog hub(&tracker);
  const size_t readsBefore = ThreadReads().size();

  ASSERT_FALSE(Host().Script().DeliverThreadReply(kTrAlex, kTrAlex, u"tr-1", u"a reply").empty());
  // The delivered reply is handled while pumping, so the counts are not checked before this.
  Pump();

  // Counted under the root's server time, the handlers told of the count first, then of the
  // acknowledgement the messenger got.
  EXPECT_EQ(tracker.unreadThreads.at(kTrRoot1).unreadCount, 3);
  EXPECT_EQ(tracker.commentHints.at(kTrRoot1).unreadCount, 3u);
  // Just the first two lines and their order are fixed; more notifications may follow them.
  ASSERT_GE(hub.lines.size(), 2u);
  EXPECT_EQ(hub.lines[0], Event(kTrRoot1, 0) + " 3");
  EXPECT_EQ(hub.lines[1], "43");
  const std::vector<std::string> reads = ThreadReads();
  ASSERT_EQ(reads.size(), readsBefore + 1);
  EXPECT_EQ(reads.back(), Read(kTrRoot1));
  EXPECT_TRUE(AlexSession().unreadThreads.empty()) << "the messenger's entry is acknowledged";
}

TEST_F(ThreadUnreadTrackerTest, AReplyWhoseRootTheSessionLacksHasNoKeyAndIsNotCounted) {
  CChatMsgController* page = OpenPage(kTrAlex);
  ASSERT_NE(page, nullptr);
  ThreadUnreadTracker& tracker = *StartedTracker(page);
  // Drops the three threads the start loaded, so that the empty maps at the end prove that the
  // reply added nothing.
  tracker.Clear();
  CChatSessionService* service = GetChatSessionService();
  ASSERT_NE(service, nullptr);

  // A reply that says its thread is known, so it is not held back for its thread's data.
  auto orphan = std::make_unique<sim::SimMessage>();
  orphan->id = u"tr-orphan";
  orphan->senderJid = kTrAlex;
  orphan->body = u"whose root?";
  orphan->time = orphan->serverTime = kTrRoot3 + 1000;
  // No message with this id is in the session, so there is no root server time to take the key
  // from, and the record's key stays 0.
  orphan->Edit().threadId = u"tr-gone";
  orphan->Edit().threadReply = true;
  orphan->Edit().threadKnown = true;
  orphan->Edit().threadState = 1;
  // The session takes ownership; the local pointer is empty from here on.
  AlexSession().Append(std::move(orphan));

  struct KeyRow {
    const WCHAR* id;
    int64_t key;
  };
  for (const KeyRow& row : {KeyRow{u"tr-1", kTrRoot1}, KeyRow{u"tr-orphan", 0}}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.id));
    ChatMessageInfo record;
    service->FillMessageRecord(record, service->GetMessage(kTrAlex, row.id));
    EXPECT_EQ(record.threadKey, row.key);
  }

  TrackerHubLog hub(&tracker);
  // Passed by address, it holds the session id and then the message id. As a local of the test it
  // stays alive through the Pump.
  ns_kavo_messager::tagStringTriple arrived;
  arrived.first = kTrAlex;
  arrived.second = u"tr-orphan";
  arrived.third = kTrAlex;
  GetChatCallbackManager()->OnMessageArrived(0, reinterpret_cast<LPARAM>(&arrived));
  Pump();
  EXPECT_TRUE(tracker.unreadThreads.empty()) << "no entry under 0";
  EXPECT_TRUE(tracker.commentHints.empty());
  // A 43 is allowed here; what must not appear is a 353, which would mean that the tracker took
  // the reply as a thread comment.
  for (const std::string& line : hub.lines) EXPECT_EQ(line.rfind("353", 0), std::string::npos);
}

TEST_F(ThreadUnreadTrackerTest, AClearedHistoryForgetsTheThreadsButNotTheLoad) {
  CChatMsgController* page = OpenPage(kTrAlex);
  ASSERT_NE(page, nullptr);
  ThreadUnreadTracker& tracker = *StartedTracker(page);
  ASSERT_EQ(tracker.unreadThreads.size(), 3u);
  // Set by hand, so the later 0 shows that clearing the history also cancels a waiting refresh.
  tracker.isRefreshPending = 1;
  GetChatCallbackManager()->OnChatReset(reinterpret_cast<WPARAM>(kTrAlex), 0);
  Pump();
  EXPECT_TRUE(tracker.unreadThreads.empty());
  EXPECT_TRUE(tracker.commentHints.empty());
  // Here the time index is emptied too, whereas leaving the page keeps it. The tracker stays
  // active and loaded, as the page is still open.
  EXPECT_TRUE(ThreadUnreadTrackerTestApi::TimeIndex(tracker).empty());
  EXPECT_EQ(tracker.isRefreshPending, 0);
  EXPECT_EQ(tracker.isActive, 1);
  EXPECT_EQ(tracker.isLoaded, 1);
}

}  // namespace
