#include "duilib/SliderUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// The point along the bar where a value lies, in pixels from the bar's start: the range maps
// onto the bar's length less the thumb, so the thumb never leaves the bar.
int64_t Offset(int64_t value, int64_t min, int64_t max, int64_t length) {
  if (max <= min || length <= 0) return 0;
  return (std::clamp(value, min, max) - min) * length / (max - min);
}

}  // namespace

CSliderUI::CSliderUI() {
  m_uTextStyle = DT_SINGLELINE | DT_CENTER;
  m_bTabStop = true;
}

LPCTSTR CSliderUI::GetClass() const { return u"SliderUI"; }

LPVOID CSliderUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Slider") == 0) return static_cast<CSliderUI*>(this);
  return CProgressUI::GetInterface(name);
}

UINT CSliderUI::GetControlFlags() const {
  return IsEnabled() ? (UIFLAG_SETCURSOR | (m_bTabStop ? UIFLAG_TABSTOP : 0)) : 0;
}

void CSliderUI::SetChangeStep(int step) { m_nStep = std::max(1, step); }

void CSliderUI::SetThumbSize(SIZE size) {
  m_szThumb = {std::max<LONG>(0, size.cx), std::max<LONG>(0, size.cy)};
  Invalidate();
}

RECT CSliderUI::GetThumbRect() const {
  const int cx = ToPixel(m_szThumb.cx);
  const int cy = ToPixel(m_szThumb.cy);
  const RECT& rc = m_rcItem;
  RECT thumb{};
  if (m_bHorizontal) {
    int64_t length = int64_t{rc.right} - rc.left - cx;
    LONG left = static_cast<LONG>(rc.left + Offset(m_nValue, m_nMin, m_nMax, length));
    LONG top = (rc.top + rc.bottom - cy) / 2;
    thumb = {left, top, left + cx, top + cy};
  } else {
    int64_t length = int64_t{rc.bottom} - rc.top - cy;
    LONG top = static_cast<LONG>(rc.bottom - cy - Offset(m_nValue, m_nMin, m_nMax, length));
    LONG left = (rc.left + rc.right - cx) / 2;
    thumb = {left, top, left + cx, top + cy};
  }
  return thumb;
}

void CSliderUI::SetThumbImage(LPCTSTR image) {
  m_diThumb.Parse(image);
  Invalidate();
}

void CSliderUI::SetThumbHotImage(LPCTSTR image) {
  m_diThumbHot.Parse(image);
  Invalidate();
}

void CSliderUI::SetThumbPushedImage(LPCTSTR image) {
  m_diThumbPushed.Parse(image);
  Invalidate();
}

// A value set by the program is not news to the program: only the user's moves notify.
void CSliderUI::SetValue(int value) {
  value = m_nMax >= m_nMin ? std::clamp(value, m_nMin, m_nMax) : m_nMin;
  if (m_nValue == value) return;
  m_nValue = value;
  Invalidate();
}

int CSliderUI::ValueAtPoint(POINT pt) const {
  if (m_nMax <= m_nMin) return m_nMin;
  const RECT& rc = m_rcItem;
  int64_t length = 0;
  int64_t along = 0;
  if (m_bHorizontal) {
    int64_t cx = ToPixel(m_szThumb.cx);
    length = int64_t{rc.right} - rc.left - cx;
    along = int64_t{pt.x} - rc.left - cx / 2;
  } else {
    int64_t cy = ToPixel(m_szThumb.cy);
    length = int64_t{rc.bottom} - rc.top - cy;
    along = int64_t{rc.bottom} - cy / 2 - pt.y;
  }
  const int64_t range = int64_t{m_nMax} - m_nMin;
  if (length <= 0) return along > 0 ? m_nMax : m_nMin;
  along = std::clamp<int64_t>(along, 0, length);
  // To the nearest value, then to the nearest step from the minimum.
  int64_t offset = (along * range + length / 2) / length;
  const int64_t step = m_nStep;
  offset = (offset + step / 2) / step * step;
  return static_cast<int>(std::min<int64_t>(m_nMin + offset, m_nMax));
}

