// Monitors, system metrics and DPI of the configurable desktop.

#include <algorithm>
#include <climits>
#include <string>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// Keeps the list of monitors and answers questions about it: which monitor a point, rectangle or
// window belongs to, its DPI, and the system metrics that follow from the primary one. SetMonitors
// and DefaultMonitors rebuild the list, and the lookups scan it in order, so the earlier monitor
// wins a tie. The internal lookups take no lock and rely on the caller's, while the public
// functions lock for themselves. A public function must therefore not be called with the lock
// held, since the mutex is not recursive.
constexpr LONG kTaskbarHeight = 40;

// Each side is clamped at zero, otherwise a rectangle inverted on both axes would multiply two
// negatives into a positive area.
LONG Area(const RECT& r) {
  return std::max<LONG>(0, r.right - r.left) * std::max<LONG>(0, r.bottom - r.top);
}

int64_t DistanceSq(const RECT& r, POINT p) {
  // Right and bottom are exclusive, so the last column is right - 1: for a monitor spanning
  // 0..1920, x = 1930 is 1930 - 1919 = 11 away, and a point inside the span gives 0.
  int64_t dx = std::max<int64_t>({0, r.left - p.x, p.x - (r.right - 1)});
  int64_t dy = std::max<int64_t>({0, r.top - p.y, p.y - (r.bottom - 1)});
  return dx * dx + dy * dy;
}

// Measures the gap between the edges on each axis, 0 where the spans touch or overlap. Gaps of 3
// and 4 give 25; the square root is not needed for comparing.
int64_t RectDistanceSq(const RECT& a, const RECT& b) {
  int64_t dx = std::max<int64_t>({0, a.left - b.right, b.left - a.right});
  int64_t dy = std::max<int64_t>({0, a.top - b.bottom, b.top - a.bottom});
  return dx * dx + dy * dy;
}

// The bounding box of the monitors, which may start at negative coordinates and may cover points
// that lie on no monitor. Without monitors it is all zeros.
RECT VirtualScreen() {
  RECT u{};
  bool first = true;
  for (auto& m : D().monitors) {
    if (first) u = m.rect;
    else UnionRect(&u, &u, &m.rect);
    first = false;
  }
  return u;
}

// Flags other than MONITOR_DEFAULTTONULL end at the primary monitor here. Callers that can measure
// a distance handle MONITOR_DEFAULTTONEAREST before coming this far.
HMONITOR Fallback(DWORD flags) {
  if (flags == MONITOR_DEFAULTTONULL) return nullptr;
  const Monitor* p = PrimaryMonitor();
  return p ? p->handle : nullptr;
}

HMONITOR FromRectLocked(const RECT& rect, DWORD flags) {
  const Monitor* best = nullptr;
  LONG bestArea = 0;
  for (auto& m : D().monitors) {
    RECT i;
    // The strict comparison keeps the earlier monitor when a window lies half on each of two.
    if (IntersectRect(&i, &m.rect, &rect) && Area(i) > bestArea) {
      bestArea = Area(i);
      best = &m;
    }
  }
  if (best) return best->handle;
  // An empty rectangle intersects nothing, so it has no area to compare; its top-left corner is
  // looked up as a point instead.
  if (rect.left == rect.right || rect.top == rect.bottom) {
    for (auto& m : D().monitors)
      if (PtInRect(&m.rect, POINT{rect.left, rect.top})) return m.handle;
  }
  if (flags == MONITOR_DEFAULTTONEAREST) {
    // Reached without any overlap, so the areas in NearestMonitor are all 0 and distance alone
    // decides.
    const Monitor* n = NearestMonitor(rect);
    return n ? n->handle : nullptr;
  }
  return Fallback(flags);
}

HMONITOR PointMonitorLocked(POINT pt, DWORD flags) {
  for (auto& m : D().monitors)
    if (PtInRect(&m.rect, pt)) return m.handle;
  if (flags == MONITOR_DEFAULTTONEAREST) {
    const Monitor* best = nullptr;
    int64_t bestDistance = INT64_MAX;
    for (auto& m : D().monitors) {
      int64_t dist = DistanceSq(m.rect, pt);
      if (dist < bestDistance) {
        bestDistance = dist;
        best = &m;
      }
    }
    return best ? best->handle : nullptr;
  }
  return Fallback(flags);
}

}  // namespace

