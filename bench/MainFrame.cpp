// The signed-in main window on the simulated host.
//  - Its layout and paint follow the pixels it covers, not more: at 1920x1080 they cost at
//    most 2.5 times what they cost at 1280x720 (2.25 times the pixels), and at most 3 times
//    what a bare container root of that size and background costs. BM_MainFramePaintRatios
//    times both windows at both sizes in each iteration and reports the counters
//    "1080p_over_720p" and "main_over_bare_1080p" (and the bare root's own ratios).
//  - The badge refresh (hub 43, then the badge timer a second later) walks the messenger's
//    sessions once per count: over 10,000 sessions it costs at most 150 times what it costs
//    over 100 (compare the real time of BM_BadgeRefresh/100 and /10000; the counter
//    "us_per_session" should stay about flat).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <json/json.h>

#include "duilib/UIlib.h"
#include "host/IYLUIProvider.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

// ---- the client ------------------------------------------------------------------------

// The sample data set grown to `sessions` sessions (none: the sample as it is) by group
// sessions of one member. Every tenth one has an unread message and every fiftieth is
// muted, so the badges count both kinds.
bool MakeDataSet(int sessions, sim::DataSet& data, std::string* error) {
  if (!data.LoadFile(sim::DataSet::DefaultPath(), error)) return false;
  if (sessions <= 0) return true;
  Json::Value root = data.Root();
  Json::Value& list = root["sessions"];
  Json::Value& messages = root["messages"];
  for (int i = static_cast<int>(list.size()); i < sessions; ++i) {
    const std::string id = "bench-" + std::to_string(i) + "@groups.sim.local";
    Json::Value session;
    session["id"] = id;
    session["group"] = true;
    session["name"] = "Bench group " + std::to_string(i);
    session["members"].append("bo@sim.local");
    if (i % 50 == 0) session["muted"] = true;
    list.append(session);
    if (i % 10 != 0) continue;
    Json::Value message;
    message["session"] = id;
    message["id"] = "bench-m-" + std::to_string(i);
    message["sender"] = "bo@sim.local";
    message["body"] = "Unread";
    message["time"] = Json::Int64(1700000000000000) + i;
    message["read"] = false;
    messages.append(message);
  }
  Json::StreamWriterBuilder writer;
  return data.LoadText(Json::writeString(writer, root), "bench data set", error);
}

// The module started on the simulated host and signed in, its main window shown with the
// badges counted once. One client at a time: the module is a process-wide singleton.
class Client {
 public:
  explicit Client(int sessions) : sessions_(sessions) {
    pt::testing::ResetDesktop();
    // A screen that takes a 1920x1080 client area with the window's frame around it.
    pt::testing::Screen screen;
    screen.rect = {0, 0, 2560, 1600};
    screen.work = {0, 0, 2560, 1560};
    pt::testing::SetScreens({screen});
    pt::testing::UseManualClock();
    CoInitialize(nullptr);
    root_ = std::make_unique<pt::test::DataRootScope>();
    sim::DataSet data;
    if (!MakeDataSet(sessions, data, &error_)) return;
    host_ = std::make_unique<sim::SimHost>(std::move(data));
    if (!host_->Install()) {
      error_ = "the simulated host did not install";
      return;
    }
    CYLWndContainerTestApi::ResetMode();
    module_ = InitModule();
    auto* provider = dynamic_cast<Vrel::IYLUIProvider*>(module_);
    if (!provider) {
      error_ = "the module did not start";
      return;
    }
    provider->Init(0, 0);
    initDone_ = true;
    pt::testing::PumpUntilIdle();
    host_->Script().SignIn(0);
    pt::testing::PumpUntilIdle();
    CYLWndContainer::GetInstance()->OpenMainFrame();
    pt::testing::PumpUntilIdle();
    for (int ms = 0; ms < 1100; ms += 100) pt::testing::AdvanceClock(100);
    pt::testing::PumpUntilIdle();
    CMainFrameController* controller = GetMainFrameController();
    window_ = controller ? controller->GetMainFrameWindow() : nullptr;
    if (!window_ || !IsWindowVisible(window_->GetHWND())) error_ = "no main window is shown";
  }

  ~Client() {
    if (module_ && initDone_) dynamic_cast<Vrel::IYLUIProvider*>(module_)->Uninit(0);
    if (module_) TermModule(module_);
    pt::testing::PumpUntilIdle();
    if (host_) host_->Uninstall();
    host_.reset();
    CoUninitialize();
    pt::testing::ResetDesktop();
    root_.reset();
  }

  int Sessions() const { return sessions_; }
  const std::string& Error() const { return error_; }
  CMainFrameWindow* Window() const { return window_; }
  sim::SimHost& Host() { return *host_; }

 private:
  int sessions_;
  std::string error_;
  std::unique_ptr<pt::test::DataRootScope> root_;
  std::unique_ptr<sim::SimHost> host_;
  Vrel::IVrelMessageQueueClient* module_ = nullptr;
  bool initDone_ = false;
  CMainFrameWindow* window_ = nullptr;
};

// The client of that many sessions; the one before is shut down first, the last one by main.
Client* g_client = nullptr;

Client& ClientWith(int sessions) {
  if (!g_client || g_client->Sessions() != sessions) {
    delete g_client;
    g_client = nullptr;
    g_client = new Client(sessions);
  }
  return *g_client;
}

// ---- layout and paint ------------------------------------------------------------------

