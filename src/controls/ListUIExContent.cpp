// The extended list's text selection across items: the mouse gestures that make it, the
// requests each item gets for its part, and copying what the items report.

#include <algorithm>
#include <cstring>
#include <utility>

#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "win32/Win32.h"
#include "win32/WinClipboard.h"

using namespace DuiLib;

namespace {

constexpr UINT kAutoScrollTimer = 1000;
constexpr DWORD kDoubleClickTime = 500;
// The drag scrolls fast once the pointer is this far (logical pixels) beyond the edge.
constexpr int kFastScrollDistance = 10;
constexpr UINT kSlowScrollMs = 50;
constexpr UINT kFastScrollMs = 10;
constexpr UINT kGlobalMoveableShare = 0x2002;
constexpr WCHAR kCopiedTextChanged[] = u"ExtendedListCopiedTextChanged";

POINT TopLeft(const RECT& rc) { return {rc.left, rc.top}; }
POINT BottomRight(const RECT& rc) { return {rc.right, rc.bottom}; }
POINT Plus(POINT a, POINT b) { return {a.x + b.x, a.y + b.y}; }
POINT Minus(POINT a, POINT b) { return {a.x - b.x, a.y - b.y}; }

bool LeftButtonDown() { return GetKeyState(VK_LBUTTON) < 0; }

tagContentSelect Request(POINT start, POINT end) {
  tagContentSelect request{};
  request.ptStart = start;
  request.ptEnd = end;
  return request;
}

tagContentSelect WholeRequest() {
  tagContentSelect request{};
  request.bWhole = true;
  return request;
}

tagContentSelect ClearRequest() {
  tagContentSelect request{};
  request.bClear = true;
  return request;
}

// A movable block holding `text` and its terminating NUL, for the clipboard; null on failure.
HGLOBAL TextBlock(std::u16string_view text) {
  // The block counts the terminator, so empty text still gives a valid one-unit block. Until the
  // clipboard accepts it, the block belongs to the caller, who must free it.
  const size_t units = text.size() + 1;
  HGLOBAL block = GlobalAlloc(kGlobalMoveableShare, units * sizeof(WCHAR));
  if (!block) return nullptr;
  auto* data = static_cast<WCHAR*>(GlobalLock(block));
  if (!data) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(data, text.data(), text.size() * sizeof(WCHAR));
  data[units - 1] = 0;
  GlobalUnlock(block);
  return block;
}

}  // namespace

// Remembers in m_mContentShown what the item was last told, so BringContentUpToDate can later skip
// items that already match. An index without a list item changes neither the map nor the edit
// count.
void CListUIEx::SendContentRequest(int index, const tagContentSelect& request) {
  CControlUI* control = GetItemAt(index);
  IListItemUI* item = ListItemOf(control);
  if (!item) return;
  // A whole request follows from the applied range, which CurrentSelection already holds. A
  // partial one carries points found nowhere in that snapshot, so the count is what reveals a drag
  // that stays within the same items.
  if (!request.bWhole) ++m_uContentEdits;
  if (request.bClear) {
    m_mContentShown.erase(control);
  } else {
    m_mContentShown[control] = request.bWhole ? ContentShown::kWhole : ContentShown::kPart;
  }
  item->SelectContent(request);
}

// Derives an item's state from the applied range alone, whichever way it was dragged. With 5 to 2
// applied, items 3 and 4 are wanted whole, 6 is wanted clear, and the ends 2 and 5 are kAsAsked
// unless the range was applied whole.
CListUIEx::ContentWanted CListUIEx::WantedContent(int index) const {
  if (!HasAppliedSelection()) return ContentWanted::kNone;
  const int low = std::min(m_applied.first, m_applied.last);
  const int high = std::max(m_applied.first, m_applied.last);
  if (index < low || index > high) return ContentWanted::kNone;
  if (index > low && index < high) return ContentWanted::kWhole;
  return m_bAppliedWhole ? ContentWanted::kWhole : ContentWanted::kAsAsked;
}

