/*
 * Keeps a scrolling list whose row positions come from an offset table instead of from the
 * controls. The list forwards row calls to its body and holds selection and hover as indexes,
 * which it adjusts on inserts, removals, sorts and moves. An item that asks for an update is
 * marked dirty; the next layout pass remeasures it, settles the scroll bars, clamps the position
 * and places rows, while an item left out of a pass works out its rect from the table on request.
 * Clicks start at an item, which selects itself through its owner and then hands the event to the
 * list.
 */
#include "duilib/ListUI.h"

#include <algorithm>
#include <vector>

#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

namespace {

// One line of scrolling when the list was given no item height (logical pixels).
constexpr int kDefaultLine = 20;
constexpr int kWheelDelta = 120;

// Asks by interface name instead of casting, since a body accepts controls that are not list
// items. Callers must be ready for null.
IListItemUI* AsListItem(CControlUI* control) {
  return control ? static_cast<IListItemUI*>(control->GetInterface(u"ListItem")) : nullptr;
}

bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

}  // namespace

// ---- body --------------------------------------------------------------------------------

CListBodyUI::CListBodyUI(CListUI* owner, bool virtualLayout)
    : m_pOwner(owner),
      m_bVirtual(virtualLayout),
      m_pVScroll(new CScrollBarUI),
      m_pHScroll(new CScrollBarUI) {
  // The list, when there is one, owns the bars instead of the body; its SetScrollPos forwards to
  // the body, so both choices end at the same position. CListUI passes itself here while it is
  // still being constructed, so the owner may be stored and converted to its base, but not yet
  // asked for its header or rows.
  CContainerUI* scrolled = owner ? static_cast<CContainerUI*>(owner) : this;
  m_pVScroll->SetOwner(scrolled);
  m_pHScroll->SetOwner(scrolled);
  m_pHScroll->SetHorizontal(true);
  m_pVScroll->SetVisible(false);
  m_pHScroll->SetVisible(false);
  m_pVScroll->SetManager(nullptr, this, false);
  m_pHScroll->SetManager(nullptr, this, false);
}

CListBodyUI::~CListBodyUI() {
  // Items go first, while the body (their parent) is still whole.
  std::vector<CControlUI*> items = m_offsets.Items();
  // The table and the dirty set are emptied before the first delete, so an item whose destructor
  // calls back into the body finds neither itself nor its siblings there.
  m_offsets.Clear();
  m_dirty.clear();
  for (CControlUI* c : items) {
    // A control listed in m_notOwned belongs to someone else and outlives the body; an empty set
    // means that the body owns all its items.
    bool owned = m_notOwned.empty() || m_notOwned.count(c) == 0;
    if (owned && m_bAutoDestroy && !c->DoNotAutoDestroyMe()) delete c;
  }
  m_dirty.clear();
  delete m_pVScroll;
  delete m_pHScroll;
}

LPCTSTR CListBodyUI::GetClass() const { return u"ListBodyUI"; }

LPVOID CListBodyUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"ListBody") == 0) return static_cast<CListBodyUI*>(this);
  return CVerticalLayoutUI::GetInterface(name);
}

CControlUI* CListBodyUI::GetItemAt(int index) const { return m_offsets.ItemAt(index); }

int CListBodyUI::GetItemIndex(CControlUI* control) const { return m_offsets.IndexOf(control); }

int CListBodyUI::GetCount() const { return m_offsets.Count(); }

bool CListBodyUI::Add(CControlUI* control) { return AddAt(control, GetCount()); }

bool CListBodyUI::AddAt(CControlUI* control, int index) {
  // Index may equal the count, which appends. A control already in the table is refused, because
  // rows are also looked up by control and that needs one row for each.
  if (!control || index < 0 || index > GetCount() || m_offsets.Contains(control)) return false;
  // The row enters the table with height 0 before the control gets its manager and owner, so that
  // code run by those calls can already find it. Measuring comes last, when both are set.
  m_offsets.Insert(index, control, 0);
  if (m_pManager) m_pManager->InitControls(control, this);
  else control->SetManager(nullptr, this, false);
  if (IListItemUI* item = AsListItem(control)) {
    item->SetOwner(m_pOwner);
    item->SetIndex(index);
  }
  // Measured now, at the width of the last pass (the first pass measures everything anyway).
  const int at = m_offsets.IndexOf(control);
  // The index was looked up again because initialising the control may have changed the table. If
  // the control is no longer there, at is negative, no height is stored and the call reports
  // failure.
  if (at >= 0) m_offsets.SetHeight(at, EstimateItemHeight(control));
  // The item has just been measured, so an update it asked for while being initialised needs no
  // second measurement.
  m_dirty.erase(control);
  if (IsVisible()) NeedUpdate();
  return at >= 0;
}

bool CListBodyUI::Remove(CControlUI* control) {
  const int index = GetItemIndex(control);
  return index >= 0 && RemoveAt(index);
}

// Takes leave of an item that is already out of the table: first its owner link, then the
// manager's references, and last the object itself. Clearing the owner matters most for an item
// that is not destroyed, which would otherwise keep a pointer to this list.
void CListBodyUI::ReleaseRemoved(CControlUI* c) {
  m_dirty.erase(c);
  // The erase both answers whether the item is owned and drops the entry, so a control added again
  // later counts as owned unless it is marked anew.
  const bool owned = m_notOwned.empty() || m_notOwned.erase(c) == 0;
  if (IListItemUI* item = AsListItem(c)) item->SetOwner(nullptr);
  if (m_pManager) m_pManager->ReapObjects(c);
  if (owned && m_bAutoDestroy) {
    DestroyRemoved(c);
    m_dirty.erase(c);  // its destructor may have asked for an update
  }
}

// The row leaves the table before its item is released, so the rows below have already moved up
// when the manager or a destructor runs. Treat the control as gone after the call unless it is
// marked as not owned.
bool CListBodyUI::RemoveAt(int index) {
  CControlUI* c = m_offsets.Erase(index);
  if (!c) return false;
  ReleaseRemoved(c);
  NeedUpdate();
  return true;
}

// Takes the rows out in one table operation and asks for one layout at the end, where repeated
// RemoveAt calls would ask for one per row. An empty range that the table accepts succeeds without
// a layout.
bool CListBodyUI::RemoveRange(int index, int count) {
  std::vector<CControlUI*> taken;
  if (!m_offsets.EraseRange(index, count, taken)) return false;
  if (taken.empty()) return true;
  for (CControlUI* c : taken) ReleaseRemoved(c);
  NeedUpdate();
  return true;
}

// Releases the items from a copy of the table's contents, since releasing one can run code that
// comes back to the body. That code then meets an empty body and not a half-emptied one.
void CListBodyUI::RemoveAll() {
  std::vector<CControlUI*> items = m_offsets.Items();
  m_offsets.Clear();
  m_dirty.clear();
  for (CControlUI* c : items) {
    const bool owned = m_notOwned.empty() || m_notOwned.erase(c) == 0;
    if (IListItemUI* item = AsListItem(c)) item->SetOwner(nullptr);
    if (m_pManager) m_pManager->ReapObjects(c);
    if (owned && m_bAutoDestroy) DestroyRemoved(c);
  }
  m_dirty.clear();
  NeedUpdate();
}

