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

}  // namespace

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