void CListUIEx::BringContentUpToDate(int index) {
  const ContentWanted wanted = WantedContent(index);
  // An end item's partial selection depends on points that only the gesture knew, so whatever it
  // was last sent has to stand; a whole or clear request here would destroy it.
  if (wanted == ContentWanted::kAsAsked) return;
  auto shown = m_mContentShown.find(GetItemAt(index));
  if (wanted == ContentWanted::kNone) {
    if (shown != m_mContentShown.end()) SendContentRequest(index, ClearRequest());
  } else if (shown == m_mContentShown.end() || shown->second != ContentShown::kWhole) {
    SendContentRequest(index, WholeRequest());
  }
}

void CListUIEx::BringViewUpToDate() {
  // With nothing shown and nothing applied no item can be out of date, so the walk over the view
  // is saved.
  if (m_mContentShown.empty() && !HasAppliedSelection()) return;
  for (int index : ItemsInView()) BringContentUpToDate(index);
}

// Lists ascending indices. A visible range of -1 to -1 gives an empty loop, since the start is
// raised to 0 while the end stays at -1.
std::vector<int> CListUIEx::ItemsInView() {
  std::vector<int> indices;
  int first = -1;
  int last = -1;
  GetVisibleItemsRange(first, last);
  for (int i = std::max(first, 0); i <= last; ++i) indices.push_back(i);
  bool docked = false;
  // A docked item can be on screen although its index lies outside the visible range, so it is
  // added separately. Those inside the range are skipped to avoid listing them twice, and the sort
  // restores index order.
  for (CControlUI* control : m_aDockedNow) {
    const int index = GetItemIndex(control);
    if (index < 0 || (index >= first && index <= last)) continue;
    indices.push_back(index);
    docked = true;
  }
  if (docked) std::sort(indices.begin(), indices.end());
  return indices;
}

// Only items in view are told now, which keeps the cost independent of the list's length. The
// others get their whole request from BringContentUpToDate, when they are brought up to date in
// view or when the content is gathered.
void CListUIEx::SelectAllContent() {
  m_nSelStart = 0;
  m_nSelEnd = GetCount() - 1;
  m_applied = {0, GetCount() - 1};
  m_bAppliedWhole = true;
  for (int index : ItemsInView()) SendContentRequest(index, WholeRequest());
}

// Items out of view keep their entry in m_mContentShown. As the applied range is reset,
// WantedContent then answers kNone for them, and the next BringContentUpToDate sends the clear
// request.
void CListUIEx::ClearContentSelection() {
  for (int index : ItemsInView()) SendContentRequest(index, ClearRequest());
  m_nSelStart = m_nSelEnd = -1;
  m_applied = Range();
  m_bAppliedWhole = false;
  m_bItemSelectionFlag = false;
}

void CListUIEx::SetContentSelectionToItem(int index, bool flag) {
  m_nSelStart = m_nSelEnd = index;
  m_applied = Range{index, index};
  // The item keeps what it selected of itself; the others leave the selection.
  m_bAppliedWhole = false;
  m_bItemSelectionFlag = flag;
  BringViewUpToDate();
}

// The state that decides what items would report. GetSelectedContent compares it with the snapshot
// of its last gathering to learn whether items out of view may be behind.
CListUIEx::GatheredSelection CListUIEx::CurrentSelection() const {
  return {true, m_nSelStart, m_nSelEnd, m_applied, m_bAppliedWhole, m_uContentEdits};
}

void CListUIEx::GetSelectedContent(tagSelectedContent& content) {
  // The clamps make an unset selection harmless: -1 and -1 become 0 to -1, and neither loop runs.
  const int low = std::max(std::min(m_nSelStart, m_nSelEnd), 0);
  const int high = std::min(std::max(m_nSelStart, m_nSelEnd), GetCount() - 1);
  // What the selection reached out of view was not told yet: it is, before anything reports.
  if (m_gathered != CurrentSelection()) {
    for (int i = low; i <= high; ++i) BringContentUpToDate(i);
    // Taken after the loop, because clear requests sent there raise the edit count; an earlier
    // snapshot would already differ at the next call.
    m_gathered = CurrentSelection();
  }
  for (int i = low; i <= high; ++i) {
    IListItemUI* item = ListItemAt(i);
    if (!item) continue;
    item->GetSelectedContent(content);
    content.nLastItem = i;
  }
}

