// The tab bar: which children are tabs and their indexes, the row's layout (fixed and shared
// widths with their clamps, alignment, scrolling), and selection by mouse and keyboard, where
// the bar groups the tabs that have no group of their own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// A bar built from markup in a manager without a window, laid out at (0, 0, width, 40)
// logical units.
struct BareBar {
  // If the markup cannot be built, the bar stays null, so tests check it before use. The DPI is
  // set before building and the bar's size goes through ToPixel: 300 units at 144 DPI are 450
  // pixels.
  explicit BareBar(const std::u16string& tabs, const std::u16string& attributes = u"",
                   int width = 300, int dpi = 96) {
    pm.SetDPI(dpi);
    CDialogBuilder builder;
    std::u16string markup = u"<Window><HorizontalTabBar name=\"bar\" " + attributes + u">" + tabs +
                            u"</HorizontalTabBar></Window>";
    root = builder.Create(markup.c_str(), nullptr, nullptr, &pm);
    if (!root) return;
    pm.AttachDialog(root);
    bar = static_cast<CHorizontalTabBarUI*>(root->GetInterface(u"HorizontalTabBar"));
    root->SetPos({0, 0, pm.ToPixel(width), pm.ToPixel(40)});
  }
  // Left edge and width of each visible child, in pixels.
  std::vector<std::pair<LONG, LONG>> Row() const {
    // Hidden children are left out, so an entry's position in the result need not be the child's
    // index.
    std::vector<std::pair<LONG, LONG>> row;
    for (int i = 0; i < bar->GetCount(); ++i) {
      CControlUI* c = bar->GetItemAt(i);
      if (c->IsVisible()) row.push_back({c->GetPos().left, c->GetWidth()});
    }
    return row;
  }
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CHorizontalTabBarUI* bar = nullptr;
};

std::u16string Tabs(int count, const std::u16string& attributes) {
  std::u16string out;
  for (int i = 0; i < count; ++i) out += u"<Option " + attributes + u"/>";
  return out;
}

using TabSpans = std::vector<std::pair<LONG, LONG>>;

// One notch of WM_MOUSEWHEEL; signed, so that its negative can be packed into a message parameter.
constexpr short kWheelNotch = 120;

}  // namespace

// Indexes count tabs only: with a, spacer, b, check, c the tabs a, b and c get 0, 1 and 2,
// although c is the fifth child. The check box gets -1 even though it can be used as an option
// control elsewhere in these tests.
TEST(TabBar, TabsAreTheOptionChildrenCountedWhetherShownOrNot) {
  BareBar b(
      u"<Option name=\"a\"/><Control name=\"spacer\"/><BubbleOption name=\"b\" visible=\"false\"/>"
      u"<CheckBox name=\"check\"/><Option name=\"c\"/>");
  ASSERT_NE(b.bar, nullptr);
  EXPECT_EQ(CompareNoCase(pt::WideView(b.bar->GetClass()), u"HorizontalTabBarUI"), 0);
  struct Case {
    const char16_t* name;
    int index;
  } cases[] = {{u"a", 0}, {u"spacer", -1}, {u"b", 1}, {u"check", -1}, {u"c", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.name));
    EXPECT_EQ(b.bar->GetTabIndex(b.pm.FindControl(c.name)), c.index);
  }
  // The bar is not one of its own tabs, and null is answered like any control that is no tab.
  EXPECT_EQ(b.bar->GetTabIndex(b.bar), -1);
  EXPECT_EQ(b.bar->GetTabIndex(nullptr), -1);
  EXPECT_EQ(b.bar->GetTabCount(), 3);
  EXPECT_EQ(b.bar->GetTabAt(2), b.pm.FindControl(u"c"));
  EXPECT_EQ(b.bar->GetTabAt(3), nullptr);
  EXPECT_EQ(b.bar->GetTabAt(-1), nullptr);
  EXPECT_EQ(b.bar->GetSelectedItem(), nullptr);
  EXPECT_EQ(b.bar->GetSelectedIndex(), -1);

  // Selecting by index, without a window: the hidden tab can be selected, a disabled one not.
  EXPECT_TRUE(b.bar->SelectItem(1, false));
  EXPECT_EQ(b.bar->GetSelectedIndex(), 1);
  b.pm.FindControl(u"c")->SetEnabled(false);
  // The disabled tab and the index 7, past the last tab, are both refused, and a refusal leaves
  // the earlier selection in place.
  EXPECT_FALSE(b.bar->SelectItem(2));
  EXPECT_FALSE(b.bar->SelectItem(7));
  EXPECT_EQ(b.bar->GetSelectedIndex(), 1);
}

