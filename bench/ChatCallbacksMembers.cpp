// The session service's member lists on simulated messengers built in bulk. Names are
// looked up once per member and sorted as ready keys, so the cost grows as n log n:
//  - BM_SessionMembers (GetSessionMemberJids of one group, sorted by name): with 5,000
//    members at most 200 times what it costs with 50 (compare BM_SessionMembers/50 and
//    /5000).
//  - BM_GroupBuddies (CollectGroupBuddies over the buddy-search groups of 500 members each):
//    over 20 groups at most 15 times what it costs over 2 (compare BM_GroupBuddies/2 and /20).

#include <benchmark/benchmark.h>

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

std::u16string Number(int i) {
  const std::string text = std::to_string(i);
  return std::u16string(text.begin(), text.end());
}

std::u16string GroupId(int members, int index) {
  return u"bench-" + Number(members) + u"-" + Number(index) + u"@groups.sim.local";
}

// The module started on the simulated host and signed in, its messenger grown by `groups`
// groups of `members` new members each (the user among them), marked for the buddy search.
// One client at a time: the module is a process-wide singleton.
class Client {
 public:
  Client(int groups, int members) : sessions_(groups), messages_(members) {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    CoInitialize(nullptr);
    root_ = std::make_unique<pt::test::DataRootScope>();
    host_ = sim::SimHost::CreateDefault(&error_);
    if (!host_) return;
    if (!host_->Install()) {
      error_ = "the simulated host did not install";
      return;
    }
    module_ = InitModule();
    provider_ = dynamic_cast<Vrel::IYLUIProvider*>(module_);
    if (!provider_) {
      error_ = "the module did not start";
      return;
    }
    provider_->Init(0, 0);
    pt::testing::PumpUntilIdle();
    host_->Script().SignIn(0);
    pt::testing::PumpUntilIdle();
    for (int g = 0; g < groups; ++g)
      host_->Messenger().BuildGroup(GroupId(members, g), members, true, true);
    pt::testing::PumpUntilIdle();
    if (!GetChatSessionService()) error_ = "no session service";
  }

  ~Client() {
    if (provider_) provider_->Uninit(0);
    if (module_) TermModule(module_);
    pt::testing::PumpUntilIdle();
    if (host_) host_->Uninstall();
    host_.reset();
    CoUninitialize();
    pt::testing::ResetDesktop();
    root_.reset();
  }

  bool Is(int sessions, int messages) const {
    return sessions_ == sessions && messages_ == messages;
  }
  const std::string& Error() const { return error_; }
  sim::SimHost& Host() { return *host_; }

 private:
  int sessions_;
  int messages_;
  std::string error_;
  std::unique_ptr<pt::test::DataRootScope> root_;
  std::unique_ptr<sim::SimHost> host_;
  Vrel::IVrelMessageQueueClient* module_ = nullptr;
  Vrel::IYLUIProvider* provider_ = nullptr;
};

// The client of that size; the one before is shut down first, the last one by main.
Client* g_client = nullptr;

Client& ClientWith(int groups, int members) {
  if (!g_client || !g_client->Is(groups, members)) {
    delete g_client;
    g_client = nullptr;
    g_client = new Client(groups, members);
  }
  return *g_client;
}

bool Started(benchmark::State& state, Client& client) {
  if (client.Error().empty()) return true;
  state.SkipWithError(client.Error().c_str());
  return false;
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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_client;
  g_client = nullptr;
  return 0;
}
