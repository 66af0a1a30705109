// Benchmarks of the message list's service rows.
//
// The app card's field grid placing 2,000 fields (column items and whole-line fields in turn)
// against 100: each field is asked its size once and placed once, so the goal is at most 25
// times (20 times the work).

#include <benchmark/benchmark.h>

#include <memory>

#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "duilib/UIlib.h"

namespace {

// A grid of `count` fields 20 high: two column items, then a whole-line field, over and over.
std::unique_ptr<CAppTemplateContentUI> MakeFieldGridForBench(int count) {
  auto grid = std::make_unique<CAppTemplateContentUI>();
  grid->SetAttribute(u"max_column", u"2");
  grid->SetAttribute(u"columnspace", u"8");
  grid->SetAttribute(u"linespace", u"4");
  for (int i = 0; i < count; ++i) {
    auto* field = new CAppTemplateContentElementUI;
    field->m_bShort = i % 3 != 2;
    field->SetFixedHeight(20);
    grid->Add(field);
  }
  return grid;
}

void BM_AppCardFieldGridSetPos(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<CAppTemplateContentUI> grid = MakeFieldGridForBench(count);
  const LONG height = grid->EstimateSize(SIZE{600, 0}).cy;
  // Two widths in turn, so each placement moves every field.
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    grid->SetPos(RECT{0, 0, wide ? 600 : 560, height}, false);
    benchmark::DoNotOptimize(grid->GetItemAt(count - 1)->GetPos());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AppCardFieldGridSetPos)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
