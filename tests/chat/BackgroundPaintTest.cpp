// The main window leaves out the backgrounds its children hide, and shows the same pixels
// as when it paints every one of them: with the chat list, and with a chat open. A part of
// it painted alone shows there the pixels of a whole paint.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "MessagePanelFixture.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "module/ModuleAccessors.h"
#include "support/platform/BackgroundCoverTestApi.h"
#include "support/platform/UiSnapshot.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace pt::test {
namespace {

// The window's whole surface painted in a colour no control uses.
void Scribble(HWND hwnd, HDC dc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  HBRUSH scribble = CreateSolidBrush(RGB(255, 0, 255));
  FillRect(dc, &client, scribble);
  DeleteObject(scribble);
}

// The window painted whole over a surface scribbled first, so a pixel the paint leaves
// alone shows as the scribble.
pt::Image PaintAfresh(HWND hwnd) {
  HDC dc = GetDC(hwnd);
  Scribble(hwnd, dc);
  ReleaseDC(hwnd, dc);
  InvalidateRect(hwnd, nullptr, FALSE);
  return UiImage(hwnd);
}

// Only `part` of the window painted, over a surface scribbled first, as a paint of that
// invalid part paints it: the control tree asked for that rectangle under a clip to it.
pt::Image PaintPart(HWND hwnd, DuiLib::CPaintManagerUI* pm, const RECT& part) {
  HDC dc = GetDC(hwnd);
  Scribble(hwnd, dc);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
  pm->GetRoot()->DoPaint(dc, part);
  RestoreDC(dc, saved);
  pt::Image image = pt::ImageFromDc(dc);
  ReleaseDC(hwnd, dc);
  return image;
}

// Only `part` of the window invalidated, over a surface scribbled first, and painted as the
// window paints what is invalid: through WM_PAINT.
pt::Image RepaintPart(HWND hwnd, const RECT& part) {
  UpdateWindow(hwnd);  // what was invalid before
  HDC dc = GetDC(hwnd);
  Scribble(hwnd, dc);
  ReleaseDC(hwnd, dc);
  InvalidateRect(hwnd, &part, FALSE);
  UpdateWindow(hwnd);
  dc = GetDC(hwnd);
  pt::Image image = pt::ImageFromDc(dc);
  ReleaseDC(hwnd, dc);
  return image;
}

// Empty when both paints agree within `within` (everywhere when null); otherwise where and
// how they first differ.
std::string FirstDifference(const pt::Image& skipping, const pt::Image& every,
                            const RECT* within = nullptr) {
  if (skipping.Width() != every.Width() || skipping.Height() != every.Height())
    return "the sizes differ";
  if (skipping.Empty()) return "nothing was painted";
  const RECT all{0, 0, every.Width(), every.Height()};
  const RECT& area = within ? *within : all;
  int differing = 0;
  std::string first;
  for (int y = std::max<LONG>(0, area.top); y < std::min<LONG>(every.Height(), area.bottom); ++y)
    for (int x = std::max<LONG>(0, area.left); x < std::min<LONG>(every.Width(), area.right); ++x) {
      const size_t i = static_cast<size_t>(y) * every.Width() + x;
      if (skipping.Pixels()[i] == every.Pixels()[i]) continue;
      if (differing++ == 0)
        first = "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                std::to_string(skipping.Pixels()[i]) + " instead of " +
                std::to_string(every.Pixels()[i]);
    }
  return differing ? std::to_string(differing) + " pixels differ, first " + first : "";
}

class BackgroundPaintTest : public MessagePanelFixture {
 protected:
  void ExpectSamePixels(const char* what) {
    SCOPED_TRACE(what);
    HWND main = FindWindowOfClass(kMainFrameClass);
    ASSERT_NE(main, nullptr);
    pt::Image every;
    {
      DuiLib::CPaintEveryBackground all;
      every = PaintAfresh(main);
    }
    const pt::Image skipping = PaintAfresh(main);
    EXPECT_EQ(FirstDifference(skipping, every), "");
  }

  // Each part of the window painted alone shows within it the pixels of a whole paint:
  // controls partly inside it are cut, not left out or shifted. By message: the part made
  // invalid and painted by the window, which paints nothing outside it.
  void ExpectPartsLikeWhole(const char* what, bool byMessage = false) {
    SCOPED_TRACE(what);
    HWND main = FindWindowOfClass(kMainFrameClass);
    ASSERT_NE(main, nullptr);
    CMainFrameController* controller = GetMainFrameController();
    ASSERT_NE(controller, nullptr);
    DuiLib::CPaintManagerUI* pm = controller->GetMainFrameWindow()->GetPaintManager();
    const pt::Image whole = PaintAfresh(main);
    RECT client{};
    GetClientRect(main, &client);
    const LONG w = client.right, h = client.bottom;
    const struct {
      const char* name;
      RECT part;
    } parts[] = {
        {"a band across the window's middle", {0, h / 2 - 20, w, h / 2 + 20}},
        {"a column across the chat list's edge", {w / 5, 0, w / 5 + 90, h}},
        {"a small square inside a row", {40, 130, 57, 147}},
        {"the bottom-right corner past the edges", {w - 30, h - 30, w + 50, h + 50}},
        {"one pixel", {w / 2, h / 3, w / 2 + 1, h / 3 + 1}},
    };
    for (const auto& row : parts) {
      SCOPED_TRACE(row.name);
      const pt::Image part =
          byMessage ? RepaintPart(main, row.part) : PaintPart(main, pm, row.part);
      EXPECT_EQ(FirstDifference(part, whole, &row.part), "");
      EXPECT_EQ(part.Pixel(row.part.left > 0 ? 0 : w - 1, row.part.top > 0 ? 0 : h - 1),
                0xFFFF00FFu)
          << "only the part was painted";
    }
  }
};

TEST_F(BackgroundPaintTest, LeavingHiddenBackgroundsOutKeepsEveryPixel) {
  Advance(1000);  // the chat list's first reload
  Pump();
  ExpectSamePixels("the main window with the chat list");
  ASSERT_NE(Open(u"pat@sim.local"), nullptr);
  ExpectSamePixels("an open chat");
}

TEST_F(BackgroundPaintTest, PaintingAPartGivesThePixelsOfAWholePaintThere) {
  Advance(1000);
  Pump();
  ExpectPartsLikeWhole("the main window with the chat list");
  ASSERT_NE(Open(u"pat@sim.local"), nullptr);
  ExpectPartsLikeWhole("an open chat");
}

TEST_F(BackgroundPaintTest, RepaintingAnInvalidPartGivesThePixelsOfAWholePaintThere) {
  Advance(1000);
  Pump();
  ExpectPartsLikeWhole("the main window with the chat list", true);
  ASSERT_NE(Open(u"pat@sim.local"), nullptr);
  ExpectPartsLikeWhole("an open chat", true);
}

}  // namespace
}  // namespace pt::test
