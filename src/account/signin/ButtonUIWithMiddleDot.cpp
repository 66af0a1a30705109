#include "account/signin/ButtonUIWithMiddleDot.h"

#include "win32/GdiPlus.h"

CButtonUIWithMiddleDot::CButtonUIWithMiddleDot(bool paintWithGdiplus)
    : m_bPaintWithGdiplus(paintWithGdiplus) {}

CButtonUIWithMiddleDot::~CButtonUIWithMiddleDot() = default;

BYTE CButtonUIWithMiddleDot::TextAlpha(DWORD color) {
  const BYTE alpha = static_cast<BYTE>(color >> 24);
  return alpha == 0 || alpha == 255 ? 254 : alpha;
}

DWORD CButtonUIWithMiddleDot::PaintColor() {
  if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
  else m_uButtonState &= ~static_cast<UINT>(UISTATE_FOCUSED);
  if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
  else m_uButtonState &= ~static_cast<UINT>(UISTATE_DISABLED);
  if (m_dwTextColor == 0 && m_pManager) m_dwTextColor = m_pManager->GetDefaultFontColor();
  if (m_dwDisabledTextColor == 0 && m_pManager)
    m_dwDisabledTextColor = m_pManager->GetDefaultDisabledColor();
  DWORD color = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
  if ((m_uButtonState & UISTATE_PUSHED) && m_dwPushedTextColor) color = m_dwPushedTextColor;
  else if ((m_uButtonState & UISTATE_HOT) && m_dwHotTextColor) color = m_dwHotTextColor;
  else if ((m_uButtonState & UISTATE_FOCUSED) && m_dwFocusedTextColor) color = m_dwFocusedTextColor;
  if (DuiLib::HighContrastSupportAndModeON()) {
    color = DuiLib::HighContrastGetColor(IsEnabled() ? 1 : 3);
    if (IsEnabled() && (m_uButtonState & (UISTATE_HOT | UISTATE_PUSHED)) &&
        m_bHighContrastKeepState)
      color = DuiLib::HighContrastGetColor(6);
  }
  return color;
}

void CButtonUIWithMiddleDot::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (DuiLib::CompareNoCase(name, u"highcontrast_keepstate") == 0) {
    m_bHighContrastKeepState = DuiLib::ParseBool(value);
    return;
  }
  CButtonUI::SetAttribute(name, value);
}

void CButtonUIWithMiddleDot::PaintText(HDC hDC) {
  if (!m_bPaintWithGdiplus) {
    CButtonUI::PaintText(hDC);
    return;
  }
  const DWORD color = PaintColor();
  if (m_sText.IsEmpty()) return;
  RECT rc = GetTextRect();
  if (m_bShowHtml) {
    DuiLib::CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, m_sText, color, nullptr, nullptr,
                                        nullptr, m_iFont, m_uTextStyle);
    return;
  }
  DrawGdiplusText(hDC, m_pManager, rc, m_sText, color, m_iFont, m_uTextStyle, true);
}

void CButtonUIWithMiddleDot::DrawGdiplusText(HDC hDC, DuiLib::CPaintManagerUI* manager, RECT& rc,
                                             LPCTSTR text, DWORD color, int font, UINT style,
                                             bool inPixels) {
  if (!text || !*text || !manager) return;
  RECT px = rc;
  if (!inPixels) {
    px.left = manager->ToPixel(rc.left);
    px.top = manager->ToPixel(rc.top);
    px.right = manager->ToPixel(rc.right);
    px.bottom = manager->ToPixel(rc.bottom);
  }
  Gdiplus::Graphics graphics(hDC);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
  Gdiplus::Font gdiFont(hDC, manager->GetFont(font));
  Gdiplus::SolidBrush brush(Gdiplus::Color(TextAlpha(color), static_cast<BYTE>(color >> 16),
                                           static_cast<BYTE>(color >> 8),
                                           static_cast<BYTE>(color)));
  Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
  format.SetTrimming(Gdiplus::StringTrimmingEllipsisPath);
  INT flags = format.GetFormatFlags();
  if (style & DT_SINGLELINE) flags |= Gdiplus::StringFormatFlagsNoWrap;
  if (style & DT_NOCLIP) flags |= Gdiplus::StringFormatFlagsNoClip;
  format.SetFormatFlags(flags);
  format.SetAlignment((style & DT_CENTER)  ? Gdiplus::StringAlignmentCenter
                      : (style & DT_RIGHT) ? Gdiplus::StringAlignmentFar
                                           : Gdiplus::StringAlignmentNear);
  format.SetLineAlignment((style & DT_VCENTER)  ? Gdiplus::StringAlignmentCenter
                          : (style & DT_BOTTOM) ? Gdiplus::StringAlignmentFar
                                                : Gdiplus::StringAlignmentNear);
  Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(px.left), static_cast<Gdiplus::REAL>(px.top),
                        static_cast<Gdiplus::REAL>(px.right - px.left),
                        static_cast<Gdiplus::REAL>(px.bottom - px.top));
  if (style & DT_CALCRECT) {
    Gdiplus::RectF bounds;
    graphics.MeasureString(text, -1, &gdiFont, layout, &format, &bounds);
    const int w = static_cast<int>(bounds.Width);
    const int h = static_cast<int>(bounds.Height);
    px.right = px.left + (w ? w + 1 : 0);
    px.bottom = px.top + (h ? h + 1 : 0);
  } else {
    graphics.DrawString(text, -1, &gdiFont, layout, &format, &brush);
  }
  if (!inPixels) {
    const DuiLib::CHighDpi* dpi = manager->GetDPIObj();
    const int scale = dpi->GetScale();
    auto back = [scale](LONG v) { return static_cast<LONG>(v * 100 / (scale ? scale : 100)); };
    px = {back(px.left), back(px.top), back(px.right), back(px.bottom)};
  }
  rc = px;
}
