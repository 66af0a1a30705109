// The home page of the signed-in main window on the simulated host, with a bulk meeting set.
//  - Its layout and paint follow the pixels it covers: at 1920x1080 they cost at most 2.5
//    times what they cost at 1280x720. BM_HomePagePaintRatio times both sizes in each
//    iteration and reports "1080p_over_720p" (at most 2.5); the button area's relayout runs
//    once per size change at most ("action_layouts_per_size", at most 1).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <json/json.h>

#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/home/HomePageController.h"
#include "mainframe/home/HomePagePanel.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "support/module/HomePagePanelTestApi.h"

namespace {

constexpr int kHplBenchKey = -60;
constexpr int kHplMeetings = 1000;

bool HplDataSet(sim::DataSet& data, std::string* error) {
  if (!data.LoadFile(sim::DataSet::DefaultPath(), error)) return false;
  Json::Value root = data.Root();
  Json::Value& list = root["meetings"];
  list = Json::Value(Json::arrayValue);
  for (int i = 0; i < kHplMeetings; ++i) {
    Json::Value m;
    m["number"] = Json::Int64(20000000000LL + i);
    m["topic"] = "Bench meeting " + std::to_string(i);
    char start[32];
    std::snprintf(start, sizeof start, "2026-01-%02dT%02d:%02d:00Z", 5 + i / 96, (i / 4) % 24,
                  (i % 4) * 15);
    m["start"] = start;
    m["duration"] = 30;
    list.append(m);
  }
  Json::StreamWriterBuilder writer;
  return data.LoadText(Json::writeString(writer, root), "bench data set", error);
}

CHomePagePanel* HplPanel() {
  CMainFrameController* frame = GetMainFrameController();
  auto* page = frame ? dynamic_cast<CHomePageController*>(
                           frame->FindChildController(CHomePageController::kControllerId))
                     : nullptr;
  return page ? page->GetPanel() : nullptr;
}

// The main window on its home page; the reason when it is not there.
struct HplSurface {
  HWND hwnd = nullptr;
  DuiLib::CPaintManagerUI* pm = nullptr;
  CHomePagePanel* panel = nullptr;
  std::string error;
};

HplSurface HplStart() {
  HplSurface s;
  bench_sim::Client& client = bench_sim::ClientWith(
      kHplBenchKey, kHplMeetings, [](sim::SimHost&) { return std::string(); },
      [](sim::DataSet& data, std::string* error) { return HplDataSet(data, error); });
  if (!client.Error().empty()) {
    s.error = client.Error();
    return s;
  }
  s.hwnd = GetMainFrameHwnd();
  s.panel = HplPanel();
  s.pm = s.panel ? s.panel->GetManager() : nullptr;
  if (!s.hwnd || !s.pm) s.error = "no main window with a home page";
  return s;
}

bool HplSetClientSize(HWND hwnd, int width, int height) {
  RECT rc{0, 0, width, height};
  AdjustWindowRectEx(&rc, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  SetWindowPos(hwnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  pt::testing::PumpUntilIdle();
  RECT client{};
  GetClientRect(hwnd, &client);
  return client.right == width && client.bottom == height;
}

void HplLayoutAndPaint(const HplSurface& s) {
  s.pm->NeedUpdate();
  RedrawWindow(s.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void BM_HomePageLayoutAndPaint(benchmark::State& state) {
  HplSurface s = HplStart();
  if (s.error.empty() &&
      !HplSetClientSize(s.hwnd, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))))
    s.error = "the main window did not take the size";
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  HplLayoutAndPaint(s);
  for (auto _ : state) HplLayoutAndPaint(s);
  state.counters["pixels"] = static_cast<double>(state.range(0) * state.range(1));
}
BENCHMARK(BM_HomePageLayoutAndPaint)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

double HplTime(const HplSurface& s, int rounds) {
  HplLayoutAndPaint(s);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) HplLayoutAndPaint(s);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / rounds;
}

// Both sizes in turn in each iteration, so the ratio compares runs under the same load.
void BM_HomePagePaintRatio(benchmark::State& state) {
  constexpr int kRounds = 5;
  HplSurface s = HplStart();
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  double small = 0, large = 0;
  int sizeChanges = 0;
  const int layoutsBefore = CHomePagePanelTestApi::GetActionLayoutCount(*s.panel);
  for (auto _ : state) {
    if (!HplSetClientSize(s.hwnd, 1280, 720)) break;
    small += HplTime(s, kRounds);
    if (!HplSetClientSize(s.hwnd, 1920, 1080)) break;
    large += HplTime(s, kRounds);
    sizeChanges += 2;
  }
  if (sizeChanges == 0) {
    state.SkipWithError("the main window did not take its size");
    return;
  }
  state.counters["1080p_over_720p"] = large / small;  // at most 2.5
  state.counters["action_layouts_per_size"] =
      static_cast<double>(CHomePagePanelTestApi::GetActionLayoutCount(*s.panel) - layoutsBefore) /
      sizeChanges;
}
BENCHMARK(BM_HomePagePaintRatio)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
