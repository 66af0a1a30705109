// The tip manager and its auto-closing tips, on a plain owner window, through real windows,
// injected clicks and keys and the manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/Navigation.h"
#include "controls/TipXWndMgr.h"
#include "skarn/Globals.h"
#include "skarn/WindowHelpers.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/ResourceWindowFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiSnapshot.h"
#include "support/platform/RectAsserts.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"
#include "support/platform/BuildPaths.h"
#include "support/controls/NewTipXWndMgrTestApi.h"

namespace {

// The layout id of a tip, used as the key in g_qel_xml when a test puts its own XML in place of
// the resource.
constexpr UINT kTipLayout = 821;
// The expected positions derive from this rectangle: with the offset of 100 the first tip's top is
// at 200, and with the margin of 15 the right edge of each tip is at 885.
const RECT kOwnerRect = {100, 100, 900, 700};

// Records the callbacks of one tip in the order they arrive. Tips keep a plain pointer to it, so
// it must outlive the tip or the tip must be destroyed first.
struct ActionLog : INewTipXWndActionSink {
  std::vector<std::string> events;
  void OnTipShown(CAutoCloseTooltipWithXWnd*) override { events.push_back("shown"); }
  void OnTipClicked(CAutoCloseTooltipWithXWnd*) override { events.push_back("clicked"); }
  void OnTipLinkClicked(CAutoCloseTooltipWithXWnd*) override { events.push_back("link"); }
  void OnTipCloseClicked(CAutoCloseTooltipWithXWnd*) override { events.push_back("close"); }
};

// A manager sink that accepts or declines queued requests as told.
struct ManagerSink : INewTipXWndMgrActionSink {
  std::vector<std::string> log;
  std::vector<int> answers;  // one per ShowPendingTip, then 1
  // Stays true unless some tip's window still carries the magic property when OnTipDestroyed is
  // called.
  bool markGoneWhenDestroyed = true;
  void OnTipPrepared(CAutoCloseTooltipWithXWnd*) override { log.push_back("prepared"); }
  // Logs the key, then takes the next answer. With 0 the request stays in the queue and the run
  // stops; with 1 it counts as settled and leaves the queue. No tip is shown from here, so a
  // settled request adds no "prepared" to the log.
  int ShowPendingTip(CNewTipXWndMgr*, TipRequest* request) override {
    log.push_back("pending " + pt::Utf16ToUtf8(request->key.View()));
    if (answers.empty()) return 1;
    int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  void GetTipZOrder(CAutoCloseTooltipWithXWnd*, HWND*, UINT* flags) override {
    // The flags arrive already set to SWP_SHOWWINDOW. Neither output is changed, so the manager's
    // own z-order stands.
    EXPECT_EQ(*flags, static_cast<UINT>(SWP_SHOWWINDOW));
  }
  void OnTipText(const Vrel::CString& text) override {
    log.push_back("text " + pt::Utf16ToUtf8(text.View()));
  }
  void OnTipDestroyed(CAutoCloseTooltipWithXWnd* tip) override {
    log.push_back("destroyed");
    // The tip still answers GetHWND during this callback, which lets the sink look at the window's
    // properties. A property found here means the mark was not removed before the notice.
    if (::GetPropW(tip->GetHWND(), Skarn::MagicWindowPropertyName())) markGoneWhenDestroyed = false;
  }
};

class TipTest : public pt::test::ResourceWindowFixture {
 protected:
  void SetUp() override {
    pt::test::ResourceWindowFixture::SetUp();
    owner = pt::testing::PlainPopup(kOwnerRect);
    ASSERT_NE(owner, nullptr);
    // SW_SHOWNA shows the owner without activating it, so a test that checks activation starts
    // from its own SetForegroundWindow.
    ShowWindow(owner, SW_SHOWNA);
  }
  void TearDown() override {
    manager->SetManagerSink(nullptr);  // a test's sink may be gone already
    // The manager goes before the owner window, because its tips were created for that owner and
    // are placed against it.
    manager.reset();
    // The table is global, so a layout left in it would reach the next test. Erasing an id that is
    // not there does nothing.
    Skarn::g_qel_xml.erase(kTipLayout);
    DestroyWindow(owner);
    pt::test::ResourceWindowFixture::TearDown();
  }
  // The arguments of ShowTip that tests vary. The defaults give a tip without key or link that
  // stays open and has a close button. Designated initializers must follow the declaration order,
  // so moving a field breaks the tests that name it.
  struct Args {
    std::u16string key = {};
    int timeoutMs = 0;
    std::u16string link = {};
    bool persistent = false;
    bool force = false;
    int kind = 0;
    INewTipXWndActionSink* sink = nullptr;
    std::u16string text = u"A notice";
  };
  // Fixes the offset at 100, the action kind at 0 and the request as an ordinary one, not the
  // manager sink's. Tests that need other values call ShowTip themselves. The pump lets the
  // messages of the new window run before a test looks at it.
  void Show(const Args& a) {
    manager->ShowTip(a.text.c_str(), owner, 100, a.kind, a.timeoutMs, a.link.c_str(), 0, a.sink,
                     a.key.c_str(), a.persistent, 0, a.force);
    pt::test::UiPump();
  }
  void Show(const std::u16string& key) { Show(Args{.key = key}); }
  // Gives nullptr past the end, so a test can assert that a tip was shown before using it.
  CAutoCloseTooltipWithXWnd* Tip(size_t i) const {
    const auto& shown = manager->GetShownTips();
    return i < shown.size() ? shown[i] : nullptr;
  }
  // The keys come in stacking order, top tip first, and in UTF-8 so that a failed comparison
  // prints readably.
  std::vector<std::string> ShownKeys() const {
    std::vector<std::string> keys;
    for (CAutoCloseTooltipWithXWnd* tip : manager->GetShownTips())
      keys.push_back(pt::Utf16ToUtf8(tip->GetKey().View()));
    return keys;
  }
  // Time moves only through this call, which is why tests can check the last millisecond before a
  // timer and the one on which it fires.
  void Advance(ULONGLONG ms) { pt::testing::AdvanceClock(ms); }
  // A layout of the tip's id from the edition table instead of the resource library.
  static void UseTipLayout(const char16_t* xml) { Skarn::g_qel_xml[kTipLayout] = xml; }