// Binary search by y alone; x is ignored and a point in a gap or outside the items gives -1. It
// relies on item rects being ordered by y. With five items 20 high from 0, y = 70 probes item 2
// (40 to 60), then finds item 3 (60 to 80).
int CListUIEx::GetItemIndexAtPoint(POINT pt) {
  int low = 0;
  int high = GetCount() - 1;
  for (int probes = 0; low <= high && probes < 64; ++probes) {
    const int mid = (low + high) / 2;
    CControlUI* item = GetItemAt(mid);
    if (!item) return -1;
    const RECT& r = item->GetPos();
    if (r.top > pt.y) {
      high = mid - 1;
    } else if (r.bottom >= pt.y) {
      return mid;
    } else {
      low = mid + 1;
    }
  }
  return -1;
}

// Turns the start item, grip offset, end item and end point into requests, for the items in view
// and for both ends wherever they are. Items out of view between the ends are left to
// BringContentUpToDate, which finds them wanted whole.
void CListUIEx::UpdateContentSelection() {
  const int low = std::min(m_nSelStart, m_nSelEnd);
  const int high = std::max(m_nSelStart, m_nSelEnd);
  const std::vector<int> inView = ItemsInView();
  for (int p : inView) {
    if ((p < low || p > high) && m_mContentShown.count(GetItemAt(p)) != 0)
      SendContentRequest(p, ClearRequest());
  }
  CControlUI* startControl = GetItemAt(m_nSelStart);
  CControlUI* endControl = GetItemAt(m_nSelEnd);
  IListItemUI* start = ListItemOf(startControl);
  IListItemUI* end = ListItemOf(endControl);
  if (!start || !end) return;
  const RECT startRect = startControl->GetPos();
  const RECT endRect = endControl->GetPos();
  // The grip is stored relative to the start item, so it follows the item when the list scrolls.
  // Pressed at y = 105 in an item whose top is 100, it is 5 down; once that top is at 40, the grip
  // is at 45.
  const POINT grip = Plus(TopLeft(startRect), m_ptGripOffset);
  if (m_nSelStart == m_nSelEnd) {
    // Within one item the points go in gesture order, so the end may lie above or left of the
    // start. Word selection applies in this case alone.
    tagContentSelect request = Request(grip, m_ptSelEnd);
    request.bWord = m_bWordSelect;
    SendContentRequest(m_nSelStart, request);
  } else {
    const bool down = m_nSelStart < m_nSelEnd;
    // Going down from item 2 to 5, item 2 is selected from the grip to its bottom right and item 5
    // from its top left to the pointer. Going up, each takes the opposite part.
    SendContentRequest(m_nSelStart, down ? Request(grip, BottomRight(startRect))
                                         : Request(TopLeft(startRect), grip));
    for (int p : inView)
      if (p > low && p < high) SendContentRequest(p, WholeRequest());
    SendContentRequest(m_nSelEnd, down ? Request(TopLeft(endRect), m_ptSelEnd)
                                       : Request(m_ptSelEnd, BottomRight(endRect)));
  }
  m_applied = {m_nSelStart, m_nSelEnd};
  // Marks the ends as kAsAsked, so a later refresh of the view leaves the partial requests just
  // sent in place.
  m_bAppliedWhole = false;
}

void CListUIEx::StopAutoScroll() {
  if (m_pManager) m_pManager->KillTimer(this, kAutoScrollTimer);
}

