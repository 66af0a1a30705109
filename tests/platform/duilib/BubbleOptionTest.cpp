// The bubble option: its badge rectangles with their default sizes, and what it paints over
// the option: the bubble's background and centred text while it has text, else the dot while
// the dot flag is set, scaled with the window's DPI.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/RectAsserts.h"
#include "support/platform/ResourceWindowFixture.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;
using pt::testing::ExpectRect;

namespace {

// The tests create an option with a badge from markup, lay it out through its parent and check
// either the rectangles it reports or the list of items it paints. Build sets the DPI, parses,
// attaches and positions the tree and leaves the root in the fixture; Paint then draws that root
// into a recording DC, so Build has to come first. Find and the standard algorithms pick items out
// of the list, whose order is the order of painting. Text is measured with fixed metrics, which
// makes the widths computable by hand.
constexpr const char16_t* kCircleImage = u"res='platform_test_circle.svg' restype='TKIMGRES'";

// The manager and the root live as long as one test. A test may call Build several times on the
// same manager; each call replaces the root that Paint uses.
class BubbleOptionTest : public pt::test::ResourceWindowFixture {
 protected:
  void SetUp() override {
    ResourceWindowFixture::SetUp();
    // Switched on after the base is set up and off before the base is taken down, so that the
    // setting does not leak into other tests.
    pt::testing::UseFixedMetrics(true);
  }
  void TearDown() override {
    pt::testing::UseFixedMetrics(false);
    ResourceWindowFixture::TearDown();
  }
  // A bubble option at (10, 20) in a layout, 80 x 40 logical units.
  CBubbleOptionUI* Build(const std::u16string& attributes, int dpi = 96) {
    // Comes before parsing and layout, as the pixel sizes below depend on it: at 144 DPI the root
    // is 300 x 150.
    pm.SetDPI(dpi);
    CDialogBuilder builder;
    std::u16string markup =
        u"<Window><Font id=\"0\" name=\"Segoe UI\" size=\"10\"/><VerticalLayout "
        u"inset=\"10,20,0,0\">"
        u"<BubbleOption name=\"tab\" width=\"80\" height=\"40\" text=\"Chat\" " +
        attributes + u"/></VerticalLayout></Window>";
    root = builder.Create(markup.c_str(), nullptr, nullptr, &pm);
    if (!root) return nullptr;
    pm.AttachDialog(root);
    root->SetPos({0, 0, pm.ToPixel(200), pm.ToPixel(100)});
    // The option is looked up by the name in the markup, since the root is the layout around it.
    return static_cast<CBubbleOptionUI*>(pm.FindControl(u"tab")->GetInterface(u"BubbleOption"));
  }
  std::vector<pt::DisplayItem> Paint() {
    HDC dc = pt::CreateRecordingDC(pm.ToPixel(200), pm.ToPixel(100), pm.GetDPI());
    root->DoPaint(dc, {0, 0, pm.ToPixel(200), pm.ToPixel(100)});
    // The items are taken out of the DC before it is deleted, and the caller gets its own list.
    auto items = pt::testing::DisplayList(dc);
    DeleteDC(dc);
    return items;
  }
  // Returns the first match in painting order, or null. An empty text accepts any item of the
  // kind. The pointer leads into the caller's vector, so it is good only until that vector is
  // reassigned or goes out of scope.
  static const pt::DisplayItem* Find(const std::vector<pt::DisplayItem>& items,
                                     pt::DisplayKind kind, const std::u16string& text = u"") {
    for (const auto& it : items)
      if (it.kind == kind && (text.empty() || it.text == text)) return &it;
    return nullptr;
  }
  CPaintManagerUI pm;
  CControlUI* root = nullptr;
};

}  // namespace

