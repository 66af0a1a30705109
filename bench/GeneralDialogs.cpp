// The rich message box fitted to its body: the body is loaded once, and each fit lays its
// text out, so a body ten times as long should cost at most twelve times as much to fit
// (100,000 characters against 10,000).

#include <benchmark/benchmark.h>

#include <string>

#include "account/dialogs/RichMsgBox.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

bool UseResources() {
  static const bool ready = [] {
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return false;
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    return true;
  }();
  return ready;
}

// Paragraphs of words, some bold, some linked, up to `length` characters of text.
std::u16string Body(int64_t length) {
  std::u16string body;
  int64_t text = 0;
  for (int i = 0; text < length; ++i) {
    const std::u16string words = u"These terms apply to every meeting and chat of the account. ";
    if (i % 5 == 0) {
      body += u"<p><b>" + words + u"</b>";
    } else if (i % 7 == 0) {
      body += u"<a href=\"https://example.com/terms\">" + words + u"</a></p>";
    } else {
      body += words;
    }
    text += static_cast<int64_t>(words.size());
  }
  return body;
}

void BM_RichMsgBoxFitToContent(benchmark::State& state) {
  if (!UseResources()) {
    state.SkipWithError("the resource library is missing");
    return;
  }
  pt::testing::ScopedFixedMetrics fixed;
  RichMsgBox box;
  RichMsgBoxContent content;
  content.caption = u"Terms of use";
  content.body = Body(state.range(0));
  content.hint = u"Read the terms before you go on.";
  content.okText = u"Accept";
  content.cancelText = u"Decline";
  box.SetContent(content);
  HWND hwnd = box.Create(nullptr, u"", WS_POPUP, 0, 0, 0, 0, 0);
  if (!hwnd) {
    state.SkipWithError("the box has no window");
    return;
  }
  box.ApplyContent();
  for (auto _ : state) box.FitToContent();
  DestroyWindow(hwnd);
  pt::testing::PumpUntilIdle();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RichMsgBoxFitToContent)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
