#include "controls/ListUIEx.h"

#include <algorithm>
#include <string>

#include "duilib/UIlib.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

constexpr WCHAR kClassName[] = u"ListUIEx";
constexpr WCHAR kInterfaceName[] = u"ListEx";
constexpr WCHAR kVisibleRangeChanged[] = u"ExtendedListVisibleRangeChanged";
constexpr WCHAR kHoverItemChanged[] = u"ExtendedListHoverItemChanged";
constexpr WCHAR kScrollWheel[] = u"ExtendedListScrollWheel";
constexpr WCHAR kListScroll[] = u"listscroll";
constexpr WCHAR kListUpdated[] = u"listupdated";

bool IsTrue(LPCTSTR value) { return value && std::u16string_view(value) == u"true"; }

bool Contains(LPCTSTR value, std::u16string_view part) {
  return value && std::u16string_view(value).find(part) != std::u16string_view::npos;
}

// A non-negative decimal number, nothing else; false for anything that is not one.
bool ParseCount(LPCTSTR value, int& out) {
  std::u16string_view text = value ? std::u16string_view(value) : std::u16string_view();
  if (text.empty() || text.size() > 9) return false;
  int n = 0;
  for (WCHAR ch : text) {
    if (ch < u'0' || ch > u'9') return false;
    n = n * 10 + (ch - u'0');
  }
  out = n;
  return true;
}

bool Intersects(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

// ---- IDockItem ----------------------------------------------------------------------------

void IDockItem::SetDocked(bool atTop) {
  m_bDockedAtTop = atTop;
  m_bDockedAtBottom = !atTop;
}

void IDockItem::ClearDocked(bool atTop) { (atTop ? m_bDockedAtTop : m_bDockedAtBottom) = false; }

bool IDockItem::IsDocked() const { return m_bDockedAtTop || m_bDockedAtBottom; }

bool IDockItem::IsDockedAt(bool atTop) const { return atTop ? m_bDockedAtTop : m_bDockedAtBottom; }

// ---- construction -------------------------------------------------------------------------

void CListUIEx::AnchorData::Reset() {
  if (control && owner)
    control->OnDestroy -= MakeDelegate(owner, &CListUIEx::OnAnchorControlDestroy);
  active = false;
  control = nullptr;
  index = -1;
  byPosition = false;
  mode = 0;
  offset = 0;
}

CListUIEx::CListUIEx() : CListUI(true), m_anchor(this) {}

CListUIEx::~CListUIEx() {
  if (m_pManager) m_pManager->RemoveNotifier(this);
  m_anchor.Reset();
  ForgetAllDockItems();
  // The items go before the named objects they share: now, not when the window next
  // delivers posted work.
  GetList()->SetDelayedDestroy(false);
  CListUI::RemoveAll();
  m_mNamedObjects.clear();
}

LPCTSTR CListUIEx::GetClass() const { return kClassName; }

LPVOID CListUIEx::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == kInterfaceName) return this;
  return CListUI::GetInterface(name);
}

// ---- attributes and plain overrides ---------------------------------------------------------