// Each case builds a fresh bar 300 wide and compares left edge and width of every visible child.
TEST(TabBar, TheRowSharesTheBarsWidthWithinEachTabsClamps) {
  struct Case {
    const char* name;
    std::u16string attributes;
    std::u16string tabs;
    TabSpans row;
  };
  // Padding: each tab takes 5 + 50 + 5 = 60, two and the gap of 10 make 130, so the row starts at
  // (300 - 130) / 2 = 85 and the first tab at 90. Max width: 200 is left for two tabs, one stops
  // at 50 and the other gets 150. Min width: only 20 is left, but the tab keeps 40 and the row
  // overflows. Shrinking: one holds 90, the other three share 210, 70 each. Odd pixels: 300 / 7 is
  // 42 with 6 over, so the first six tabs get 43.
  const Case cases[] = {
      {"fixed tabs keep their width at the left",
       u"",
       Tabs(3, u"width=\"50\""),
       {{0, 50}, {50, 50}, {100, 50}}},
      {"centred",
       u"childalign=\"center\"",
       Tabs(3, u"width=\"50\""),
       {{75, 50}, {125, 50}, {175, 50}}},
      {"right",
       u"childalign=\"right\"",
       Tabs(3, u"width=\"50\""),
       {{150, 50}, {200, 50}, {250, 50}}},
      {"child padding and each tab's padding take room",
       u"childalign=\"center\" childpadding=\"10\"",
       Tabs(2, u"width=\"50\" padding=\"5,0,5,0\""),
       {{90, 50}, {160, 50}}},
      {"tabs without a width share what is left",
       u"",
       u"<Option width=\"100\"/><Option/><Option/>",
       {{0, 100}, {100, 100}, {200, 100}}},
      {"a share cut by a max width goes to the others",
       u"",
       u"<Option width=\"100\"/><Option maxwidth=\"50\"/><Option/>",
       {{0, 100}, {100, 50}, {150, 150}}},
      {"a min width holds against the fixed tabs",
       u"",
       u"<Option width=\"280\"/><Option minwidth=\"40\"/>",
       {{0, 280}, {280, 40}}},
      {"a fixed width is clamped by the tab's max width",
       u"",
       u"<Option width=\"120\" maxwidth=\"80\"/>",
       {{0, 80}}},
      {"shared width grows the fixed tabs",
       u"sharewidth=\"true\"",
       Tabs(4, u"width=\"60\""),
       {{0, 75}, {75, 75}, {150, 75}, {225, 75}}},
      {"growth stops at a max width",
       u"sharewidth=\"true\"",
       u"<Option width=\"60\" maxwidth=\"60\"/>" + Tabs(3, u"width=\"60\""),
       {{0, 60}, {60, 80}, {140, 80}, {220, 80}}},
      {"all at their max: the alignment places the rest",
       u"sharewidth=\"true\" childalign=\"right\"",
       Tabs(2, u"width=\"60\" maxwidth=\"100\""),
       {{100, 100}, {200, 100}}},
      {"shared width shrinks an overflowing row",
       u"sharewidth=\"true\"",
       Tabs(4, u"width=\"100\""),
       {{0, 75}, {75, 75}, {150, 75}, {225, 75}}},
      {"shrinking stops at a min width",
       u"sharewidth=\"true\"",
       u"<Option width=\"100\" minwidth=\"90\"/>" + Tabs(3, u"width=\"100\""),
       {{0, 90}, {90, 70}, {160, 70}, {230, 70}}},
      {"the odd pixels go to the first tabs",
       u"sharewidth=\"true\"",
       Tabs(7, u"width=\"10\""),
       {{0, 43}, {43, 43}, {86, 43}, {129, 43}, {172, 43}, {215, 43}, {258, 42}}},
      {"a hidden tab takes no room",
       u"sharewidth=\"true\"",
       u"<Option width=\"50\"/><Option width=\"50\" visible=\"false\"/><Option width=\"50\"/>",
       {{0, 150}, {150, 150}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BareBar b(c.tabs, c.attributes);
    ASSERT_NE(b.bar, nullptr);
    EXPECT_EQ(b.Row(), c.row);
  }
}

// At 144 DPI the bar is 450 pixels and each maximum is 150. Both tabs grow to it, 300 together,
// and the remaining 150 is split into 75 on each side. An unscaled maximum would give widths of
// 100.
TEST(TabBar, SharedWidthsAndAlignmentScaleWithTheWindowsDpi) {
  BareBar b(Tabs(2, u"width=\"60\" maxwidth=\"100\""), u"sharewidth=\"true\" childalign=\"center\"",
            300, 144);
  ASSERT_NE(b.bar, nullptr);
  EXPECT_EQ(b.Row(), (TabSpans{{75, 150}, {225, 150}}));
}

// The bar is 40 high, so a 20 high tab has 20 to spare: centred it starts at 10. With a bottom
// padding of 4 the room ends at 36 and the tab starts at 16.
TEST(TabBar, TabsWithAHeightArePlacedAcrossByTheVerticalAlignment) {
  struct Case {
    const char* name;
    const char16_t* valign;
    const char16_t* tab;
    LONG top, bottom;
  } cases[] = {
      {"without a height a tab fills the bar", u"center", u"<Option/>", 0, 40},
      {"top", u"top", u"<Option height=\"20\"/>", 0, 20},
      {"centre", u"center", u"<Option height=\"20\"/>", 10, 30},
      {"vcenter is the centre", u"vcenter", u"<Option height=\"20\"/>", 10, 30},
      {"bottom", u"bottom", u"<Option height=\"20\"/>", 20, 40},
      {"the padding narrows the room", u"bottom", u"<Option height=\"20\" padding=\"0,0,0,4\"/>",
       16, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BareBar b(c.tab, std::u16string(u"childvalign=\"") + c.valign + u"\"");
    ASSERT_NE(b.bar, nullptr);
    const RECT& rc = b.bar->GetItemAt(0)->GetPos();
    EXPECT_EQ(rc.top, c.top);
    EXPECT_EQ(rc.bottom, c.bottom);
  }
}

// Five tabs of 100 in a bar of 300 leave 200 to scroll. One step of 30 moves the last tab from 400
// to 370; ten more would reach 330 but stop at 200, where the last tab ends at the bar's right
// edge.
TEST(TabBar, AnOverflowingRowScrollsByTheStep) {
  BareBar b(Tabs(5, u"width=\"100\""), u"scrollstep=\"30\"");
  ASSERT_NE(b.bar, nullptr);
  EXPECT_EQ(b.bar->GetScrollRange().cx, 200);
  EXPECT_EQ(b.bar->GetScrollPos().cx, 0);
  b.bar->LineRight();
  EXPECT_EQ(b.bar->GetScrollPos().cx, 30);
  EXPECT_EQ(b.bar->GetItemAt(0)->GetPos().left, -30);
  EXPECT_EQ(b.bar->GetItemAt(4)->GetPos().left, 370);
  for (int i = 0; i < 10; ++i) b.bar->LineRight();
  EXPECT_EQ(b.bar->GetScrollPos().cx, 200);
  EXPECT_EQ(b.bar->GetItemAt(4)->GetPos().right, 300);

  // The wheel over the bar: a notch away from the user scrolls left.
  TEventUI wheel;
  wheel.Type = UIEVENT_SCROLLWHEEL;
  wheel.pSender = b.bar;
  // The wheel distance sits in the high word. One notch moves by one scroll step, from 200 to 170.
  wheel.wParam = MAKEWPARAM(0, kWheelNotch);
  b.bar->Event(wheel);
  EXPECT_EQ(b.bar->GetScrollPos().cx, 170);
  wheel.wParam = MAKEWPARAM(0, static_cast<WORD>(-kWheelNotch));
  b.bar->Event(wheel);
  EXPECT_EQ(b.bar->GetScrollPos().cx, 200);

  // Once the row fits again, the position goes back to the start.
  for (int i = 0; i < 3; ++i) b.bar->GetItemAt(i)->SetVisible(false);
  // Setting the same rectangle again lays the row out anew after the tabs were hidden. The two
  // tabs left need 200 of 300, so the range drops to 0 and the old position of 200 has to go with
  // it.
  b.root->SetPos(b.root->GetPos());
  EXPECT_EQ(b.bar->GetScrollRange().cx, 0);
  EXPECT_EQ(b.bar->GetScrollPos().cx, 0);
  EXPECT_EQ(b.bar->GetItemAt(3)->GetPos().left, 0);
}

class TabBarWindow : public pt::testing::DesktopFixture {
 protected:
  // Counts whole lines that match exactly, so other notifications in the log do not disturb a
  // check.
  static size_t Count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<size_t>(std::count(log.begin(), log.end(), line));
  }
};

// The tabs are bubble options: they notify as options do.
TEST_F(TabBarWindow, ClicksAndSpaceOrReturnSelectATabAndUnselectTheOthers) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><HorizontalTabBar name=\"bar\" height=\"40\">"
      u"<BubbleOption name=\"a\" width=\"60\" selected=\"true\"/>"
      u"<BubbleOption name=\"b\" width=\"60\"/><BubbleOption name=\"c\" width=\"60\"/>"
      u"<CheckBox name=\"check\" width=\"60\"/>"
      u"</HorizontalTabBar></VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* bar = w.Find<CHorizontalTabBarUI>(u"bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetSelectedIndex(), 0);

  // Cleared after opening, so that only notifications from the click are counted.
  w.log.clear();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"b"));
  EXPECT_EQ(bar->GetSelectedIndex(), 1);
  EXPECT_FALSE(w.Find<COptionUI>(u"a")->IsSelected());
  // The tab that loses the selection tells it too, once, just as the newly selected one does.
  EXPECT_EQ(Count(w.log, "selectchanged a 0"), 1u);
  EXPECT_EQ(Count(w.log, "selectchanged b 0"), 1u);
  EXPECT_EQ(Count(w.log, "click b 0"), 1u);

  // A second click keeps the tab selected and changes nothing.
  w.log.clear();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"b"));
  EXPECT_TRUE(w.Find<COptionUI>(u"b")->IsSelected());
  EXPECT_EQ(Count(w.log, "selectchanged b 0"), 0u);

  // The rows build on each other: b is selected before the first, Space moves the selection to c,
  // and Return then moves it to a. Each key therefore changes the selection and is told once.
  struct Key {
    const char* name;
    UINT vk;
    const char16_t* tab;
    int index;
  } keys[] = {{"Space", VK_SPACE, u"c", 2}, {"Return", VK_RETURN, u"a", 0}};
  for (const Key& k : keys) {
    SCOPED_TRACE(k.name);
    w.Find<CControlUI>(k.tab)->SetFocus();
    // Cleared after the focus has moved, so only what the key causes is counted.
    w.log.clear();
    ASSERT_TRUE(pt::test::UiPressKey(hwnd, k.vk));
    EXPECT_EQ(bar->GetSelectedIndex(), k.index);
    EXPECT_EQ(Count(w.log, "selectchanged " + pt::Utf16ToUtf8(k.tab) + " 0"), 1u);
  }

  // The check box is no tab: it toggles and leaves the selected tab alone.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"check"));
  // Two clicks switch the check box on and off again; a tab would have stayed selected after the
  // second.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"check"));
  EXPECT_FALSE(w.Find<COptionUI>(u"check")->IsSelected());
  EXPECT_EQ(bar->GetSelectedIndex(), 0);
  DestroyWindow(hwnd);
}

