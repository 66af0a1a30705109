// Posting and dispatching through the one UI thread's queue and loop.

#include <benchmark/benchmark.h>

#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "win32/Wtl.h"

namespace {

LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_APP) {
    ++*reinterpret_cast<int64_t*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return 0;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void PostAndDispatch(benchmark::State& state) {
  pt::testing::ResetDesktop();
  WNDCLASSW wc{};
  wc.lpfnWndProc = CountingProc;
  wc.lpszClassName = u"PtBenchWindow";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(0, u"PtBenchWindow", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
  int64_t handled = 0;
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&handled));
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) PostMessageW(hwnd, WM_APP, static_cast<WPARAM>(i), 0);
    pt::testing::PumpUntilIdle();
  }
  if (handled != count * static_cast<int64_t>(state.iterations()))
    state.SkipWithError("messages lost");
  state.SetItemsProcessed(handled);
  DestroyWindow(hwnd);
}
BENCHMARK(PostAndDispatch)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
