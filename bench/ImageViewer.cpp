// The image viewer's hot paths in a host window built from a layout.
//
// Filling and opening: ClearImages, AddImage per item and ShowImage of the middle item on
// 1,000 and on 10,000 items, the messages of one chat of the simulated messenger, with the
// load of the opened item. Each step is linear in the list at most (the search for the
// opened item is one pass, the load reads one message and never the list), so 10,000 items
// cost at most about 12 times 1,000.
//
// Resizing: 100 WM_SIZE messages reaching the viewer within 10 ms, then its relayout, cost at
// most twice one WM_SIZE and its relayout: the relayouts are coalesced into one.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SimBenchClient.h"
#include "controls/ControlFactory.h"
#include "controls/ImageViewerUI.h"
#include "duilib/UIlib.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

const char16_t kLayout[] =
    u"<Window size=\"900,700\"><HorizontalLayout name=\"chat_area\">"
    u"<VerticalLayout name=\"chat_panel\"><Control name=\"chat_panel_list\"/></VerticalLayout>"
    u"<ImageViewer/></HorizontalLayout></Window>";

class CHost : public CWindowWnd, public IDialogBuilderCallback {
 public:
  CPaintManagerUI pm;
  CControlUI* CreateControl(LPCTSTR className) override {
    if (CompareNoCase(pt::WideView(className), u"ImageViewer") == 0)
      return CImageViewerUI::GetInstance(&pm, this);
    return CreateCommonControl(className);
  }
  CControlUI* CreateControlEx(LPCTSTR, CPaintManagerUI*) override { return nullptr; }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"ImageViewerBenchHost"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      pm.Init(m_hWnd);
      CDialogBuilder builder;
      CControlUI* root = builder.Create(kLayout, nullptr, this, &pm);
      if (!root) return -1;
      pm.AttachDialog(root);
      return 0;
    }
    LRESULT result = 0;
    if (pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

// One host window with the viewer shown in it.
class Scene {
 public:
  // Inside the running module of a benchmark client, which deletes the viewer when it stops.
  Scene() {
    hwnd = host.Create(nullptr, u"bench", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700);
    viewer = CImageViewerUI::GetExisting();
    if (!hwnd || !viewer) return;
    auto* area =
        static_cast<CContainerUI*>(host.pm.FindControl(u"chat_area")->GetInterface(u"Container"));
    CImageViewerUI::SetHostContainer(&host.pm, area);
    CImageViewerUI::AddImage(true, false, u"m0", u"s", 0);
    CImageViewerUI::ShowImage(&host.pm, u"m0", 0, false);
    pt::testing::PumpUntilIdle();
  }
  ~Scene() {
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
    pt::testing::PumpUntilIdle();
  }
  bool Ok() const { return hwnd && viewer; }

  CHost host;
  HWND hwnd = nullptr;
  CImageViewerUI* viewer = nullptr;
};

void BM_FillAndShow(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ns_kavo_messager::IMessengerSession* session = bench_sim::BulkChat(state, count);
  if (!session) return;
  const Vrel::CStringW sessionId(session->GetSessionId());
  std::vector<Vrel::CStringW> ids;
  for (int i = 0; i < count; ++i) ids.emplace_back(session->GetMessageAt(i)->GetMessageId());
  Scene scene;
  if (!scene.Ok()) {
    state.SkipWithError("no viewer");
    return;
  }
  for (auto _ : state) {
    CImageViewerUI::ClearImages();
    for (const Vrel::CStringW& id : ids) CImageViewerUI::AddImage(true, false, id, sessionId, 0);
    CImageViewerUI::ShowImage(&scene.host.pm, ids[static_cast<size_t>(count / 2)], 0, false);
  }
}
BENCHMARK(BM_FillAndShow)->Arg(1000)->Arg(10000);

void BM_SizeBurstAndRelayout(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  Scene scene;
  if (!scene.Ok()) {
    state.SkipWithError("no viewer");
    return;
  }
  const int sizes = static_cast<int>(state.range(0));
  bool handled = false;
  for (auto _ : state) {
    for (int i = 0; i < sizes; ++i) scene.viewer->MessageHandler(WM_SIZE, 0, 0, handled);
    pt::testing::AdvanceClock(10);
  }
}
BENCHMARK(BM_SizeBurstAndRelayout)->Arg(1)->Arg(100);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
