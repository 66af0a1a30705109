// The notification sub-menu's check item as it is painted: the label split at its
// placeholder with the tip picture between brackets, the item's states and high contrast;
// every other item is the library's.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "duilib/HighContrast.h"
#include "duilib/UIlib.h"
#include "duilib/WindowScalable.h"
#include "mainframe/menus/SessionDrawMenu.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "quarn/Quarn.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Drawing.h"
#include "vadorar/StringT.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

namespace {

// Paints a CSessionDrawMenu into an in-memory bitmap and judges it in two ways: by the text
// records TextItems gives for the canvas DC, and by the pixels, which show the pictures and
// backgrounds. The fixture sets the menu up, Fill adds two items, and a test may then change a
// state. Paint comes after that, since it records the menu as it stands at that moment. Item gives
// the rectangle from which positions are counted.
constexpr uint32_t kSdmTipRed = 0xE0282C;     // the tip picture's disc
constexpr uint32_t kSdmTipTinted = 0xEBB1AD;  // its disabled tint
constexpr uint32_t kSdmCheckBlue = 0x0E71EB;  // the check box picture

// A 32-bit top-down bitmap in a memory DC, read back pixel by pixel (0xRRGGBB).
class SdmCanvas {
 public:
  // The negative height makes row 0 the top one, and 32 bits a pixel leave no padding between
  // rows, so At can index with y * width + x: on a canvas 400 wide, (2, 1) is element 402.
  SdmCanvas(int width, int height) : m_width(width) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    m_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
  }
  ~SdmCanvas() {
    // The DC has to let go of the bitmap first, because GDI does not delete a bitmap that is still
    // selected into a DC.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
  }
  HDC dc() const { return m_dc; }
  // The mask drops the fourth byte, which holds no colour in a BI_RGB bitmap. Coordinates are not
  // checked, so they must lie on the canvas.
  uint32_t At(int x, int y) const {
    return static_cast<const uint32_t*>(m_bits)[y * m_width + x] & 0xFFFFFF;
  }
  // Whether any pixel of the rectangle has the colour.
  bool Has(const RECT& rc, uint32_t colour) const {
    // Right and bottom are exclusive, so an empty rectangle has no colour.
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        if (At(x, y) == colour) return true;
    return false;
  }

 private:
  int m_width;
  void* m_bits = nullptr;
  HBITMAP m_bitmap = nullptr;
  HDC m_dc = nullptr;
  HGDIOBJ m_old = nullptr;
};

struct SdmText {
  std::u16string text;
  double left = 0;
  uint32_t argb = 0;
};

class SessionDrawMenuTest : public pt::testing::DesktopFixture {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on the resources
  // and the menu being there.
  void SetUp() override {
    DesktopFixture::SetUp();
    HMODULE resources = pt::test::ResourceLibrary();
    ASSERT_TRUE(resources && QuarnStartup(resources, 0));
    DuiLib::CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(resources));
    // As the session menus set the notification sub-menu up.
    ASSERT_TRUE(menu.InitDrawMenu(nullptr, nullptr, {}, {}, {}, {}, {}, 9, 13, 9, 13, TRUE));
    for (const char16_t* icon : {u"g_checkbox_checked.svg", CSessionDrawMenu::kTipIcon,
                                 CSessionDrawMenu::kTipIconDisabled})
      menu.AppendIconResource(icon, 1);
    menu.SetMenuTextColor(0x000000, 0xFFFFFF);
    // These margins fix where the label starts: 16 before the check box, 16 for the box itself and
    // 8 after it, 40 in all.
    menu.SetLeftInnerMargin(16);
    menu.SetRightInnerMargin(0);
    menu.SetLeftIconMargin(8);
  }
  // Item 60 with the label, below an ordinary item whose label also holds a placeholder.
  void Fill(const char16_t* label) {
    // Item 57 keeps its %s in the painted text, which shows that the split is item 60's alone.
    // Both items are added on every call, so a second Fill needs RemoveAllMenus before it.
    menu.AddMenuItem(57, u"All %s", u"", 0, 0, FALSE, 32, 0);
    menu.AddMenuItem(60, label, u"", 0, 0, FALSE, 32, 0);
    menu.SetMenuIcon(60, u"g_checkbox_checked.svg");
    menu.SetMenuChecked(60, TRUE);
    menu.SetMenuHasCheckbox(60, TRUE);
  }
  // The texts item 60 painted (the other item's come first), left to right.
  std::vector<SdmText> Paint(SdmCanvas& canvas) {
    menu.PaintMenu(canvas.dc());
    std::vector<SdmText> texts;
    for (const pt::DisplayItem& item : pt::testing::TextItems(canvas.dc()))
      texts.push_back({item.text, static_cast<double>(item.rect.left), item.shape.argb});
    return texts;
  }
  static std::vector<std::u16string> Words(const std::vector<SdmText>& texts) {
    std::vector<std::u16string> words;
    for (const SdmText& t : texts) words.push_back(t.text);
    return words;
  }
  // Where item 60 lies in pixels (at 96 DPI the design units).
  RECT Item() const { return menu.GetMenuItemRect(60); }
  // Declared before the menu, so the fixed text widths hold from before the menu is made until
  // after it is destroyed.
  pt::testing::ScopedFixedMetrics fixed;
  CSessionDrawMenu menu;
};

