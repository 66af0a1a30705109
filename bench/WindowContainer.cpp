// Benchmarks of the window container's shared chat popups and of the avatars' sink, on the
// simulated host after the sign-in.
//
// 1,000 showings of the emoji picker from one chat window cost at most 0.3 times 1,000
// showings that alternate between two chat windows: the picker's window is made again only
// when its owner changes, and otherwise only placed and shown (BM_PickerShowings: the owner
// changes every n showings, 1 alternating and 1000 never).
//
// Hiding the chat popups with all four of them shown costs at most 2 times hiding them with
// none shown: each shown popup is only hidden, and none is made, destroyed or laid out
// (BM_HideChatPopups: n popups shown, 0 and 4).
//
// 10,000 hover notifications of an avatar whose sink is the chat pages' avatar helper cost at
// most 1.2 times those of an avatar without a sink: the helper hands a hover back at once
// (BM_AvatarNotifications: 0 without the helper, 1 with it).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/AtListWnd.h"
#include "chat/input/ChatSlashCommandWnd.h"
#include "chat/input/IAtListWndSink.h"
#include "chat/input/ImagePreviewWnd.h"
#include "controls/NewAvatarHelper.h"
#include "duilib/UIlib.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "skarn/NewAvatarUI.h"
#include "support/module/WndContainerTestApi.h"
#include "win32/Win32.h"