TEST_F(BubbleOptionTest, AttributesSetTheBadgeAndMissingSizesTakeTheDefaults) {
  CBubbleOptionUI* tab = Build(
      u"bubbletext=\"3\" bubblerect=\"40,0,80,0\" showdot=\"true\" dotrect=\"43,6,0,0\" "
      u"bubblebkimage=\"" +
      std::u16string(kCircleImage) +
      u"\" bubbletextcolor=\"#FF112233\" bubblefont=\"0\" dotcolor=\"#FF00FF00\"");
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(CompareNoCase(pt::WideView(tab->GetClass()), u"BubbleOptionUI"), 0);
  EXPECT_NE(tab->GetInterface(u"Option"), nullptr);
  EXPECT_EQ(tab->GetBubbleText(), u"3");
  EXPECT_TRUE(tab->IsShowDot());
  EXPECT_EQ(std::u16string(tab->GetBubbleBkImage()), kCircleImage);
  EXPECT_EQ(tab->GetBubbleTextColor(), 0xFF112233u);
  EXPECT_EQ(tab->GetBubbleFont(), 0);
  EXPECT_EQ(tab->GetDotColor(), 0xFF00FF00u);
  // The given rectangle ends at 0, so it has no height and gets the default one, while its width
  // of 40 is kept. The dot's "43,6,0,0" has neither width nor height and takes the default size
  // for both, from its own left top corner.
  ExpectRect(tab->GetBubbleRect(), {40, 0, 80, CBubbleOptionUI::kDefaultBubbleHeight});
  ExpectRect(tab->GetDotRect(),
             {43, 6, 43 + CBubbleOptionUI::kDefaultDotSize, 6 + CBubbleOptionUI::kDefaultDotSize});

  // What the window does on each size change: the bubble takes the right half at its
  // height, the dot moves and keeps its size.
  const int w = 100;
  // The getter returns the rectangle with the default height filled in, so the difference here is
  // 16 and not 0.
  const RECT bubble = tab->GetBubbleRect();
  tab->SetBubbleRect({w / 2, 0, w, bubble.bottom - bubble.top});
  ExpectRect(tab->GetBubbleRect(), {50, 0, 100, 16});
  RECT dot = tab->GetDotRect();
  // Starts at 50 + 3 = 53 and keeps the size of 8 in each direction, which gives 61 and 14.
  tab->SetDotRect({w / 2 + 3, 6, w / 2 + 3 + (dot.right - dot.left), 6 + (dot.bottom - dot.top)});
  ExpectRect(tab->GetDotRect(), {53, 6, 61, 14});
}

TEST_F(BubbleOptionTest, TheBubbleOrTheDotIsPaintedOverTheOption) {
  struct Case {
    const char* name;
    std::u16string attributes;
    bool bubble;
    bool dot;
  };
  // All cases have the background image, so the cases without bubble text also show that the image
  // is not painted on its own.
  const std::u16string bk = u" bubblebkimage=\"" + std::u16string(kCircleImage) + u"\"";
  const Case cases[] = {
      {"text shows the bubble", u"bubbletext=\"12\"" + bk, true, false},
      {"text wins over the dot", u"bubbletext=\"12\" showdot=\"true\"" + bk, true, false},
      {"no text, dot on", u"showdot=\"true\"" + bk, false, true},
      {"neither", bk, false, false},
  };
  for (int dpi : {96, 144}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi));
      CBubbleOptionUI* tab = Build(
          u"bubblerect=\"40,2,76,0\" dotrect=\"60,4,70,14\" "
          u"bubbletextcolor=\"#FF112233\" dotcolor=\"#FF00FF00\" " +
              c.attributes,
          dpi);
      ASSERT_NE(tab, nullptr);
      // Each part is scaled by itself and then added, as offset and badge are. At 144 DPI the
      // bubble runs from 15 + 60 = 75 to 15 + 114 = 129 across and from 30 + 3 = 33 to 33 + 24 =
      // 57 down; the 24 is the default height of 16, as the markup gives none.
      auto px = [&](int v) { return pm.ToPixel(v); };
      const auto items = Paint();
      // The option's own text comes first; the badge lies over it.
      const pt::DisplayItem* label = Find(items, pt::DisplayKind::Text, u"Chat");
      ASSERT_NE(label, nullptr);
      const pt::DisplayItem* image = Find(items, pt::DisplayKind::Image);
      const pt::DisplayItem* count = Find(items, pt::DisplayKind::Text, u"12");
      // Image and count have to be both there or both missing; the fatal check also keeps the code
      // below from following a null pointer.
      ASSERT_EQ(image != nullptr, c.bubble);
      ASSERT_EQ(count != nullptr, c.bubble);
      if (c.bubble) {
        ExpectRect(image->rect,
                   {px(10) + px(40), px(20) + px(2), px(10) + px(76), px(20) + px(2) + px(16)});
        EXPECT_EQ(count->color, RGB(0x11, 0x22, 0x33));
        // Centred in the bubble.
        EXPECT_NEAR(count->rect.left + count->rect.right, image->rect.left + image->rect.right, 1);
        // The sums of opposite edges are twice the centres, so a tolerance of 1 allows half a
        // pixel of rounding.
        EXPECT_NEAR(count->rect.top + count->rect.bottom, image->rect.top + image->rect.bottom, 1);
        // Distance from the start of the list is the painting order: label, then image, then
        // count.
        EXPECT_GT(image - items.data(), label - items.data());
        EXPECT_GT(count - image, 0);
      }
      // Found by its fill colour, so that another shape painted by the option would not be taken
      // for the dot.
      auto disc = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& it) {
        return it.kind == pt::DisplayKind::Shape && it.shape.filled && it.shape.argb == 0xFF00FF00u;
      });
      ASSERT_EQ(disc != items.end(), c.dot);
      if (c.dot) {
        EXPECT_EQ(disc->shape.kind, pt::Shape::Kind::Ellipse);
        // One pixel of leeway for the ellipse's floating or rounded bounds. At 144 DPI it should
        // lie at about (105, 36) and measure 15 x 15.
        EXPECT_NEAR(disc->shape.bounds.x, px(10) + px(60), 1);
        EXPECT_NEAR(disc->shape.bounds.y, px(20) + px(4), 1);
        EXPECT_NEAR(disc->shape.bounds.width, px(10), 1);
        EXPECT_NEAR(disc->shape.bounds.height, px(10), 1);
      }
    }
  }
}

