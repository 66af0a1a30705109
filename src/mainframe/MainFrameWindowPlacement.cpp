// Where the main window sits and how its top bar is laid out in the wide and the narrow
// layout.

#include <algorithm>

#include "duilib/BubbleOptionUI.h"
#include "duilib/HighDpi.h"
#include "duilib/LayoutMath.h"
#include "duilib/HorizontalTabBarUI.h"
#include "duilib/UIlib.h"
#include "mainframe/MainFrameEventHandler.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/ResourceIds.h"
#include "skarn/ClickableRichEdit.h"
#include "vadorar/AppPropData.h"
#include "win32/Win32.h"

namespace {

using namespace mainframe_res;

// Sizes in DPI-independent units.
constexpr int kMinWidth = 360;
constexpr int kMinHeight = 600;
// A width of exactly the threshold counts as narrow: at 100% a 650 pixel rect suits only the
// narrow layout, and 651 is the first width that suits the wide one.
constexpr int kWideThreshold = 650;
constexpr int kNarrowTopGap = 20;
constexpr int kNarrowRightGap = 60;
constexpr int kTabWidth = 72;

// The scale is a percentage: a 72 unit tab at 150 takes 108 pixels.
int Scaled(int value, int scale) { return DuiLib::CHighDpi::MulDivRound(value, scale, 100); }

// Shared edges count as inside, so a window flush with the work area passes.
bool ContainsRect(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

int MonitorScale(HMONITOR monitor) {
  MONITORINFO info = {};
  info.cbSize = sizeof(MONITORINFO);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return 100;
  return DuiLib::CHighDpi::CalculateScaleFactor(DuiLib::CHighDpi::GetDpiFromRect(info.rcMonitor));
}

// The empty rect returned on failure makes ContainsRect refuse any non-empty window, so
// RectSuitsMode turns down a position it cannot check.
RECT WorkArea(HMONITOR monitor) {
  MONITORINFO info = {};
  info.cbSize = sizeof(MONITORINFO);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return RECT{0, 0, 0, 0};
  return info.rcWork;
}

// The primary monitor's top left corner is the origin of the desktop, so a point just inside it
// finds that monitor.
HMONITOR PrimaryMonitor() { return ::MonitorFromPoint(POINT{1, 1}, MONITOR_DEFAULTTOPRIMARY); }

// The outer size of a window whose client area has this size at the scale.
SIZE OuterSize(int width, int height, int scale, DWORD style, DWORD exStyle) {
  RECT rc = {0, 0, Scaled(width, scale), Scaled(height, scale)};
  ::AdjustWindowRectEx(&rc, style, FALSE, exStyle);
  // Adding a frame moves left and top below zero, so the size has to come from both pairs of
  // edges, not from right and bottom alone.
  return SIZE{DuiLib::RectWidth(rc), DuiLib::RectHeight(rc)};
}

DWORD WindowStyle(HWND hwnd) { return static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_STYLE)); }
DWORD WindowExStyle(HWND hwnd) {
  return static_cast<DWORD>(::GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
}

}  // namespace

// Decides whether a remembered rect can be used again for the mode. The limits scale with the
// monitor that holds most of the rect: at 150% it must be at least 540 by 900 pixels, and wide
// begins above 975. A rect that lies on no monitor, or reaches out of the work area of the one
// found, is refused.
bool CMainFrameWindow::RectSuitsMode(const RECT& rc, int mode) {
  if (IsRectEmpty(&rc)) return false;
  HMONITOR monitor = ::MonitorFromRect(&rc, MONITOR_DEFAULTTONULL);
  if (!monitor) return false;
  const int scale = MonitorScale(monitor);
  const int width = DuiLib::RectWidth(rc);
  if (width < Scaled(kMinWidth, scale) || DuiLib::RectHeight(rc) < Scaled(kMinHeight, scale))
    return false;
  const int threshold = Scaled(kWideThreshold, scale);
  if (mode ? width <= threshold : width > threshold) return false;
  return ContainsRect(WorkArea(monitor), rc);
}

