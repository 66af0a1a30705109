// The word-art label: plain label painting without a shadow; otherwise an offscreen bitmap
// holding the outline, the shadow pens and the fill, drawn centred on the text box and
// pulled up and left by the shadow size.

#include <gtest/gtest.h>

#include <vector>

#include "controls/ControlsTestHelpers.h"
#include "controls/WordArtUI.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/gdi/Font.h"
#include "support/controls/WordArtUITestApi.h"

namespace {

struct Painted {
  std::vector<pt::DisplayItem> texts;
  std::vector<pt::DisplayItem> images;
};

Painted PaintLabel(CWordArtUI& label) {
  HDC dc = pt::CreateRecordingDC(300, 100, 96);
  label.PaintText(dc);
  Painted out;
  for (const auto& it : pt::testing::DisplayList(dc)) {
    if (it.kind == pt::DisplayKind::Text) out.texts.push_back(it);
    if (it.kind == pt::DisplayKind::Image) out.images.push_back(it);
  }
  DeleteDC(dc);
  return out;
}

TEST(WordArt, ShadowSizesDrawOutlineShadowPensAndFill) {
  controls_test::FixedMetrics fixed;
  struct Row {
    int shadow;
    std::vector<double> penWidths;  // after the outline
    std::vector<uint32_t> penArgb;
  } rows[] = {
      {1, {}, {}},
      {2, {}, {}},
      {3, {2}, {0x44808080}},  // step 50 / 3 = 16: alpha 100 - 32 = 68
      {10, {2, 4, 6, 8}, {0x5A808080, 0x50808080, 0x46808080, 0x3C808080}},
  };
  HDC dc = pt::CreateRecordingDC(10, 10, 96);
  const LOGFONTW lf = pt::MakeLogFont(u"Segoe UI", 20);
  HFONT font = CreateFontIndirectW(&lf);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shadow);
    Gdiplus::Rect bounds;
    auto art = DrawWordArtBitmap(dc, font, u"Hi", 120, 40, row.shadow, &bounds);
    std::vector<pt::Shape> shapes;
    for (const auto& it : pt::testing::DisplayList(*art))
      if (it.kind == pt::DisplayKind::Shape) shapes.push_back(it.shape);
    ASSERT_EQ(shapes.size(), row.penWidths.size() + 2);
    EXPECT_FALSE(shapes.front().filled);
    EXPECT_EQ(shapes.front().argb, 0xC8000000u);
    EXPECT_DOUBLE_EQ(shapes.front().penWidth, 2);
    EXPECT_EQ(shapes.front().lineJoin, Gdiplus::LineJoinRound);
    for (size_t i = 0; i < row.penWidths.size(); ++i) {
      EXPECT_DOUBLE_EQ(shapes[i + 1].penWidth, row.penWidths[i]);
      EXPECT_EQ(shapes[i + 1].argb, row.penArgb[i]);
      EXPECT_EQ(shapes[i + 1].lineJoin, Gdiplus::LineJoinRound);
    }
    EXPECT_TRUE(shapes.back().filled);
    EXPECT_EQ(shapes.back().argb, 0xFAFFFFFFu);
    // Two glyphs of the fixed metrics: two cells, the bounds around both.
    EXPECT_EQ(shapes.back().figures.size(), 2u);
    EXPECT_EQ(bounds.X, 0);
    EXPECT_EQ(bounds.Y, 0);
    EXPECT_GT(bounds.Width, 0);
    EXPECT_GT(bounds.Height, 0);
  }
  DeleteObject(font);
  DeleteDC(dc);
}

TEST(WordArt, PaintsPlainWithoutShadowAndCentredArtWithIt) {
  controls_test::FixedMetrics fixed;
  DuiLib::CPaintManagerUI pm;
  auto* label = new CWordArtUI;
  pm.AttachDialog(label);
  label->SetText(u"Weekly");
  label->SetAttribute(u"textpadding", u"10,5,10,5");
  label->SetPos({20, 10, 220, 70});  // text box 180 x 50
  Painted plain = PaintLabel(*label);
  ASSERT_EQ(plain.texts.size(), 1u) << "shadow size 0 is a plain label";
  EXPECT_EQ(plain.texts[0].text, u"Weekly");
  EXPECT_TRUE(plain.images.empty());

  for (int shadow : {2, 10}) {
    SCOPED_TRACE(shadow);
    label->SetAttribute(u"shadowsize", shadow == 2 ? u"2" : u"10");
    EXPECT_EQ(CWordArtUITestApi::GetShadowSize(*label), shadow);
    Painted art = PaintLabel(*label);
    EXPECT_TRUE(art.texts.empty());
    ASSERT_EQ(art.images.size(), 1u);
    HDC probe = pt::CreateRecordingDC(10, 10, 96);
    Gdiplus::Rect bounds;
    DrawWordArtBitmap(probe, pm.GetFont(-1), u"Weekly", 180, 50, shadow, &bounds);
    DeleteDC(probe);
    const RECT& r = art.images[0].rect;
    EXPECT_EQ(r.left, 30 + (180 - bounds.Width) / 2 - shadow);
    EXPECT_EQ(r.top, 15 + (50 - bounds.Height) / 2 - shadow);
    EXPECT_EQ(r.right - r.left, 180) << "drawn at its own size";
    EXPECT_EQ(r.bottom - r.top, 50);
  }
}

}  // namespace
