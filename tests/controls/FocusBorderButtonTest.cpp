// The focus-border button frames its focus inside its focus padding, in its focus colour or
// the high-contrast frame colour, moved 2 px inside when high contrast has no padding.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controls/ControlFactory.h"
#include "controls/FocusBorderButton.h"
#include "duilib/UIlib.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"

namespace {

struct Row {
  const char* name;
  bool highContrast;
  bool focused;
  RECT padding;
  RECT frame;  // the focus frame's bounds, or empty for none
};

class FocusBorderButtonTest : public ::testing::TestWithParam<Row> {
 protected:
  void TearDown() override { pt::testing::SetHighContrast(false); }
};

// The bounds of what the frame filled, beyond the button's own drawing.
RECT FrameBounds(HDC dc) {
  RECT out = {0, 0, 0, 0};
  bool any = false;
  for (const auto& it : pt::testing::DisplayList(dc)) {
    if (it.kind != pt::DisplayKind::FillRect && it.kind != pt::DisplayKind::FrameRect) continue;
    if (!any) out = it.rect;
    out = {std::min(out.left, it.rect.left), std::min(out.top, it.rect.top),
           std::max(out.right, it.rect.right), std::max(out.bottom, it.rect.bottom)};
    any = true;
  }
  return out;
}

TEST_P(FocusBorderButtonTest, FramesTheFocus) {
  const Row& row = GetParam();
  pt::testing::SetHighContrast(row.highContrast);
  DuiLib::CPaintManagerUI pm;
  auto* button = static_cast<CFocusBorderButton*>(CreateCommonControl(u"FocusBorderButton"));
  ASSERT_NE(button, nullptr);
  pm.AttachDialog(button);
  button->SetFocusPadding(row.padding);
  button->SetPos({0, 0, 100, 40});
  if (row.focused) pm.SetFocus(button);
  HDC dc = pt::CreateRecordingDC(100, 40, 96);
  button->PaintBorder(dc);
  RECT got = FrameBounds(dc);
  EXPECT_EQ(got.left, row.frame.left);
  EXPECT_EQ(got.top, row.frame.top);
  EXPECT_EQ(got.right, row.frame.right);
  EXPECT_EQ(got.bottom, row.frame.bottom);
  DeleteDC(dc);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FocusBorderButtonTest,
    ::testing::Values(Row{"unfocused", false, false, {0, 0, 0, 0}, {0, 0, 0, 0}},
                      Row{"focused", false, true, {0, 0, 0, 0}, {0, 0, 100, 40}},
                      Row{"padding", false, true, {3, 4, 5, 6}, {3, 4, 95, 34}},
                      Row{"contrast_no_padding", true, true, {0, 0, 0, 0}, {2, 2, 98, 38}},
                      Row{"contrast_padding", true, true, {1, 1, 1, 1}, {1, 1, 99, 39}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
