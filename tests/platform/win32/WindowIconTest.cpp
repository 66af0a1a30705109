// A window's own icons: WM_SETICON gives a big or small one and answers the one it replaces,
// WM_GETICON reads them back (ICON_SMALL2 falls back to the big icon), and the window never
// owns them.

#include "support/platform/DesktopFixture.h"
#include "support/platform/ResourceLibrary.h"
#include "win32/Win32.h"

namespace pt::testing {
namespace {

class WindowIconTest : public DesktopFixture {};

// Makes a handle from a number, enough where the window only stores and returns it.
HICON FakeIcon(uintptr_t value) { return reinterpret_cast<HICON>(value); }

// Answers the icon replaced, or 0 when that kind had none.
LRESULT SetIcon(HWND hwnd, WPARAM kind, HICON icon) {
  return SendMessageW(hwnd, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
}

HICON GetIcon(HWND hwnd, WPARAM kind) {
  return reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, kind, 0));
}

TEST_F(WindowIconTest, SetIconKeepsEachKindAndAnswersThePreviousOne) {
  HWND hwnd = PlainPopup({0, 0, 100, 100}, WS_OVERLAPPEDWINDOW);
  for (WPARAM kind : {ICON_BIG, ICON_SMALL, ICON_SMALL2})
    EXPECT_EQ(GetIcon(hwnd, kind), nullptr) << "a new window has no icon of its own";

  EXPECT_EQ(SetIcon(hwnd, ICON_BIG, FakeIcon(0x11)), 0);
  EXPECT_EQ(GetIcon(hwnd, ICON_BIG), FakeIcon(0x11));
  EXPECT_EQ(GetIcon(hwnd, ICON_SMALL), nullptr);
  EXPECT_EQ(GetIcon(hwnd, ICON_SMALL2), FakeIcon(0x11)) << "derived from the big icon";

  // Once a small icon is set, ICON_SMALL2 answers it instead of the big one.
  EXPECT_EQ(SetIcon(hwnd, ICON_SMALL, FakeIcon(0x22)), 0);
  EXPECT_EQ(GetIcon(hwnd, ICON_SMALL2), FakeIcon(0x22));
  EXPECT_EQ(SetIcon(hwnd, ICON_BIG, FakeIcon(0x33)), reinterpret_cast<LRESULT>(FakeIcon(0x11)));
  // A null icon removes the big one and still answers what was there, 0x33.
  EXPECT_EQ(SetIcon(hwnd, ICON_BIG, nullptr), reinterpret_cast<LRESULT>(FakeIcon(0x33)));
  EXPECT_EQ(GetIcon(hwnd, ICON_BIG), nullptr);
  EXPECT_EQ(GetIcon(hwnd, ICON_SMALL), FakeIcon(0x22)) << "the kinds are apart";

  // An unknown kind stores nothing, so reading it back gives null.
  EXPECT_EQ(SetIcon(hwnd, 7, FakeIcon(0x44)), 0) << "no such kind";
  EXPECT_EQ(GetIcon(hwnd, 7), nullptr);
  DestroyWindow(hwnd);
}

TEST_F(WindowIconTest, AWindowDoesNotDestroyTheIconItWasGiven) {
  HMODULE lib = pt::test::ResourceLibrary();
  ASSERT_NE(lib, nullptr);
  // Loaded without LR_SHARED, so the icon belongs to the test, which destroys it at the end.
  HICON icon = static_cast<HICON>(LoadImageW(lib, MAKEINTRESOURCEW(4014), IMAGE_ICON, 48, 48, 0));
  ASSERT_NE(icon, nullptr);
  HWND hwnd = PlainPopup({0, 0, 100, 100}, WS_OVERLAPPEDWINDOW);
  SetIcon(hwnd, ICON_BIG, icon);
  DestroyWindow(hwnd);
  ICONINFO info{};
  // GetIconInfo succeeds only on a live icon. It hands out new bitmaps that the caller must
  // delete.
  ASSERT_TRUE(GetIconInfo(icon, &info)) << "the icon outlives the window";
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // Success here shows that destroying the window had not already freed the icon.
  EXPECT_TRUE(DestroyIcon(icon));
}

}  // namespace
}  // namespace pt::testing
