// The flow layout placing its items: 100 and 2,000 items of mixed widths wrapping into rows
// 600 px wide. Each item is measured and placed once per pass, so 2,000 items cost at most
// 30 times 100 (a rescan of a row per item would grow with the square).

#include <benchmark/benchmark.h>

#include "chat/input/TextEditStyleLayoutUI.h"
#include "duilib/UIlib.h"

namespace {

// A layout of `count` items 20 high and 30 to 120 wide, growing with its rows.
CTextEditStyleLayoutUI* FlowBenchLayout(int count) {
  auto* layout = new CTextEditStyleLayoutUI;
  layout->SetSpace(6);
  layout->SetLineSpace(4);
  layout->SetAutoHeight(true);
  layout->SetInset(RECT{4, 4, 4, 4});
  for (int i = 0; i < count; ++i) {
    auto* item = new DuiLib::CControlUI;
    item->SetFixedWidth(30 + (i * 37) % 91);
    item->SetFixedHeight(20);
    layout->Add(item);
  }
  return layout;
}

void BM_FlowLayoutSetPos(benchmark::State& state) {
  const int count = int(state.range(0));
  CTextEditStyleLayoutUI* layout = FlowBenchLayout(count);
  const RECT rc = {0, 0, 600, 400};
  for (auto _ : state) {
    layout->SetPos(rc, false);
    benchmark::DoNotOptimize(layout->GetFixedHeight(true));
  }
  if (layout->GetItemAt(count - 1)->GetPos().top <= 4)
    state.SkipWithError("the items did not wrap");
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
  delete layout;
}
BENCHMARK(BM_FlowLayoutSetPos)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
