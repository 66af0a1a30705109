// The draw menu's own painting: item boxes, backgrounds by state and by high contrast, the
// icon list with its tinted names, item colours and the scale of a showing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "TestResources.h"
#include "duilib/HighContrast.h"
#include "duilib/WindowScalable.h"
#include "skarn/DrawMenu.h"
#include "support/platform/DesktopFixture.h"
#include "testing/DrawMenus.h"
#include "testing/Drawing.h"
#include "win32/WinMenu.h"
#include "win32/WinUser.h"

namespace {

using Skarn::CSafeDrawMenu;

// A 32-bit top-down bitmap selected into a memory DC, read back pixel by pixel.
class DmpCanvas {
 public:
  // Whatever is painted through dc() lands in m_bits, because the bitmap stays selected in the DC
  // for the canvas's whole life. A new DIB section starts zeroed, so a pixel that nothing has
  // painted reads as black.
  DmpCanvas(int width, int height) : m_width(width) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // The negative height puts the top row first in memory, which lets At() index by y without
    // flipping it.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel the rows need no padding, so one row is exactly width values of uint32_t.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    m_dc = CreateCompatibleDC(nullptr);
    // The DC's first bitmap is kept so that the destructor can put it back.
    m_old = SelectObject(m_dc, m_bitmap);
  }
  ~DmpCanvas() {
    // GDI does not delete a bitmap that is still selected in a DC, so the old one goes back first,
    // then the DC goes, then the bitmap.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  HDC dc() const { return m_dc; }
  // 0xRRGGBB of the pixel.
  uint32_t At(int x, int y) const {
    // Blue is the lowest byte in memory, so a little-endian read gives 0xRRGGBB with an unused top
    // byte, which the mask drops. x and y are not checked and must lie inside the bitmap.
    return static_cast<const uint32_t*>(m_bits)[y * m_width + x] & 0xFFFFFF;
  }

 private:
  int m_width;
  // The pixels belong to the bitmap and go with DeleteObject, so they are not freed on their own.
  void* m_bits = nullptr;
  HBITMAP m_bitmap = nullptr;
  HDC m_dc = nullptr;
  HGDIOBJ m_old = nullptr;
};

// A scale fixed at the given DPI, for showings that must not depend on the system's. With 96 as
// the plain scale, 144 stands for one and a half times and 192 for twice.
class DmpScalableAt : public DuiLib::CWindowScalable {
 public:
  explicit DmpScalableAt(int dpi) { m_nDpi = dpi; }
};

// The menu under test holds an item, a separator and an item with a very long text. Many expected
// pixels and boxes in the tests are worked out from these insets and heights, so a change here
// moves them too.
class DrawMenuPaint : public pt::testing::DesktopFixture {
 protected:
  // A fatal failure in here makes gtest skip the test's body, so the tests can count on a menu
  // that is set up and filled.
  void SetUp() override {
    DesktopFixture::SetUp();
    ASSERT_TRUE(skarn_test::UseResourceLibrary());
    pt::testing::ResetDrawMenus();
    owner = pt::testing::PlainPopup(RECT{0, 0, 400, 300});
    // The four numbers are the left, top, right and bottom insets around the items.
    ASSERT_TRUE(menu.InitDrawMenu(owner, nullptr, {}, {}, {}, {}, {}, 9, 13, 9, 13, TRUE));
    // The inner margins keep texts away from the item's edges: a text starts no further left than
    // 9 + 16 = 25, so a pixel at x = 11 shows pure background.
    menu.SetLeftInnerMargin(16);
    menu.SetRightInnerMargin(16);
    // The cap holds for the items alone; the insets are added on top of it.
    menu.SetMenuMaxWidth(200);
    menu.AddMenuItem(41, u"Star", u"", 0, 0, FALSE, 32, 0);
    menu.AddMenuItem(5001, u"", u"", 0, 0, TRUE, 9, 0);
    menu.AddMenuItem(42, u"A longer text than the menu may be wide, cut to fit its width", u"", 0,
                     0, FALSE, 32, 0);
  }
  // The menu is taken down while its owner window still exists. The menu object itself outlives
  // this call, being a member of the fixture.
  void TearDown() override {
    menu.HideMenu();
    DestroyWindow(owner);
    DesktopFixture::TearDown();
  }
  HWND owner = nullptr;
  CSafeDrawMenu menu;
};

// Each item begins where the one before it ends: 13 + 32 = 45 for the separator, 45 + 9 = 54 for
// the long item, which ends at 86, and the bottom inset makes 99. The boxes can be asked for
// without showing the menu.
TEST_F(DrawMenuPaint, ItemsAreStackedInsideTheInsetAtTheCappedWidth) {
  EXPECT_EQ(menu.GetMenuWidth(), 9 + 200 + 9);
  const RECT star = menu.GetMenuItemRect(41);
  const RECT line = menu.GetMenuItemRect(5001);
  const RECT longer = menu.GetMenuItemRect(42);
  EXPECT_EQ(star.left, 9);
  EXPECT_EQ(star.top, 13);
  EXPECT_EQ(star.right, 209);
  EXPECT_EQ(star.bottom, 45);
  EXPECT_EQ(line.top, 45);
  EXPECT_EQ(line.bottom, 54);
  EXPECT_EQ(longer.top, 54);
  EXPECT_EQ(menu.GetMenuHeight(), 13 + 32 + 9 + 32 + 13);
  // An unknown id is answered with an empty rectangle, so callers have to test for one before they
  // use it.
  const RECT none = menu.GetMenuItemRect(99);
  EXPECT_TRUE(none.right <= none.left);
  // Zero lifts the cap, and the next question about the width already gives the new one.
  menu.SetMenuMaxWidth(0);
  EXPECT_GT(menu.GetMenuWidth(), 218) << "fitted to the longest text";
}

// A height of zero or less is replaced, by 32 for an item and by 9 for a separator, so -4 gives 32
// as well. The third item therefore starts at 13 + 32 + 9 = 54.
TEST_F(DrawMenuPaint, ItemsGivenNoHeightTakeTheUsualRowsSoTheyCanBeSeen) {
  ASSERT_TRUE(menu.RemoveAllMenus());
  menu.AddMenuItem(1, u"Copy invitation", u"", 0, 0, FALSE, 0, 0);
  menu.AddMenuItem(999, u"", nullptr, 0, 0, TRUE, 0, 0);
  menu.AddMenuItem(2, u"Delete", u"", 0, 0, FALSE, -4, 0);
  EXPECT_EQ(menu.GetMenuItemRect(1).bottom - menu.GetMenuItemRect(1).top, 32);
  EXPECT_EQ(menu.GetMenuItemRect(999).bottom - menu.GetMenuItemRect(999).top, 9);
  EXPECT_EQ(menu.GetMenuItemRect(2).top, 13 + 32 + 9);
  EXPECT_EQ(menu.GetMenuHeight(), 13 + 32 + 9 + 32 + 13);
}

// Both pixels lie two to the right of the items' left edge, clear of the texts: y = 20 is in the
// first item (13 to 45) and y = 60 in the long one (54 to 86).
TEST_F(DrawMenuPaint, AHighlightedItemTakesTheHotBackgroundAndOthersTheMenus) {
  // Only a menu that is up accepts a highlight, so it has to be shown although the painting goes
  // to a canvas.
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{0, 0}, 0, TRUE));
  ASSERT_TRUE(menu.HighlightMenuItem(41));
  // The canvas is somewhat larger than the menu's 218 by 99, so nothing of it is cut off.
  DmpCanvas canvas(240, 140);
  menu.PaintMenu(canvas.dc());
  EXPECT_EQ(canvas.At(11, 20), 0x0E71EBu) << "hot, no selected picture";
  EXPECT_EQ(canvas.At(11, 60), 0xFFFFFFu) << "the menu's background";
}