void CListUIEx::HandleSelectionEvent(TEventUI& event) {
  const POINT pt = event.ptMouse;
  switch (event.Type) {
    case UIEVENT_BUTTONDOWN: {
      if (!IsEnabled() || !PtInRect(&m_rcItem, pt) || !m_pManager) return;
      // Shift keeps the start item and the grip of the earlier gesture and moves only the end,
      // provided that start still names an item.
      if (GetKeyState(VK_SHIFT) < 0 && GetItemAt(m_nSelStart)) {
        m_nSelEnd = m_nHoverItem;
        m_ptSelEnd = pt;
        UpdateContentSelection();
      } else {
        // Must come before the new start is stored, since clearing resets both ends to -1. The end
        // stays -1 until the mouse moves or is released.
        ClearContentSelection();
        m_nSelStart = m_nHoverItem;
        if (!GetItemAt(m_nSelStart)) {
          m_nSelStart = GetItemIndexAtPoint(pt);
          m_nHoverItem = m_nSelStart;
        }
        if (CControlUI* item = GetItemAt(m_nSelStart))
          m_ptGripOffset = Minus(pt, TopLeft(item->GetPos()));
      }
      m_bSelecting = true;
      return;
    }
    case UIEVENT_MOUSEMOVE: {
      if (!LeftButtonDown() || !m_pManager || !m_bSelecting || (pt.x == -1 && pt.y == -1)) return;
      m_nSelEnd = m_nHoverItem;
      m_ptSelEnd = pt;
      UpdateContentSelection();
      StopAutoScroll();
      if (!m_pManager) return;
      const int fast = ToPixel(kFastScrollDistance);
      // Scrolling starts one pixel inside the edge. With the bottom at 400 and unscaled pixels, y
      // from 399 to 409 scrolls slowly and 410 or more fast; the top edge mirrors this.
      if (pt.y >= m_rcItem.bottom - 1) {
        m_bAutoScrollUp = false;
        m_pManager->SetTimer(this, kAutoScrollTimer,
                             pt.y - m_rcItem.bottom < fast ? kSlowScrollMs : kFastScrollMs);
      } else if (pt.y <= m_rcItem.top + 1) {
        m_bAutoScrollUp = true;
        m_pManager->SetTimer(this, kAutoScrollTimer,
                             m_rcItem.top - pt.y >= fast ? kFastScrollMs : kSlowScrollMs);
      }
      return;
    }
    case UIEVENT_BUTTONUP: {
      // The double click is judged from release to release. Unsigned subtraction keeps the
      // interval right when the timestamp wraps: from 0xFFFFFFF0 to 0x10 is 32. m_bReleasedBefore
      // keeps the first release from being measured against the initial value.
      const DWORD sinceLast = event.dwTimestamp - m_dwLastButtonUp;
      if (!m_bReleasedBefore || sinceLast > kDoubleClickTime) {
        if (m_pManager) {
          m_nSelEnd = m_nHoverItem;
          m_ptSelEnd = pt;
          UpdateContentSelection();
          StopAutoScroll();
          m_bSelecting = false;
        }
      } else {
        m_nSelStart = m_nSelEnd = m_nHoverItem;
        m_ptSelEnd = pt;
        // Raised for this one call, so later drags select by character position again.
        m_bWordSelect = true;
        UpdateContentSelection();
        m_bWordSelect = false;
      }
      m_dwLastButtonUp = event.dwTimestamp;
      m_bReleasedBefore = true;
      return;
    }
    case UIEVENT_TIMER: {
      if (event.pSender != this || event.wParam != kAutoScrollTimer) return;
      if (LeftButtonDown() && m_bSelecting) {
        AutoScrollSelection();
      } else {
        // The release went elsewhere (another window took the mouse): the drag is over.
        StopAutoScroll();
        m_bSelecting = false;
      }
      return;
    }
    default: return;
  }
}

// One timer tick: scrolls a line, then moves the end to the next item once the current one has
// fully come into view at that edge. With the body ending at 100, an end item whose bottom is at
// 110 stays the end; at 90 the next item takes over.
void CListUIEx::AutoScrollSelection() {
  if (!GetItemAt(m_nSelEnd)) return;
  if (m_bAutoScrollUp) {
    LineUp();
  } else {
    LineDown();
  }
  CControlUI* endItem = GetItemAt(m_nSelEnd);
  if (!endItem) return;
  const RECT r = endItem->GetPos();
  const RECT body = GetBodyContentRect();
  int next = m_nSelEnd;
  if (m_bAutoScrollUp && r.top >= body.top) {
    next = m_nSelEnd - 1;
  } else if (!m_bAutoScrollUp && r.bottom < body.bottom) {
    next = m_nSelEnd + 1;
  }
  if (next >= 0 && next < GetCount()) {
    m_nHoverItem = m_nSelEnd = next;
    // Runs even when the end item is unchanged, because the scroll moved the items under the
    // stationary end point.
    UpdateContentSelection();
  } else {
    StopAutoScroll();
  }
}