  // A new fixture object is built for each test, so each starts with no shown, queued or free
  // tips.
  std::unique_ptr<CNewTipXWndMgr> manager = std::make_unique<CNewTipXWndMgr>();
  HWND owner = nullptr;
};

}  // namespace

// Covers the whole life of a queued request: it waits while six tips are shown, a close frees a
// place and moves the lower tips up, and 100 ms later the request is shown at the bottom of the
// stack.
TEST_F(TipTest, SixTipsStackAndTheSeventhWaitsForAPlace) {
  for (const char16_t* key : {u"k1", u"k2", u"k3", u"k4", u"k5", u"k6", u"k7"}) Show(key);
  ASSERT_EQ(ShownKeys(), (std::vector<std::string>{"k1", "k2", "k3", "k4", "k5", "k6"}));
  ASSERT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*manager).size(), 1u);
  // Downwards from 100 below the owner's top, each at the bottom of the one above.
  int y = kOwnerRect.top + 100;
  for (CAutoCloseTooltipWithXWnd* tip : manager->GetShownTips()) {
    RECT rc = pt::testing::WindowRectOf(tip->GetHWND());
    EXPECT_EQ(rc.top, y);
    EXPECT_EQ(rc.right, kOwnerRect.right - 15);
    EXPECT_TRUE(IsWindowVisible(tip->GetHWND()));
    y += rc.bottom - rc.top;
  }

  manager->CloseTip(u"K3");  // keys compare without regard to case
  pt::test::UiPump();
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"k1", "k2", "k4", "k5", "k6"}));
  // With k3 gone, index 2 is k4 and index 1 is k2, so k4 must now begin where k2 ends.
  EXPECT_EQ(pt::testing::WindowRectOf(Tip(2)->GetHWND()).top,
            pt::testing::WindowRectOf(Tip(1)->GetHWND()).bottom);  // re-stacked
  // The close does not show k7 at once. At 99 ms it is still queued, and the next millisecond
  // completes the delay of 100 and runs the queue.
  Advance(99);
  EXPECT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*manager).size(), 1u);
  Advance(1);
  EXPECT_TRUE(CNewTipXWndMgrTestApi::GetPendingTips(*manager).empty());
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"k1", "k2", "k4", "k5", "k6", "k7"}));
  EXPECT_EQ(pt::testing::WindowRectOf(Tip(5)->GetHWND()).top,
            pt::testing::WindowRectOf(Tip(4)->GetHWND()).bottom);
}

