// The grid's cells, titles and containers: a cell's picture loads once, when it is first
// drawn inside the panel or preloaded, and again only for a new emoji or variant; the hover
// look and the tooltip; the names read out; a title docked tells the category bar.

#include <gtest/gtest.h>

#include "emoji/EmojiItem.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/PanelFixture.h"
#include "emoji/picker/UnicodeEmojiCategoryTitleUI.h"
#include "emoji/picker/UnicodeEmojiItemUI.h"
#include "support/platform/UiInput.h"
#include "testing/Desktop.h"
#include "support/emoji/UnicodeEmojiItemUITestApi.h"

namespace unicode_emoji_grid_test {

// Grid tests find cells by position in the visible list. With these catalogues, index 3 is the
// first category's container and index 4 the next category's title. Cell 0 of the container is the
// thumbs-up, which LoadCatalogue puts first, and generated emojis start at cell 1.
class UnicodeEmojiGridTest : public pt::test::PanelFixture {
 protected:
  // Takes a rectangle in the coordinates of the panel's window, as GetPos gives it, and sends the
  // move to its centre directly, so the handler has run before the pump deals with whatever it
  // posted.
  void MouseTo(const RECT& rc) {
    const POINT p = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    SendMessageW(window->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    pt::test::UiPump();
  }
};

TEST_F(UnicodeEmojiGridTest, CellsOutsideThePanelLoadOnlyWhenPaintedOrPreloaded) {
  LoadCatalogue({{"people", "Smileys & People", 200}});
  OpenPanel();
  // Forces a paint, since drawing is what loads the cells inside the panel.
  InvalidateRect(window->GetHWND(), nullptr, FALSE);
  pt::test::UiPump();
  // The thumbs-up and 199 generated emojis. The five tone variants and the hidden code are in the
  // same category but get no cell.
  ASSERT_EQ(CellCount(3), 200);
  EXPECT_TRUE(Cell(3, 0)->IsImageLoaded()) << "painted inside the panel";
  EXPECT_TRUE(CUnicodeEmojiItemUITestApi::GetImage(*Cell(3, 0))->HasImage());
  EXPECT_FALSE(Cell(3, 199)->IsImageLoaded()) << "far below the panel";
  EXPECT_TRUE(api->IsPreloading());
  // Ten more a tick until none is left; then the timer stops.
  int loaded = 0;
  // How many cells the paint loaded depends on the layout, so the count is taken here and the tick
  // is measured against it.
  for (int i = 0; i < 200; ++i) loaded += Cell(3, i)->IsImageLoaded() ? 1 : 0;
  pt::testing::AdvanceClock(100);
  int after = 0;
  for (int i = 0; i < 200; ++i) after += Cell(3, i)->IsImageLoaded() ? 1 : 0;
  EXPECT_EQ(after, loaded + 10);
  // At most 189 cells are left after the first tick, which takes 19 ticks of ten; 25 leave some to
  // spare and let the timer find nothing more to do.
  pt::testing::AdvanceClock(100 * 25);
  EXPECT_TRUE(Cell(3, 199)->IsImageLoaded());
  EXPECT_FALSE(api->IsPreloading());
}

TEST_F(UnicodeEmojiGridTest, APictureLoadsAgainOnlyForANewEmojiOrVariant) {
  LoadCatalogue({{"people", "Smileys & People", 4}});
  OpenPanel();
  CUnicodeEmojiItemUI* cell = Cell(3, 1);
  ASSERT_NE(cell, nullptr);
  // Called directly, so the test does not depend on whether the cell was already painted.
  cell->LoadCellImage();
  ASSERT_TRUE(CUnicodeEmojiItemUITestApi::GetImage(*cell)->HasImage());
  // A picture dropped behind the cell's back shows whether it was loaded again.
  IEmojiItem* emoji = cell->GetEmojiItem();
  CUnicodeEmojiItemUITestApi::GetImage(*cell)->FreeImage();
  cell->SetEmojiItem(emoji);
  // A repaint is the other occasion on which a cell loads its picture, so it must be given the
  // chance before the check means anything.
  InvalidateRect(window->GetHWND(), nullptr, FALSE);
  pt::test::UiPump();
  EXPECT_FALSE(CUnicodeEmojiItemUITestApi::GetImage(*cell)->HasImage())
      << "the same emoji again loads nothing";
  // The same item, now handed over as the variant to show, is enough to load the picture, with no
  // repaint or pump in between.
  cell->SetSkinToneItem(emoji);
  EXPECT_TRUE(CUnicodeEmojiItemUITestApi::GetImage(*cell)->HasImage())
      << "a new variant shown loads at once";
}

TEST_F(UnicodeEmojiGridTest, AnAnimatedEmojiPlaysUnderThePointerAndGrowsToTheWholeCell) {
  LoadCatalogue({{"people", "Smileys & People", 3}});
  OpenPanel();
  CUnicodeEmojiItemUI* cell = Cell(3, 1);
  ASSERT_NE(cell, nullptr);
  // A GIF behind the emoji's picture: the SVG is missing, the image control takes the
  // file of the path it is given.
  WriteGif("moving.gif", {10, 10, 10});
  ASSERT_EQ(CUnicodeEmojiItemUITestApi::GetImage(*cell)->LoadImage(Windows("moving.gif").c_str(),
                                                                   nullptr),
            1);
  // At rest the picture keeps a margin of 4 within the cell; hovering takes it to 0, which is how
  // it grows.
  EXPECT_EQ(CUnicodeEmojiItemUITestApi::GetImage(*cell)->GetPadding().left, 4);
  MouseTo(cell->GetPos());
  EXPECT_TRUE(CUnicodeEmojiItemUITestApi::IsHovered(*cell));
  EXPECT_EQ(CUnicodeEmojiItemUITestApi::GetImage(*cell)->GetPadding().left, 0);
  EXPECT_TRUE(CUnicodeEmojiItemUITestApi::GetImage(*cell)->IsPlaying());
  // The GIF's delays are 10 hundredths of a second, so 100 ms moves it on by exactly one frame.
  pt::testing::AdvanceClock(100);
  EXPECT_EQ(CUnicodeEmojiItemUITestApi::GetImage(*cell)->GetCurrentFrame(), 1u);
  // Moving to the neighbour is what ends the hover. The animation must then stop and also go back
  // to frame 0, not freeze at frame 1.
  MouseTo(Cell(3, 2)->GetPos());
  EXPECT_FALSE(CUnicodeEmojiItemUITestApi::IsHovered(*cell));
  EXPECT_EQ(CUnicodeEmojiItemUITestApi::GetImage(*cell)->GetPadding().left, 4);
  EXPECT_FALSE(CUnicodeEmojiItemUITestApi::GetImage(*cell)->IsPlaying());
  EXPECT_EQ(CUnicodeEmojiItemUITestApi::GetImage(*cell)->GetCurrentFrame(), 0u);
}

TEST_F(UnicodeEmojiGridTest, TheKeyboardFocusShowsTheTooltipAfterAFifthOfASecond) {
  LoadCatalogue({{"people", "Smileys & People", 3}});
  OpenPanel();
  CUnicodeEmojiItemUI* cell = Cell(3, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(CUnicodeEmojiItemUITestApi::GetImage(*cell)->GetToolTip(),
            DuiLib::CDuiString(u":thumbsup:"));
  cell->SetFocus();
  // 199 ms and then 1 more test both sides of the 200 ms limit. The tooltip belongs to the image
  // control inside the cell, so that is the control compared.
  pt::testing::AdvanceClock(199);
  EXPECT_EQ(window->pm.GetShownToolTipControl(), nullptr);
  pt::testing::AdvanceClock(1);
  EXPECT_EQ(window->pm.GetShownToolTipControl(), CUnicodeEmojiItemUITestApi::GetImage(*cell));
  cell->OnKillFocus();
  EXPECT_EQ(window->pm.GetShownToolTipControl(), nullptr);
}

// Characters are replaced one for one and nothing is trimmed: the 11 characters of ":thumbs_up:"
// give 11 with a space at both ends. An empty name stays empty.
TEST(UnicodeEmojiCellNames, ColonsAndUnderscoresAreReadAsSpaces) {
  struct Row {
    const char16_t* shortName;
    const char16_t* spoken;
  } rows[] = {{u":thumbs_up:", u" thumbs up "}, {u":smile:", u" smile "}, {u"", u""}};
  for (const Row& row : rows)
    EXPECT_EQ(CUnicodeEmojiItemUI::AccessibleNameOf(Vrel::CStringW(row.shortName)),
              Vrel::CStringW(row.spoken));
}

TEST_F(UnicodeEmojiGridTest, ACellOfAnotherTypeShowsNothingAndIsNeverLoadedAgain) {
  LoadCatalogue({{"people", "Smileys & People", 2}});
  OpenPanel();
  CUnicodeEmojiItemUI* cell = Cell(3, 1);
  ASSERT_NE(cell, nullptr);
  cell->GetEmojiItem()->SetType(CEmojiItem::kTypeSecondSet);
  // Opening the panel may already have painted the cell, so any picture is dropped before the load
  // is tried.
  CUnicodeEmojiItemUITestApi::GetImage(*cell)->FreeImage();
  cell->LoadCellImage();
  // The flag means that the load was dealt with, not that there is a picture. If it stayed false
  // here, the cell would count as still to be loaded.
  EXPECT_TRUE(cell->IsImageLoaded());
  EXPECT_FALSE(CUnicodeEmojiItemUITestApi::GetImage(*cell)->HasImage());
  // The type was changed on the emoji item itself and not on the cell, so it is put back before
  // the teardown.
  cell->GetEmojiItem()->SetType(CEmojiItem::kTypeCatalogue);
}

TEST_F(UnicodeEmojiGridTest, ADockedTitleKeepsItsFlagsAndTellsTheCategoryBar) {
  LoadCatalogue({{"people", "Smileys & People", 2}, {"nature", "Animals & Nature", 2}});
  OpenPanel();
  auto* title = dynamic_cast<CUnicodeEmojiCategoryTitleUI*>(api->MainList()->GetItemAt(4));
  ASSERT_NE(title, nullptr);
  // GetInterface hands back an untyped pointer, so the cast is right only if the title returned
  // its IDockItem part. With several base classes that address can differ from the title's own,
  // which the comparison below checks.
  IDockItem* dock = static_cast<IDockItem*>(title->GetInterface(u"DockItem"));
  ASSERT_EQ(dock, static_cast<IDockItem*>(title));
  dock->SetDocked(true);
  // The flag is kept per position: docked at true must not read as docked at false.
  EXPECT_TRUE(dock->IsDockedAt(true));
  EXPECT_FALSE(dock->IsDockedAt(false));
  EXPECT_TRUE(api->Option(2)->IsSelected()) << "Animals & Nature";
  // Clearing the one position that was set leaves the title docked nowhere, so IsDocked, which
  // takes no position, turns false.
  dock->ClearDocked(true);
  EXPECT_FALSE(dock->IsDocked());
}

}  // namespace unicode_emoji_grid_test
