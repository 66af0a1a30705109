// A DirectUI window driven through its real messages: built from a layout resource, clicks
// reach the notifier, Tab walks the focus, typing edits, timers fire on the manual clock,
// posted notifications arrive in order, a control repainted alone leaves the rest of the
// window as it was, and the window is written as a PNG.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "skarn/LoadResString.h"
#include "support/platform/DataRootFixture.h"
#include "support/platform/ResourceLibrary.h"
#include "support/platform/PaintManagerTestApi.h"
#include "support/platform/ResourceWindowFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "support/platform/UiSnapshot.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"

using namespace DuiLib;
using pt::test::UiClick;
using pt::test::UiPressKey;
using pt::test::UiPump;

namespace {

// Fills the caller's string and returns that same string, the form the control library's load hook
// expects.
CDuiString& LoadWindowString(CDuiString& out, UINT id) {
  out = Skarn::LoadResStringEx(id, -1);
  return out;
}

// The smallest DirectUI window: builds its layout on WM_CREATE (refusing creation when the
// layout cannot be built), hands the rest to its paint manager and records notifications.
class CTestWindow : public CWindowWnd, public INotifyUI {
 public:
  // The layout may be a resource number or XML text. It is read only during WM_CREATE, so text
  // passed in must stay alive until the window has been created.
  explicit CTestWindow(STRINGorID layout) : m_layout(layout) {}
  LPCTSTR GetWindowClassName() const override { return u"DuiTestWindow"; }
  void Notify(TNotifyUI& msg) override {
    // An entry is the notification's type, a space and the sender's name, as in "click btn_ok". A
    // notification without a sender gets "-", so the pointer is never followed when null.
    log.push_back(
        pt::Utf16ToUtf8(msg.sType.View()) + " " +
        (msg.pSender ? pt::Utf16ToUtf8(msg.pSender->GetName().View()) : std::string("-")));
  }
  CPaintManagerUI pm;
  std::vector<std::string> log;
  bool finalMessage = false;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      CDialogBuilder builder;
      CControlUI* root = builder.Create(m_layout, u"XML", nullptr, &pm);
      // The -1 makes Windows abandon the creation, so Create returns null for a layout that cannot
      // be built.
      if (!root) return -1;
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      return 0;
    }
    LRESULT lRes = 0;
    // The manager sees each message first, and only what it does not answer goes on to the base
    // window class.
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
  void OnFinalMessage(HWND) override { finalMessage = true; }

 private:
  STRINGorID m_layout;
};

// Each test has a fresh temporary folder (the data root) for what it writes.
class DuiWindow : public pt::test::ResourceWindowFixture {
 protected:
  void SetUp() override {
    pt::test::ResourceWindowFixture::SetUp();
    // The hook is a static shared by all controls in the process, so the previous value is kept
    // and put back in TearDown; otherwise later tests would run with this loader.
    saved_ = CControlUI::s_funcLoadString;
    CControlUI::s_funcLoadString = LoadWindowString;
  }
  void TearDown() override {
    CControlUI::s_funcLoadString = saved_;
    pt::test::ResourceWindowFixture::TearDown();
  }
  // Shows the window and pumps once, so that what opening it posted is delivered before the test
  // acts. It returns null when creation was refused. The caller destroys the window.
  HWND Open(CTestWindow& w) {
    HWND hwnd = w.Create(nullptr, u"test", WS_POPUP, 0, 0, 0, 320, 200);
    if (hwnd) {
      w.ShowWindow(true);
      UiPump();
    }
    return hwnd;
  }
  LPLOADSTRINGFUNC saved_ = nullptr;
};

// Only whole entries count, so "click btn_ok" does not match a longer name that begins the same
// way.
int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

}  // namespace

