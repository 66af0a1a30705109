#include "win32/shell/AppBars.h"

#include <algorithm>

#include "win32/WinCore.h"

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
      return TRUE;
    case ABM_REMOVE:
      // Always answers TRUE, registered or not.
      if (it != m_bars.end()) m_bars.erase(it);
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
}

}  // namespace pt
