// The right-click session menus on simulated messengers built in bulk:
//  - BM_SessionMenuAmongSessions: building and showing a buddy's session menu with 10,000
//    sessions and buddies at most 3 times what it costs with 100 (compare /100 and /10000):
//    every fact is an index lookup, asked once.
//  - BM_GroupSubMenu: filling the group sub-menu over 400 custom groups of 2,000 members at
//    most 15 times what 40 groups of 200 cost (compare /40/200 and /400/2000): one member
//    test per group, without regard to case, and no walk of the members (that would be
//    100 times).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <string>

#include "mainframe/menus/SessionMenuHelper.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "skarn/DrawMenu.h"
#include "testing/Desktop.h"

namespace {

using bench_sim::BulkJid;
using bench_sim::Client;
using bench_sim::Started;

// The main window the menus open over.
bool SmbOpenMainWindow(benchmark::State& state) {
  CYLWndContainer::GetInstance()->OpenMainFrame();
  pt::testing::PumpUntilIdle();
  if (CSessionMenuHelper::GetInstance()->GetParentWindow()) return true;
  state.SkipWithError("no main window");
  return false;
}

void BM_SessionMenuAmongSessions(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  Client& client = bench_sim::ClientWithSessions(sessions, 1);
  if (!Started(state, client) || !SmbOpenMainWindow(state)) return;
  CSessionMenuHelper* menus = CSessionMenuHelper::GetInstance();
  const Vrel::CStringW jid(BulkJid(sessions / 2).c_str());
  for (auto _ : state) {
    if (!menus->ShowSessionMenu({10, 10}, jid, FALSE, FALSE, FALSE, FALSE, nullptr)) {
      state.SkipWithError("the menu was refused");
      return;
    }
    state.PauseTiming();
    menus->CloseMenus();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SessionMenuAmongSessions)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_GroupSubMenu(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0));
  const int members = static_cast<int>(state.range(1));
  Client& client = bench_sim::ClientWith(groups, members, [groups, members](sim::SimHost& host) {
    sim::SimScript(host).BuildCustomGroups(groups, members);
    return std::string();
  });
  if (!Started(state, client) || !SmbOpenMainWindow(state)) return;
  CSessionMenuHelper* menus = CSessionMenuHelper::GetInstance();
  // A buddy outside every group, written in other letters than the members.
  const Vrel::CStringW jid(u"Outsider@Sim.Local");
  for (auto _ : state) benchmark::DoNotOptimize(menus->BuildGroupSubMenu(jid));
  state.SetItemsProcessed(state.iterations() * groups);
}
BENCHMARK(BM_GroupSubMenu)->Args({40, 200})->Args({400, 2000})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