// Requests with the same key are not merged while they wait: q, Q and r make three entries behind
// the six shown tips. Closing q then removes both spellings and leaves r.
TEST_F(TipTest, ClosingAKeyThatIsNotShownDropsItsQueuedRequests) {
  for (const char16_t* key : {u"k1", u"k2", u"k3", u"k4", u"k5", u"k6", u"q", u"Q", u"r"})
    Show(key);
  ASSERT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*manager).size(), 3u);
  manager->CloseTip(u"q");
  ASSERT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*manager).size(), 1u);
  EXPECT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*manager)[0]->key.View(), u"r");
  manager->CloseTip(u"");  // an empty key closes nothing
  EXPECT_EQ(manager->GetShownTips().size(), 6u);
}

// A second request whose key matches without regard to case reuses the tip, its window and its
// place at the top. The text, the kind and the spelling of the key are taken from the new request,
// so "save" becomes "SAVE".
TEST_F(TipTest, TheKeyOfAShownTipUpdatesItInPlace) {
  Show(Args{.key = u"save", .text = u"Saving"});
  Show(Args{.key = u"other"});
  CAutoCloseTooltipWithXWnd* first = Tip(0);
  HWND hwnd = first->GetHWND();
  Show(Args{.key = u"SAVE", .kind = 1, .text = u"Saved"});
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"SAVE", "other"}));
  EXPECT_EQ(Tip(0), first);
  EXPECT_EQ(first->GetHWND(), hwnd);
  EXPECT_EQ(first->GetTipText().View(), u"Saved");
  EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*first), 1);
  EXPECT_EQ(pt::testing::WindowRectOf(hwnd).top, kOwnerRect.top + 100);
}