// The same two pixels as in the plain colours, now compared with the palette's own entries, so the
// test holds for whichever colours the palette carries.
TEST_F(DrawMenuPaint, HighContrastPaintsThePaletteBackgroundsAndTextColours) {
  pt::testing::SetHighContrast(true);
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{0, 0}, 0, TRUE));
  ASSERT_TRUE(menu.HighlightMenuItem(41));
  DmpCanvas canvas(240, 140);
  menu.PaintMenu(canvas.dc());
  EXPECT_EQ(canvas.At(11, 20), DuiLib::HighContrastGetColor(DuiLib::kHcSelected) & 0xFFFFFF);
  EXPECT_EQ(canvas.At(11, 60), DuiLib::HighContrastGetColor(DuiLib::kHcBackground) & 0xFFFFFF);
  // The colours are gathered in painting order, the highlighted item first. The separator has no
  // text, so three items give two entries.
  std::vector<uint32_t> colours;
  for (const pt::DisplayItem& text : pt::testing::TextItems(canvas.dc()))
    colours.push_back(text.shape.argb & 0xFFFFFF);
  const uint32_t selectedText = DuiLib::HighContrastGetColor(DuiLib::kHcSelectedText) & 0xFFFFFF;
  const uint32_t plainText = DuiLib::HighContrastGetColor(DuiLib::kHcText) & 0xFFFFFF;
  EXPECT_EQ(colours, (std::vector<uint32_t>{selectedText, plainText}));
}

