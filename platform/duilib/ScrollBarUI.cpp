#include "duilib/ScrollBarUI.h"

#include <algorithm>

#include "duilib/ContainerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// The bar's thickness in logical pixels, and the shortest thumb.
constexpr int kThickness = 8;
constexpr int kMinThumb = 16;

}  // namespace

CScrollBarUI::CScrollBarUI() {
  m_cxyFixed.cx = kThickness;
  m_dwBackColor = 0xFFF0F0F0;
}

LPCTSTR CScrollBarUI::GetClass() const { return u"ScrollBarUI"; }

LPVOID CScrollBarUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"ScrollBar") == 0) return static_cast<CScrollBarUI*>(this);
  return CControlUI::GetInterface(name);
}

void CScrollBarUI::SetHorizontal(bool horizontal) {
  if (m_bHorizontal == horizontal) return;
  m_bHorizontal = horizontal;
  std::swap(m_cxyFixed.cx, m_cxyFixed.cy);
  NeedParentUpdate();
}

void CScrollBarUI::SetScrollRange(int range) {
  range = std::max(0, range);
  if (m_nRange == range) return;
  m_nRange = range;
  m_nPos = std::clamp(m_nPos, 0, m_nRange);
  Invalidate();
}

void CScrollBarUI::SetScrollPos(int pos) {
  pos = std::clamp(pos, 0, m_nRange);
  if (m_nPos == pos) return;
  m_nPos = pos;
  Invalidate();
}

void CScrollBarUI::SetThumbColor(DWORD color) {
  m_dwThumbColor = color;
  Invalidate();
}

RECT CScrollBarUI::GetThumbRect() const {
  const RECT& rc = m_rcItem;
  const int64_t length = m_bHorizontal ? RectWidth(rc) : RectHeight(rc);
  if (length <= 0) return rc;
  // The thumb is to the track as the view is to the content.
  const int64_t content = length + m_nRange;
  int64_t thumb = std::max<int64_t>(length * length / content, kMinThumb);
  thumb = std::min(thumb, length);
  const int64_t travel = length - thumb;
  const int64_t start = m_nRange > 0 ? travel * m_nPos / m_nRange : 0;
  RECT r = rc;
  if (m_bHorizontal) {
    r.left = AddSat(rc.left, start);
    r.right = AddSat(r.left, thumb);
  } else {
    r.top = AddSat(rc.top, start);
    r.bottom = AddSat(r.top, thumb);
  }
  return r;
}

void CScrollBarUI::SetPos(RECT rc, bool needInvalidate) { CControlUI::SetPos(rc, needInvalidate); }

void CScrollBarUI::ScrollOwnerTo(int pos) {
  if (!m_pOwner) {
    SetScrollPos(pos);
    return;
  }
  SIZE sz = m_pOwner->GetScrollPos();
  if (m_bHorizontal) sz.cx = pos;
  else sz.cy = pos;
  m_pOwner->SetScrollPos(sz);
}

void CScrollBarUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pOwner) m_pOwner->DoEvent(event);
    return;
  }
  const RECT thumb = GetThumbRect();
  const int at = m_bHorizontal ? event.ptMouse.x : event.ptMouse.y;
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK: {
      if (!IsEnabled()) return;
      const int thumbStart = m_bHorizontal ? thumb.left : thumb.top;
      const int thumbEnd = m_bHorizontal ? thumb.right : thumb.bottom;
      if (at >= thumbStart && at < thumbEnd) {
        m_nDragFrom = at;
        m_nDragPos = m_nPos;
        return;
      }
      // A click on the track pages towards the click.
      const int page = std::max(1, m_bHorizontal ? GetWidth() : GetHeight());
      ScrollOwnerTo(at < thumbStart ? m_nPos - page : m_nPos + page);
      return;
    }
    case UIEVENT_MOUSEMOVE: {
      if (m_nDragFrom < 0) return;
      const int length = m_bHorizontal ? GetWidth() : GetHeight();
      const int travel = length - (m_bHorizontal ? RectWidth(thumb) : RectHeight(thumb));
      if (travel <= 0) return;
      const int64_t moved = static_cast<int64_t>(at - m_nDragFrom) * m_nRange / travel;
      ScrollOwnerTo(SaturateLong(m_nDragPos + moved));
      return;
    }
    case UIEVENT_BUTTONUP: m_nDragFrom = -1; return;
    case UIEVENT_SCROLLWHEEL:
      if (m_pOwner) m_pOwner->DoEvent(event);
      return;
    default: CControlUI::DoEvent(event); return;
  }
}

void CScrollBarUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, m_rcItem)) return;
  CControlUI::DoPaint(hDC, rcPaint);
  if (m_nRange > 0) CRenderEngine::DrawColor(hDC, GetThumbRect(), m_dwThumbColor);
}

void CScrollBarUI::SetBkStateImage(BkState state, LPCTSTR image) {
  if (state < kBkNormal || state >= kBkStateCount) return;
  m_bkImages[state] = image ? image : u"";
  Invalidate();
}

void CScrollBarUI::ClearBkStateImages() {
  for (CDuiString& image : m_bkImages) image.Empty();
  Invalidate();
}

void CScrollBarUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"hor")) SetHorizontal(ParseBool(pstrValue));
  else if (is(u"range")) WithInt(pstrName, pstrValue, [&](int v) { SetScrollRange(v); });
  else if (is(u"value")) WithInt(pstrName, pstrValue, [&](int v) { SetScrollPos(v); });
  else if (is(u"linesize")) WithInt(pstrName, pstrValue, [&](int v) { SetLineSize(v); });
  else if (is(u"thumbcolor")) WithColor(pstrName, pstrValue, [&](DWORD c) { SetThumbColor(c); });
  else if (is(u"bknormalimage")) SetBkStateImage(kBkNormal, pstrValue);
  else if (is(u"bkhotimage")) SetBkStateImage(kBkHot, pstrValue);
  else if (is(u"bkpushedimage")) SetBkStateImage(kBkPushed, pstrValue);
  else if (is(u"bkdisabledimage")) SetBkStateImage(kBkDisabled, pstrValue);
  else CControlUI::SetAttribute(pstrName, pstrValue);
}

}  // namespace DuiLib