RECT CMainFrameWindow::GetDefaultRect(HMONITOR monitor, int mode, DWORD style, DWORD exStyle) {
  const RECT work = WorkArea(monitor);
  const int scale = MonitorScale(monitor);
  RECT rc = {};
  if (!mode) {
    const SIZE size = OuterSize(kMinWidth, kMinHeight, scale, style, exStyle);
    // The narrow window hangs near the top right corner: with a work area 1920 pixels wide at
    // 100%, its right edge is at 1860 and its top at 20.
    rc.right = work.right - Scaled(kNarrowRightGap, scale);
    rc.left = rc.right - size.cx;
    rc.top = work.top + Scaled(kNarrowTopGap, scale);
    rc.bottom = rc.top + size.cy;
  } else {
    // The size is chosen by the logical width, so scaling counts: 1920 pixels at 150% are 1280
    // units and give 880 by 600, while the same pixels at 100% give 1080 by 780.
    const int logicalWidth = DuiLib::CHighDpi::MulDivRound(DuiLib::RectWidth(work), 100, scale);
    SIZE logical = {1080, 780};
    if (logicalWidth < 1360) logical = {880, 600};
    else if (logicalWidth <= 1560) logical = {960, 660};
    const SIZE size = OuterSize(logical.cx, logical.cy, scale, style, exStyle);
    rc.left = work.left + (DuiLib::RectWidth(work) - size.cx) / 2;
    rc.top = work.top + (DuiLib::RectHeight(work) - size.cy) / 2;
    rc.right = rc.left + size.cx;
    rc.bottom = rc.top + size.cy;
  }
  // IntersectRect empties its target when nothing overlaps, so it writes to a separate rect and rc
  // keeps its value in that case.
  RECT clipped = {};
  if (::IntersectRect(&clipped, &rc, &work)) rc = clipped;
  return rc;
}

void CMainFrameWindow::PlaceWindow(int mode, const RECT& saved) {
  if (!::IsWindow(m_hWnd)) return;
  // The frame must be in its normal state first, or the new position would be given to a minimized
  // or maximized window.
  if (::IsIconic(m_hWnd) || ::IsZoomed(m_hWnd)) ::ShowWindow(m_hWnd, SW_RESTORE);
  RECT rc = saved;
  if (!RectSuitsMode(saved, mode))
    rc = GetDefaultRect(PrimaryMonitor(), mode, WindowStyle(m_hWnd), WindowExStyle(m_hWnd));
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, DuiLib::RectWidth(rc), DuiLib::RectHeight(rc),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  // The steps after the move depend on it: the minimum size is taken from the monitor the window
  // is now on, and the top bar is measured from the new client area.
  ApplyModeStyle(mode);
  MoveTabBar(mode);
  RelayoutSearchBox();
  m_bPlaced = true;
}

// Yields the restored position even while the window is minimized or maximized. It returns 1 and
// writes rc only when that position suits the mode; otherwise rc is untouched.
int CMainFrameWindow::GetNormalRect(RECT& rc, int mode) {
  if (!m_pSource || !::IsWindow(m_hWnd)) return 0;
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof(WINDOWPLACEMENT);
  if (!::GetWindowPlacement(m_hWnd, &placement)) return 0;
  if (IsRectEmpty(&placement.rcNormalPosition) || !RectSuitsMode(placement.rcNormalPosition, mode))
    return 0;
  rc = placement.rcNormalPosition;
  return 1;
}

void CMainFrameWindow::ApplyModeStyle(int mode) {
  if (!::IsWindow(m_hWnd)) return;
  const DWORD style = WindowStyle(m_hWnd);
  const DWORD wanted = mode ? style | WS_MAXIMIZEBOX : style & ~static_cast<DWORD>(WS_MAXIMIZEBOX);
  if (wanted != style) ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(wanted));
  HMONITOR monitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY);
  // The minimum is capped by the default rect, which is already clipped to the work area. With 560
  // pixels of height at 100%, the narrow default starts at 20 and keeps 540, so the minimum height
  // becomes 540 instead of 600 or more.
  const SIZE minimum =
      OuterSize(kMinWidth, kMinHeight, m_pm.GetScale(), wanted, WindowExStyle(m_hWnd));
  const RECT fallback = GetDefaultRect(monitor, mode, wanted, WindowExStyle(m_hWnd));
  m_pm.SetMinInfo(std::min<LONG>(minimum.cx, DuiLib::RectWidth(fallback)),
                  std::min<LONG>(minimum.cy, DuiLib::RectHeight(fallback)));
}

void CMainFrameWindow::MoveTabBar(int mode) {
  if (!m_pTabBar || !m_pTabBarTop || !m_pTabBarBottom) return;
  // Both homes are emptied before the bar is added, so it is never listed in two containers at
  // once.
  m_pTabBarTop->RemoveAll();
  m_pTabBarBottom->RemoveAll();
  DuiLib::CContainerUI* home = mode ? m_pTabBarTop : m_pTabBarBottom;
  home->Add(m_pTabBar);
  m_pTabBarTop->SetVisible(mode != 0);
  m_pTabBarBottom->SetVisible(mode == 0);
  // Pages count from 1 and the button array from 0, so these are elements 1, 2 and 4; a missing
  // button is skipped.
  for (int page : {2, 3, 5})
    if (DuiLib::CBubbleOptionUI* tab = m_pTabButtons[page - 1])
      tab->SetBubbleBkImage(mode ? kBadgeWideDrawing : kBadgeNarrowDrawing);
  RelayoutTopBar();
}

