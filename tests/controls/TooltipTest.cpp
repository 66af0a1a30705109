// The module's tooltips through real windows and injected input, reached through the window
// container: the small tooltip's look and place, the mouse passing through it, closing when
// the owner moves, link tooltips (escaping, Tab, the link's click, losing the focus), closing
// on a click in the text, the tooltip with close button and its visibility rule, and the
// container leaving no tooltip behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlsTestHelpers.h"
#include "controls/NewTooltipWnd.h"
#include "controls/NewTooltipWithCloseWnd.h"
#include "duilib/BubbleBoxUI.h"
#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "support/module/HubRecorder.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/RectAsserts.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

namespace {

// The first control fills 200 of the 300 pixels of height, so the button row starts at y 200. With
// the popup opened at 300,300 the anchor's top edge lies at 500 on the screen, which leaves room
// above it inside the owner for a tooltip.
constexpr const char16_t* kOwnerLayout =
    u"<Window size=\"400,300\"><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/>"
    u"<VerticalLayout><Control height=\"200\"/>"
    u"<HorizontalLayout height=\"30\"><Button name=\"anchor\" width=\"100\" text=\"A\"/>"
    u"<Button name=\"other\" width=\"100\" text=\"B\"/></HorizontalLayout>"
    u"</VerticalLayout></Window>";

// The tooltips' owner is a DirectUI window with a button "anchor" 200 pixels below its top.
DuiLib::CControlUI* AnchorOf(pt::test::CLayoutTestWindow* owner) { return owner->Find(u"anchor"); }

// Keeps what the tooltip reports. The fixture holds one handler for the whole test, so the counts
// run on from one tooltip to the next within a test.
struct RecordingHandler : INewTooltipWndActionHandler {
  int clicks = 0;
  // The windows in the order they were reported, so that one comparison checks both how often the
  // call came and which window it named.
  std::vector<HWND> focusLost;
  void OnLinkClicked() override { ++clicks; }
  void OnFocusLost(HWND newFocus) override { focusLost.push_back(newFocus); }
};

using controls_test::Centre;
using pt::testing::WindowRectOf;

// The control's position is in client coordinates of its window. To convert it, the rectangle is
// treated as two points, top-left and bottom-right: 0,200,100,230 in a client area at 300,300
// becomes 300,500,400,530.
RECT ScreenRect(HWND hwnd, DuiLib::CControlUI* control) {
  RECT rc = control->GetPos();
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Counts the top-level windows of the calling thread, hidden ones included, whose class name
// matches exactly. A search that returns one handle could not tell one tooltip from two of the
// same class.
int WindowCountOfClass(const WCHAR* className) {
  // The callback captures nothing, so that it converts to a plain function pointer; the name and
  // the count travel through the LPARAM. The enumeration ends before this function returns, so a
  // local is enough.
  struct Search {
    std::u16string name;
    int count = 0;
  } search{className};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM p) {
        auto* s = reinterpret_cast<Search*>(p);
        WCHAR name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (s->name == name) ++s->count;
        // TRUE keeps the enumeration going; stopping at the first match would turn the count into
        // a yes or no.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.count;
}

// Gives each test the running module, fixed text metrics and a visible owner window in the
// foreground. The tooltips are created through the container and then found by window class, as a
// user's desktop would show them.
class TooltipTest : public pt::test::ModuleFixture {
 protected:
  // The base fixture comes first, since the windows need the module, and the fixed metrics come
  // before the owner is opened, so that its layout is measured with them. A failed assertion here
  // skips the test body, but TearDown still runs.
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    pt::testing::UseFixedMetrics(true);
    owner_ = pt::test::CLayoutTestWindow::Open(kOwnerLayout, {300, 300, 700, 600}, WS_POPUP);
    ASSERT_NE(owner_, nullptr);
    ownerHwnd_ = owner_->GetHWND();
    ShowWindow(ownerHwnd_, SW_SHOW);
    SetForegroundWindow(ownerHwnd_);
    Pump();
  }
  // Undoes SetUp in reverse order. The handle is tested because it is still null when the owner
  // could not be opened, and because a window may already be gone.
  void TearDown() override {
    // The container's tooltips go with the module; the owner window is the test's.
    if (ownerHwnd_ && IsWindow(ownerHwnd_)) DestroyWindow(ownerHwnd_);
    // The object has deleted itself with its window by now, so the pointer must not be used again.
    owner_ = nullptr;
    // The metrics are a global switch and would otherwise reach the tests that follow.
    pt::testing::UseFixedMetrics(false);
    pt::test::ModuleFixture::TearDown();
  }
  // Null means that no window of this class exists, which is how the tests recognise a closed
  // tooltip. With two of them open it names just one; the test that opens two counts them instead.
  static HWND Tooltip() { return FindWindowOfClass(u"TKNewTooltipWndClass"); }
  // Both kinds of tooltip have a label named "text", so this serves for either. The cast is
  // unchecked: the control of that name has to stay a label.
  static DuiLib::CLabelUI* TextOf(HWND tooltip) {
    return static_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(tooltip, u"text"));
  }
  // A link tooltip on the shared tooltip, with the recording handler.
  HWND ShowLinkTooltip(const Vrel::CStringW& text, const Vrel::CStringW& link) {
    // The final argument, closing on a click in the text, is off, so a tooltip that disappears in
    // these tests did so through its link, a key or its window. The handler is a fixture member
    // and outlives the tooltip's use of it.
    container->ShowNewTooltip(AnchorOf(owner_), text, 240, 4, true, link, &handler, false);
    Pump();
    return Tooltip();
  }

