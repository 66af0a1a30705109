// The main window leaves out the backgrounds its children hide, and shows the same pixels
// as when it paints every one of them: with the chat list, and with a chat open.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "MessagePanelFixture.h"
#include "support/platform/BackgroundCoverTestApi.h"
#include "support/platform/UiSnapshot.h"
#include "win32/Win32.h"

namespace pt::test {
namespace {

// The window painted whole over a surface scribbled first, so a pixel the paint leaves
// alone shows as the scribble.
pt::Image PaintAfresh(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  HDC dc = GetDC(hwnd);
  HBRUSH scribble = CreateSolidBrush(RGB(255, 0, 255));
  FillRect(dc, &client, scribble);
  DeleteObject(scribble);
  ReleaseDC(hwnd, dc);
  InvalidateRect(hwnd, nullptr, FALSE);
  return UiImage(hwnd);
}

// Empty when both paints agree; otherwise where and how they first differ.
std::string FirstDifference(const pt::Image& skipping, const pt::Image& every) {
  if (skipping.Width() != every.Width() || skipping.Height() != every.Height())
    return "the sizes differ";
  if (skipping.Empty()) return "nothing was painted";
  int differing = 0;
  std::string first;
  for (int y = 0; y < every.Height(); ++y)
    for (int x = 0; x < every.Width(); ++x) {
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
};

TEST_F(BackgroundPaintTest, LeavingHiddenBackgroundsOutKeepsEveryPixel) {
  Advance(1000);  // the chat list's first reload
  Pump();
  ExpectSamePixels("the main window with the chat list");
  ASSERT_NE(Open(u"pat@sim.local"), nullptr);
  ExpectSamePixels("an open chat");
}

}  // namespace
}  // namespace pt::test