void CListUIEx::SetAttribute(LPCTSTR name, LPCTSTR value) {
  std::u16string_view n = name ? std::u16string_view(name) : std::u16string_view();
  if (n == u"selectcontent") {
    m_bSelectContent = IsTrue(value);
  } else if (n == u"dockitem") {
    struct Bit {
      std::u16string_view word;
      int set;
      int clear;
    };
    static constexpr Bit kBits[] = {
        {u"top_single", kDockTopSingle, kDockTopMulti},
        {u"top_multi", kDockTopMulti, kDockTopSingle},
        {u"bottom_single", kDockBottomSingle, kDockBottomMulti},
        {u"bottom_multi", kDockBottomMulti, kDockBottomSingle},
    };
    for (const Bit& bit : kBits) {
      if (Contains(value, bit.word)) m_nDockMode = (m_nDockMode | bit.set) & ~bit.clear;
    }
  } else if (n == u"autovanchor") {
    m_bAutoAnchor = IsTrue(value);
  } else if (n == u"can_select_when_not_visble") {
    if (IsTrue(value)) m_bSelectInvisible = true;
  } else if (n == u"ensureselectitemvisible") {
    m_bEnsureSelItemVisible = IsTrue(value);
  } else if (n == u"scrollspeed") {
    int speed = 0;
    if (ParseCount(value, speed)) {
      SetItemHeight(ToPixel(speed));
    } else {
      std::u16string line = u"ListEx \"" + std::u16string(GetName().GetData()) +
                            u"\": scrollspeed \"" + std::u16string(value ? value : u"") +
                            u"\" is no number; the scroll speed stays\n";
      ::OutputDebugStringW(line.c_str());
    }
  } else if (n == u"autoheight") {
    m_bAutoHeight = IsTrue(value);
  } else {
    CListUI::SetAttribute(name, value);
  }
}

void CListUIEx::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  if (m_pManager) m_pManager->RemoveNotifier(this);
  CListUI::SetManager(manager, parent, init);
  // Only a focus change concerns the list (Notify): a window of many message rows, each
  // holding a list, then hands its other notifications past them.
  if (m_pManager) m_pManager->AddNotifierFor(this, DUI_MSGTYPE_SETFOCUS);
}

void CListUIEx::SetMaxHeight(int cy) {
  CListUI::SetMaxHeight(cy);
  if (CListBodyUI* body = GetList()) body->SetMaxHeight(cy);
}

void CListUIEx::SetScrollPos(SIZE pos, bool notify) {
  int first = -1;
  int last = -1;
  GetVisibleItemsRange(first, last);
  for (int i = last; i >= first && i >= 0; --i) {
    if (IListItemUI* item = ListItemAt(i)) item->OnListStartScroll();
  }
  // The body lays itself out before its bar tells of the scroll; that pass must not pull
  // the anchor back, or a user's scroll would be undone before it could drop the anchor.
  const bool outer = m_bInOwnScroll;
  m_bInOwnScroll = !m_bInAnchorScroll;
  CListUI::SetScrollPos(pos, notify);
  m_bInOwnScroll = outer;
}

void CListUIEx::DoInit() {
  CListUI::DoInit();
  if (CScrollBarUI* bar = GetVerticalScrollBar())
    bar->OnNotify += MakeDelegate(this, &CListUIEx::OnListNotify);
  OnNotify += MakeDelegate(this, &CListUIEx::OnListNotify);
}

SIZE CListUIEx::EstimateSize(SIZE available) {
  if (!m_bAutoHeight) return CVerticalLayoutUI::EstimateSize(available);
  int width = available.cx;
  if (GetFixedWidth() > 0) width = GetFixedWidth(true);
  RECT inset = ToPixel(GetInset());
  SIZE space = {width - inset.left - inset.right, available.cy - inset.top - inset.bottom};
  CScrollBarUI* hbar = GetHorizontalScrollBar();
  if (hbar && hbar->IsVisible()) space.cx += GetList() ? GetList()->GetScrollRange().cx : 0;
  int height = inset.top + inset.bottom;
  for (int i = 0; i < GetCount(); ++i) {
    CControlUI* item = GetItemAt(i);
    if (!item || !item->IsVisible() || item->IsFloat()) continue;
    RECT padding = ToPixel(item->GetPadding());
    height += padding.top + padding.bottom + item->EstimateSize(space).cy;
  }
  // Asked on every layout pass: setting the same height again would make the parent lay
  // out (and repaint) the whole window once more on each of them.
  if (ToLogic(height) != GetFixedHeight()) SetFixedHeight(height, true);
  return {width, height};
}

// ---- items and the positions that follow them ---------------------------------------------

