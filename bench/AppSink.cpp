// The app module's sink under load.
//
// Sign-in ids: each arrives as a heap record posted through the hub, and with no handler to
// take it the hub frees it after the delivery. 10,000 records posted and pumped should cost
// about ten times what 1,000 cost (per record, at most 12 times as much), and nothing of
// them may stay allocated after the pump: the run fails when an allocation is left. Both
// the sink operation and the hub's owned post it makes are measured.
//
// Sign-out: OnSignedOut sends the sign-out state to every handler of it, so 1,000 handlers
// should cost about ten times what 100 cost (at most 12 times).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "testing/Desktop.h"

// Live heap blocks of the whole process, so a bench can tell what a round left behind.
namespace {
std::atomic<long long> g_liveBlocks{0};
}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  g_liveBlocks.fetch_add(1, std::memory_order_relaxed);
  return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
  if (!p) return;
  g_liveBlocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// The module class as the host creates it: the hub's window and the task runner with it.
CYLPTUI& Module() {
  static CYLPTUI* ui = [] {
    pt::testing::UseManualClock();
    return new CYLPTUI();
  }();
  return *ui;
}

class CountingHandler final : public INotifcationHandler {
 public:
  void OnNotify(UINT, WPARAM, LPARAM) override { ++seen; }
  long long seen = 0;
};

// Posts `count` records with `post` and pumps them, once untimed so that the queues have
// grown to their size, then as measured; fails the run when blocks stay allocated.
template <class Post>
void PostedRecords(benchmark::State& state, Post post) {
  Module();
  const int64_t count = state.range(0);
  auto round = [&] {
    for (int64_t i = 0; i < count; ++i) post(i);
    pt::testing::PumpUntilIdle();
  };
  round();
  const long long before = g_liveBlocks.load();
  for (auto _ : state) round();
  const long long left = g_liveBlocks.load() - before;
  state.counters["blocks_left"] = static_cast<double>(left);
  if (left != 0)
    state.SkipWithError((std::to_string(left) + " blocks stay allocated after the pump").c_str());
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_SignInIdPosted(benchmark::State& state) {
  const std::u16string id = u"0f3c9a2e-5b1d-4c8e-9a7f-2d6b1e4c8a90";
  PostedRecords(state, [&](int64_t) { Module().OnSignInId(id.c_str()); });
}
BENCHMARK(BM_SignInIdPosted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OwnedQuadPosted(benchmark::State& state) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  PostedRecords(state, [&](int64_t) {
    auto quad = std::make_unique<tagStringQuad>();
    quad->first = u"0f3c9a2e-5b1d-4c8e-9a7f-2d6b1e4c8a90";
    quad->second = u"sign-in";
    quad->third = u"https://sso.example.com/saml/login";
    quad->fourth = u"";
    hub->PostOwned(kNotifySignInHeapQuad, std::move(quad));
  });
}
BENCHMARK(BM_OwnedQuadPosted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_SignedOutHandlers(benchmark::State& state) {
  CYLPTUI& ui = Module();
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  std::vector<std::unique_ptr<CountingHandler>> handlers;
  for (int64_t i = 0; i < state.range(0); ++i) {
    handlers.push_back(std::make_unique<CountingHandler>());
    hub->AddHandler(kNotifySignedOutState, handlers.back().get());
  }
  for (auto _ : state) {
    ui.OnSignedOut(0);
    pt::testing::PumpUntilIdle();
  }
  if (handlers.front()->seen != static_cast<long long>(state.iterations()))
    state.SkipWithError("the handlers did not hear the sign-out state");
  for (auto& handler : handlers) hub->RemoveHandler(handler.get());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SignedOutHandlers)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