TEST_F(DuiWindow, BuiltFromAResourceClickReachesTheNotifierOnce) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(pt::test::UiFindWindowByClass(u"DuiTestWindow"), hwnd);
  ASSERT_NE(pt::test::UiFindControl(hwnd, u"btn_ok"), nullptr);
  EXPECT_EQ(Count(w.log, "windowinit root"), 1);
  EXPECT_EQ(*pt::test::UiText(hwnd, u"lb_title"), u"Ostrel Meetings");
  // The opening notifications have been checked by now; clearing them leaves only what the click
  // causes.
  w.log.clear();
  ASSERT_TRUE(UiClick(hwnd, u"btn_ok"));
  EXPECT_EQ(Count(w.log, "click btn_ok"), 1);
  EXPECT_EQ(Count(w.log, "click btn_cancel"), 0);
  DestroyWindow(hwnd);
  // DestroyWindow returns after the window has handled its last message, so the flag can be read
  // without a pump.
  EXPECT_TRUE(w.finalMessage);
}

TEST_F(DuiWindow, TabWalksTheTabStopsInOrderAndShiftTabGoesBack) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  // Gives an empty string while nothing has the focus, so a lost focus shows up as a mismatch and
  // not as a crash.
  auto focused = [&] {
    return w.pm.GetFocus() ? pt::Utf16ToUtf8(w.pm.GetFocus()->GetName().View()) : std::string();
  };
  std::vector<std::string> walk;
  // There are three tab stops and four presses. The first press enters at edit_input and the
  // fourth wraps round to it again.
  for (int i = 0; i < 4; ++i) {
    UiPressKey(hwnd, VK_TAB);
    walk.push_back(focused());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"edit_input", "btn_ok", "btn_cancel", "edit_input"}));
  UiPressKey(hwnd, VK_TAB, true);
  EXPECT_EQ(focused(), "btn_cancel");
  // btn_cancel gains the focus on the third Tab and again on Shift+Tab. edit_input loses it on the
  // second Tab and on Shift+Tab. Each count is therefore 2.
  EXPECT_EQ(Count(w.log, "setfocus btn_cancel"), 2);
  EXPECT_EQ(Count(w.log, "killfocus edit_input"), 2);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, TypingEditsTheFocusedEditAndReturnIsNotified) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  ASSERT_TRUE(pt::test::UiType(hwnd, u"edit_input", u"ab\bc"));
  EXPECT_EQ(*pt::test::UiText(hwnd, u"edit_input"), u"ac");
  // Each of the four characters changes the text once: "a", "ab", "a" after the backspace, then
  // "ac".
  EXPECT_EQ(Count(w.log, "textchanged edit_input"), 4);
  // The edit still has the focus from the typing, so a character posted to the window reaches it.
  // Being posted, it arrives only with the pump.
  PostMessageW(hwnd, WM_CHAR, u'\r', 1);
  UiPump();
  EXPECT_EQ(Count(w.log, "return edit_input"), 1);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, HoverEntersAndLeaves) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiHover(hwnd, u"btn_ok");
  EXPECT_TRUE(pt::test::UiState(hwnd, u"btn_ok")->hot);
  // The mouse goes straight from one button to the other, so the first must lose its hot state
  // without a separate leave step.
  pt::test::UiHover(hwnd, u"btn_cancel");
  EXPECT_FALSE(pt::test::UiState(hwnd, u"btn_ok")->hot);
  EXPECT_TRUE(pt::test::UiState(hwnd, u"btn_cancel")->hot);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, ControlTimerFiresOnTheManualClockUntilKilled) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  CControlUI* label = w.pm.FindControl(u"lb_literal");
  // A timer belongs to a control and a number; the same pair is needed below to kill it.
  ASSERT_TRUE(w.pm.SetTimer(label, 555, 100));
  w.log.clear();
  pt::testing::AdvanceClock(99);
  EXPECT_EQ(Count(w.log, "timer lb_literal"), 0);
  pt::testing::AdvanceClock(1);
  EXPECT_EQ(Count(w.log, "timer lb_literal"), 1);
  // The clock stood at 100 ms, the first firing. Another 250 ms brings it to 350, which passes 200
  // and 300, so the total is 3.
  pt::testing::AdvanceClock(250);
  EXPECT_EQ(Count(w.log, "timer lb_literal"), 3);
  EXPECT_TRUE(w.pm.KillTimer(label, 555));
  pt::testing::AdvanceClock(500);
  EXPECT_EQ(Count(w.log, "timer lb_literal"), 3);
  // A destroyed control takes its timers with it.
  ASSERT_TRUE(w.pm.SetTimer(label, 1, 10));
  static_cast<CContainerUI*>(label->GetParent())->Remove(label);
  // Read straight after the removal with no pump between, so the timer must go when the control is
  // removed and not when it is later deleted.
  EXPECT_EQ(CPaintManagerTestApi::TimerCount(w.pm), 0u);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, PostedNotificationsArriveOnTheNextPumpInOrder) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  w.log.clear();
  CControlUI* ok = w.pm.FindControl(u"btn_ok");
  // The last argument chooses posting or sending. The first two calls are queued and the third is
  // delivered before it returns, so it is logged ahead of both although it was made last.
  w.pm.SendNotify(ok, u"first", 0, 0, true);
  w.pm.SendNotify(nullptr, u"second", 0, 0, true);
  w.pm.SendNotify(ok, u"sent", 0, 0, false);
  EXPECT_EQ(w.log, (std::vector<std::string>{"sent btn_ok"}));
  UiPump();
  EXPECT_EQ(w.log, (std::vector<std::string>{"sent btn_ok", "first btn_ok", "second -"}));
  DestroyWindow(hwnd);
}