IListItemUI* CListUIEx::ListItemOf(CControlUI* control) {
  return control ? static_cast<IListItemUI*>(control->GetInterface(u"ListItem")) : nullptr;
}

IListItemUI* CListUIEx::ListItemAt(int index) const { return ListItemOf(GetItemAt(index)); }

void CListUIEx::OnItemInserted(int pos) {
  ++m_uContentEdits;
  for (int* p : {&m_nSelStart, &m_nSelEnd, &m_nHoverItem, &m_applied.first, &m_applied.last})
    if (*p >= pos) ++*p;
  if (m_anchor.active && m_anchor.byPosition && m_anchor.index >= pos) ++m_anchor.index;
}

namespace {

// A pair of positions kept as a range across the removal of the item at `pos`.
void RemoveFromRange(int& a, int& b, int pos) {
  if (a == pos && b == pos) {
    a = b = -1;
    return;
  }
  int& high = a >= b ? a : b;
  int& low = a >= b ? b : a;
  if (pos < low) {
    --low;
    --high;
  } else if (pos <= high) {
    --high;
  }
}

}  // namespace

void CListUIEx::OnItemRemoved(int pos) {
  ++m_uContentEdits;
  if (m_anchor.active && m_anchor.byPosition) {
    if (m_anchor.index > pos) {
      --m_anchor.index;
    } else if (m_anchor.index == pos && GetItemAt(pos - 1)) {
      AnchorToIndex(pos - 1, kAnchorKeep, false, 0);
    }
  }
  RemoveFromRange(m_nSelStart, m_nSelEnd, pos);
  RemoveFromRange(m_applied.first, m_applied.last, pos);
  if (m_nHoverItem == pos) {
    m_nHoverItem = -1;
  } else if (m_nHoverItem > pos) {
    --m_nHoverItem;
  }
  if (m_nHoverItem >= GetCount()) m_nHoverItem = -1;
}

void CListUIEx::OnItemMoved(int from, int to) {
  ++m_uContentEdits;
  auto follow = [from, to](int& p) {
    if (p < 0) return;
    if (p == from) {
      p = to;
    } else if (from < to && p > from && p <= to) {
      --p;
    } else if (to < from && p >= to && p < from) {
      ++p;
    }
  };
  for (int* p : {&m_nSelStart, &m_nSelEnd, &m_nHoverItem, &m_applied.first, &m_applied.last})
    follow(*p);
  if (m_anchor.active && m_anchor.byPosition) follow(m_anchor.index);
}

bool CListUIEx::Add(CControlUI* control) {
  // The base list's Add goes through AddAt for items as well; calling it for them here would
  // let the stored positions follow the new item twice.
  if (control && (control->GetInterface(u"ListHeader") || control->GetInterface(u"ListHeaderItem")))
    return CListUI::Add(control);
  return AddAt(control, GetCount());
}

bool CListUIEx::AddAt(CControlUI* control, int index) {
  if (!CListUI::AddAt(control, index)) return false;
  int pos = GetItemIndex(control);
  if (pos >= 0) OnItemInserted(pos);
  if (m_bAutoHeight) NeedParentUpdate();
  return true;
}

bool CListUIEx::Remove(CControlUI* control) {
  if (!control) return false;
  const int pos = GetItemIndex(control);
  if (!m_bSelectInvisible) return pos >= 0 ? RemoveAt(pos) : CListUI::Remove(control);
  ForgetItem(control);
  if (!RemoveKeepingInvisibleSelection(control)) return false;
  if (pos >= 0) OnItemRemoved(pos);
  if (m_bAutoHeight) NeedParentUpdate();
  return true;
}

bool CListUIEx::RemoveAt(int index) {
  CControlUI* control = GetItemAt(index);
  if (!control) return false;
  if (m_bSelectInvisible) return Remove(control);
  ForgetItem(control);
  if (!CListUI::RemoveAt(index)) return false;
  OnItemRemoved(index);
  if (m_bAutoHeight) NeedParentUpdate();
  return true;
}

