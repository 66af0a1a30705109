// The outdated-messages tip through the window container over a test window: its window and
// texts, its place once the show timer fires, its link, its closing by the container's
// timer and by the pointer, and the unsupported-message sink's notification.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mainframe/ShadowFrameTestApi.h"
#include "ComposePopupFixture.h"
#include "chat/ResourceIds.h"
#include "chat/services/OutdatedMessagesTipsWnd.h"
#include "chat/services/UnsupportMessagesHelper.h"
#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "support/platform/UiInput.h"
#include "testing/Shell.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/OutdatedMessagesTipsWndTestApi.h"
#include "support/module/ShadowImplTestApi.h"

namespace {

constexpr POINT kOutdatedTipAnchor = {500, 450};
constexpr WCHAR kOutdatedTipHelpAddress[] = u"https://help.example.com/retention";

class OutdatedMessagesTipTest : public ComposePopupFixture {
 protected:
  void Show(BOOL keyboard = FALSE, POINT anchor = kOutdatedTipAnchor) {
    container->ShowOutdatedMessagesTipsWnd(ownerHwnd_, anchor, keyboard, OwnerManager());
    Pump();
  }
  // Shows the tip and lets its show timer fire.
  void ShowAndWait(BOOL keyboard = FALSE) {
    Show(keyboard);
    Advance(COutdatedMessagesTipsWnd::kShowDelayMs);
    Pump();
  }
  COutdatedMessagesTipsWnd* Tip() const { return container->GetOutdatedMessagesTipsWnd(); }
  HWND TipHwnd() const { return Tip() ? Tip()->GetHWND() : nullptr; }
  bool TipShown() const {
    HWND hwnd = TipHwnd();
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd);
  }
  bool TipAlive() const {
    HWND hwnd = TipHwnd();
    return hwnd && IsWindow(hwnd);
  }
  RECT TipRect() const {
    RECT rc{};
    GetWindowRect(TipHwnd(), &rc);
    return rc;
  }
};

TEST_F(OutdatedMessagesTipTest, ItIsMadeHiddenAsAShadowedTopMostToolPopupOfTheOwner) {
  Show();
  HWND hwnd = TipHwnd();
  ASSERT_TRUE(hwnd && IsWindow(hwnd));
  EXPECT_FALSE(IsWindowVisible(hwnd)) << "hidden until the show timer fires";

  WCHAR name[64] = {};
  GetClassNameW(hwnd, name, 64);
  EXPECT_EQ(pt::WideView(name), u"TKCOutdatedMessagesTipsWndClass");
  WCHAR title[64] = {};
  GetWindowTextW(hwnd, title, 64);
  EXPECT_EQ(pt::WideView(title), u"KavoPTUIShadow");
  const DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
  EXPECT_EQ(style & (WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
            static_cast<DWORD>(WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME), 0u);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(exStyle & WS_EX_LAYERED);
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr) << "top-most on its own";
  EXPECT_TRUE(OutdatedMessagesTipsWndTestApi::GetShowTimer(*Tip()).IsRunning());
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetShowTimer(*Tip()).GetElapse(), 500u);
  EXPECT_FALSE(OutdatedMessagesTipsWndTestApi::GetAutoCloseTimer(*Tip()).IsRunning());

  DuiLib::CLabelUI* text = OutdatedMessagesTipsWndTestApi::GetTextControl(*Tip());
  ASSERT_NE(text, nullptr);
  const Vrel::CStringW body = module_res::Text(chat_res::kStringOutdatedMessagesTip);
  ASSERT_FALSE(body.IsEmpty());
  EXPECT_EQ(pt::WideView(text->GetText().GetData()),
            pt::WideView((u"{f 0}" + body + u"{/f}").GetString()));
  EXPECT_EQ(pt::WideView(text->GetName().GetData()), u"text_outdated_tips_info");
  DuiLib::CAccProxyObject* acc = text->GetAccProxyObject();
  ASSERT_NE(acc, nullptr);
  EXPECT_NE(text->GetCustomizeAccRole(), 0) << "announced as a link";
  const std::u16string spoken(pt::WideView(acc->GetDisplayName().GetData()));
  EXPECT_EQ(spoken.find(u'{'), std::u16string::npos)
      << "no markup is read out: " << pt::Utf16ToUtf8(spoken);
  EXPECT_NE(spoken.find(u"Learn more"), std::u16string::npos);
  EXPECT_EQ(spoken.substr(spoken.size() -
                          module_res::Text(chat_res::kWebAddressOutdatedMessagesHelp).GetLength()),
            pt::WideView(module_res::Text(chat_res::kWebAddressOutdatedMessagesHelp).GetString()));
  EXPECT_EQ(pt::WideView(acc->GetSuffixName().GetData()),
            pt::WideView(module_res::Text(chat_res::kStringOutdatedTipLinkSuffix).GetString()));

  // The shadow reaches 12 beside and above the tip and 24 below it, once the tip shows.
  Advance(COutdatedMessagesTipsWnd::kShowDelayMs);
  Pump();
  CShadowFrame* shadow = CShadowImplTestApi::GetShadowFrame(*Tip());
  ASSERT_NE(shadow, nullptr);
  EXPECT_TRUE(CShadowFrameTestApi::HasPicture(*shadow)) << "the bubble picture loads";
  RECT around{};
  shadow->GetShadowRect(&around);
  const RECT rc = TipRect();
  EXPECT_EQ(around.left, rc.left - 12);
  EXPECT_EQ(around.top, rc.top - 12);
  EXPECT_EQ(around.right, rc.right + 12);
  EXPECT_EQ(around.bottom, rc.bottom + 24);
}

