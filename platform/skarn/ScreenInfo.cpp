#include "skarn/ScreenInfo.h"

#include "win32/Win32.h"

namespace Skarn {

namespace {

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  auto* monitors = reinterpret_cast<CScreenInfo::MonitorMap*>(data);
  MONITORINFOEXW info = {};
  info.cbSize = sizeof(info);
  if (!::GetMonitorInfoW(monitor, reinterpret_cast<LPMONITORINFO>(&info))) return TRUE;
  tagMonitorInfo record;
  record.hMonitor = monitor;
  record.strDevice.assign(info.szDevice, std::char_traits<WCHAR>::length(info.szDevice));
  record.rcMonitor = info.rcMonitor;
  record.rcWork = info.rcWork;
  record.bPrimary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
  (*monitors)[record.strDevice] = record;
  return TRUE;
}

RECT AreaOf(HMONITOR monitor, BOOL bWorkArea) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return RECT{0, 0, 0, 0};
  return bWorkArea ? info.rcWork : info.rcMonitor;
}

// Moves [lo, hi) inside [areaLo, areaHi) keeping its length, then cuts it to the area when
// it is longer. True when either end changed.
bool KeepInside(LONG& lo, LONG& hi, LONG areaLo, LONG areaHi) {
  const LONG oldLo = lo, oldHi = hi;
  if (hi > areaHi) {
    lo -= hi - areaHi;
    hi = areaHi;
  }
  if (lo < areaLo) {
    hi += areaLo - lo;
    lo = areaLo;
  }
  if (hi > areaHi) hi = areaHi;
  return lo != oldLo || hi != oldHi;
}

}  // namespace

BOOL CScreenInfo::RistrictRectInScreen(RECT& rc, BOOL bAdjustX, BOOL bAdjustY, HWND hRelative) {
  HMONITOR monitor = hRelative && ::IsWindow(hRelative)
                         ? ::MonitorFromWindow(hRelative, MONITOR_DEFAULTTONEAREST)
                         : ::MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST);
  const RECT area = AreaOf(monitor, TRUE);
  if (::IsRectEmpty(&area)) return FALSE;
  bool changed = false;
  if (bAdjustX) changed |= KeepInside(rc.left, rc.right, area.left, area.right);
  if (bAdjustY) changed |= KeepInside(rc.top, rc.bottom, area.top, area.bottom);
  return changed ? TRUE : FALSE;
}

RECT CScreenInfo::GetNearScreenRectByRect(const RECT& rc, BOOL bWorkArea) {
  return AreaOf(::MonitorFromRect(&rc, MONITOR_DEFAULTTONEAREST), bWorkArea);
}

int CScreenInfo::GetMonitorCount() { return static_cast<int>(GetMonitors().size()); }

CScreenInfo::MonitorMap CScreenInfo::GetMonitors() {
  MonitorMap monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

std::u16string CScreenInfo::GetPrimaryMonitorID() {
  for (const auto& [name, monitor] : GetMonitors()) {
    if (monitor.bPrimary) return name;
  }
  return std::u16string();
}

bool CScreenInfo::IsPointInMonitor(const tagMonitorInfo& monitor, POINT pt) {
  const RECT& rc = monitor.rcMonitor;
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

bool CScreenInfo::IsPointInMonitor(POINT pt) {
  for (const auto& entry : GetMonitors()) {
    if (IsPointInMonitor(entry.second, pt)) return true;
  }
  return false;
}

}  // namespace Skarn
