// Painting a tree onto a recording surface, and text measured with the fixed metrics.

#include <gtest/gtest.h>

#include <memory>

#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

using namespace DuiLib;

TEST(Paint, TreePaintsBackgroundsTextsAndBordersInTreeOrder) {
  pt::testing::ScopedFixedMetrics fixed;
  for (int dpi : {96, 144}) {
    SCOPED_TRACE(dpi);
    CPaintManagerUI pm;
    pm.SetDPI(dpi);
    CDialogBuilder builder;
    CControlUI* root = builder.Create(
        u"<Window><Font id=\"0\" name=\"Segoe UI\" size=\"12\"/>"
        u"<VerticalLayout bkcolor=\"#FF204060\">"
        u"<HorizontalLayout height=\"20\">"
        u"<Label name=\"lb_a\" text=\"Hello\" font=\"0\" autowidth=\"true\" "
        u"textpadding=\"2,0,3,0\" textcolor=\"#FF010203\"/>"
        u"<Button name=\"btn_b\" text=\"Go\" font=\"0\" bordersize=\"1\" "
        u"bordercolor=\"#FF00FF00\"/>"
        u"</HorizontalLayout></VerticalLayout></Window>",
        nullptr, nullptr, &pm);
    ASSERT_NE(root, nullptr);
    pm.AttachDialog(root);
    root->SetPos({0, 0, pm.ToPixel(200), pm.ToPixel(100)});

    // Fixed metrics: every unit is round(0.6 em) wide; "Hello" plus the text padding.
    int em = pm.ToPixel(12);
    int advance = static_cast<int>(0.6 * em + 0.5);
    CControlUI* label = pm.FindControl(u"lb_a");
    EXPECT_EQ(label->GetWidth(), 5 * advance + pm.ToPixel(2) + pm.ToPixel(3));

    HDC dc = pt::CreateRecordingDC(pm.ToPixel(200), pm.ToPixel(100), dpi);
    RECT all = {0, 0, pm.ToPixel(200), pm.ToPixel(100)};
    root->DoPaint(dc, all);
    auto items = pt::testing::DisplayList(dc);
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0].kind, pt::DisplayKind::FillRect);
    EXPECT_EQ(items[0].color, RGB(0x20, 0x40, 0x60));
    auto texts = pt::testing::TextItems(dc);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"Hello");
    EXPECT_EQ(texts[0].color, RGB(1, 2, 3));
    EXPECT_EQ(texts[1].text, u"Go");
    bool border = false;
    for (const auto& it : items)
      if (it.kind == pt::DisplayKind::FillRect && it.color == RGB(0, 255, 0)) border = true;
    EXPECT_TRUE(border);
    DeleteDC(dc);
  }
}

TEST(Paint, PasswordEditPaintsItsMask) {
  pt::testing::ScopedFixedMetrics fixed;
  CPaintManagerUI pm;
  auto* edit = new CEditUI;
  pm.AttachDialog(edit);
  edit->SetPasswordMode(true);
  edit->SetText(u"secret");
  edit->SetPos({0, 0, 100, 20});
  HDC dc = pt::CreateRecordingDC(100, 20, 96);
  edit->DoPaint(dc, {0, 0, 100, 20});
  EXPECT_EQ(pt::testing::Texts(dc), (std::vector<std::u16string>{u"******"}));
  EXPECT_EQ(edit->GetText(), u"secret");
  DeleteDC(dc);
}

TEST(RenderEngine, ATranslucentColourIsBlendedOverWhatIsThere) {
  struct Row {
    const char* name;
    DWORD color;
    uint32_t expected;  // 0xRRGGBB over opaque red
  } rows[] = {
      {"opaque white covers", 0xFFFFFFFF, 0xFFFFFF},
      {"half white lightens", 0x80FFFFFF, 0xFF8080},
      {"a quarter black darkens", 0x40000000, 0xBF0000},
      {"no alpha draws nothing", 0x00FFFFFF, 0xFF0000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HDC dc = pt::CreateRecordingDC(10, 10, 96);
    CRenderEngine::DrawColor(dc, {0, 0, 10, 10}, 0xFFFF0000);
    CRenderEngine::DrawColor(dc, {2, 2, 8, 8}, row.color);
    pt::Image pixels = pt::ImageFromDc(dc);
    ASSERT_FALSE(pixels.Empty());
    const uint32_t inside = pixels.Pixel(5, 5) & 0xFFFFFF;
    for (int shift : {16, 8, 0})
      EXPECT_NEAR(static_cast<int>((inside >> shift) & 0xFF),
                  static_cast<int>((row.expected >> shift) & 0xFF), 1)
          << "channel at bit " << shift;
    EXPECT_EQ(pixels.Pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "outside stays as it was";
    DeleteDC(dc);
  }
}