// Sorts the rows from first to last, both included. Heights travel with their items, so nothing is
// measured again. The compare function must give a consistent order and must not add or remove
// rows, because the indexes were checked before it runs.
bool CListBodyUI::SortPartItems(int first, int last, PListItemCompare compare, UINT_PTR data) {
  if (!compare || first < 0 || last >= GetCount() || first > last) return false;
  struct Entry {
    CControlUI* item;
    int height;
  };
  std::vector<Entry> part;
  part.reserve(static_cast<size_t>(last - first + 1));
  for (int i = first; i <= last; ++i) part.push_back({m_offsets.ItemAt(i), m_offsets.Height(i)});
  // A negative answer puts the first item ahead; rows that compare equal keep their present order.
  std::stable_sort(part.begin(), part.end(), [&](const Entry& a, const Entry& b) {
    return compare(a.item, b.item, data) < 0;
  });
  // Each erase pulls the next row of the part up to first, so the same index is erased every time.
  // For rows 2 to 4, index 2 is erased three times and the sorted entries go back in at 2, 3 and
  // 4.
  for (int i = first; i <= last; ++i) m_offsets.Erase(first);
  for (size_t i = 0; i < part.size(); ++i) {
    const int at = first + static_cast<int>(i);
    m_offsets.Insert(at, part[i].item, part[i].height);
    if (IListItemUI* item = AsListItem(part[i].item)) item->SetIndex(at);
  }
  NeedUpdate();
  return true;
}

bool CListBodyUI::SetItemIndex(CControlUI* control, int index) {
  const int old = GetItemIndex(control);
  if (old < 0 || index < 0 || index >= GetCount()) return false;
  if (old == index) return true;
  m_offsets.Move(old, index);
  NeedUpdate();
  return true;
}

void CListBodyUI::EnableScrollBar(bool vertical, bool horizontal) {
  m_bVScrollEnabled = vertical;
  m_bHScrollEnabled = horizontal;
  if (!vertical) m_pVScroll->SetVisible(false);
  if (!horizontal) m_pHScroll->SetVisible(false);
  NeedUpdate();
}

// Clamps the position and, if it changed, runs a layout pass at once instead of asking for one
// later: a virtual body has placed only the rows that met the old view, and the new ones must be
// placed before they are painted.
void CListBodyUI::SetScrollPos(SIZE pos, bool notify) {
  pos.cx = std::clamp<LONG>(pos.cx, 0, m_szScrollRange.cx);
  pos.cy = std::clamp<LONG>(pos.cy, 0, m_szScrollRange.cy);
  if (SameSize(pos, m_szScrollPos)) return;
  const SIZE before = m_szScrollPos;
  // Stored before the pass, so that SetPos takes it as its starting point and sends its own scroll
  // notice only if it has to clamp the position further.
  m_szScrollPos = pos;
  SetPos(m_rcItem, true);
  if (notify && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_SCROLLPOSCHANGED);
  // The pass already told of a change it made itself (a clamp); this tells of the scroll.
  if (!SameSize(before, m_szScrollPos)) SendScrollNotify();
}

void CListBodyUI::SendScrollNotify() {
  if (!m_pManager) return;
  const LONG pos = m_szScrollPos.cy;
  // Tells where the list stands: 1 at the top, 2 at the bottom, 3 in between. With a range of 300,
  // position 0 gives 1, 300 gives 2 and 120 gives 3. A list with nothing to scroll gives 1,
  // because the top is tested first.
  const WPARAM where = pos <= 0 ? 1 : pos >= m_szScrollRange.cy ? 2 : 3;
  m_pManager->SendNotify(m_pVScroll, u"listscroll", where, 0, false);
}

// The area the rows show in: the body less its inset and less the bars that are visible now. Fetch
// it again after showing or hiding a bar. A bar wider than the body leaves an empty view and not
// an inverted one.
RECT CListBodyUI::GetViewRect() const {
  RECT view = DeflateRect(m_rcItem, ToPixel(m_rcInset));
  if (m_pVScroll->IsVisible())
    view.right = std::max(view.left, SubSat(view.right, m_pVScroll->GetFixedWidth(true)));
  if (m_pHScroll->IsVisible())
    view.bottom = std::max(view.top, SubSat(view.bottom, m_pHScroll->GetFixedHeight(true)));
  return view;
}

// Returns the height of the whole band a row takes up, not just of its control: the clamped item
// height, its top and bottom padding and the gap between children. An item 24 high with padding 2
// and 2 and a gap of 1 takes 29. A hidden or floating item takes 0, so it keeps its index but no
// room.
int CListBodyUI::EstimateItemHeight(CControlUI* item) const {
  if (!item || !item->IsNativeVisible() || item->IsFloat()) return 0;
  const RECT pad = ToPixel(item->GetPadding());
  const LONG width = std::max<LONG>(0, SubSat(SubSat(m_iLastWidth, pad.left), pad.right));
  const SIZE sz = item->EstimateSize({width, 0});
  const LONG h = std::max<LONG>(
      0, ClampSize(sz.cy, ToPixel(item->GetMinHeight()), ToPixel(item->GetMaxHeight())));
  const int64_t band = int64_t{h} + pad.top + pad.bottom + ToPixel(m_iChildPadding);
  // The sum is made in 64 bits and then capped, so a huge item cannot overflow the int and
  // negative padding cannot produce a negative band.
  return static_cast<int>(std::clamp<int64_t>(band, 0, 0x3FFFFFFF));
}

void CListBodyUI::ReestimateAll() {
  m_offsets.ResetHeights([this](CControlUI* c) { return EstimateItemHeight(c); });
}

// Turns a table offset into the coordinates of the view. A row at offset 500 and 30 high, in a
// view that starts at 100 and is scrolled by 450, spans 150 to 180. The sums are made in 64 bits
// and saturated at the end, because offsets in a long list can exceed a LONG. The band is as wide
// as the view plus the horizontal scroll range.
RECT CListBodyUI::BandRect(int index, const RECT& view) const {
  const int64_t top = int64_t{view.top} + m_offsets.Offset(index) - m_szScrollPos.cy;
  const int64_t height = m_offsets.Height(index);
  const LONG left = SubSat(view.left, m_szScrollPos.cx);
  const LONG right =
      std::max<LONG>(left, SubSat(AddSat(view.right, m_szScrollRange.cx), m_szScrollPos.cx));
  return {left, SaturateLong(top), right, SaturateLong(top + height)};
}