bool CListUIEx::RemoveRange(int index, int count) {
  if (index < 0 || count < 0 || count > GetCount() - index) return false;
  // Each removal of a list that selects hidden items renumbers the rest and may select, as
  // the removal of the selected item does in any list.
  const int selected = GetCurSel();
  if (m_bSelectInvisible || (selected >= index && selected < index + count)) {
    for (int i = 0; i < count; ++i)
      if (!RemoveAt(index)) return false;
    return true;
  }
  for (int i = index; i < index + count; ++i) ForgetItem(GetItemAt(i));
  if (!CListUI::RemoveRange(index, count)) return false;
  // The positions kept here follow as they follow each single removal.
  for (int i = 0; i < count; ++i) OnItemRemoved(index);
  if (count > 0 && m_bAutoHeight) NeedParentUpdate();
  return true;
}

// The base list's removal, except that the next selection may fall on an item that is not
// visible.
bool CListUIEx::RemoveKeepingInvisibleSelection(CControlUI* control) {
  if (control->GetInterface(u"ListHeader")) return CVerticalLayoutUI::Remove(control);
  if (control->GetInterface(u"ListHeaderItem")) {
    return GetHeader() && GetHeader()->Remove(control);
  }
  int pos = GetItemIndex(control);
  if (pos < 0) return false;
  if (IListItemUI* item = ListItemOf(control)) item->SetOwner(nullptr);
  CListBodyUI* body = GetList();
  if (!body || !body->Remove(control)) return false;
  for (int i = pos; i < GetCount(); ++i) {
    if (IListItemUI* item = ListItemAt(i)) item->SetIndex(i);
  }
  if (pos == m_iCurSel) {
    int old = m_iCurSel;
    m_iCurSel = -1;
    SelectItemEx(FindSelectable(old, false), false, false, true);
  } else if (pos < m_iCurSel) {
    --m_iCurSel;
  }
  return true;
}

bool CListUIEx::SetItemIndex(CControlUI* control, int index) {
  int from = control ? GetItemIndex(control) : -1;
  if (!CListUI::SetItemIndex(control, index)) return false;
  int to = from >= 0 ? GetItemIndex(control) : -1;
  if (from >= 0 && to >= 0 && from != to) {
    OnItemMoved(from, to);
    m_bDockSorted = false;
  }
  return true;
}

void CListUIEx::ForgetItem(CControlUI* control) {
  ForgetDockItem(control);
  m_mContentShown.erase(control);
}

void CListUIEx::RemoveAll() {
  ForgetAllDockItems();
  m_mContentShown.clear();
  ++m_uContentEdits;
  CListUI::RemoveAll();
  m_anchor.Reset();
  m_nSelStart = m_nSelEnd = m_nHoverItem = -1;
  m_applied = Range();
  if (m_bAutoHeight) NeedParentUpdate();
}

// ---- named objects ------------------------------------------------------------------------

void CListUIEx::SetNamedObject(const Vrel::CStringW& name, NamedObject* object) {
  auto it = m_mNamedObjects.find(name);
  if (it == m_mNamedObjects.end()) {
    m_mNamedObjects.emplace(name, std::unique_ptr<NamedObject>(object));
  } else if (it->second.get() != object) {
    it->second.reset(object);
  }
}

CListUIEx::NamedObject* CListUIEx::GetNamedObject(const Vrel::CStringW& name) const {
  auto it = m_mNamedObjects.find(name);
  return it == m_mNamedObjects.end() ? nullptr : it->second.get();
}

// ---- visibility ---------------------------------------------------------------------------

RECT CListUIEx::GetBodyContentRect() const {
  CListBodyUI* body = GetList();
  if (!body) return {0, 0, 0, 0};
  RECT inset = ToPixel(body->GetInset());
  RECT rc = body->GetPos();
  rc = {rc.left + inset.left, rc.top + inset.top, rc.right - inset.right, rc.bottom - inset.bottom};
  CScrollBarUI* hbar = GetHorizontalScrollBar();
  if (hbar && hbar->IsVisible()) rc.bottom -= hbar->GetFixedHeight(true);
  return rc;
}

