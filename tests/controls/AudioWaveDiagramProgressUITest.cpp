// The voice wave bar: bars over the covered part, as tall as the loudest sample of their
// span, and the middle bar over the rest; its attributes and the samples a smaller value drops.

#include <gtest/gtest.h>

#include <vector>

#include "controls/AudioWaveDiagramProgressUI.h"
#include "controls/ControlFactory.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"
#include "support/controls/AudioWaveDiagramProgressUITestApi.h"

namespace {

// One paint sorted by kind of drawing, each list in the order drawn, so bars[0] is the leftmost
// bar.
struct PaintedWave {
  std::vector<RECT> bars;  // the wave bar image's destinations
  std::vector<RECT> fills;
};

// The paint manager takes over the control as its root, which is why wave is a plain pointer that
// the fixture does not delete.
class WaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wave = new CAudioWaveDiagramProgressUI;
    pm.AttachDialog(wave);
    // A one-pixel picture of the resource-free table stands for the wave bar image.
    pt::Image pixel(1, 1);
    // The picture is registered under its name before the attribute below refers to that name.
    pm.AddImage(u"bar", pt::BitmapFromImage(pixel), 1, 1, true);
    wave->SetAttribute(u"wavebarimage", u"bar");
    // This height is used twice: as the least height of a wave bar and as the thickness of the
    // middle bar.
    wave->SetAttribute(u"middlebarheight", u"2");
    // Bars are 2 wide with a gap of 1, so they start every 3 pixels. With the range 0 to 100 on a
    // width of 100, one unit of value is one pixel.
    wave->SetPos({0, 0, 100, 20});
  }
  PaintedWave Paint() {
    HDC dc = pt::CreateRecordingDC(100, 20, 96);
    wave->DoPaint(dc, {0, 0, 100, 20});
    PaintedWave out;
    for (const auto& it : pt::testing::DisplayList(dc)) {
      if (it.kind == pt::DisplayKind::Image) out.bars.push_back(it.rect);
      if (it.kind == pt::DisplayKind::FillRect) out.fills.push_back(it.rect);
    }
    // The recorded items are copied out before the device context is deleted.
    DeleteDC(dc);
    return out;
  }
  DuiLib::CPaintManagerUI pm;
  CAudioWaveDiagramProgressUI* wave = nullptr;
};

TEST_F(WaveTest, HalfWayDrawsSeventeenBarsAndTheMiddleBarToTheFullEnd) {
  // The key is a position in the progress range and the value is the loudness there. Position 1
  // falls in the first bar's span, 0 to 3, and position 4 in the second, 3 to 6.
  wave->m_mapSamples[1.0f] = 10;  // the loudest: the full height in the first span
  wave->m_mapSamples[4.0f] = 5;
  wave->SetValue(50);
  PaintedWave p = Paint();
  // Half of the width is 50 pixels, and the bars starting at 0, 3 and so on up to 48 make 17.
  ASSERT_EQ(p.bars.size(), 17u);
  EXPECT_EQ(p.bars[0].left, 0);
  EXPECT_EQ(p.bars[0].right, 2);
  EXPECT_EQ(p.bars[0].bottom - p.bars[0].top, 20);
  EXPECT_EQ(p.bars[1].left, 3);
  EXPECT_EQ(p.bars[1].bottom - p.bars[1].top, 11);  // trunc(5 / 10 x 18 + 2)
  EXPECT_EQ(p.bars[16].left, 48);
  EXPECT_EQ(p.bars[5].bottom - p.bars[5].top, 2);  // no sample: the middle height
  ASSERT_EQ(p.fills.size(), 1u);
  // The middle bar begins where an 18th bar would, at 17 x 3 = 51, and ends at 98, the right edge
  // of the last bar that fits: 32 x 3 + 2. Its top is (20 - 2) / 2 = 9.
  EXPECT_EQ(p.fills[0].left, 51);
  EXPECT_EQ(p.fills[0].right, 98);
  EXPECT_EQ(p.fills[0].top, 9);
  EXPECT_EQ(p.fills[0].bottom, 11);
}