RECT CListBodyUI::GetItemPos(int index) const {
  CControlUI* c = m_offsets.ItemAt(index);
  if (!c) return {0, 0, 0, 0};
  const RECT band = BandRect(index, GetViewRect());
  // A row without height gets a flat rect at its place, before padding is taken off.
  if (m_offsets.Height(index) == 0) return {band.left, band.top, band.right, band.top};
  const RECT pad = ToPixel(c->GetPadding());
  // Undoes what EstimateItemHeight added. A band from 100 to 129 with padding 2 and 2 and a gap of
  // 1 leaves the item 102 to 126, its own height of 24. The two must change together, or items
  // will be placed at another size than they were measured for.
  RECT r = {AddSat(band.left, pad.left), AddSat(band.top, pad.top), SubSat(band.right, pad.right),
            SubSat(SubSat(band.bottom, pad.bottom), ToPixel(m_iChildPadding))};
  // An item with a fixed width is held between its minimum and maximum and stands at the left of
  // the band; one without fills the band. Padding larger than the row collapses the rect below
  // instead of inverting it.
  const int fixed = c->GetFixedWidth(true);
  if (fixed > 0)
    r.right =
        AddSat(r.left, ClampSize(fixed, ToPixel(c->GetMinWidth()), ToPixel(c->GetMaxWidth())));
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// The reverse of BandRect for a single height. It does not test whether y lies inside the view, so
// a caller for whom that matters, like FindControl, tests it first.
int CListBodyUI::GetItemIndexAtY(int y) const {
  const RECT view = GetViewRect();
  return m_offsets.IndexAt(int64_t{y} - view.top + m_szScrollPos.cy);
}

// Finds the rows that meet the strip from top to bottom, bottom excluded, and returns first and
// last inclusive, or -1 for both when there are none. With rows 30 high, a view starting at 0 and
// a scroll position of 45, the strip 0 to 60 covers offsets 45 to 105 and gives rows 1 to 3.
void CListBodyUI::GetItemsInBand(int top, int bottom, int& first, int& last) const {
  first = last = -1;
  const RECT view = GetViewRect();
  const int64_t total = m_offsets.Total();
  const int64_t from = std::max<int64_t>(0, int64_t{top} - view.top + m_szScrollPos.cy);
  const int64_t to = std::min<int64_t>(total, int64_t{bottom} - view.top + m_szScrollPos.cy);
  if (from >= to) return;
  first = m_offsets.IndexAt(from);
  // Asks for the last pixel inside the strip; asking for the end itself would take in a row that
  // only begins there.
  last = m_offsets.IndexAt(to - 1);
  if (first < 0 || last < 0) first = last = -1;
}

// Remembers which row asked, so that the next pass measures that one again and not the whole list.
// A child outside the table, such as a scroll bar, goes only to the base class.
void CListBodyUI::ChildNeedsUpdate(CControlUI* child) {
  if (m_offsets.Contains(child)) m_dirty.insert(child);
  CVerticalLayoutUI::ChildNeedsUpdate(child);
}

namespace {
constexpr int kMaxPlacementPasses = 3;
}  // namespace

// A pass measures what changed (everything when the width changed), decides the bars,
// clamps the scroll position and lays out only the items meeting the view and the items the
// list keeps laid out (docked ones); every other item's rect comes from the offsets.
void CListBodyUI::SetPos(RECT rc, bool needInvalidate) {
  // Calls the plain control's version, past the layout base classes, because the rows are placed
  // below from the table.
  CControlUI::SetPos(rc, needInvalidate);
  // A new stamp makes the rect stored in every item out of date at once. Items placed in this pass
  // take the stamp over in their SetPos; the others see the difference in GetPos and compute their
  // rect from the table.
  ++m_uLayoutStamp;
  const SIZE before = m_szScrollPos;
  RECT view = GetViewRect();
  // An item that measures itself while it is placed (its height follows its content) changes
  // its height during this pass; the pass runs again, so that it and the items after it
  // stand at their new heights now and not only after some later layout. Bounded, for an
  // item that changes on every placement.
  for (int pass = 0; pass < kMaxPlacementPasses; ++pass) {
    // Showing or hiding the vertical bar changes the width, which measures every item again;
    // the second answer settles it (a third round only when the content sits at the edge).
    for (int round = 0; round < 3; ++round) {
      view = GetViewRect();
      const int width = RectWidth(view);
      // Heights may depend on the width, so a new width makes them all invalid, and the single
      // marks are dropped as the full measurement covers them.
      if (width != m_iLastWidth) {
        m_iLastWidth = width;
        m_dirty.clear();
        ReestimateAll();
      } else if (!m_dirty.empty()) {
        std::unordered_set<CControlUI*> dirty;
        // The set is swapped out before the walk, because measuring an item may mark items again,
        // and inserting into a set while it is walked can break the iteration. Marks made
        // meanwhile stay in m_dirty for a later round. Items that have left the table since they
        // were marked are skipped.
        dirty.swap(m_dirty);
        for (CControlUI* c : dirty) {
          const int index = m_offsets.IndexOf(c);
          if (index >= 0) m_offsets.SetHeight(index, EstimateItemHeight(c));
        }
      }
      const bool wantV = m_bVScrollEnabled && m_offsets.Total() > RectHeight(view);
      if (wantV == m_pVScroll->IsVisible()) break;
      m_pVScroll->SetVisible(wantV);
    }
    // Rows never make the content wider than the view; only a visible header can, when its columns
    // need more room. The rows then scroll sideways together with it.
    int64_t contentWidth = RectWidth(view);
    if (m_pOwner && m_pOwner->GetHeader() && m_pOwner->GetHeader()->IsVisible())
      contentWidth = std::max<int64_t>(contentWidth, m_pOwner->GetHeader()->GetContentWidth());
    const bool wantH = m_bHScrollEnabled && contentWidth > RectWidth(view);
    if (wantH != m_pHScroll->IsVisible()) {
      m_pHScroll->SetVisible(wantH);
      // The horizontal bar takes height from the view, and the vertical range below is measured
      // against that height.
      view = GetViewRect();
    }
    // Content 1000 high in a view of 300 gives a range of 700. If rows are removed and the content
    // shrinks to 500, the range becomes 200 and a position of 650 is pulled back to 200, which is
    // reported at the end of the pass.
    m_szScrollRange.cy = SaturateLong(std::max<int64_t>(0, m_offsets.Total() - RectHeight(view)));
    m_szScrollRange.cx = SaturateLong(std::max<int64_t>(0, contentWidth - RectWidth(view)));
    m_szScrollPos.cx = std::clamp<LONG>(m_szScrollPos.cx, 0, m_szScrollRange.cx);
    m_szScrollPos.cy = std::clamp<LONG>(m_szScrollPos.cy, 0, m_szScrollRange.cy);

    int first = 0;
    int last = GetCount() - 1;
    // A virtual body narrows the loop to the rows meeting the view, with first at -1 when there
    // are none. Otherwise all rows are placed; an empty list then runs from 0 to -1, which does
    // nothing.
    if (m_bVirtual) GetItemsInBand(view.top, view.bottom, first, last);
    if (first >= 0) {
      for (int i = first; i <= last; ++i) {
        CControlUI* c = m_offsets.ItemAt(i);
        if (!c->IsVisible() || c->IsFloat()) continue;
        c->SetPos(GetItemPos(i), false);
      }
    }
    if (m_pOwner) {
      std::vector<CControlUI*> docked;
      m_pOwner->CollectDockedItems(docked);
      for (CControlUI* c : docked) {
        const int index = m_offsets.IndexOf(c);
        // Rows that the loop above has covered are not placed twice, and a docked item that is not
        // in this body is passed over.
        if (index < 0 || (index >= first && index <= last && first >= 0)) continue;
        if (c->IsVisible() && !c->IsFloat()) c->SetPos(GetItemPos(index), false);
      }
    }
    // Placing an item can lead to ChildNeedsUpdate and fill the set again. An empty set means that
    // the heights used for this placement still hold. Marks left after the last allowed pass wait
    // for the next layout.
    if (m_dirty.empty()) break;
  }

  // The bars fill the strips that GetViewRect took off the inset area. Each one ends where the
  // view ends, so with both showing the corner between them stays free.
  const RECT inner = DeflateRect(m_rcItem, ToPixel(m_rcInset));
  if (m_pVScroll->IsVisible()) {
    m_pVScroll->SetScrollRange(m_szScrollRange.cy);
    m_pVScroll->SetScrollPos(m_szScrollPos.cy);
    if (m_pOwner) m_pVScroll->SetLineSize(m_pOwner->GetItemHeight());
    m_pVScroll->SetPos({view.right, inner.top, inner.right, view.bottom}, false);
  }
  if (m_pHScroll->IsVisible()) {
    m_pHScroll->SetScrollRange(m_szScrollRange.cx);
    m_pHScroll->SetScrollPos(m_szScrollPos.cx);
    m_pHScroll->SetPos({inner.left, view.bottom, view.right, inner.bottom}, false);
  }
  if (!SameSize(before, m_szScrollPos)) SendScrollNotify();
  // Comes last, when rows and bars have their places. A scroll runs through this pass too, so the
  // list is told after scrolling as well as after a real layout.
  if (m_pOwner) m_pOwner->OnBodyLaidOut();
}

void CListBodyUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, m_rcItem)) return;
  CControlUI::DoPaint(hDC, rcPaint);
  RECT clip;
  // Rows get only the part of the paint area inside the view. The bars lie outside the view, so
  // they get the whole part inside the body, and they are painted after the rows.
  if (CRenderEngine::IntersectRect(clip, rcTemp, GetViewRect())) PaintChildren(hDC, clip);
  if (m_pVScroll->IsVisible()) m_pVScroll->DoPaint(hDC, rcTemp);
  if (m_pHScroll->IsVisible()) m_pHScroll->DoPaint(hDC, rcTemp);
}