namespace pt::user {

// Replaces the list with a single 1920 x 1080 primary monitor at 96 DPI. SetMonitors calls it with
// the lock held, when it was given an empty list.
void DefaultMonitors(Desktop& d) {
  GeometryChanged();
  d.monitors.clear();
  Monitor m;
  m.handle = reinterpret_cast<HMONITOR>(d.nextMonitor);
  d.nextMonitor += 2;
  m.rect = RECT{0, 0, 1920, 1080};
  // The taskbar takes the bottom strip, so the work area ends at 1080 - 40 = 1040.
  m.work = RECT{0, 0, 1920, 1080 - kTaskbarHeight};
  m.dpi = 96;
  m.device = u"\\\\.\\DISPLAY1";
  m.primary = true;
  d.monitors.push_back(m);
}

void ResetMonitorsLocked() { DefaultMonitors(D()); }

void SetMonitors(const std::vector<Monitor>& monitors) {
  auto lock = Lock();
  Desktop& d = D();
  GeometryChanged();
  d.monitors.clear();
  int n = 1;
  // Iterates by copy, so that filling in the defaults leaves the caller's list unchanged.
  for (Monitor m : monitors) {
    // Every configuration gets fresh handles: a handle of an old screen stays invalid.
    m.handle = reinterpret_cast<HMONITOR>(d.nextMonitor);
    d.nextMonitor += 2;
    if (m.device.empty()) {
      m.device = u"\\\\.\\DISPLAY";
      // The number is the monitor's place in the list, named ones counted too: an unnamed third
      // monitor ends in 3.
      for (char c : std::to_string(n)) m.device.push_back(static_cast<char16_t>(c));
    }
    if (IsRectEmpty(&m.work)) m.work = m.rect;
    if (!m.dpi) m.dpi = 96;
    d.monitors.push_back(m);
    ++n;
  }
  // The list must not be empty from here on: front() below and the dereference of PrimaryMonitor()
  // depend on it.
  if (d.monitors.empty()) DefaultMonitors(d);
  if (std::none_of(d.monitors.begin(), d.monitors.end(),
                   [](const Monitor& m) { return m.primary; }))
    d.monitors.front().primary = true;
  // The desktop window follows the primary monitor, and its client area has the same size but
  // starts at (0, 0).
  if (Window* desk = Find(d.desktopWindow)) {
    desk->rect = PrimaryMonitor()->rect;
    desk->client =
        RECT{0, 0, desk->rect.right - desk->rect.left, desk->rect.bottom - desk->rect.top};
  }
}

// The pointer leads into the shared list, which SetMonitors clears, so use it just while the lock
// is held. A handle from an earlier configuration finds nothing and gives null.
const Monitor* MonitorFor(HMONITOR handle) {
  for (auto& m : D().monitors)
    if (m.handle == handle) return &m;
  return nullptr;
}

const Monitor* PrimaryMonitor() {
  for (auto& m : D().monitors)
    if (m.primary) return &m;
  return D().monitors.empty() ? nullptr : &D().monitors.front();
}

// The largest overlap wins, and distance settles equal overlaps. Starting the best area at -1 lets
// the first monitor win even with no overlap, so the result is null just for an empty list.
const Monitor* NearestMonitor(const RECT& rect) {
  const Monitor* best = nullptr;
  int64_t bestDistance = INT64_MAX;
  LONG bestArea = -1;
  for (auto& m : D().monitors) {
    RECT i;
    LONG area = IntersectRect(&i, &m.rect, &rect) ? Area(i) : 0;
    int64_t distance = RectDistanceSq(m.rect, rect);
    if (area > bestArea || (area == bestArea && distance < bestDistance)) {
      best = &m;
      bestArea = area;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace pt::user

namespace pt {

UINT DpiForPoint(POINT pt) {
  auto lock = user::Lock();
  HMONITOR h = PointMonitorLocked(pt, MONITOR_DEFAULTTONEAREST);
  const user::Monitor* m = user::MonitorFor(h);
  return m ? m->dpi : 96;
}

UINT DpiForRect(const RECT& rect) {
  auto lock = user::Lock();
  const user::Monitor* m = user::MonitorFor(FromRectLocked(rect, MONITOR_DEFAULTTONEAREST));
  return m ? m->dpi : 96;
}

UINT PrimaryDpi() {
  auto lock = user::Lock();
  const user::Monitor* m = user::PrimaryMonitor();
  return m ? m->dpi : 96;
}

}  // namespace pt

HMONITOR MonitorFromPoint(POINT pt, DWORD flags) {
  auto lock = Lock();
  return PointMonitorLocked(pt, flags);
}

HMONITOR MonitorFromRect(LPCRECT rect, DWORD flags) {
  if (!rect) return nullptr;
  auto lock = Lock();
  return FromRectLocked(*rect, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  // An unknown window has no position to measure from, so even MONITOR_DEFAULTTONEAREST gives the
  // primary monitor here.
  if (!w) return Fallback(flags);
  // The window's own rectangle, a child's included; a minimised window counts where it
  // would be restored.
  RECT r = (w->style & WS_MINIMIZE) ? w->normal : WindowRectOnScreen(w);
  return FromRectLocked(r, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
  // The size tells which of the two structures the caller passed, and so whether there is room for
  // the device name.
  if (!info || (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXW))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = Lock();
  const Monitor* m = MonitorFor(monitor);
  if (!m) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  info->rcMonitor = m->rect;
  info->rcWork = m->work;
  info->dwFlags = m->primary ? MONITORINFOF_PRIMARY : 0;
  if (info->cbSize == sizeof(MONITORINFOEXW)) {
    auto* ex = static_cast<MONITORINFOEXW*>(info);
    // A longer name is cut to leave room for the terminating zero.
    size_t n = std::min<size_t>(m->device.size(), CCHDEVICENAME - 1);
    std::copy(m->device.begin(), m->device.begin() + static_cast<std::ptrdiff_t>(n), ex->szDevice);
    ex->szDevice[n] = 0;
  }
  return TRUE;
}

BOOL EnumDisplayMonitors(HDC, LPCRECT clip, MONITORENUMPROC proc, LPARAM data) {
  if (!proc) return FALSE;
  // The callbacks run on a snapshot after the lock is released, so they may call functions that
  // take the lock themselves.
  std::vector<std::pair<HMONITOR, RECT>> list;
  {
    auto lock = Lock();
    for (auto& m : D().monitors) {
      RECT r = m.rect;
      // With a clip, monitors outside it are skipped and the callback gets the part inside it, not
      // the whole monitor.
      if (clip && !IntersectRect(&r, &m.rect, clip)) continue;
      list.emplace_back(m.handle, r);
    }
  }
  for (auto& [h, r] : list)
    if (!proc(h, nullptr, &r, data)) break;
  return TRUE;
}

// Screen, work area and virtual screen sizes come straight from the monitor rectangles; just the
// sizes of window parts are scaled by dpi. An unknown index gives 0, which can't be told from a
// real 0.
int GetSystemMetricsForDpi(int index, UINT dpi) {
  auto lock = Lock();
  const Monitor* p = PrimaryMonitor();
  RECT screen = p ? p->rect : RECT{0, 0, 1920, 1080};
  RECT work = p ? p->work : screen;
  RECT virt = VirtualScreen();
  switch (index) {
    case SM_CXSCREEN: return screen.right - screen.left;
    case SM_CYSCREEN: return screen.bottom - screen.top;
    case SM_XVIRTUALSCREEN: return virt.left;
    case SM_YVIRTUALSCREEN: return virt.top;
    case SM_CXVIRTUALSCREEN: return virt.right - virt.left;
    case SM_CYVIRTUALSCREEN: return virt.bottom - virt.top;
    case SM_CMONITORS: return static_cast<int>(D().monitors.size());
    case SM_SAMEDISPLAYFORMAT: return 1;
    case SM_CXFULLSCREEN: return work.right - work.left;
    // Takes the height of a caption, the same 23 as SM_CYCAPTION, off the work area.
    case SM_CYFULLSCREEN: return work.bottom - work.top - ScaleForDpi(23, dpi);
    case SM_CXMAXIMIZED: return work.right - work.left + ScaleForDpi(16, dpi);
    case SM_CYMAXIMIZED: return work.bottom - work.top + ScaleForDpi(16, dpi);
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return ScaleForDpi(17, dpi);
    case SM_CYCAPTION:
    case SM_CYSMCAPTION: return ScaleForDpi(23, dpi);
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return ScaleForDpi(3, dpi);
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CXPADDEDBORDER: return ScaleForDpi(4, dpi);
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return ScaleForDpi(32, dpi);
    case SM_CXSMICON:
    case SM_CYSMICON: return ScaleForDpi(16, dpi);
    case SM_CYMENU: return ScaleForDpi(20, dpi);
    case SM_CXMIN:
    case SM_CXMINTRACK: return ScaleForDpi(136, dpi);
    case SM_CYMIN:
    case SM_CYMINTRACK: return ScaleForDpi(39, dpi);
    case SM_CXSIZE: return ScaleForDpi(36, dpi);
    case SM_CYSIZE: return ScaleForDpi(22, dpi);
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return ScaleForDpi(4, dpi);
    case SM_CXEDGE:
    case SM_CYEDGE: return ScaleForDpi(2, dpi);
    case SM_SWAPBUTTON:
    case SM_REMOTESESSION: return 0;
  }
  return 0;
}

// PrimaryDpi has released its lock by the time the other function takes it.
int GetSystemMetrics(int index) { return GetSystemMetricsForDpi(index, pt::PrimaryDpi()); }

// A missing or wrongly sized param leaves the switch with break and meets the unknown actions at
// the shared failure below.
BOOL SystemParametersInfoW(UINT action, UINT, PVOID param, UINT) {
  switch (action) {
    case SPI_GETWORKAREA: {
      if (!param) break;
      auto lock = Lock();
      const Monitor* p = PrimaryMonitor();
      *static_cast<RECT*>(param) = p ? p->work : RECT{0, 0, 1920, 1040};
      return TRUE;
    }
    case SPI_GETHIGHCONTRAST: {
      // As on the real system the caller states the structure's size, so a caller passing a
      // structure of another layout fails instead of being written past its end.
      auto* hc = static_cast<HIGHCONTRASTW*>(param);
      if (!hc || hc->cbSize != sizeof(HIGHCONTRASTW)) break;
      auto lock = Lock();
      hc->dwFlags = HCF_AVAILABLE | (D().highContrast ? HCF_HIGHCONTRASTON : 0);
      hc->lpszDefaultScheme = nullptr;
      return TRUE;
    }
    case SPI_GETSCREENREADER: {
      if (!param) break;
      auto lock = Lock();
      *static_cast<BOOL*>(param) = D().screenReader ? TRUE : FALSE;
      return TRUE;
    }
    case SPI_GETMOUSEHOVERTIME:
      if (!param) break;
      *static_cast<UINT*>(param) = 400;
      return TRUE;
    case SPI_GETWHEELSCROLLLINES:
      if (!param) break;
      *static_cast<UINT*>(param) = 3;
      return TRUE;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

// The requested DPI type makes no difference, and both axes get the same value.
HRESULT GetDpiForMonitor(HMONITOR monitor, MONITOR_DPI_TYPE, UINT* dpiX, UINT* dpiY) {
  if (!dpiX || !dpiY) return E_INVALIDARG;
  auto lock = Lock();
  const Monitor* m = MonitorFor(monitor);
  if (!m) return E_INVALIDARG;
  *dpiX = *dpiY = m->dpi;
  return S_OK;
}

UINT GetDpiForWindow(HWND hwnd) {
  HWND root = nullptr;
  {
    // This lock ends with the block because MonitorFromWindow takes its own.
    auto lock = Lock();
    if (!Find(hwnd)) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    root = RootOf(hwnd);
  }
  // A child window has the DPI of its top-level window, wherever it lies itself.
  HMONITOR h = MonitorFromWindow(root ? root : hwnd, MONITOR_DEFAULTTONEAREST);
  // The monitors may have been replaced between the two locks; the handle then finds nothing and
  // 96 is returned.
  auto lock = Lock();
  const Monitor* m = MonitorFor(h);
  return m ? m->dpi : 96;
}

UINT GetDpiForSystem() { return pt::PrimaryDpi(); }
