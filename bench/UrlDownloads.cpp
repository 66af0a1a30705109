// Downloads by address under load.
//
// Held addresses: every finished download stays in the manager, so a new request and its
// finish with 10,000 addresses held should cost about what they cost with 100 (at most
// twice as much): both are map lookups and a fixed amount of work.
//
// Waiters: a finish calls each waiter once, so one told to 1,000 waiters should cost about
// ten times one told to 100 (at most 12 times).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "module/DownloadFileByUrlMgr.h"
#include "module/FakeHost.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"

namespace {

// Accepts every download with the next number as its id and writes nothing.
class BenchMessenger : public ptui_test::FakeMessenger {
 public:
  bool DownloadFileByUrl(const WCHAR*, const WCHAR*, int, std::u16string& requestId, int,
                         int) override {
    requestId = Number(++counter);
    return true;
  }
  bool CancelDownloadByUrl(const WCHAR*) override { return true; }
  static std::u16string Number(long long n) {
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
  }
  long long counter = 0;
};

struct Backend {
  Backend() : self(u"bench.user@sim.local") {
    pt::testing::UseManualClock();
    messenger.myself = &self;
    app.messenger = &messenger;
    CreatePTUIManagerIfNeeded()->SetPTAppAPI(&app);
  }
  ptui_test::FakeBuddy self;
  BenchMessenger messenger;
  ptui_test::FakeAppAPI app;
};

Backend& TheBackend() {
  static pt::test::DataRootScope* root = new pt::test::DataRootScope();
  static Backend* backend = new Backend();
  (void)root;
  return *backend;
}

void Waiter(void* context, const WCHAR*, const UrlDownloadProgress& progress, const WCHAR*,
            const WCHAR*) {
  *static_cast<long long*>(context) += progress.finished;
}

std::u16string Address(long long n) {
  return u"https://files.example.com/" + BenchMessenger::Number(n);
}

void BM_RequestAndFinishWithHeldAddresses(benchmark::State& state) {
  TheBackend();
  CDownloadFileByUrlMgr manager;
  long long heard = 0;
  long long next = 0;
  auto requestAndFinish = [&] {
    Vrel::CStringW id;
    manager.RequestDownload(Vrel::CStringW(Address(++next)), &Waiter, &heard, id, 0, FALSE,
                            Vrel::CStringW(), 0);
    manager.OnDownloadFinished(id, 0);
  };
  for (long long i = 0; i < state.range(0); ++i) requestAndFinish();
  for (auto _ : state) requestAndFinish();
  benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_RequestAndFinishWithHeldAddresses)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void BM_FinishToWaiters(benchmark::State& state) {
  TheBackend();
  CDownloadFileByUrlMgr manager;
  // One context per waiter: the same callback and context wait only once.
  std::vector<long long> heard(static_cast<size_t>(state.range(0)), 0);
  long long next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const Vrel::CStringW address(Address(++next));
    Vrel::CStringW id;
    for (long long& context : heard)
      manager.RequestDownload(address, &Waiter, &context, id, 0, FALSE, Vrel::CStringW(), 0);
    state.ResumeTiming();
    manager.OnDownloadFinished(id, 0);
  }
  long long total = 0;
  for (long long n : heard) total += n;
  if (total != static_cast<long long>(state.iterations()) * state.range(0))
    state.SkipWithError("not every waiter heard the finish");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// A fixed count of rounds: setting up each round (the waiters' requests) costs far more than
// the finish it times, and the library would otherwise repeat it until the finish alone
// filled its time budget.
BENCHMARK(BM_FinishToWaiters)->Arg(100)->Arg(1000)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
