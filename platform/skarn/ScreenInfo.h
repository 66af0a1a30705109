#pragma once
// The monitors of the desktop as the UI base library lists them: one record per device
// name, the primary one marked.

#include <map>
#include <string>

#include "win32/WinTypes.h"

namespace Skarn {

struct tagMonitorInfo {
  HMONITOR hMonitor = nullptr;
  std::u16string strDevice;
  RECT rcMonitor = {0, 0, 0, 0};
  RECT rcWork = {0, 0, 0, 0};
  bool bPrimary = false;
};

// Every call asks the desktop again, so a monitor added or removed since is seen at once.
class CScreenInfo {
 public:
  typedef std::map<std::u16string, tagMonitorInfo> MonitorMap;

  static int GetMonitorCount();
  // By device name; the map's order is the order callers number the screens in.
  static MonitorMap GetMonitors();
  // The device name of the primary monitor; empty when there is none.
  static std::u16string GetPrimaryMonitorID();
  // Whether the point lies in the monitor's whole rectangle (right and bottom excluded).
  static bool IsPointInMonitor(const tagMonitorInfo& monitor, POINT pt);
  // Whether the point lies in any monitor.
  static bool IsPointInMonitor(POINT pt);
  // Keeps rc inside the work area of the monitor nearest hRelative when that is a window,
  // else nearest rc itself. Along each axis allowed (bAdjustX, bAdjustY) the rectangle is
  // first moved, keeping its size; only one larger than the area is then cut to the area.
  // TRUE when rc changed. Coordinates are the desktop's pixels.
  static BOOL RistrictRectInScreen(RECT& rc, BOOL bAdjustX, BOOL bAdjustY,
                                   HWND hRelative = nullptr);
  // The work area (bWorkArea) or the whole rectangle of the monitor nearest rc; an empty
  // rectangle when there is no monitor.
  static RECT GetNearScreenRectByRect(const RECT& rc, BOOL bWorkArea);
};

}  // namespace Skarn
