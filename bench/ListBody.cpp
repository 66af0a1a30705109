// The virtualised list body with 1,000 and 100,000 items of mixed heights: each step should
// cost about the same at both sizes (only what meets the view is laid out).

#include <benchmark/benchmark.h>

#include <memory>

#include "duilib/UIlib.h"

using namespace DuiLib;

namespace {

std::unique_ptr<CListUI> MakeList(int count) {
  auto list = std::make_unique<CListUI>();
  list->SetItemHeight(10);
  for (int i = 0; i < count; ++i) {
    auto* item = new CListContainerElementUI;
    item->SetFixedHeight(20 + (i * 7) % 40);
    list->Add(item);
  }
  list->SetPos({0, 0, 400, 600});
  return list;
}

void BM_ScrollOneLine(benchmark::State& state) {
  auto list = MakeList(static_cast<int>(state.range(0)));
  list->SetScrollPos({0, list->GetScrollRange().cy / 2});
  bool down = true;
  for (auto _ : state) {
    if (down) list->LineDown();
    else list->LineUp();
    down = !down;
    int first = 0;
    int last = 0;
    list->GetVisibleItemsRange(first, last);
    benchmark::DoNotOptimize(first + last);
  }
}
BENCHMARK(BM_ScrollOneLine)->Arg(1000)->Arg(100000);

void BM_HitTest(benchmark::State& state) {
  auto list = MakeList(static_cast<int>(state.range(0)));
  list->SetScrollPos({0, list->GetScrollRange().cy / 2});
  int y = 0;
  for (auto _ : state) {
    const int index = list->GetList()->GetItemIndexAtY(y);
    benchmark::DoNotOptimize(list->GetItemAt(index));
    y = (y + 37) % 600;
  }
}
BENCHMARK(BM_HitTest)->Arg(1000)->Arg(100000);

void BM_VisibleHeightChange(benchmark::State& state) {
  auto list = MakeList(static_cast<int>(state.range(0)));
  list->SetScrollPos({0, list->GetScrollRange().cy / 2});
  int first = 0;
  int last = 0;
  list->GetVisibleItemsRange(first, last);
  CControlUI* item = list->GetItemAt(first + 1);
  int h = 20;
  for (auto _ : state) {
    h = h == 20 ? 45 : 20;
    item->SetFixedHeight(h);
    list->SetPos(list->GetPos());
  }
}
BENCHMARK(BM_VisibleHeightChange)->Arg(1000)->Arg(100000);

void BM_Insert20AtTheTop(benchmark::State& state) {
  auto list = MakeList(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      auto* item = new CListContainerElementUI;
      item->SetFixedHeight(30);
      list->AddAt(item, 0);
    }
    list->SetPos(list->GetPos());
    state.PauseTiming();
    for (int i = 0; i < 20; ++i) list->RemoveAt(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Insert20AtTheTop)->Arg(1000)->Arg(100000);

}  // namespace
