#include "duilib/BackgroundCover.h"

#include <algorithm>

#include "duilib/ControlUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"

namespace DuiLib {

bool CBackgroundCover::s_bEnabled = true;

bool CBackgroundCover::FillReach(HDC hDC, const RECT& item, const RECT& within, RECT& reach) {
  if (!s_bEnabled || !hDC) return false;
  RECT clip;
  const int kind = ::GetClipBox(hDC, &clip);
  if (kind == ERROR || kind == NULLREGION) return false;
  if (!CRenderEngine::IntersectRect(reach, item, clip)) return false;
  RECT inside;
  return CRenderEngine::IntersectRect(inside, reach, within) && ::EqualRect(&inside, &reach);
}

bool CBackgroundCover::Add(const CControlUI* control) {
  if (m_bWhole) return true;
  if (!control || !control->PaintsOpaqueBackground()) return false;
  RECT r;
  if (!CRenderEngine::IntersectRect(r, control->GetPos(), m_area)) return false;
  const bool across = r.left == m_area.left && r.right == m_area.right;
  const bool down = r.top == m_area.top && r.bottom == m_area.bottom;
  if (across && down) return m_bWhole = true;
  if (across) m_rows.emplace_back(r.top, r.bottom);
  else if (down) m_columns.emplace_back(r.left, r.right);
  return false;
}

bool CBackgroundCover::Covered() {
  return m_bWhole || SpansFill(m_rows, m_area.top, m_area.bottom) ||
         SpansFill(m_columns, m_area.left, m_area.right);
}

bool CBackgroundCover::SpansFill(std::vector<std::pair<LONG, LONG>>& spans, LONG from, LONG to) {
  if (spans.empty()) return false;
  // A layout adds its children in order, so this is mostly a check.
  if (!std::is_sorted(spans.begin(), spans.end())) std::sort(spans.begin(), spans.end());
  LONG reached = from;
  for (const auto& [start, end] : spans) {
    if (start > reached) return false;
    reached = std::max(reached, end);
    if (reached >= to) return true;
  }
  return false;
}

}  // namespace DuiLib
