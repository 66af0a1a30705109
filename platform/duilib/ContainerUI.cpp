#include "duilib/ContainerUI.h"

#include <algorithm>
#include <cstdint>

#include "duilib/BackgroundCover.h"
#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// Beyond what the cache holds, each child of a long list is read from memory: the child a
// few places on is asked for first, so that the reads of a walk over the children wait
// together, not one by one. The front of a control is what a walk reads (its table of
// virtual functions, manager, parent and name). A walk does little with each child, so it
// asks further ahead than the teardown, which deletes each one.
constexpr size_t kContainerPrefetchAhead = 24;
constexpr size_t kContainerTeardownAhead = 8;

void PrefetchContainerChild(const CControlUI* child) {
  const char* front = reinterpret_cast<const char*>(child);
  __builtin_prefetch(front);
  __builtin_prefetch(front + 64);
  __builtin_prefetch(front + 128);
}

}  // namespace

CContainerUI::CContainerUI() = default;

CContainerUI::~CContainerUI() {
  // Children go first, while the container (their parent) is still whole, the last first as
  // RemoveAll takes them: the last built are the ones still in the cache, and a long list
  // taken from its front would read every child back from memory.
  std::vector<CControlUI*> items;
  items.swap(m_items);
  for (size_t i = items.size(); i-- > 0;) {
    if (i >= kContainerTeardownAhead) PrefetchContainerChild(items[i - kContainerTeardownAhead]);
    CControlUI* c = items[i];
    bool owned = m_notOwned.empty() || m_notOwned.count(c) == 0;
    if (owned && m_bAutoDestroy && !c->DoNotAutoDestroyMe()) delete c;
  }
}

LPCTSTR CContainerUI::GetClass() const { return u"ContainerUI"; }

SIZE CContainerUI::GetTextSizeGDI(LPCTSTR text, int font, RECT rc) {
  HDC hdc = m_pManager ? m_pManager->GetPaintDC() : nullptr;
  if (!hdc || !text) return SIZE{0, 0};
  return CRenderEngine::NewGetTextSize(hdc, m_pManager, text, font, DT_SINGLELINE, rc);
}

void CContainerUI::ClientToScreenHdpi(POINT& pt) {
  HWND hwnd = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (hwnd) ::ClientToScreen(hwnd, &pt);
}

LPVOID CContainerUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"IContainer") == 0)
    return static_cast<IContainerUI*>(this);
  if (CompareNoCase(pt::WideView(name), u"Container") == 0) return static_cast<CContainerUI*>(this);
  if (CompareNoCase(pt::WideView(name), u"IScalable") == 0) return static_cast<IScalable*>(this);
  return CControlUI::GetInterface(name);
}

CControlUI* CContainerUI::GetItemAt(int index) const {
  return index >= 0 && index < GetCount() ? m_items[index] : nullptr;
}

bool CContainerUI::HasItem(CControlUI* control) const {
  return control && control->GetParent() == this && IndexInItems(control) >= 0;
}

