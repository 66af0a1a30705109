// The session service's member lists on simulated messengers built in bulk:
//  - BM_SessionMembers (GetSessionMemberJids of one group with an empty text, sorted by name,
//    as the member picker asks at each key): the name order is kept between requests and
//    each request checks every member once (its name too after a report), so the cost grows
//    with the members, not as a sort: with 5,000 members at most 150 times what it costs with 50
//    (compare BM_SessionMembers/50 and /5000).
//  - BM_GroupBuddies (CollectGroupBuddies over the buddy-search groups of 500 members each):
//    the buddies' name order is kept between searches as the members' is; each group's
//    matches are compared with it as they come, and no buddy is looked up again while no
//    report has arrived, so a search walks what the groups gave once, copies nothing twice
//    and sorts nothing: over 20 groups at most 15 times what it costs over 2 (compare
//    BM_GroupBuddies/2 and /20).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatSessionService.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

using bench_sim::Client;
using bench_sim::Number;
using bench_sim::Started;

std::u16string GroupId(int members, int index) {
  return u"bench-" + Number(members) + u"-" + Number(index) + u"@groups.sim.local";
}

// A client whose messenger has `groups` more groups of `members` new members each (the user
// among them), marked for the buddy search.
Client& ClientWith(int groups, int members) {
  return bench_sim::ClientWith(groups, members, [groups, members](sim::SimHost& host) {
    for (int g = 0; g < groups; ++g)
      host.Messenger().BuildGroup(GroupId(members, g), members, true, true);
    return std::string();
  });
}

void BM_SessionMembers(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  Client& client = ClientWith(1, members);
  if (!Started(state, client)) return;
  CChatSessionService* service = GetChatSessionService();
  const std::u16string groupId = GroupId(members, 0);
  size_t listed = 0;
  for (auto _ : state) {
    SessionIdList jids;
    service->GetSessionMemberJids(groupId.c_str(), jids, u"", 1);
    listed = jids.size();
  }
  if (listed != static_cast<size_t>(members) + 1) state.SkipWithError("the members are not there");
  state.SetItemsProcessed(state.iterations() * members);
}
BENCHMARK(BM_SessionMembers)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_GroupBuddies(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0));
  // 499 new members and the user: groups of 500.
  Client& client = ClientWith(groups, 499);
  if (!Started(state, client)) return;
  CChatSessionService* service = GetChatSessionService();
  size_t listed = 0;
  for (auto _ : state) {
    SessionIdList jids;
    service->CollectGroupBuddies(jids, u"");
    listed = jids.size();
  }
  // 499 members of each group, and the user once.
  if (listed != static_cast<size_t>(groups) * 499 + 1)
    state.SkipWithError("the group members are not there");
  state.SetItemsProcessed(state.iterations() * groups * 500);
}
BENCHMARK(BM_GroupBuddies)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
