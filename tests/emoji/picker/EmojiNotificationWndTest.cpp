// The dark tip at alex's emoji button: shown through the window container for a chat, it
// closes itself 2 s later, never takes the activation or the focus, and shows nothing while
// the picker is up or the chat's window is not the active one.

#include <string>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "emoji/picker/EmojiNotificationWnd.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/picker/PanelFixture.h"
#include "module/YLWndContainer.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"
#include "support/module/WndContainerTestApi.h"

namespace emoji_notification_test {

constexpr char16_t kAlex[] = u"alex@sim.local";

// Each test starts with alex's chat open in the main frame and its window active. A test then asks
// the container for a tip, moves the clock with Advance, and lets queued messages run with Pump
// before it looks at the window through Tip or TipShown.
class EmojiNotificationWndTest : public pt::test::PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the rest would run on a half-built fixture.
    if (HasFatalFailure()) return;
    LoadCatalogue({{"people", "Smileys & People", 3}});
    if (HasFatalFailure()) return;
    container = CYLWndContainer::GetInstance();
    container->OpenMainFrame();
    Pump();
    auto* page =
        dynamic_cast<CChatMsgController*>(GetChatUIManager()->OpenChatSession(kAlex, 1, 1));
    ASSERT_NE(page, nullptr);
    // The page starts its first load after this delay, so the clock has to pass it before the
    // panel and its button are asked for.
    Advance(CChatMsgController::kFirstLoadDelayMs);
    Pump();
    chat = page->GetPanel();
    ASSERT_NE(chat, nullptr);
    button = chat->GetInputBoxHelper().GetEmojiButton();
    ASSERT_NE(button, nullptr);
    owner = chat->GetManager()->GetPaintWindow();
    // A tip is shown only while the chat's window is the active one, so the tests that expect a
    // tip depend on this call.
    SetActiveWindow(owner);
    Pump();
  }
  void TearDown() override {
    // TearDown also runs after a SetUp that stopped early, when the container may still be null.
    if (container) {
      container->CloseEmojiNotificationWnd();
      container->HideEmojiSelectWnd();
    }
    PanelFixture::TearDown();
  }
  // Null stands for three cases alike: no tip object, a tip without a handle, and a handle whose
  // window has been destroyed.
  HWND Tip() const {
    CEmojiNotificationWnd* tip = CYLWndContainerTestApi::GetEmojiNotificationWnd(*container);
    HWND hwnd = tip ? tip->GetHWND() : nullptr;
    return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
  }
  bool TipShown() const { return Tip() && IsWindowVisible(Tip()); }
  // Hovers and clicks at the centre of the button, in the owner's client coordinates. The click
  // opens the picker from a timer, so the clock moves by the shortest period a Windows timer can
  // have before the messages are pumped.
  void OpenPicker() {
    RECT rc = button->GetPos();
    const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
    pt::testing::MoveMouse(owner, x, y);
    pt::testing::Click(owner, x, y);
    Advance(USER_TIMER_MINIMUM);
    Pump();
  }
  bool PickerShown() const {
    CEmojiSelectWnd* picker = container->GetEmojiSelectWnd();
    return picker && picker->GetHWND() && IsWindowVisible(picker->GetHWND());
  }

  CYLWndContainer* container = nullptr;
  CChatMsgPanel* chat = nullptr;
  DuiLib::CControlUI* button = nullptr;
  HWND owner = nullptr;
};

TEST_F(EmojiNotificationWndTest, TheTipShowsAboveTheButtonAndClosesItselfTwoSecondsLater) {
  container->ShowEmojiNotificationWnd(kAlex, u"This sticker is there already");
  Pump();
  ASSERT_TRUE(TipShown());
  WCHAR className[64] = {};
  GetClassNameW(Tip(), className, 64);
  EXPECT_EQ(std::u16string(className), u"TKNewTooltipWndClass");
  EXPECT_EQ(CYLWndContainerTestApi::GetEmojiNotificationWnd(*container)->GetSessionId(),
            Vrel::CStringW(kAlex));
  RECT tip, anchor = button->GetPos();
  GetWindowRect(Tip(), &tip);
  // GetWindowRect answers in screen coordinates while the button's position is relative to its
  // window. A count of 2 converts the rectangle as its two corner points.
  MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&anchor), 2);
  EXPECT_LE(tip.bottom, anchor.top + 2) << "above the button";
  // This and the next check ask for a horizontal overlap with the button, not for exact centring.
  EXPECT_LT(tip.left, anchor.right);
  EXPECT_GT(tip.right, anchor.left);

  // Stops 10 ms short of the delay. The next Advance supplies those 10 ms, so the closing is
  // pinned to the exact delay and not merely to some time before it.
  Advance(CEmojiNotificationWnd::kCloseDelayMs - 10);
  EXPECT_TRUE(TipShown());
  Advance(10);
  EXPECT_EQ(Tip(), nullptr) << "hidden and its window destroyed";

  // The next request gets a new window; an empty chat id means the chat of the last tip.
  container->ShowEmojiNotificationWnd(Vrel::CStringW(), u"again");
  Pump();
  EXPECT_TRUE(TipShown());
}

