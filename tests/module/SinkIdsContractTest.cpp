// The ids the app-module sink, the group results and the search, group-member, public-room
// and thread-data callbacks raise, as the shared table of ids gives them: each event from
// the simulated backend raises its id, sent while the backend's call runs or posted to
// arrive after it. The messenger rows' ids are checked against the same table beside the
// messenger's own event table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/AppSinkRecords.h"
#include "module/NotificationCenter.h"
#include "sim/SimHost.h"
#include "sim/SinkSlot.h"
#include "support/module/ModuleFixture.h"

namespace {

enum class ArrivalHow { kSent, kPosted };

struct Arrival {
  UINT id;
  ArrivalHow how;
  bool operator==(const Arrival&) const = default;
};

// Tells a send from a post by whether the backend's call is still running.
class ArrivalRecorder : public INotifcationHandler {
 public:
  explicit ArrivalRecorder(const std::vector<UINT>& ids) {
    for (UINT id : ids) CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  ~ArrivalRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM, LPARAM) override {
    arrivals.push_back({id, sim::InsideSinkCall() ? ArrivalHow::kSent : ArrivalHow::kPosted});
  }
  std::vector<Arrival> arrivals;
};

struct SinkIdRow {
  const char* name;
  std::function<void(sim::SimScript&)> raise;
  UINT id;
  ArrivalHow how;
};

std::vector<SinkIdRow> Rows() {
  using Script = sim::SimScript;
  constexpr ArrivalHow S = ArrivalHow::kSent;
  constexpr ArrivalHow P = ArrivalHow::kPosted;
  return {
      // The app-module sink's second block.
      {"sign-in progress record", [](Script& s) { s.SignInProgressRecord(u"a", 1, 2, u"b"); }, 7,
       S},
      {"sign-in string event", [](Script& s) { s.SignInString(u"a", 1, u"b"); }, 8, S},
      {"sign-in account event", [](Script& s) { s.SignInAccount(u"a", u"b", 1, u"c"); }, 9, S},
      {"sign-in value pair", [](Script& s) { s.SignInPair(1, 2); }, 14, S},
      {"sign-in heap record", [](Script& s) { s.SignInNotice(u"a", 1, u"b"); }, 174, P},
      {"sign-in heap quad (id)", [](Script& s) { s.SignInId(u"a"); }, 175, P},
      {"sign-in heap quad (ids)", [](Script& s) { s.SignInIds(u"a", u"b", u"c"); }, 175, P},
      {"sign-in result record", [](Script& s) { s.SignInResultRecord({}); }, 378, P},
      {"sign-in state", [](Script& s) { s.SignInState(3); }, 390, S},
      {"main-frame event", [](Script& s) { s.MainFrameEvent(2); }, 247, S},
      // 266 is raised only for the download the module waits for: see its own tests.
      {"direct-share state", [](Script& s) { s.DirectShareState(4); }, 281, S},
      {"entry result 0", [](Script& s) { s.EntryResult(0, {}); }, 354, S},
      {"entry result 1",
       [](Script& s) {
         tagEntryResultRecord record;
         record.state = 5;  // 102 is never sent
         s.EntryResult(1, record);
       },
       355, S},
      // 389 needs the chat manager, which this build does not create yet: see its own tests.
      // The group results, on the data set's groups.
      {"group created", [](Script& s) { s.CreateGroupResult(u"g9@groups.sim.local", u"G", 0, 0); },
       123, S},
      // The search, group-member, public-room and thread-data callbacks.
      {"file search", [](Script& s) { s.FileSearchResult(u"r", 0, 1); }, 185, S},
      {"message search", [](Script& s) { s.MessageSearchResult(u"r", 0, 1); }, 186, S},
      {"local message search", [](Script& s) { s.LocalMessageSearchResult(u"r", 0); }, 187, S},
      {"recent search", [](Script& s) { s.RecentSearchResult(u"r", 1); }, 188, S},
      {"search progress", [](Script& s) { s.SearchProgress(1, 2); }, 189, S},
      {"buddy search", [](Script& s) { s.BuddySearchResult(u"r", 0); }, 190, S},
      {"group members read", [](Script& s) { s.GroupMembersRead(5); }, 305, S},
      // 136 reaches only the sink of a running channel search: see its own tests.
      {"threads synced", [](Script& s) { s.ThreadsSynced(1, 0); }, 379, S},
      {"comments synced", [](Script& s) { s.CommentsSynced(1, 0); }, 380, S},
      {"thread message updated", [](Script& s) { s.ThreadMessageUpdated(u"s", u"m"); }, 381, S},
      {"comments changed", [](Script& s) { s.CommentsChanged(1, 2, 1, {u"c1"}); }, 382, S},
      {"thread info changed", [](Script& s) { s.ThreadInfoChanged(u"a", u"b", u"c", u"d", 1); },
       383, S},
      {"thread option changed", [](Script& s) { s.ThreadOptionChanged(u"s-1"); }, 384, S},
      {"thread state changed", [](Script& s) { s.ThreadStateChanged(u"s-1", u"m-2"); }, 385, S},
      {"thread data arrived", [](Script& s) { s.ThreadDataArrived(u"s", u"t", 1); }, 386, S},
      {"parent message arrived", [](Script& s) { s.ParentMessageArrived(1, u"s", u"m", 0); }, 387,
       S},
      {"comments removed", [](Script& s) { s.CommentsRemoved(1, 2, 3, {u"c1"}); }, 388, S},
  };
}

using SinkIdsContractTest = pt::test::ModuleFixture;

TEST_F(SinkIdsContractTest, EachEventRaisesItsIdTheWayTheTableSays) {
  SignInToMainWindow();
  for (const SinkIdRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    ArrivalRecorder recorder({row.id});
    row.raise(Host().Script());
    Pump();
    ASSERT_FALSE(recorder.arrivals.empty()) << "id " << row.id << " never arrived";
    for (const Arrival& arrival : recorder.arrivals) EXPECT_EQ(arrival, (Arrival{row.id, row.how}));
  }
}

}  // namespace