// Two sets of exclusive options meet in one bar: a, b and outside share the group g, while free
// belongs to the bar's own set. A tab of each kind can be selected at the same time.
TEST_F(TabBarWindow, TabsWithAGroupFollowTheirGroup) {
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><HorizontalTabBar name=\"bar\" height=\"40\">"
      u"<Option name=\"a\" width=\"60\" group=\"g\" selected=\"true\"/>"
      u"<Option name=\"b\" width=\"60\" group=\"g\"/><Option name=\"free\" width=\"60\"/>"
      u"</HorizontalTabBar><Option name=\"outside\" height=\"20\" group=\"g\"/>"
      u"</VerticalLayout></Window>");
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  auto* bar = w.Find<CHorizontalTabBarUI>(u"bar");
  ASSERT_NE(bar, nullptr);

  // The bar's own tab and the grouped ones are apart: selecting one leaves the other kind.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"free"));
  EXPECT_TRUE(w.Find<COptionUI>(u"a")->IsSelected());
  EXPECT_TRUE(w.Find<COptionUI>(u"free")->IsSelected());
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"b"));
  EXPECT_FALSE(w.Find<COptionUI>(u"a")->IsSelected());
  EXPECT_TRUE(w.Find<COptionUI>(u"free")->IsSelected());
  // The group reaches outside the bar.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"outside"));
  EXPECT_FALSE(w.Find<COptionUI>(u"b")->IsSelected());
  // Selecting the outside option took the selection from b, so free is the only tab in the bar
  // still selected.
  EXPECT_EQ(bar->GetSelectedItem(), w.Find<COptionUI>(u"free"));
  DestroyWindow(hwnd);
}