// The container's own operations work on its item vector, not on the virtual answers, so a
// derived container that keeps its items elsewhere (a list) can still call them for the
// children it holds itself.
int CContainerUI::IndexInItems(CControlUI* control) const {
  auto it = std::find(m_items.begin(), m_items.end(), control);
  return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

int CContainerUI::GetItemIndex(CControlUI* control) const { return IndexInItems(control); }

bool CContainerUI::SetItemIndex(CControlUI* control, int index) {
  int old = IndexInItems(control);
  if (old < 0 || index < 0 || index >= static_cast<int>(m_items.size())) return false;
  m_items.erase(m_items.begin() + old);
  m_items.insert(m_items.begin() + index, control);
  NeedUpdate();
  return true;
}

bool CContainerUI::Add(CControlUI* control) {
  return CContainerUI::AddAt(control, static_cast<int>(m_items.size()));
}

bool CContainerUI::AddAt(CControlUI* control, int index) {
  if (!control || index < 0 || index > static_cast<int>(m_items.size()) || HasItem(control))
    return false;
  m_items.insert(m_items.begin() + index, control);
  if (m_pManager) m_pManager->InitControls(control, this);
  else control->SetManager(nullptr, this, false);
  if (IsVisible()) NeedUpdate();
  return true;
}

bool CContainerUI::Remove(CControlUI* control) {
  int index = IndexInItems(control);
  if (index < 0) return false;
  return CContainerUI::RemoveAt(index);
}

bool CContainerUI::RemoveAt(int index) {
  if (index < 0 || index >= static_cast<int>(m_items.size())) return false;
  CControlUI* c = m_items[static_cast<size_t>(index)];
  m_items.erase(m_items.begin() + index);
  bool owned = m_notOwned.empty() || m_notOwned.erase(c) == 0;
  if (m_pManager) m_pManager->ReapObjects(c);
  if (owned && m_bAutoDestroy) DestroyRemoved(c);
  NeedUpdate();
  return true;
}

void CContainerUI::RemoveAll() {
  while (!m_items.empty()) CContainerUI::RemoveAt(static_cast<int>(m_items.size()) - 1);
}

void CContainerUI::DestroyRemoved(CControlUI* control) {
  if (control->DoNotAutoDestroyMe()) return;
  if (m_bDelayedDestroy && m_pManager && m_pManager->AddDelayedCleanup(control)) return;
  delete control;
}

// The container only holds the control; the control joins and leaves the manager itself,
// so a control that follows its window (AttachToManager, DetachFromManager) sees each move.
bool CContainerUI::AttachControl(CControlUI* control) {
  if (!control || HasItem(control)) return false;
  m_items.push_back(control);
  m_notOwned.insert(control);
  control->AttachToManager(m_pManager, this);
  if (IsVisible()) NeedUpdate();
  return true;
}

bool CContainerUI::DetachControl(CControlUI* control) {
  int index = IndexInItems(control);
  if (index < 0) return false;
  m_items.erase(m_items.begin() + index);
  m_notOwned.erase(control);
  control->DetachFromManager();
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

void CContainerUI::UpdateScrollRange(int64_t contentWidth, int64_t contentHeight) {
  RECT area = GetContentArea();
  m_szScrollRange.cx = std::max<LONG>(0, SubSat(contentWidth, RectWidth(area)));
  m_szScrollRange.cy = std::max<LONG>(0, SubSat(contentHeight, RectHeight(area)));
  m_szScrollPos.cx = std::min(m_szScrollPos.cx, m_szScrollRange.cx);
  m_szScrollPos.cy = std::min(m_szScrollPos.cy, m_szScrollRange.cy);
}

void CContainerUI::ProcessScrollBar(RECT, int cxRequired, int cyRequired) {
  UpdateScrollRange(cxRequired, cyRequired);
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

void CContainerUI::SetEnabled(bool enabled) { CControlUI::SetEnabled(enabled); }

void CContainerUI::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  const size_t count = m_items.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kContainerPrefetchAhead < count)
      PrefetchContainerChild(m_items[i + kContainerPrefetchAhead]);
    m_items[i]->SetManager(manager, this, init);
  }
  CControlUI::SetManager(manager, parent, init);
}

RECT CContainerUI::GetContentArea() const { return DeflateRect(m_rcItem, ToPixel(m_rcInset)); }

