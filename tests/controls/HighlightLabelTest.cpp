// The highlight label on a bare tree with the fixed-metrics text engine (every unit 0.6 em
// wide, lines 1.2 em): matches found without regard to case, boxes measured from the text's
// prefixes behind the text, the cases that draw no box, colours, and measuring once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HighlightLabelTestApi.h"
#include "controls/HighlightLabel.h"
#include "duilib/UIlib.h"
#include "support/module/LayoutTestWindow.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Font 0 is 20 px: 12 px per unit, 24 px lines, boxes trunc(1.2 x 20 + 0.5) = 24 high.
constexpr int kUnit = 12;
// 300 px wide, which is exactly 25 units of font 0, and 40 px high, more than one 24 px line.
// Neither left nor top is zero, so a box drawn without the label's offset lands in the wrong place
// and fails.
constexpr RECT kLabelPos = {10, 5, 310, 45};

// Every test gets its own manager, a label built from a layout and a 400 by 100 recording DC.
// Tests drive the label through its setters, paint it with Boxes() and compare the recorded fills
// with what Box() works out.
class HighlightLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Switched on before the layout is built, so that nothing is measured with real font widths.
    // TearDown switches it off again for the tests that follow.
    pt::testing::UseFixedMetrics(true);
    root = pt::test::BuildLayoutInto(
        pm,
        u"<Window><Font id=\"0\" name=\"Segoe UI\" size=\"20\"/><Font id=\"1\" name=\"Segoe UI\" "
        u"size=\"10\"/><VerticalLayout><HighlightLabel name=\"hl\" font=\"0\" "
        u"textcolor=\"#FF232333\"/></VerticalLayout></Window>");
    ASSERT_NE(root, nullptr);
    // The dynamic_cast gives null both when the name is not found and when the builder made some
    // other class under that name.
    label = dynamic_cast<CHighlightLabel*>(pm.FindControl(u"hl"));
    ASSERT_NE(label, nullptr) << "the class-name table did not make a HighlightLabel";
    label->SetPos(kLabelPos);
    dc = pt::CreateRecordingDC(400, 100, 96);
  }
  void TearDown() override {
    DeleteDC(dc);
    pt::testing::UseFixedMetrics(false);
  }

  // Paints the label alone and answers what was filled before its text, in label-relative
  // x and absolute y: {left, top, right, bottom}.
  std::vector<RECT> Boxes() {
    // The DC keeps what earlier paints recorded, so without this a second call would count the
    // first call's boxes again.
    pt::testing::ClearDisplayList(dc);
    label->PaintText(dc);
    std::vector<RECT> boxes;
    for (const pt::DisplayItem& item : pt::testing::DisplayList(dc)) {
      // Only fills recorded before the first text item lie behind the text. When no text is
      // painted, the loop runs through the whole list.
      if (item.kind == pt::DisplayKind::Text) break;
      if (item.kind == pt::DisplayKind::FillRect) boxes.push_back(item.rect);
    }
    return boxes;
  }

  CPaintManagerUI pm;
  CControlUI* root = nullptr;
  CHighlightLabel* label = nullptr;
  HDC dc = nullptr;
};

// Joins the boxes into one string, so that a single comparison covers their number, order and
// edges, and a failure prints them readably. An empty list gives an empty string.
std::string BoxesText(const std::vector<RECT>& boxes) {
  std::string out;
  for (const RECT& r : boxes)
    out += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
  return out;
}

// Box i of n units starting at unit `at`, on the line of the label's first row.
RECT Box(int at, int length) {
  // Box(2, 2) is left 10 + 2 * 12 = 34, right 10 + 4 * 12 = 58, top 5 and bottom 29. It holds only
  // for font 0, no text padding and a label whose left and top are those of kLabelPos.
  return {kLabelPos.left + at * kUnit, kLabelPos.top, kLabelPos.left + (at + length) * kUnit,
          kLabelPos.top + 24};
}

