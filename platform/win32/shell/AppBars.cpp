#include "win32/shell/AppBars.h"

#include <algorithm>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

namespace pt {

AppBars& AppBars::Instance() {
  static AppBars bars;
  return bars;
}

// A proposed rectangle gives way to the bars already placed on the same edge, nearer the
// screen's side, that it would overlap along that edge.
void AppBars::FitBesideOthers(HWND self, UINT edge, RECT& rc) const {
  for (const auto& bar : m_bars) {
    if (bar.hWnd == self || !bar.positioned || bar.edge != edge) continue;
    const RECT& o = bar.rect;
    const bool horizontal = edge == ABE_TOP || edge == ABE_BOTTOM;
    const bool overlaps = horizontal ? (o.left < rc.right && rc.left < o.right)
                                     : (o.top < rc.bottom && rc.top < o.bottom);
    if (!overlaps) continue;
    switch (edge) {
      case ABE_TOP: rc.top = std::max(rc.top, o.bottom); break;
      case ABE_BOTTOM: rc.bottom = std::min(rc.bottom, o.top); break;
      case ABE_LEFT: rc.left = std::max(rc.left, o.right); break;
      case ABE_RIGHT: rc.right = std::min(rc.right, o.left); break;
    }
  }
}

UINT_PTR AppBars::Message(DWORD message, APPBARDATA& data) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = std::find_if(m_bars.begin(), m_bars.end(),
                         [&](const AppBarRecord& r) { return r.hWnd == data.hWnd; });
  switch (message) {
    case ABM_NEW:
      if (it != m_bars.end() || !data.hWnd) return FALSE;
      m_bars.push_back(AppBarRecord{data.hWnd, data.uCallbackMessage, 0, {0, 0, 0, 0}, false});
      NoteWatchingLocked();
      return TRUE;
    case ABM_REMOVE:
      // Always answers TRUE, registered or not.
      if (it != m_bars.end()) m_bars.erase(it);
      NoteWatchingLocked();
      return TRUE;
    case ABM_QUERYPOS:
    case ABM_SETPOS:
      if (it == m_bars.end() || data.uEdge > ABE_BOTTOM) return FALSE;
      FitBesideOthers(data.hWnd, data.uEdge, data.rc);
      if (message == ABM_SETPOS) {
        it->edge = data.uEdge;
        it->rect = data.rc;
        it->positioned = true;
      }
      return TRUE;
    default:
      OutputDebugStringA("SHAppBarMessage: message not served by this desktop");
      return FALSE;
  }
}

std::vector<AppBarRecord> AppBars::Bars() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bars;
}

void AppBars::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bars.clear();
  m_fullScreen.clear();
  NoteWatchingLocked();
}

namespace {

struct FullScreenScan {
  std::vector<RECT> monitors;
  std::vector<HMONITOR> handles;
  std::vector<HWND> bars;
  std::vector<bool> covered;
};

BOOL CALLBACK CollectMonitorForWatch(HMONITOR monitor, HDC, LPRECT rc, LPARAM data) {
  auto* scan = reinterpret_cast<FullScreenScan*>(data);
  scan->handles.push_back(monitor);
  scan->monitors.push_back(*rc);
  return TRUE;
}

BOOL CALLBACK MarkCoveredMonitors(HWND hwnd, LPARAM data) {
  auto* scan = reinterpret_cast<FullScreenScan*>(data);
  if (hwnd == GetDesktopWindow() || !IsWindowVisible(hwnd) || IsIconic(hwnd)) return TRUE;
  if (std::find(scan->bars.begin(), scan->bars.end(), hwnd) != scan->bars.end()) return TRUE;
  RECT rc;
  if (!GetWindowRect(hwnd, &rc)) return TRUE;
  for (size_t i = 0; i < scan->monitors.size(); ++i) {
    const RECT& m = scan->monitors[i];
    if (rc.left <= m.left && rc.top <= m.top && rc.right >= m.right && rc.bottom >= m.bottom)
      scan->covered[i] = true;
  }
  return TRUE;
}

}  // namespace

bool AppBars::CoversAMonitor(const RECT& rc) {
  // Asked at every show and hide of a top-level window: the monitors are read in place rather
  // than copied out by an enumeration.
  auto lock = user::Lock();
  return CoversAMonitorLocked(rc);
}

bool AppBars::CoversAMonitorLocked(const RECT& rc) {
  for (const user::Monitor& monitor : user::D().monitors) {
    const RECT& m = monitor.rect;
    if (rc.left <= m.left && rc.top <= m.top && rc.right >= m.right && rc.bottom >= m.bottom)
      return true;
  }
  return false;
}

bool AppBars::Watching() const { return m_watching.load(std::memory_order_acquire); }

void AppBars::NoteWatchingLocked() {
  m_watching.store(!m_bars.empty() || !m_fullScreen.empty(), std::memory_order_release);
}

void AppBars::WatchFullScreen() {
  FullScreenScan scan;
  std::vector<AppBarRecord> bars;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bars.empty()) {
      m_fullScreen.clear();
      NoteWatchingLocked();
      return;
    }
    bars = m_bars;
  }
  for (const AppBarRecord& bar : bars) scan.bars.push_back(bar.hWnd);
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitorForWatch, reinterpret_cast<LPARAM>(&scan));
  scan.covered.assign(scan.monitors.size(), false);
  EnumWindows(MarkCoveredMonitors, reinterpret_cast<LPARAM>(&scan));
  // The state changes before any bar hears of it, so a bar that moves windows while it is
  // told sees the new state and is not told twice.
  std::vector<std::pair<HMONITOR, bool>> changes;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HMONITOR> now;
    for (size_t i = 0; i < scan.handles.size(); ++i) {
      const bool was = std::find(m_fullScreen.begin(), m_fullScreen.end(), scan.handles[i]) !=
                       m_fullScreen.end();
      if (scan.covered[i]) now.push_back(scan.handles[i]);
      if (was != scan.covered[i]) changes.emplace_back(scan.handles[i], scan.covered[i]);
    }
    m_fullScreen = std::move(now);
    NoteWatchingLocked();
  }
  for (const auto& [monitor, opened] : changes)
    for (const AppBarRecord& bar : bars)
      if (IsWindow(bar.hWnd) && MonitorFromWindow(bar.hWnd, MONITOR_DEFAULTTOPRIMARY) == monitor)
        SendMessageW(bar.hWnd, bar.callbackMessage, ABN_FULLSCREENAPP, opened ? TRUE : FALSE);
}

}  // namespace pt
