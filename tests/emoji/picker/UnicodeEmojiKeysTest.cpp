// The keyboard walk of the Unicode emoji panel: eight columns across categories, the
// reopened picker's position, the search box and the category bar, scrolling a cell out
// from under the docked title, the search results' ends, and positions a rebuild or an
// empty category would make wrong.

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "emoji/picker/PanelFixture.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "support/platform/RectAsserts.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"

namespace unicode_emoji_keys_test {

struct Position {
  int container;
  int cell;
  bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& p) {
  return out << "(" << p.container << ", " << p.cell << ")";
}

class UnicodeEmojiKeysTest : public pt::test::PanelFixture {
 protected:
  // Containers 3, 5, 7, 9 hold 13, 10, 8 and 3 cells; every picture preloaded.
  void OpenGrid(std::vector<Category> categories = {{"people", "Smileys & People", 13},
                                                    {"nature", "Animals & Nature", 10},
                                                    {"activity", "Activity", 8},
                                                    {"food", "Food & Drink", 3}}) {
    LoadCatalogue(categories);
    OpenPanel();
    pt::testing::AdvanceClock(100 * 20);
  }
  Position At() const { return {api->ContainerIndex(), api->CellIndex()}; }
  Position Press(UINT key) {
    panel->OnKeyDown(key);
    pt::test::UiPump();
    window->Layout();
    return At();
  }
};

TEST_F(UnicodeEmojiKeysTest, ArrowsKeepTheColumnAcrossCategories) {
  OpenGrid();
  struct Row {
    const char* name;
    Position from;
    UINT key;
    Position to;
  } rows[] = {
      {"Right from a category's last cell goes to the next one's first", {3, 12}, VK_RIGHT, {5, 0}},
      {"Left from there comes back to that last cell", {5, 0}, VK_LEFT, {3, 12}},
      {"Up from column 4 over 13 cells: cell 12, in the last row", {5, 4}, VK_UP, {3, 12}},
      {"Up from column 4 over 10 cells: the last, cell 9", {7, 4}, VK_UP, {5, 9}},
      {"Up from column 1 over 10 cells: the last row's column 1", {7, 0}, VK_UP, {5, 8}},
      {"Down from column 6 into 3 cells: the last, cell 2", {7, 6}, VK_DOWN, {9, 2}},
      {"Down within a category", {3, 2}, VK_DOWN, {3, 10}},
      {"Down from the last row of the grid stays", {9, 1}, VK_DOWN, {9, 1}},
      {"Up at the first cell of the first shown container stays", {3, 0}, VK_UP, {3, 0}},
      {"Left at the first cell stays", {3, 0}, VK_LEFT, {3, 0}},
      {"Right at the grid's last cell stays", {9, 2}, VK_RIGHT, {9, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel->SetKeyboardPosition(row.from.container, row.from.cell);
    EXPECT_EQ(Press(row.key), row.to);
    CUnicodeEmojiItemUI* cell = Cell(row.to.container, row.to.cell);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(api->CurrentItem(), cell);
    // A refused move shows nothing again.
    if (!(row.from == row.to)) {
      EXPECT_TRUE(cell->IsFocused());
    }
  }
}

TEST_F(UnicodeEmojiKeysTest, AReopenedPickerWaitsForUpOrAHover) {
  OpenGrid();
  panel->SetKeyboardPosition(0, 0);  // what the picker sets when it hides
  for (UINT key : {VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, VK_SPACE}) {
    EXPECT_EQ(Press(key), (Position{0, 0})) << key;
  }
  EXPECT_TRUE(window->chosen.empty());
  EXPECT_EQ(Press(VK_UP), (Position{3, 0}));
  EXPECT_TRUE(Cell(3, 0)->IsFocused());
  // Enter chooses the focused cell; the hover moves the position.
  Press(VK_RETURN);
  ASSERT_EQ(window->chosen.size(), 1u);
  EXPECT_EQ(window->chosen[0], Cell(3, 0)->GetEmojiItem());
  panel->OnItemHovered(Cell(5, 3));
  EXPECT_EQ(At(), (Position{5, 3}));
}

TEST_F(UnicodeEmojiKeysTest, DownFromTheSearchBoxGoesToTheRecentRow) {
  OpenGrid();
  panel->SelectEmoji(Cell(3, 4));
  ASSERT_EQ(CellCount(1), 1);
  pt::testing::AdvanceClock(100);  // the new recent cell is preloaded
  api->SearchEdit()->SetFocus();
  EXPECT_EQ(Press(VK_DOWN), (Position{1, 0}));
  EXPECT_TRUE(api->Option(0)->IsSelected());
  EXPECT_TRUE(Cell(1, 0)->IsFocused());
  // From the bar: Down goes to the option's category, Left and Right along the bar.
  api->Option(2)->SetFocus();
  EXPECT_EQ(Press(VK_DOWN), (Position{5, 0}));
  api->Option(0)->SetFocus();
  Press(VK_LEFT);
  EXPECT_EQ(window->pm.GetFocus(), api->Option(8)) << "round from the first to the last";
  Press(VK_RIGHT);
  EXPECT_EQ(window->pm.GetFocus(), api->Option(0));
  Press(VK_UP);
  EXPECT_EQ(window->pm.GetFocus(), api->Option(0)) << "Up does nothing on the bar";
}

TEST_F(UnicodeEmojiKeysTest, ACellIsScrolledOutFromUnderTheDockedTitleOrUpFromBelow) {
  OpenGrid({{"people", "Smileys & People", 80}, {"nature", "Animals & Nature", 80}});
  CListUIEx* list = api->MainList();
  // Down from the top row walks out of the list's bottom: the cell's bottom meets it.
  panel->SetKeyboardPosition(3, 0);
  for (int i = 0; i < 8; ++i) Press(VK_DOWN);
  ASSERT_EQ(At(), (Position{3, 64}));
  EXPECT_EQ(Cell(3, 64)->GetPos().bottom, list->GetPos().bottom) << "by its overhang";
  // Back up: a cell above stops right under the docked title.
  for (int i = 0; i < 8; ++i) Press(VK_UP);
  ASSERT_EQ(At(), (Position{3, 0}));
  EXPECT_EQ(Cell(3, 0)->GetPos().top, list->GetPos().top + CUnicodeEmojiCategoryTitleUI::kHeight)
      << "by exactly the overlap";
}

// The list lays out only the categories in view: a walk into one it never placed still
// brings each cell fully into view, under the docked title.
TEST_F(UnicodeEmojiKeysTest, AWalkIntoCategoriesNeverLaidOutKeepsEachCellInView) {
  OpenGrid({{"people", "Smileys & People", 20},
            {"nature", "Animals & Nature", 20},
            {"food", "Food & Drink", 20},
            {"activity", "Activity", 20},
            {"travel", "Travel & Places", 20},
            {"objects", "Objects", 20}});
  CListUIEx* list = api->MainList();
  const RECT box = list->GetPos();
  panel->SetKeyboardPosition(3, 0);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const Position at = Press(VK_DOWN);
    CUnicodeEmojiItemUI* cell = Cell(at.container, at.cell);
    ASSERT_NE(cell, nullptr);
    EXPECT_GE(cell->GetPos().top, box.top + CUnicodeEmojiCategoryTitleUI::kHeight);
    EXPECT_LE(cell->GetPos().bottom, box.bottom);
    // A scrolled cell's picture moves with it: 24 x 24 in the middle at rest.
    CUnicodeEmojiItemUI* next = Cell(at.container, at.cell + 1);
    ASSERT_NE(next, nullptr);
    const RECT& rc = next->GetPos();
    pt::testing::ExpectRect(next->FindSubControl(u"img")->GetPos(),
                            RECT{rc.left + 4, rc.top + 4, rc.right - 4, rc.bottom - 4});
  }
  EXPECT_EQ(At(), (Position{13, 8})) << "three lines a category";
  EXPECT_GT(list->GetScrollPos().cy, 0);
}

TEST_F(UnicodeEmojiKeysTest, TheSearchResultsEndsHoldThePosition) {
  OpenGrid();
  api->SearchEdit()->SetText(u"activity_");
  pt::test::UiPump();
  ASSERT_EQ(api->SearchResults()->GetCount(), 8);
  panel->SetKeyboardPosition(5, 3);  // left from the grid: the results are container 1
  EXPECT_EQ(Press(VK_UP), (Position{1, 0}));
  EXPECT_EQ(Press(VK_UP), (Position{1, 0}));
  EXPECT_EQ(Press(VK_LEFT), (Position{1, 0}));
  panel->SetKeyboardPosition(1, 7);
  EXPECT_EQ(Press(VK_RIGHT), (Position{1, 7}));
  EXPECT_EQ(Press(VK_DOWN), (Position{1, 7}));
  Press(VK_RETURN);
  ASSERT_EQ(window->chosen.size(), 1u);
  EXPECT_EQ(window->chosen[0], api->Cell(api->SearchList(), 1, 7)->GetEmojiItem());
}

TEST_F(UnicodeEmojiKeysTest, EmptyCategoriesAndStalePositionsArePassedOver) {
  OpenGrid({{"people", "Smileys & People", 3}, {"symbols", "Symbols", 0}, {"flags", "Flags", 2}});
  ASSERT_EQ(CellCount(5), 0);
  struct Row {
    const char* name;
    Position from;
    UINT key;
    Position to;
  } rows[] = {
      {"Right over the empty category", {3, 2}, VK_RIGHT, {7, 0}},
      {"Left over it", {7, 0}, VK_LEFT, {3, 2}},
      {"Down over it", {3, 1}, VK_DOWN, {7, 1}},
      {"Up over it", {7, 1}, VK_UP, {3, 1}},
      {"a cell index past its container", {3, 9}, VK_RIGHT, {3, 9}},
      {"a negative cell index", {3, -1}, VK_DOWN, {3, -1}},
      {"an even container index", {2, 0}, VK_LEFT, {2, 0}},
      {"a container index past the list", {41, 0}, VK_RIGHT, {41, 0}},
      {"a negative container index", {-3, 0}, VK_DOWN, {-3, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel->SetKeyboardPosition(row.from.container, row.from.cell);
    EXPECT_EQ(Press(row.key), row.to);
  }
  // The bar's option of the empty category leads to the next one.
  api->Option(7)->SetFocus();
  panel->SetKeyboardPosition(0, 0);
  // Option 7 ("Symbols") names container 15, past this list: nothing to focus.
  Press(VK_DOWN);
  EXPECT_EQ(api->CurrentItem(), nullptr);
}

TEST_F(UnicodeEmojiKeysTest, ARebuildStartsTheWalkAgain) {
  OpenGrid();
  panel->SetKeyboardPosition(9, 2);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyBannerBarHidden, 0, 0);
  EXPECT_EQ(At(), (Position{0, 0}));
  for (UINT key : {VK_DOWN, VK_RIGHT, VK_LEFT, VK_RETURN}) EXPECT_EQ(Press(key), (Position{0, 0}));
  EXPECT_EQ(Press(VK_UP), (Position{3, 0}));
  EXPECT_TRUE(window->chosen.empty());
}

}  // namespace unicode_emoji_keys_test
