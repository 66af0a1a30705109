#include "controls/FocusBorderButton.h"

#include "duilib/RenderEngine.h"

LPCTSTR CFocusBorderButton::GetClass() const { return u"FocusBorderButton"; }

void CFocusBorderButton::PaintBorder(HDC hDC) {
  CButtonUI::PaintBorder(hDC);
  if (!IsFocused() || !IsEnabled() || !m_pManager) return;
  const bool highContrast = HighContrastIsUsing();
  const DWORD color = highContrast ? GetHighContrastFocusFrameColor() : GetFocusColor();
  const RECT logical = GetFocusPadding();
  const RECT pad = ToPixel(logical);
  RECT rc = {m_rcItem.left + pad.left, m_rcItem.top + pad.top, m_rcItem.right - pad.right,
             m_rcItem.bottom - pad.bottom};
  // Without padding the theme's thicker frame would cover the border: it moves inside.
  if (highContrast && logical.left == 0 && logical.top == 0 && logical.right == 0 &&
      logical.bottom == 0) {
    const int shrink = ToPixel(2);
    rc = {rc.left + shrink, rc.top + shrink, rc.right - shrink, rc.bottom - shrink};
  }
  DuiLib::CRenderEngine::DrawFocusIndicator(hDC, rc, color);
}