// Takes the rows to paint from the offset table, so the cost follows the size of the painted area
// and not the length of the list. The rect test drops rows whose band meets the area only with its
// padding or gap.
void CListBodyUI::PaintChildren(HDC hDC, const RECT& rcPaint) {
  int first = -1;
  int last = -1;
  GetItemsInBand(rcPaint.top, rcPaint.bottom, first, last);
  if (first < 0) return;
  for (int i = first; i <= last; ++i) {
    CControlUI* c = m_offsets.ItemAt(i);
    RECT rcChild;
    if (!c->IsVisible() || !CRenderEngine::IntersectRect(rcChild, rcPaint, c->GetPos())) continue;
    c->DoPaint(hDC, rcPaint);
  }
}

CControlUI* CListBodyUI::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  if ((flags & UIFIND_VISIBLE) != 0 && !IsVisible()) return nullptr;
  if ((flags & UIFIND_ENABLED) != 0 && !IsEnabled()) return nullptr;
  const bool hitTest = (flags & UIFIND_HITTEST) != 0;
  if (hitTest) {
    // Data is a POINT only in a hit test; in other searches it belongs to the callback and must
    // not be read here.
    const POINT* pt = static_cast<const POINT*>(data);
    if (pt->x < m_rcItem.left || pt->x >= m_rcItem.right || pt->y < m_rcItem.top ||
        pt->y >= m_rcItem.bottom)
      return nullptr;
  }
  if ((flags & UIFIND_ME_FIRST) != 0 && m_bMouseEnabled) {
    if (CControlUI* r = CControlUI::FindControl(proc, data, flags)) return r;
  }
  // Bars are asked before rows. A hidden bar cannot be hit, but searches that are not hit tests
  // still go through it.
  for (CScrollBarUI* bar : {m_pVScroll, m_pHScroll}) {
    if (hitTest && !bar->IsVisible()) continue;
    if (CControlUI* r = bar->FindControl(proc, data, flags)) return r;
  }
  // A hit test looks up the one row at that height and asks it alone, and only for a point inside
  // the view. Other searches walk all rows, including those no pass has placed yet.
  if (hitTest) {
    const POINT* pt = static_cast<const POINT*>(data);
    const RECT view = GetViewRect();
    if (pt->x >= view.left && pt->x < view.right && pt->y >= view.top && pt->y < view.bottom) {
      const int index = GetItemIndexAtY(pt->y);
      if (CControlUI* c = m_offsets.ItemAt(index))
        if (CControlUI* r = c->FindControl(proc, data, flags)) return r;
    }
  } else {
    for (CControlUI* c : m_offsets.Items())
      if (CControlUI* r = c->FindControl(proc, data, flags)) return r;
  }
  if ((flags & UIFIND_ME_FIRST) == 0 && (!hitTest || m_bMouseEnabled))
    return CControlUI::FindControl(proc, data, flags);
  return nullptr;
}

// Rows are kept in the offset table and not in the base container's own child list, so they are
// walked here and the container's version is passed by.
void CListBodyUI::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  for (CControlUI* c : m_offsets.Items()) c->SetManager(manager, this, init);
  m_pVScroll->SetManager(manager, this, init);
  m_pHScroll->SetManager(manager, this, init);
  CControlUI::SetManager(manager, parent, init);
}

void CListBodyUI::SetVisible(bool visible) {
  if (m_bVisible == visible) return;
  CControlUI::SetVisible(visible);
  // Passes on IsVisible() and not the argument, because the body can be told to show while
  // something above it is still hidden.
  for (CControlUI* c : m_offsets.Items()) c->SetInternVisible(IsVisible());
}

void CListBodyUI::SetInternVisible(bool visible) {
  CControlUI::SetInternVisible(visible);
  for (CControlUI* c : m_offsets.Items()) c->SetInternVisible(IsVisible());
}

// ---- header ------------------------------------------------------------------------------

CListHeaderItemUI::CListHeaderItemUI() = default;

LPCTSTR CListHeaderItemUI::GetClass() const { return u"ListHeaderItemUI"; }

LPVOID CListHeaderItemUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"ListHeaderItem") == 0)
    return static_cast<CListHeaderItemUI*>(this);
  return CControlUI::GetInterface(name);
}

void CListHeaderItemUI::PaintText(HDC hDC) {
  if (m_sText.IsEmpty() || !m_pManager) return;
  RECT rc = m_rcItem;
  CRenderEngine::DrawText(hDC, m_pManager, rc, m_sText, m_pManager->GetDefaultFontColor(), -1,
                          DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

CListHeaderUI::CListHeaderUI() = default;

LPCTSTR CListHeaderUI::GetClass() const { return u"ListHeaderUI"; }

LPVOID CListHeaderUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"ListHeader") == 0)
    return static_cast<CListHeaderUI*>(this);
  return CHorizontalLayoutUI::GetInterface(name);
}

