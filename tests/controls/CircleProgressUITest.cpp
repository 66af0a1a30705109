// The progress ring as arcs on the display list: the track always, the progress arc from nine
// o'clock clockwise by 3.6 degrees per percent, the ring (outer - inner) / 2 thick.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CircleProgressUITestApi.h"
#include "controls/CircleProgressUI.h"
#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"

namespace {

// Paints a progress ring into a recording DC and answers the shapes it drew, in drawing order, for
// the tests to compare with expected arcs. The track is the first shape, and the progress arc,
// when there is one, is the second. Attributes, position and progress have to be set before the
// call, because one paint takes them as they are. The last test draws nothing and reads the stored
// values back instead.
std::vector<pt::Shape> Arcs(CCircleProgressUI& ring) {
  HDC dc = pt::CreateRecordingDC(100, 100, 96);
  ring.PaintStatusImage(dc);
  std::vector<pt::Shape> out;
  for (const auto& it : pt::testing::DisplayList(dc))
    if (it.kind == pt::DisplayKind::Shape) out.push_back(it.shape);
  DeleteDC(dc);
  return out;
}

// at() throws for a shape without figures or segments, so a wrong shape fails the test instead of
// reading past the end.
const pt::ShapeSegment& ArcOf(const pt::Shape& s) { return s.figures.at(0).segments.at(0); }

TEST(CircleProgress, ArcsForTheProgress) {
  struct Row {
    const char* name;
    int progress;
    size_t arcs;
    // Progress x 3.6 and not capped: 25 gives 90 and 150 gives 540. The value is not used for
    // zero, where no second arc is drawn.
    double sweep;
  } rows[] = {
      {"zero: the track only", 0, 1, 0},
      {"full: a whole ring of progress", 100, 2, 360},
      {"above a hundred: more than one turn", 150, 2, 540},
      {"a quarter", 25, 2, 90},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<DuiLib::CControlUI> c(CreateCommonControl(u"CircleProgress"));
    ASSERT_NE(c, nullptr);
    auto& ring = static_cast<CCircleProgressUI&>(*c);
    ring.SetAttribute(u"outerdiameter", u"40");
    ring.SetAttribute(u"innerdiameter", u"32");
    ring.SetPos({10, 10, 50, 50});
    ring.SetProgress(row.progress);
    auto arcs = Arcs(ring);
    ASSERT_EQ(arcs.size(), row.arcs);
    EXPECT_EQ(arcs[0].argb, 0xFFEBEEF4u);
    // (40 - 32) / 2 = 4.
    EXPECT_DOUBLE_EQ(arcs[0].penWidth, 4);
    EXPECT_DOUBLE_EQ(ArcOf(arcs[0]).startAngle, -180);
    EXPECT_DOUBLE_EQ(ArcOf(arcs[0]).sweepAngle, 360);
    // d = 8: the box starts d / 4 in and is d / 2 smaller.
    EXPECT_DOUBLE_EQ(ArcOf(arcs[0]).box.x, 12);
    // A pen of 4 centred on a box from 12 to 48 covers 10 to 50, so the ring's outer edge meets
    // the control's edge.
    EXPECT_DOUBLE_EQ(ArcOf(arcs[0]).box.width, 36);
    if (row.arcs == 2) {
      EXPECT_EQ(arcs[1].argb, 0xFF0E71EBu);
      EXPECT_DOUBLE_EQ(ArcOf(arcs[1]).startAngle, -180);
      // The factor 3.6 has no exact binary form, so a small tolerance is allowed here.
      EXPECT_NEAR(ArcOf(arcs[1]).sweepAngle, row.sweep, 1e-3);
    }
  }
}

TEST(CircleProgress, EqualDiametersDrawAOnePixelRingOnTheEdge) {
  CCircleProgressUI ring;
  ring.SetAttribute(u"outerdiameter", u"20");
  ring.SetAttribute(u"innerdiameter", u"20");
  ring.SetPos({0, 0, 30, 30});
  auto arcs = Arcs(ring);
  ASSERT_EQ(arcs.size(), 1u);
  // Half the difference is 0, yet the track is still drawn one pixel wide. With nothing to inset,
  // the box is the control's whole 30, not the diameter of 20.
  EXPECT_DOUBLE_EQ(arcs[0].penWidth, 1);
  EXPECT_DOUBLE_EQ(ArcOf(arcs[0]).box.x, 0);
  EXPECT_DOUBLE_EQ(ArcOf(arcs[0]).box.width, 30);
}

TEST(CircleProgress, ColoursWithOrWithoutHashAndInvalidation) {
  DuiLib::CPaintManagerUI pm;
  auto* ring = new CCircleProgressUI;
  // With a paint manager attached, a change of colour or progress has something to invalidate.
  pm.AttachDialog(ring);
  ring->SetAttribute(u"Circlecolor", u"#FF112233");
  const DWORD hashed = CCircleProgressUITestApi::GetCircleColor(*ring);
  ring->SetAttribute(u"Circlecolor", u"FF112233");
  EXPECT_EQ(CCircleProgressUITestApi::GetCircleColor(*ring), hashed);
  EXPECT_EQ(hashed, 0xFF112233u);
  ring->SetAttribute(u"progresscolor", u"#FF445566");
  EXPECT_EQ(CCircleProgressUITestApi::GetProgressColor(*ring), 0xFF445566u);
  ring->SetAttribute(u"progresscolor", u"zz");  // refused: kept
  EXPECT_EQ(CCircleProgressUITestApi::GetProgressColor(*ring), 0xFF445566u);
  ring->SetProgress(40);
  // Setting the same progress again must leave the stored value alone.
  ring->SetProgress(40);
  EXPECT_FLOAT_EQ(CCircleProgressUITestApi::GetProgress(*ring), 40.0f);
}

}  // namespace
