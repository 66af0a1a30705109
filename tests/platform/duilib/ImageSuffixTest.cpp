// Image names with suffixes: tints, modulation and state pictures made from the resource
// library's pictures, and a button's foreground images per state.

#include <gtest/gtest.h>

#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/ResourceWindowFixture.h"
#include "testing/Drawing.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

using namespace DuiLib;

namespace {

// Each test gets its own manager, built after the base fixture is set up and destroyed before it.
// PixelOf answers 1 for a missing or empty picture and for a point outside it. That value cannot
// be mistaken for a real pixel: with alpha 0 a premultiplied colour has no blue left, so a
// transparent point reads 0.
class ImageSuffixTest : public pt::test::ResourceWindowFixture {
 protected:
  // The pixel at (x, y) of the picture a name stands for; 1 when there is none.
  uint32_t PixelOf(const WCHAR* name, int x, int y) {
    // The whole name, suffixes included, goes to the lookup, so the tests see the picture just as
    // a control naming it would.
    const TImageInfo* info = CRenderEngine::GetImageOfName(&pm, name, u"TKIMGRES");
    if (!info) return 1;
    pt::Image image = pt::ImageFromBitmap(info->hBitmap);
    if (image.Empty() || x >= image.Width() || y >= image.Height()) return 1;
    return image.Pixel(x, y);
  }
  CPaintManagerUI pm;
};

// The test circle is 24 px, r 10, of 0xFF34A853; round_bk's state pictures are opaque
// circles of 32 px.
constexpr uint32_t kCircleColour = 0xFF34A853;

}  // namespace

TEST_F(ImageSuffixTest, SuffixesChangeThePicture) {
  struct Row {
    const char* name;
    const WCHAR* image;
    int x, y;
    uint32_t expected;
  };
  // A tint replaces the colour and keeps the shape: half-transparent red, 0x80FF0000, is stored as
  // 0x80800000 because red is multiplied by the alpha. Modulation multiplies channel by channel,
  // so 0xFFFF0000 over 0xFF34A853 keeps red 0x34 and clears green and blue. A suffix that cannot
  // be read gives the plain picture, while a missing base picture gives none, whatever its suffix.
  const Row rows[] = {
      {.name = "plain",
       .image = u"platform_test_circle.svg",
       .x = 12,
       .y = 12,
       .expected = kCircleColour},
      {.name = "tint takes the colour",
       .image = u"platform_test_circle.svg|:#FF0E71EB",
       .x = 12,
       .y = 12,
       .expected = 0xFF0E71EB},
      {.name = "tint keeps the transparent corner",
       .image = u"platform_test_circle.svg|:#FF0E71EB",
       .x = 0,
       .y = 0,
       .expected = 0},
      {.name = "tint with half alpha, premultiplied",
       .image = u"platform_test_circle.svg|:#80FF0000",
       .x = 12,
       .y = 12,
       .expected = 0x80800000},
      {.name = "modulate by white keeps the picture",
       .image = u"platform_test_circle.svg|*#FFFFFFFF",
       .x = 12,
       .y = 12,
       .expected = kCircleColour},
      {.name = "modulate by black",
       .image = u"platform_test_circle.svg|*#FF000000",
       .x = 12,
       .y = 12,
       .expected = 0xFF000000},
      {.name = "modulate per channel",
       .image = u"platform_test_circle.svg|*#FFFF0000",
       .x = 12,
       .y = 12,
       .expected = 0xFF340000},
      {.name = "state picture",
       .image = u"round_bk.svg?press",
       .x = 16,
       .y = 16,
       .expected = 0xFFDCDCE6},
      {.name = "another state picture",
       .image = u"round_bk.svg?selected_press",
       .x = 16,
       .y = 16,
       .expected = 0xFF0E5FC4},
      {.name = "state without its own picture is the plain one",
       .image = u"platform_test_circle.svg?selected",
       .x = 12,
       .y = 12,
       .expected = kCircleColour},
      {.name = "hover state picture",
       .image = u"ADD_CALENDAR.SVG?hover",
       .x = 2,
       .y = 4,
       .expected = 0xFF0E71EB},
      {.name = "its plain picture",
       .image = u"ADD_CALENDAR.SVG",
       .x = 2,
       .y = 4,
       .expected = 0xFF232333},
      {.name = "hover state without its own picture",
       .image = u"round_bk.svg?hover",
       .x = 16,
       .y = 16,
       .expected = 0xFFEDEDF4},
      {.name = "unknown state suffix",
       .image = u"round_bk.svg?focus",
       .x = 16,
       .y = 16,
       .expected = 0xFFEDEDF4},
      {.name = "unknown bar suffix",
       .image = u"platform_test_circle.svg|r90",
       .x = 12,
       .y = 12,
       .expected = kCircleColour},
      {.name = "colour that is no hex number",
       .image = u"platform_test_circle.svg|:#GG0000",
       .x = 12,
       .y = 12,
       .expected = kCircleColour},
      {.name = "colour too long",
       .image = u"platform_test_circle.svg|:#FF0E71EB00",
       .x = 12,
       .y = 12,
       .expected = kCircleColour},
      {.name = "empty tint",
       .image = u"platform_test_circle.svg|:#",
       .x = 12,
       .y = 12,
       .expected = kCircleColour},
      {.name = "state and tint",
       .image = u"round_bk.svg?press|:#FF0000FF",
       .x = 16,
       .y = 16,
       .expected = 0xFF0000FF},
      {.name = "missing picture",
       .image = u"no_such_picture.svg|:#FF0E71EB",
       .x = 0,
       .y = 0,
       .expected = 1},
  };
  // The rows share one manager, so pictures made for earlier rows already exist when later rows
  // ask for the plain one.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PixelOf(row.image, row.x, row.y), row.expected);
  }
}

