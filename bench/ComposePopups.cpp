// Benchmarks of the compose box's popups on the simulated backend.
//
// The mention list shown for 100,000 member ids costs at most 3 times the list for 300: the
// fill stops at 257 rows and never walks or keeps the ids beyond them. 200 refills of one
// list of 50 members cost at most 250 times one refill: the rows are reused, none is made
// again or left behind.
//
// The mention list's benchmarks need the simulated client (a signed-in module with the main
// window for the popup's owner and the session service for its rows).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>

#include "chat/input/AtListWnd.h"
#include "chat/input/IAtListWndSink.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"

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
  if (list && list->GetRows().size() != first.size()) state.SkipWithError("rows were made again");
  CYLWndContainer::GetInstance()->DestroyAtListWndFor(&sink);
}
BENCHMARK(BM_AtListRefills)->Arg(1)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