// Four states side by side: the menu's own colour, a colour set for one item, a disabled item and
// one that is for display only. The menu is not shown, so no item is hot.
TEST_F(DrawMenuPaint, ItemColoursGoByStateAndOwnColoursComeFirst) {
  menu.SetMenuTextColor(0x000000, 0xFFFFFF);
  // The first of the three colours is the one drawn while the item is enabled and not highlighted.
  // A COLORREF has red in its low byte, so 0x2828E0 is painted as 0xE02828.
  menu.SetMenuItemTextColor(42, 0xFF2828E0, 0xFFFFFFFF, 0xFFAAAAAA);
  menu.AddMenuItem(43, u"Off", u"", 0, 0, FALSE, 32, 0);
  menu.SetMenuEnabled(43, FALSE);
  menu.AddMenuItem(59, u"Header", u"", 0, 0, FALSE, 32, 0);
  menu.SetMenuOnlyDisplay(59, TRUE);
  menu.SetMenuOnlyDisplayTextColor(0x877474);
  // Two more items of 32 make the menu 99 + 64 = 163 high, more than the 140 that serves
  // elsewhere.
  DmpCanvas canvas(240, 240);
  menu.PaintMenu(canvas.dc());
  std::vector<std::u16string> texts;
  std::vector<uint32_t> colours;
  for (const pt::DisplayItem& text : pt::testing::TextItems(canvas.dc())) {
    // Four characters tell the items apart without depending on where the long text is cut.
    texts.push_back(text.text.substr(0, 4));
    colours.push_back(text.shape.argb);
  }
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"Star", u"A lo", u"Off", u"Head"}));
  // 0xAARRGGBB of COLORREF 0x00BBGGRR values: black, red, the library's grey, the header's.
  EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF000000, 0xFFE02828, 0xFF808080, 0xFF747487}));
}

// A right icon ends at the item's right edge less the icon margin, here 8. The picture follows the
// highlight, while texts that look like markup reach the display list unchanged.
TEST_F(DrawMenuPaint, RightIconsAndTextsSitAtTheRightEdgeAndTextIsNeverMarkup) {
  menu.AppendIconResource(u"SUB_MENU_ARROW.SVG");
  // A tinted name is an entry of its own in the icon list and has to be appended beside the plain
  // one before an item can draw it.
  menu.AppendIconResource(u"SUB_MENU_ARROW.SVG|:#FFFFFF");
  menu.SetRightIconMargin(8);
  menu.AddMenuItem(48, u"{b}g <b>x</b>", u"", 0, 0, FALSE, 32, 0);
  menu.SetMenuRightIcon(48, u"SUB_MENU_ARROW.SVG");
  menu.SetMenuHoverRightIcon(48, u"SUB_MENU_ARROW.SVG|:#FFFFFF");
  // The null stands for the item's string data; the text after it is the one drawn on the right.
  menu.AddMenuItem(83, u"Close", u"", 0, 0, FALSE, 32, 0, nullptr, u"Ctrl+W");
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{0, 0}, 0, TRUE));
  const RECT arrowItem = menu.GetMenuItemRect(48);
  // The first pass highlights another item, so the arrow is drawn plain; the second highlights the
  // arrow's own item.
  for (bool hovered : {false, true}) {
    ASSERT_TRUE(menu.HighlightMenuItem(hovered ? 48 : 41));
    DmpCanvas canvas(240, 240);
    menu.PaintMenu(canvas.dc());
    std::vector<RECT> images;
    // No other item has an icon, so the single image left in the list must be the arrow.
    for (const pt::DisplayItem& item : pt::testing::DisplayList(canvas.dc()))
      if (item.kind == pt::DisplayKind::Image) images.push_back(item.rect);
    ASSERT_EQ(images.size(), 1u) << "the arrow";
    EXPECT_EQ(images[0].right, arrowItem.right - 8);
    // The whole middle row of the picture is searched for the arrow's untinted colour, so the test
    // need not know which pixels the shape covers.
    const int middle = (arrowItem.top + arrowItem.bottom) / 2;
    bool grey = false;
    for (int x = images[0].left; x < images[0].right; ++x)
      grey = grey || canvas.At(x, middle) == 0x6E7680;
    EXPECT_EQ(grey, !hovered) << "the plain arrow unless hot";
    const auto texts = pt::testing::Texts(canvas.dc());
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"{b}g <b>x</b>"), texts.end()) << "as written";
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"Ctrl+W"), texts.end());
  }
}