TEST_F(SessionDrawMenuTest, TheLabelIsSplitAroundTheTipBetweenBrackets) {
  Fill(u"Notify%s for this");
  SdmCanvas canvas(400, 120);
  const auto texts = Paint(canvas);
  // Index 0 is item 57's text; 1 to 4 are the prefix, the two brackets and the suffix. This is an
  // ASSERT because the checks below index into the list.
  ASSERT_EQ(Words(texts),
            (std::vector<std::u16string>{u"All %s", u"Notify", u"( ", u" )", u" for this"}));
  // The text starts after the check box: inner margin, icon and icon margin.
  const RECT item = Item();
  EXPECT_NEAR(texts[1].left, item.left + 16 + 16 + 8, 1.0);
  for (size_t i = 2; i < texts.size(); ++i) EXPECT_GT(texts[i].left, texts[i - 1].left);
  // The tip lies between the brackets, centred on the item.
  // "( " is 14.4 px wide at 12 px in fixed metrics; the tip starts at the pixel it reaches.
  const int tipLeft = static_cast<int>(texts[2].left + 14.4);
  // The tip is 12 px wide. Were the opening bracket at 83.2, then 83.2 + 14.4 = 97.6 would be cut
  // to 97 and the closing bracket expected near 109.
  EXPECT_NEAR(texts[3].left, tipLeft + 12, 1.0) << "the closing bracket follows the tip";
  const int middle = (item.top + item.bottom) / 2;
  // On the middle row the disc reaches close to the tip's left edge, so its colour already shows
  // two pixels in.
  EXPECT_EQ(canvas.At(tipLeft + 2, middle), kSdmTipRed);
  EXPECT_TRUE(
      canvas.Has(RECT{item.left + 16, item.top, item.left + 32, item.bottom}, kSdmCheckBlue));
  for (size_t i = 1; i < texts.size(); ++i)
    EXPECT_EQ(texts[i].argb, 0xFE000000u) << "black, alpha 254";
}

TEST_F(SessionDrawMenuTest, WithoutAPrefixBeforeThePlaceholderNoTextIsPainted) {
  // The first label has no placeholder, the second has one with an empty prefix; either way item
  // 60 gets no text, no brackets and no tip.
  for (const char16_t* label : {u"Notify for this", u"%s for this"}) {
    menu.RemoveAllMenus();
    Fill(label);
    SdmCanvas canvas(400, 120);
    EXPECT_EQ(Words(Paint(canvas)), (std::vector<std::u16string>{u"All %s"}))
        << (label[0] == u'%' ? "leading placeholder" : "no placeholder");
    const RECT item = Item();
    EXPECT_TRUE(
        canvas.Has(RECT{item.left + 16, item.top, item.left + 32, item.bottom}, kSdmCheckBlue))
        << "the check box stays";
    EXPECT_FALSE(canvas.Has(item, kSdmTipRed)) << "no tip";
  }
}

TEST_F(SessionDrawMenuTest, AnEmptySuffixEndsWithTheClosingBracket) {
  Fill(u"Notify%s");
  SdmCanvas canvas(400, 120);
  // An empty suffix leaves no empty record behind: four texts instead of five.
  EXPECT_EQ(Words(Paint(canvas)),
            (std::vector<std::u16string>{u"All %s", u"Notify", u"( ", u" )"}));
}

TEST_F(SessionDrawMenuTest, ADisabledItemShowsTheTintedTipAndTheDisabledColour) {
  Fill(u"Notify%s for this");
  menu.SetMenuEnabled(60, FALSE);
  SdmCanvas canvas(400, 120);
  const auto texts = Paint(canvas);
  ASSERT_EQ(texts.size(), 5u);
  const RECT item = Item();
  EXPECT_TRUE(canvas.Has(item, kSdmTipTinted));
  // SetUp loads both pictures, so finding the tinted one is not enough; the red one must be absent
  // too.
  EXPECT_FALSE(canvas.Has(item, kSdmTipRed));
  EXPECT_EQ(texts[1].argb, 0xFE808080u);
}

