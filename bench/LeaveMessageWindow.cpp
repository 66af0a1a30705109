// One keystroke in the leave-a-message window's message box: each change trims the message
// once to decide the send button and lays nothing out unless a visibility changes, so a
// message ten times as long should cost at most twelve times as much per keystroke (50,000
// characters against 5,000).

#include <benchmark/benchmark.h>

#include <string>

#include "account/dialogs/LeaveMsgWnd.h"
#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

bool LmbUseResources() {
  static const bool ready = [] {
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return false;
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    return true;
  }();
  return ready;
}

void BM_LeaveMessageKeystroke(benchmark::State& state) {
  if (!LmbUseResources()) {
    state.SkipWithError("the resource library is missing");
    return;
  }
  CleaveMsgWnd window;
  HWND hwnd = window.Create(nullptr, u"", WS_POPUP, 0, 0, 0, 0, 0);
  auto* control = hwnd ? window.GetPaintManager()->FindControl(u"rich_comment") : nullptr;
  auto* edit =
      control ? static_cast<DuiLib::CRichEditUI*>(control->GetInterface(u"RichEdit")) : nullptr;
  if (!edit) {
    state.SkipWithError("the window has no message box");
    return;
  }
  // Words with spaces at both ends, so the trim has work at each end.
  std::u16string message = u"   ";
  while (static_cast<int64_t>(message.size()) < state.range(0)) message += u"the echo was bad ";
  edit->SetText(message.c_str());
  const long end = static_cast<long>(message.size());
  for (auto _ : state) {
    edit->SetSel(end, end);
    edit->ReplaceSel(u"x");
    edit->SetSel(end, end + 1);
    edit->ReplaceSel(u"");
  }
  DestroyWindow(hwnd);
  pt::testing::PumpUntilIdle();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeaveMessageKeystroke)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