TEST_F(OutdatedMessagesTipTest, TheShowTimerPlacesItCentredAboveTheAnchor) {
  struct Row {
    const char* name;
    BOOL keyboard;
  };
  for (const Row& row : {Row{"from the pointer", FALSE}, Row{"from the keyboard", TRUE}}) {
    SCOPED_TRACE(row.name);
    SetForegroundWindow(ownerHwnd_);
    Pump();
    Show(row.keyboard);
    Advance(COutdatedMessagesTipsWnd::kShowDelayMs - 1);
    Pump();
    EXPECT_FALSE(TipShown()) << "not before 500 ms";
    Advance(1);
    Pump();
    ASSERT_TRUE(TipShown());
    EXPECT_FALSE(OutdatedMessagesTipsWndTestApi::GetShowTimer(*Tip()).IsRunning())
        << "it fires once";

    const RECT rc = TipRect();
    EXPECT_GT(rc.right - rc.left, 0);
    EXPECT_GT(rc.bottom - rc.top, 0);
    EXPECT_LE(std::abs((rc.left + rc.right) / 2 - (kOutdatedTipAnchor.x + 5)), 1);
    EXPECT_EQ(rc.bottom, kOutdatedTipAnchor.y - 20);

    DuiLib::CLabelUI* text = OutdatedMessagesTipsWndTestApi::GetTextControl(*Tip());
    ASSERT_NE(text, nullptr);
    if (row.keyboard) {
      EXPECT_EQ(Tip()->GetPaintManager()->GetFocus(), text) << "the keyboard reaches the link";
    } else {
      EXPECT_EQ(GetActiveWindow(), ownerHwnd_) << "the pointer's tip takes no activation";
      EXPECT_NE(Tip()->GetPaintManager()->GetFocus(), text);
    }
  }
}

TEST_F(OutdatedMessagesTipTest, ShowingAgainLeavesOnlyTheNewTip) {
  ShowAndWait();
  HWND first = TipHwnd();
  ASSERT_TRUE(first && IsWindow(first));
  Show(FALSE, POINT{600, 500});
  EXPECT_FALSE(IsWindow(first));
  ASSERT_TRUE(TipAlive());
  EXPECT_FALSE(TipShown()) << "the new tip waits for its own show timer";
  EXPECT_EQ(OutdatedMessagesTipsWndTestApi::GetAnchorPoint(*Tip()).x, 600);
  int tips = 0;
  for (HWND hwnd = FindWindowExW(nullptr, nullptr, u"TKCOutdatedMessagesTipsWndClass", nullptr);
       hwnd; hwnd = FindWindowExW(nullptr, hwnd, u"TKCOutdatedMessagesTipsWndClass", nullptr))
    ++tips;
  EXPECT_EQ(tips, 1);
}

