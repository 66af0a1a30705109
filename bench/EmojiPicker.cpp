// Benchmarks of the Unicode emoji panel on a generated catalogue of n emojis in nine
// categories, on the simulated host after the sign-in.
//
// BuildCategories with 3,000 emojis costs at most 35 times 100: one cell per emoji, each
// found by one map lookup. Search over 3,000 cells costs at most 35 times 100: one substring
// test per cell. OnSkinToneChanged re-toning 3,000 cells costs at most 35 times 100: one
// variant lookup per cell. The first paint after a build with 3,000 emojis costs at most
// 4 times 100: only the cells inside the panel load their pictures. 1,000 arrow keys in
// 3,000 cells cost at most 2 times in 100: constant work and at most one scroll a move; the
// walk turns back at either end of the grid, so both sizes keep moving and scrolling.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatTaskQueue.h"
#include "emoji/EmojiHelper.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/EmojiPanelTestWindow.h"
#include "support/module/UnicodeEmojiPanelTestApi.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kEmojiPickerBenchLabels[] = {
    u"Smileys & People", u"Animals & Nature", u"Food & Drink", u"Activity",  u"Travel & Places",
    u"Objects",          u"Symbols",          u"Flags",        u"Odd things"};

// The signed-in client's catalogue made n emojis (":bench_<k>:", every third with a tone
// variant) in nine categories, once per client; false, with the benchmark skipped, when the
// client did not start.
bool FillEmojiPickerBenchCatalogue(benchmark::State& state, int n) {
  bench_sim::Client& client =
      bench_sim::ClientWith(-103, n, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return false;
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* catalogue = chat ? chat->GetEmojiHelper() : nullptr;
  if (!catalogue) {
    state.SkipWithError("no catalogue");
    return false;
  }
  if (catalogue->FindEmojiByShortName(u":bench_0:")) return true;
  // The sign-in's load of the demo pack ends first, or it would replace what is made here.
  if (ChatTaskQueue* tasks = chat->GetTaskQueue()) tasks->WaitUntilIdle(30000);
  pt::testing::PumpUntilIdle();
  EmojiHelperTestApi::ClearCatalogue(*catalogue);
  std::vector<std::vector<Vrel::CStringW>> texts(9);
  for (int k = 0; k < n; ++k) {
    char code[16];
    std::snprintf(code, sizeof code, "%x", 0x1F300 + k);
    const std::u16string name = u":bench_" + pt::Utf8ToUtf16(std::to_string(k)) + u":";
    IEmojiItem* emoji = EmojiHelperTestApi::AddCatalogueEmoji(*catalogue, code, {}, name.c_str());
    EmojiHelperTestApi::AddShortName(*catalogue, name.c_str(), emoji);
    texts[k % 9].push_back(emoji->GetText());
    if (k % 3 == 0) {
      const std::string toned = std::string(code) + "-1f3fd";
      IEmojiItem* variant = EmojiHelperTestApi::AddCatalogueEmoji(*catalogue, toned);
      variant->SetDiversity(u"1f3fd");
      emoji->AddDiversity(variant->GetText());
    }
  }
  for (int c = 0; c < 9; ++c) {
    const std::u16string order = pt::Utf8ToUtf16(std::to_string(c + 1));
    EmojiHelperTestApi::AddCategory(*catalogue, order.c_str(), order.c_str(),
                                    kEmojiPickerBenchLabels[c], texts[c]);
  }
  EmojiHelperTestApi::SetLoaded(*catalogue, true);
  return true;
}

// A panel over the catalogue of n emojis for one benchmark, gone with it (before the
// client stops).
struct EmojiPickerBenchPanel {
  EmojiPickerBenchPanel(benchmark::State& state, int n) {
    if (!FillEmojiPickerBenchCatalogue(state, n)) return;
    window = std::make_unique<pt::test::CPanelTestWindow>();
    if (!window->Create(nullptr, u"picker bench", WS_POPUP | WS_VISIBLE, 0, {0, 0, 275, 360}) ||
        !window->Panel()) {
      state.SkipWithError("the panel did not open");
      window.reset();
      return;
    }
    window->Layout();
  }
  ~EmojiPickerBenchPanel() {
    if (window) DestroyWindow(window->GetHWND());
  }
  pt::test::CPanelTestWindow* get() const { return window.get(); }
  std::unique_ptr<pt::test::CPanelTestWindow> window;
};

void BM_BuildCategories(benchmark::State& state) {
  EmojiPickerBenchPanel bench(state, int(state.range(0)));
  pt::test::CPanelTestWindow* window = bench.get();
  if (!window) return;
  for (auto _ : state) window->Panel()->BuildCategories();
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_BuildCategories)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_Search(benchmark::State& state) {
  EmojiPickerBenchPanel bench(state, int(state.range(0)));
  pt::test::CPanelTestWindow* window = bench.get();
  if (!window) return;
  window->Panel()->BuildCategories();
  // A text every cell is tested against and one in ten matches.
  const Vrel::CStringW text(u"0:");
  for (auto _ : state) window->Panel()->Search(text);
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Search)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_OnSkinToneChanged(benchmark::State& state) {
  EmojiPickerBenchPanel bench(state, int(state.range(0)));
  pt::test::CPanelTestWindow* window = bench.get();
  if (!window) return;
  window->Panel()->BuildCategories();
  CEmojiHelper* catalogue = GetChatUIManager()->GetEmojiHelper();
  bool toned = false;
  for (auto _ : state) {
    toned = !toned;
    EmojiHelperTestApi::SetSkinTone(*catalogue, toned ? u"1f3fd" : u"");
    window->Panel()->OnSkinToneChanged();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_OnSkinToneChanged)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_FirstPaintAfterBuild(benchmark::State& state) {
  EmojiPickerBenchPanel bench(state, int(state.range(0)));
  pt::test::CPanelTestWindow* window = bench.get();
  if (!window) return;
  for (auto _ : state) {
    state.PauseTiming();
    window->Panel()->BuildCategories();
    state.ResumeTiming();
    window->Paint();
  }
}
BENCHMARK(BM_FirstPaintAfterBuild)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_ArrowKeys(benchmark::State& state) {
  EmojiPickerBenchPanel bench(state, int(state.range(0)));
  pt::test::CPanelTestWindow* window = bench.get();
  if (!window) return;
  CUnicodeEmojiPanelUI* panel = window->Panel();
  panel->BuildCategories();
  window->Paint();
  UnicodeEmojiPanelTestApi keys(panel);
  for (auto _ : state) {
    panel->SetKeyboardPosition(3, 0);
    // Three steps right and one down, turning back (left and up) at either end of the
    // grid: a small grid would otherwise run out after a few dozen keys and leave the
    // rest of them moving and scrolling nothing.
    bool forward = true;
    for (int i = 0; i < 1000; ++i) {
      const int container = keys.ContainerIndex();
      const int cell = keys.CellIndex();
      if (forward) panel->OnKeyDown(i % 4 == 3 ? VK_DOWN : VK_RIGHT);
      else panel->OnKeyDown(i % 4 == 3 ? VK_UP : VK_LEFT);
      if (keys.ContainerIndex() == container && keys.CellIndex() == cell) forward = !forward;
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_ArrowKeys)->Arg(100)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