namespace {
// Controls whose destruction was seen, by name.
std::vector<std::string> g_destroyed;
// The handler runs while the control still exists, so its name can be read here. The list is
// shared by several tests, and each must clear it before it relies on it.
bool RecordDestroyed(void* param) {
  g_destroyed.push_back(pt::Utf16ToUtf8(static_cast<CControlUI*>(param)->GetName().View()));
  return true;
}

// Removes the clicked button from its container while the click is being delivered, then
// reads the sender again, as a handler that hides its own row does.
struct RemoveOnClick : INotifyUI {
  std::string nameAfterRemoval;
  bool destroyedDuringNotify = false;
  void Notify(TNotifyUI& msg) override {
    if (msg.sType != DUI_MSGTYPE_CLICK) return;
    // The sender is taken out of its container here but must stay alive until this method returns,
    // since the lines below still read it.
    static_cast<CContainerUI*>(msg.pSender->GetParent())->Remove(msg.pSender);
    // Any entry at this point means that Remove destroyed the button at once. The list must have
    // been cleared before the click for this to hold.
    destroyedDuringNotify = !g_destroyed.empty();
    nameAfterRemoval = pt::Utf16ToUtf8(msg.pSender->GetName().View());
  }
};
}  // namespace

TEST_F(DuiWindow, ARemovedControlIsDestroyedWhenTheWindowDeliversPostedWork) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  g_destroyed.clear();
  RemoveOnClick remover;
  w.pm.AddNotifier(&remover);
  // Both buttons are watched, so the log shows that removing one does not destroy the other.
  w.pm.FindControl(u"btn_ok")->OnDestroy += RecordDestroyed;
  w.pm.FindControl(u"btn_cancel")->OnDestroy += RecordDestroyed;
  ASSERT_TRUE(UiClick(hwnd, u"btn_ok"));
  EXPECT_FALSE(remover.destroyedDuringNotify) << "the sender outlives its own notification";
  EXPECT_EQ(remover.nameAfterRemoval, "btn_ok");
  EXPECT_EQ(w.pm.FindControl(u"btn_ok"), nullptr) << "its name is free at once";
  UiPump();
  // The removal only queued the button. The pump delivers the queued work, and the cleanup count
  // falls back to zero.
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"btn_ok"});
  EXPECT_EQ(w.pm.GetDelayedCleanupCount(), 0u);

  // A container told to destroy at once does; one removed with the window still pending
  // goes with the window (the leak check sees it).
  CControlUI* cancel = w.pm.FindControl(u"btn_cancel");
  auto* parent = static_cast<CContainerUI*>(cancel->GetParent());
  // The setting belongs to the container, so the button is destroyed inside Remove and appears in
  // the log without a pump. The pointer to it must not be used afterwards.
  parent->SetDelayedDestroy(false);
  parent->Remove(cancel);
  EXPECT_EQ(g_destroyed, (std::vector<std::string>{"btn_ok", "btn_cancel"}));
  CControlUI* literal = w.pm.FindControl(u"lb_literal");
  static_cast<CContainerUI*>(literal->GetParent())->Remove(literal);
  // The label is left waiting on purpose: the window is destroyed with one control still in the
  // queue.
  EXPECT_EQ(w.pm.GetDelayedCleanupCount(), 1u);
  // The notifier is a local declared after the window object and so dies before it; it has to
  // leave the manager's list first.
  w.pm.RemoveNotifier(&remover);
  DestroyWindow(hwnd);
}

