/*
 * Keeps a progress bar's range, value and fore look, and paints the covered share of the control.
 * Attributes from markup go through the same setters that code calls, and the setters ask for a
 * repaint through Invalidate. Values are stored unclamped and limited only in PaintStatusImage, so
 * minimum, maximum and value may be set in any order. Painting works out one share and applies it
 * to both the control's rectangle and the picture's source rectangle before CRenderEngine draws.
 */
#include "duilib/ProgressUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

CProgressUI::CProgressUI() { m_uTextStyle = DT_SINGLELINE | DT_CENTER | DT_VCENTER; }

LPCTSTR CProgressUI::GetClass() const { return u"ProgressUI"; }

LPVOID CProgressUI::GetInterface(LPCTSTR name) {
  // The cast fixes which type the void pointer stands for: a caller must cast it back to
  // CProgressUI and to no other base.
  if (CompareNoCase(pt::WideView(name), u"Progress") == 0) return static_cast<CProgressUI*>(this);
  return CLabelUI::GetInterface(name);
}

void CProgressUI::SetHorizontal(bool horizontal) {
  if (m_bHorizontal == horizontal) return;
  m_bHorizontal = horizontal;
  Invalidate();
}

// Neither limit is checked against the other or against the value, and no notification is sent; an
// inverted range simply paints nothing.
void CProgressUI::SetMinValue(int min) {
  m_nMin = min;
  Invalidate();
}

void CProgressUI::SetMaxValue(int max) {
  m_nMax = max;
  Invalidate();
}

void CProgressUI::SetValue(int value) {
  // This test also ends a recursion: a handler that sets the same value again from within the
  // notification returns here.
  if (m_nValue == value) return;
  m_nValue = value;
  Invalidate();
  // Sent last, so that a handler that calls GetValue reads the new value. Without a manager the
  // value still changes, but nobody is told.
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_VALUECHANGED);
}

void CProgressUI::SetForeImage(LPCTSTR image) {
  if (m_diFore.sDrawString == image) return;
  m_diFore.Parse(image);
  Invalidate();
}

void CProgressUI::SetForeColor(DWORD color) {
  if (m_dwForeColor == color) return;
  m_dwForeColor = color;
  Invalidate();
}

void CProgressUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"hor")) SetHorizontal(ParseBool(pstrValue));
  else if (is(u"min")) WithInt(pstrName, pstrValue, [&](int v) { SetMinValue(v); });
  else if (is(u"max")) WithInt(pstrName, pstrValue, [&](int v) { SetMaxValue(v); });
  else if (is(u"value")) WithInt(pstrName, pstrValue, [&](int v) { SetValue(v); });
  else if (is(u"foreimage")) SetForeImage(pstrValue);
  else if (is(u"forecolor")) WithColor(pstrName, pstrValue, [&](DWORD c) { SetForeColor(c); });
  else CLabelUI::SetAttribute(pstrName, pstrValue);
}

// The fore colour fills the covered share; the fore image is cut, not squeezed: the covered
// share of the control shows the same share of the picture. Values outside the range show
// nothing or everything; an empty range nothing.
void CProgressUI::PaintStatusImage(HDC hDC) {
  // A colour whose top byte (alpha) is 0 counts as no colour. Past this test the range is
  // positive, which the clamp and the divisions below rely on.
  if (m_nMax <= m_nMin || (m_diFore.IsEmpty() && (m_dwForeColor >> 24) == 0)) return;
  // Widened before the subtraction, because a minimum near INT_MIN and a maximum near INT_MAX
  // differ by more than an int can hold.
  const int64_t range = int64_t{m_nMax} - m_nMin;
  const int64_t covered = std::clamp<int64_t>(int64_t{m_nValue} - m_nMin, 0, range);
  if (covered == 0) return;
  RECT rc = m_rcItem;
  // With a range of 0 to 100 and a value of 25, a control from x = 10 to 210 is painted from 10 to
  // 60; a vertical one from y = 0 to 80 is painted from 60 to 80.
  if (m_bHorizontal)
    rc.right = static_cast<LONG>(rc.left + (int64_t{rc.right} - rc.left) * covered / range);
  else rc.top = static_cast<LONG>(rc.bottom - (int64_t{rc.bottom} - rc.top) * covered / range);
  // The division rounds down, so a small share of a narrow control can come to no pixels at all.
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  if ((m_dwForeColor >> 24) != 0) CRenderEngine::DrawColor(hDC, rc, m_dwForeColor);
  if (m_diFore.IsEmpty() || !m_pManager) return;
  const TImageInfo* image = m_pManager->GetImage(m_diFore.sName, m_diFore.sResType);
  if (!image || !image->hBitmap) return;
  TDrawInfo info = m_diFore;
  // DrawImageInfo would prefer a dest= rectangle to the one passed in, which would undo the cut
  // made above.
  info.rcDest = {0, 0, 0, 0};
  RECT src = {0, 0, image->nX, image->nY};
  if (info.rcSource.right > info.rcSource.left && info.rcSource.bottom > info.rcSource.top)
    src = info.rcSource;
  if (m_bHorizontal)
    src.right = static_cast<LONG>(src.left + (int64_t{src.right} - src.left) * covered / range);
  else src.top = static_cast<LONG>(src.bottom - (int64_t{src.bottom} - src.top) * covered / range);
  // An empty source must stop here: DrawImageInfo reads an empty rcSource as the whole picture.
  // For example, a quarter of a 3 pixel wide picture is 3 * 25 / 100 = 0 columns.
  if (src.right <= src.left || src.bottom <= src.top) return;
  info.rcSource = src;
  CRenderEngine::DrawImageInfo(hDC, m_pManager, rc, info);
}

}  // namespace DuiLib