int CListUIEx::GetItemPlace(int index) {
  // A missing or hidden item takes the place of the nearest item before it: a loop, since
  // a long run of hidden items must not cost a frame per item.
  int bottom = 0;
  int top = 0;
  bool haveBounds = false;
  for (int i = index;; --i) {
    if (i < 0) return -1;
    if (i >= GetCount()) return 1;
    CControlUI* item = GetItemAt(i);
    if (!item || !item->IsVisible() || IsRectEmpty(&m_rcItem)) continue;
    if (auto* dock = dynamic_cast<IDockItem*>(item); dock && dock->IsDocked())
      return dock->IsDockedAt(false) ? 1 : -1;
    if (!haveBounds) {
      GetVisibleBounds(bottom, top);
      haveBounds = true;
    }
    RECT band = {m_rcItem.left, top, m_rcItem.right, bottom};
    const RECT& r = item->GetPos();
    if (Intersects(r, band)) return 0;
    if (r.bottom <= band.top) return -1;
    if (r.top >= band.bottom) return 1;
    return 0;
  }
}

void CListUIEx::GetVisibleItemRange(int& first, int& last) {
  if (m_visibleCache.first >= 0 && m_visibleCache.last >= 0) {
    first = m_visibleCache.first;
    last = m_visibleCache.last;
    return;
  }
  const int count = GetCount();
  if (count <= 0) return;
  first = 0;
  last = 0;
  constexpr int kMaxProbes = 64;
  int low = 0;
  int high = count - 1;
  int seen = -1;
  for (int probes = 1;; ++probes) {
    if (low > high || probes > kMaxProbes) return;
    int mid = (low + high) / 2;
    if (mid < 0 || mid >= count) return;
    int place = GetItemPlace(mid);
    if (place == 0) {
      seen = std::max(seen, mid);
      if (mid == 0 || GetItemPlace(mid - 1) < 0) {
        first = mid;
        break;
      }
      high = mid - 1;
    } else if (place > 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  low = seen;
  high = count - 1;
  for (int probes = 1; low <= high && probes <= kMaxProbes; ++probes) {
    int mid = (low + high) / 2;
    if (mid < 0 || mid >= count) break;
    int place = GetItemPlace(mid);
    if (place == 0) {
      if (mid == count - 1 || GetItemPlace(mid + 1) > 0) {
        last = mid;
        break;
      }
      low = mid + 1;
    } else if (place > 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  m_visibleCache = {first, last};
}

// ---- anchor -------------------------------------------------------------------------------

bool CListUIEx::ComputeAnchor(CControlUI* control, int& mode, bool& offsetGiven, int& offset) {
  if (mode == kAnchorIntoView || mode == kAnchorCentre) {
    offsetGiven = true;
    return true;
  }
  if (offsetGiven) return mode >= kAnchorTopFromBottom && mode <= kAnchorCentre;
  const RECT& r = control->GetPos();
  const RECT& list = m_rcItem;
  if (mode == kAnchorKeep)
    mode = r.bottom > list.bottom ? kAnchorTopFromBottom : kAnchorBottomFromBottom;
  switch (mode) {
    case kAnchorTopFromBottom: offset = list.bottom - r.top; return true;
    case kAnchorBottomFromBottom: offset = list.bottom - r.bottom; return true;
    case kAnchorTopFromTop: offset = list.top - r.top; return true;
    case kAnchorBottomFromTop: offset = list.top - r.bottom; return true;
    default: return false;
  }
}

bool CListUIEx::AnchorToIndex(int index, int mode, bool offsetGiven, int offset) {
  CControlUI* item = GetItemAt(index);
  if (!item || !ComputeAnchor(item, mode, offsetGiven, offset)) return false;
  SetAnchor(nullptr, index, mode, offset, offsetGiven);
  return true;
}

bool CListUIEx::AnchorToControl(CControlUI* control, int mode, bool offsetGiven, int offset) {
  if (!control || !ComputeAnchor(control, mode, offsetGiven, offset)) return false;
  SetAnchor(control, -1, mode, offset, offsetGiven);
  return true;
}

void CListUIEx::SetAnchor(CControlUI* control, int index, int mode, int offset, bool relayout) {
  const bool byPosition = control == nullptr;
  if (m_anchor.active && m_anchor.byPosition == byPosition && m_anchor.control == control &&
      m_anchor.index == index && m_anchor.mode == mode && m_anchor.offset == offset)
    return;
  m_anchor.Reset();
  m_anchor.active = true;
  m_anchor.byPosition = byPosition;
  m_anchor.control = control;
  m_anchor.index = index;
  m_anchor.mode = mode;
  m_anchor.offset = offset;
  if (control) control->OnDestroy += MakeDelegate(this, &CListUIEx::OnAnchorControlDestroy);
  if (relayout) NeedUpdate();
}

void CListUIEx::ScrollItemIntoView(CControlUI* control) {
  if (control) AnchorToControl(control, kAnchorIntoView, true, 0);
}

bool CListUIEx::IsAnchoredTo(CControlUI* control) const {
  if (!m_anchor.active) return false;
  if (!m_anchor.byPosition) return m_anchor.control == control;
  auto* item = dynamic_cast<IListItemUI*>(control);
  return item && item->GetOwner() == static_cast<const IListOwnerUI*>(this) &&
         item->GetIndex() == m_anchor.index;
}

bool CListUIEx::OnAnchorControlDestroy(void* param) {
  if (m_anchor.active && !m_anchor.byPosition && m_anchor.control == param) m_anchor.Reset();
  return true;
}

void CListUIEx::ApplyAnchor() {
  if (!m_anchor.active || m_bInOwnScroll) return;
  CControlUI* target = m_anchor.byPosition ? GetItemAt(m_anchor.index) : m_anchor.control;
  if (!target) return;
  RECT r = target->GetPos();
  const RECT& list = m_rcItem;
  const int offset = m_anchor.offset;
  int dy = 0;
  switch (m_anchor.mode) {
    case kAnchorTopFromBottom: dy = r.top - list.bottom + offset; break;
    case kAnchorBottomFromBottom: dy = r.bottom - list.bottom + offset; break;
    case kAnchorTopFromTop: dy = r.top - list.top + offset; break;
    case kAnchorBottomFromTop: dy = r.bottom - list.top + offset; break;
    case kAnchorIntoView: {
      r.top -= offset >> 16;
      r.bottom += offset & 0xFFFF;
      int bottom = 0;
      int top = 0;
      GetVisibleBounds(bottom, top);
      if (r.bottom - r.top > bottom - top || r.top < top) {
        dy = r.top - top;
      } else if (r.bottom > bottom) {
        dy = r.bottom - bottom;
      }
      break;
    }
    case kAnchorCentre: {
      r.top -= offset >> 16;
      r.bottom += offset & 0xFFFF;
      dy = r.top - std::max<int>((list.top + list.bottom - (r.bottom - r.top)) >> 1, list.top);
      break;
    }
    default: break;
  }
  if (dy == 0) return;
  // The scroll lays the body out again, which applies the anchor again inside this call;
  // the bar's "listscroll" comes after that, and must still see this scroll as the anchor's.
  const bool outer = m_bInAnchorScroll;
  m_bInAnchorScroll = true;
  Scroll(0, dy);
  m_bInAnchorScroll = outer;
}

// ---- notifications of the list and its bar ------------------------------------------------

bool CListUIEx::OnListNotify(void* param) {
  auto* msg = static_cast<TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  if (msg->sType == kListScroll && msg->pSender == GetVerticalScrollBar()) {
    m_visibleCache = Range();
    if (m_nDockMode != 0 && GetList()) {
      m_bInDockRelayout = true;
      GetList()->SetPos(GetList()->GetPos(), true);
      m_bInDockRelayout = false;
    }
    if (!m_bInAnchorScroll) {
      m_anchor.Reset();
      if (m_bAutoAnchor) {
        int first = -1;
        int last = -1;
        GetVisibleItemRange(first, last);
        AnchorToIndex(last, kAnchorKeep, false, 0);
      }
    }
    BringViewUpToDate();
    NotifyVisibleRangeIfChanged();
  } else if (msg->sType == kListUpdated && msg->pSender == this) {
    if (m_bInDockRelayout) {
      if (m_nDockMode != 0) LayoutDockItems();
      return true;
    }
    m_visibleCache = Range();
    if (m_nDockMode != 0) LayoutDockItems();
    ApplyAnchor();
    if (m_bAutoHeight) EstimateSize({GetWidth(), GetHeight()});
    BringViewUpToDate();
    NotifyVisibleRangeIfChanged();
  }
  return true;
}

// A layout that leaves the same items in view at the same place tells nothing: an unrelated
// window's relayout must not restart the work its listeners do after a change.
void CListUIEx::NotifyVisibleRangeIfChanged() {
  int first = -1;
  int last = -1;
  GetVisibleItemRange(first, last);
  // The range stays unasked for its listeners: the cache fills when one of them asks.
  m_visibleCache = Range();
  const ShownView shown{{first, last},
                        first >= 0 ? GetItemAt(first) : nullptr,
                        last >= 0 ? GetItemAt(last) : nullptr,
                        GetScrollPos().cy,
                        GetHeight()};
  if (m_bShownViewKnown && shown == m_lastShownView) return;
  m_bShownViewKnown = true;
  m_lastShownView = shown;
  if (m_pManager) m_pManager->SendNotify(this, kVisibleRangeChanged, 0, 0, true);
}

// ---- selection of items, hover, events ----------------------------------------------------

bool CListUIEx::SelectItem(int index, bool takeFocus, bool byKeyboard, bool sendEvent) {
  return SelectItemEx(index, takeFocus, byKeyboard, m_bEnsureSelItemVisible, sendEvent);
}

bool CListUIEx::SelectItemEx(int index, bool takeFocus, bool byKeyboard, bool ensureVisible,
                             bool sendEvent) {
  if (index == m_iCurSel) return true;
  const int previous = m_iCurSel;
  if (m_iCurSel >= 0) {
    if (IListItemUI* old = ListItemAt(m_iCurSel)) old->Select(false);
    m_iCurSel = -1;
  }
  if (index < 0) return false;
  CControlUI* control = GetItemAt(index);
  if (!control) return false;
  if (!control->IsNativeVisible() && !m_bSelectInvisible) return false;
  IListItemUI* item = ListItemOf(control);
  if (!control->IsEnabled() || !item) return false;
  m_iCurSel = index;
  if (!item->Select(true)) {
    m_iCurSel = -1;
    return false;
  }
  if (ensureVisible || byKeyboard) {
    AnchorToIndex(m_iCurSel, kAnchorIntoView, true, 0);
    if (byKeyboard) {
      item->HoverItem(true);
      item->OnSelectedByKeyboard();
    }
  }
  if (takeFocus) control->SetFocus();
  if (m_pManager && sendEvent) {
    SetLatestSelectByKeyboard(byKeyboard);
    m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, index, previous, false);
  }
  if (control->IsFocused() || IsFocused()) NotifyGotAccFocus();
  return true;
}

void CListUIEx::OnHoverItemChanged(int index) {
  const int previous = m_nHoverItem;
  m_nHoverItem = index;
  if (index != previous) {
    if (IListItemUI* old = ListItemAt(previous)) old->HoverItem(false);
  }
  if (m_pManager) m_pManager->SendNotify(this, kHoverItemChanged, index, previous, false);
}

void CListUIEx::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) {
      m_pParent->DoEvent(event);
    } else {
      CVerticalLayoutUI::DoEvent(event);
    }
    return;
  }
  if (m_bSelectContent) HandleSelectionEvent(event);
  switch (event.Type) {
    case UIEVENT_KEYDOWN:
      if (m_bIgnoreKeys || !IsKeyboardEnabled()) return;
      if (m_bSelectContent && GetKeyState(VK_CONTROL) < 0) {
        if (event.wParam == 'A') {
          SelectAllContent();
        } else if (event.wParam == 'C') {
          CopySelectedContent();
        }
      }
      break;
    case UIEVENT_MOUSELEAVE:
    case UIEVENT_MOUSEENTER:
      if (IsEnabled() && m_pManager) {
        m_pManager->SendNotify(
            this,
            event.Type == UIEVENT_MOUSELEAVE ? DUI_MSGTYPE_MOUSELEAVE : DUI_MSGTYPE_MOUSEENTER, 0,
            0, false);
      }
      break;
    case UIEVENT_SCROLLWHEEL: {
      // The wheel's step as the library's lists tell it: 0 up (towards the top), 1 down.
      const int delta = static_cast<short>(HIWORD(event.wParam));
      const WPARAM step = delta > 0 ? kWheelStepUp : kWheelStepDown;
      if (m_pManager) m_pManager->SendNotify(this, kScrollWheel, step, event.lParam, false);
      CScrollBarUI* bar = GetVerticalScrollBar();
      if (!m_bIgnoreKeys && bar && bar->IsVisible()) break;
      if (m_pParent) m_pParent->DoEvent(event);
      return;
    }
    default: break;
  }
  CListUI::DoEvent(event);
}