void CListUIEx::SelectContentRange(const tagContentSelect& request) {
  if (!m_pManager) return;
  if (request.bWhole) {
    SelectAllContent();
    return;
  }
  if (request.bClear) {
    ClearContentSelection();
    return;
  }
  CControlUI* firstItem = GetItemAt(0);
  CControlUI* lastItem = GetItemAt(GetCount() - 1);
  if (!firstItem || !lastItem) return;
  POINT p = request.ptStart;
  POINT q = request.ptEnd;
  const RECT& list = m_rcItem;
  const RECT first = firstItem->GetPos();
  const RECT last = lastItem->GetPos();
  // A range wholly above or wholly below the list touches nothing, and the present selection
  // stays.
  if ((p.y <= list.top && q.y <= list.top) || (p.y >= list.bottom && q.y >= list.bottom)) return;
  // A point beyond an edge is replaced by the outer corner of the first or last item, so the range
  // reaches items scrolled out of view. For a list from 100 to 500, a range from y = 50 to 300
  // starts at the first item; one from 50 to 600 selects everything.
  if (p.y < q.y) {
    if (p.y <= list.top) {
      if (q.y >= list.bottom) {
        SelectAllContent();
        return;
      }
      p = TopLeft(first);
    } else if (q.y >= list.bottom) {
      q = BottomRight(last);
    }
  } else {
    if (q.y <= list.top) {
      if (p.y >= list.bottom) {
        SelectAllContent();
        return;
      }
      q = TopLeft(first);
    } else if (p.y >= list.bottom) {
      p = BottomRight(last);
    }
  }
  m_nSelStart = GetItemIndexAtPoint(p);
  m_nSelEnd = GetItemIndexAtPoint(q);
  CControlUI* startItem = GetItemAt(m_nSelStart);
  if (!startItem) return;
  m_ptGripOffset = Minus(p, TopLeft(startItem->GetPos()));
  m_ptSelEnd = q;
  m_bWordSelect = request.bWord;
  UpdateContentSelection();
  m_bWordSelect = false;
}

void CListUIEx::CopySelectedContent() {
  // The last copy's record goes first: its memory serves this one's gathering, so copying a
  // long list again allocates and touches no fresh memory.
  tagSelectedContent content;
  content.sText = CDuiString(std::move(m_sLastCopiedText).Take());
  content.sText.Empty();
  content.mapParts = std::exchange(m_mLastCopiedParts, CopiedParts());
  content.mapParts.clear();
  GetSelectedContent(content);
  // The clipboard's copy is made before the record takes the gathered text over, so the
  // text is never copied twice nor read after a receiver of the notification copied again.
  HGLOBAL block = TextBlock(content.sText.View());
  if (!content.mapParts.empty()) {
    m_sLastCopiedText = Vrel::CStringW(std::move(content.sText).Take());
    m_mLastCopiedParts = std::move(content.mapParts);  // the record goes with this call
  }
  // Sent whether or not the clipboard can be filled afterwards, as the record no longer depends on
  // it.
  if (m_pManager) m_pManager->SendNotify(this, kCopiedTextChanged, 0, 0, false);

  if (!block) return;
  HWND owner = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (!OpenClipboard(owner)) {
    GlobalFree(block);
    return;
  }
  // Emptying makes this window the clipboard's owner before data is set. Once SetClipboardData
  // succeeds the system owns the block, so it is freed on the failure paths alone.
  if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block)) {
    CloseClipboard();
    GlobalFree(block);
    return;
  }
  CloseClipboard();
}

// Keeps the selection while the focus is on the list or a descendant, found by climbing the
// parents. Focus elsewhere, or no focused control, clears it.
void CListUIEx::Notify(TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_SETFOCUS || !m_bSelectContent || !HasAppliedSelection()) return;
  if (m_pManager) {
    for (CControlUI* c = m_pManager->GetFocus(); c; c = c->GetParent())
      if (c == this) return;
  }
  ClearContentSelection();
}
