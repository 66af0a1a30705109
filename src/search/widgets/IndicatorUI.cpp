#include "search/widgets/IndicatorUI.h"

#include "duilib/DrawInfo.h"
#include "duilib/RenderEngine.h"
#include "win32/Win32.h"

CIndicatorUI::CIndicatorUI() = default;
CIndicatorUI::~CIndicatorUI() {
  if (m_pTarget) m_pTarget->OnDestroy -= DuiLib::MakeDelegate(this, &CIndicatorUI::OnTargetDestroy);
}

void CIndicatorUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (DuiLib::CompareNoCase(name, u"indicatorcolor") != 0) {
    DuiLib::CControlUI::SetAttribute(name, value);
    return;
  }
  DuiLib::WithColor(name, value, [&](DWORD color) {
    if (color == m_dwIndicatorColor) return;
    m_dwIndicatorColor = color;
    Invalidate();
  });
}

void CIndicatorUI::SetTarget(DuiLib::CControlUI* target) {
  if (m_pTarget) m_pTarget->OnDestroy -= DuiLib::MakeDelegate(this, &CIndicatorUI::OnTargetDestroy);
  m_pTarget = target;
  if (m_pTarget) m_pTarget->OnDestroy += DuiLib::MakeDelegate(this, &CIndicatorUI::OnTargetDestroy);
  Invalidate();
}

bool CIndicatorUI::OnTargetDestroy(void*) {
  m_pTarget = nullptr;
  return true;
}

void CIndicatorUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  DuiLib::CControlUI::DoPaint(hDC, rcPaint);
  // The target's place is read at paint time, so a tab that moved (a resize, a relayout)
  // carries the bar with it without telling the indicator.
  if (m_pTarget) m_rcBand = m_pTarget->GetPos();
  if (::IsRectEmpty(&m_rcBand)) return;
  RECT bar = m_rcItem;
  bar.left = m_rcBand.left;
  bar.right = m_rcBand.right;
  RECT painted = {0, 0, 0, 0};
  if (!DuiLib::CRenderEngine::IntersectRect(painted, bar, rcPaint)) return;
  // The bar is always opaque: the colour's alpha is not used.
  HBRUSH brush =
      ::CreateSolidBrush(RGB((m_dwIndicatorColor >> 16) & 0xFF, (m_dwIndicatorColor >> 8) & 0xFF,
                             m_dwIndicatorColor & 0xFF));
  if (!brush) return;
  ::FillRect(hDC, &painted, brush);
  ::DeleteObject(brush);
}