TEST_F(ImageSuffixTest, VariantIsMadeOnceAndKeptUnderItsFullName) {
  const TImageInfo* first =
      CRenderEngine::GetImageOfName(&pm, u"platform_test_circle.svg|:#FF0E71EB", u"TKIMGRES");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->nX, 24);
  EXPECT_EQ(first->nY, 24);
  // Comparing the pointers, not the pixels, shows that the second request is answered with the
  // stored picture and not with an equal new one.
  EXPECT_EQ(CRenderEngine::GetImageOfName(&pm, u"platform_test_circle.svg|:#FF0E71EB", u"TKIMGRES"),
            first);
  // The plain picture is not changed by its variants.
  EXPECT_EQ(PixelOf(u"platform_test_circle.svg", 12, 12), kCircleColour);
}

TEST_F(ImageSuffixTest, ButtonDrawsTheForegroundOfItsState) {
  auto* button = new CButtonUI;
  // The button is handed to the manager here, and the test does not delete it afterwards.
  pm.AttachDialog(button);
  button->SetPos({0, 0, 32, 32});
  button->SetHotImage(u"res='round_bk.svg' restype='TKIMGRES'");
  button->SetForeImage(u"res='platform_test_circle.svg' restype='TKIMGRES'");
  button->SetHotForeImage(u"res='platform_test_circle.svg|:#FF0000FF' restype='TKIMGRES'");
  button->SetPushedForeImage(u"res='platform_test_circle.svg|:#FFFF0000' restype='TKIMGRES'");
  button->SetDisabledForeImage(u"res='platform_test_circle.svg|:#FF808080' restype='TKIMGRES'");
  // What the pictures drawn show at the circle's centre, in order.
  auto drawn = [&] {
    // Each call paints onto a new surface, so the result holds only the pictures of the button's
    // current state.
    HDC dc = pt::CreateRecordingDC(32, 32, 96);
    button->DoPaint(dc, {0, 0, 32, 32});
    std::vector<uint32_t> centres;
    for (const auto& item : pt::testing::DisplayList(dc)) {
      if (item.kind != pt::DisplayKind::Image || !item.image) continue;
      // The centre is worked out from each picture's own size, so pictures of 24 and 32 pixels can
      // be read the same way. Only the values are kept, which lets the surface be deleted before
      // they are compared.
      centres.push_back(item.image->Pixel(item.image->Width() / 2, item.image->Height() / 2));
    }
    DeleteDC(dc);
    return centres;
  };
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{kCircleColour}));
  TEventUI enter = {};
  enter.Type = UIEVENT_MOUSEENTER;
  button->DoEvent(enter);
  // The hot background first, the hot foreground over it.
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{0xFFEDEDF4, 0xFF0000FF}));
  TEventUI down = {};
  down.Type = UIEVENT_BUTTONDOWN;
  // The point lies inside the button's 32 x 32 rectangle, so the press counts as one on the
  // button.
  down.ptMouse = {5, 5};
  button->DoEvent(down);
  // No pushed background is set, so the hot one stays beneath, and only the foreground changes to
  // the pushed picture.
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{0xFFEDEDF4, 0xFFFF0000}));
  // Disabling takes away the hot background as well, although the pointer never left the button.
  button->SetEnabled(false);
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{0xFF808080}));
  // Disabled without a disabled foreground: none, rather than a pressable-looking icon.
  button->SetDisabledForeImage(u"");
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{}));
  // The hot background is still set, but the last check expects the plain foreground alone.
  // Enabling the button again must therefore not bring back the earlier hover or press.
  button->SetEnabled(true);
  button->SetAttribute(u"hotforeimage", u"");
  button->SetAttribute(u"pushedforeimage", u"");
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{kCircleColour}));
}