TEST_F(HighlightLabelTest, EveryOccurrenceIsBoxedWithoutOverlapAndWithoutRegardToCase) {
  struct Row {
    const char* name;
    const char16_t* text;
    const char16_t* keyword;
    std::vector<int> matches;
  };
  const Row rows[] = {
      {"adjacent matches do not overlap", u"aaaa", u"aa", {0, 2}},
      {"odd run leaves the tail", u"aaaaa", u"aa", {0, 2}},
      {"case of text and keyword", u"ab AB aB", u"Ab", {0, 3, 6}},
      {"letters beyond ASCII fold", u"ÉCOLE école", u"école", {0, 6}},
      {"a capital dotted I folds in place", u"İİ ab", u"ab", {3}},
      {"no occurrence", u"hello", u"xyz", {}},
      {"keyword longer than the text", u"ab", u"abc", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    label->SetText(row.text);
    // Setting the keyword a label already has does nothing, and the first two rows share "aa".
    // Clearing it first forces a new search in the new text.
    label->SetHighlightKeyword(u"");
    label->SetHighlightKeyword(row.keyword);
    EXPECT_EQ(HighlightLabelTestApi::Matches(*label), row.matches);
    const int length = static_cast<int>(std::u16string(row.keyword).size());
    std::vector<RECT> want;
    for (int at : row.matches) want.push_back(Box(at, length));
    EXPECT_EQ(BoxesText(Boxes()), BoxesText(want));
  }
}

TEST_F(HighlightLabelTest, TheSecondOfTwoAdjacentBoxesStartsAtTheFirstBoxsRightEdge) {
  label->SetText(u"aaaa");
  label->SetHighlightKeyword(u"aa");
  std::vector<RECT> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  // The boxes run from 10 to 34 and from 34 to 58, with neither a gap nor an overlap between them.
  EXPECT_EQ(boxes[1].left, boxes[0].right);
  EXPECT_EQ(BoxesText(boxes), BoxesText({Box(0, 2), Box(2, 2)}));
}

TEST_F(HighlightLabelTest, BoxesTopIsTheMeasuredBottomLessTheFontsLineAndPaddingCounts) {
  label->SetAttribute(u"textpadding", u"4,3,0,0");
  label->SetAttribute(u"font", u"1");  // 10 px: 6 px units, 12 px lines, boxes 12 high
  label->SetText(u"xx ab");
  label->SetHighlightKeyword(u"ab");
  // With the padding, text starts at x 14 and its line ends at y 5 + 3 + 12 = 20. "ab" covers
  // units 3 and 4 of 6 px each, so the box is left 32, top 8, right 44, bottom 20.
  const int left = kLabelPos.left + 4;
  const int bottom = kLabelPos.top + 3 + 12;
  EXPECT_EQ(BoxesText(Boxes()), BoxesText({{left + 3 * 6, bottom - 12, left + 5 * 6, bottom}}));
}

TEST_F(HighlightLabelTest, NoBoxesInMarkupModeWhenDisabledOrWithoutAManager) {
  struct Row {
    const char* name;
    std::function<void(CHighlightLabel*)> change;
    std::function<void(CHighlightLabel*)> undo;
  };
  // Each row undoes its change, so the next one starts from two boxes again, and the check after
  // the undo shows that the boxes come back.
  const Row rows[] = {
      {"markup", [](CHighlightLabel* l) { l->SetShowHtml(true); },
       [](CHighlightLabel* l) { l->SetShowHtml(false); }},
      {"disabled", [](CHighlightLabel* l) { l->SetEnabled(false); },
       [](CHighlightLabel* l) { l->SetEnabled(true); }},
      {"empty keyword", [](CHighlightLabel* l) { l->SetHighlightKeyword(u""); },
       [](CHighlightLabel* l) { l->SetHighlightKeyword(u"ab"); }},
  };
  label->SetText(u"ab ab");
  label->SetHighlightKeyword(u"ab");
  ASSERT_EQ(Boxes().size(), 2u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change(label);
    EXPECT_EQ(BoxesText(Boxes()), "");
    // Boxes() leaves its paint in the DC, so this looks at the same paint that drew no box.
    EXPECT_EQ(pt::testing::Texts(dc).size(), 1u) << "the text is still painted";
    row.undo(label);
    EXPECT_EQ(Boxes().size(), 2u);
  }

  // This label is never attached to a manager. It has a match and a position, so the missing
  // manager is what keeps its boxes away, and PaintText must still return normally.
  CHighlightLabel loose;
  loose.SetText(u"ab");
  loose.SetHighlightKeyword(u"ab");
  loose.SetPos(kLabelPos);
  pt::testing::ClearDisplayList(dc);
  loose.PaintText(dc);
  for (const pt::DisplayItem& item : pt::testing::DisplayList(dc))
    EXPECT_NE(item.kind, pt::DisplayKind::FillRect);
}

TEST_F(HighlightLabelTest, TheSameKeywordAgainDoesNothingAndTextAloneKeepsTheMatches) {
  label->SetText(u"ab ab");
  label->SetHighlightKeyword(u"ab");
  label->SetText(u"xx ab ab");
  label->SetHighlightKeyword(u"ab");
  // These are still the positions found in "ab ab". The new text has its matches at 3 and 6, but
  // neither SetText nor the repeated keyword searches again.
  EXPECT_EQ(HighlightLabelTestApi::Matches(*label), (std::vector<int>{0, 3}));
  // A keyword that differs only in case counts as a new one, so the search runs on the current
  // text.
  label->SetHighlightKeyword(u"AB");
  EXPECT_EQ(HighlightLabelTestApi::Matches(*label), (std::vector<int>{3, 6}));
  EXPECT_EQ(HighlightLabelTestApi::GetHighlightKeyword(*label), u"AB")
      << "the keyword keeps its case";
}

TEST_F(HighlightLabelTest, MatchesPastAShortenedTextDrawNothing) {
  label->SetText(u"ab ab ab");
  label->SetHighlightKeyword(u"ab");
  // The matches stay at 0, 3 and 6, while the text now has four units. The match at 0 fits, the
  // one at 3 would end at 5 and the one at 6 starts past the end, so one box is left.
  label->SetText(u"ab a");
  EXPECT_EQ(BoxesText(Boxes()), BoxesText({Box(0, 2)}));
  label->SetText(u"");
  EXPECT_EQ(BoxesText(Boxes()), "");
}

TEST_F(HighlightLabelTest, BoxesStartingPastTheLabelAreNotDrawn) {
  // 60 px hold five units. The matches at 0, 3, 6 and 9 start at x 10, 46, 82 and 118, and the
  // last two lie beyond the right edge at 70.
  label->SetPos({10, 5, 70, 45});
  label->SetText(u"ab ab ab ab");
  label->SetHighlightKeyword(u"ab");
  EXPECT_EQ(BoxesText(Boxes()), BoxesText({Box(0, 2), Box(3, 2)}));
}

TEST_F(HighlightLabelTest, MeasuringStopsAtTheLabelsRightEdgeWhateverTheTextsLength) {
  // 300 px of label hold 25 units; each box is measured once, from the previous box's end.
  struct Row {
    const char* name;
    std::u16string text;
    const char16_t* keyword;
    int boxes;
    long long measuredAtMost;
  };
  // Matches of one unit fill the 25 units, and one more may be measured to find the edge, hence
  // 26. With "aa" the 13th box starts at unit 24, inside the label, and is drawn although it ends
  // at 26; a 14th match may be measured, which makes 28. In the last row the gap of 5,000 units
  // may be measured once, but not the match behind it.
  const Row rows[] = {
      {.name = "6,000 matches",
       .text = std::u16string(6000, u'a'),
       .keyword = u"a",
       .boxes = 25,
       .measuredAtMost = 26},
      {.name = "60,000 matches",
       .text = std::u16string(60000, u'a'),
       .keyword = u"a",
       .boxes = 25,
       .measuredAtMost = 26},
      {.name = "matches apart",
       .text = std::u16string(6000, u'a'),
       .keyword = u"aa",
       .boxes = 13,
       .measuredAtMost = 28},
      {.name = "one match beyond a long gap",
       .text = std::u16string(5000, u'x') + u"ab",
       .keyword = u"ab",
       .boxes = 0,
       .measuredAtMost = 5000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    label->SetText(row.text.c_str());
    label->SetHighlightKeyword(u"");
    label->SetHighlightKeyword(row.keyword);
    // The counter runs on from row to row, so only the difference belongs to this paint.
    const long long before = HighlightLabelTestApi::MeasuredUnits(*label);
    const std::vector<RECT> boxes = Boxes();
    EXPECT_LE(HighlightLabelTestApi::MeasuredUnits(*label) - before, row.measuredAtMost);
    ASSERT_EQ(static_cast<int>(boxes.size()), row.boxes);
    const int length = static_cast<int>(std::u16string(row.keyword).size());
    for (int i = 0; i < row.boxes; ++i)
      EXPECT_EQ(BoxesText({boxes[i]}), BoxesText({Box(i * length, length)}));
  }
}

TEST_F(HighlightLabelTest, ColourAttributesWithOrWithoutHashAndOtherAttributesReachTheLabel) {
  struct Row {
    const char* name;
    const char16_t* value;
    DWORD expected;
  };
  // The order matters: the last two rows expect the colour that the lower-case row left behind.
  const Row rows[] = {
      {"with #", u"#FF00A0B0", 0xFF00A0B0},
      {"without #", u"FF00A0B0", 0xFF00A0B0},
      {"lower case", u"#80c0ffee", 0x80C0FFEE},
      {"no hex number keeps the colour", u"#zz", 0x80C0FFEE},
      {"empty keeps the colour", u"", 0x80C0FFEE},
  };
  EXPECT_EQ(HighlightLabelTestApi::Color(*label), 0x7FFF7F7Fu);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    label->SetAttribute(u"hightlightcolor", row.value);
    EXPECT_EQ(HighlightLabelTestApi::Color(*label), row.expected);
  }
  label->SetText(u"ab");
  label->SetHighlightKeyword(u"ab");
  pt::testing::ClearDisplayList(dc);
  label->PaintText(dc);
  auto items = pt::testing::DisplayList(dc);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].kind, pt::DisplayKind::FillRect);
  EXPECT_EQ(items[0].color, RGB(0xC0, 0xFF, 0xEE)) << "a plain box has no alpha";

  label->SetAttribute(u"useround", u"true");
  EXPECT_TRUE(HighlightLabelTestApi::UseRound(*label));
  // The flag is true at this point, so the check shows that such a value turns it off instead of
  // leaving it as it was.
  label->SetAttribute(u"useround", u"TRUE ");
  EXPECT_FALSE(HighlightLabelTestApi::UseRound(*label));
  label->SetAttribute(u"textcolor", u"#FF102030");
  EXPECT_EQ(label->GetTextColor(), 0xFF102030u);
}