// Float children: "pos" is relative to the parent's top-left corner; its width and height
// come from the fixed size (which "pos" sets). A negative left or top counts from the
// parent's right or bottom edge to the child's own right or bottom edge instead.
void CContainerUI::PlaceFloatChild(CControlUI* child) {
  RECT pos = ToPixel(child->GetFloatPos());
  SIZE sz = child->EstimateSize({GetWidth(), GetHeight()});
  const int64_t w = std::max<int64_t>(0, sz.cx > 0 ? sz.cx : RectWidth(pos));
  const int64_t h = std::max<int64_t>(0, sz.cy > 0 ? sz.cy : RectHeight(pos));
  const int64_t left =
      pos.left >= 0 ? int64_t{m_rcItem.left} + pos.left : int64_t{m_rcItem.right} + pos.left - w;
  const int64_t top =
      pos.top >= 0 ? int64_t{m_rcItem.top} + pos.top : int64_t{m_rcItem.bottom} + pos.top - h;
  child->SetPos(
      {SaturateLong(left), SaturateLong(top), SaturateLong(left + w), SaturateLong(top + h)},
      false);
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
    SIZE sz = c->EstimateSize({RectWidth(area), RectHeight(area)});
    RECT r = DeflateRect(area, ToPixel(c->GetPadding()));
    if (sz.cx > 0)
      r.right =
          AddSat(r.left, ClampSize(sz.cx, ToPixel(c->GetMinWidth()), ToPixel(c->GetMaxWidth())));
    if (sz.cy > 0)
      r.bottom =
          AddSat(r.top, ClampSize(sz.cy, ToPixel(c->GetMinHeight()), ToPixel(c->GetMaxHeight())));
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
//  - When no child shares the room left, the main alignment moves them all: centred, by
//    half of that room, or to the right (bottom) end, by all of it.
//  - Sums are taken in 64 bits and edges saturate at the 32-bit limits, so hostile sizes
//    and paddings push children to the edge of the coordinate space instead of wrapping.
void CContainerUI::LayoutStack(bool vertical, UINT mainAlign) {
  RECT area = GetContentArea();
  const SIZE available = {RectWidth(area), RectHeight(area)};
  const int64_t areaMain = vertical ? available.cy : available.cx;
  const int64_t areaCross = vertical ? available.cx : available.cy;
  const int64_t childPadding = ToPixel(m_iChildPadding);

  struct Slot {
    CControlUI* c;
    SIZE sz;
    RECT pad;
    int64_t main;  // 0 = shares the remainder
  };
  std::vector<Slot> slots;
  slots.reserve(m_items.size());
  int64_t fixedTotal = 0;
  int64_t relatives = 0;
  for (CControlUI* c : m_items) {
    if (!c->IsVisible() || c->IsFloat()) continue;
    Slot s{c, c->EstimateSize(available), ToPixel(c->GetPadding()), 0};
    LONG want = vertical ? s.sz.cy : s.sz.cx;
    if (want > 0) {
      LONG lo = ToPixel(vertical ? c->GetMinHeight() : c->GetMinWidth());
      LONG hi = ToPixel(vertical ? c->GetMaxHeight() : c->GetMaxWidth());
      s.main = std::max<LONG>(0, ClampSize(want, lo, hi));
      fixedTotal += s.main;
    } else {
      ++relatives;
    }
    fixedTotal += vertical ? int64_t{s.pad.top} + s.pad.bottom : int64_t{s.pad.left} + s.pad.right;
    slots.push_back(s);
  }
  if (!slots.empty()) fixedTotal += childPadding * (static_cast<int64_t>(slots.size()) - 1);
  int64_t remaining = std::max<int64_t>(0, areaMain - fixedTotal);
  // Across a row a sharing child never grows past its maximum width: it keeps that, and the
  // others share what it leaves.
  for (bool clamped = !vertical; clamped && relatives > 0;) {
    clamped = false;
    const int64_t each = remaining / relatives;
    for (Slot& s : slots) {
      if (s.main != 0) continue;
      const LONG hi = ToPixel(vertical ? s.c->GetMaxHeight() : s.c->GetMaxWidth());
      if (hi <= 0 || hi >= each) continue;
      s.main = hi;
      remaining -= hi;
      --relatives;
      clamped = true;
    }
  }
  const int64_t share = relatives > 0 ? remaining / relatives : 0;
  const int64_t lastShare = relatives > 0 ? remaining - share * (relatives - 1) : 0;

  int64_t cursor =
      vertical ? int64_t{area.top} - m_szScrollPos.cy : int64_t{area.left} - m_szScrollPos.cx;
  const int64_t start = cursor;
  int64_t shift = 0;
  if (relatives == 0 && (mainAlign & DT_CENTER) != 0) shift = remaining / 2;
  else if (relatives == 0 && (mainAlign & DT_RIGHT) != 0) shift = remaining;
  cursor += shift;
  int64_t relativeSeen = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    Slot& s = slots[i];
    int64_t main = s.main;
    if (main == 0) main = ++relativeSeen == relatives ? lastShare : share;
    const RECT& p = s.pad;
    const int64_t padBefore = vertical ? p.top : p.left;
    const int64_t padAfter = vertical ? p.bottom : p.right;
    const int64_t padCrossStart = vertical ? p.left : p.top;
    const int64_t padCrossEnd = vertical ? p.right : p.bottom;
    const LONG wantCross = vertical ? s.sz.cx : s.sz.cy;
    int64_t cross;
    if (wantCross > 0) {
      LONG lo = ToPixel(vertical ? s.c->GetMinWidth() : s.c->GetMinHeight());
      LONG hi = ToPixel(vertical ? s.c->GetMaxWidth() : s.c->GetMaxHeight());
      cross = std::max<LONG>(0, ClampSize(wantCross, lo, hi));
    } else {
      cross = std::max<int64_t>(0, areaCross - padCrossStart - padCrossEnd);
    }
    cursor += padBefore;
    const LONG crossStart = AddSat(vertical ? area.left : area.top, padCrossStart);
    const LONG mainStart = SaturateLong(cursor);
    RECT r;
    if (vertical) {
      r = {crossStart, mainStart, AddSat(crossStart, cross), SaturateLong(cursor + main)};
    } else {
      r = {mainStart, crossStart, SaturateLong(cursor + main), AddSat(crossStart, cross)};
    }
    s.c->SetPos(r, false);
    cursor += main + padAfter;
    if (i + 1 < slots.size()) cursor += childPadding;
  }
  const int64_t contentMain = cursor - start - shift;
  if (vertical) UpdateScrollRange(0, contentMain);
  else UpdateScrollRange(contentMain, 0);
  PlaceFloatChildren();
}

void CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, m_rcItem)) return;
  m_bBkHidden = ChildrenHideBackground(hDC, rcTemp);
  CControlUI::DoPaint(hDC, rcPaint);
  m_bBkHidden = false;
  if (!m_items.empty()) {
    // The children draw inside the container only: a row scrolled half out of a list shows
    // only its part within the list.
    const int saved = hDC ? ::SaveDC(hDC) : 0;
    if (saved) ::IntersectClipRect(hDC, rcTemp.left, rcTemp.top, rcTemp.right, rcTemp.bottom);
    for (CControlUI* c : m_items) {
      if (!c->IsVisible()) continue;
      RECT rcChild;
      if (!CRenderEngine::IntersectRect(rcChild, rcTemp, c->GetPos())) continue;
      c->DoPaint(hDC, rcTemp);
    }
    if (saved) ::RestoreDC(hDC, saved);
  }
  if (m_bOutlineFocus) PaintFocusFrame(hDC);
}

bool CContainerUI::ChildrenHideBackground(HDC hDC, const RECT& within) const {
  if (m_dwBackColor == 0 || m_items.empty()) return false;
  RECT reach;
  return CBackgroundCover::FillReach(hDC, m_rcItem, within, reach) && ChildrenCover(reach);
}

bool CContainerUI::ChildrenCover(const RECT& area) const {
  CBackgroundCover cover(area);
  for (const CControlUI* c : m_items)
    if (cover.Add(c)) return true;
  return cover.Covered();
}

bool CContainerUI::PaintsOpaqueBackground() const {
  if (CControlUI::PaintsOpaqueBackground()) return true;
  return IsVisible() && !m_items.empty() && m_rcItem.right > m_rcItem.left &&
         m_rcItem.bottom > m_rcItem.top && ChildrenCover(m_rcItem);
}

void CContainerUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  if (CompareNoCase(name, u"inset") == 0) {
    WithRect(pstrName, pstrValue, [&](RECT rc) { SetInset(rc); });
  } else if (CompareNoCase(name, u"childpadding") == 0) {
    WithInt(pstrName, pstrValue, [&](int v) { SetChildPadding(v); });
  } else {
    CControlUI::SetAttribute(pstrName, pstrValue);
  }
}

CControlUI* CContainerUI::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  if ((flags & UIFIND_VISIBLE) != 0 && !IsVisible()) return nullptr;
  if ((flags & UIFIND_ENABLED) != 0 && !IsEnabled()) return nullptr;
  if ((flags & UIFIND_HITTEST) != 0) {
    const POINT* pt = static_cast<const POINT*>(data);
    if (pt->x < m_rcItem.left || pt->x >= m_rcItem.right || pt->y < m_rcItem.top ||
        pt->y >= m_rcItem.bottom)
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
    const size_t count = m_items.size();
    for (size_t i = 0; i < count; ++i) {
      if (i + kContainerPrefetchAhead < count)
        PrefetchContainerChild(m_items[i + kContainerPrefetchAhead]);
      if (CControlUI* r = m_items[i]->FindControl(proc, data, flags)) return r;
    }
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

int CContainerUI::GetNextItem(int from, bool forward) const {
  const int count = GetCount();
  for (int i = from; i >= 0 && i < count; i += forward ? 1 : -1) {
    CControlUI* item = GetItemAt(i);
    if (item && item->IsVisible() && item->IsEnabled() && item->GetInterface(u"ListItem")) return i;
  }
  return -1;
}

}  // namespace DuiLib
