// Benchmarks of the compose box's popups on the simulated backend.
//
// The slash-command popup filled with its commands (SetCommands): whether an app already has
// its title row is one look in the set of titled apps, not a walk of the rows per entry, so
// 2,000 entries from 200 apps should cost at most 25 times 100 entries from 10 apps.
//
// The mention list shown for 100,000 member ids costs at most 3 times the list for 300: the
// fill stops at 257 rows and never walks or keeps the ids beyond them. 200 refills of one
// list of 50 members cost at most 250 times one refill: the rows are reused, none is made
// again or left behind.
//
// Both need the simulated client (a signed-in module with the main window for the popups'
// owner, its resources, and the session service for the mention list's rows).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>

#include "chat/input/AtListWnd.h"
#include "chat/input/ChatSlashCommandWnd.h"
#include "chat/input/IAtListWndSink.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "support/chat/AtListWndTestApi.h"
#include "support/chat/ChatSlashCommandWndTestApi.h"

namespace {

constexpr WCHAR kAtListBenchSession[] = u"design-team@groups.sim.local";

class AtListBenchSink : public IAtListWndSink {
 public:
  void OnAtListChoose(const Vrel::CStringW&, const Vrel::CStringW&, int) override {}
};

ns_kavo_messager::IdList AtListBenchIds(int count) {
  ns_kavo_messager::IdList ids;
  ids.reserve(static_cast<size_t>(count) + 1);
  ids.push_back(kAtListBenchSession);
  for (int i = 0; i < count; ++i) ids.push_back(bench_sim::BulkJid(i));
  return ids;
}

// The signed-in client's main window, which owns the list; null, with the benchmark
// skipped, when there is none.
HWND AtListBenchOwner(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(-96, 0, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return nullptr;
  HWND owner = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  if (!owner) state.SkipWithError("no main window");
  return owner;
}

void ShowAtListForBench(HWND owner, IAtListWndSink& sink, const ns_kavo_messager::IdList& ids) {
  CYLWndContainer::GetInstance()->ShowAtListWnd(owner, kAtListBenchSession, 1, GetSessionService(),
                                                &sink, POINT{600, 700}, ids, 1, TRUE, 0, 100);
}

// One showing of the list (kept from the showing before) for a member list of the size.
void BM_AtListShow(benchmark::State& state) {
  HWND owner = AtListBenchOwner(state);
  if (!owner) return;
  AtListBenchSink sink;
  const ns_kavo_messager::IdList ids = AtListBenchIds(static_cast<int>(state.range(0)));
  ShowAtListForBench(owner, sink, ids);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ShowAtListForBench(owner, sink, ids);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  CYLWndContainer::GetInstance()->HideAtListWnd();
  CYLWndContainer::GetInstance()->DestroyAtListWndFor(&sink);
}
BENCHMARK(BM_AtListShow)->Arg(300)->Arg(100000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The given number of refills of one list of 50 members, each a list other than the last.
void BM_AtListRefills(benchmark::State& state) {
  HWND owner = AtListBenchOwner(state);
  if (!owner) return;
  AtListBenchSink sink;
  const ns_kavo_messager::IdList first = AtListBenchIds(50);
  ns_kavo_messager::IdList second = first;
  std::swap(second[1], second[2]);
  ShowAtListForBench(owner, sink, first);
  const int refills = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < refills; ++i) ShowAtListForBench(owner, sink, i % 2 ? first : second);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  CAtListWnd* list = CYLWndContainer::GetInstance()->GetAtListWnd();
  if (list && CAtListWndTestApi::GetRows(*list).size() != first.size())
    state.SkipWithError("rows were made again");
  CYLWndContainer::GetInstance()->DestroyAtListWndFor(&sink);
}
BENCHMARK(BM_AtListRefills)->Arg(1)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

// `count` commands spread evenly over `apps` apps, in the order a session lists them.
SlashCommandList SlashBenchEntries(int count, int apps) {
  SlashCommandList entries;
  for (int i = 0; i < count; ++i) {
    const std::string app = "app-" + std::to_string(i % apps) + "@sim.local";
    tagSlashCommand entry;
    entry.first.assign(app.begin(), app.end());
    entry.word = u"command [argument]";
    entry.third = u"What the command does";
    entries.push_back(std::move(entry));
  }
  return entries;
}

void BM_SlashPopupSetCommands(benchmark::State& state) {
  HWND owner = AtListBenchOwner(state);
  if (!owner) return;
  CChatSlashCommandWnd popup(u"bench@sim.local", nullptr);
  const DWORD exStyle = 0x08000180;
  if (!popup.CreateDuiWindow(owner, u"", 0x86000000, exStyle, 100, nullptr, FALSE)) {
    state.SkipWithError("no popup window");
    return;
  }
  const SlashCommandList entries =
      SlashBenchEntries(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // The rows are made by the first fill, untimed: made once, their cost spread over however
  // many fills the run times would make the two sizes' ratio depend on their iteration counts.
  popup.SetCommands(entries, false);
  for (auto _ : state) {
    popup.SetCommands(entries, false);
    benchmark::DoNotOptimize(CChatSlashCommandWndTestApi::GetRowsInUse(popup));
  }
  DestroyWindow(popup.GetHWND());
}
BENCHMARK(BM_SlashPopupSetCommands)->Args({100, 10})->Args({2000, 200});

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