// A tip closes by itself only with a timeout, no link and no persistence. The close button appears
// on tips that stay open, except persistent ones, and force adds it to either sort. Timeouts under
// 100 ms are raised to 100, so the row with 50 still has its window at 99.
TEST_F(TipTest, TimeoutLinkAndPersistenceDecideTheCloseButtonAndTheAutoClose) {
  struct Row {
    const char* name;
    Args args;
    bool closeButton;
    ULONGLONG closesAfter;  // 0: stays open
  };
  const Row rows[] = {
      {"no link, 50 ms: closes after the 100 ms floor", {.timeoutMs = 50}, false, 100},
      {"no link, 3000 ms", {.timeoutMs = 3000}, false, 3000},
      {"forced close button on a timed tip", {.timeoutMs = 3000, .force = true}, true, 3000},
      {"a link keeps it open with its close button", {.timeoutMs = 3000, .link = u"Undo"}, true, 0},
      {"no timeout stays open", {}, true, 0},
      {"persistent: no close button, stays open",
       {.timeoutMs = 3000, .persistent = true},
       false,
       0},
      {"persistent with the close button forced", {.persistent = true, .force = true}, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show(row.args);
    CAutoCloseTooltipWithXWnd* tip = Tip(0);
    ASSERT_NE(tip, nullptr);
    HWND hwnd = tip->GetHWND();
    EXPECT_EQ(tip->IsCloseButtonVisible(), row.closeButton);
    // Link text alone makes the link visible: "Undo" has no markup around it and still counts.
    EXPECT_EQ(tip->IsLinkVisible(), !row.args.link.empty());
    if (row.closesAfter) {
      // Stops one millisecond short, at 99 or 2999, so that a timer firing early fails the test as
      // surely as one firing late.
      Advance(row.closesAfter - 1);
      EXPECT_TRUE(IsWindow(hwnd));
      Advance(1);
      EXPECT_FALSE(IsWindow(hwnd));
      EXPECT_TRUE(manager->GetShownTips().empty());
    } else {
      // Ten seconds is well past the longest timeout in the table, 3000 ms, so a timeout wrongly
      // started for these rows would have fired.
      Advance(10000);
      EXPECT_TRUE(IsWindow(hwnd));
      manager->DestroyAll();
    }
  }
}

// The window height is the text's fixed height plus a constant: 4 + 4 + 16 = 24 without a link,
// and 8 + 12 + 8 + 20 = 48 with one. With a link the text's bottom padding drops out and its top
// becomes 10 - 2 = 8.
TEST_F(TipTest, TheHeightAddsTheLinksPaddingUnderTheTextOrTheTextsOwnAlone) {
  // Layout 821: the frame's padding 4 above and 4 below, the text's 8 and 8, the link's 2 and
  // 10 with its height of 20.
  struct Row {
    const char* name;
    const char16_t* link;
    int aroundText;
  };
  const Row rows[] = {
      {"no link: the frame and twice the text's top", u"", 4 + 4 + 2 * 8},
      {"a link: the frame, the link's padding, its new top and its height", u"{a}Undo{/a}",
       4 + 4 + (2 + 10) + (10 - 2) + 20},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show(Args{.link = row.link});
    CAutoCloseTooltipWithXWnd* tip = Tip(0);
    ASSERT_NE(tip, nullptr);
    DuiLib::CControlUI* text = pt::test::UiFindControl(tip->GetHWND(), u"text");
    ASSERT_NE(text, nullptr);
    // The text's height depends on the font, so it is read from the control and not written into
    // the table. It must be above zero, or the sum below would hold for a text that was never
    // measured.
    ASSERT_GT(text->GetFixedHeight(), 0);
    RECT rc = {};
    GetWindowRect(tip->GetHWND(), &rc);
    EXPECT_EQ(rc.bottom - rc.top, text->GetFixedHeight() + row.aroundText);
    manager->DestroyAll();
  }
}

// The sink hears of a click whether or not the tip closes: a persistent tip reports "clicked" or
// "link" and stays. Escape closes the tip without any event of its own, so its row holds only
// "shown".
TEST_F(TipTest, TheUsersClicksAndKeys) {
  struct Row {
    const char* name;
    bool persistent;
    const char* gesture;  // "body", "close", "link", "escape"
    std::vector<std::string> events;
    bool closes;
  };
  const Row rows[] = {
      {.name = "a body click closes",
       .persistent = false,
       .gesture = "body",
       .events = {"shown", "clicked"},
       .closes = true},
      {.name = "a persistent tip ignores body clicks",
       .persistent = true,
       .gesture = "body",
       .events = {"shown", "clicked"},
       .closes = false},
      {.name = "the close button closes",
       .persistent = false,
       .gesture = "close",
       .events = {"shown", "close"},
       .closes = true},
      {.name = "the link closes a tip",
       .persistent = false,
       .gesture = "link",
       .events = {"shown", "link"},
       .closes = true},
      {.name = "the link leaves a persistent tip open",
       .persistent = true,
       .gesture = "link",
       .events = {"shown", "link"},
       .closes = false},
      {.name = "Escape closes",
       .persistent = false,
       .gesture = "escape",
       .events = {"shown"},
       .closes = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ActionLog log;
    const bool link = std::string(row.gesture) == "link";
    // The close button is forced in every row, so the rows differ only in persistence, link and
    // gesture.
    Show(Args{.link = link ? u"{a}Open{/a}" : u"",
              .persistent = row.persistent,
              .force = true,
              .sink = &log});
    HWND hwnd = Tip(0)->GetHWND();
    const std::string gesture = row.gesture;
    if (gesture == "body") {
      ASSERT_TRUE(pt::test::UiClick(hwnd, u"text"));
    } else if (gesture == "close") {
      ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_close"));
    } else if (gesture == "link") {
      // On the first letters of the link, at the left of its label.
      DuiLib::CControlUI* link = pt::test::UiFindControl(hwnd, u"action_link");
      ASSERT_NE(link, nullptr);
      const RECT rc = link->GetPos();
      // Relative to the label's left edge and half way down. The middle of the label could miss
      // the link if its text is shorter than the control.
      const POINT at = {rc.left + 4, (rc.top + rc.bottom) / 2};
      pt::testing::MoveMouse(hwnd, at.x, at.y);
      pt::testing::Click(hwnd, at.x, at.y);
      pt::test::UiPump();
    } else {
      pt::test::UiPressKey(hwnd, VK_ESCAPE);
    }
    EXPECT_EQ(log.events, row.events);
    EXPECT_EQ(IsWindow(hwnd), !row.closes);
    // Also needed for the rows that leave the tip open: the tip points to log, which ends with
    // this pass of the loop.
    manager->DestroyAll();
  }
}

// An unknown kind falls back to the colour of kind 0, as the row with 7 shows. Action kinds 0 and
// 1 give the link the push button role and 3 gives it the link role. The role is set even though
// the link text is empty here.
TEST_F(TipTest, KindsColourTheSideBarAndActionKindsNameTheLinksRole) {
  struct Row {
    const char* name;
    int kind;
    DWORD colour;
    int actionKind;
    int role;
  };
  const Row rows[] = {
      {.name = "kind 0",
       .kind = 0,
       .colour = 0xFF0E71EB,
       .actionKind = 0,
       .role = ROLE_SYSTEM_PUSHBUTTON},
      {.name = "kind 1",
       .kind = 1,
       .colour = 0xFFFF742E,
       .actionKind = 3,
       .role = ROLE_SYSTEM_LINK},
      {.name = "kind 2",
       .kind = 2,
       .colour = 0xFFFF4242,
       .actionKind = 1,
       .role = ROLE_SYSTEM_PUSHBUTTON},
      {.name = "an unknown kind",
       .kind = 7,
       .colour = 0xFF0E71EB,
       .actionKind = 3,
       .role = ROLE_SYSTEM_LINK},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    manager->ShowTip(u"x", owner, 100, row.kind, 0, u"", row.actionKind, nullptr, u"", false, 0,
                     false);
    HWND hwnd = Tip(0)->GetHWND();
    auto* bar = static_cast<Skarn::CVerticalSideBarUI*>(
        pt::test::UiFindControl(hwnd, u"ctrl_corlorbar")->GetInterface(u"VerticalSideBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetVerticalSideBarColor(), row.colour);
    EXPECT_EQ(pt::test::UiFindControl(hwnd, u"action_link")->GetAccRole(), row.role);
    manager->DestroyAll();
  }
}

TEST_F(TipTest, TheTextIsPlainEvenWhenANameLooksLikeMarkup) {
  // Also under a layout whose text label asks for markup: names reach the text as written.
  std::ifstream file(pt::test::SourceDir() + "/resources/layouts/821-auto-close-tip.xml");
  std::stringstream layout;
  layout << file.rdbuf();
  std::u16string markupLayout = pt::Utf8ToUtf16(layout.str());
  const std::u16string label = u"<Label name=\"text\"";
  // Without this check a changed layout file would leave find with npos, and replace would throw
  // instead of giving a clear failure.
  ASSERT_NE(markupLayout.find(label), std::u16string::npos);
  // Puts the label's opening back with showhtml added after the name, so only the text label asks
  // for markup and the rest of the layout stays as it was.
  markupLayout.replace(markupLayout.find(label), label.size(), label + u" showhtml=\"true\"");
  struct Row {
    const char* name;
    bool markupLayout;
  };
  for (const Row& row : {Row{"the tip's layout", false}, Row{"a layout asking for markup", true}}) {
    SCOPED_TRACE(row.name);
    if (row.markupLayout) UseTipLayout(markupLayout.c_str());
    // Holds both notations, braces and angle brackets, so either one being interpreted would
    // change the text or lose characters.
    const std::u16string name = u"{b}Eve{/b} <a href='x'>joined</a>";
    Show(Args{.link = u"{a}Say hello{/a}", .text = name});
    auto* text = static_cast<DuiLib::CLabelUI*>(
        pt::test::UiFindControl(Tip(0)->GetHWND(), u"text")->GetInterface(u"Label"));
    ASSERT_NE(text, nullptr);
    // In the second row the layout sets showhtml to true, so false here means the tip turned it
    // off after the layout was loaded.
    EXPECT_FALSE(text->IsShowHtml());
    EXPECT_EQ(text->GetText().View(), name);
    EXPECT_EQ(Tip(0)->GetTipText().View(), name);
    // The action link is the one place for markup.
    auto* link = static_cast<DuiLib::CLabelUI*>(
        pt::test::UiFindControl(Tip(0)->GetHWND(), u"action_link")->GetInterface(u"Label"));
    EXPECT_EQ(link->GetLinkCount(), 1);
    manager->DestroyAll();
    Skarn::g_qel_xml.erase(kTipLayout);
  }
}

// The expected left edge is computed from the tip's real width. A tip 360 wide on the narrow
// owner, 100 to 300, would start at 300 - 360 - 15 = -75, left of the owner, so it is centred
// instead: 100 + (200 - 360) / 2 = 20, overhanging by 80 on both sides.
TEST_F(TipTest, AnOwnerNarrowerThanTheTipCentresIt) {
  struct Row {
    const char* name;
    RECT ownerRect;
  };
  const Row rows[] = {
      {"wide owner: 15 from its right edge", {100, 50, 900, 600}},
      {"narrow owner: centred", {100, 50, 300, 600}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The owner is resized while no tip is shown, so the position checked below comes from showing
    // the tip and not from a later move.
    SetWindowPos(owner, nullptr, row.ownerRect.left, row.ownerRect.top,
                 row.ownerRect.right - row.ownerRect.left, row.ownerRect.bottom - row.ownerRect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    Show(u"k");
    const RECT tip = pt::testing::WindowRectOf(Tip(0)->GetHWND());
    const int width = tip.right - tip.left;
    int x = row.ownerRect.right - width - 15;
    if (x < row.ownerRect.left)
      x = row.ownerRect.left + (row.ownerRect.right - width - row.ownerRect.left) / 2;
    EXPECT_EQ(tip.left, x);
    EXPECT_EQ(tip.top, row.ownerRect.top + 100);
    manager->DestroyAll();
  }
}

// Follows one tip object through show, close and show again. The object goes to the free list and
// comes back, while its window is destroyed and a new one is created.
TEST_F(TipTest, AClosedTipIsResetAndReusedWithANewWindow) {
  ManagerSink sink;
  manager->SetManagerSink(&sink);
  ActionLog log;
  Show(Args{.key = u"a", .timeoutMs = 0, .persistent = true, .kind = 2, .sink = &log});
  CAutoCloseTooltipWithXWnd* tip = Tip(0);
  HWND first = tip->GetHWND();
  EXPECT_TRUE(GetPropW(first, Skarn::MagicWindowPropertyName()));
  // A reference to the live list, so the count after the close sees the window's removal without
  // fetching the list again.
  const auto& listed = CPopupNavigateWndList::GetInstance().GetWnds();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), first), 1);

  manager->CloseTip(u"a");
  pt::test::UiPump();
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(sink.markGoneWhenDestroyed);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), first), 0);
  EXPECT_EQ(CNewTipXWndMgrTestApi::GetFreeTipCount(*manager), 1u);
  // Reset to the constructor's values.
  EXPECT_TRUE(tip->GetKey().IsEmpty());
  // The first tip had kind 2, persistence and a sink. Any of these left behind would carry over to
  // the next tip that reuses the object.
  EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tip), 0);
  EXPECT_FALSE(AutoCloseTooltipTestApi::IsPersistent(*tip));
  EXPECT_EQ(AutoCloseTooltipTestApi::GetActionSink(*tip), nullptr);
  EXPECT_EQ(tip->GetVerticalOffset(), 100);

  Show(Args{.key = u"b", .timeoutMs = 3000});
  EXPECT_EQ(Tip(0), tip);
  EXPECT_EQ(CNewTipXWndMgrTestApi::GetFreeTipCount(*manager), 0u);
  EXPECT_NE(tip->GetHWND(), first);
  EXPECT_EQ(tip->GetKey().View(), u"b");
  // The second tip is timed and not persistent, so a running timer and a hidden close button show
  // that its own arguments apply.
  EXPECT_TRUE(AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip).IsRunning());
  EXPECT_FALSE(tip->IsCloseButtonVisible());
  EXPECT_EQ(std::count(sink.log.begin(), sink.log.end(), "prepared"), 2);
  // The sink is a local object and ends before TearDown destroys the remaining tip, so the manager
  // must let go of it here.
  manager->SetManagerSink(nullptr);
}

