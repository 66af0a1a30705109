// The automatic tooltip of a label: its whole text while the label is too narrow to show it
// (its width less its text padding), nothing while it fits, and a stale tooltip replaced in
// either case.

#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "skarn/AccHelper.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Drawing.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

class SkarnAutoToolTip : public pt::testing::DesktopFixture {};

TEST_F(SkarnAutoToolTip, ACutTextBecomesTheTooltipAndAFittingOneClearsIt) {
  pt::testing::ScopedFixedMetrics metrics;
  HWND hwnd = pt::testing::PlainPopup({0, 0, 600, 100});
  ASSERT_NE(hwnd, nullptr);
  DuiLib::CPaintManagerUI pm;
  pm.Init(hwnd);
  struct Row {
    const char* name;
    const char16_t* text;
    int width;
    RECT textPadding;
    bool cut;
  };
  const Row rows[] = {
      {.name = "fits", .text = u"Jump", .width = 400, .textPadding = {0, 0, 0, 0}, .cut = false},
      {.name = "too narrow",
       .text = u"Jump to the message in its chat",
       .width = 30,
       .textPadding = {0, 0, 0, 0},
       .cut = true},
      {.name = "the padding takes the room",
       .text = u"Jump",
       .width = 400,
       .textPadding = {200, 0, 199, 0},
       .cut = true},
      {.name = "no text", .text = u"", .width = 10, .textPadding = {0, 0, 0, 0}, .cut = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::CLabelUI label;
    label.SetManager(&pm, nullptr, false);
    label.SetText(row.text);
    label.SetTextPadding(row.textPadding);
    label.SetToolTip(u"stale");
    label.SetPos({0, 0, row.width, 23}, false);
    Skarn::CAccHelper::AutoToolTipLabel(&label);
    EXPECT_EQ(std::u16string(label.GetToolTip().GetData()), row.cut ? row.text : u"");
  }
  Skarn::CAccHelper::AutoToolTipLabel(nullptr);
  DestroyWindow(hwnd);
}

}  // namespace