// A sink that returns TRUE takes over the background: the menu then skips its own fill and goes on
// to paint the items.
TEST_F(DrawMenuPaint, AnOwnerThatPaintsTheBackgroundKeepsItsOwn) {
  class OwnBackground : public Skarn::IDrawMenuSink {
   public:
    BOOL OnOwnerDrawMenuBk(HDC, const RECT& rc) override {
      asked = rc;
      return TRUE;
    }
    // Starting empty, the rectangle would fail the size checks below if the menu did not ask.
    RECT asked = {0, 0, 0, 0};
  } painter;
  menu.SetSink(&painter);
  DmpCanvas canvas(240, 140);
  menu.PaintMenu(canvas.dc());
  EXPECT_EQ(painter.asked.right, menu.GetMenuWidth());
  EXPECT_EQ(painter.asked.bottom, menu.GetMenuHeight());
  // The point (3, 3) lies in the inset, where no item paints, so it keeps the black of a new
  // bitmap.
  EXPECT_EQ(canvas.At(3, 3), 0x000000u) << "the menu left the background alone";
  EXPECT_FALSE(pt::testing::Texts(canvas.dc()).empty()) << "and painted its items";
}

// With the menu's switch off, an item is painted only if it is marked for itself. The first item,
// which is not marked, leaves no text.
TEST_F(DrawMenuPaint, OwnerPaintingOffPaintsOnlyMarkedItems) {
  menu.SetOwnerPaint(FALSE);
  menu.SetMenuItemOwnerPaint(42, TRUE);
  DmpCanvas canvas(240, 140);
  menu.PaintMenu(canvas.dc());
  const auto texts = pt::testing::Texts(canvas.dc());
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].substr(0, 4), u"A lo");
}

// A name is served once it has been appended and its picture can be read. The tint after the bar
// is RRGGBB, taken as opaque, or AARRGGBB, so #FF0000FF is opaque blue.
TEST_F(DrawMenuPaint, TheIconListServesAppendedNamesWithTheirTints) {
  EXPECT_EQ(menu.GetIconList(u"g_checkbox_checked.svg"), nullptr) << "not appended";
  menu.AppendIconResource(u"g_checkbox_checked.svg");
  menu.AppendIconResource(u"g_checkbox_checked.svg|:#00FF00");
  menu.AppendIconResource(u"g_checkbox_checked.svg|:#FF0000FF");
  // Appending a name whose picture does not exist raises no error; it shows later as a null icon.
  menu.AppendIconResource(u"missing.svg");
  const Skarn::CDrawMenuIcon* plain = menu.GetIconList(u"g_checkbox_checked.svg");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->nWidth, 16);
  EXPECT_EQ(plain->nHeight, 16);
  EXPECT_EQ(menu.GetIconList(u"missing.svg"), nullptr);
  // The same pointer comes back on the second call, so the picture is kept after its first
  // reading.
  EXPECT_EQ(menu.GetIconList(u"g_checkbox_checked.svg"), plain) << "read once";

  struct Case {
    const char16_t* name;
    uint32_t colour;
  };
  for (const Case& c : {Case{u"g_checkbox_checked.svg|:#00FF00", 0x00FF00u},
                        Case{u"g_checkbox_checked.svg|:#FF0000FF", 0x0000FFu}}) {
    const Skarn::CDrawMenuIcon* tinted = menu.GetIconList(c.name);
    ASSERT_NE(tinted, nullptr);
    DmpCanvas canvas(16, 16);
    ASSERT_TRUE(tinted->Draw(canvas.dc(), RECT{0, 0, 16, 16}, 0));
    EXPECT_EQ(canvas.At(8, 3), c.colour) << "a six-digit tint is opaque";
    // The last argument is the frame, counted from zero, and a picture with one frame refuses
    // frame 1.
    EXPECT_FALSE(tinted->Draw(canvas.dc(), RECT{0, 0, 16, 16}, 1)) << "one frame only";
  }
  // The icons belong to the menu's list, so pointers taken from it, such as plain, must not be
  // used after this call.
  menu.ReleaseMenu();
  EXPECT_EQ(menu.GetIconList(u"g_checkbox_checked.svg"), nullptr) << "released with the list";
}

