// The module's message filter with the shortcut manager's accelerators. Every keyboard and
// mouse message of the UI thread passes the filter while the main window is shown, and most
// of them match no shortcut: over a stream of 10,000 such messages the full accelerator table
// should cost at most twice what the same stream costs with no table.

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "host/IVrelMessageQueueClient.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/ShortcutMgr.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/DataSet.h"
#include "sim/SimHost.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

struct QuietSink final : CAcceleratorAcionSink {
  void OnShortcutTextChanged(WORD, const Vrel::CStringW&) override {}
  void OnShortcutCommand(WORD) override { ++fired; }
  long long fired = 0;
};

// The module on the simulated host, signed in with its main window shown.
CYLPTUI* SignedInModule() {
  static CYLPTUI* ui = [] {
    static pt::test::DataRootScope root;
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    CoInitialize(nullptr);
    std::string error;
    sim::DataSet data;
    if (!data.LoadFile(sim::DataSet::DefaultPath(), &error)) return static_cast<CYLPTUI*>(nullptr);
    static sim::SimHost host(std::move(data));
    host.Install();
    Vrel::IVrelMessageQueueClient* module = InitModule();
    if (auto* provider = dynamic_cast<Vrel::IYLUIProvider*>(module)) provider->Init(0, 0);
    CYLWndContainer::GetInstance()->OpenMainFrame();
    pt::testing::PumpUntilIdle();
    host.Script().SignIn(0);
    pt::testing::PumpUntilIdle();
    return GetYLPTUI();
  }();
  return ui;
}

// Letters typed, the mouse moved and clicked: none of them a shortcut.
std::vector<MSG> Stream(HWND hwnd, int count) {
  std::vector<MSG> messages;
  messages.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    MSG m{};
    m.hwnd = hwnd;
    switch (i % 4) {
      case 0:
        m.message = WM_KEYDOWN;
        m.wParam = 'A' + static_cast<WPARAM>(i % 26);
        break;
      case 1:
        m.message = WM_KEYUP;
        m.wParam = 'A' + static_cast<WPARAM>(i % 26);
        break;
      case 2:
        m.message = WM_MOUSEMOVE;
        m.lParam = MAKELPARAM(i % 300, i % 200);
        break;
      default:
        m.message = WM_LBUTTONDOWN;
        m.lParam = MAKELPARAM(10, 10);
        break;
    }
    messages.push_back(m);
  }
  return messages;
}

void RunFilter(benchmark::State& state, bool withTable) {
  CYLPTUI* module = SignedInModule();
  if (!module) {
    state.SkipWithError("the sample data set cannot be read");
    return;
  }
  HWND mainFrame = GetMainFrameHwnd();
  if (!mainFrame || !IsWindowVisible(mainFrame)) {
    state.SkipWithError("the main window is not shown");
    return;
  }
  static QuietSink sink;
  CShortcutMgr* shortcuts = CShortcutMgr::GetInstance();
  shortcuts->Uninit();
  if (withTable) shortcuts->Init(module, &sink);
  std::vector<MSG> messages = Stream(mainFrame, 10000);
  for (auto _ : state) {
    int consumed = 0;
    for (MSG& m : messages) consumed += module->PreTranslateMessage(&m) ? 1 : 0;
    benchmark::DoNotOptimize(consumed);
  }
  if (sink.fired != 0) state.SkipWithError("a message of the stream fired a shortcut");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
  shortcuts->Uninit();
  sink.fired = 0;
}

void BM_FilterWithoutTable(benchmark::State& state) { RunFilter(state, false); }
void BM_FilterWithFullTable(benchmark::State& state) { RunFilter(state, true); }
BENCHMARK(BM_FilterWithoutTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterWithFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
