#include "duilib/ContainerUI.h"

#include <algorithm>

#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

CContainerUI::CContainerUI() = default;

CContainerUI::~CContainerUI() {
  // Children go first, while the container (their parent) is still whole.
  std::vector<CControlUI*> items;
  items.swap(m_items);
  for (CControlUI* c : items) {
    bool owned = std::find(m_notOwned.begin(), m_notOwned.end(), c) == m_notOwned.end();
    if (owned && m_bAutoDestroy) delete c;
  }
}

LPCTSTR CContainerUI::GetClass() const { return u"ContainerUI"; }

LPVOID CContainerUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"IContainer") == 0) return static_cast<IContainerUI*>(this);
  if (CompareNoCase(pt::WideView(name), u"Container") == 0) return static_cast<CContainerUI*>(this);
  return CControlUI::GetInterface(name);
}

CControlUI* CContainerUI::GetItemAt(int index) const {
  return index >= 0 && index < GetCount() ? m_items[index] : nullptr;
}

int CContainerUI::GetItemIndex(CControlUI* control) const {
  auto it = std::find(m_items.begin(), m_items.end(), control);
  return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

bool CContainerUI::SetItemIndex(CControlUI* control, int index) {
  int old = GetItemIndex(control);
  if (old < 0 || index < 0 || index >= GetCount()) return false;
  m_items.erase(m_items.begin() + old);
  m_items.insert(m_items.begin() + index, control);
  NeedUpdate();
  return true;
}

bool CContainerUI::Add(CControlUI* control) { return AddAt(control, GetCount()); }

bool CContainerUI::AddAt(CControlUI* control, int index) {
  if (!control || index < 0 || index > GetCount() || GetItemIndex(control) >= 0) return false;
  m_items.insert(m_items.begin() + index, control);
  if (m_pManager) m_pManager->InitControls(control, this);
  else control->SetManager(nullptr, this, false);
  if (IsVisible()) NeedUpdate();
  return true;
}

bool CContainerUI::Remove(CControlUI* control) {
  int index = GetItemIndex(control);
  if (index < 0) return false;
  return RemoveAt(index);
}

bool CContainerUI::RemoveAt(int index) {
  CControlUI* c = GetItemAt(index);
  if (!c) return false;
  m_items.erase(m_items.begin() + index);
  auto no = std::find(m_notOwned.begin(), m_notOwned.end(), c);
  bool owned = no == m_notOwned.end();
  if (!owned) m_notOwned.erase(no);
  if (m_pManager) m_pManager->ReapObjects(c);
  if (owned && m_bAutoDestroy) delete c;
  NeedUpdate();
  return true;
}

void CContainerUI::RemoveAll() {
  while (!m_items.empty()) RemoveAt(GetCount() - 1);
}

bool CContainerUI::AttachControl(CControlUI* control) {
  if (!Add(control)) return false;
  m_notOwned.push_back(control);
  return true;
}

bool CContainerUI::DetachControl(CControlUI* control) {
  int index = GetItemIndex(control);
  if (index < 0) return false;
  m_items.erase(m_items.begin() + index);
  auto no = std::find(m_notOwned.begin(), m_notOwned.end(), control);
  if (no != m_notOwned.end()) m_notOwned.erase(no);
  if (m_pManager) m_pManager->ReapObjects(control);
  control->SetManager(nullptr, nullptr, false);
  NeedUpdate();
  return true;
}

void CContainerUI::SetInset(RECT rc) {
  m_rcInset = rc;
  NeedUpdate();
}

void CContainerUI::SetChildPadding(int padding) {
  m_iChildPadding = padding;
  NeedUpdate();
}

void CContainerUI::SetScrollPos(SIZE pos, bool notify) {
  pos.cx = std::clamp<LONG>(pos.cx, 0, m_szScrollRange.cx);
  pos.cy = std::clamp<LONG>(pos.cy, 0, m_szScrollRange.cy);
  if (pos.cx == m_szScrollPos.cx && pos.cy == m_szScrollPos.cy) return;
  m_szScrollPos = pos;
  SetPos(m_rcItem, true);
  if (notify && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_SCROLLPOSCHANGED);
}

void CContainerUI::UpdateScrollRange(SIZE content) {
  RECT area = GetContentArea();
  m_szScrollRange.cx = std::max<LONG>(0, content.cx - (area.right - area.left));
  m_szScrollRange.cy = std::max<LONG>(0, content.cy - (area.bottom - area.top));
  m_szScrollPos.cx = std::min(m_szScrollPos.cx, m_szScrollRange.cx);
  m_szScrollPos.cy = std::min(m_szScrollPos.cy, m_szScrollRange.cy);
}

void CContainerUI::SetVisible(bool visible) {
  if (m_bVisible == visible) return;
  CControlUI::SetVisible(visible);
  for (CControlUI* c : m_items) c->SetInternVisible(IsVisible());
}

void CContainerUI::SetInternVisible(bool visible) {
  CControlUI::SetInternVisible(visible);
  for (CControlUI* c : m_items) c->SetInternVisible(IsVisible());
}

void CContainerUI::SetEnabled(bool enabled) {
  CControlUI::SetEnabled(enabled);
}

void CContainerUI::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  for (CControlUI* c : m_items) c->SetManager(manager, this, init);
  CControlUI::SetManager(manager, parent, init);
}