// At 144 DPI 32 units become 32 * 144 / 96 = 48 pixels, and ToLogic turns them back. Once the menu
// is down the scale is the system's again.
TEST_F(DrawMenuPaint, AShowingScalesByTheCallersWindowUntilItCloses) {
  // The menu keeps a pointer to the scale while it is up, so the object has to outlive the
  // showing.
  DmpScalableAt large(144);
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{0, 0}, 0, TRUE, 0, 0, 0, &large));
  EXPECT_EQ(menu.GetScalable(), &large);
  EXPECT_EQ(menu.ToPixel(32), 48);
  EXPECT_EQ(menu.ToLogic(48), 32);
  menu.HideMenu();
  EXPECT_EQ(menu.GetScalable(), nullptr) << "the caller's window may go once the menu is down";
  EXPECT_EQ(menu.ToPixel(32), 32);
}

// The menu's own colour (0xRRGGBB as pictures hold it), which nothing else here paints.
constexpr COLORREF kDmpMenuBk = RGB(0xC0, 0x60, 0x30);
// This must stay the same colour as kDmpMenuBk in the other byte order: that COLORREF is 0x3060C0,
// with red in the low byte.
constexpr uint32_t kDmpMenuPixel = 0xC06030;

// The mask drops the top byte so that pixels compare with plain 0xRRGGBB values.
uint32_t DmpAt(const pt::Image& picture, int x, int y) { return picture.Pixel(x, y) & 0xFFFFFF; }

// The picture of the screen around a rectangle has the menu's colour at its four inner
// corners (its insets hold no item) and not just outside it.
void ExpectMenuPictureAt(const RECT& rc) {
  // One extra pixel on each side shifts the menu by one: its first pixel is (1, 1) in the picture
  // and its last is (w, h), since right and bottom are exclusive.
  const RECT around{rc.left - 1, rc.top - 1, rc.right + 1, rc.bottom + 1};
  const pt::Image shot = pt::testing::DesktopSnapshot(around);
  // A fatal failure leaves only this helper; the test that called it runs on.
  ASSERT_FALSE(shot.Empty());
  const int w = rc.right - rc.left, h = rc.bottom - rc.top;
  for (const POINT& in : {POINT{1, 1}, POINT{w, 1}, POINT{1, h}, POINT{w, h}})
    EXPECT_EQ(DmpAt(shot, in.x, in.y), kDmpMenuPixel) << "inside at " << in.x << "," << in.y;
  // One point beside each edge: left, top, right and bottom. A menu a single pixel too large on
  // any side would cover one of them.
  for (const POINT& out : {POINT{0, 1}, POINT{1, 0}, POINT{w + 1, h}, POINT{w, h + 1}})
    EXPECT_NE(DmpAt(shot, out.x, out.y), kDmpMenuPixel) << "outside at " << out.x << "," << out.y;
}

