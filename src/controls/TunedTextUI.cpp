#include "controls/TunedTextUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"

namespace {

LONG Saturate(int64_t v) { return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

LPCTSTR CTunedTextUI::GetClass() const { return u"TunedTextUI"; }

SIZE CTunedTextUI::EstimateSize(SIZE available, bool pixels) {
  if (!m_pManager) return {0, 0};
  const int fixedW = GetFixedWidth(true), fixedH = GetFixedHeight(true);
  SIZE size = {fixedW, fixedH};
  if (fixedW == 0 || fixedH == 0) {
    const RECT pad = GetTextPadding(true);
    const int64_t right = int64_t{std::max<LONG>(available.cx, fixedW)} - pad.right;
    RECT rc = {pad.left, 0, Saturate(right), 9999};
    const UINT style = m_uTextStyle | DT_CALCRECT;
    const DuiLib::CDuiString text = GetDisplayText();
    HDC dc = m_pManager->GetPaintDC();
    if (m_bShowHtml)
      DuiLib::CRenderEngine::DrawHtmlText(dc, m_pManager, rc, text, GetStateTextColor(), nullptr,
                                          nullptr, nullptr, m_iFont, style);
    else
      DuiLib::CRenderEngine::DrawText(dc, m_pManager, rc, text, GetStateTextColor(), m_iFont,
                                      style);
    size.cx = Saturate(int64_t{rc.right} - rc.left + pad.left + pad.right);
    size.cy = fixedH != 0 ? fixedH : Saturate(int64_t{rc.bottom} - rc.top + pad.top + pad.bottom);
  }
  if (!pixels) size = {ToLogic(size.cx), ToLogic(size.cy)};
  return size;
}

void CTunedTextUI::SetText(LPCTSTR text) {
  CTextUI::SetText(text);
  if (!(m_uTextStyle & DT_SINGLELINE)) return;
  SetFixedWidth(0, true);
  SetFixedHeight(0, true);
  const SIZE size = EstimateSize({9999, 9999}, true);
  SetFixedWidth(size.cx, true);
  SetFixedHeight(size.cy, true);
}

UINT CTunedTextUI::GetControlFlags() const {
  UINT flags = CControlUI::GetControlFlags();
  if (IsEnabled() && GetLinkCount() > 0) {
    flags |= UIFLAG_SETCURSOR;
    if (IsKeyboardEnabled()) flags |= UIFLAG_TABSTOP;
  }
  return flags;
}
