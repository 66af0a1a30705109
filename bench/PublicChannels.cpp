// The answer to a public channel search: the module looks for the channel the user asked
// to join among every result, comparing ids without regard to case. With the channel last,
// 10,000 results should cost about ten times 1,000 (at most 12 times as much).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/IKavoPublicRoomSearch.h"
#include "module/YLPTUI.h"

namespace {

using ns_kavo_messager::tagBuddySearchResult;

// A finished search holding its results.
class Results final : public ns_kavo_messager::IKavoPublicRoomSearch {
 public:
  void SetSink(ns_kavo_messager::IKavoPublicRoomSearchSink*) override {}
  bool Search(const char*, int) override { return true; }
  bool FetchNextPage() override { return false; }
  void Cancel() override {}
  int GetCount() const override { return static_cast<int>(results.size()); }
  const tagBuddySearchResult* GetResultAt(int index) const override {
    return index >= 0 && index < GetCount() ? &results[static_cast<size_t>(index)] : nullptr;
  }
  const char* GetKeyword() const override { return "launch"; }
  bool HasMore() const override { return false; }
  bool IsSearching() const override { return false; }
  bool JoinChannel(const WCHAR*) override { return false; }
  std::vector<tagBuddySearchResult> results;
};

void BM_PendingChannelLast(benchmark::State& state) {
  Results search;
  const int64_t count = state.range(0);
  for (int64_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    search.results.push_back(
        {u"launch-" + std::u16string(n.begin(), n.end()) + u"@groups.sim.local", u"Launch", 3});
  }
  search.results.back().id = u"Pending@Groups.Sim.Local";
  const Vrel::CStringW pending(u"pending@groups.sim.local");
  for (auto _ : state) {
    const tagBuddySearchResult* found = CYLPTUI::FindSearchedChannel(search, pending);
    benchmark::DoNotOptimize(found);
    if (found != &search.results.back()) state.SkipWithError("the pending channel was not found");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PendingChannelLast)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