// As tall as its fixed height, else its tallest item.
SIZE CListHeaderUI::EstimateSize(SIZE available) {
  SIZE sz = CHorizontalLayoutUI::EstimateSize(available);
  if (sz.cy > 0) return sz;
  for (CControlUI* c : m_items)
    if (c->IsVisible() && !c->IsFloat()) sz.cy = std::max(sz.cy, c->EstimateSize(available).cy);
  return sz;
}

// Adds up the width each visible column asks for, measured with no available space, so the result
// does not depend on the present size of the list.
int64_t CListHeaderUI::GetContentWidth() {
  int64_t width = 0;
  for (CControlUI* c : m_items)
    if (c->IsVisible() && !c->IsFloat()) width += c->EstimateSize({0, 0}).cx;
  return width;
}

// ---- list --------------------------------------------------------------------------------

CListUI::CListUI(bool virtualLayout)
    : m_pList(new CListBodyUI(this, virtualLayout)), m_pHeader(new CListHeaderUI) {
  // The base class's Add is named outright, because CListUI::Add would take the body for a row and
  // try to put it into itself. The header goes in first and so stands above the body.
  CVerticalLayoutUI::Add(m_pHeader);
  CVerticalLayoutUI::Add(m_pList);
}

CListUI::~CListUI() = default;

CListHeaderUI* CListUI::GetHeader() const {
  // Only compared, never followed, until it is found among the children.
  for (CControlUI* c : m_items)
    if (c == m_pHeader) return m_pHeader;
  return nullptr;
}

LPCTSTR CListUI::GetClass() const { return u"ListUI"; }

LPVOID CListUI::GetInterface(LPCTSTR name) {
  std::u16string_view n = pt::WideView(name);
  if (CompareNoCase(n, u"List") == 0) return static_cast<CListUI*>(this);
  if (CompareNoCase(n, u"IListOwner") == 0) return static_cast<IListOwnerUI*>(this);
  return CVerticalLayoutUI::GetInterface(name);
}

UINT CListUI::GetControlFlags() const { return UIFLAG_TABSTOP; }

CScrollBarUI* CListUI::GetVerticalScrollBar() const { return m_pList->GetVerticalScrollBar(); }

CScrollBarUI* CListUI::GetHorizontalScrollBar() const { return m_pList->GetHorizontalScrollBar(); }

void CListUI::EnableScrollBar(bool vertical, bool horizontal) {
  m_pList->EnableScrollBar(vertical, horizontal);
}

// Looks from index in the given direction, then turns and looks on the other side, so -1 means
// that no row can be selected. With five rows of which only 1 and 2 are enabled, a forward search
// from 3 tries 3, 4 and then 2. An index outside the list is clamped, which lets callers pass one
// less or one more than a valid index.
int CListUI::FindSelectable(int index, bool forward) const {
  const int count = GetCount();
  if (count == 0) return -1;
  index = std::clamp(index, 0, count - 1);
  auto selectable = [&](int i) {
    CControlUI* c = m_pList->GetItemAt(i);
    return c && c->IsNativeVisible() && c->IsEnabled() && AsListItem(c);
  };
  const int step = forward ? 1 : -1;
  for (int i = index; i >= 0 && i < count; i += step)
    if (selectable(i)) return i;
  for (int i = index - step; i >= 0 && i < count; i -= step)
    if (selectable(i)) return i;
  return -1;
}

// Selecting the current row again succeeds without focus, scrolling or an event. Any other index
// clears the old selection first, so a failed call leaves nothing selected. An index without an
// item, such as -1, therefore clears the selection and returns false, and no event is sent.
bool CListUI::SelectItem(int index, bool takeFocus, bool byKeyboard, bool sendEvent) {
  if (index == m_iCurSel) return true;
  const int old = m_iCurSel;
  if (m_iCurSel >= 0) {
    if (IListItemUI* item = AsListItem(GetItemAt(m_iCurSel))) item->Select(false);
    m_iCurSel = -1;
  }
  CControlUI* c = GetItemAt(index);
  IListItemUI* item = AsListItem(c);
  if (!c || !item || (!c->IsNativeVisible() && !m_bSelectInvisible) || !c->IsEnabled())
    return false;
  // Stored before the item is told, because Select(true) compares the owner's current index with
  // its own and would call SelectItem again if they differed. It is taken back if the item
  // refuses.
  m_iCurSel = index;
  if (!item->Select(true)) {
    m_iCurSel = -1;
    return false;
  }
  if (m_bEnsureSelectedVisible || byKeyboard) EnsureVisible(index);
  if (byKeyboard) item->OnSelectedByKeyboard();
  if (takeFocus) c->SetFocus();
  if (m_pManager && sendEvent) {
    m_bLatestSelectByKeyboard = byKeyboard;
    // The event carries the new index and the previous one, which is -1 if nothing was selected.
    m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMSELECT, static_cast<WPARAM>(index),
                           static_cast<LPARAM>(old), false);
  }
  if (c->IsFocused() || IsFocused()) NotifyGotAccFocus();
  return true;
}

void CListUI::NotifyGotAccFocus() {
  // The calls below name CControlUI outright, so that the list's call runs the base version and
  // does not enter this override again.
  if (!m_bAccFocusNotify) return;
  m_iLastAccFocus = m_iCurSel;
  // Assistive technology follows the selected row; with none selected, the list itself.
  if (CControlUI* item = GetItemAt(m_iCurSel)) item->CControlUI::NotifyGotAccFocus();
  else CControlUI::NotifyGotAccFocus();
}

bool CListUI::EnsureVisible(int index) {
  if (!GetItemAt(index)) return false;
  const RECT view = m_pList->GetViewRect();
  const RECT r = m_pList->GetItemPos(index);
  // A row above the view is brought to its top. One below is scrolled just far enough to show its
  // end, but not past its start: in a view from 0 to 100, a row from 90 to 130 moves by 30, while
  // one from 90 to 300 moves by 90 and shows its beginning.
  if (r.top < view.top) Scroll(0, r.top - view.top);
  else if (r.bottom > view.bottom)
    Scroll(0, std::min<LONG>(r.bottom - view.bottom, r.top - view.top));
  return true;
}

// The item under the mouse has already set its own hover state; the list only notes it and clears
// the one before. The index stays after the mouse leaves, since an item does not report that here.
void CListUI::OnHoverItemChanged(int index) {
  const int old = m_iHotItem;
  m_iHotItem = index;
  if (old != index && old >= 0)
    if (IListItemUI* item = AsListItem(GetItemAt(old))) item->HoverItem(false);
}

CControlUI* CListUI::GetItemAt(int index) const { return m_pList->GetItemAt(index); }

int CListUI::GetItemIndex(CControlUI* control) const { return m_pList->GetItemIndex(control); }

int CListUI::GetCount() const { return m_pList->GetCount(); }