namespace {

// A chat-like window with its paint manager: the owner the popups follow.
class ContainerBenchOwner final : public DuiLib::CWindowWnd {
 public:
  bool Open(int x) {
    HWND hwnd = Create(nullptr, u"owner", WS_POPUP | WS_VISIBLE, 0, x, 100, 600, 500);
    if (hwnd) pm.Init(hwnd);
    return hwnd != nullptr;
  }
  ~ContainerBenchOwner() override {
    if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
  }
  DuiLib::CPaintManagerUI pm;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtContainerBenchOwner"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = 0;
    if (pm.GetPaintWindow() && pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

// The signed-in client; false, with the benchmark skipped, when it did not start.
bool ContainerBenchClient(benchmark::State& state) {
  bench_sim::Client& client =
      bench_sim::ClientWith(-110, 0, [](sim::SimHost&) { return std::string(); });
  return bench_sim::Started(state, client);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PickerShowings(benchmark::State& state) {
  if (!ContainerBenchClient(state)) return;
  ContainerBenchOwner main, docked;
  if (!main.Open(100) || !docked.Open(800)) {
    state.SkipWithError("the chat windows did not open");
    return;
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  const int run = static_cast<int>(state.range(0));
  const RECT anchor = {300, 500, 320, 520};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000; ++i) {
      ContainerBenchOwner& owner = (i / run) % 2 ? docked : main;
      container->ShowEmojiSelectWnd(&owner.pm, nullptr, anchor, 0, 0, 1);
      container->HideEmojiSelectWnd();
    }
    state.SetIterationTime(SecondsSince(start));
  }
  CEmojiSelectWnd* picker = container->GetEmojiSelectWnd();
  if (!picker || !picker->GetHWND() || !::IsWindow(picker->GetHWND()))
    state.SkipWithError("the picker did not show");
  state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_PickerShowings)->Arg(1)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

class ContainerBenchAtSink final : public IAtListWndSink {
 public:
  void OnAtListChoose(const Vrel::CStringW&, const Vrel::CStringW&, int) override {}
};

class ContainerBenchSlashSink final : public ISlashCommandWndSink {
 public:
  void OnSlashCommandSelected(const Vrel::CStringW&, const Vrel::CStringW&) override {}
  void OnSlashPopupClosing() override {}
  int GetSlashPopupPlacement(POINT& anchor, int& minWidth) override {
    anchor = {400, 500};
    minWidth = 300;
    return minWidth;
  }
  void CommitSlashCommand(int) override {}
};

// The windows of the four popups the hide takes, each made once by its own show.
std::vector<HWND> ShowChatPopupsOnce(HWND owner, DuiLib::CPaintManagerUI& pm,
                                     ContainerBenchAtSink& atSink,
                                     ContainerBenchSlashSink& slashSink) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  const ns_kavo_messager::IdList ids = {u"design-team@groups.sim.local", u"alex@sim.local",
                                        u"kim@sim.local"};
  container->ShowAtListWnd(owner, u"design-team@groups.sim.local", 1, GetSessionService(), &atSink,
                           POINT{400, 500}, ids, 1, TRUE, 0, 100);
  tagSlashCommand command;
  command.first = u"standup-bot@sim.local";
  command.word = u"/standup today";
  command.third = u"Post today's update";
  container->ShowSlashCommandWnd(owner, u"standup-bot@sim.local", &slashSink, POINT{400, 500}, 300,
                                 {command}, false, owner);
  container->ShowFontStyleWnd(u"compose", &pm, nullptr, 100, POINT{400, 500});
  container->ShowImagePreviewWnd(u"C:\\bench.png", POINT{400, 500}, &pm, 0, TRUE);
  pt::testing::PumpUntilIdle();
  std::vector<HWND> windows = {
      container->GetAtListWndHwnd(), container->GetSlashCommandWndHwnd(),
      container->GetFontStyleWnd() ? container->GetFontStyleWnd()->GetHWND() : nullptr,
      CYLWndContainerTestApi::GetImagePreviewWnd(*container)
          ? CYLWndContainerTestApi::GetImagePreviewWnd(*container)->GetHWND()
          : nullptr};
  for (HWND hwnd : windows)
    if (!hwnd || !::IsWindow(hwnd)) return {};
  return windows;
}

void BM_HideChatPopups(benchmark::State& state) {
  if (!ContainerBenchClient(state)) return;
  ContainerBenchOwner owner;
  if (!owner.Open(100)) {
    state.SkipWithError("the chat window did not open");
    return;
  }
  ContainerBenchAtSink atSink;
  ContainerBenchSlashSink slashSink;
  const std::vector<HWND> popups = ShowChatPopupsOnce(owner.GetHWND(), owner.pm, atSink, slashSink);
  if (popups.empty()) {
    state.SkipWithError("a chat popup was not made");
    return;
  }
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->HideChatPopups();
  const size_t shown = static_cast<size_t>(state.range(0));
  for (auto _ : state) {
    // Shown again as their own shows leave them, outside the measured hide.
    for (size_t i = 0; i < shown; ++i) ::ShowWindow(popups[i], SW_SHOWNA);
    const auto start = std::chrono::steady_clock::now();
    container->HideChatPopups();
    state.SetIterationTime(SecondsSince(start));
  }
  for (HWND hwnd : popups)
    if (::IsWindowVisible(hwnd)) state.SkipWithError("a popup stayed shown");
  container->DestroyAtListWndFor(&atSink);
  container->ForgetSlashCommandSink(&slashSink);
}
BENCHMARK(BM_HideChatPopups)->Arg(0)->Arg(4)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AvatarNotifications(benchmark::State& state) {
  if (!ContainerBenchClient(state)) return;
  CChatUIManager* chat = GetChatUIManager();
  ContainerBenchOwner owner;
  if (!chat || !chat->GetAvatarSink() || !owner.Open(100)) {
    state.SkipWithError("no avatar sink or no window");
    return;
  }
  Skarn::CNewAvatarUI avatar;
  avatar.SetManager(&owner.pm, nullptr, false);
  avatar.SetSesssionID(u"alex@sim.local");
  avatar.SetShowTipInfoType(1);
  if (state.range(0)) avatar.SetNotifyHandler(chat->GetAvatarSink());
  DuiLib::TEventUI event = {};
  event.pSender = &avatar;
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      event.Type = i % 2 ? DuiLib::UIEVENT_MOUSELEAVE : DuiLib::UIEVENT_MOUSEENTER;
      avatar.DoEvent(event);
    }
  }
  avatar.SetNotifyHandler(nullptr);
  state.SetItemsProcessed(int64_t(state.iterations()) * 10000);
}
BENCHMARK(BM_AvatarNotifications)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
