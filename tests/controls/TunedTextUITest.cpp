// The tuned text sizes itself to its text plus its text padding; a single-line one fixes that
// size whenever its text changes. Its links make it a pointer target and a Tab stop.

#include <gtest/gtest.h>

#include <memory>

#include "ControlsTestHelpers.h"
#include "controls/ControlFactory.h"
#include "controls/TunedTextUI.h"
#include "duilib/UIlib.h"
#include "testing/Drawing.h"

namespace {

using controls_test::FixedMetrics;

// Builds the control through the factory and attaches it to a manager whose font 0 has size 10, so
// that widths follow from fixed metrics.
class TunedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm.AddFont(0, u"Segoe UI", 10, false, false, false);
    text = static_cast<CTunedTextUI*>(CreateCommonControl(u"TunedText"));
    pm.AttachDialog(text);
    text->SetFont(0);
    // The order is left, top, right, bottom: 5 pixels are added to the width and 5 to the height.
    text->SetTextPadding({2, 1, 3, 4});
  }
  // Declared before the manager, so it is constructed first and destroyed last.
  FixedMetrics fixed;
  DuiLib::CPaintManagerUI pm;
  CTunedTextUI* text = nullptr;
};

// Three characters give 18 + 5 = 23 and eight give 48 + 5 = 53; the second text shows that the
// fixed width follows each change.
TEST_F(TunedTextTest, SingleLineGrowsWithItsText) {
  text->SetTextStyle(DT_SINGLELINE | DT_VCENTER);
  const int advance = 6;  // round(0.6 x 10)
  text->SetText(u"abc");
  EXPECT_EQ(text->GetFixedWidth(true), 3 * advance + 2 + 3);
  EXPECT_EQ(text->GetFixedHeight(true), 12 + 1 + 4);
  text->SetText(u"abcdefgh");
  EXPECT_EQ(text->GetFixedWidth(true), 8 * advance + 2 + 3);
}

// Without the single-line style the fixed width stays 0. Sizes set explicitly then win over the
// measured text.
TEST_F(TunedTextTest, MultiLineKeepsItsSizeAndFixedSizesWin) {
  text->SetText(u"abc");
  EXPECT_EQ(text->GetFixedWidth(true), 0);
  text->SetFixedWidth(40, true);
  text->SetFixedHeight(30, true);
  const SIZE fixedSize = text->EstimateSize({9999, 9999}, true);
  EXPECT_EQ(fixedSize.cx, 40);
  EXPECT_EQ(fixedSize.cy, 30);
}

TEST_F(TunedTextTest, LinksMakeItATarget) {
  EXPECT_EQ(text->GetControlFlags() & (UIFLAG_SETCURSOR | UIFLAG_TABSTOP), 0u);
  text->SetText(u"see {a http://x}here{/a}");
  EXPECT_EQ(text->GetControlFlags() & (UIFLAG_SETCURSOR | UIFLAG_TABSTOP),
            UIFLAG_SETCURSOR | UIFLAG_TABSTOP);
  // Turning the keyboard off removes just the Tab stop; disabling the control removes the pointer
  // flag too.
  text->SetKeyboardEnabled(false);
  EXPECT_EQ(text->GetControlFlags() & (UIFLAG_SETCURSOR | UIFLAG_TABSTOP), UIFLAG_SETCURSOR);
  text->SetEnabled(false);
  EXPECT_EQ(text->GetControlFlags() & (UIFLAG_SETCURSOR | UIFLAG_TABSTOP), 0u);
}

// A control without a manager has no font to measure with, so its size is zero even with text.
TEST(TunedText, WithoutManagerMeasuresNothing) {
  CTunedTextUI text;
  text.SetText(u"abc");
  const SIZE size = text.EstimateSize({100, 100});
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 0);
}

}  // namespace