TEST(DuiContainer, WithoutAWindowARemovedControlIsDestroyedAtOnce) {
  // The manager is never given a window, so there is no message queue that could carry a delayed
  // destruction.
  CPaintManagerUI pm;
  auto* root = new CVerticalLayoutUI;
  pm.AttachDialog(root);
  auto* child = new CControlUI;
  child->SetName(u"child");
  root->Add(child);
  g_destroyed.clear();
  child->OnDestroy += RecordDestroyed;
  // The child is gone when this returns. Only the recorded name is looked at from here on.
  ASSERT_TRUE(root->Remove(child));
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"child"}) << "no window would ever deliver it";
}

namespace {
// Takes F6 and counts it. Every other message passes with the flag unchanged.
struct F6Filter : IMessageFilterUI {
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& handled) override {
    if (uMsg == WM_KEYDOWN && wParam == VK_F6) {
      ++seen;
      handled = true;
    }
    return 0;
  }
  int seen = 0;
};
}  // namespace

TEST_F(DuiWindow, TranslateMessageRunsThePreMessageFilters) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  F6Filter filter;
  w.pm.AddPreMessageFilter(&filter);
  // The message is handed directly to the static function, which has only the window handle in it
  // to find the right manager. No queue or dispatch takes part.
  MSG msg = {hwnd, WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
  EXPECT_TRUE(CPaintManagerUI::TranslateMessage(&msg));
  msg.wParam = VK_F5;
  // The filter sees F5 too but does not take it, so the call reports false and the count stays at
  // 1.
  EXPECT_FALSE(CPaintManagerUI::TranslateMessage(&msg));
  EXPECT_EQ(filter.seen, 1);
  w.pm.RemovePreMessageFilter(&filter);
  DestroyWindow(hwnd);
}

namespace {
// A window that keeps Shift+F10 from the default procedure, as the main window does.
class CSysKeyWindow : public CTestWindow {
 public:
  CSysKeyWindow() : CTestWindow(60001u) {}
  int swallowed = 0;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    // F10 returns before the base class, so the paint manager never gets it from the dispatched
    // message. Whatever the control hears must have come earlier, from the loop's pre-translate
    // stage.
    if (uMsg == WM_SYSKEYDOWN && wParam == VK_F10) {
      ++swallowed;
      return 0;
    }
    return CTestWindow::HandleMessage(uMsg, wParam, lParam);
  }
};

// The counter's address travels in the sender's tag, because a plain function has no other place
// to keep it. The tag must be set before the delegate is added, and the counter must live as long
// as the delegate does.
bool CountSysKeys(void* param) {
  auto* event = static_cast<TEventUI*>(param);
  if (event && event->Type == UIEVENT_SYSKEY) ++*reinterpret_cast<int*>(event->pSender->GetTag());
  return true;
}
}  // namespace