TEST_F(TipTest, AQueuedRequestTheSinkDeclinesEndsTheRunAndStaysFirst) {
  ManagerSink sink;
  sink.answers = {0};
  // The eight tips are requested before the sink is set: k1 to k6 take the places, and p1 and p2
  // are queued.
  for (const char16_t* key : {u"k1", u"k2", u"k3", u"k4", u"k5", u"k6", u"p1", u"p2"}) Show(key);
  manager->SetManagerSink(&sink);
  manager->CloseTip(u"k1");
  pt::test::UiPump();
  // Drops what the close itself logged, so the comparison below sees only the queue run.
  sink.log.clear();
  Advance(100);
  // p2 is missing from the log because the refusal of p1 ends the run. The order of the queue is
  // kept, and no later request overtakes the declined one.
  EXPECT_EQ(sink.log, (std::vector<std::string>{"pending p1"}));
  ASSERT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*manager).size(), 2u);
  EXPECT_EQ(CNewTipXWndMgrTestApi::GetPendingTips(*manager)[0]->key.View(), u"p1");
  EXPECT_FALSE(CNewTipXWndMgrTestApi::IsPendingRunScheduled(*manager));
  Advance(1000);  // nothing runs again by itself
  EXPECT_EQ(sink.log.size(), 1u);

  // The next close runs the queue again: the sink settles both, in order.
  manager->CloseTip(u"k2");
  pt::test::UiPump();
  sink.log.clear();
  Advance(100);
  // The single 0 in answers is used up, so both requests now get 1 and leave the queue in one run.
  EXPECT_EQ(sink.log, (std::vector<std::string>{"pending p1", "pending p2"}));
  EXPECT_TRUE(CNewTipXWndMgrTestApi::GetPendingTips(*manager).empty());
  manager->SetManagerSink(nullptr);
}

