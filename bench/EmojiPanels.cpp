// Benchmarks of the emoji picker's GIF and custom emoji panels and of the emoji rain, on the
// signed-in sim.
//
// The GIF panel: FillList then LoadRemainingItems with 1,000 GIF ids costs at most 12 times
// 100: one map entry per id, kept in key order, and one tile per id.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <memory>
#include <string>

#include "duilib/OptionUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/picker/GiphyPanelUI.h"
#include "module/YLWndContainer.h"
#include "support/module/EmojiPanelTestWindow.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

// The GIF panel.

// The chat the bench's picker is shown for.
class GifPanelBenchSink final : public IEmojiSelectWndSink {
 public:
  void OnEmojiSelected(IEmojiItem*) override {}
  Vrel::CStringW GetSessionId() const override { return u"alex@sim.local"; }
  Vrel::CStringW GetThreadId() const override { return {}; }
};

// The picker shown for alex over a window of its own, on its GIF tab, for one benchmark.
struct GifPanelBench {
  explicit GifPanelBench(benchmark::State& state) {
    bench_sim::Client& client =
        bench_sim::ClientWith(-106, 0, [](sim::SimHost&) { return std::string(); });
    if (!bench_sim::Started(state, client)) return;
    owner = std::make_unique<pt::test::CPanelTestWindow>();
    if (!owner->Create(nullptr, u"gif bench", WS_POPUP | WS_VISIBLE, 0, {0, 0, 600, 600})) {
      state.SkipWithError("the owner window did not open");
      owner.reset();
      return;
    }
    CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(&owner->pm, &sink, {400, 500, 420, 520}, 0,
                                                       1, 1);
    pt::testing::PumpUntilIdle();
    CEmojiSelectWnd* picker = CYLWndContainer::GetInstance()->GetEmojiSelectWnd();
    DuiLib::CPaintManagerUI* pm = picker ? picker->GetPaintManager() : nullptr;
    auto* tab = pm ? dynamic_cast<DuiLib::COptionUI*>(pm->FindControl(u"tab_giphy")) : nullptr;
    if (tab) tab->Selected(true);
    pt::testing::PumpUntilIdle();
    panel = pm ? dynamic_cast<CGiphyPanelUI*>(pm->FindControl(u"giphy_panel")) : nullptr;
    if (!panel) state.SkipWithError("the GIF tab did not open");
  }
  ~GifPanelBench() {
    CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
    if (owner) DestroyWindow(owner->GetHWND());
    pt::testing::PumpUntilIdle();
  }
  GifPanelBenchSink sink;
  std::unique_ptr<pt::test::CPanelTestWindow> owner;
  CGiphyPanelUI* panel = nullptr;
};

void BM_GiphyFillListAndLoadRemaining(benchmark::State& state) {
  GifPanelBench bench(state);
  if (!bench.panel) return;
  ns_kavo_messager::IdList ids;
  for (int64_t i = 0; i < state.range(0); ++i) {
    // Listed in reverse, so the map's order is not the list's.
    std::string number = std::to_string(state.range(0) - i);
    number.insert(0, number.size() < 6 ? 6 - number.size() : 0, '0');
    ids.push_back(pt::Utf8ToUtf16("bench-gif-" + number));
  }
  for (auto _ : state) {
    bench.panel->FillList(ids);
    bench.panel->LoadRemainingItems();
    state.PauseTiming();
    // The removed tiles go with the next message loop's pass.
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_GiphyFillListAndLoadRemaining)
    ->Apply(bench_smoke::Sizes<100, 1000>)
    ->Unit(benchmark::kMillisecond);

// The custom emoji panel and the sticker service.

// The emoji rain.

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
