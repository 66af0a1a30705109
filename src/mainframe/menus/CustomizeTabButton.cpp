#include "mainframe/menus/CustomizeTabButton.h"

#include "duilib/HighContrast.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "win32/GdiPlus.h"
#include "win32/Win32.h"

CCustomizeTabButton::CCustomizeTabButton() = default;
CCustomizeTabButton::~CCustomizeTabButton() = default;

void CCustomizeTabButton::PaintText(HDC hDC) {
  const bool highContrast = m_pManager && m_pManager->IsHighContrastMode();
  if (highContrast || !m_bGradient) {
    CButtonUI::PaintText(hDC);
    return;
  }
  if (IsFocused()) m_uButtonState |= UISTATE_FOCUSED;
  else m_uButtonState &= ~UISTATE_FOCUSED;
  if (!IsEnabled()) m_uButtonState |= UISTATE_DISABLED;
  else m_uButtonState &= ~UISTATE_DISABLED;
  if (m_dwTextColor == 0 && m_pManager) m_dwTextColor = m_pManager->GetDefaultFontColor();
  if (m_dwDisabledTextColor == 0 && m_pManager)
    m_dwDisabledTextColor = m_pManager->GetDefaultDisabledColor();

  DuiLib::CDuiString text = GetText();
  if (text.IsEmpty()) return;
  RECT rc = GetTextRect();
  if (m_bShowHtml) {
    DWORD colour = IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor;
    if ((m_uButtonState & UISTATE_PUSHED) && m_dwPushedTextColor) colour = m_dwPushedTextColor;
    else if ((m_uButtonState & UISTATE_HOT) && m_dwHotTextColor) colour = m_dwHotTextColor;
    else if ((m_uButtonState & UISTATE_FOCUSED) && m_dwFocusedTextColor)
      colour = m_dwFocusedTextColor;
    DuiLib::CRenderEngine::DrawHtmlText(hDC, m_pManager, rc, text, colour, nullptr, nullptr,
                                        nullptr, m_iFont, m_uTextStyle);
    return;
  }
  DrawGradientText(hDC, m_pManager, rc, text, m_iFont, m_dwGradientStart, m_dwGradientEnd,
                   m_uTextStyle);
}

bool CCustomizeTabButton::IsMsgFocusControlWant(const MSG* msg) {
  return msg && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB;
}

void CCustomizeTabButton::DrawGradientText(HDC hDC, DuiLib::CPaintManagerUI* manager, RECT& rc,
                                           LPCTSTR text, int font, DWORD colour1, DWORD colour2,
                                           UINT style) {
  if (!hDC || !manager || !text) return;
  Gdiplus::Graphics graphics(hDC);
  // The paint manager draws its texts with ClearType.
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
  Gdiplus::Font gdiFont(hDC, manager->GetFont(font));
  const Gdiplus::RectF layout(static_cast<Gdiplus::REAL>(rc.left),
                              static_cast<Gdiplus::REAL>(rc.top),
                              static_cast<Gdiplus::REAL>(rc.right - rc.left),
                              static_cast<Gdiplus::REAL>(rc.bottom - rc.top));
  Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericDefault());
  INT flags = 0;
  if (style & DT_NOCLIP) flags |= Gdiplus::StringFormatFlagsNoClip;
  if (style & DT_SINGLELINE) flags |= Gdiplus::StringFormatFlagsNoWrap;
  format.SetFormatFlags(flags);
  if (style & DT_CENTER) format.SetAlignment(Gdiplus::StringAlignmentCenter);
  else if (style & DT_RIGHT) format.SetAlignment(Gdiplus::StringAlignmentFar);
  else format.SetAlignment(Gdiplus::StringAlignmentNear);
  if (style & DT_VCENTER) format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  else if (style & DT_BOTTOM) format.SetLineAlignment(Gdiplus::StringAlignmentFar);
  else format.SetLineAlignment(Gdiplus::StringAlignmentNear);

  if (style & DT_CALCRECT) {
    Gdiplus::RectF bounds;
    graphics.MeasureString(text, -1, &gdiFont, layout, &format, &bounds);
    const int width = static_cast<int>(bounds.Width);
    const int height = static_cast<int>(bounds.Height);
    if (width > 0) rc.right = rc.left + width + 1;
    if (height > 0) rc.bottom = rc.top + height + 1;
    return;
  }
  Gdiplus::LinearGradientBrush brush(layout, Gdiplus::Color(colour1), Gdiplus::Color(colour2),
                                     Gdiplus::LinearGradientModeForwardDiagonal);
  brush.SetWrapMode(Gdiplus::WrapModeTile);
  graphics.DrawString(text, -1, &gdiFont, layout, &format, &brush);
}
