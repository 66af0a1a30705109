// Keeping rectangles on screen, the nearest screen of a rectangle, and the library's window
// mark.

#include <gtest/gtest.h>

#include <vector>

#include "skarn/ScreenInfo.h"
#include "skarn/WindowHelpers.h"
#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

// Two screens side by side, each with a taskbar of 40 at the bottom; the right one is shorter.
void TwoScreens() {
  Screen left;
  left.rect = {0, 0, 1920, 1080};
  left.work = {0, 0, 1920, 1040};
  left.primary = true;
  Screen right;
  right.rect = {1920, 0, 3200, 1024};
  right.work = {1920, 0, 3200, 984};
  SetScreens({left, right});
}

HWND HiddenPlainWindow(const RECT& rc) { return pt::testing::PlainPopup(rc, WS_POPUP); }

class ScreenPlacementTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    TwoScreens();
  }
};

struct RestrictRow {
  const char* name;
  RECT in;
  BOOL adjustX, adjustY;
  bool relativeOnRight;  // keep it on the screen of a window on the right screen
  RECT out;
  BOOL changed;
};

TEST_F(ScreenPlacementTest, RestrictMovesBeforeItShrinks) {
  const RestrictRow rows[] = {
      {.name = "inside stays",
       .in = {100, 100, 400, 300},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {100, 100, 400, 300},
       .changed = FALSE},
      {.name = "flush with the work area stays",
       .in = {0, 740, 300, 1040},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {0, 740, 300, 1040},
       .changed = FALSE},
      {.name = "over the taskbar moves up",
       .in = {100, 900, 400, 1100},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {100, 840, 400, 1040},
       .changed = TRUE},
      {.name = "above and left moves down and right",
       .in = {-50, -20, 250, 180},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {0, 0, 300, 200},
       .changed = TRUE},
      {.name = "past the right screen's edge moves left",
       .in = {3100, 100, 3300, 200},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {3000, 100, 3200, 200},
       .changed = TRUE},
      {.name = "wider than the area is cut to it",
       .in = {-100, 10, 2000, 110},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {0, 10, 1920, 110},
       .changed = TRUE},
      {.name = "taller than the area keeps its top on the area's",
       .in = {10, 500, 110, 1700},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {10, 0, 110, 1040},
       .changed = TRUE},
      {.name = "only across",
       .in = {1800, 1000, 2000, 1100},
       .adjustX = TRUE,
       .adjustY = FALSE,
       .relativeOnRight = false,
       .out = {1720, 1000, 1920, 1100},
       .changed = TRUE},
      {.name = "only up and down",
       .in = {1800, 1000, 2000, 1100},
       .adjustX = FALSE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {1800, 940, 2000, 1040},
       .changed = TRUE},
      {.name = "neither",
       .in = {1800, 1000, 2000, 1100},
       .adjustX = FALSE,
       .adjustY = FALSE,
       .relativeOnRight = false,
       .out = {1800, 1000, 2000, 1100},
       .changed = FALSE},
      {.name = "straddling goes to the screen it covers most",
       .in = {1850, 100, 2150, 200},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {1920, 100, 2220, 200},
       .changed = TRUE},
      {.name = "off every screen goes to the nearest",
       .in = {3500, 2000, 3600, 2100},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = false,
       .out = {3100, 884, 3200, 984},
       .changed = TRUE},
      {.name = "relative to a window goes to its screen",
       .in = {100, 100, 400, 300},
       .adjustX = TRUE,
       .adjustY = TRUE,
       .relativeOnRight = true,
       .out = {1920, 100, 2220, 300},
       .changed = TRUE},
  };
  HWND onRight = HiddenPlainWindow({2000, 100, 2300, 300});
  ASSERT_NE(onRight, nullptr);
  for (const RestrictRow& row : rows) {
    SCOPED_TRACE(row.name);
    RECT rc = row.in;
    BOOL changed = Skarn::CScreenInfo::RistrictRectInScreen(
        rc, row.adjustX, row.adjustY, row.relativeOnRight ? onRight : nullptr);
    EXPECT_EQ(changed, row.changed);
    EXPECT_TRUE(EqualRect(&rc, &row.out))
        << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom;
  }
  DestroyWindow(onRight);
}

TEST_F(ScreenPlacementTest, RestrictWithARelativeHandleThatIsNoWindowUsesTheRectangle) {
  RECT rc = {3100, 100, 3300, 200};
  HWND gone = HiddenPlainWindow({0, 0, 10, 10});
  DestroyWindow(gone);
  EXPECT_TRUE(Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE, gone));
  RECT want = {3000, 100, 3200, 200};
  EXPECT_TRUE(EqualRect(&rc, &want));
}

struct NearRow {
  const char* name;
  RECT in;
  BOOL workArea;
  RECT out;
};

TEST_F(ScreenPlacementTest, NearScreenOfARectangle) {
  const NearRow rows[] = {
      {"work area of the left screen", {10, 10, 50, 50}, TRUE, {0, 0, 1920, 1040}},
      {"whole left screen", {10, 10, 50, 50}, FALSE, {0, 0, 1920, 1080}},
      {"covers the right screen most", {1900, 10, 2100, 50}, TRUE, {1920, 0, 3200, 984}},
      {"below every screen, nearest the right one",
       {2500, 1500, 2600, 1600},
       FALSE,
       {1920, 0, 3200, 1024}},
  };
  for (const NearRow& row : rows) {
    SCOPED_TRACE(row.name);
    RECT got = Skarn::CScreenInfo::GetNearScreenRectByRect(row.in, row.workArea);
    EXPECT_TRUE(EqualRect(&got, &row.out))
        << got.left << "," << got.top << "," << got.right << "," << got.bottom;
  }
}

TEST_F(ScreenPlacementTest, MagicMarkIsSetAndRemovedApartFromOtherProperties) {
  HWND w = HiddenPlainWindow({0, 0, 100, 100});
  ASSERT_NE(w, nullptr);
  LPCWSTR mark = Skarn::MagicWindowPropertyName();
  ASSERT_TRUE(SetPropW(w, u"KAVOIMWND", reinterpret_cast<HANDLE>(1)));
  EXPECT_EQ(GetPropW(w, mark), nullptr);
  EXPECT_TRUE(Skarn::SetMagicWindowProperty(w));
  EXPECT_EQ(GetPropW(w, mark), reinterpret_cast<HANDLE>(1));
  EXPECT_TRUE(Skarn::RemoveMagicWindowProperty(w));
  EXPECT_EQ(GetPropW(w, mark), nullptr);
  EXPECT_FALSE(Skarn::RemoveMagicWindowProperty(w)) << "nothing left to remove";
  EXPECT_EQ(GetPropW(w, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1))
      << "the application's own mark is not the library's";
  RemovePropW(w, u"KAVOIMWND");
  DestroyWindow(w);
  EXPECT_FALSE(Skarn::SetMagicWindowProperty(w));
  EXPECT_FALSE(Skarn::RemoveMagicWindowProperty(w));
  EXPECT_FALSE(Skarn::SetMagicWindowProperty(nullptr));
}

}  // namespace
}  // namespace pt::testing