// Each row shows the menu, checks its rectangle both as reported and as painted, then dismisses it
// and checks that it has left the screen.
TEST_F(DrawMenuPaint, AShownMenuIsInTheDesktopPictureWhereItsPointAndAlignmentPutItUntilItCloses) {
  menu.SetMenuBkColor(kDmpMenuBk);
  MONITORINFO monitor = {};
  // GetMonitorInfoW fails unless the structure's size is filled in first.
  monitor.cbSize = sizeof(monitor);
  ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
  const RECT work = monitor.rcWork;
  // 218 x 99 design units: the width capped at 200 plus the insets, three items and insets.
  struct Case {
    const char* what;
    POINT point;
    // Zero puts the menu's left top corner at the point.
    UINT align;
    // Says whether the point is in design units, and so scaled with the menu, or already in
    // pixels.
    BOOL logical;
    int dpi;  // 0: the system's
    RECT expected;
  };
  // With 218 by 99, right and bottom alignment at (300, 200) starts at 82 and 101. Centring at
  // (200, 150) starts at 200 - 109 = 91 and 150 - 49 = 101, half of 99 being rounded down. At 192
  // DPI the size is 436 by 198, and only a logical point is doubled, (30, 20) becoming (60, 40).
  const Case cases[] = {
      {.what = "top left at the point",
       .point = {50, 40},
       .align = 0,
       .logical = TRUE,
       .dpi = 0,
       .expected = {50, 40, 268, 139}},
      {.what = "right and bottom at the point",
       .point = {300, 200},
       .align = TPM_RIGHTALIGN | TPM_BOTTOMALIGN,
       .logical = TRUE,
       .dpi = 0,
       .expected = {82, 101, 300, 200}},
      {.what = "centred on the point",
       .point = {200, 150},
       .align = TPM_CENTERALIGN | TPM_VCENTERALIGN,
       .logical = TRUE,
       .dpi = 0,
       .expected = {91, 101, 309, 200}},
      {.what = "a logical point and size at twice the scale",
       .point = {30, 20},
       .align = 0,
       .logical = TRUE,
       .dpi = 192,
       .expected = {60, 40, 496, 238}},
      {.what = "a point in pixels, the size scaled",
       .point = {30, 20},
       .align = 0,
       .logical = FALSE,
       .dpi = 192,
       .expected = {30, 20, 466, 218}},
      {.what = "pushed back onto the screen",
       .point = {work.right - 10, work.bottom - 10},
       .align = 0,
       .logical = FALSE,
       .dpi = 0,
       .expected = {work.right - 218, work.bottom - 99, work.right, work.bottom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DmpScalableAt scale(c.dpi);
    ASSERT_TRUE(
        menu.ShowMenu(owner, c.point, c.align, c.logical, 0, 0, 0, c.dpi ? &scale : nullptr));
    const RECT shown = menu.GetShownRect();
    EXPECT_EQ(shown.left, c.expected.left);
    EXPECT_EQ(shown.top, c.expected.top);
    EXPECT_EQ(shown.right, c.expected.right);
    EXPECT_EQ(shown.bottom, c.expected.bottom);
    ExpectMenuPictureAt(c.expected);
    // Answer 0 dismisses the menu. It has to be down before the next row, because a menu that is
    // up refuses to be shown again.
    ASSERT_TRUE(pt::testing::AnswerShownDrawMenu(0));
    const RECT closed = menu.GetShownRect();
    EXPECT_TRUE(IsRectEmpty(&closed));
    const RECT& e = c.expected;
    const pt::Image after = pt::testing::DesktopSnapshot(e);
    ASSERT_FALSE(after.Empty());
    EXPECT_NE(DmpAt(after, 1, 1), kDmpMenuPixel) << "dismissed, the menu is gone";
    // This picture has no extra border, so its last pixel is at width - 1, and - 2 is one further
    // in.
    EXPECT_NE(DmpAt(after, e.right - e.left - 2, e.bottom - e.top - 2), kDmpMenuPixel);
  }
}

// The two menus have different backgrounds, so one pixel tells which of them lies on top. The main
// menu covers x from 20 to 238 and the sub-menu starts at 229, which leaves a strip where they
// overlap.
TEST_F(DrawMenuPaint, ASubMenuIsPaintedBesideItsItemOverTheMenuAndBothInTheOwnersPicture) {
  menu.SetMenuBkColor(kDmpMenuBk);
  CSafeDrawMenu sub;
  // With insets of 4 above and below, the one item of 30 makes a height of 38.
  ASSERT_TRUE(sub.InitDrawMenu(owner, nullptr, {}, {}, {}, {}, {}, 0, 4, 0, 4, TRUE));
  sub.SetMenuBkColor(RGB(0x10, 0x20, 0xF0));
  sub.SetMenuMaxWidth(60);
  sub.AddMenuItem(7, u"Inner", u"", 0, 0, FALSE, 30, 0);
  ASSERT_TRUE(menu.SetSubMenu(41, &sub));
  ShowWindow(owner, SW_SHOW);
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{20, 10}, 0, TRUE));
  ASSERT_TRUE(pt::testing::OpenShownDrawSubMenu(41));
  // Beside the item: the menu's left plus the item's right edge, at the item's top.
  const RECT inner = sub.GetShownRect();
  EXPECT_EQ(inner.left, 20 + 209);
  EXPECT_EQ(inner.top, 10 + 13);
  EXPECT_EQ(inner.bottom - inner.top, 38);
  // The rectangles come outermost first, so the sub-menu is the second.
  const std::vector<RECT> rects = pt::testing::ShownDrawMenuRects();
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[1].left, inner.left);

  const pt::Image desktop = pt::testing::DesktopSnapshot(RECT{0, 0, 400, 300});
  EXPECT_EQ(DmpAt(desktop, 222, 12), kDmpMenuPixel) << "the menu";
  // The point (232, 25) is inside both menus and in the sub-menu's top inset (23 to 27), so it
  // shows the sub-menu's background and no item.
  EXPECT_EQ(DmpAt(desktop, 232, 25), 0x1020F0u) << "the sub-menu, over the menu's edge";
  // The owner's corner is at (0, 0), so the same points serve in the window's picture.
  const pt::Image window = pt::testing::WindowSnapshot(owner);
  ASSERT_FALSE(window.Empty());
  EXPECT_EQ(DmpAt(window, 222, 12), kDmpMenuPixel) << "over the window it is owned by";
  EXPECT_EQ(DmpAt(window, 232, 25), 0x1020F0u);

  HWND other = pt::testing::PlainPopup(RECT{500, 0, 600, 100});
  ShowWindow(other, SW_SHOW);
  EXPECT_NE(DmpAt(pt::testing::WindowSnapshot(other), 1, 1), kDmpMenuPixel)
      << "another window's picture has no menu owned elsewhere";
  DestroyWindow(other);

  // Hiding the sub-menu uncovers the main menu and leaves it up.
  sub.HideMenu();
  EXPECT_NE(DmpAt(pt::testing::DesktopSnapshot(RECT{0, 0, 400, 300}), 232, 25), 0x1020F0u)
      << "the hidden sub-menu is gone, the menu stays";
  EXPECT_EQ(DmpAt(pt::testing::DesktopSnapshot(RECT{0, 0, 400, 300}), 222, 12), kDmpMenuPixel);
}