bool CListUI::SortPartItems(int first, int last, PListItemCompare compare, UINT_PTR data) {
  // Selection and hover are indexes, so the controls behind them are noted before the sort and
  // looked up again afterwards. The same item stays selected at its new index, and no selection
  // event is sent.
  CControlUI* selected = GetItemAt(m_iCurSel);
  CControlUI* hot = GetItemAt(m_iHotItem);
  if (!m_pList->SortPartItems(first, last, compare, data)) return false;
  if (selected) m_iCurSel = m_pList->GetItemIndex(selected);
  if (hot) m_iHotItem = m_pList->GetItemIndex(hot);
  return true;
}

bool CListUI::SetItemIndex(CControlUI* control, int index) {
  if (control && control->GetInterface(u"ListHeader"))
    return CVerticalLayoutUI::SetItemIndex(control, index);
  if (control && control->GetInterface(u"ListHeaderItem"))
    return GetHeader() && m_pHeader->SetItemIndex(control, index);
  CControlUI* selected = GetItemAt(m_iCurSel);
  CControlUI* hot = GetItemAt(m_iHotItem);
  if (!m_pList->SetItemIndex(control, index)) return false;
  if (selected) m_iCurSel = m_pList->GetItemIndex(selected);
  if (hot) m_iHotItem = m_pList->GetItemIndex(hot);
  return true;
}

bool CListUI::Add(CControlUI* control) {
  if (control && (control->GetInterface(u"ListHeader") || control->GetInterface(u"ListHeaderItem")))
    return AddAt(control, 0);
  return AddAt(control, GetCount());
}

bool CListUI::AddAt(CControlUI* control, int index) {
  if (!control) return false;
  if (auto* header = static_cast<CListHeaderUI*>(control->GetInterface(u"ListHeader"))) {
    CListHeaderUI* old = GetHeader();
    // Replacing the header by itself would delete it further down, so this case must leave early.
    if (header == old) return false;
    // A header of the layout takes the place of the list's own (or the place it had).
    if (!old) {
      m_pHeader = header;
      return CVerticalLayoutUI::AddAt(header, 0);
    }
    *std::find(m_items.begin(), m_items.end(), static_cast<CControlUI*>(old)) = header;
    m_pHeader = header;
    if (m_pManager) {
      // The manager has to let go of the old header before it is deleted, or it could be left with
      // pointers to it.
      m_pManager->ReapObjects(old);
      m_pManager->InitControls(header, this);
    } else {
      header->SetManager(nullptr, this, false);
    }
    delete old;
    NeedUpdate();
    return true;
  }
  if (control->GetInterface(u"ListHeaderItem"))
    return GetHeader() && m_pHeader->AddAt(control, index);
  if (!m_pList->AddAt(control, index)) return false;
  // A row inserted at or before the selected one pushes it down: with row 2 selected, an insert at
  // 2 makes it 3. With no selection the index is -1, below any valid insert position, and stays as
  // it is.
  if (m_iCurSel >= index) ++m_iCurSel;
  if (m_iHotItem >= index) ++m_iHotItem;
  return true;
}

bool CListUI::Remove(CControlUI* control) {
  if (!control || control == m_pHeader || control == m_pList) return false;
  if (control->GetInterface(u"ListHeaderItem") && GetHeader() && control->GetParent() == m_pHeader)
    return m_pHeader->Remove(control);
  const int index = m_pList->GetItemIndex(control);
  return index >= 0 && RemoveAt(index);
}

bool CListUI::RemoveAt(int index) {
  if (!m_pList->RemoveAt(index)) return false;
  if (m_iHotItem == index) m_iHotItem = -1;
  else if (m_iHotItem > index) --m_iHotItem;
  if (index == m_iCurSel) {
    // The selection moves to the nearest item before the removed one.
    m_iCurSel = -1;
    // The index was reset first, since SelectItem returns at once for the index it believes
    // current. The search starts at the removed index, which the following row holds by now: after
    // removing selected row 3 of six, it tries the former row 4, then rows 2, 1 and 0.
    const int next = FindSelectable(index, false);
    if (next >= 0) SelectItem(next);
  } else if (index < m_iCurSel) {
    --m_iCurSel;
  }
  return true;
}

bool CListUI::RemoveRange(int index, int count) {
  // Written as a subtraction because index + count could overflow.
  if (index < 0 || count < 0 || count > GetCount() - index) return false;
  // With the selection inside the range, the rows go one at a time, so that RemoveAt can pick a
  // new selection whenever the selected row goes. Such a choice may itself be removed by a later
  // step.
  if (m_iCurSel >= index && m_iCurSel < index + count) {
    for (int i = 0; i < count; ++i)
      if (!RemoveAt(index)) return false;
    return true;
  }
  if (!m_pList->RemoveRange(index, count)) return false;
  // After removing three rows from index 2, a hover on 7 becomes 4, one on 3 becomes none and one
  // on 1 stays. The selection needs no middle case, as the branch above has dealt with it.
  if (m_iHotItem >= index + count) m_iHotItem -= count;
  else if (m_iHotItem >= index) m_iHotItem = -1;
  if (m_iCurSel >= index + count) m_iCurSel -= count;
  return true;
}

void CListUI::RemoveAll() {
  // Both indexes are reset before the rows go, so that code run while items are destroyed finds no
  // index to a row that is gone.
  m_iCurSel = -1;
  m_iHotItem = -1;
  m_pList->RemoveAll();
}

SIZE CListUI::GetScrollPos() const { return m_pList->GetScrollPos(); }

SIZE CListUI::GetScrollRange() const { return m_pList->GetScrollRange(); }

void CListUI::SetScrollPos(SIZE pos, bool notify) { m_pList->SetScrollPos(pos, notify); }

void CListUI::Scroll(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  const SIZE pos = GetScrollPos();
  SetScrollPos({AddSat(pos.cx, dx), AddSat(pos.cy, dy)});
}

void CListUI::LineUp() { Scroll(0, -GetItemHeight()); }
void CListUI::LineDown() { Scroll(0, GetItemHeight()); }

// A page is the view less one line, so that one line stays in sight as a landmark, but at least
// one line. With lines of 20, a view of 300 moves by 280 and a view of 30 by 20.
void CListUI::PageUp() {
  const int page = RectHeight(m_pList->GetViewRect()) - GetItemHeight();
  Scroll(0, -std::max(page, GetItemHeight()));
}

void CListUI::PageDown() {
  const int page = RectHeight(m_pList->GetViewRect()) - GetItemHeight();
  Scroll(0, std::max(page, GetItemHeight()));
}

void CListUI::HomeUp() { SetScrollPos({GetScrollPos().cx, 0}); }
void CListUI::EndDown() { SetScrollPos({GetScrollPos().cx, GetScrollRange().cy}); }

// In pixels; 0 or less goes back to the default line. Here it sets the steps of scrolling, while
// rows keep their own measured heights.
void CListUI::SetItemHeight(int height) { m_iItemHeight = std::max(0, height); }

int CListUI::GetItemHeight() const {
  return m_iItemHeight > 0 ? m_iItemHeight : ToPixel(kDefaultLine);
}

void CListUI::GetVisibleItemsRange(int& first, int& last) const {
  const RECT view = m_pList->GetViewRect();
  m_pList->GetItemsInBand(view.top, view.bottom, first, last);
}

