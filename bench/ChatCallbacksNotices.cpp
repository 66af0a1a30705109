// The membership notice of a group that gained members (hub 123), on the module running over
// the simulated host: the head names at most ten members, the type sentence names every
// member the messenger knows, and the notice is stored in the group once. With 2,000
// members it should cost at most 150 times what it costs with 20 (compare
// BM_MembersAddedNotice/20 and /2000); a name list joined by repeated searches or copies of
// the whole text would grow with the square of the members.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr int kBulkBuddies = 2000;
constexpr UINT kMembersChanged = 123;

using bench_sim::Number;

// The client with 2,000 bulk buddies, and the first group of the data set it writes into.
std::u16string g_groupId;

bench_sim::Client& TheClient() {
  return bench_sim::ClientWith(kBulkBuddies, 0, [](sim::SimHost& host) {
    host.Script().BuildSessions(kBulkBuddies, 0);
    for (const auto& session : host.Data().Messenger().sessions)
      if (session.group && g_groupId.empty()) g_groupId = session.id;
    return g_groupId.empty() ? std::string("no group") : std::string();
  });
}

void BM_MembersAddedNotice(benchmark::State& state) {
  bench_sim::Client& client = TheClient();
  if (!bench_sim::Started(state, client)) return;
  const int count = static_cast<int>(state.range(0));
  tagGroupEventInfo info;
  info.g1 = u"bulk-0@sim.local";
  info.g2 = u"Bulk 0";
  info.g3 = g_groupId.c_str();
  for (int i = 1; i <= count; ++i)
    info.members.push_back({u"bulk-" + Number(i) + u"@sim.local", u"Bulk " + Number(i), i % 6});
  ns_kavo_messager::IMessengerSession* group =
      GetKavoMessenger()->GetSessionById(g_groupId.c_str());
  const int before = group ? group->GetMessageCount() : 0;
  for (auto _ : state)
    CNotificationCenter::GetInstance()->SendNotification(kMembersChanged, 0,
                                                         reinterpret_cast<LPARAM>(&info));
  if (!group || group->GetMessageCount() == before) state.SkipWithError("no notice was stored");
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MembersAddedNotice)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
