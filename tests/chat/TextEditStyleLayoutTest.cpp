// The flow layout with item selection in a window built through the module's common builder
// after a sign-in: how its items wrap into rows, the height it grows to, the selection as
// items are removed around it, the keys, and what screen readers are told.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChatRecordsFixture.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "duilib/AccProxyObject.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/chat/TextEditStyleLayoutUITestApi.h"
#include "support/module/LayoutTestWindow.h"

namespace {

using pt::test::ChatRecordsFixture;

// The layout is 128 wide with insets of 4: rows of 120, gaps of 10 between items and 5
// between rows.
class TextEditStyleLayoutTest : public ChatRecordsFixture {
 protected:
  // A fatal assertion in the base's SetUp returns only from that function, so the failure is
  // tested here before a window is built on a sign-in that did not happen. The flow control is
  // looked up by its name in the layout text and belongs to the window.
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><HorizontalLayout height=\"100\">"
        u"<TextEditStyleLayout name=\"flow\" width=\"128\" inset=\"4,4,4,4\" space=\"10\" "
        u"linespace=\"5\" autoheight=\"true\" minheight=\"10\" maxheight=\"90\"/>"
        u"</HorizontalLayout></VerticalLayout></Window>",
        &controls);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    flow = window->Find<CTextEditStyleLayoutUI>(u"flow");
    ASSERT_NE(flow, nullptr);
  }
  // Also runs when SetUp stopped early, hence the test for a null handle. The window is destroyed
  // before its C++ object is released, because destroying it still sends messages to that object.
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    ChatRecordsFixture::TearDown();
  }

  // Items of these widths, 20 high, laid out.
  void Fill(const std::vector<int>& widths) {
    flow->RemoveAll();
    for (size_t i = 0; i < widths.size(); ++i) {
      auto* item = new DuiLib::CListContainerElementUI;
      // One character makes the digit, so the names item0 to item9 cover at most ten items. The
      // key test relies on them when it looks for "item0" in the log.
      item->SetName((u"item" + std::u16string(1, char16_t(u'0' + i))).c_str());
      item->SetFixedWidth(widths[i]);
      item->SetFixedHeight(20);
      flow->Add(item);
    }
    // Setting the rectangle it already has makes the layout place its new items now, so the
    // positions read next belong to them.
    flow->SetPos(flow->GetPos());
  }
  // Rows begin 25 apart, 20 for the item and 5 for the gap, below the inset of 4. An item 29 below
  // the layout's top is in row 1; one 16 below it gives 12, which is on no row, and so -1.
  int RowOf(int index) {
    const int top = flow->GetItemAt(index)->GetPos().top - flow->GetPos().top - 4;
    return top % 25 == 0 ? top / 25 : -1;
  }
  // Measured from inside the left inset: the second item after one of 40 stands at 40 + 10 = 50.
  int LeftOf(int index) { return flow->GetItemAt(index)->GetPos().left - flow->GetPos().left - 4; }
  // Counts whole entries, made of the event, the control's name and a number, so a different
  // number is not counted.
  int Count(const std::string& entry) const {
    return int(std::count(window->log.begin(), window->log.end(), entry));
  }

  // Declared before the window, which is given its address. Members are destroyed in reverse
  // order, so the callback outlives the window that uses it.
  pt::test::CCommonControlsCallback controls;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  CTextEditStyleLayoutUI* flow = nullptr;
};

TEST_F(TextEditStyleLayoutTest, ItemsWrapLikeWordsAndTheLayoutGrowsToItsRows) {
  struct Row {
    const char* name;
    std::vector<int> widths;
    std::vector<int> rows;
    std::vector<int> lefts;
    // n rows need 20n + 5(n - 1) + 8: 28 for one row, 20 + 5 + 20 + 8 = 53 for two and 78 for
    // three.
    int height;
  };
  const Row rows[] = {
      {.name = "the third of 40 wraps: 100 + 40 exceeds 120",
       .widths = {40, 40, 40},
       .rows = {0, 0, 1},
       .lefts = {0, 50, 0},
       .height = 53},
      {.name = "a too-wide item stays on its empty row",
       .widths = {200},
       .rows = {0},
       .lefts = {0},
       .height = 28},
      {.name = "a too-wide item after another takes a row of its own",
       .widths = {40, 200, 40},
       .rows = {0, 1, 2},
       .lefts = {0, 0, 0},
       .height = 78},
      {.name = "an exact fit shares the row",
       .widths = {55, 55},
       .rows = {0, 0},
       .lefts = {0, 65},
       .height = 28},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fill(row.widths);
    for (size_t i = 0; i < row.widths.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(RowOf(int(i)), row.rows[i]);
      EXPECT_EQ(LeftOf(int(i)), row.lefts[i]);
    }
    EXPECT_EQ(flow->GetFixedHeight(true), row.height) << "rows of 20, gap 5, insets 4";
  }

  // The heights stay within the minimum and the maximum.
  Fill({120, 120, 120, 120});
  // Four full-width items make four rows and would need 80 + 15 + 8 = 103, so the maximum of 90
  // applies.
  EXPECT_EQ(flow->GetFixedHeight(true), 90);
  flow->RemoveAll();
  flow->SetPos(flow->GetPos());
  // With no items the insets alone come to 8, so the minimum of 10 applies.
  EXPECT_EQ(flow->GetFixedHeight(true), 10);

  // Reflow lays the same rows out again after the caller changed an item.
  Fill({40, 40, 40});
  flow->GetItemAt(0)->SetFixedWidth(80);
  flow->Reflow();
  EXPECT_EQ(RowOf(1), 1) << "80 + 10 + 40 exceeds 120";

  // Without "autosetpos" the layout places only itself.
  flow->SetAttribute(u"autosetpos", u"false");
  // At 40 wide the first two items would share a row again, 40 + 10 + 40 = 90. The second item
  // staying in row 1 therefore shows that SetPos left the items where they were.
  flow->GetItemAt(0)->SetFixedWidth(40);
  flow->SetPos(flow->GetPos());
  EXPECT_EQ(RowOf(1), 1);
}