// The menu is made with one reference, so the single Release() deletes it while it is on the
// screen. It must be gone from both the list of shown menus and the desktop's picture.
TEST_F(DrawMenuPaint, AMenuDeletedWhileUpLeavesThePicture) {
  auto* shared = new CSafeDrawMenu;
  ASSERT_TRUE(shared->InitDrawMenu(owner, nullptr, {}, {}, {}, {}, {}, 4, 4, 4, 4, TRUE));
  shared->SetMenuBkColor(kDmpMenuBk);
  shared->AddMenuItem(1, u"One", u"", 0, 0, FALSE, 30, 0);
  ASSERT_TRUE(shared->ShowMenu(owner, POINT{40, 40}, 0, TRUE));
  // The point (2, 2) of this picture is in the menu's inset of 4, where its background shows.
  EXPECT_EQ(DmpAt(pt::testing::DesktopSnapshot(RECT{40, 40, 50, 50}), 2, 2), kDmpMenuPixel);
  shared->Release();
  EXPECT_TRUE(pt::testing::ShownDrawMenuRects().empty());
  EXPECT_NE(DmpAt(pt::testing::DesktopSnapshot(RECT{40, 40, 50, 50}), 2, 2), kDmpMenuPixel);
}

// Being disabled outweighs being selected: a disabled item gets the same entry either way.
TEST(HighContrastText, TheItemsStateChoosesThePaletteEntry) {
  struct Case {
    bool enabled;
    bool selected;
    int index;
  };
  for (const Case& c :
       {Case{true, false, DuiLib::kHcText}, Case{true, true, DuiLib::kHcSelectedText},
        Case{false, false, DuiLib::kHcDisabledText}, Case{false, true, DuiLib::kHcDisabledText}}) {
    EXPECT_EQ(DuiLib::GetHighContrastTextColor(c.enabled, c.selected),
              DuiLib::CHighContrast::GetThemeColor(c.index))
        << c.enabled << c.selected;
  }
}

}  // namespace