  // Fetched while the fixture object is constructed, which is before SetUp runs.
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  pt::test::CLayoutTestWindow* owner_ = nullptr;  // deletes itself with its window
  HWND ownerHwnd_ = nullptr;
  RecordingHandler handler;
};

}  // namespace

// Checks place, wrapping, colours and window styles on one tooltip, then shows a second text in
// it. The label pointer from the first part is used again at the end, which holds only because the
// window is reused.
TEST_F(TooltipTest, TheSmallTooltipIsDarkNarrowAndThreePixelsAboveTheControl) {
  container->ShowSmallTooltip(
      AnchorOf(owner_), u"A rather long explanation that cannot fit in one narrow line of text");
  Pump();
  HWND tip = Tooltip();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(IsWindowVisible(tip));
  // For a popup window GetParent returns the owner, not a parent.
  EXPECT_EQ(GetParent(tip), ownerHwnd_);
  const RECT anchor = ScreenRect(ownerHwnd_, AnchorOf(owner_));
  const RECT rc = WindowRectOf(tip);
  // With the anchor's top at 500, the tooltip's bottom edge must be at 497.
  EXPECT_EQ(rc.bottom, anchor.top - 3);
  EXPECT_EQ((rc.left + rc.right) / 2, (anchor.left + anchor.right) / 2);

  DuiLib::CLabelUI* text = TextOf(tip);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetMaxWidth(), 180);
  // 180 is only the cap; wrapping at word ends may leave the label narrower.
  EXPECT_LE(text->GetWidth(), 180);
  // Wrapped into several lines, as high as the text needs at its width.
  EXPECT_EQ(text->GetHeight(), text->CalculateControlSize({text->GetWidth(), 0}).cy);
  // At a width of 9999 the text takes a single line, so a height above twice that one means at
  // least three lines.
  EXPECT_GT(text->GetHeight(), 2 * text->CalculateControlSize({9999, 0}).cy);
  EXPECT_EQ(text->GetTextColor(), 0xFFFFFFFFu);
  EXPECT_EQ(text->GetBkColor(), 0xFF39394Du);
  EXPECT_FALSE(text->IsShowHtml());
  EXPECT_EQ(text->GetAccRole(), ROLE_SYSTEM_STATICTEXT);
  auto* bubble = static_cast<DuiLib::CBubbleBoxUI*>(pt::test::UiFindControl(tip, u"all"));
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->GetBkColor(), 0xFF39394Du);

  // Transparent and layered at full opacity: the mouse reaches the owner below.
  const LONG ex = GetWindowLongW(tip, GWL_EXSTYLE);
  // Comparing with both bits requires both; a test for nonzero would pass with either one.
  EXPECT_EQ(ex & (WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW), WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW);
  EXPECT_NE(ex & WS_EX_LAYERED, 0);
  BYTE alpha = 0;
  DWORD flags = 0;
  // This call fails for a layered window whose attributes were never set, so the assertion must
  // hold before the opacity means anything.
  ASSERT_TRUE(GetLayeredWindowAttributes(tip, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  // The system skips a layered window with the transparent style when it looks for the window at a
  // point, so the owner behind the tooltip's centre is found.
  EXPECT_EQ(WindowFromPoint(Centre(rc)), ownerHwnd_);

  // The text is plain: markup in it shows as typed.
  container->ShowSmallTooltip(AnchorOf(owner_), u"{b}not bold{/b}");
  Pump();
  // The same window must carry the new text; otherwise the label pointer used below would belong
  // to a destroyed window.
  EXPECT_EQ(Tooltip(), tip);
  // The recording DC keeps the strings drawn into it. A single entry with its braces shows that
  // the text was neither parsed nor split into styled runs.
  HDC dc = pt::CreateRecordingDC(400, 300, 96);
  text->DoPaint(dc, text->GetPos());
  EXPECT_EQ(pt::testing::Texts(dc), std::vector<std::u16string>{u"{b}not bold{/b}"});
  DeleteDC(dc);
}

// Each row makes one real change to the owner while a tooltip is open. The second part checks that
// none of the three show calls opens a window without an anchor.
TEST_F(TooltipTest, APlainTooltipClosesWhenItsOwnerMovesOrResizes) {
  struct Row {
    const char* name;
    UINT flags;
  };
  // SWP_NOSIZE ignores the 420 by 320 and moves the owner from 300,300 to 310,310; SWP_NOMOVE
  // ignores the position and enlarges it. Each row therefore tests one cause alone.
  const Row rows[] = {
      {"moved", SWP_NOSIZE},
      {"resized", SWP_NOMOVE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    container->ShowSmallTooltip(AnchorOf(owner_), u"tip");
    Pump();
    ASSERT_NE(Tooltip(), nullptr);
    SetWindowPos(ownerHwnd_, nullptr, 310, 310, 420, 320,
                 SWP_NOZORDER | SWP_NOACTIVATE | row.flags);
    Pump();
    EXPECT_EQ(Tooltip(), nullptr);
  }
  // Null anchors show nothing.
  container->ShowSmallTooltip(nullptr, u"tip");
  container->ShowNewTooltip(nullptr, u"tip", 200, 0, false, u"", nullptr, false);
  container->ShowTooltipWithClose(nullptr, u"tip", nullptr);
  Pump();
  EXPECT_EQ(Tooltip(), nullptr);
  EXPECT_EQ(FindWindowOfClass(u"TKNewTooltipWithCloseWndClass"), nullptr);
}

// The expected reading is the text, a space and the link's text, all exactly as given. Markup that
// took effect would be missing from what is read or would add to the number of links.
TEST_F(TooltipTest, LinkModeEscapesTheTextAndTheLinkText) {
  struct Row {
    const char* name;
    const char16_t* text;
    const char16_t* link;
    const char16_t* reads;
  };
  // The rows hold text that could break the joined markup: tags in either part, a closer that
  // could end a raw section early, and %1 and %2, which must not be filled in when the two parts
  // are joined.
  const Row rows[] = {
      {"plain words", u"Muted.", u"Undo", u"Muted. Undo"},
      {"markup in a name", u"{b}Ann{/b} <i file='x'>", u"{a}y{/a}",
       u"{b}Ann{/b} <i file='x'> {a}y{/a}"},
      {"a raw closer", u"a{/r}b", u"{r}", u"a{/r}b {r}"},
      {"placeholders inside the text", u"50%2 off %1", u"go", u"50%2 off %1 go"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HWND tip = ShowLinkTooltip(row.text, row.link);
    ASSERT_NE(tip, nullptr);
    DuiLib::CLabelUI* text = TextOf(tip);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsShowHtml());
    EXPECT_EQ(text->GetAccText(), row.reads);
    ASSERT_EQ(text->GetLinkCount(), 1);
    EXPECT_EQ(text->GetLinkContent(0), row.link);
  }
  // The last row's tooltip is still open here, since nothing in the loop closes it; the checks
  // below rely on that.
  DuiLib::CLabelUI* text = TextOf(Tooltip());
  EXPECT_EQ(text->GetAccRole(), ROLE_SYSTEM_LINK);
  EXPECT_EQ(text->GetAccProxyObject()->GetSuffixName(), u", link, press Enter to open it");
  // A link tooltip takes clicks: no transparency, no layering.
  EXPECT_EQ(GetWindowLongW(Tooltip(), GWL_EXSTYLE) & (WS_EX_TRANSPARENT | WS_EX_LAYERED), 0);
}

// Follows the link twice, first by keyboard and then by mouse, each time on a newly shown tooltip.
// The handler's count goes from 1 to 2 and must not skip ahead, so a click reported twice would
// show.
TEST_F(TooltipTest, TabInTheOwnerReachesTheLinkAndItsClickClosesTheTooltipOnce) {
  HWND tip = ShowLinkTooltip(u"Notifications are off.", u"Turn on");
  ASSERT_NE(tip, nullptr);
  DuiLib::CLabelUI* text = TextOf(tip);
  DuiLib::CPaintManagerUI* tipPm = pt::test::UiManagerOf(tip);
  DuiLib::CControlUI* before = owner_->pm.GetFocus();
  // The owner's key handling meets the tooltip's filter before its own Tab step.
  SendMessageW(ownerHwnd_, WM_KEYDOWN, VK_TAB, 0);
  // The control focus inside the tooltip moves to the label, while the owner's own control focus
  // stays where it was; the window focus is checked separately below.
  EXPECT_EQ(tipPm->GetFocus(), text);
  EXPECT_TRUE(tipPm->IsFocusIndicatorOn());
  EXPECT_EQ(owner_->pm.GetFocus(), before);
  EXPECT_EQ(GetFocus(), tip);

  // Return on the focused link follows it: the handler hears once and the tooltip closes.
  pt::testing::PressKey(tip, VK_RETURN);
  Pump();
  EXPECT_EQ(handler.clicks, 1);
  EXPECT_EQ(Tooltip(), nullptr);

  // And by the mouse.
  tip = ShowLinkTooltip(u"Notifications are off.", u"Turn on");
  ASSERT_NE(tip, nullptr);
  text = TextOf(tip);
  // The count goes in as the room in the array, 4, and comes back as the number of links found, 1.
  RECT links[4];
  int count = 4;
  RECT rc = text->GetPos();
  // Lays the text out with the label's own rectangle, font and style, just to learn the link's
  // rectangle; other values could put the click beside the link.
  DuiLib::CRenderEngine::DrawHtmlText(tipPm->GetPaintDC(), tipPm, rc, text->GetText(), 0, links,
                                      nullptr, &count, text->GetFont(), text->GetTextStyle());
  ASSERT_EQ(count, 1);
  POINT at = Centre(links[0]);
  pt::testing::MoveMouse(tip, at.x, at.y);
  pt::testing::Click(tip, at.x, at.y);
  Pump();
  EXPECT_EQ(handler.clicks, 2);
  EXPECT_EQ(Tooltip(), nullptr);
  // Closing after a followed link must not also be reported as a lost focus, although the tooltip
  // had the focus in the keyboard part.
  EXPECT_TRUE(handler.focusLost.empty());
}

// Tab comes first because the Escape key is sent to the tooltip, which must hold the focus.
// Closing this way must not count as a click on the link.
TEST_F(TooltipTest, EscapeClosesAFocusedLinkTooltip) {
  HWND tip = ShowLinkTooltip(u"Muted.", u"Undo");
  ASSERT_NE(tip, nullptr);
  SendMessageW(ownerHwnd_, WM_KEYDOWN, VK_TAB, 0);
  ASSERT_EQ(GetFocus(), tip);
  pt::testing::PressKey(tip, VK_ESCAPE);
  Pump();
  EXPECT_EQ(Tooltip(), nullptr);
  EXPECT_EQ(handler.clicks, 0);
  // The same object shows again, in a window of its own.
  EXPECT_NE(ShowLinkTooltip(u"Muted.", u"Undo"), nullptr);
}

TEST_F(TooltipTest, ALinkTooltipTellsWhichWindowTookTheFocus) {
  HWND tip = ShowLinkTooltip(u"Muted.", u"Undo");
  ASSERT_NE(tip, nullptr);
  SendMessageW(ownerHwnd_, WM_KEYDOWN, VK_TAB, 0);
  ASSERT_EQ(GetFocus(), tip);
  SetFocus(ownerHwnd_);
  Pump();
  // One entry, naming the owner: reported once, with the window that received the focus.
  EXPECT_EQ(handler.focusLost, std::vector<HWND>{ownerHwnd_});
  // Destroying the window forgets the handler: nothing reaches it afterwards.
  DestroyWindow(tip);
  EXPECT_EQ(handler.focusLost.size(), 1u);
  EXPECT_EQ(handler.clicks, 0);
}

// Each row changes one condition of the closing row, so a failure points to the condition that was
// not kept.
TEST_F(TooltipTest, CloseOnTextClickNeedsAPressAndAReleaseInTheText) {
  struct Row {
    const char* name;
    bool linkMode;
    bool press;
    bool release;
    bool closes;
  };
  const Row rows[] = {
      {.name = "press and release in the text",
       .linkMode = false,
       .press = true,
       .release = true,
       .closes = true},
      {.name = "a release alone",
       .linkMode = false,
       .press = false,
       .release = true,
       .closes = false},
      {.name = "a press alone",
       .linkMode = false,
       .press = true,
       .release = false,
       .closes = false},
      {.name = "ignored in link mode",
       .linkMode = true,
       .press = true,
       .release = true,
       .closes = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    container->ShowNewTooltip(AnchorOf(owner_), u"Click me to dismiss", 200, 4, row.linkMode, u"",
                              nullptr, true);
    Pump();
    HWND tip = Tooltip();
    ASSERT_NE(tip, nullptr);
    // The point in the text, in the coordinates of the window the mouse meets there.
    POINT screen = Centre(ScreenRect(tip, TextOf(tip)));
    // The window is asked for rather than assumed to be the tooltip: one that lets the mouse
    // through has its owner found at this point, and the click must go where a real one would.
    HWND target = WindowFromPoint(screen);
    POINT client = screen;
    ScreenToClient(target, &client);
    pt::testing::MoveMouse(target, client.x, client.y);
    if (row.press) pt::testing::MouseButton(target, client.x, client.y, WM_LBUTTONDOWN);
    if (row.release) pt::testing::MouseButton(target, client.x, client.y, WM_LBUTTONUP);
    Pump();
    EXPECT_EQ(Tooltip() == nullptr, row.closes);
    // Rows that do not close the tooltip leave it open, so it is hidden and any window still found
    // is destroyed; the next row then starts without one.
    container->HideNewTooltip();
    if (HWND left = Tooltip()) DestroyWindow(left);
  }
}

namespace {

// Adds the main window to the fixture, because the tooltip with close button is shown only while
// that window can be seen. The plain owner window of the base fixture stays open beside it.
class TooltipWithCloseTest : public TooltipTest {
 protected:
  void SetUp() override {
    TooltipTest::SetUp();
    OpenMain();
  }
  // The main window in front, and its chat tab button as the anchor.
  void OpenMain() {
    container->OpenMainFrame();
    Pump();
    // The handle and the tab button are read anew on each call, since a test calls this again
    // after a sign-out or DestroyAll.
    main_ = container->GetMainFrameHwnd();
    ASSERT_NE(main_, nullptr);
    SetForegroundWindow(main_);
    Pump();
    tab_ = pt::test::UiFindControl(main_, u"tbtn_chats");
    ASSERT_NE(tab_, nullptr);
  }
  static HWND TooltipWithClose() { return FindWindowOfClass(u"TKNewTooltipWithCloseWndClass"); }
  HWND main_ = nullptr;
  DuiLib::CControlUI* tab_ = nullptr;
  // Its address goes to the container with each tooltip. It becomes 1 when the close button is
  // used and stays 0 when the tooltip goes away in another way.
  int closed_ = 0;
};

}  // namespace

// The recorder is created before the tooltip, so it would also hear a notification sent too early.
// Exactly one event is expected, after the click.
TEST_F(TooltipWithCloseTest, ShownBelowTheControlOverlappingItAndTheCloseButtonTellsTheHub) {
  pt::test::HubRecorder hub({kNotifyTooltipWithCloseClosed});
  container->ShowTooltipWithClose(tab_, u"New: chats you pin stay on top.", &closed_);
  Pump();
  HWND tip = TooltipWithClose();
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(container->IsTooltipWithCloseVisible());
  EXPECT_FALSE(container->IsSecondTooltipWithCloseVisible());
  const RECT anchor = ScreenRect(main_, tab_);
  // The top lies 15 pixels above the tab button's bottom edge, which is the overlap.
  EXPECT_EQ(WindowRectOf(tip).top, anchor.bottom - 15);
  DuiLib::CLabelUI* text = TextOf(tip);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetMaxWidth(), 180);
  EXPECT_EQ(text->GetTextColor(), 0xFF232333u);

  DuiLib::CControlUI* close = pt::test::UiFindControl(tip, u"close");
  ASSERT_NE(close, nullptr);
  // The button's position is already in the tooltip's client coordinates, which the injected mouse
  // takes, so no mapping is needed.
  POINT at = Centre(close->GetPos());
  pt::testing::MoveMouse(tip, at.x, at.y);
  pt::testing::Click(tip, at.x, at.y);
  Pump();
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(hub.Events(), (std::vector<pt::test::HubEvent>{{kNotifyTooltipWithCloseClosed, 0, 0}}));
  EXPECT_EQ(TooltipWithClose(), nullptr);
  EXPECT_FALSE(container->IsTooltipWithCloseVisible());
}

// A tooltip is already open before each refusal, so the call must also end with that one no longer
// visible. The successful show in between proves that a refusal does not last.
TEST_F(TooltipWithCloseTest, NotShownWhileTheMainWindowIsMinimisedOrMostlyCovered) {
  container->ShowTooltipWithClose(tab_, u"Tip", &closed_);
  Pump();
  ASSERT_TRUE(container->IsTooltipWithCloseVisible());

  // Covered: another window over all but the top strip, and in front.
  RECT m = WindowRectOf(main_);
  // Leaves just the top 60 pixels of the main window uncovered.
  HWND cover = pt::testing::PlainPopup(RECT{m.left, m.top + 60, m.right, m.bottom});
  ASSERT_NE(cover, nullptr);
  ShowWindow(cover, SW_SHOW);
  SetForegroundWindow(cover);
  Pump();
  container->ShowTooltipWithClose(tab_, u"Tip", &closed_);
  Pump();
  EXPECT_FALSE(container->IsTooltipWithCloseVisible());
  DestroyWindow(cover);
  SetForegroundWindow(main_);
  Pump();
  container->ShowTooltipWithClose(tab_, u"Tip", &closed_);
  Pump();
  EXPECT_TRUE(container->IsTooltipWithCloseVisible());

  ShowWindow(main_, SW_MINIMIZE);
  Pump();
  container->ShowTooltipWithClose(tab_, u"Tip", &closed_);
  Pump();
  EXPECT_FALSE(container->IsTooltipWithCloseVisible());
  EXPECT_EQ(closed_, 0);
}

// Opens three tooltips, then clears them by each of the two ways in turn.
TEST_F(TooltipWithCloseTest, NoTooltipIsLeftAfterDestroyAllOrSignOut) {
  struct Row {
    const char* name;
    bool signOut;
  };
  const Row rows[] = {{"sign-out (hub 19)", true}, {"DestroyAll", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    container->ShowSmallTooltip(AnchorOf(owner_), u"small");
    container->ShowTooltipWithClose(tab_, u"with close", &closed_);
    container->ShowNewTooltip(tab_, u"shared", 200, 0, true, u"link", &handler, false);
    Pump();
    // The small and the shared tooltip have the same window class but separate windows, hence two.
    ASSERT_EQ(WindowCountOfClass(u"TKNewTooltipWndClass"), 2);
    ASSERT_NE(TooltipWithClose(), nullptr);
    if (row.signOut) CNotificationCenter::GetInstance()->SendNotification(kNotifySignedOut, 0, 0);
    else container->DestroyAll();
    Pump();
    EXPECT_EQ(Tooltip(), nullptr);
    EXPECT_EQ(TooltipWithClose(), nullptr);
    EXPECT_FALSE(container->IsTooltipWithCloseVisible());
    EXPECT_FALSE(container->IsSecondTooltipWithCloseVisible());
    container->HideNewTooltip();  // nothing to hide, nothing to touch
    // Clearing may have taken the main window too, so it is opened again and the tab button looked
    // up anew before the next row uses it as an anchor.
    OpenMain();
  }
}