TEST_F(SessionDrawMenuTest, HighContrastPaintsThePaletteAndItsTextColour) {
  pt::testing::SetHighContrast(true);
  Fill(u"Notify%s");
  struct Case {
    bool hovered;
    int background;
    int text;
  };
  for (const Case& c : {Case{false, DuiLib::kHcBackground, DuiLib::kHcText},
                        Case{true, DuiLib::kHcSelected, DuiLib::kHcSelectedText}}) {
    // Set straight on the item, so the hovered look needs no mouse movement.
    menu.GetMenuItem(60)->bHovered = c.hovered;
    SdmCanvas canvas(400, 120);
    const auto texts = Paint(canvas);
    const RECT item = Item();
    // This corner lies left of the check box, which starts 16 px in, so the background alone
    // decides its colour.
    EXPECT_EQ(canvas.At(item.left + 2, item.top + 2),
              DuiLib::HighContrastGetColor(c.background) & 0xFFFFFF)
        << c.hovered;
    ASSERT_EQ(texts.size(), 4u);
    // The palette colour is cut to its 24 colour bits and given alpha 254, the same alpha as
    // ordinary text.
    EXPECT_EQ(texts[1].argb, 0xFE000000u | (DuiLib::HighContrastGetColor(c.text) & 0xFFFFFF))
        << c.hovered;
  }
}

TEST_F(SessionDrawMenuTest, WithOwnerPaintingOffTheItemPaintsNothing) {
  Fill(u"Notify%s");
  menu.SetOwnerPaint(FALSE);
  SdmCanvas canvas(400, 120);
  // Item 57's text is gone as well, since this switch covers the whole menu.
  EXPECT_TRUE(Paint(canvas).empty());
  menu.SetMenuItemOwnerPaint(60, TRUE);
  SdmCanvas again(400, 120);
  // The item's own switch overrides the menu's for that item alone: 57 stays unpainted, so the
  // list starts with Notify.
  EXPECT_EQ(Words(Paint(again)), (std::vector<std::u16string>{u"Notify", u"( ", u" )"}));
}

TEST_F(SessionDrawMenuTest, AtTheCallersScaleTheLayoutAndFontArePixels) {
  class Scale150 : public DuiLib::CWindowScalable {
   public:
    // 144 DPI is 1.5 times the usual 96.
    Scale150() { m_nDpi = 144; }
  } scale;
  HWND owner = pt::testing::PlainPopup(RECT{0, 0, 400, 300});
  Fill(u"Notify%s");
  ASSERT_TRUE(menu.ShowMenu(owner, POINT{0, 0}, 0, TRUE, 0, 0, 0, &scale));
  SdmCanvas canvas(600, 200);
  // Paint is passed over here because SdmText does not carry the font size checked below.
  menu.PaintMenu(canvas.dc());
  const auto texts = pt::testing::TextItems(canvas.dc());
  ASSERT_EQ(texts.size(), 4u);
  const RECT item = Item();
  // Item stays in design units while the record is in pixels: for an item at 0, the 40 units
  // before the label become 60 px.
  EXPECT_NEAR(texts[1].rect.left, (item.left + 40) * 3 / 2, 1.0);
  EXPECT_DOUBLE_EQ(texts[1].font.pixelSize, 18.0);
  // The menu closes before its owner window is destroyed and before the local scale it was given
  // goes out of scope.
  menu.HideMenu();
  DestroyWindow(owner);
}

TEST_F(SessionDrawMenuTest, MeasuringLaysTheTextOutInAWideBox) {
  SdmCanvas canvas(10, 10);
  Gdiplus::Graphics graphics(canvas.dc());
  Gdiplus::Font font(u"Segoe UI", 10, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
  EXPECT_EQ(CSessionMenuHelper::MeasureTextSize(graphics, Vrel::CStringW(u""), font, format),
            (std::pair<float, float>{0.0f, 0.0f}));
  const auto size =
      CSessionMenuHelper::MeasureTextSize(graphics, Vrel::CStringW(u"abcd"), font, format);
  // 4 * 0.6 * 10 px = 24 px, more than the 10 px canvas, so the canvas does not limit the measure.
  EXPECT_FLOAT_EQ(size.first, 24.0f) << "four units of 0.6 em";
  EXPECT_GT(size.second, 0.0f);
}

}  // namespace