// The layout has an unclosed element, so no window can be made from it. Each failed tip must give
// back both its place and its object: six failures leave one free object, and six good tips
// afterwards all fit without queuing.
TEST_F(TipTest, ATipWhoseWindowCannotBeCreatedLeavesItsPlace) {
  UseTipLayout(u"<Window size=\"360,48\"><Unclosed>");
  pt::ClearDebugLog();
  for (int i = 0; i < 6; ++i) Show(u"k" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
  EXPECT_TRUE(manager->GetShownTips().empty());
  EXPECT_TRUE(CNewTipXWndMgrTestApi::GetPendingTips(*manager).empty());
  EXPECT_EQ(CNewTipXWndMgrTestApi::GetFreeTipCount(*manager), 1u);  // one object, tried six times

  Skarn::g_qel_xml.erase(kTipLayout);
  for (int i = 0; i < 6; ++i) Show(u"n" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
  EXPECT_EQ(manager->GetShownTips().size(), 6u);
  EXPECT_TRUE(CNewTipXWndMgrTestApi::GetPendingTips(*manager).empty());
}

TEST_F(TipTest, ATipLayoutMissingAControlIsLoggedAndShowsNoContent) {
  // This layout is well formed but has no btn_close, so the window is created while its content
  // cannot be set up.
  UseTipLayout(
      u"<Window size=\"360,48\"><VerticalLayout><HorizontalLayout name=\"hl_frame\">"
      u"<VerticalSideBar name=\"ctrl_corlorbar\" width=\"4\"/>"
      u"<VerticalLayout name=\"vl_container\"><Label name=\"text\"/>"
      u"<Label name=\"action_link\"/><Control name=\"gif_loading\"/></VerticalLayout>"
      u"</HorizontalLayout></VerticalLayout></Window>");
  pt::ClearDebugLog();
  Show(Args{.timeoutMs = 3000, .text = u"never shown"});
  const std::vector<std::string> log = pt::DebugLog();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.find("no control \"btn_close\"") != std::string::npos;
  }));
  ASSERT_NE(Tip(0), nullptr);
  EXPECT_TRUE(Tip(0)->GetTipText().IsEmpty());
  // A timeout of 3000 was asked for, yet the timer does not run on a tip whose controls are
  // incomplete.
  EXPECT_FALSE(AutoCloseTooltipTestApi::GetAutoCloseTimer(*Tip(0)).IsRunning());
  // The tip's own key is empty too, but an empty key closes nothing, so DestroyAll is what removes
  // the window.
  manager->CloseTip(u"");
  manager->DestroyAll();
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"KCAutoCloseTooltipWithXWndClass"), 0);
}