TEST(HighDpiPoints, ScreenAndClientOfAWindow) {
  pt::testing::ResetDesktop();
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"PtHighDpiPoints";
  RegisterClassExW(&wc);
  // A popup without border or caption has its client area start at the window's own corner, (100,
  // 50). The screen point (130, 70) is therefore (30, 20) in client coordinates.
  HWND hwnd = CreateWindowExW(0, u"PtHighDpiPoints", u"", WS_POPUP, 100, 50, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  POINT pt = {130, 70};
  // The scale of 150 must not change the result: the offsets stay 30 and 20 and are not multiplied
  // or divided.
  EXPECT_TRUE(CHighDpi::ScreenToClientHdpi(hwnd, &pt, 150));
  EXPECT_EQ(pt.x, 30);
  EXPECT_EQ(pt.y, 20);
  EXPECT_TRUE(CHighDpi::ClientToScreenHdpi(hwnd, &pt, 150));
  EXPECT_EQ(pt.x, 130);
  EXPECT_EQ(pt.y, 70);
  // A null point and a scale of zero are refused with FALSE.
  EXPECT_FALSE(CHighDpi::ScreenToClientHdpi(hwnd, nullptr, 100));
  EXPECT_FALSE(CHighDpi::ScreenToClientHdpi(hwnd, &pt, 0));
  DestroyWindow(hwnd);
  // The handle no longer names a window, so the call fails and must leave the point as the round
  // trip left it.
  EXPECT_FALSE(CHighDpi::ClientToScreenHdpi(hwnd, &pt, 100));
  EXPECT_EQ(pt.x, 130);
  pt::testing::ResetDesktop();
}

TEST_F(ImageSuffixTest, ButtonDrawsItsIconInEveryStateUnderTheForeground) {
  auto* button = new CButtonUI;
  pm.AttachDialog(button);
  button->SetPos({0, 0, 32, 32});
  // The icon is set here through its attribute name and cleared further down through the setter,
  // so both ways must reach the same image.
  button->SetAttribute(u"forestatusimage",
                       u"res='platform_test_circle.svg|:#FF0000FF' restype='TKIMGRES'");
  button->SetForeImage(u"res='platform_test_circle.svg' restype='TKIMGRES'");
  // The pictures are listed in drawing order, which is what shows that the icon lies under the
  // foreground.
  auto drawn = [&] {
    HDC dc = pt::CreateRecordingDC(32, 32, 96);
    button->DoPaint(dc, {0, 0, 32, 32});
    std::vector<uint32_t> centres;
    for (const auto& item : pt::testing::DisplayList(dc)) {
      if (item.kind != pt::DisplayKind::Image || !item.image) continue;
      centres.push_back(item.image->Pixel(item.image->Width() / 2, item.image->Height() / 2));
    }
    DeleteDC(dc);
    return centres;
  };
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{0xFF0000FF, kCircleColour}));
  // Disabled without a disabled foreground the icon still shows: it names the button.
  button->SetEnabled(false);
  // The foreground disappears with the disabled state, and the icon is the one picture left.
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{0xFF0000FF}));
  // Once the icon is cleared too, the disabled button draws no picture at all, so the plain
  // foreground does not step in for it.
  button->SetForeStatusImage(u"");
  EXPECT_EQ(drawn(), (std::vector<uint32_t>{}));
}