RECT CContainerUI::GetContentArea() const {
  RECT inset = ToPixel(m_rcInset);
  RECT rc = m_rcItem;
  rc.left += inset.left;
  rc.top += inset.top;
  rc.right -= inset.right;
  rc.bottom -= inset.bottom;
  if (rc.right < rc.left) rc.right = rc.left;
  if (rc.bottom < rc.top) rc.bottom = rc.top;
  return rc;
}

// Float children: "pos" is relative to the parent's top-left corner; its width and height
// come from the fixed size (which "pos" sets). A negative left or top counts from the
// parent's right or bottom edge to the child's own right or bottom edge instead.
void CContainerUI::PlaceFloatChild(CControlUI* child) {
  RECT pos = ToPixel(child->GetFloatPos());
  SIZE sz = child->EstimateSize({GetWidth(), GetHeight()});
  int w = sz.cx > 0 ? sz.cx : pos.right - pos.left;
  int h = sz.cy > 0 ? sz.cy : pos.bottom - pos.top;
  RECT rc;
  rc.left = pos.left >= 0 ? m_rcItem.left + pos.left : m_rcItem.right + pos.left - w;
  rc.top = pos.top >= 0 ? m_rcItem.top + pos.top : m_rcItem.bottom + pos.top - h;
  rc.right = rc.left + std::max(0, w);
  rc.bottom = rc.top + std::max(0, h);
  child->SetPos(rc, false);
}

void CContainerUI::PlaceFloatChildren() {
  for (CControlUI* c : m_items)
    if (c->IsVisible() && c->IsFloat()) PlaceFloatChild(c);
}

// The plain container: every visible non-float child gets the whole content area less its
// padding; a child with a fixed width or height takes it (clamped to its min and max) from
// the area's top-left instead.
void CContainerUI::SetPos(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  RECT area = GetContentArea();
  for (CControlUI* c : m_items) {
    if (!c->IsVisible() || c->IsFloat()) continue;
    RECT pad = ToPixel(c->GetPadding());
    SIZE sz = c->EstimateSize({area.right - area.left, area.bottom - area.top});
    RECT r = {area.left + pad.left, area.top + pad.top, area.right - pad.right, area.bottom - pad.bottom};
    if (sz.cx > 0) r.right = r.left + std::clamp<LONG>(sz.cx, ToPixel(c->GetMinWidth()), ToPixel(c->GetMaxWidth()));
    if (sz.cy > 0) r.bottom = r.top + std::clamp<LONG>(sz.cy, ToPixel(c->GetMinHeight()), ToPixel(c->GetMaxHeight()));
    c->SetPos(r, false);
  }
  PlaceFloatChildren();
}