// A window of the kit whose content is one vertical layout with the main window's
// background: what any window of that size costs to lay out and paint.
class BareRootWindow : public Skarn::CKUIWindowBaseImpl {
 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtBenchBareRoot"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE)
      return DoCreateFromText(
          u"<Window size=\"1080,780\"><VerticalLayout bkcolor=\"#FFFFFFFF\"/></Window>",
          u"bare root");
    return Skarn::CKUIWindowBaseImpl::HandleMessage(message, wParam, lParam);
  }
};

// Gives the window a client area of that size; false when it does not take it.
bool SetClientSize(HWND hwnd, int width, int height) {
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

// One full layout and paint, as after a change of the whole content: the tree is laid out
// in the client area again and every pixel is painted.
void LayoutAndPaint(HWND hwnd, DuiLib::CPaintManagerUI* pm) {
  pm->NeedUpdate();
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The window shown and sized, or the reason it is not.
struct Surface {
  HWND hwnd = nullptr;
  DuiLib::CPaintManagerUI* pm = nullptr;
  std::string error;
};

Surface MainSurface(int width, int height) {
  Surface s;
  Client& client = ClientWith(0);
  if (!client.Error().empty()) {
    s.error = client.Error();
    return s;
  }
  s.hwnd = client.Window()->GetHWND();
  s.pm = client.Window()->GetPaintManager();
  if (!SetClientSize(s.hwnd, width, height)) s.error = "the main window did not take the size";
  return s;
}

// Made again when a new client's desktop took the last one away.
BareRootWindow& Bare() {
  static BareRootWindow* bare = new BareRootWindow();
  if (!IsWindow(bare->GetHWND())) bare->Create(nullptr, u"bare", WS_POPUP | WS_VISIBLE, 0);
  return *bare;
}

Surface BareSurface(int width, int height) {
  ClientWith(0);  // the same desktop as the main window's
  Surface s;
  s.hwnd = Bare().GetHWND();
  s.pm = Bare().GetPaintManager();
  if (!s.hwnd) s.error = "no bare window";
  else if (!SetClientSize(s.hwnd, width, height)) s.error = "the bare window did not take the size";
  return s;
}

void RunLayoutAndPaint(benchmark::State& state, Surface s) {
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  LayoutAndPaint(s.hwnd, s.pm);
  for (auto _ : state) LayoutAndPaint(s.hwnd, s.pm);
  state.counters["pixels"] = static_cast<double>(state.range(0) * state.range(1));
}

void BM_MainFrameLayoutAndPaint(benchmark::State& state) {
  RunLayoutAndPaint(
      state, MainSurface(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_MainFrameLayoutAndPaint)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

void BM_BareRootLayoutAndPaint(benchmark::State& state) {
  RunLayoutAndPaint(
      state, BareSurface(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
}
BENCHMARK(BM_BareRootLayoutAndPaint)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

// The mean time of `rounds` layouts and paints after one untimed one, in seconds.
double TimeLayoutAndPaint(const Surface& s, int rounds) {
  LayoutAndPaint(s.hwnd, s.pm);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) LayoutAndPaint(s.hwnd, s.pm);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / rounds;
}

// The three in turn in each iteration, so the ratios compare runs under the same load.
void BM_MainFramePaintRatios(benchmark::State& state) {
  constexpr int kRounds = 5;
  double main720 = 0, main1080 = 0, bare720 = 0, bare1080 = 0;
  for (auto _ : state) {
    Surface s = MainSurface(1280, 720);
    if (s.error.empty()) main720 += TimeLayoutAndPaint(s, kRounds);
    Surface l = MainSurface(1920, 1080);
    if (l.error.empty()) main1080 += TimeLayoutAndPaint(l, kRounds);
    Surface b = BareSurface(1280, 720);
    if (b.error.empty()) bare720 += TimeLayoutAndPaint(b, kRounds);
    Surface c = BareSurface(1920, 1080);
    if (c.error.empty()) bare1080 += TimeLayoutAndPaint(c, kRounds);
    if (!s.error.empty() || !l.error.empty() || !b.error.empty() || !c.error.empty()) {
      state.SkipWithError("a window did not take its size");
      return;
    }
  }
  state.counters["1080p_over_720p"] = main1080 / main720;        // at most 2.5
  state.counters["main_over_bare_1080p"] = main1080 / bare1080;  // at most 3
  state.counters["main_over_bare_720p"] = main720 / bare720;
  state.counters["bare_1080p_over_720p"] = bare1080 / bare720;
}
BENCHMARK(BM_MainFramePaintRatios)->Iterations(20)->Unit(benchmark::kMillisecond);

// ---- badges ----------------------------------------------------------------------------

// What the hub's unread-count notice leads to: the badge timer, then the count of every
// session when it fires a second later.
void BM_BadgeRefresh(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  Client& client = ClientWith(sessions);
  if (!client.Error().empty()) {
    state.SkipWithError(client.Error().c_str());
    return;
  }
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  std::chrono::duration<double, std::micro> spent{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    hub->SendNotification(kNotifyUnreadCountsChanged, 0, 0);
    pt::testing::AdvanceClock(1000);
    spent += std::chrono::steady_clock::now() - start;
  }
  if (state.iterations() > 0)
    state.counters["us_per_session"] =
        spent.count() / static_cast<double>(state.iterations()) / sessions;
}
BENCHMARK(BM_BadgeRefresh)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The last client is shut down once every benchmark ran: the module must stop before the
// statics it started are destroyed.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_client;
  g_client = nullptr;
  return 0;
}