TEST_F(OutdatedMessagesTipTest, TheContainersTimerClosesItUnlessThePointerRestsOnIt) {
  struct Row {
    const char* name;
    void (*between)(OutdatedMessagesTipTest&, HWND);
    bool closes;
  };
  const Row rows[] = {
      {"restarted and left alone", [](OutdatedMessagesTipTest&, HWND) {}, true},
      {"restarted, then hovered",
       [](OutdatedMessagesTipTest&, HWND tip) { SendMessageW(tip, WM_MOUSEHOVER, 0, 0); }, false},
      {"restarted, then stopped by the container",
       [](OutdatedMessagesTipTest&, HWND) {
         CYLWndContainer::GetInstance()->StopOutdatedTipsTimer();
       },
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ShowAndWait();
    HWND tip = TipHwnd();
    ASSERT_TRUE(TipShown());
    container->RestartOutdatedTipsTimer();
    Advance(300);
    Pump();
    container->RestartOutdatedTipsTimer();  // a restart starts the 500 ms again
    Advance(300);
    Pump();
    EXPECT_TRUE(IsWindow(tip));
    row.between(*this, tip);
    Advance(COutdatedMessagesTipsWnd::kAutoCloseMs);
    Pump();
    EXPECT_EQ(!IsWindow(tip), row.closes);
  }
}

TEST_F(OutdatedMessagesTipTest, ThePointerLeavingClosesItAtOnce) {
  ShowAndWait();
  HWND tip = TipHwnd();
  container->RestartOutdatedTipsTimer();
  SendMessageW(tip, WM_MOUSEHOVER, 0, 0);
  SendMessageW(tip, WM_MOUSELEAVE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(tip));
  // The container's calls on a tip whose window went do nothing.
  container->RestartOutdatedTipsTimer();
  container->StopOutdatedTipsTimer();
  Advance(COutdatedMessagesTipsWnd::kAutoCloseMs);
  Pump();
}

TEST_F(OutdatedMessagesTipTest, ThePointerMovingOffTheTipClosesIt) {
  ShowAndWait();
  HWND tip = TipHwnd();
  ASSERT_TRUE(pt::test::UiHover(tip, u"text_outdated_tips_info"));
  EXPECT_TRUE(IsWindow(tip)) << "a pointer on the tip leaves it open";
  SetCursorPos(10, 10);
  Pump();
  EXPECT_FALSE(IsWindow(tip));
}

TEST_F(OutdatedMessagesTipTest, TheLinkOpensTheHelpAddressOutsideTheClick) {
  struct Row {
    const char* name;
    const WCHAR* address;
    bool opens;
  };
  const Row rows[] = {
      {"the app module's address", kOutdatedTipHelpAddress, true},
      {"no address configured", u"", false},
      {"an address the shell opener refuses", u"ftp://example.com/help", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ResetShell();
    Host().Script().SetWebAddress(chat_res::kWebAddressOutdatedMessagesHelp, row.address);
    ShowAndWait();
    HWND tip = TipHwnd();
    ASSERT_TRUE(TipShown());
    // The label's own notification of a followed link.
    Tip()->GetPaintManager()->SendNotify(OutdatedMessagesTipsWndTestApi::GetTextControl(*Tip()),
                                         DUI_MSGTYPE_LINK, 0);
    EXPECT_TRUE(pt::testing::ShellLaunches().empty()) << "nothing opens inside the click";
    pt::test::UiPump();
    const std::vector<pt::ShellLaunchRecord> launches = pt::testing::ShellLaunches();
    ASSERT_EQ(launches.size(), row.opens ? 1u : 0u);
    EXPECT_TRUE(IsWindow(tip)) << "the link leaves the tip open";
    if (!row.opens) continue;
    EXPECT_EQ(launches[0].verb, u"open");
    EXPECT_EQ(launches[0].file, std::u16string(row.address));
    EXPECT_EQ(launches[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(launches[0].window, tip);
  }
}

TEST_F(OutdatedMessagesTipTest, SignOutTakesTheTipAway) {
  ShowAndWait();
  HWND tip = TipHwnd();
  container->DestroyAllExcept();
  EXPECT_FALSE(IsWindow(tip));
  EXPECT_EQ(Tip(), nullptr);
}

// The sink's callback reaches the hub as one record holding its four values in order; a
// missing text arrives empty.
class UnsupportedRecorder : public INotifcationHandler {
 public:
  UnsupportedRecorder() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyUnsupportedMessageResolved, this);
  }
  ~UnsupportedRecorder() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM) override {
    if (id != kNotifyUnsupportedMessageResolved) return;
    const auto* event = HubValue1<kNotifyUnsupportedMessageResolved>(value1);
    heard.push_back(std::to_string(event->code) + "|" + pt::Utf16ToUtf8(event->first.GetString()) +
                    "|" + pt::Utf16ToUtf8(event->second.GetString()) + "|" +
                    pt::Utf16ToUtf8(event->third.GetString()));
  }
  std::vector<std::string> heard;
};

TEST_F(OutdatedMessagesTipTest, TheUnsupportedSinkSendsOneRecordPerCallback) {
  UnsupportedRecorder recorder;
  CUnsupportMessagesHelper sink;
  sink.OnUnsupportedMessages(0, u"", u"pat@sim.local", u"unsup-1");
  sink.OnUnsupportedMessages(7, nullptr, u"s", nullptr);
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"0||pat@sim.local|unsup-1", "7||s|"}));
}

}  // namespace