TEST_F(EmojiNotificationWndTest, AClickOnTheTipNeitherActivatesItNorTakesTheFocus) {
  chat->GetInput()->SetFocus();
  Pump();
  // The focused control is noted before the tip appears, for the comparison after the click.
  DuiLib::CControlUI* focused = chat->GetManager()->GetFocus();
  container->ShowEmojiNotificationWnd(kAlex, u"This sticker is there already");
  Pump();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(GetActiveWindow(), owner) << "shown without activation";
  // Windows sends this message before a click activates a window. MA_NOACTIVATE refuses the
  // activation but still lets the click through.
  EXPECT_EQ(SendMessageW(Tip(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(owner), 0),
            MA_NOACTIVATE);
  RECT rc;
  GetClientRect(Tip(), &rc);
  HWND tipWindow = Tip();
  pt::testing::Click(tipWindow, rc.right / 2, rc.bottom / 2);
  Pump();
  EXPECT_EQ(GetActiveWindow(), owner);
  // Focus exists twice here: the window that Windows gives the keys to, and the control inside it
  // that the paint manager has chosen. Both must be unchanged.
  EXPECT_EQ(GetFocus(), owner);
  EXPECT_EQ(chat->GetManager()->GetFocus(), focused);
}

TEST_F(EmojiNotificationWndTest, NothingShowsWhileThePickerIsUpOrTheChatIsNotInFront) {
  // The first tip without a chat goes to the chat on screen.
  container->ShowEmojiNotificationWnd(Vrel::CStringW(), u"first");
  Pump();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(CYLWndContainerTestApi::GetEmojiNotificationWnd(*container)->GetSessionId(),
            Vrel::CStringW(kAlex));

  // The first tip must be gone, or the later checks for no visible tip would see this one.
  container->CloseEmojiNotificationWnd();
  EXPECT_EQ(Tip(), nullptr);
  OpenPicker();
  // Without a picker really on screen, the missing tip below would prove nothing.
  ASSERT_TRUE(PickerShown());
  container->ShowEmojiNotificationWnd(kAlex, u"while the picker shows");
  Pump();
  EXPECT_FALSE(TipShown()) << "nothing over the picker";
  container->HideEmojiSelectWnd();
  Pump();

  // Another window in front: the button is not in the active window.
  static const bool registered = [] {
    // The static initialiser runs once per process. Registering the same class name twice fails,
    // so a repeated run of this test would otherwise stop at the ASSERT.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"EmojiNotificationTestOther";
    return RegisterClassExW(&wc) != 0;
  }();
  ASSERT_TRUE(registered);
  HWND other = CreateWindowExW(0, u"EmojiNotificationTestOther", u"other", WS_POPUP | WS_VISIBLE, 0,
                               0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  // The request below names alex, whose chat is still open, so the active window is the one thing
  // that differs from a request that succeeds.
  SetActiveWindow(other);
  Pump();
  container->ShowEmojiNotificationWnd(kAlex, u"behind another window");
  Pump();
  EXPECT_FALSE(TipShown());
  DestroyWindow(other);
  Pump();

  // A chat without a page, and an unknown one, show nothing either.
  SetActiveWindow(owner);
  // The owner is active and the picker hidden again, which leaves the unknown chat as the reason
  // that no tip appears.
  container->ShowEmojiNotificationWnd(u"nobody@sim.local", u"no page");
  Pump();
  EXPECT_FALSE(TipShown());
}

}  // namespace emoji_notification_test