void CListUI::SetPos(RECT rc, bool needInvalidate) {
  if (CListHeaderUI* header = GetHeader()) {
    // Decided anew at each layout, because columns can come and go at any time, and before the
    // base class shares out the height between header and body.
    const bool showHeader = !m_bHeaderHidden && header->GetCount() > 0;
    if (header->IsNativeVisible() != showHeader) header->SetVisible(showHeader);
  }
  CVerticalLayoutUI::SetPos(rc, needInvalidate);
}

bool CListUI::HandleSelectKey(WPARAM key) {
  int target = -1;
  const int first = FindSelectable(0, true);
  const int last = FindSelectable(GetCount() - 1, false);
  switch (key) {
    case VK_UP:
      if (m_bWrapAround && m_iCurSel >= 0 && m_iCurSel <= first) target = last;
      else target = m_iCurSel < 0 ? first : FindSelectable(m_iCurSel - 1, false);
      break;
    case VK_DOWN:
      if (m_bWrapAround && m_iCurSel >= last) target = first;
      else target = FindSelectable(m_iCurSel + 1, true);
      break;
    case VK_HOME: target = first; break;
    case VK_END: target = last; break;
    // The page keys scroll and leave the selection where it is.
    case VK_PRIOR: PageUp(); return true;
    case VK_NEXT: PageDown(); return true;
    default: return false;
  }
  if (target >= 0) SelectItem(target, true, true);
  return true;
}

void CListUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    else CVerticalLayoutUI::DoEvent(event);
    return;
  }
  switch (event.Type) {
    case UIEVENT_KEYDOWN:
      if (IsKeyboardEnabled() && IsEnabled() && HandleSelectKey(event.wParam)) return;
      break;
    case UIEVENT_SCROLLWHEEL: {
      // Each notch scrolls the system's wheel lines, a line being the item height.
      const int delta = static_cast<short>(HIWORD(event.wParam));
      const int lines = m_pManager ? m_pManager->GetWheelScrollLines() : 3;
      // Multiplying before dividing keeps parts of a notch: a delta of 40 with 3 lines of 20
      // scrolls by 20 pixels, where dividing first would give 0. The sign is turned because a
      // positive delta means scrolling up.
      const int64_t dy = -int64_t{delta} * lines * GetItemHeight() / kWheelDelta;
      if (dy != 0) Scroll(0, SaturateLong(dy));
      return;
    }
    default: break;
  }
  CVerticalLayoutUI::DoEvent(event);
}

void CListUI::DoPaint(HDC hDC, const RECT& rcPaint) { CVerticalLayoutUI::DoPaint(hDC, rcPaint); }

CControlUI* CListUI::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  return CVerticalLayoutUI::FindControl(proc, data, flags);
}

void CListUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  if (is(u"header")) {
    std::u16string_view v = pt::WideView(pstrValue);
    m_bHeaderHidden = CompareNoCase(v, u"hidden") == 0 || CompareNoCase(v, u"false") == 0;
    NeedUpdate();
  } else if (is(u"itemheight")) {
    WithInt(pstrName, pstrValue, [&](int v) { SetItemHeight(ToPixel(v)); });
  } else if (is(u"vscrollbar")) {
    // EnableScrollBar sets both bars, so the present state of the other one is passed along
    // unchanged.
    EnableScrollBar(ParseBool(pstrValue), m_pList->IsHScrollEnabled());
  } else if (is(u"hscrollbar")) {
    EnableScrollBar(m_pList->IsVScrollEnabled(), ParseBool(pstrValue));
  } else if (is(u"vscrollbarstyle")) {
    GetVerticalScrollBar()->ApplyAttributeList(pstrValue);
  } else if (is(u"hscrollbarstyle")) {
    GetHorizontalScrollBar()->ApplyAttributeList(pstrValue);
  } else if (is(u"can_select_when_not_visble")) {
    m_bSelectInvisible = ParseBool(pstrValue);
  } else if (is(u"ensureselectitemvisible")) {
    m_bEnsureSelectedVisible = ParseBool(pstrValue);
  } else if (is(u"wraparound")) {
    m_bWrapAround = ParseBool(pstrValue);
  } else {
    CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
  }
}

void CListUI::DoInit() { CVerticalLayoutUI::DoInit(); }

// Names no rows here; a derived list that keeps rows laid out outside the view adds them, and the
// body's layout pass places them.
void CListUI::CollectDockedItems(std::vector<CControlUI*>&) {}

void CListUI::OnBodyLaidOut() {
  if (m_pManager) m_pManager->SendNotify(this, u"listupdated", 0, 0, false);
}

// ---- item --------------------------------------------------------------------------------

CListContainerElementUI::CListContainerElementUI() = default;

LPCTSTR CListContainerElementUI::GetClass() const { return u"ListContainerElementUI"; }

LPVOID CListContainerElementUI::GetInterface(LPCTSTR name) {
  std::u16string_view n = pt::WideView(name);
  if (CompareNoCase(n, u"ListItem") == 0) return static_cast<IListItemUI*>(this);
  if (CompareNoCase(n, u"ListContainerElement") == 0)
    return static_cast<CListContainerElementUI*>(this);
  return CContainerUI::GetInterface(name);
}

UINT CListContainerElementUI::GetControlFlags() const { return UIFLAG_WANTRETURN; }

CListBodyUI* CListContainerElementUI::GetBody() const {
  return dynamic_cast<CListBodyUI*>(m_pParent);
}

// In a body the position is the body's: it follows inserts and removals without renumbering.
int CListContainerElementUI::GetIndex() const {
  if (CListBodyUI* body = GetBody()) {
    const int index = body->GetItemIndex(const_cast<CListContainerElementUI*>(this));
    if (index >= 0) return index;
  }
  return m_iIndex;
}

// Keeps the owner twice, as the list interface and as the control that receives key events. Both
// are set or both are null; an owner without the list interface counts as none.
void CListContainerElementUI::SetOwner(CControlUI* owner) {
  m_pOwner = owner ? static_cast<IListOwnerUI*>(owner->GetInterface(u"IListOwner")) : nullptr;
  m_pOwnerControl = m_pOwner ? owner : nullptr;
}

bool CListContainerElementUI::Select(bool select) {
  if (m_bSelected == select) return true;
  // A disabled item is never selected, whether its list or the item itself is asked.
  if (select && !IsEnabled()) return false;
  // The flag is set before the list is asked, because SelectItem calls Select(true) on this item
  // again and that call must return at the top. When the list started the selection, its current
  // index already matches and it is not called back.
  m_bSelected = select;
  if (select && m_pOwner) {
    const int index = GetIndex();
    if (m_pOwner->GetCurSel() != index) m_pOwner->SelectItem(index);
  }
  Invalidate();
  return true;
}

void CListContainerElementUI::HoverItem(bool hover) {
  if (m_bHot == hover) return;
  m_bHot = hover;
  Invalidate();
}

void CListContainerElementUI::SelectContent(const tagContentSelect&) {}

void CListContainerElementUI::GetSelectedContent(tagSelectedContent&) {}