// Prepares all three states at once: after k0 is closed there are five shown tips, one free
// object, and k6 and k7 queued with a run due in 100 ms. DestroyAll must clear each of them and
// cancel the run.
TEST_F(TipTest, DestroyAllLeavesNoTipWindowAndNoRequest) {
  ManagerSink sink;
  manager->SetManagerSink(&sink);
  for (int i = 0; i < 8; ++i) Show(u"k" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
  manager->CloseTip(u"k0");
  pt::test::UiPump();
  ASSERT_EQ(CNewTipXWndMgrTestApi::GetFreeTipCount(*manager), 1u);
  sink.log.clear();
  manager->DestroyAll();
  EXPECT_EQ(pt::test::UiCountWindowsByClass(u"KCAutoCloseTooltipWithXWndClass"), 0);
  EXPECT_TRUE(manager->GetShownTips().empty());
  EXPECT_EQ(CNewTipXWndMgrTestApi::GetFreeTipCount(*manager), 0u);
  EXPECT_TRUE(CNewTipXWndMgrTestApi::GetPendingTips(*manager).empty());
  // The sink hears each window go, and nothing is re-stacked or queued meanwhile.
  EXPECT_EQ(sink.log, std::vector<std::string>(5, "destroyed"));
  EXPECT_FALSE(CNewTipXWndMgrTestApi::IsPendingRunScheduled(*manager));
  manager->SetManagerSink(nullptr);
}

// Focus goes to the link only when its text contains an actual link. Plain "Undo" is visible but
// offers nothing to follow, so the close button takes the focus.
TEST_F(TipTest, ActivationFocusesTheLinkElseTheCloseButton) {
  struct Row {
    const char* name;
    Args args;
    const char16_t* focus;
  };
  const Row rows[] = {
      {"a link with a link in it", {.link = u"{a}Undo{/a}"}, u"action_link"},
      {"a link text without links", {.link = u"Undo", .force = true}, u"btn_close"},
      {"no link", {.force = true}, u"btn_close"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show(row.args);
    HWND hwnd = Tip(0)->GetHWND();
    SetForegroundWindow(hwnd);
    pt::test::UiPump();
    ASSERT_EQ(GetActiveWindow(), hwnd);
    DuiLib::CControlUI* focus = Tip(0)->GetPaintManager()->GetFocus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->GetName().View(), row.focus);
    manager->DestroyAll();
  }
}

// The queue is filled behind six shown tips because only waiting requests can be touched. The
// second last argument of ShowTip marks a request as the manager sink's.
TEST_F(TipTest, TouchFindAndRepositionTheirOwnTipsOnly) {
  for (const char16_t* key : {u"k1", u"k2", u"k3", u"k4", u"k5", u"k6"}) Show(key);
  // Queued: a manager-sink request and an ordinary one with the same key, and another key.
  manager->ShowTip(u"a", owner, 100, 0, 0, u"", 0, nullptr, u"msg", false, 1, false);
  manager->ShowTip(u"b", owner, 100, 0, 0, u"", 0, nullptr, u"MSG", false, 0, false);
  manager->ShowTip(u"c", owner, 100, 0, 0, u"", 0, nullptr, u"other", false, 1, false);
  // Moves the clock on before the touch, so the touched request can be told from the others, whose
  // time is still 0.
  pt::testing::AdvanceClock(1000);
  manager->TouchPendingTip(u"Msg");
  const auto& pending = CNewTipXWndMgrTestApi::GetPendingTips(*manager);
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_NE(pending[0]->time, 0);
  EXPECT_EQ(pending[1]->time, 0);  // not the manager sink's
  EXPECT_EQ(pending[2]->time, 0);  // another key

  EXPECT_EQ(manager->FindTipByHwnd(Tip(3)->GetHWND()), Tip(3));
  EXPECT_EQ(manager->FindTipByHwnd(owner), nullptr);

  // The owner moves; a visible-only pass leaves a hidden tip where it was.
  Tip(1)->ShowTipWindow(false);
  const RECT hiddenBefore = pt::testing::WindowRectOf(Tip(1)->GetHWND());
  // SWP_NOSIZE keeps the owner's size, so only its corner moves to 0, 0 and the first tip's top
  // becomes 0 + 100.
  SetWindowPos(owner, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  manager->RepositionAll(true);
  EXPECT_EQ(pt::testing::WindowRectOf(Tip(0)->GetHWND()).top, 100);
  EXPECT_EQ(pt::testing::WindowRectOf(Tip(1)->GetHWND()).top, hiddenBefore.top);
  EXPECT_FALSE(IsWindowVisible(Tip(1)->GetHWND()));
  // With false the hidden tip is placed as well, directly below the first one.
  manager->RepositionAll(false);
  EXPECT_EQ(pt::testing::WindowRectOf(Tip(1)->GetHWND()).top,
            pt::testing::WindowRectOf(Tip(0)->GetHWND()).bottom);
}

TEST_F(TipTest, TheSnapshotShowsTheBarTheTextAndTheCloseButton) {
  Show(Args{.force = true, .kind = 2, .text = u"Could not pin"});
  HWND hwnd = Tip(0)->GetHWND();
  pt::Image image = pt::test::UiImage(hwnd);
  ASSERT_FALSE(image.Empty());
  const RECT bar = pt::test::UiFindControl(hwnd, u"ctrl_corlorbar")->GetPos();
  ASSERT_GT(bar.bottom - bar.top, 0);
  // The middle of the bar must have the colour of kind 2, and two pixels to its right the white
  // background begins. Control positions serve directly as pixel positions in the image.
  EXPECT_EQ(image.Pixel((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2), 0xFFFF4242u);
  EXPECT_EQ(image.Pixel(bar.right + 2, (bar.top + bar.bottom) / 2), 0xFFFFFFFFu);
  // True as soon as one pixel in the rectangle is not opaque white. It shows that something was
  // drawn there, not what was drawn, so the check does not depend on fonts.
  auto inked = [&image](const RECT& rc) {
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        if (image.Pixel(x, y) != 0xFFFFFFFFu) return true;
    return false;
  };
  EXPECT_TRUE(inked(pt::test::UiFindControl(hwnd, u"text")->GetPos()));
  EXPECT_TRUE(inked(pt::test::UiFindControl(hwnd, u"btn_close")->GetPos()));
  ASSERT_TRUE(pt::test::UiWritePng(hwnd, DataRootPath() + "/tip.png"));
}
