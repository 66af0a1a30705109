// Window implementations made with Create: the class they are made of (named, or one of
// their own), the styles they get when given none, and where they start without a
// rectangle.

#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "win32/Atl.h"

namespace pt::testing {
namespace {

std::u16string ClassOf(HWND hwnd) {
  WCHAR name[128] = {};
  GetClassNameW(hwnd, name, 128);
  return name;
}

std::vector<LONG> RectOf(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return {rc.left, rc.top, rc.right, rc.bottom};
}

// Answers WM_USER, so a test can tell that the map has the window.
template <class T, class Traits>
class CAnswering : public ATL::CWindowImpl<T, ATL::CWindow, Traits> {
 public:
  BOOL ProcessWindowMessage(HWND, UINT uMsg, WPARAM, LPARAM, LRESULT& lResult,
                            DWORD dwMsgMapID) override {
    if (dwMsgMapID != 0 || uMsg != WM_USER) return FALSE;
    lResult = 7;
    return TRUE;
  }
};

class CNamedImpl : public CAnswering<CNamedImpl, ATL::CNullTraits> {
 public:
  static LPCWSTR GetWndClassNameStatic() { return u"PtTestNamedImpl"; }
};
class CUnnamedImpl : public CAnswering<CUnnamedImpl, ATL::CNullTraits> {};
class COtherUnnamedImpl : public CAnswering<COtherUnnamedImpl, ATL::CNullTraits> {};
class CControlImpl : public CAnswering<CControlImpl, ATL::CControlWinTraits> {};

class AtlWindowImplTest : public DesktopFixture {};

TEST_F(AtlWindowImplTest, ANamedClassOrOneOfItsOwnPerImplementation) {
  CNamedImpl named;
  CUnnamedImpl first, second;
  COtherUnnamedImpl other;
  const RECT rc{10, 20, 110, 70};
  ASSERT_NE(named.Create(nullptr, rc, u"named", WS_POPUP), nullptr);
  ASSERT_NE(first.Create(nullptr, rc, nullptr, WS_POPUP), nullptr);
  ASSERT_NE(second.Create(nullptr, rc, nullptr, WS_POPUP), nullptr);
  ASSERT_NE(other.Create(nullptr, rc, nullptr, WS_POPUP), nullptr);

  EXPECT_EQ(ClassOf(named), u"PtTestNamedImpl");
  EXPECT_EQ(ClassOf(first).rfind(u"ATL:", 0), 0u) << "a generated name";
  EXPECT_EQ(ClassOf(first), ClassOf(second)) << "one class per implementation";
  EXPECT_NE(ClassOf(first), ClassOf(other)) << "each implementation its own";
  WCHAR text[16] = {};
  GetWindowTextW(named, text, 16);
  EXPECT_EQ(std::u16string(text), u"named");
  EXPECT_EQ(RectOf(named), (std::vector<LONG>{10, 20, 110, 70}));

  // Each window's messages reach its own object's map, also for a shared generated class.
  for (HWND hwnd : {named.m_hWnd, first.m_hWnd, second.m_hWnd, other.m_hWnd})
    EXPECT_EQ(SendMessageW(hwnd, WM_USER, 0, 0), 7);
  EXPECT_EQ(named.Create(nullptr, rc, u"again", WS_POPUP), nullptr) << "one window per object";

  named.DestroyWindow();
  first.DestroyWindow();
  second.DestroyWindow();
  other.DestroyWindow();
}

TEST_F(AtlWindowImplTest, StylesFromTheTraitsWhenGivenNone) {
  HWND parent = PlainPopup({0, 0, 400, 300}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(parent, nullptr);
  const RECT rc{5, 5, 50, 50};
  {
    // The control traits: a visible clipping child, which needs its parent.
    CControlImpl lone;
    EXPECT_EQ(lone.Create(nullptr, rc), nullptr);
    EXPECT_FALSE(lone.IsWindow());
  }
  CControlImpl child;
  ASSERT_NE(child.Create(parent, rc), nullptr);
  const DWORD childStyle = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
  EXPECT_EQ(childStyle & (WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS),
            static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_TRUE(IsWindowVisible(child));

  // Styles that are given replace the traits' ones.
  CControlImpl popup;
  ASSERT_NE(popup.Create(parent, rc, nullptr, WS_POPUP, WS_EX_TOOLWINDOW), nullptr);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongW(popup, GWL_STYLE)) & WS_CHILD, 0u);
  EXPECT_FALSE(IsWindowVisible(popup));
  EXPECT_NE(static_cast<DWORD>(GetWindowLongW(popup, GWL_EXSTYLE)) & WS_EX_TOOLWINDOW, 0u);

  // Without a rectangle: at the origin, of no size.
  CUnnamedImpl bare;
  ASSERT_NE(bare.Create(nullptr, nullptr, nullptr, WS_POPUP), nullptr);
  EXPECT_EQ(RectOf(bare), (std::vector<LONG>{0, 0, 0, 0}));

  bare.DestroyWindow();
  popup.DestroyWindow();
  DestroyWindow(parent);
  EXPECT_FALSE(child.IsWindow()) << "a child goes with its parent";
  EXPECT_EQ(child.m_hWnd, nullptr);
}

}  // namespace
}  // namespace pt::testing