const RECT& CListContainerElementUI::GetPos() const {
  CListBodyUI* body = GetBody();
  // Equal stamps mean that the body's latest pass placed this item and m_rcItem is current.
  // Otherwise the rect is computed from the offset table into m_rcBand, which the next such call
  // overwrites, so a caller that needs the rect for longer should copy it.
  if (!body || m_uLayoutStamp == body->GetLayoutStamp()) return m_rcItem;
  const int index = body->GetItemIndex(const_cast<CListContainerElementUI*>(this));
  if (index < 0) return m_rcItem;
  m_rcBand = body->GetItemPos(index);
  return m_rcBand;
}

void CListContainerElementUI::SetPos(RECT rc, bool needInvalidate) {
  CContainerUI::SetPos(rc, needInvalidate);
  if (CListBodyUI* body = GetBody()) m_uLayoutStamp = body->GetLayoutStamp();
}

// A height from the base class wins. Otherwise the row is as high as its tallest visible child
// with padding, plus the inset: children of 20 with padding 2 and 2 and of 16, in an inset of 4
// and 4, give 32. Without any child height the result stays 0, which a derived item can replace by
// a default.
SIZE CListContainerElementUI::EstimateSize(SIZE available) {
  SIZE sz = CContainerUI::EstimateSize(available);
  if (sz.cy > 0) return sz;
  const RECT inset = ToPixel(m_rcInset);
  const SIZE inner = {std::max<LONG>(0, SubSat(SubSat(available.cx, inset.left), inset.right)), 0};
  int64_t tallest = 0;
  for (CControlUI* c : m_items) {
    if (!c->IsVisible() || c->IsFloat()) continue;
    const RECT pad = ToPixel(c->GetPadding());
    tallest = std::max<int64_t>(tallest, int64_t{c->EstimateSize(inner).cy} + pad.top + pad.bottom);
  }
  if (tallest > 0) sz.cy = SaturateLong(tallest + inset.top + inset.bottom);
  return sz;
}

void CListContainerElementUI::DoEvent(TEventUI& event) {
  if (!IsMouseEnabled() && event.Type > UIEVENT__MOUSEBEGIN && event.Type < UIEVENT__MOUSEEND) {
    if (m_pOwner) m_pOwner->DoEvent(event);
    else CContainerUI::DoEvent(event);
    return;
  }
  // Cases that break hand the event on to the list after the switch; those that return keep it to
  // the item.
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN: break;
    case UIEVENT_BUTTONUP: {
      // A release over the item selects it and is its click; the list sees the release too.
      const RECT& rc = GetPos();
      const POINT pt = event.ptMouse;
      if (IsEnabled() && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) {
        // The click is sent even when the row was already selected or the list refused it, and it
        // comes after any selection event.
        if (m_pOwner) m_pOwner->SelectItem(GetIndex(), true);
        else Select();
        if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMCLICK);
      }
      break;
    }
    case UIEVENT_DBLCLICK: Activate(); break;
    case UIEVENT_KEYDOWN:
      if (IsEnabled() && event.wParam == VK_RETURN && m_pManager) {
        // Return activates the item and stops here, so the list does not see the key.
        Activate();
        return;
      }
      break;
    // A released key reaches the list's event delegates too, with its key.
    case UIEVENT_KEYUP: break;
    case UIEVENT_MOUSEENTER:
      if (IsEnabled()) {
        HoverItem(true);
        if (m_pOwner) m_pOwner->OnHoverItemChanged(GetIndex());
      }
      return;
    case UIEVENT_MOUSELEAVE: HoverItem(false); return;
    default: CContainerUI::DoEvent(event); return;
  }
  // Input the item took is the list's too (keys, and presses for selecting content). A key
  // goes through the list's event delegates first, which may keep it from the list.
  const bool key =
      event.Type == UIEVENT_KEYDOWN || event.Type == UIEVENT_KEYUP || event.Type == UIEVENT_CHAR;
  if (key && m_pOwnerControl) m_pOwnerControl->Event(event);
  else if (m_pOwner) m_pOwner->DoEvent(event);
  else CContainerUI::DoEvent(event);
}

void CListContainerElementUI::PaintStatusImage(HDC hDC) {
  // Selected goes before hover, but a selected item without a colour for that state still shows
  // its hover colour. Zero means no fill.
  const DWORD color = m_bSelected && m_dwSelectedBkColor != 0 ? m_dwSelectedBkColor
                      : m_bHot && m_dwHotBkColor != 0         ? m_dwHotBkColor
                                                              : 0;
  if (color != 0) CRenderEngine::DrawColor(hDC, m_rcItem, color);
}

// Sets the rect and the stamp without laying out the children, which the container's SetPos would
// do.
void CListContainerElementUI::PlaceOnly(RECT rc, bool needInvalidate) {
  CControlUI::SetPos(rc, needInvalidate);
  if (CListBodyUI* body = GetBody()) m_uLayoutStamp = body->GetLayoutStamp();
}

CDuiString CListContainerElementUI::GetAccDisplayName() const {
  if (m_sAccPrefixName.IsEmpty()) return m_sAccDisplayName;
  if (m_sAccDisplayName.IsEmpty()) return m_sAccPrefixName;
  return m_sAccPrefixName + u" " + m_sAccDisplayName;
}

bool CListContainerElementUI::Activate() {
  // The base class may refuse, and then no activation event is sent.
  if (!CContainerUI::Activate()) return false;
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMACTIVATE);
  return true;
}

void CListContainerElementUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, GetPos())) return;
  CContainerUI::DoPaint(hDC, rcPaint);
}

void CListContainerElementUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  if (CompareNoCase(name, u"selectedbkcolor") == 0) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { m_dwSelectedBkColor = c; });
  } else if (CompareNoCase(name, u"hotbkcolor") == 0) {
    WithColor(pstrName, pstrValue, [&](DWORD c) { m_dwHotBkColor = c; });
  } else {
    CContainerUI::SetAttribute(pstrName, pstrValue);
  }
}

// Changes only this item's flag and look. Unlike Select, it neither tells the list nor checks
// whether the item is enabled.
void CListContainerElementUI::SetSelectedState(bool selected) {
  if (m_bSelected == selected) return;
  m_bSelected = selected;
  Invalidate();
}

void CListContainerElementUI::DrawItemText(HDC hDC, const RECT& rcItem) {
  if (m_sText.IsEmpty() || !m_pOwner) return;
  TListInfoUI* info = m_pOwner->GetListInfo();
  if (!info) return;
  // Disabled goes before selected, and selected before hover.
  const DWORD color = !IsEnabled()  ? info->dwDisabledTextColor
                      : m_bSelected ? info->dwSelectedTextColor
                      : m_bHot      ? info->dwHotTextColor
                                    : info->dwTextColor;
  RECT rc = DeflateRect(rcItem, ToPixel(info->rcTextPadding));
  CRenderEngine::DrawText(hDC, m_pManager, rc, m_sText.GetData(), color, info->nFont,
                          DT_SINGLELINE | info->uTextStyle);
}

}  // namespace DuiLib
