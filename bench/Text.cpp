// Measuring many short texts, as a list of labels does when it lays out: 10,000 texts of a
// few words each through GetTextExtentPoint32W on the real (pango) engine, and DrawTextW
// measuring with DT_CALCRECT as DirectUI's render engine does.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

std::vector<std::u16string> ShortTexts() {
  const char* words[] = {"Meeting", "chat",  "Alice",   "Bob", "notes", "today", "shared", "a",
                         "file",    "12:30", "channel", "Zoë", "会议",  "call",  "ended"};
  std::vector<std::u16string> texts;
  for (int i = 0; i < 10000; ++i) {
    std::string text;
    for (int w = 0; w < 1 + i % 4; ++w) {
      if (w) text += ' ';
      text += words[(i * 7 + w * 3) % std::size(words)];
    }
    text += std::to_string(i % 97);
    texts.push_back(pt::Utf8ToUtf16(text));
  }
  return texts;
}

void BM_MeasureShortTexts(benchmark::State& state) {
  pt::testing::UseFixedMetrics(state.range(0) != 0);
  auto texts = ShortTexts();
  HDC hdc = pt::CreateRecordingDC(800, 600, 96);
  for (auto _ : state) {
    long total = 0;
    for (const auto& text : texts) {
      SIZE size{};
      GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &size);
      total += size.cx;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
  DeleteDC(hdc);
  pt::testing::UseFixedMetrics(false);
}
BENCHMARK(BM_MeasureShortTexts)->Arg(0)->Arg(1)->ArgName("fixed")->Unit(benchmark::kMillisecond);

// Texts never seen before (the width cache does not help): what a first layout costs.
void BM_MeasureNewShortTexts(benchmark::State& state) {
  auto texts = ShortTexts();
  HDC hdc = pt::CreateRecordingDC(800, 600, 96);
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::u16string suffix = pt::Utf8ToUtf16(" #" + std::to_string(round++));
    std::vector<std::u16string> fresh;
    for (const auto& text : texts) fresh.push_back(text + suffix);
    state.ResumeTiming();
    long total = 0;
    for (const auto& text : fresh) {
      SIZE size{};
      GetTextExtentPoint32W(hdc, text.c_str(), static_cast<int>(text.size()), &size);
      total += size.cx;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
  DeleteDC(hdc);
}
BENCHMARK(BM_MeasureNewShortTexts)->Unit(benchmark::kMillisecond);

void BM_CalcRectShortTexts(benchmark::State& state) {
  auto texts = ShortTexts();
  HDC hdc = pt::CreateRecordingDC(800, 600, 96);
  for (auto _ : state) {
    long total = 0;
    for (const auto& text : texts) {
      RECT rect{0, 0, 9999, 9999};
      DrawTextW(hdc, text.c_str(), -1, &rect,
                DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_CALCRECT);
      total += rect.right;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
  DeleteDC(hdc);
}
BENCHMARK(BM_CalcRectShortTexts)->Unit(benchmark::kMillisecond);

}  // namespace
