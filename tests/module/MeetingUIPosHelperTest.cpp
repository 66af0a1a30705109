// Sizing and placing a waiting window against the meeting window: the default 16:9 size
// for a screen, and the rectangle under an anchor on screens at 100 % and 150 %.

#include <gtest/gtest.h>

#include <vector>

#include "module/MeetingUIPosHelper.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"

namespace {

void ExpectRect(const RECT& got, const RECT& want) {
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
}

// A waiting window whose client area is a fixed 640 x 360 logical units; it records how the
// helper asked for it.
class FixedSizeWindow : public CMeetingUIPosHelper {
 public:
  void GetWindowSize(RECT* pRect, const RECT& rcScreen) override {
    SIZE size;
    GetDefaultWindowSize(&size, rcScreen);
    *pRect = {0, 0, size.cx, size.cy};
  }
  void GetWindowRect(RECT* pRect, int nFlag, const RECT& rcAnchor) override {
    asked.push_back({nFlag, rcAnchor});
    *pRect = {0, 0, 640, 360};
  }

  struct Ask {
    int flag;
    RECT anchor;
  };
  std::vector<Ask> asked;
};

TEST(MeetingUIPosHelperTest, DefaultWindowSizeIsSixteenByNineOnAMultipleOfNine) {
  struct Row {
    const char* name;
    RECT screen;
    SIZE want;
  };
  const Row rows[] = {
      {"1080 high: 689 down to 684", {0, 0, 1920, 1080}, {1216, 684}},
      {"2160 high counts as 1200: 766 down to 765", {0, 0, 3840, 2160}, {1360, 765}},
      {"600 high: 477 raised to the 480 floor", {0, 0, 800, 600}, {848, 480}},
      {"720 high takes 0.8", {0, 0, 1280, 720}, {1024, 576}},
      {"800 high takes 0.75", {0, 0, 1280, 800}, {1056, 594}},
      {"900 high takes 0.7", {0, 0, 1600, 900}, {1120, 630}},
      // 835 x 0.7 is 584.5 in single precision; the same factor in a double product is a
      // hair below, which would truncate to 584 and step down to 576.
      {"835 high rounds in single precision", {0, 0, 1480, 835}, {1040, 585}},
      {"only the height counts, not the top", {0, 1080, 1920, 2160}, {1216, 684}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SIZE size = {-1, -1};
    CMeetingUIPosHelper::GetDefaultWindowSize(&size, row.screen);
    EXPECT_EQ(size.cx, row.want.cx);
    EXPECT_EQ(size.cy, row.want.cy);
  }
}

// A 100 % screen with a 150 % screen to its right; the waiting window's frame adds 8 logical
// units at the sides and bottom and 31 at the top at either scale, so it is 656 x 399.
class MeetingUIPosHelperPlaceTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    UseSecondScreenAt144Dpi({1920, 0, 4800, 1620},
                            {1920, 0, 4800, 1560});  // 1280, 0, 3200, 1040 in logical units
  }
};

TEST_F(MeetingUIPosHelperPlaceTest, CalcWindowRectCentresUnderTheAnchorInsideTheWorkArea) {
  struct Row {
    const char* name;
    RECT anchor;     // device pixels
    RECT wantAsked;  // the anchor the window is asked with, logical units
    RECT want;       // device pixels
  };
  const Row rows[] = {
      {"left edge at 100 %: kept on the work area",
       {0, 100, 300, 400},
       {0, 100, 300, 400},
       {0, 105, 656, 504}},
      {"centred at 100 %", {600, 200, 1401, 800}, {600, 200, 1401, 800}, {672, 205, 1328, 604}},
      {"a narrower anchor halves towards zero",
       {1000, 100, 1301, 300},
       {1000, 100, 1301, 300},
       {823, 105, 1479, 504}},
      {"cut at the work area's right edge",
       {1700, 100, 1900, 300},
       {1700, 100, 1900, 300},
       {1472, 105, 1920, 504}},
      {"cut at the work area's bottom edge",
       {600, 900, 1400, 1000},
       {600, 900, 1400, 1000},
       {672, 905, 1328, 1040}},
      {"left edge at 150 %: kept on the work area",
       {1920, 300, 2220, 600},
       {1280, 200, 1480, 400},
       {1920, 308, 2904, 906}},
      {"centred at 150 %", {3000, 300, 3900, 1200}, {2000, 200, 2600, 800}, {2958, 308, 3942, 906}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FixedSizeWindow window;
    RECT rc = {-1, -1, -1, -1};
    window.CalcWindowRect(&rc, row.anchor);
    ExpectRect(rc, row.want);
    ASSERT_EQ(window.asked.size(), 1u);
    EXPECT_EQ(window.asked[0].flag, 1);
    ExpectRect(window.asked[0].anchor, row.wantAsked);
  }
}

}  // namespace
