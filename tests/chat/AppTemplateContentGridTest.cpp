// The app card's field grid: where it places column items and whole-line fields, the width
// it asks each of them at, the height it estimates, and its guards for a bad column count or
// spacing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTemplateContentTestApi.h"
#include "chat/items/cards/AppTemplateContentElementUI.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace {

// A field that answers a set size and remembers the width it was asked at.
class GridProbeField : public CAppTemplateContentElementUI {
 public:
  GridProbeField(bool column, int width, int height) : m_width(width), m_height(height) {
    m_bShort = column;
  }
  SIZE EstimateSize(SIZE available) override {
    asked.push_back(available.cx);
    return SIZE{m_width, m_height};
  }
  std::vector<LONG> asked;

 private:
  int m_width;
  int m_height;
};

struct GridField {
  bool column;
  int height;
  bool visible = true;
  bool floating = false;
};

// Where each field stood, relative to the grid's inner top-left: "x,y wxh", "-" unplaced.
struct GridCase {
  const char* name;
  int maxColumn;
  int columnSpace;
  std::vector<GridField> fields;
  std::vector<std::string> placed;
  std::vector<LONG> askedAt;  // the width each field was last asked at (-1: never)
  int height;                 // the grid's estimated height, insets included
};

// Inner width 408: the grid is 428 wide with 10 of inset on each side; lines 4 apart.
constexpr int kGridInset = 10;
constexpr int kGridWidth = 428;

class AppTemplateContentGridTest : public ::testing::TestWithParam<GridCase> {};

}  // namespace

TEST_P(AppTemplateContentGridTest, PlacesColumnItemsSideBySideAndLongFieldsOnTheirOwnLine) {
  const GridCase& c = GetParam();
  CAppTemplateContentUI grid;
  grid.SetAttribute(u"max_column", pt::Utf8ToUtf16(std::to_string(c.maxColumn)).c_str());
  grid.SetAttribute(u"columnspace", pt::Utf8ToUtf16(std::to_string(c.columnSpace)).c_str());
  grid.SetAttribute(u"linespace", u"4");
  grid.SetInset(RECT{kGridInset, kGridInset, kGridInset, kGridInset});
  std::vector<GridProbeField*> fields;
  for (const GridField& f : c.fields) {
    auto* field = new GridProbeField(f.column, 0, f.height);
    field->SetVisible(f.visible);
    if (f.floating) field->SetFloat(true);
    grid.Add(field);
    fields.push_back(field);
  }
  const SIZE estimate = grid.EstimateSize(SIZE{kGridWidth, 600});
  EXPECT_EQ(estimate.cx, kGridWidth);
  EXPECT_EQ(estimate.cy, c.height);
  const int top = 50;
  grid.SetPos(RECT{0, top, kGridWidth, top + estimate.cy});
  for (size_t i = 0; i < fields.size(); ++i) {
    SCOPED_TRACE("field " + std::to_string(i));
    const RECT rc = fields[i]->GetPos();
    const std::string at = fields[i]->asked.empty()
                               ? "-"
                               : std::to_string(rc.left - kGridInset) + "," +
                                     std::to_string(rc.top - top - kGridInset) + " " +
                                     std::to_string(rc.right - rc.left) + "x" +
                                     std::to_string(rc.bottom - rc.top);
    EXPECT_EQ(at, c.placed[i]);
    EXPECT_EQ(fields[i]->asked.empty() ? -1 : fields[i]->asked.back(), c.askedAt[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, AppTemplateContentGridTest,
    ::testing::Values(GridCase{"ThreeShortThenALong",
                               2,
                               8,
                               {{true, 20}, {true, 24}, {true, 20}, {false, 30}},
                               {"0,0 200x20", "208,0 200x24", "0,28 200x20", "0,52 408x30"},
                               {200, 200, 200, 408},
                               2 * kGridInset + 82},
                      GridCase{"ALongThenTwoShort",
                               2,
                               8,
                               {{false, 30}, {true, 20}, {true, 20}},
                               {"0,0 408x30", "0,34 200x20", "208,34 200x20"},
                               {408, 200, 200},
                               2 * kGridInset + 54},
                      GridCase{"NoVisibleChild",
                               2,
                               8,
                               {{true, 20, false}, {false, 30, false}},
                               {"-", "-"},
                               {-1, -1},
                               2 * kGridInset},
                      GridCase{
                          "InvisibleAndFloatingChildrenTakeNoSpace",
                          2,
                          8,
                          {{true, 20}, {true, 90, false}, {false, 90, true, true}, {true, 20}},
                          // The floating one stands at its own position, asked at the grid's size.
                          {"0,0 200x20", "-", "-10,-10 0x90", "208,0 200x20"},
                          {200, -1, kGridWidth, 200},
                          2 * kGridInset + 20},
                      GridCase{"MaxColumnZeroIsOne",
                               0,
                               8,
                               {{true, 20}, {true, 20}},
                               {"0,0 408x20", "0,24 408x20"},
                               {408, 408},
                               2 * kGridInset + 44},
                      GridCase{"NegativeMaxColumnIsOne",
                               -3,
                               8,
                               {{true, 20}, {true, 20}},
                               {"0,0 408x20", "0,24 408x20"},
                               {408, 408},
                               2 * kGridInset + 44},
                      GridCase{"SpacingWiderThanTheGridLeavesColumnsOfNoWidth",
                               2,
                               1000,
                               {{true, 20}, {false, 10}},
                               {"0,0 0x20", "0,24 408x10"},
                               {0, 408},
                               2 * kGridInset + 34}),
    [](const auto& info) { return std::string(info.param.name); });

// Fields with a width of their own keep it within their column; a line space and column space
// that do not read as numbers leave the settings as they were.
TEST(AppTemplateContentGrid, OwnWidthsStayWithinTheirColumnAndBadAttributesAreIgnored) {
  CAppTemplateContentUI grid;
  grid.SetAttribute(u"columnspace", u"8");
  grid.SetAttribute(u"columnspace", u"8px");
  grid.SetAttribute(u"linespace", u"99999999999");
  grid.SetAttribute(u"max_column", u"");
  EXPECT_EQ(AppTemplateContentTestApi::GetColumnSpace(grid), 8);
  EXPECT_EQ(AppTemplateContentTestApi::GetLineSpace(grid), 0);
  EXPECT_EQ(AppTemplateContentTestApi::GetMaxColumn(grid), 2);
  grid.SetAttribute(u"autoheight", u"TRUE");
  EXPECT_FALSE(AppTemplateContentTestApi::IsAutoHeight(grid));
  grid.SetAttribute(u"autoheight", u"true");
  EXPECT_TRUE(AppTemplateContentTestApi::IsAutoHeight(grid));

  auto* narrow = new GridProbeField(true, 120, 20);
  auto* wide = new GridProbeField(true, 900, 20);
  grid.Add(narrow);
  grid.Add(wide);
  grid.SetPos(RECT{0, 0, 408, 20});
  EXPECT_EQ(narrow->GetPos().right - narrow->GetPos().left, 120);
  EXPECT_EQ(wide->GetPos().left, 128) << "it follows the first on the line";
  EXPECT_EQ(wide->GetPos().right - wide->GetPos().left, 200);
}