// Stacking layout; the vertical one reads as below, the horizontal one is the same with the
// axes swapped (height <-> width, top <-> left).
//  - The area is the control's rectangle less its inset.
//  - Children that are not visible or float take no space (floats are placed afterwards).
//  - A child with a fixed height (EstimateSize) takes it, clamped to its min and max.
//  - The height left after the fixed children, the child padding between children and each
//    child's own top and bottom padding is split equally among the children without a
//    height; the last of them takes the remainder, so the split always fills the area.
//  - A child without a fixed width takes the area's width less its left and right padding;
//    one with a fixed width takes that width clamped to its min and max, at the left.
//  - Every size is logical and scaled with ToPixel at the window's DPI before use.
//  - The content is moved by the scroll position; the scroll range is what the content
//    needs beyond the area.
void CContainerUI::LayoutStack(bool vertical) {
  RECT area = GetContentArea();
  const int areaMain = vertical ? area.bottom - area.top : area.right - area.left;
  const int areaCross = vertical ? area.right - area.left : area.bottom - area.top;
  const int childPadding = ToPixel(m_iChildPadding);

  struct Slot {
    CControlUI* c;
    SIZE sz;
    RECT pad;
    int main;  // 0 = shares the remainder
  };
  std::vector<Slot> slots;
  slots.reserve(m_items.size());
  long long fixedTotal = 0;
  int relatives = 0;
  for (CControlUI* c : m_items) {
    if (!c->IsVisible() || c->IsFloat()) continue;
    Slot s{c, c->EstimateSize({area.right - area.left, area.bottom - area.top}), ToPixel(c->GetPadding()), 0};
    int want = vertical ? s.sz.cy : s.sz.cx;
    if (want > 0) {
      int lo = ToPixel(vertical ? c->GetMinHeight() : c->GetMinWidth());
      int hi = ToPixel(vertical ? c->GetMaxHeight() : c->GetMaxWidth());
      s.main = std::max(lo, std::min(want, hi));
      fixedTotal += s.main;
    } else {
      ++relatives;
    }
    fixedTotal += vertical ? s.pad.top + s.pad.bottom : s.pad.left + s.pad.right;
    slots.push_back(s);
  }
  if (!slots.empty()) fixedTotal += static_cast<long long>(childPadding) * (static_cast<long long>(slots.size()) - 1);
  long long remaining = std::max<long long>(0, areaMain - fixedTotal);
  int share = relatives > 0 ? static_cast<int>(remaining / relatives) : 0;
  int lastShare = relatives > 0 ? static_cast<int>(remaining - static_cast<long long>(share) * (relatives - 1)) : 0;

  long long cursor = vertical ? area.top - m_szScrollPos.cy : area.left - m_szScrollPos.cx;
  long long contentMain = 0;
  int relativeSeen = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& s = slots[i];
    int main = s.main;
    if (main == 0) main = ++relativeSeen == relatives ? lastShare : share;
    int padBefore = vertical ? s.pad.top : s.pad.left;
    int padAfter = vertical ? s.pad.bottom : s.pad.right;
    int padCrossStart = vertical ? s.pad.left : s.pad.top;
    int padCrossEnd = vertical ? s.pad.right : s.pad.bottom;
    int wantCross = vertical ? s.sz.cx : s.sz.cy;
    int cross;
    if (wantCross > 0) {
      int lo = ToPixel(vertical ? s.c->GetMinWidth() : s.c->GetMinHeight());
      int hi = ToPixel(vertical ? s.c->GetMaxWidth() : s.c->GetMaxHeight());
      cross = std::max(lo, std::min(wantCross, hi));
    } else {
      cross = std::max(0, areaCross - padCrossStart - padCrossEnd);
    }
    cursor += padBefore;
    RECT r;
    if (vertical) {
      r.left = area.left + padCrossStart;
      r.right = r.left + cross;
      r.top = static_cast<LONG>(cursor);
      r.bottom = static_cast<LONG>(cursor + main);
    } else {
      r.top = area.top + padCrossStart;
      r.bottom = r.top + cross;
      r.left = static_cast<LONG>(cursor);
      r.right = static_cast<LONG>(cursor + main);
    }
    s.c->SetPos(r, false);
    cursor += main + padAfter;
    contentMain += padBefore + main + padAfter;
    if (i + 1 < slots.size()) {
      cursor += childPadding;
      contentMain += childPadding;
    }
  }
  UpdateScrollRange(vertical ? SIZE{0, static_cast<LONG>(contentMain)} : SIZE{static_cast<LONG>(contentMain), 0});
  PlaceFloatChildren();
}

void CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, m_rcItem)) return;
  CControlUI::DoPaint(hDC, rcPaint);
  for (CControlUI* c : m_items) {
    if (!c->IsVisible()) continue;
    RECT rcChild;
    if (!CRenderEngine::IntersectRect(rcChild, rcTemp, c->GetPos())) continue;
    c->DoPaint(hDC, rcTemp);
  }
}

void CContainerUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  if (CompareNoCase(name, u"inset") == 0) SetInset(ParseRect(pstrValue));
  else if (CompareNoCase(name, u"childpadding") == 0) SetChildPadding(ParseSize(pstrValue).cx);
  else CControlUI::SetAttribute(pstrName, pstrValue);
}

CControlUI* CContainerUI::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  if ((flags & UIFIND_VISIBLE) != 0 && !IsVisible()) return nullptr;
  if ((flags & UIFIND_ENABLED) != 0 && !IsEnabled()) return nullptr;
  if ((flags & UIFIND_HITTEST) != 0) {
    const POINT* pt = static_cast<const POINT*>(data);
    if (pt->x < m_rcItem.left || pt->x >= m_rcItem.right || pt->y < m_rcItem.top || pt->y >= m_rcItem.bottom)
      return nullptr;
    if (!m_bMouseEnabled) {
      // A mouse-disabled container still lets its children be hit; it is never the target.
      for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (CControlUI* r = (*it)->FindControl(proc, data, flags)) return r;
      return nullptr;
    }
  }
  if ((flags & UIFIND_ME_FIRST) != 0) {
    if (CControlUI* r = CControlUI::FindControl(proc, data, flags)) return r;
  }
  if ((flags & UIFIND_HITTEST) != 0) {
    // Later children paint on top, so they are hit first.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
      if (CControlUI* r = (*it)->FindControl(proc, data, flags)) return r;
  } else {
    for (CControlUI* c : m_items)
      if (CControlUI* r = c->FindControl(proc, data, flags)) return r;
  }
  if ((flags & UIFIND_ME_FIRST) == 0) return CControlUI::FindControl(proc, data, flags);
  return nullptr;
}

CControlUI* CContainerUI::FindSubControl(LPCTSTR name) {
  struct Finder {
    static CControlUI* CALLBACK Proc(CControlUI* c, LPVOID data) {
      return c->GetName() == static_cast<LPCTSTR>(data) ? c : nullptr;
    }
  };
  return FindControl(Finder::Proc, const_cast<WCHAR*>(name), UIFIND_ALL);
}

}  // namespace DuiLib