TEST_F(WaveTest, OddRangesStayInsideTheControl) {
  struct Row {
    const char* name;
    int min, max, value, maxSample;
    size_t bars;
    int barHeight;
  } rows[] = {
      {"value beyond the maximum covers the width only", 0, 100, 500, 10, 33, 2},
      {"value below the minimum covers nothing", 10, 100, -40, 10, 0, 0},
      {"equal minimum and maximum is no progress", 30, 30, 30, 10, 0, 0},
      {"a zero maximum sample draws middle-height bars", 0, 100, 100, 0, 33, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one control, and lowering the value can drop samples, so the sample is put
    // back for each row.
    wave->m_mapSamples.clear();
    wave->m_mapSamples[2.0f] = 7;
    wave->SetMinValue(row.min);
    wave->SetMaxValue(row.max);
    wave->SetValue(row.value);
    wave->SetAttribute(u"maxsample", row.maxSample == 0 ? u"0" : u"10");
    PaintedWave p = Paint();
    // Full width gives 33 bars, the last from 96 to 98; one more would start at 99 and end outside
    // the control.
    ASSERT_EQ(p.bars.size(), row.bars);
    for (const RECT& bar : p.bars) {
      EXPECT_GE(bar.left, 0);
      EXPECT_LE(bar.right, 100);
    }
    // Rows without progress draw no bars, so the second one may be read only when it exists.
    if (row.bars > 1) {
      EXPECT_EQ(p.bars[1].bottom - p.bars[1].top, row.barHeight);
    }
    for (const RECT& fill : p.fills) EXPECT_LE(fill.right, 100);
  }
}

TEST_F(WaveTest, ASmallerValueDropsTheLaterSamples) {
  for (float at : {10.0f, 20.0f, 21.0f, 60.0f, 80.0f}) wave->m_mapSamples[at] = 3;
  // The value is raised first so that the next call is a decrease, which is what drops samples.
  wave->SetValue(80);
  wave->SetValue(20);
  std::vector<float> left;
  for (const auto& s : wave->m_mapSamples) left.push_back(s.first);
  // The new value itself is kept: 20 stays, while 21, 60 and 80 go.
  EXPECT_EQ(left, (std::vector<float>{10.0f, 20.0f}));
  wave->SetValue(90);  // growing keeps them
  EXPECT_EQ(wave->m_mapSamples.size(), 2u);
}

TEST_F(WaveTest, AttributesAndRefusedValues) {
  // The hash sign is optional, and six digits get full opacity, so 102031 reads as FF102031. Text
  // that is not a color leaves the previous one in place.
  wave->SetAttribute(u"middlebarcolor", u"#FF102030");
  EXPECT_EQ(CAudioWaveDiagramProgressUITestApi::GetMiddleBarColor(*wave), 0xFF102030u);
  wave->SetAttribute(u"middlebarcolor", u"102031");
  EXPECT_EQ(CAudioWaveDiagramProgressUITestApi::GetMiddleBarColor(*wave), 0xFF102031u);
  wave->SetAttribute(u"middlebarcolor", u"notacolor");
  EXPECT_EQ(CAudioWaveDiagramProgressUITestApi::GetMiddleBarColor(*wave), 0xFF102031u);
  // Text that is not a number is refused, and the maximum sample keeps its starting value of 10.
  wave->SetAttribute(u"maxsample", u"x");
  EXPECT_EQ(CAudioWaveDiagramProgressUITestApi::GetMaxSample(*wave), 10);
  wave->SetAttribute(u"max", u"60000");  // the progress's own
  EXPECT_EQ(wave->GetMaxValue(), 60000);
  wave->SetAttribute(u"MaxSample", u"3");  // names compare exactly
  EXPECT_EQ(CAudioWaveDiagramProgressUITestApi::GetMaxSample(*wave), 10);
}

TEST(AudioWaveDiagramProgress, IsMadeByNameAndDrawsNothingVertical) {
  // No paint manager takes this control over, so the test owns it and frees it through the
  // unique_ptr.
  std::unique_ptr<DuiLib::CControlUI> c(CreateCommonControl(u"AudioWaveDiagramProgress"));
  ASSERT_NE(c, nullptr);
  auto* wave = static_cast<CAudioWaveDiagramProgressUI*>(c.get());
  // Progress and a real rectangle are set below, so the empty drawing cannot come from a lack of
  // either.
  wave->SetHorizontal(false);
  wave->SetValue(50);
  wave->SetPos({0, 0, 100, 20});
  HDC dc = pt::CreateRecordingDC(100, 20, 96);
  wave->PaintStatusImage(dc);
  EXPECT_TRUE(pt::testing::DisplayList(dc).empty());
  DeleteDC(dc);
}

}  // namespace