TEST_F(HighlightLabelTest, BoxesAreMeasuredAgainOnlyWhenTextMatchesFontOrWidthChange) {
  label->SetText(u"ab ab");
  label->SetHighlightKeyword(u"ab");
  struct Row {
    const char* name;
    std::function<void(CHighlightLabel*)> change;
    bool measures;
  };
  // Changes are not undone, so each row starts from the state the previous one left. The second
  // row keeps the width at 300 px and the last one reduces it to 180.
  const Row rows[] = {
      {"repaint", [](CHighlightLabel*) {}, false},
      {"moved, same width",
       [](CHighlightLabel* l) {
         l->SetPos({20, 15, 320, 55});
       },
       false},
      {"text", [](CHighlightLabel* l) { l->SetText(u"ab ab ab"); }, true},
      {"keyword", [](CHighlightLabel* l) { l->SetHighlightKeyword(u"ab "); }, true},
      {"font", [](CHighlightLabel* l) { l->SetFont(1); }, true},
      {"width",
       [](CHighlightLabel* l) {
         l->SetPos({20, 15, 200, 55});
       },
       true},
  };
  // The first paint measures the boxes, so that the plain repaint in the first row has a
  // measurement to reuse.
  Boxes();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = HighlightLabelTestApi::MeasureCount(*label);
    row.change(label);
    std::vector<RECT> boxes = Boxes();
    EXPECT_EQ(HighlightLabelTestApi::MeasureCount(*label), before + (row.measures ? 1 : 0));
    ASSERT_FALSE(boxes.empty());
    // This holds because a match at unit 0 survives every row, so the first box starts where the
    // label does.
    EXPECT_EQ(boxes[0].left, label->GetPos().left) << "boxes follow the label";
  }
}

