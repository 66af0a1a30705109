// The animated button's frame: a slice of the strip at the frame's own size, placed beside
// the text in the room the text padding leaves at the left, or centred on the button when
// that room is too small, at any DPI.

#include <gtest/gtest.h>

#include <string>

#include "duilib/UIlib.h"
#include "skarn/AnimateButtonUI.h"
#include "support/platform/ResourceWindowFixture.h"
#include "win32/Win32.h"

namespace {

// The strip of the module's join button: 60 frames of 24 x 24.
constexpr WCHAR kStrip[] = u"REJOINING_SPINNING.PNG";

struct FrameRow {
  const char* name;
  const char16_t* attributes;
  SIZE button;  // logical
  RECT dest;    // logical, relative to the button
};

const FrameRow kFrameRows[] = {
    {"in the left padding beside the text",
     u"textpadding=\"40,0,16,0\"",
     {104, 40},
     {8, 8, 32, 32}},
    {"a padding just the frame's width", u"textpadding=\"24,0,0,0\"", {104, 40}, {0, 8, 24, 32}},
    {"no room at the left: centred on the button",
     u"textpadding=\"8,0,8,0\"",
     {100, 30},
     {38, 3, 62, 27}},
    {"no padding at all", u"", {24, 24}, {0, 0, 24, 24}},
};

std::string Show(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

using AnimateButtonTest = pt::test::ResourceWindowFixture;

TEST_F(AnimateButtonTest, FrameKeepsItsSizeBesideTheTextAt96And144Dpi) {
  for (int dpi : {96, 144}) {
    for (const FrameRow& row : kFrameRows) {
      SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(dpi) + " DPI");
      DuiLib::CPaintManagerUI pm;
      pm.SetDPI(dpi);
      Skarn::AnimateButtonUI button;
      button.SetManager(&pm, nullptr, false);
      button.ApplyAttributeList(row.attributes);
      button.SetAnimationImage(kStrip, 60, RECT{}, 20, 0);
      button.SetPos(pm.GetDPIObj()->ToPixel(RECT{0, 0, row.button.cx, row.button.cy}));
      DuiLib::TDrawInfo drawn;
      drawn.Parse(button.GetForeImage());
      EXPECT_EQ(Show(drawn.rcDest), Show(row.dest));
      EXPECT_EQ(Show(drawn.rcSource), Show(RECT{0, 0, 24, 24})) << "the first frame's slice";
    }
  }
}

TEST_F(AnimateButtonTest, EachFrameMovesTheSliceAndKeepsThePlace) {
  DuiLib::CPaintManagerUI pm;
  Skarn::AnimateButtonUI button;
  button.SetManager(&pm, nullptr, false);
  button.ApplyAttributeList(u"textpadding=\"40,0,16,0\"");
  button.SetAnimationImage(kStrip, 60, RECT{}, 20, 0);
  // Before the button has a place the frame has none of its own either.
  DuiLib::TDrawInfo drawn;
  drawn.Parse(button.GetForeImage());
  EXPECT_EQ(Show(drawn.rcDest), Show(RECT{}));

  button.SetPos(RECT{0, 0, 104, 40});
  DuiLib::TEventUI tick = {};
  tick.Type = DuiLib::UIEVENT_TIMER;
  tick.wParam = Skarn::AnimateButtonUI::kFrameTimerId;
  button.DoEvent(tick);
  button.DoEvent(tick);
  drawn.Parse(button.GetForeImage());
  EXPECT_EQ(Show(drawn.rcSource), Show(RECT{48, 0, 72, 24}));
  EXPECT_EQ(Show(drawn.rcDest), Show(RECT{8, 8, 32, 32}));

  // A wider button keeps the frame in the padding's room; a taller one recentres it.
  button.SetPos(RECT{0, 0, 200, 60});
  drawn.Parse(button.GetForeImage());
  EXPECT_EQ(Show(drawn.rcDest), Show(RECT{8, 18, 32, 42}));
}

}  // namespace