TEST_F(DuiWindow, ASystemKeyReachesTheFocusedControlBeforeTheWindow) {
  CSysKeyWindow w;
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  CControlUI* ok = w.pm.FindControl(u"btn_ok");
  ASSERT_NE(ok, nullptr);
  int heard = 0;
  ok->SetTag(reinterpret_cast<UINT_PTR>(&heard));
  ok->OnEvent += MakeDelegate(CountSysKeys);
  ok->SetFocus();
  // The helper's key goes through the loop, so the control hears it first and the window swallows
  // it afterwards.
  UiPressKey(hwnd, VK_F10, true);
  EXPECT_EQ(heard, 1) << "the window swallowed it after the control heard it";
  EXPECT_EQ(w.swallowed, 1);
  // Sent past the loop, the key is the window's alone.
  SendMessageW(hwnd, WM_SYSKEYDOWN, VK_F10, 0);
  // SendMessage calls the window procedure directly and skips the pre-translate stage, so the
  // control's count does not rise.
  EXPECT_EQ(heard, 1);
  // A delegate made again from the same function compares equal to the one added, which is how it
  // is found for removal.
  ok->OnEvent -= MakeDelegate(CountSysKeys);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, ResizingLaysTheTreeOutAgain) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  // A popup without a border has a client area as large as the window, so the root's right edge
  // becomes exactly 400.
  SetWindowPos(hwnd, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOMOVE);
  UiPump();
  EXPECT_EQ(w.pm.GetRoot()->GetPos().right, 400);
  EXPECT_EQ(w.pm.FindControl(u"lb_title")->GetPos().right, 400 - 8);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, ADpiChangeScalesTheLayout) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  // At 144 DPI the scale is 144 / 96 = 1.5, so this height of 24 becomes 36 below.
  EXPECT_EQ(w.pm.FindControl(u"lb_title")->GetHeight(), 24);
  w.log.clear();
  pt::testing::SetScreenDpi(0, 144);
  UiPump();
  EXPECT_EQ(w.pm.GetDPI(), 144);
  EXPECT_EQ(Count(w.log, "dpi_changed root"), 1);
  RECT rc = {};
  // The root is compared with the real client area and not with a fixed number, so the check holds
  // whatever size the window takes at the new DPI.
  GetClientRect(hwnd, &rc);
  EXPECT_EQ(w.pm.GetRoot()->GetPos().right, rc.right);
  EXPECT_EQ(w.pm.FindControl(u"lb_title")->GetHeight(), 36);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, BadLayoutsMakeNoWindow) {
  // The first text never closes its inner tag, and the second is well formed but names a control
  // that does not exist.
  for (const char16_t* xml : {u"<Window><VerticalLayout></Window>", u"<Window><Nope/></Window>"}) {
    // Cleared on each pass, so the line logged for the first layout cannot satisfy the check for
    // the second.
    pt::ClearDebugLog();
    CTestWindow w(xml);
    EXPECT_EQ(Open(w), nullptr);
    EXPECT_EQ(pt::test::UiFindWindowByClass(u"DuiTestWindow"), nullptr);
    bool logged = false;
    for (const auto& line : pt::DebugLog())
      logged = logged || line.find("DirectUI: layout not built") != std::string::npos;
    EXPECT_TRUE(logged);
  }
}

TEST_F(DuiWindow, WindowIsWrittenAsAPngWithItsTexts) {
  CTestWindow w(60001u);
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  auto texts = pt::test::UiTexts(hwnd);
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"Ostrel Meetings"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"OK"), texts.end());
  // The picture goes into the test's own data folder, so runs do not find each other's files.
  const std::string path = DataRootPath() + "/dui-test-window.png";
  ASSERT_TRUE(pt::test::UiWritePng(hwnd, path));
  std::ifstream png(path, std::ios::binary);
  char signature[8] = {};
  // The read fails when the file is shorter than eight bytes, so the comparison below always has a
  // full PNG signature to look at.
  ASSERT_TRUE(png.read(signature, sizeof signature));
  EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  DestroyWindow(hwnd);
}

// The first pixel (in client coordinates) where two pictures of the window differ, only
// inside or only outside `area`; (-1, -1) when they agree there.
POINT FirstDifference(const pt::Image& a, const pt::Image& b, const RECT& area, bool inside) {
  // Pictures of different sizes cannot be compared pixel by pixel, so they count as differing at
  // the first point.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return POINT{0, 0};
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      POINT p{x, y};
      // PtInRect leaves out the right and bottom edges. An area from 10 to 110 covers the columns
      // 10 to 109, and column 110 already counts as outside.
      if (PtInRect(&area, p) == (inside ? TRUE : FALSE) && a.Pixel(x, y) != b.Pixel(x, y)) return p;
    }
  return POINT{-1, -1};
}