TEST_F(HighlightLabelTest, RoundBoxesArePathsWithSixPixelCornerArcsInTheColourWithItsAlpha) {
  label->SetAttribute(u"hightlightcolor", u"#80C0FFEE");
  label->SetAttribute(u"useround", u"true");
  label->SetText(u"aaaa");
  label->SetHighlightKeyword(u"aa");
  pt::testing::ClearDisplayList(dc);
  label->PaintText(dc);
  std::vector<pt::Shape> shapes;
  for (const pt::DisplayItem& item : pt::testing::DisplayList(dc)) {
    if (item.kind == pt::DisplayKind::Text) break;
    EXPECT_NE(item.kind, pt::DisplayKind::FillRect) << "a round box is no plain fill";
    if (item.kind == pt::DisplayKind::Shape) shapes.push_back(item.shape);
  }
  ASSERT_EQ(shapes.size(), 2u);
  for (size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(i);
    const pt::Shape& s = shapes[i];
    const RECT box = Box(static_cast<int>(2 * i), 2);
    EXPECT_TRUE(s.filled);
    EXPECT_TRUE(s.antialias);
    EXPECT_EQ(s.argb, 0x80C0FFEEu);
    // The last two numbers are width and height, not right and bottom: the boxes are 24 by 24 at
    // (10, 5) and (34, 5).
    EXPECT_EQ(s.bounds, (pt::RealRect{static_cast<double>(box.left), static_cast<double>(box.top),
                                      24.0, 24.0}));
    ASSERT_EQ(s.figures.size(), 1u);
    EXPECT_TRUE(s.figures[0].closed);
    std::vector<double> starts;
    for (const pt::ShapeSegment& seg : s.figures[0].segments) {
      // Straight edges between the corners are skipped; only the arcs are checked.
      if (seg.kind != pt::ShapeSegment::Kind::Arc) continue;
      starts.push_back(seg.startAngle);
      EXPECT_EQ(seg.box.width, 6.0);
      EXPECT_EQ(seg.box.height, 6.0);
      EXPECT_EQ(seg.sweepAngle, 90.0);
    }
    // Read as GDI+ angles, clockwise from the positive x axis, these are the top left, top right,
    // bottom right and bottom left corners in drawing order.
    EXPECT_EQ(starts, (std::vector<double>{180, 270, 0, 90}));
  }
}

}  // namespace