// ---- painting and hit testing -------------------------------------------------------------

void CListUIEx::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT overlap;
  if (!CRenderEngine::IntersectRect(overlap, rcPaint, m_rcItem)) return;
  CListUI::DoPaint(hDC, rcPaint);
  // Docked items cover the content that scrolls under them.
  for (CControlUI* control : m_aDockedNow) {
    if (!control->IsVisible() || !dynamic_cast<IDockItem*>(control)) continue;
    if (Intersects(control->GetPos(), overlap)) control->DoPaint(hDC, overlap);
  }
}

CControlUI* CListUIEx::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  if ((flags & UIFIND_HITTEST) == 0 || m_aDockedNow.empty())
    return CListUI::FindControl(proc, data, flags);
  if ((flags & UIFIND_VISIBLE) != 0 && !IsVisible()) return nullptr;
  if ((flags & UIFIND_ENABLED) != 0 && !IsEnabled()) return nullptr;
  const POINT pt = *static_cast<const POINT*>(data);
  if (!PtInRect(&m_rcItem, pt)) return nullptr;
  RECT inner = DeflateRect(m_rcItem, ToPixel(GetInset()));
  CScrollBarUI* vbar = GetVerticalScrollBar();
  CScrollBarUI* hbar = GetHorizontalScrollBar();
  for (CScrollBarUI* bar : {vbar, hbar}) {
    if (!bar || !bar->IsVisible()) continue;
    if (CControlUI* hit = bar->FindControl(proc, data, flags)) return hit;
  }
  if (vbar && vbar->IsVisible()) inner.right -= vbar->GetFixedWidth(true);
  if (hbar && hbar->IsVisible()) inner.bottom -= hbar->GetFixedHeight(true);
  for (CControlUI* control : m_aDockedNow) {
    CControlUI* hit = control->FindControl(proc, data, flags);
    if (hit && (hit->IsFloat() || PtInRect(&inner, pt))) return hit;
  }
  return CListUI::FindControl(proc, data, flags);
}