TEST_F(BubbleOptionTest, ADotImageReplacesTheDiscAndABubbleWithoutWidthFitsItsText) {
  CBubbleOptionUI* tab =
      Build(u"showdot=\"true\" dotrect=\"60,4,70,14\" dotimage=\"" + std::u16string(kCircleImage) +
            u"\" bubblebkcolor=\"#FF0000FF\" bubblefont=\"0\"");
  ASSERT_NE(tab, nullptr);
  auto items = Paint();
  const pt::DisplayItem* image = Find(items, pt::DisplayKind::Image);
  ASSERT_NE(image, nullptr);
  // The option's offset plus the dot's rectangle: 10 + 60 = 70 and 20 + 4 = 24, with the size of
  // 10 kept.
  ExpectRect(image->rect, {70, 24, 80, 34});
  EXPECT_EQ(
      std::count_if(items.begin(), items.end(),
                    [](const pt::DisplayItem& it) { return it.kind == pt::DisplayKind::Shape; }),
      0);

  // No background image: the colour fills the bubble. Fixed metrics at size 10: each unit is
  // 6 px wide, so "999+" is 24 px and the bubble 4 more on each side, from its left edge.
  tab->SetBubbleText(u"999+");
  // Left and right give no width, so the text decides it; the missing height is the default 16
  // again. The dot flag is still on, but the bubble has text now and takes precedence.
  tab->SetBubbleRect({40, 0, 0, 0});
  items = Paint();
  auto fill = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& it) {
    return it.kind == pt::DisplayKind::FillRect && it.color == RGB(0, 0, 0xFF);
  });
  ASSERT_NE(fill, items.end());
  ExpectRect(fill->rect, {50, 20, 50 + 32, 36});
  // A single digit makes a round bubble: never narrower than high.
  tab->SetBubbleText(u"1");
  items = Paint();
  fill = std::find_if(items.begin(), items.end(), [](const pt::DisplayItem& it) {
    return it.kind == pt::DisplayKind::FillRect && it.color == RGB(0, 0, 0xFF);
  });
  ASSERT_NE(fill, items.end());
  // One unit is 6 wide and with 4 on each side makes 14, less than the height of 16. The width is
  // raised to 16, so the fill ends at 50 + 16 = 66.
  ExpectRect(fill->rect, {50, 20, 66, 36});
}