void CMainFrameWindow::RelayoutTopBar() {
  if (!m_pTabBarTop || !m_pTopBarRight) return;
  const int wide = m_pSource ? m_pSource->IsLandscapeMode() : 1;
  const int n = VisibleTabCount();
  int tabsWidth = 0;
  int rightWidth = 0;
  if (wide) {
    tabsWidth = kTabWidth * n;
    RECT client = {};
    if (::IsWindow(m_hWnd)) ::GetClientRect(m_hWnd, &client);
    // Compared in logical units, like the constants. With five tabs the lower limit is 72 * 5 +
    // 420 = 780, since 216 * 5 is 1080; with two tabs it is 216 * 2 = 432, below 564.
    const int width =
        DuiLib::CHighDpi::MulDivRound(DuiLib::RectWidth(client), 100, m_pm.GetScale());
    // The search area keeps its width while the tabs leave it room, else it shrinks to 210.
    const bool roomy = width > 216 * n || width > kTabWidth * n + 420;
    // A fixed width of 0 means no fixed width in duilib, so the area then takes the space left
    // over.
    rightWidth = roomy ? 0 : 210;
  }
  // This runs on every layout of the bar: a width set again unchanged would ask for the
  // next layout, and the window would lay itself out at each paint.
  if (m_pTabBarTop->GetFixedWidth() != tabsWidth) m_pTabBarTop->SetFixedWidth(tabsWidth);
  if (m_pTopBarRight->GetFixedWidth() != rightWidth) m_pTopBarRight->SetFixedWidth(rightWidth);
  m_bTopBarLaidOut = true;
}

void CMainFrameWindow::RelayoutSearchBox() {
  if (!m_pSearchBox || !m_pTopBarRight) return;
  if (m_pSearchBox->IsFocused()) {
    const int area = DuiLib::CHighDpi::MulDivRound(DuiLib::RectWidth(m_pTopBarRight->GetPos()), 100,
                                                   std::max(m_pm.GetScale(), 1));
    // With focus the box grows with the area, leaving 60 units free: an area of 210 gives 150, one
    // of 400 gives the cap of 300, and one below 60 gives 0.
    m_pSearchBox->SetFixedWidth(std::max(0, std::min(area - 60, 300)));
    return;
  }
  int language = 0;
  if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData()) {
    Vrel::CStringW text;
    if (props->GetProperty(u"com.kavo.client.langid", text, u"OstrelChat", 0, 0))
      language = _wtoi(text.GetString());
  }
  // The language stays 0 when the property cannot be read, which leads to the 136 width.
  m_pSearchBox->SetFixedWidth(language == 1036 ? 150 : 136);
}

// Moves the window to its place for the mode but, unlike PlaceWindow, stays on the monitor it is
// on and leaves style, tab bar and search box alone.
void CMainFrameWindow::RelayoutForMode(int mode) {
  if (!::IsWindow(m_hWnd)) return;
  HMONITOR monitor = ::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONULL);
  if (!monitor) monitor = PrimaryMonitor();
  RECT rc = GetDefaultRect(monitor, mode, WindowStyle(m_hWnd), WindowExStyle(m_hWnd));
  RECT saved = {};
  if (m_pSource && m_pSource->GetSavedFramePosition(mode, saved)) {
    // During a drag or resize the saved rect is taken unchecked; at other times it must suit the
    // mode and lie on the current monitor, or the default is used.
    const bool moving = m_pHandler && m_pHandler->IsInSizeMove();
    if ((RectSuitsMode(saved, mode) && ContainsRect(WorkArea(monitor), saved)) || moving)
      rc = saved;
  }
  if (::IsZoomed(m_hWnd)) {
    // A maximized window gets its new normal rect and the restore command in one call; the
    // placement is read first so that its other fields keep their values.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(WINDOWPLACEMENT);
    ::GetWindowPlacement(m_hWnd, &placement);
    placement.rcNormalPosition = rc;
    placement.showCmd = SW_RESTORE;
    ::SetWindowPlacement(m_hWnd, &placement);
  } else {
    ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, DuiLib::RectWidth(rc), DuiLib::RectHeight(rc),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
