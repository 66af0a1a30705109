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

// Repeats one landscape size n times, so no picture is wider than its neighbours and the cases
// built on it differ only in count and available width.
std::vector<SIZE> Pictures(int n, SIZE size = {400, 300}) {
  return std::vector<SIZE>(static_cast<size_t>(n), size);
}

// Collects the widths in cell order. Comparing the whole vector checks the number of cells as well
// as each value, and a short result fails the test instead of being indexed past its end.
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
// The modes follow a cell's place in the cases below: 9 for a lone picture, 7 and 8 for the ends
// of a single row, 5 and 6 for a cell spanning the top or the bottom, 1 to 4 for top left, top
// right, bottom left and bottom right of a mosaic, and 0 for a cell that touches no outer corner.
std::vector<int> Corners(const PictureMosaic& m) {
  std::vector<int> out;
  for (const PictureCell& c : m.cells) out.push_back(c.corner);
  return out;
}

// W is the available width, P the container's padding across (8), so A = W - 8.
TEST(TextAndFileLayoutTest, PictureMosaicEdgeCases) {
  // T is the text's width with the padding included: with T = 108 the tiny picture gets 108 - 8 =
  // 100 and the bubble stays 108. With T = 20 the tall picture needs 20 + 8 = 28, yet the bubble
  // is expected at its floor of 64.
  struct Row {
    const char* name;
    std::vector<SIZE> natural;
    int A;
    int T;
    bool withFiles;
    bool sized;
    // The three lists run in the order of natural, row by row from the top left, and need one
    // entry per picture even when nothing is sized.
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<int> corners;
    int bubble;  // -1: left as it was
  };
  const std::vector<int> eighty7(7, 80);
  // Cells are 2 apart. Three cells of 56 need 3 * 56 + 2 * 2 = 172, so 171 falls back to two
  // columns of (171 - 2) / 2 = 84 with one pixel over. Four need 4 * 56 + 3 * 2 = 230, which is
  // why seven pictures change shape between 229 and 230. At 230 the row of three has (230 - 4) / 3
  // = 75 with the odd pixel in its last cell, while at 260 the row of three gives it to the first:
  // 86, 85, 85.
  const Row rows[] = {
      {.name = "one landscape picture scaled to the width",
       .natural = {{1000, 500}},
       .A = 300,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {300},
       .heights = {150},
       .corners = {9},
       .bubble = 308},
      {.name = "a tiny picture keeps the row height and the text's width",
       .natural = {{20, 20}},
       .A = 300,
       .T = 108,
       .withFiles = false,
       .sized = true,
       .widths = {100},
       .heights = {80},
       .corners = {9},
       .bubble = 108},
      {.name = "a tall picture is scaled to the box height",
       .natural = {{100, 1200}},
       .A = 300,
       .T = 20,
       .withFiles = false,
       .sized = true,
       .widths = {20},
       .heights = {240},
       .corners = {9},
       .bubble = 64},
      {.name = "a picture over file cards is at least a card wide",
       .natural = {{100, 100}},
       .A = 600,
       .T = 40,
       .withFiles = true,
       .sized = true,
       .widths = {416},
       .heights = {100},
       .corners = {9},
       .bubble = 424},
      {.name = "a picture of no known size is not sized",
       .natural = {{0, 300}},
       .A = 300,
       .T = 40,
       .withFiles = false,
       .sized = false,
       .widths = {0},
       .heights = {0},
       .corners = {0},
       .bubble = -1},
      {.name = "three fit one row at 172",
       .natural = Pictures(3),
       .A = 172,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {56, 56, 56},
       .heights = {80, 80, 80},
       .corners = {7, 0, 8},
       .bubble = 180},
      {.name = "three at 171: two columns, the wider first spans the top",
       .natural = {{400, 100}, {100, 100}, {100, 100}},
       .A = 171,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {171, 84, 84},
       .heights = {80, 80, 80},
       .corners = {5, 3, 4},
       .bubble = 179},
      {.name = "three at 171: the wider last spans the bottom",
       .natural = {{100, 100}, {100, 100}, {400, 100}},
       .A = 171,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {84, 85, 171},
       .heights = {80, 80, 80},
       .corners = {1, 2, 6},
       .bubble = 179},
      {.name = "seven at 229: two columns",
       .natural = Pictures(7),
       .A = 229,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {229, 113, 114, 113, 114, 113, 113},
       .heights = eighty7,
       .corners = {5, 0, 0, 0, 0, 3, 4},
       .bubble = 237},
      {.name = "seven at 230: a grid of a row of three over a row of four",
       .natural = Pictures(7),
       .A = 230,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {75, 75, 76, 56, 56, 56, 56},
       .heights = eighty7,
       .corners = {1, 0, 2, 3, 0, 0, 4},
       .bubble = 238},
      {.name = "nine at 260: three rows, the first cell of each takes the leftover",
       .natural = Pictures(9),
       .A = 260,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {86, 85, 85, 86, 85, 85, 86, 85, 85},
       .heights = std::vector<int>(9, 80),
       .corners = {1, 0, 2, 0, 0, 0, 3, 0, 4},
       .bubble = 268},
      {.name = "ten at 200: two columns of five rows",
       .natural = Pictures(10),
       .A = 200,
       .T = 40,
       .withFiles = false,
       .sized = true,
       .widths = {99, 99, 99, 99, 99, 99, 99, 99, 99, 99},
       .heights = std::vector<int>(10, 80),
       .corners = {1, 2, 0, 0, 0, 0, 0, 0, 3, 4},
       .bubble = 208},
      {.name = "two below 56: nothing sized, the corners reset",
       .natural = Pictures(2),
       .A = 50,
       .T = 40,
       .withFiles = false,
       .sized = false,
       .widths = {0, 0},
       .heights = {0, 0},
       .corners = {0, 0},
       .bubble = -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The function takes the full width W, so the padding is added back to A here and passed again
    // on its own: A = 300 goes in as 308.
    const PictureMosaic m = ArrangePictures(row.natural, row.A + 8, row.T, 8, row.withFiles);
    EXPECT_EQ(m.sized, row.sized);
    EXPECT_EQ(Widths(m), row.widths);
    EXPECT_EQ(Heights(m), row.heights);
    EXPECT_EQ(Corners(m), row.corners);
    // When a case is not sized the bubble must still be -1, so a caller can tell "no opinion" from
    // a real width.
    EXPECT_EQ(m.bubbleWidth, row.bubble);
  }
}

TEST(TextAndFileLayoutTest, FileColumnsEdgeCases) {
  // card is the width of one file card and perRow the number of columns; bubble is -1 where the
  // file columns leave the width to the pictures.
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
  // Columns are 2 apart as well. Five files at 700 give (700 - 2 * 2) / 3 = 232. Four files at the
  // same width would leave a single card on the second row, so two columns of (700 - 2) / 2 = 349
  // are expected; at 900 all four fit with (900 - 3 * 2) / 4 = 223, rounded down. Two files at
  // 1000 would get 499 each and are capped at 416, while the bubble keeps the full 1008.
  const Row rows[] = {
      {.name = "five files at 700: three columns",
       .n = 5,
       .A = 700,
       .T = 40,
       .withPictures = false,
       .card = 232,
       .perRow = 3,
       .bubble = 708},
      {.name = "two files at 1000: two columns capped at the widest card",
       .n = 2,
       .A = 1000,
       .T = 40,
       .withPictures = false,
       .card = 416,
       .perRow = 2,
       .bubble = 1008},
      {.name = "one card at 150 is as wide as the room",
       .n = 1,
       .A = 150,
       .T = 40,
       .withPictures = false,
       .card = 150,
       .perRow = 1,
       .bubble = 158},
      {.name = "one card hugs a long text",
       .n = 1,
       .A = 600,
       .T = 500,
       .withPictures = false,
       .card = 416,
       .perRow = 1,
       .bubble = 500},
      {.name = "four files with three columns stay two",
       .n = 4,
       .A = 700,
       .T = 40,
       .withPictures = false,
       .card = 349,
       .perRow = 2,
       .bubble = 708},
      {.name = "four files with four columns",
       .n = 4,
       .A = 900,
       .T = 40,
       .withPictures = false,
       .card = 223,
       .perRow = 4,
       .bubble = 908},
      {.name = "pictures decide the bubble",
       .n = 5,
       .A = 700,
       .T = 40,
       .withPictures = true,
       .card = 232,
       .perRow = 3,
       .bubble = -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const attachment_layout::FileColumns f =
        ArrangeFiles(row.n, row.A + 8, row.T, 8, row.withPictures);
    EXPECT_EQ(f.cardWidth, row.card);
    EXPECT_EQ(f.perRow, row.perRow);
    // For one capped card the bubble is the larger of the card with its padding and the text: 416
    // + 8 = 424 against 500 gives 500.
    EXPECT_EQ(f.bubbleWidth, row.bubble);
  }
}

// A message's sizes are unsigned and believed up to 100,000: a size the other client wrote
// as 4,000,000,000 neither wraps negative nor overflows the scale.
TEST(TextAndFileLayoutTest, PictureSizesFromTheMessageAreLimited) {
  EXPECT_EQ(attachment_layout::PictureSideFromMessage(0), 0);
  EXPECT_EQ(attachment_layout::PictureSideFromMessage(640), 640);
  EXPECT_EQ(attachment_layout::PictureSideFromMessage(4000000000u), 100000);
  // A square of 100,000 a side in a room of 300 is limited by the box height of 240, so both sides
  // should come out near 240.
  const PictureMosaic huge =
      ArrangePictures({{attachment_layout::PictureSideFromMessage(4000000000u),
                        attachment_layout::PictureSideFromMessage(4000000000u)}},
                      308, 40, 8, false);
  // The checks below index the first cell, so a wrong count has to stop the test here.
  ASSERT_EQ(huge.cells.size(), 1u);
  // The range of one pixel allows for a scale that rounds down.
  EXPECT_GE(huge.cells[0].width, 239);
  EXPECT_LE(huge.cells[0].width, 240);
  EXPECT_GE(huge.cells[0].height, 239);
  EXPECT_LE(huge.cells[0].height, 240);
}

// The height is the tallest cell of each line plus a gap between lines. In the second case the
// first line is 49 + 2 + 49 = 100 wide and 80 high, and the third cell makes a line of 60, so the
// result is 80 + 2 + 60 = 142.
TEST(TextAndFileLayoutTest, FlowHeightWrapsWhereTheNextCellNoLongerFits) {
  EXPECT_EQ(attachment_layout::FlowHeight({}, 100, 2), 0);
  // Two cells of 49 and a gap fill 100 exactly; the third starts a line.
  EXPECT_EQ(attachment_layout::FlowHeight({{49, 80}, {49, 80}, {49, 60}}, 100, 2), 142);
  // A cell wider than the room still takes one line, and no empty line or gap is counted before
  // it.
  EXPECT_EQ(attachment_layout::FlowHeight({{300, 80}}, 100, 2), 80);
}

}  // namespace
