/*
 * Lays children out in a row and lets the mouse resize those that have a separator strip.
 * FindControl claims hits on a strip for the layout, so that DoEvent gets the press and can
 * remember the child, the start point and the start width. Moves then compute a pending width,
 * which is applied at once for a child in immediate mode and otherwise on release. The dragged
 * child is held by a plain pointer, so it is looked up among the items again before each use.
 */
#include "duilib/HorizontalLayoutUI.h"

#include <algorithm>

#include "duilib/PaintManagerUI.h"
#include "win32/Utf.h"

namespace DuiLib {

CHorizontalLayoutUI::CHorizontalLayoutUI() = default;

LPCTSTR CHorizontalLayoutUI::GetClass() const { return u"HorizontalLayoutUI"; }

LPVOID CHorizontalLayoutUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"HorizontalLayout") == 0)
    return static_cast<CHorizontalLayoutUI*>(this);
  return CContainerUI::GetInterface(name);
}

void CHorizontalLayoutUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  LayoutStack(false, m_uChildAlign);
}

// NeedUpdate is asked for only on a real change, so setting the same value again costs no layout.
void CHorizontalLayoutUI::SetChildAlign(UINT align) {
  if (align == m_uChildAlign) return;
  m_uChildAlign = align;
  NeedUpdate();
}

void CHorizontalLayoutUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  if (CompareNoCase(pt::WideView(name), u"childalign") == 0) {
    const std::u16string_view v = pt::WideView(value);
    if (CompareNoCase(v, u"center") == 0) SetChildAlign(DT_CENTER);
    else if (CompareNoCase(v, u"right") == 0) SetChildAlign(DT_RIGHT);
    else SetChildAlign(DT_LEFT);
    return;
  }
  CContainerUI::SetAttribute(name, value);
}

RECT CHorizontalLayoutUI::GetSeparatorRect(CControlUI* child) const {
  if (!child || !child->IsVisible() || child->IsFloat() || child->GetSepWidth() <= 0)
    return RECT{0, 0, 0, 0};
  const RECT& pos = child->GetPos();
  // A strip wider than its child covers the child only.
  const LONG width = std::min<LONG>(ToPixel(child->GetSepWidth()), RectWidth(pos));
  // The strip lies inside the child: one spanning 100 to 300 with a separator of 6 pixels has its
  // strip from 294 up to, but not including, 300.
  return RECT{SubSat(pos.right, width), pos.top, pos.right, pos.bottom};
}

CControlUI* CHorizontalLayoutUI::SeparatorChildAt(POINT pt) const {
  for (CControlUI* c : m_items) {
    // A child without a separator yields an all-zero rectangle, which the half-open test can never
    // match.
    const RECT strip = GetSeparatorRect(c);
    if (pt.x >= strip.left && pt.x < strip.right && pt.y >= strip.top && pt.y < strip.bottom)
      return c;
  }
  return nullptr;
}

bool CHorizontalLayoutUI::IsOwnItem(CControlUI* control) const {
  // Compared by address only: a child removed while it was dragged may be gone.
  return std::find(m_items.begin(), m_items.end(), control) != m_items.end();
}

CControlUI* CHorizontalLayoutUI::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  // The strips lie over the children's own area, so the layout must be hit there before
  // the children are asked.
  if ((flags & UIFIND_HITTEST) != 0 && (flags & UIFIND_VISIBLE) != 0 && IsVisible() &&
      SeparatorChildAt(*static_cast<const POINT*>(data))) {
    // Asks the layout alone, without its children. If proc turns it down, the usual search below
    // still runs.
    if (CControlUI* self = CControlUI::FindControl(proc, data, flags)) return self;
  }
  return CContainerUI::FindControl(proc, data, flags);
}

// Works from the start of the drag rather than the last move, so rounding and clamping do not add
// up. With a start width of 120, a press at 297 and the mouse at 347, the wanted width is 170.
// With a maximum of 200 and 220 pixels of room, x = 400 would want 223 and get 200.
int CHorizontalLayoutUI::DraggedWidth(int x) const {
  const int64_t wanted = int64_t{m_iSepStartWidth} + x - m_iSepDownX;
  const RECT area = GetContentArea();
  const int64_t room = std::max<int64_t>(0, int64_t{area.right} - m_pSepChild->GetPos().left);
  const int64_t lo = std::max(0, ToPixel(m_pSepChild->GetMinWidth()));
  // The minimum wins over the room left: with a minimum of 50 and only 30 pixels free, the width
  // is 50.
  const int64_t hi = std::max(lo, std::min<int64_t>(ToPixel(m_pSepChild->GetMaxWidth()), room));
  return static_cast<int>(std::clamp(wanted, lo, hi));
}

void CHorizontalLayoutUI::ApplySeparatorWidth(int width) {
  CControlUI* child = m_pSepChild;
  // Nothing is sent when the child already has this fixed width and is laid out at it. A child
  // sized some other way gets a fixed width even if the mouse has not moved.
  if (child->GetFixedWidth(true) == width && child->GetWidth() == width) return;
  child->SetFixedWidth(width, true);
  if (m_pManager) m_pManager->SendNotify(child, DUI_MSGTYPE_SEPAREADRAG, width);
}

void CHorizontalLayoutUI::DoEvent(TEventUI& event) {
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
      if (CControlUI* child = SeparatorChildAt(event.ptMouse)) {
        m_pSepChild = child;
        m_iSepDownX = event.ptMouse.x;
        m_iSepStartWidth = child->GetWidth();
        // A capture lost before the first move then leaves the start width in place.
        m_iSepPendingWidth = m_iSepStartWidth;
        return;
      }
      break;
    case UIEVENT_MOUSEMOVE:
      if (m_pSepChild) {
        // Must come before DraggedWidth, which reads through the pointer.
        if (!IsOwnItem(m_pSepChild)) {
          m_pSepChild = nullptr;
          return;
        }
        m_iSepPendingWidth = DraggedWidth(event.ptMouse.x);
        if (m_pSepChild->IsSepImmMode()) ApplySeparatorWidth(m_iSepPendingWidth);
        return;
      }
      break;
    case UIEVENT_BUTTONUP:
      if (m_pSepChild) {
        // A release without a point (the capture was lost) keeps the last width dragged to.
        if (IsOwnItem(m_pSepChild)) {
          if (event.ptMouse.x != -1 || event.ptMouse.y != -1)
            m_iSepPendingWidth = DraggedWidth(event.ptMouse.x);
          ApplySeparatorWidth(m_iSepPendingWidth);
        }
        // Cleared after the notification, so IsSeparatorDragging is still true while its handlers
        // run.
        m_pSepChild = nullptr;
        return;
      }
      break;
    default: break;
  }
  CContainerUI::DoEvent(event);
}

}  // namespace DuiLib