// Three checks work together. Nothing outside the control may change, the inside must equal a
// window built with the new text, and the inside must differ from before, so that a repaint that
// did nothing cannot pass.
TEST_F(DuiWindow, RepaintingOneControlLeavesTheRestOfTheWindowAsItWas) {
  struct Row {
    const char* name;
    const char16_t* rootColor;
    const char16_t* changed;  // the control that is repainted, with its text as %s
    const char16_t* other;    // the one beside it
  } rows[] = {
      {"translucent root, labels", u"#F01E1E22",
       u"<Label name=\"changed\" width=\"100\" text=\"%s\" bkcolor=\"#FF3366CC\" "
       u"textcolor=\"#FFFFFFFF\"/>",
       u"<Label name=\"other\" width=\"100\" text=\"Beta\" bkcolor=\"#FFCC6633\" "
       u"textcolor=\"#FF000000\"/>"},
      {"translucent root, a bare label beside a button", u"#F01E1E22",
       u"<Button name=\"changed\" width=\"100\" text=\"%s\" bkcolor=\"#FF20A040\" "
       u"bordersize=\"1\" bordercolor=\"#FFFFFF00\"/>",
       u"<Label name=\"other\" width=\"100\" text=\"Beta\" textcolor=\"#FFFFFFFF\"/>"},
      {"opaque root, buttons", u"#FF204060",
       u"<Button name=\"changed\" width=\"100\" text=\"%s\" bkcolor=\"#FF20A040\"/>",
       u"<Button name=\"other\" width=\"100\" text=\"Beta\" bkcolor=\"#FFA02040\" "
       u"bordersize=\"2\" bordercolor=\"#FF00FFFF\"/>"},
  };
  auto layout = [](const Row& row, std::u16string_view text) {
    std::u16string changed = row.changed;
    // Replaces the two characters of the placeholder, so each row's changed control must contain
    // it. The other control is appended as it stands.
    changed.replace(changed.find(u"%s"), 2, text);
    return u"<Window><HorizontalLayout bkcolor=\"" + std::u16string(row.rootColor) +
           u"\" childpadding=\"20\" inset=\"10,10,10,10\">" + changed + row.other +
           u"</HorizontalLayout></Window>";
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Held in a variable because the window keeps the text until it is created.
    const std::u16string first = layout(row, u"Alpha");
    CTestWindow w(first.c_str());
    HWND hwnd = Open(w);
    ASSERT_NE(hwnd, nullptr);
    const pt::Image before = pt::test::UiImage(hwnd);
    CControlUI* changed = w.pm.FindControl(u"changed");
    ASSERT_NE(changed, nullptr);
    // The rectangle is taken before the text changes. Each changed control has a fixed width of
    // 100, so its place does not depend on the word it shows.
    const RECT area = changed->GetPos();
    changed->SetText(u"Omega");  // invalidates the control alone
    const pt::Image after = pt::test::UiImage(hwnd);

    POINT kept = FirstDifference(before, after, area, false);
    EXPECT_EQ(kept.x, -1) << "changed outside the repainted control at " << kept.x << "," << kept.y;
    // The control is painted anew: as a window that showed the new text from the start.
    const std::u16string fresh = layout(row, u"Omega");
    CTestWindow reference(fresh.c_str());
    HWND referenceHwnd = Open(reference);
    ASSERT_NE(referenceHwnd, nullptr);
    // Only the inside is compared here, because the outside has already been checked against the
    // earlier picture.
    POINT painted = FirstDifference(pt::test::UiImage(referenceHwnd), after, area, true);
    EXPECT_EQ(painted.x, -1) << "not repainted at " << painted.x << "," << painted.y;
    EXPECT_NE(FirstDifference(before, after, area, true).x, -1) << "the new text is not shown";
    // What the window lists is what it shows: the old text is gone under the new paint.
    auto texts = pt::test::UiTexts(hwnd);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Beta", u"Omega"}));
    DestroyWindow(referenceHwnd);
    DestroyWindow(hwnd);
  }
}

