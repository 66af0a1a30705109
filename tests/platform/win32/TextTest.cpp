/*
 * Checks how text is measured, broken into lines and drawn, through GDI calls on a recording
 * device context and through the text engine directly. With fixed metrics the expected pixels can
 * be worked out by hand; sizes from Pango are compared with each other or with loose bounds.
 * UseFixedMetrics switches the whole process: the fixture turns it on and off again, and a test
 * that measures with Pango through GDI switches it off itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string_view>
#include <vector>

#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/Utf.h"
#include "win32/gdi/PangoTextEngine.h"

namespace {

// Fixed metrics at 10 px: every UTF-16 unit is 6 px wide, a line is 12 px high.
class FixedTextTest : public ::testing::Test {
 protected:
  // The negative height asks for an em of 10 px, the size the hand-worked numbers are based on. A
  // positive 10 would be a cell height and give smaller text.
  void SetUp() override {
    pt::testing::UseFixedMetrics(true);
    hdc_ = pt::CreateRecordingDC(400, 200, 96);
    font_ = CreateFontW(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    SelectObject(hdc_, font_);
    SetBkMode(hdc_, TRANSPARENT);
  }
  void TearDown() override {
    // The context goes first because the font is still selected into it, and GDI does not delete a
    // font that is in use.
    DeleteDC(hdc_);
    DeleteObject(font_);
    pt::testing::UseFixedMetrics(false);
  }
  HDC hdc_ = nullptr;
  HFONT font_ = nullptr;
};

TEST_F(FixedTextTest, CalcRectTable) {
  struct Row {
    const char* name;
    std::u16string text;
    LONG width;  // of the rectangle given
    UINT format;
    LONG right;  // of the rectangle answered
    int height;
  };
  // Widths come in steps of 6 px. "aaa bbb" takes 42 of 45 px, so "ccc" wraps; at 30 px a word of
  // ten letters splits into five and five. At 40 px six units fit, three letters and three dots,
  // giving 36. Four surrogate pairs in 36 px leave three units beside the dots; a second pair
  // would need four, so one pair stays: 2 + 3 units are 30 px.
  const Row rows[] = {
      {.name = "single line",
       .text = u"Hello",
       .width = 300,
       .format = DT_SINGLELINE,
       .right = 30,
       .height = 12},
      {.name = "single line wider than the box",
       .text = u"Hello",
       .width = 12,
       .format = DT_SINGLELINE,
       .right = 30,
       .height = 12},
      {.name = "word break",
       .text = u"aaa bbb ccc",
       .width = 45,
       .format = DT_WORDBREAK,
       .right = 42,
       .height = 24},
      {.name = "word break inside a long word",
       .text = u"abcdefghij",
       .width = 30,
       .format = DT_WORDBREAK,
       .right = 30,
       .height = 24},
      {.name = "hard line breaks",
       .text = u"ab\r\ncdef",
       .width = 300,
       .format = 0,
       .right = 24,
       .height = 24},
      {.name = "end ellipsis",
       .text = u"abcdefghij",
       .width = 40,
       .format = DT_SINGLELINE | DT_END_ELLIPSIS,
       .right = 36,
       .height = 12},
      {.name = "ellipsis not needed",
       .text = u"abc",
       .width = 40,
       .format = DT_SINGLELINE | DT_END_ELLIPSIS,
       .right = 18,
       .height = 12},
      {.name = "surrogate pair is two units",
       .text = u"a\U0001F600b",
       .width = 300,
       .format = DT_SINGLELINE,
       .right = 24,
       .height = 12},
      {.name = "ellipsis keeps a pair whole",
       .text = u"\U0001F600\U0001F600\U0001F600\U0001F600",
       .width = 36,
       .format = DT_SINGLELINE | DT_END_ELLIPSIS,
       .right = 30,
       .height = 12},
      {.name = "prefix mark dropped",
       .text = u"&Save",
       .width = 300,
       .format = DT_SINGLELINE,
       .right = 24,
       .height = 12},
      {.name = "prefix kept with DT_NOPREFIX",
       .text = u"&Save",
       .width = 300,
       .format = DT_SINGLELINE | DT_NOPREFIX,
       .right = 30,
       .height = 12},
      {.name = "empty text is one line",
       .text = u"",
       .width = 300,
       .format = DT_SINGLELINE,
       .right = 0,
       .height = 12},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The box starts away from the origin and has no height, which shows that the answer keeps the
    // corner and sets the other two sides. For the word break row the right side is 10 + 42 = 52
    // and the bottom 20 + 24 = 44.
    RECT rect{10, 20, 10 + row.width, 20};
    int height = DrawTextW(hdc_, row.text.c_str(), -1, &rect, row.format | DT_CALCRECT);
    EXPECT_EQ(height, row.height);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 10 + row.right);
    EXPECT_EQ(rect.bottom, 20 + row.height);
  }
  EXPECT_TRUE(pt::testing::DisplayList(hdc_).empty()) << "measuring draws nothing";
}

TEST_F(FixedTextTest, DrawnLinesArePlacedAndShortened) {
  RECT box{0, 0, 100, 40};
  // With DT_VCENTER the result runs from the top of the box to the bottom of the text: (40 - 12) /
  // 2 = 14 px above the line and 12 px for the line itself.
  EXPECT_EQ(DrawTextW(hdc_, u"Hi", -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER), 14 + 12);
  RECT right{0, 0, 100, 40};
  DrawTextW(hdc_, u"Hi", 2, &right, DT_SINGLELINE | DT_RIGHT);
  RECT narrow{0, 50, 40, 70};
  DrawTextW(hdc_, u"abcdefghij", -1, &narrow, DT_SINGLELINE | DT_END_ELLIPSIS);
  RECT wrap{0, 80, 45, 200};
  EXPECT_EQ(DrawTextW(hdc_, u"aaa bbb ccc", -1, &wrap, DT_WORDBREAK), 24);

  auto texts = pt::testing::TextItems(hdc_);
  // Each DrawTextW call gives one item, in the order of the calls; the wrapped text is a single
  // item with two lines.
  ASSERT_EQ(texts.size(), 4u);
  // "Hi" is 12 px wide: centred it starts at (100 - 12) / 2 = 44, right-aligned at 100 - 12 = 88.
  EXPECT_EQ(texts[0].rect.left, 44);
  EXPECT_EQ(texts[0].rect.top, 14);
  EXPECT_EQ(texts[1].rect.left, 88);
  EXPECT_EQ(texts[2].text, u"abc...");
  // The space at the break is replaced by the newline. The second line starts one line height
  // below the box top, at 80 + 12 = 92.
  EXPECT_EQ(texts[3].text, u"aaa bbb\nccc");
  ASSERT_EQ(texts[3].lines.size(), 2u);
  EXPECT_EQ(texts[3].lines[1].box.top, 92);
  EXPECT_EQ(texts[0].font.pixelSize, 10);
}

TEST_F(FixedTextTest, ExtentAndMetricsFollowTheRule) {
  SIZE size{};
  ASSERT_TRUE(GetTextExtentPoint32W(hdc_, u"0", 1, &size));
  EXPECT_EQ(size.cx, 6);
  EXPECT_EQ(size.cy, 12);
  ASSERT_TRUE(GetTextExtentPoint32W(hdc_, u" ", 1, &size));
  EXPECT_EQ(size.cx, 6);
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(hdc_, &tm));
  // The height is the sum of the two values below it, 10 above the baseline and 2 beneath.
  EXPECT_EQ(tm.tmHeight, 12);
  EXPECT_EQ(tm.tmAscent, 10);
  EXPECT_EQ(tm.tmDescent, 2);
  EXPECT_EQ(tm.tmAveCharWidth, 6);
  // A positive height is a cell height: 24 px lines mean a 20 px em.
  HFONT cell =
      CreateFontW(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
  HGDIOBJ old = SelectObject(hdc_, cell);
  ASSERT_TRUE(GetTextMetricsW(hdc_, &tm));
  EXPECT_EQ(tm.tmHeight, 24);
  // Selecting the earlier font back frees the new one for deletion and leaves the fixture's font
  // in place for TearDown.
  SelectObject(hdc_, old);
  DeleteObject(cell);
}

// A font keeps what the engine made of it; a font whose height is a cell height measures by
// the engine in use, also after the engine changed since it was first used.
TEST(PangoTextTest, AFontMeasuresByTheEngineInUse) {
  HDC hdc = pt::CreateRecordingDC(400, 200, 96);
  // The positive height matters: how large an em fits into a 14 px cell depends on the metrics of
  // the engine, so a size kept from another engine would be wrong.
  HFONT font =
      CreateFontW(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
  HGDIOBJ old = SelectObject(hdc, font);
  // Leaves the font it was given selected, so whoever deletes that font has to select another one
  // first.
  auto measure = [&](HFONT f) {
    SelectObject(hdc, f);
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(hdc, u"Measured", 8, &size));
    return size;
  };
  // Measures a font that no engine has seen yet, as the yardstick for the kept one. The kept font
  // is selected again before the new one is deleted.
  auto fresh = [&] {
    HFONT f =
        CreateFontW(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    SIZE size = measure(f);
    SelectObject(hdc, font);
    DeleteObject(f);
    return size;
  };
  // Goes from Pango to fixed metrics and back, so the one long-lived font meets an engine change
  // in both directions. A size left over from the previous engine would differ from that of the
  // fresh font.
  for (bool fixed : {false, true, false}) {
    SCOPED_TRACE(fixed ? "fixed metrics" : "pango");
    pt::testing::UseFixedMetrics(fixed);
    const SIZE kept = measure(font);
    const SIZE made = fresh();
    EXPECT_EQ(kept.cx, made.cx);
    EXPECT_EQ(kept.cy, made.cy);
    if (fixed) {
      // Under fixed metrics the cell height asked for is the line height, so here an exact number
      // can be checked.
      EXPECT_EQ(kept.cy, 14);
    }
  }
  pt::testing::UseFixedMetrics(false);
  SelectObject(hdc, old);
  DeleteObject(font);
  DeleteDC(hdc);
}

TEST(PangoTextTest, PlatformFamiliesResolveToDejaVu) {
  pt::TextEngine& engine = pt::PangoTextEngine::Instance();
  struct Row {
    const char16_t* face;
    const char16_t* family;
  };
  // The proportional faces share one family and Consolas gets the monospaced one. The last row
  // shows that an unknown face falls back to a usable family instead of failing.
  for (Row row : {Row{u"Segoe UI", u"DejaVu Sans"}, Row{u"Microsoft YaHei", u"DejaVu Sans"},
                  Row{u"Tahoma", u"DejaVu Sans"}, Row{u"Consolas", u"DejaVu Sans Mono"},
                  Row{u"No Such Face", u"DejaVu Sans"}}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.face));
    pt::FontSpec font;
    font.face = row.face;
    EXPECT_EQ(engine.ResolvedFamily(font), row.family);
  }
}

// fontconfig reports on stderr what it cannot do with a configuration (a font folder with no
// writable cache folder, say); the stand-in's own configuration leaves it nothing to report.
// Each test runs in a process of its own, so this is the first set-up of the fonts.
TEST(PangoTextTest, SettingUpTheFontsPrintsNothing) {
  ::testing::internal::CaptureStderr();
  pt::FontSpec font;
  font.face = u"Segoe UI";
  // Capturing starts before this call, since output printed earlier would be missed. The family is
  // checked as well, because silence would prove little had the fonts not been set up.
  std::u16string family = pt::PangoTextEngine::Instance().ResolvedFamily(font);
  std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(family, u"DejaVu Sans");
  EXPECT_EQ(printed, "");
}

// Callers that want no wrapping pass the largest width there is; lines then break only at
// hard breaks, at any width.
TEST(PangoTextTest, AnUnboundedWidthBreaksOnlyAtHardBreaks) {
  pt::TextEngine& engine = pt::PangoTextEngine::Instance();
  pt::FontSpec font;
  font.face = u"Segoe UI";
  struct Row {
    const char* name;
    int maxWidth;
  };
  // Pango counts in 1024ths of a pixel held in an int, so a width in pixels can overflow when it
  // is scaled. INT_MAX does, while 1000000 * 1024 = 1024000000 still fits. The lines have to come
  // out the same either way.
  for (Row row :
       {Row{"the largest int", INT_MAX}, Row{"just past what pango holds", INT_MAX / 1024},
        Row{"wide but expressible", 1000000}}) {
    SCOPED_TRACE(row.name);
    const std::vector<pt::LineSpan> lines =
        engine.BreakLines(font, u"a long line of words that never wraps\nsecond", row.maxWidth);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].start, 0u);
    // The 37 units are the text up to the newline, which is counted in neither line; "second"
    // makes up the 6 of the next one.
    EXPECT_EQ(lines[0].length, 37u);
    EXPECT_EQ(lines[1].length, 6u);
  }
}

TEST(PangoTextTest, MeasuresStableNonZeroSizes) {
  pt::testing::UseFixedMetrics(false);
  HDC hdc = pt::CreateRecordingDC(100, 100, 96);
  SIZE a{}, b{};
  ASSERT_TRUE(GetTextExtentPoint32W(hdc, u"Hello, world", 12, &a));
  ASSERT_TRUE(GetTextExtentPoint32W(hdc, u"Hello, world", 12, &b));
  // Loose bounds on purpose: they rule out empty or tiny results without tying the test to the
  // exact advances of a font.
  EXPECT_GT(a.cx, 40);
  EXPECT_GT(a.cy, 10);
  EXPECT_EQ(a.cx, b.cx);
  EXPECT_EQ(a.cy, b.cy);

  HFONT bold =
      CreateFontW(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
  HGDIOBJ old = SelectObject(hdc, bold);
  SIZE c{};
  GetTextExtentPoint32W(hdc, u"Hello, world", 12, &c);
  EXPECT_GT(c.cx, a.cx) << "bold is wider";
  SelectObject(hdc, old);
  DeleteObject(bold);

  // Word breaking fits the box and never loses text.
  RECT box{0, 0, a.cx / 2 + 4, 0};
  int h = DrawTextW(hdc, u"Hello, world", -1, &box, DT_WORDBREAK | DT_CALCRECT);
  // Half the width and 4 px more is too narrow for the whole text but has room for either word, so
  // exactly two lines are expected. Lost text would show as a single line.
  EXPECT_EQ(h, 2 * a.cy);
  EXPECT_LE(box.right, a.cx / 2 + 4);
  DeleteDC(hdc);
}

}  // namespace

namespace {

// The engine keeps widths and metrics per font: fonts that differ in one thing each are
// measured apart, and measured again in any order give what they gave first.
TEST(PangoTextTest, KeptWidthsAndMetricsBelongToTheirOwnFont) {
  pt::TextEngine& engine = pt::PangoTextEngine::Instance();
  // Spells out all four properties for each font, so the rows below differ from the first in just
  // the one their name tells.
  auto spec = [](const char16_t* face, double size, int weight, bool italic) {
    pt::FontSpec font;
    font.face = face;
    font.pixelSize = size;
    font.weight = weight;
    font.italic = italic;
    return font;
  };
  const struct {
    const char* name;
    pt::FontSpec font;
    bool otherAdvances;  // the slanted face keeps the upright one's advances
  } fonts[] = {
      {"regular", spec(u"Segoe UI", 12, FW_NORMAL, false), false},
      {"larger by half a pixel", spec(u"Segoe UI", 12.5, FW_NORMAL, false), true},
      {"bold", spec(u"Segoe UI", 12, FW_BOLD, false), true},
      {"italic", spec(u"Segoe UI", 12, FW_NORMAL, true), false},
      {"another face", spec(u"Consolas", 12, FW_NORMAL, false), true},
  };
  const std::u16string_view text = u"Kept widths: Wm 0123";
  // Both lists run parallel to the fonts. They hold the first answers, which the later rounds have
  // to reproduce.
  std::vector<int> widths;
  std::vector<int> heights;
  for (const auto& f : fonts) {
    widths.push_back(engine.Width(f.font, text));
    heights.push_back(engine.Metrics(f.font).height);
  }
  // Starts at 1 because the regular font at 0 is the reference. A row marked false is not compared
  // at all, so equal advances are allowed there but not demanded.
  for (size_t i = 1; i < std::size(fonts); ++i) {
    if (fonts[i].otherAdvances) {
      EXPECT_NE(widths[i], widths[0]) << fonts[i].name << " measures as itself";
    }
  }
  // The first round goes through the fonts 0 to 4, the second 4 to 0. A width or height kept under
  // the wrong font would then turn up as another font's number.
  for (size_t round = 0; round < 2; ++round)
    for (size_t k = 0; k < std::size(fonts); ++k) {
      // Backwards the second time, so no font follows the one it followed before.
      const size_t i = round == 0 ? k : std::size(fonts) - 1 - k;
      SCOPED_TRACE(fonts[i].name);
      EXPECT_EQ(engine.Width(fonts[i].font, text), widths[i]);
      // The view of the first four units is not followed by a NUL but by the rest of the text.
      // Matching the literal shows that the width depends on the units within the given length and
      // not on what comes after them.
      EXPECT_EQ(engine.Width(fonts[i].font, text.substr(0, 4)),
                engine.Width(fonts[i].font, u"Kept"));
      EXPECT_EQ(engine.Metrics(fonts[i].font).height, heights[i]);
    }
}

}  // namespace
