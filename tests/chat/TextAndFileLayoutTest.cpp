// The arithmetic of a text-with-files row's attachments: the picture mosaic (one picture
// scaled into its box, one row, two columns, the grid) with the corner modes of its outer
// cells, the file columns, sizes read from a message, and the height of wrapped lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/items/TextAndFileMsgItemUI.h"

namespace {

using attachment_layout::ArrangeFiles;
using attachment_layout::ArrangePictures;
using attachment_layout::PictureCell;
using attachment_layout::PictureMosaic;

std::vector<SIZE> Pictures(int n, SIZE size = {400, 300}) {
  return std::vector<SIZE>(static_cast<size_t>(n), size);
}

std::vector<int> Widths(const PictureMosaic& m) {
  std::vector<int> out;
  for (const PictureCell& c : m.cells) out.push_back(c.width);
  return out;
}
std::vector<int> Heights(const PictureMosaic& m) {
  std::vector<int> out;
  for (const PictureCell& c : m.cells) out.push_back(c.height);
  return out;
}
std::vector<int> Corners(const PictureMosaic& m) {
  std::vector<int> out;
  for (const PictureCell& c : m.cells) out.push_back(c.corner);
  return out;
}

// W is the available width, P the container's padding across (8), so A = W - 8.
TEST(TextAndFileLayoutTest, PictureMosaicEdgeCases) {
  struct Row {
    const char* name;
    std::vector<SIZE> natural;
    int A;
    int T;
    bool withFiles;
    bool sized;
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<int> corners;
    int bubble;  // -1: left as it was
  };
  const std::vector<int> eighty7(7, 80);
  const Row rows[] = {
      {"one landscape picture scaled to the width",
       {{1000, 500}},
       300,
       40,
       false,
       true,
       {300},
       {150},
       {9},
       308},
      {"a tiny picture keeps the row height and the text's width",
       {{20, 20}},
       300,
       108,
       false,
       true,
       {100},
       {80},
       {9},
       108},
      {"a tall picture is scaled to the box height",
       {{100, 1200}},
       300,
       20,
       false,
       true,
       {20},
       {240},
       {9},
       64},
      {"a picture over file cards is at least a card wide",
       {{100, 100}},
       600,
       40,
       true,
       true,
       {416},
       {100},
       {9},
       424},
      {"a picture of no known size is not sized",
       {{0, 300}},
       300,
       40,
       false,
       false,
       {0},
       {0},
       {0},
       -1},
      {"three fit one row at 172",
       Pictures(3),
       172,
       40,
       false,
       true,
       {56, 56, 56},
       {80, 80, 80},
       {7, 0, 8},
       180},
      {"three at 171: two columns, the wider first spans the top",
       {{400, 100}, {100, 100}, {100, 100}},
       171,
       40,
       false,
       true,
       {171, 84, 84},
       {80, 80, 80},
       {5, 3, 4},
       179},
      {"three at 171: the wider last spans the bottom",
       {{100, 100}, {100, 100}, {400, 100}},
       171,
       40,
       false,
       true,
       {84, 85, 171},
       {80, 80, 80},
       {1, 2, 6},
       179},
      {"seven at 229: two columns",
       Pictures(7),
       229,
       40,
       false,
       true,
       {229, 113, 114, 113, 114, 113, 113},
       eighty7,
       {5, 0, 0, 0, 0, 3, 4},
       237},
      {"seven at 230: a grid of a row of three over a row of four",
       Pictures(7),
       230,
       40,
       false,
       true,
       {75, 75, 76, 56, 56, 56, 56},
       eighty7,
       {1, 0, 2, 3, 0, 0, 4},
       238},
      {"nine at 260: three rows, the first cell of each takes the leftover",
       Pictures(9),
       260,
       40,
       false,
       true,
       {86, 85, 85, 86, 85, 85, 86, 85, 85},
       std::vector<int>(9, 80),
       {1, 0, 2, 0, 0, 0, 3, 0, 4},
       268},
      {"ten at 200: two columns of five rows",
       Pictures(10),
       200,
       40,
       false,
       true,
       {99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
       std::vector<int>(10, 80),
       {1, 2, 0, 0, 0, 0, 0, 0, 3, 4},
       208},
      {"two below 56: nothing sized, the corners reset",
       Pictures(2),
       50,
       40,
       false,
       false,
       {0, 0},
       {0, 0},
       {0, 0},
       -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PictureMosaic m = ArrangePictures(row.natural, row.A + 8, row.T, 8, row.withFiles);
    EXPECT_EQ(m.sized, row.sized);
    EXPECT_EQ(Widths(m), row.widths);
    EXPECT_EQ(Heights(m), row.heights);
    EXPECT_EQ(Corners(m), row.corners);
    EXPECT_EQ(m.bubbleWidth, row.bubble);
  }
}

TEST(TextAndFileLayoutTest, FileColumnsEdgeCases) {
  struct Row {
    const char* name;
    int n;
    int A;
    int T;
    bool withPictures;
    int card;
    int perRow;
    int bubble;
  };
  const Row rows[] = {
      {"five files at 700: three columns", 5, 700, 40, false, 232, 3, 708},
      {"two files at 1000: two columns capped at the widest card", 2, 1000, 40, false, 416, 2,
       1008},
      {"one card at 150 is as wide as the room", 1, 150, 40, false, 150, 1, 158},
      {"one card hugs a long text", 1, 600, 500, false, 416, 1, 500},
      {"four files with three columns stay two", 4, 700, 40, false, 349, 2, 708},
      {"four files with four columns", 4, 900, 40, false, 223, 4, 908},
      {"pictures decide the bubble", 5, 700, 40, true, 232, 3, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const attachment_layout::FileColumns f =
        ArrangeFiles(row.n, row.A + 8, row.T, 8, row.withPictures);
    EXPECT_EQ(f.cardWidth, row.card);
    EXPECT_EQ(f.perRow, row.perRow);
    EXPECT_EQ(f.bubbleWidth, row.bubble);
  }
}

// A message's sizes are unsigned and believed up to 100,000: a size the other client wrote
// as 4,000,000,000 neither wraps negative nor overflows the scale.
TEST(TextAndFileLayoutTest, PictureSizesFromTheMessageAreLimited) {
  EXPECT_EQ(attachment_layout::PictureSideFromMessage(0), 0);
  EXPECT_EQ(attachment_layout::PictureSideFromMessage(640), 640);
  EXPECT_EQ(attachment_layout::PictureSideFromMessage(4000000000u), 100000);
  const PictureMosaic huge =
      ArrangePictures({{attachment_layout::PictureSideFromMessage(4000000000u),
                        attachment_layout::PictureSideFromMessage(4000000000u)}},
                      308, 40, 8, false);
  ASSERT_EQ(huge.cells.size(), 1u);
  EXPECT_GE(huge.cells[0].width, 239);
  EXPECT_LE(huge.cells[0].width, 240);
  EXPECT_GE(huge.cells[0].height, 239);
  EXPECT_LE(huge.cells[0].height, 240);
}

TEST(TextAndFileLayoutTest, FlowHeightWrapsWhereTheNextCellNoLongerFits) {
  EXPECT_EQ(attachment_layout::FlowHeight({}, 100, 2), 0);
  // Two cells of 49 and a gap fill 100 exactly; the third starts a line.
  EXPECT_EQ(attachment_layout::FlowHeight({{49, 80}, {49, 80}, {49, 60}}, 100, 2), 142);
  EXPECT_EQ(attachment_layout::FlowHeight({{300, 80}}, 100, 2), 80);
}

}  // namespace