TEST_F(DuiWindow, AGifImageStepsThroughItsFramesAtTheirDelaysWhilePlaying) {
  pt::testing::GifSpec spec;
  spec.width = spec.height = 4;
  spec.globalColors = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
  for (int delay : {10, 30, 0}) {  // 100 ms, 300 ms, and a delay too short: 100 ms
    pt::testing::GifFrameSpec frame;
    frame.width = frame.height = 4;
    // The number of frames so far is the next colour index, so the three frames are red, green and
    // blue.
    frame.fill = static_cast<int>(spec.frames.size());
    frame.delay = delay;
    spec.frames.push_back(frame);
  }
  const std::u16string path = u"C:\\pictures\\busy.gif";
  // The file is written under the native form of the path, while the layout names it by the
  // Windows form.
  std::filesystem::create_directories(std::filesystem::path(pt::ToNativePath(path)).parent_path());
  const std::vector<uint8_t> bytes = pt::testing::GifBytes(spec);
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(pt::testing::WriteBytes(pt::ToNativePath(path), bytes));
  const std::u16string layout =
      u"<Window size=\"100,100\"><VerticalLayout><GifImage name=\"gif\" "
      u"autoplay=\"false\" width=\"40\" height=\"40\" bkimage=\"" +
      path + u"\"/></VerticalLayout></Window>";
  CTestWindow w(layout.c_str());
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  auto* gif = static_cast<CGifImageUI*>(w.pm.FindControl(u"gif")->GetInterface(u"GifImage"));
  ASSERT_NE(gif, nullptr);
  UiPump();
  EXPECT_EQ(gif->GetFrameCount(), 3u);
  EXPECT_FALSE(gif->IsPlaying());
  pt::testing::AdvanceClock(500);
  EXPECT_EQ(gif->GetCurrentFrame(), 0u) << "stopped until played";

  gif->Play();
  // The times add up from Play. At 99 ms the first frame still shows and at 100 the second begins.
  // That one lasts 300 ms, so 399 still shows it and 400 brings the third. The third lasts 100 ms,
  // so 500 is back at the first and 600 reaches the second.
  struct Step {
    UINT ms;
    size_t frame;
  } steps[] = {{99, 0}, {1, 1}, {299, 1}, {1, 2}, {100, 0}, {100, 1}};
  for (const Step& step : steps) {
    pt::testing::AdvanceClock(step.ms);
    EXPECT_EQ(gif->GetCurrentFrame(), step.frame) << "after " << step.ms << " ms more";
  }
  // Hidden it waits; shown it goes on; stopped it is back at the first frame.
  gif->SetVisible(false);
  pt::testing::AdvanceClock(1000);
  EXPECT_EQ(gif->GetCurrentFrame(), 1u);
  gif->SetVisible(true);
  // The second frame had just begun when the control was hidden, so it needs its full 300 ms after
  // being shown again. The 1000 ms spent hidden do not count.
  pt::testing::AdvanceClock(300);
  EXPECT_EQ(gif->GetCurrentFrame(), 2u);
  gif->Stop();
  // The clock has not moved since Stop, so the return to the first frame happens in the call
  // itself.
  EXPECT_EQ(gif->GetCurrentFrame(), 0u);
  pt::testing::AdvanceClock(1000);
  EXPECT_EQ(gif->GetCurrentFrame(), 0u);

  // The first frame is what the window shows.
  pt::Image shot = pt::test::UiImage(hwnd);
  ASSERT_FALSE(shot.Empty());
  // The mask drops the alpha byte. The point is well inside the 40 by 40 control, where the red
  // first frame is drawn.
  EXPECT_EQ(shot.Pixel(20, 20) & 0xFFFFFF, 0xFF0000u);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, AGifImageNamedByResourceNameAndTypeFallsBackToItsFileAndPlays) {
  pt::testing::GifSpec spec;
  spec.width = spec.height = 4;
  spec.globalColors = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000};
  for (int fill = 0; fill < 2; ++fill) {
    pt::testing::GifFrameSpec frame;
    frame.width = frame.height = 4;
    frame.fill = fill;
    // A GIF counts delays in hundredths of a second, so each of the two frames lasts 200 ms.
    frame.delay = 20;
    spec.frames.push_back(frame);
  }
  const std::u16string path = u"C:\\pictures\\named.gif";
  std::filesystem::create_directories(std::filesystem::path(pt::ToNativePath(path)).parent_path());
  ASSERT_TRUE(pt::testing::WriteBytes(pt::ToNativePath(path), pt::testing::GifBytes(spec)));
  CTestWindow w(
      u"<Window size=\"100,100\"><VerticalLayout><GifImage name=\"gif\" autoplay=\"false\" "
      u"width=\"40\" height=\"40\"/></VerticalLayout></Window>");
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  auto* gif = static_cast<CGifImageUI*>(w.pm.FindControl(u"gif")->GetInterface(u"GifImage"));
  ASSERT_NE(gif, nullptr);
  // Not in the resource library under that type: the file of the name.
  gif->SetGifImageResName(path.c_str(), u"TKIMGRES");
  gif->Play();
  EXPECT_EQ(gif->GetFrameCount(), 2u);
  // One delay's time moves to the second frame, which shows that the file was read with its timing
  // and not only its frame count.
  pt::testing::AdvanceClock(200);
  EXPECT_EQ(gif->GetCurrentFrame(), 1u);
  // A name that leads nowhere also drops the picture shown before. The current frame goes back to
  // 0 and does not stay at 1, an index that no longer exists.
  gif->SetGifImageResName(u"no-such-picture.gif", nullptr);
  EXPECT_EQ(gif->GetFrameCount(), 0u);
  EXPECT_EQ(gif->GetCurrentFrame(), 0u);
  DestroyWindow(hwnd);
}