TEST_F(TextEditStyleLayoutTest, RemovingLowersTheSelectionOnlyForAnItemBeforeIt) {
  struct Row {
    const char* name;
    int removeAt;  // by index; -2: the control itself through Remove
    bool byControl;
    int selected;
    bool counted;
  };
  const Row rows[] = {
      {.name = "after the selection",
       .removeAt = 3,
       .byControl = false,
       .selected = 2,
       .counted = true},
      {.name = "before the selection",
       .removeAt = 0,
       .byControl = false,
       .selected = 1,
       .counted = true},
      {.name = "the selected item",
       .removeAt = 2,
       .byControl = false,
       .selected = -1,
       .counted = true},
      {.name = "the selected item by its control",
       .removeAt = 2,
       .byControl = true,
       .selected = -1,
       .counted = true},
      {.name = "an item before by its control",
       .removeAt = 1,
       .byControl = true,
       .selected = 1,
       .counted = true},
      {.name = "nothing at all",
       .removeAt = 9,
       .byControl = false,
       .selected = 2,
       .counted = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs five fresh items, since the removal before it usually left four.
    Fill({20, 20, 20, 20, 20});
    ASSERT_TRUE(flow->SelectItem(2));
    // The control is remembered as well as its index: after item 0 goes, index 2 becomes 1 but
    // must still lead to this same control.
    DuiLib::CControlUI* selected = flow->GetItemAt(2);
    // Cleared after filling and selecting, so that only what the removal sends is counted.
    window->log.clear();
    if (row.byControl) flow->Remove(flow->GetItemAt(row.removeAt));
    else flow->RemoveAt(row.removeAt);
    EXPECT_EQ(TextEditStyleLayoutUITestApi::GetSelectedIndex(*flow), row.selected);
    if (row.selected >= 0) {
      EXPECT_EQ(flow->GetItemAt(row.selected), selected) << "still the same item";
    }
    // The number in the notification is the count before the removal: with five items it says 5
    // although four remain. An index that removes nothing sends none.
    EXPECT_EQ(Count("itemcountchanged flow 5"), row.counted ? 1 : 0);
  }

  // An item put in before the selection moves it on with its item.
  Fill({20, 20, 20});
  ASSERT_TRUE(flow->SelectItem(1));
  DuiLib::CControlUI* selected = flow->GetItemAt(1);
  flow->AddAt(new DuiLib::CListContainerElementUI, 0);
  // Compared through the index rather than with a fixed number: the insertion at 0 moves the
  // selected item from 1 to 2.
  EXPECT_EQ(flow->GetItemAt(TextEditStyleLayoutUITestApi::GetSelectedIndex(*flow)), selected);
  window->log.clear();
  flow->RemoveAll();
  EXPECT_EQ(TextEditStyleLayoutUITestApi::GetSelectedIndex(*flow), -1);
  EXPECT_EQ(Count("itemcountchanged flow 4"), 1);
}

TEST_F(TextEditStyleLayoutTest, SelectionRefusesWhatCannotBeSelectedAndTellsOfTheChange) {
  Fill({20, 20, 20});
  // Becomes index 3, a child that is present and enabled but cannot be selected.
  flow->Add(new DuiLib::CLabelUI);  // no list item
  flow->GetItemAt(1)->SetEnabled(false);
  struct Row {
    const char* name;
    int index;
    bool selected;
  };
  const Row rows[] = {
      // Each refusal also drops what was selected.
      {"a list item", 2, true}, {"negative", -1, false},       {"missing", 7, false},
      {"disabled", 1, false},   {"not a list item", 3, false}, {"a list item again", 2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(flow->SelectItem(row.index), row.selected);
    EXPECT_EQ(TextEditStyleLayoutUITestApi::GetSelectedIndex(*flow), row.selected ? row.index : -1);
  }
  auto* item2 = static_cast<DuiLib::IListItemUI*>(flow->GetItemAt(2)->GetInterface(u"ListItem"));
  EXPECT_TRUE(item2->IsSelected());
  window->log.clear();
  // The table's last row left item 2 selected. Selecting it again succeeds without a notification,
  // while the change to item 0 below deselects it and sends one.
  EXPECT_TRUE(flow->SelectItem(2)) << "the same index again";
  EXPECT_EQ(Count("itemselect flow 2"), 0);
  EXPECT_TRUE(flow->SelectItem(0));
  EXPECT_FALSE(item2->IsSelected());
  EXPECT_EQ(Count("itemselect flow 0"), 1);
}

TEST_F(TextEditStyleLayoutTest, KeysMoveTheSelectionReturnActivatesAndReadersFollow) {
  Fill({20, 20, 20});
  flow->GetItemAt(1)->SetEnabled(false);
  // Key messages sent to the window reach the control that has the focus.
  flow->SetFocus();
  ASSERT_TRUE(flow->IsFocused());
  DuiLib::ClearAccNoticeRecord();
  struct Step {
    const char* name;
    UINT key;
    int selected;
  };
  // The steps build on one another. The three items share one row, 20 + 10 + 20 + 10 + 20 = 80 of
  // 120, yet Up and Down still move, so the arrows go by index and not by position on screen.
  const Step steps[] = {
      {"Right from nothing takes the first", VK_RIGHT, 0},
      {"Down skips the disabled item", VK_DOWN, 2},
      {"Right past the last stays", VK_RIGHT, 2},
      {"Left skips back", VK_LEFT, 0},
      {"Up before the first stays", VK_UP, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    SendMessageW(hwnd, WM_KEYDOWN, step.key, 0);
    EXPECT_EQ(TextEditStyleLayoutUITestApi::GetSelectedIndex(*flow), step.selected);
  }
  const auto& notices = DuiLib::AccNoticeRecord();
  ASSERT_FALSE(notices.empty());
  // Only the last notice is looked at. Left and Up both end on item 0, so it names that item
  // whichever of them sent it.
  EXPECT_EQ(notices.back().kind, DuiLib::EAccNotice::GotFocus);
  EXPECT_EQ(notices.back().control, flow->GetItemAt(0)) << "readers hear the selected item";

  window->log.clear();
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(Count("itemactivate item0 0"), 1);
  SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 0);
  // The log is not cleared in between, so 2 is the Return and the Space together.
  EXPECT_EQ(Count("itemactivate item0 0"), 2);

  flow->RemoveAll();
  // Cleared after the removal, so the single notice expected below can only come from the call
  // that follows.
  DuiLib::ClearAccNoticeRecord();
  flow->NotifyGotAccFocus();
  ASSERT_EQ(DuiLib::AccNoticeRecord().size(), 1u);
  EXPECT_EQ(DuiLib::AccNoticeRecord().back().control, flow) << "with nothing selected, itself";
}

TEST_F(TextEditStyleLayoutTest, ASelectedItemBelowTheAreaIsScrolledIntoView) {
  flow->SetAttribute(u"autoheight", u"false");
  flow->SetFixedHeight(58);  // two rows of 25 inside the insets
  // The four rows begin at 0, 25, 50 and 75 inside the insets, and only 58 - 8 = 50 is visible.
  // The last row ends at 95 and cannot be seen without scrolling.
  Fill({120, 120, 120, 120});
  ASSERT_EQ(flow->GetScrollPos().cy, 0);
  ASSERT_TRUE(flow->SelectItem(3));
  const RECT& area = flow->GetPos();
  const RECT& item = flow->GetItemAt(3)->GetPos();
  EXPECT_GT(flow->GetScrollPos().cy, 0);
  EXPECT_LE(item.bottom, area.bottom - 4);
  ASSERT_TRUE(flow->SelectItem(0));
  EXPECT_EQ(flow->GetScrollPos().cy, 0) << "back up to the first row";
}

}  // namespace

namespace {

// At 150 % a gap of 5 is 7.5 pixels: Reflow adds the gap unscaled and takes a pixel off each
// item, so rounded widths that just fit stay on their row; SetPos adds the scaled gap.
TEST_F(TextEditStyleLayoutTest, ReflowAtAFractionalScaleNarrowsItemsByAPixel) {
  // 144 is one and a half times the base of 96 DPI, which turns the inset of 4 into 6 and the
  // width of 128 into 192.
  window->pm.SetDPI(144);
  flow->SetSpace(5);
  Fill({40, 78});                      // 60 and 117 pixels
  flow->SetPos(RECT{0, 0, 192, 150});  // a row of 180 inside insets of 6
  // These references follow the items: the values read after Reflow are the new positions, not
  // copies of the old ones.
  const RECT& first = flow->GetItemAt(0)->GetPos();
  const RECT& second = flow->GetItemAt(1)->GetPos();
  ASSERT_EQ(first.right - first.left, 60);
  ASSERT_EQ(second.right - second.left, 117);
  EXPECT_GT(second.top, first.top) << "60 + 8 + 117 exceeds 180";
  flow->Reflow();
  EXPECT_EQ(second.top, first.top) << "60 - 1 + 5 + 117 - 1 fits";
  // The first item's narrowed width and the unscaled gap: 59 + 5 = 64. The row then ends at 64 +
  // 116 = 180, exactly its width.
  EXPECT_EQ(second.left - first.left, 64);
}

}  // namespace