void CSliderUI::MoveTo(int value, bool notify) {
  value = std::clamp(value, m_nMin, std::max(m_nMin, m_nMax));
  if (value == m_nValue) return;
  m_nValue = value;
  Invalidate();
  if (notify && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_VALUECHANGED);
}

void CSliderUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    else CProgressUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
      if (!IsEnabled() || !PtInRect(&m_rcItem, event.ptMouse)) return;
      m_bDragging = true;
      m_nDragStartValue = m_nValue;
      // A press beside the thumb moves it there at once; one on the thumb only takes it.
      if (RECT thumb = GetThumbRect(); !PtInRect(&thumb, event.ptMouse))
        MoveTo(ValueAtPoint(event.ptMouse), m_bSendMove);
      Invalidate();
      return;
    case UIEVENT_MOUSEMOVE:
      if (m_bDragging) {
        MoveTo(ValueAtPoint(event.ptMouse), m_bSendMove);
      } else {
        RECT thumb = GetThumbRect();
        bool hot = PtInRect(&thumb, event.ptMouse) != FALSE;
        if (hot != m_bThumbHot) {
          m_bThumbHot = hot;
          Invalidate();
        }
      }
      return;
    case UIEVENT_BUTTONUP: {
      if (!m_bDragging) return;
      m_bDragging = false;
      // A release where the capture was lost (-1, -1) leaves the thumb where it was dragged.
      if (event.ptMouse.x != -1 || event.ptMouse.y != -1)
        MoveTo(ValueAtPoint(event.ptMouse), m_bSendMove);
      Invalidate();
      if (!m_bSendMove && m_nValue != m_nDragStartValue && m_pManager)
        m_pManager->SendNotify(this, DUI_MSGTYPE_VALUECHANGED);
      return;
    }
    case UIEVENT_KEYDOWN: {
      if (!IsEnabled() || !IsKeyboardEnabled()) break;
      const WCHAR key = event.chKey;
      if (key == VK_LEFT || key == VK_DOWN) MoveTo(m_nValue - m_nStep, true);
      else if (key == VK_RIGHT || key == VK_UP) MoveTo(m_nValue + m_nStep, true);
      else if (key == VK_HOME) MoveTo(m_nMin, true);
      else if (key == VK_END) MoveTo(m_nMax, true);
      else break;
      return;
    }
    case UIEVENT_MOUSELEAVE:
      if (m_bThumbHot) {
        m_bThumbHot = false;
        Invalidate();
      }
      break;
    case UIEVENT_SETCURSOR: return;
    default: break;
  }
  CProgressUI::DoEvent(event);
}

void CSliderUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  SIZE size{};
  if (is(u"step")) WithInt(pstrName, pstrValue, [&](int v) { SetChangeStep(v); });
  else if (is(u"thumbsize")) {
    if (ParseSize(pstrValue, size)) SetThumbSize(size);
    else RefuseAttribute(pstrName, pstrValue);
  } else if (is(u"thumbimage")) SetThumbImage(pstrValue);
  else if (is(u"thumbhotimage")) SetThumbHotImage(pstrValue);
  else if (is(u"thumbpushedimage")) SetThumbPushedImage(pstrValue);
  else if (is(u"sendmove")) SetCanSendMove(ParseBool(pstrValue));
  else CProgressUI::SetAttribute(pstrName, pstrValue);
}

void CSliderUI::PaintStatusImage(HDC hDC) {
  CProgressUI::PaintStatusImage(hDC);
  if (!m_pManager) return;
  const TDrawInfo* info = &m_diThumb;
  if (m_bDragging && !m_diThumbPushed.IsEmpty()) info = &m_diThumbPushed;
  else if (m_bThumbHot && !m_diThumbHot.IsEmpty()) info = &m_diThumbHot;
  if (info->IsEmpty()) return;
  TDrawInfo thumb = *info;
  thumb.rcDest = {0, 0, 0, 0};
  CRenderEngine::DrawImageInfo(hDC, m_pManager, GetThumbRect(), thumb);
}

}  // namespace DuiLib