TEST_F(DuiWindow, AGifImageGivenAsAnImageStringOfAStillPictureDrawsIt) {
  // Layouts give the spinner as other images are given, and some spinners are still
  // pictures: the control reads the name out of the string and draws what it names.
  const std::u16string path = u"C:\\pictures\\still.svg";
  std::filesystem::create_directories(std::filesystem::path(pt::ToNativePath(path)).parent_path());
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">"
      "<rect width=\"4\" height=\"4\" fill=\"#0000ff\"/></svg>";
  ASSERT_TRUE(pt::testing::WriteBytes(pt::ToNativePath(path),
                                      std::vector<uint8_t>(svg.begin(), svg.end())));
  // The picture is named inside an image string, file='...', and not by a bare path, so the
  // control has to take the name out first.
  const std::u16string layout =
      u"<Window size=\"100,100\"><VerticalLayout><GifImage name=\"gif\" width=\"40\" "
      u"height=\"40\" bkimage=\"file='" +
      path + u"'\"/></VerticalLayout></Window>";
  CTestWindow w(layout.c_str());
  HWND hwnd = Open(w);
  ASSERT_NE(hwnd, nullptr);
  auto* gif = static_cast<CGifImageUI*>(w.pm.FindControl(u"gif")->GetInterface(u"GifImage"));
  ASSERT_NE(gif, nullptr);
  UiPump();
  EXPECT_EQ(gif->GetFrameCount(), 0u) << "a still picture has no frames to step through";
  pt::Image shot = pt::test::UiImage(hwnd);
  ASSERT_FALSE(shot.Empty());
  // The picture is 4 by 4 but the control is 40 by 40. Blue at (20, 20) shows that it was
  // stretched over the control and not drawn at its own size.
  EXPECT_EQ(shot.Pixel(20, 20) & 0xFFFFFF, 0x0000FFu);
  DestroyWindow(hwnd);
}

// The control stands alone here, without a manager or a window. Playing is a state of its own,
// which Play sets and Stop clears even with no frames to show.
TEST(DuiGifImage, WithoutAReadablePictureItDrawsNothingAndKeepsItsState) {
  for (LPCTSTR name : {u"", u"no-such-picture.gif"}) {
    CGifImageUI gif;
    gif.SetGifImage(name);
    gif.Play();
    EXPECT_TRUE(gif.IsPlaying());
    EXPECT_EQ(gif.GetFrameCount(), 0u);
    // A recording device context keeps a list of the drawing calls made on it, so an empty list
    // proves that nothing was drawn. The list has to be read before the context is deleted.
    HDC dc = pt::CreateRecordingDC(40, 40, 96);
    gif.SetPos({0, 0, 40, 40});
    gif.PaintBkImage(dc);
    EXPECT_TRUE(pt::testing::DisplayList(dc).empty());
    DeleteDC(dc);
    gif.Stop();
    EXPECT_FALSE(gif.IsPlaying());
  }
}