namespace {

// A bar that records what its layout asks of the scroll bars.
class RecordingTabBar final : public CHorizontalTabBarUI {
 public:
  // Records the request, then passes it on unchanged; the scroll range checked below depends on
  // that call.
  void ProcessScrollBar(RECT rc, int cxRequired, int cyRequired) override {
    calls.push_back({rc.right - rc.left, cxRequired, cyRequired});
    CHorizontalTabBarUI::ProcessScrollBar(rc, cxRequired, cyRequired);
  }
  struct Call {
    LONG width;
    int cxRequired;
    int cyRequired;
  };
  std::vector<Call> calls;
};

}  // namespace

// The required width must be the row's full length, 5 * 50 + 4 * 4 = 266, and not be cut to the
// bar. A bar of 400 holds it and has no range; a bar of 100 leaves 266 - 100 = 166 to scroll.
TEST(TabBarScrollBarStep, TheLayoutHandsTheRowsWidthToTheScrollBarStep) {
  CPaintManagerUI pm;
  pm.SetDPI(96);
  auto* bar = new RecordingTabBar;
  bar->SetChildPadding(4);
  pm.AttachDialog(bar);
  for (int i = 0; i < 5; ++i) {
    auto* tab = new COptionUI;
    tab->SetFixedWidth(50);
    bar->Add(tab);
  }
  struct Case {
    LONG width;
    int range;
  } cases[] = {{400, 0}, {100, 166}};
  for (const Case& c : cases) {
    // Drops the calls of earlier layouts, so the checks see only what this SetPos causes. The last
    // call is the one compared, and the assertion before it keeps back() from being used on an
    // empty list.
    bar->calls.clear();
    bar->SetPos({0, 0, c.width, 30});
    ASSERT_FALSE(bar->calls.empty());
    // Five tabs of 50 with four gaps of 4, whatever the bar's own width.
    EXPECT_EQ(bar->calls.back().cxRequired, 266);
    // The row asks for no height of its own, so nothing scrolls vertically.
    EXPECT_EQ(bar->calls.back().cyRequired, 0);
    EXPECT_EQ(bar->calls.back().width, c.width);
    // The base step keeps the ranges as before: the overflow scrolls.
    EXPECT_EQ(bar->GetScrollRange().cx, c.range);
  }
}
