// Moving through the chat list without the wheel: the two unread arrows that count the
// unread rows beyond the view and jump to them, the scrolling helpers, the panel's keys, the
// shortcuts the shortcut table routes to the list, where a row's context menu opens, and
// what a screen reader hears of the selected row.

#include <algorithm>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "win32/WinUser.h"

namespace {

// The controller's view events that the keys and shortcuts raise.
constexpr int kNavigationEventRow = 2;
constexpr int kNavigationRowClose = 1;
constexpr int kNavigationEventOpen = 8;
constexpr int kNavigationOpenSession = 1;
constexpr int kNavigationOpenResult = 2;

// An arrow's text sits centred with its icon 6 px after it; a text too wide for that keeps
// 10 px on the left and leaves the icon a 32 px band on the right.
constexpr int kArrowIconRoom = 22;
// The gap lies inside the room of 22: the room centres text and icon as one block, and the gap
// places the icon after the text.
constexpr int kArrowIconGap = 6;
constexpr int kArrowLeastPad = 10;
constexpr int kArrowNarrowRightPad = 32;
constexpr int kArrowNarrowIconFromRight = 26;
// Without the search box the arrows are this much narrower than the panel.
constexpr int kArrowPanelMargin = 34;
// Upper bound of the box the arrow text is measured in, large enough that the measured width is
// not held to the button's.
constexpr int kArrowTextLimit = 9999;
constexpr int kArrowMaxCount = 99;
// A row height the anchor's packed margins cannot carry.
constexpr int kAnchorMarginLimit = 0x20000;
// A header is stepped over this many times at most by one move.
constexpr int kMaxHeadersStepped = 3;
// Where a row's menu opens from the keyboard or its button: left of the row's right edge,
// and a little above its top in landscape layout or below it in portrait.
constexpr int kRowMenuFromRight = 9;
constexpr int kRowMenuLandscapeDown = -1;
constexpr int kRowMenuPortraitDown = 3;
// The level the screen reader gives a session row, under its category's header.
constexpr int kNavigationRowLevel = 2;
constexpr WCHAR kNavigationContactRequestId[] = u"ContactRequestSessionID";

// Null counts as not a header, so callers can pass a row lookup straight in; those that go on to
// use the row must still rule out null themselves.
bool NavigationIsHeader(const CChatListItem* row) {
  return row && row->GetKind() == CChatListItem::kKindHeader;
}

// Gives null for a missing list, for an index that has no item and for an item of another class,
// which the search results may hold.
CChatListItem* NavigationRowOf(DuiLib::CListUI* list, int index) {
  DuiLib::CControlUI* control = list ? list->GetItemAt(index) : nullptr;
  return control ? dynamic_cast<CChatListItem*>(control) : nullptr;
}

// Sends the row as a raw pointer in the LPARAM and drops the handled result. Without a handler the
// event is lost silently.
void NavigationRaise(CPTUIEventHandlerBase* handler, int code, int action, CChatListItem* row) {
  if (!handler) return;
  LRESULT handled = 0;
  handler->OnUIEvent(code, static_cast<WPARAM>(action), reinterpret_cast<LPARAM>(row), &handled);
}

Vrel::CStringW NavigationCategoryName(int category) {
  switch (category) {
    case CChatListItem::kCategoryStarred: return module_res::Text(chat_res::kStringCategoryStarred);
    case CChatListItem::kCategoryOther: return module_res::Text(chat_res::kStringAccCategoryChats);
    case CChatListItem::kCategoryRobot: return module_res::Text(chat_res::kStringAccCategoryApps);
    default: return Vrel::CStringW();
  }
}

// Several row kinds share one menu. Kinds not named here, headers among them, give kNone, and
// ShowRowContextMenu then opens nothing.
ChatRowMenuRequest::Menu NavigationMenuOfKind(int kind) {
  switch (kind) {
    case CChatListItem::kKindGroup:
    case CChatListItem::kKindChannel: return ChatRowMenuRequest::kGroupSession;
    case CChatListItem::kKindBuddy:
    case CChatListItem::kKindRoom:
    case CChatListItem::kKindSelf: return ChatRowMenuRequest::kOneToOneSession;
    case CChatListItem::kKindDirectory: return ChatRowMenuRequest::kDirectoryBuddy;
    case CChatListItem::kKindSystemNotification: return ChatRowMenuRequest::kContactRequest;
    default: return ChatRowMenuRequest::kNone;
  }
}

}  // namespace

// ---- the unread arrows ---------------------------------------------------------------------

void CChatListPanel::UpdateUnreadArrows() {
  // Recomputes both arrows from the current scroll position. The width follows the search box,
  // plus the history panel while that is visible, so an arrow spans what stands in that line; the
  // panel's own width serves when there is no search box.
  if (!m_pArrowUp || !m_pArrowDown) return;
  int width = GetWidth() - kArrowPanelMargin;
  if (m_pSearchBox) {
    width = m_pSearchBox->GetWidth();
    if (m_pHistoryPanel && m_pHistoryPanel->IsVisible()) width += m_pHistoryPanel->GetWidth();
  }
  auto update = [&](DuiLib::CControlUI* button, int direction, bool up) {
    // This runs often, so it takes the count from the kept index instead of walking the rows as a
    // click does.
    const int count = CountKeptUnreadOutside(direction);
    if (count >= 1) {
      const Vrel::CStringW text = FormatArrowText(count);
      button->SetText(text.GetString());
      LayoutArrowButton(button, width, text, up);
      // The same width again would lay the panel out again, and a landscape panel's
      // resize recomputes the arrows.
      if (width > 0 && button->GetFixedWidth() != width) button->SetFixedWidth(width);
    }
    // At zero the arrow is just hidden; its old text and layout stay until the next count of one
    // or more replaces them.
    button->SetVisible(count >= 1);
  };
  update(m_pArrowUp, kCountAbove, true);
  update(m_pArrowDown, kCountBelow, false);
}

// The walking variant: besides the sum it fills indexes with the rows that make it up, in
// ascending order, which the click handlers use to pick a target. It has to agree with
// CountKeptUnreadOutside, or an arrow would show a number its click cannot reach.
int CChatListPanel::CountUnreadOutside(int direction, std::vector<int>& indexes) {
  indexes.clear();
  if (!m_pList || (direction != kCountAbove && direction != kCountBelow)) return 0;
  int first = -1;
  int last = -1;
  m_pList->GetVisibleItemRange(first, last);
  if (first < 0 || last < 0) return 0;
  // Both ranges take in the visible row at the edge, because that row may be mostly cut off;
  // EdgeRowCounts decides whether it belongs to the count.
  return direction == kCountAbove ? CountUnreadInRange(0, first, indexes, direction)
                                  : CountUnreadInRange(last, RowCount() - 1, indexes, direction);
}

// Same ranges as CountUnreadOutside, but without the row list, so the sum can come from the kept
// index.
int CChatListPanel::CountKeptUnreadOutside(int direction) const {
  if (!m_pList || (direction != kCountAbove && direction != kCountBelow)) return 0;
  int first = -1;
  int last = -1;
  m_pList->GetVisibleItemRange(first, last);
  if (first < 0 || last < 0) return 0;
  return direction == kCountAbove ? CountKeptUnreadInRange(0, first, direction)
                                  : CountKeptUnreadInRange(last, RowCount() - 1, direction);
}

// Decides whether the row at the view's edge is hidden enough to count as outside: at most half of
// it may show, after allowing one row height for each header in the range. Upwards, with the
// list's top at 100, a row 60 high and one header, the limit is 60 + 30 = 90: a row bottom at 180
// leaves 80 and counts, one at 195 leaves 95 and does not.
bool CChatListPanel::EdgeRowCounts(const CChatListItem& row, int first, int last, bool down) const {
  if (!m_pList) return false;
  const RECT list = m_pList->GetPos();
  const RECT& rc = row.GetPos();
  const int height = rc.bottom - rc.top;
  const int headers = CountHeaderRows(first, last, !down);
  // The extent from the row's far side to the list's edge, negative when the row lies wholly
  // beyond the view, and then it counts.
  const int inside = down ? list.bottom - rc.top : rc.bottom - list.top;
  return inside <= headers * height + height / 2;
}

// Walks the inclusive range and adds up badges. An empty or out-of-bounds range gives 0 with
// indexes cleared, so callers need not check for an empty list. Any change to the rules here must
// be repeated in CountKeptUnreadInRange.
int CChatListPanel::CountUnreadInRange(int first, int last, std::vector<int>& indexes,
                                       int direction) {
  indexes.clear();
  if (!m_pList || first > last || first < 0 || last >= RowCount()) return 0;
  const bool down = direction == kCountBelow;
  // The edge is the end of the range that touches the view: the first row when counting below, the
  // last when counting above.
  const int edge = down ? first : last;
  int sum = 0;
  for (int i = first; i <= last; ++i) {
    CChatListItem* row = RowAt(i);
    if (!row || !row->IsVisible()) continue;
    const bool header = NavigationIsHeader(row);
    // An expanded header's rows count for themselves; a docked one is in view.
    if (header && (row->IsExpanded() || row->IsDocked())) continue;
    // A header at the edge is passed over whatever its position; a session row there has to pass
    // EdgeRowCounts.
    if (i == edge && (header || !EdgeRowCounts(*row, first, last, down))) continue;
    const int badge = row->GetBadgeCount();
    if (badge > 0) {
      sum += badge;
      indexes.push_back(i);
    }
  }
  return sum;
}

// Reaches CountUnreadInRange's sum without visiting every row: the kept sum for the range, plus
// the folded headers, minus the edge row if it is still mostly in view. For a kept sum of 7 whose
// edge row holds 3, a visible edge leaves 4.
int CChatListPanel::CountKeptUnreadInRange(int first, int last, int direction) const {
  if (!m_pList || first > last || first < 0 || last >= RowCount()) return 0;
  KeepUnreadIndex();
  const bool down = direction == kCountBelow;
  const int edge = down ? first : last;
  int sum = m_unreadIndex.Sum(first, last);
  // The kept sum holds the session rows; a folded header counts while it is not docked,
  // which changes as the list scrolls, so the few headers are looked at each time.
  for (int i : m_unreadIndex.Headers()) {
    if (i < first || i > last || i == edge) continue;
    const CChatListItem* header = RowAt(i);
    if (header && header->IsVisible() && !header->IsExpanded() && !header->IsDocked())
      sum += std::max(header->GetBadgeCount(), 0);
  }
  // The edge correction depends on pixel positions, which move with each scroll, so it is worked
  // out here and not stored in the index.
  const int atEdge = m_unreadIndex.ValueOf(edge);
  const CChatListItem* edgeRow = atEdge > 0 ? RowAt(edge) : nullptr;
  if (edgeRow && !EdgeRowCounts(*edgeRow, first, last, down)) sum -= atEdge;
  return sum;
}

// Rebuilds the index when it is marked stale, when the row count differs or when the badge counter
// has moved since the last build. Row visibility is read during the rebuild, so a fold or filter
// that moves neither number has to mark the index stale. It is const because the counting methods
// are; the index is a cache.
void CChatListPanel::KeepUnreadIndex() const {
  // The counter belongs to the row class and not to this list, so a badge change elsewhere can
  // cost a rebuild here but cannot be missed. It is compared for inequality, so wrapping round
  // does no harm.
  const unsigned changes = CChatListItem::GetBadgeChanges();
  if (!m_unreadIndex.IsStale() && m_unreadIndex.RowCount() == RowCount() &&
      changes == m_unreadIndexChanges)
    return;
  m_unreadIndex.Rebuild(
      RowCount(),
      [this](int i) {
        const CChatListItem* row = RowAt(i);
        return row && row->IsVisible() ? row->GetBadgeCount() : 0;
      },
      [this](int i) { return NavigationIsHeader(RowAt(i)); });
  m_unreadIndexChanges = changes;
}

// The direction has no influence on the number. An invalid range gives 0, which makes
// EdgeRowCounts fall back to the plain half-row test.
int CChatListPanel::CountHeaderRows(int first, int last, bool /*forward*/) const {
  if (first > last || first < 0 || last >= RowCount()) return 0;
  KeepUnreadIndex();
  return m_unreadIndex.HeadersIn(first, last);
}

// Above 99 a fixed text without the number is used, so 99 still shows as a number and 100 does
// not. One has its own wording; zero or less gives an empty text.
Vrel::CStringW CChatListPanel::FormatArrowText(int count) {
  if (count > kArrowMaxCount) return module_res::Text(chat_res::kStringUnreadArrowMany);
  if (count == 1) return module_res::Formatted(chat_res::kStringUnreadArrowOne, 1);
  if (count >= 2) return module_res::Formatted(chat_res::kStringUnreadArrowCount, count);
  return Vrel::CStringW();
}

// Places text and icon for the width the button is about to get, which is why width is passed in
// and not read from the button: UpdateUnreadArrows sets the fixed width afterwards.
void CChatListPanel::LayoutArrowButton(DuiLib::CControlUI* button, int width,
                                       const Vrel::CStringW& text, bool up) {
  auto* arrow = button ? dynamic_cast<DuiLib::CButtonUI*>(button) : nullptr;
  DuiLib::CPaintManagerUI* manager = button ? button->GetManager() : nullptr;
  if (!arrow || !manager) return;
  const SIZE size = DuiLib::CRenderEngine::NewGetTextSize(
      manager->GetPaintDC(), manager, text.GetString(), arrow->GetFont(), arrow->GetTextStyle(),
      RECT{0, 0, kArrowTextLimit, kArrowTextLimit});
  const int textWidth = size.cx;
  // With width 200 and text 80 wide, the pad is (200 - 102) / 2 = 49 and the icon starts at 80 + 6
  // + 49 = 135. With text 170 wide the pad would be 4, so the narrow layout applies: pad 10, 32
  // kept free on the right, icon at 174.
  int pad = (width - (textWidth + kArrowIconRoom)) / 2;
  int rightPad = 0;
  int iconX = textWidth + kArrowIconGap + pad;
  Vrel::CStringW tooltip;
  if (pad < kArrowLeastPad) {
    pad = kArrowLeastPad;
    rightPad = kArrowNarrowRightPad;
    iconX = width - kArrowNarrowIconFromRight;
    // The text may be cut; the tip shows it whole.
    tooltip = text;
  }
  arrow->SetTextPadding(RECT{pad, 0, rightPad, 0});
  Vrel::CStringW image;
  image.Format(u"res='%s' restype='TKIMGRES' inset='%d,3,0,0' halign='left' valign='center' ",
               up ? chat_res::kImageUnreadArrowUp : chat_res::kImageUnreadArrowDown, iconX);
  arrow->SetForeImage(image.GetString());
  // Set in both cases: the empty text replaces a tip left from a time when the text did not fit.
  arrow->SetToolTip(tooltip.GetString());
}

// Jumps to the topmost unread row above the view, the farthest and not the nearest, since the
// indexes ascend. The rows are counted afresh because the list may have changed since the arrow
// was drawn.
void CChatListPanel::OnUnreadUpClick() {
  std::vector<int> indexes;
  CountUnreadOutside(kCountAbove, indexes);
  if (!indexes.empty()) ScrollToRow(indexes.front());
  RestartResizeTimer();
}

// The mirror of the upward click: the last index is the unread row farthest below the view.
void CChatListPanel::OnUnreadDownClick() {
  std::vector<int> indexes;
  CountUnreadOutside(kCountBelow, indexes);
  if (!indexes.empty()) ScrollToRow(indexes.back());
  RestartResizeTimer();
}

// Killing the timer first makes a further call start the full delay again, so a quick series of
// calls ends in one wait after the last.
void CChatListPanel::RestartResizeTimer() {
  if (!m_pPaintManager) return;
  m_pPaintManager->KillTimer(this, kResizeTimerId);
  m_pPaintManager->SetTimer(this, kResizeTimerId, kResizeMs);
}

// ---- scrolling -------------------------------------------------------------------------------

void CChatListPanel::UnreadStateAt(int index, bool& above, bool& below) {
  // Tells whether unread rows remain on the far side of a row that is about to be scrolled to. A
  // row strictly inside the view leaves both flags false, as does an index out of range.
  above = false;
  below = false;
  if (!m_pList || index < 0 || index >= RowCount()) return;
  int first = -1;
  int last = -1;
  m_pList->GetVisibleItemRange(first, last);
  std::vector<int> indexes;
  if (first >= 0 && index <= first) above = CountUnreadInRange(0, index, indexes, kCountAbove) > 0;
  if (last >= 0 && index >= last)
    below = CountUnreadInRange(index, RowCount() - 1, indexes, kCountBelow) > 0;
}

// Brings a row into view and, where UnreadStateAt reports unread rows beyond it, asks for a margin
// of one row height on that side.
void CChatListPanel::ScrollToRow(int index) {
  if (!m_pList) return;
  m_pList->SetAttribute(u"ensureselectitemvisible", u"true");
  bool above = false;
  bool below = false;
  UnreadStateAt(index, above, below);
  int margins = 0;
  if (above || below) {
    CChatListItem* row = RowAt(index);
    const int height = row ? row->GetFixedHeight() : 0;
    if (height >= kAnchorMarginLimit) return;
    // Two margins share one int: the upper one in the high 16 bits, the lower one in the low 16. A
    // height of 60 on both sides gives 60 * 65536 + 60 = 3932220.
    margins = (above ? height << 16 : 0) | (below ? height : 0);
  }
  m_pList->AnchorToIndex(index, CListUIEx::kAnchorIntoView, true, margins);
}

// Scrolls so that the row comes to rest directly under the headers that precede it, as if all of
// them were stacked at the top of the list. A hidden row is left alone.
void CChatListPanel::ScrollRowBelowHeaders(int index) {
  CChatListItem* row = RowAt(index);
  if (!m_pList || !row || !row->IsVisible()) return;
  int headers = 0;
  for (int i = 0; i < index; ++i) {
    CChatListItem* header = RowAt(i);
    if (!NavigationIsHeader(header)) continue;
    const RECT& rc = header->GetPos();
    const RECT padding = header->GetPadding();
    headers += (rc.bottom - rc.top) + padding.top + padding.bottom;
  }
  // The distance from the row's present top to its wanted one. With the list's top at 100, headers
  // adding up to 60 and the row at 500, it is 340; a row already in place gives 0.
  m_pList->Scroll(0, row->GetPos().top - headers - m_pList->GetPos().top);
}

void CChatListPanel::AlignRowBelow(DuiLib::CControlUI* row, DuiLib::CControlUI* anchor) {
  if (!m_pList || !row || !anchor) return;
  m_pList->Scroll(0, anchor->GetPos().bottom - row->GetPadding().top - anchor->GetPadding().bottom -
                         row->GetPos().top);
}

// ---- keys ------------------------------------------------------------------------------------

LRESULT CChatListPanel::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) {
  // Starts as not handled; only Escape and the Up, Down and Tab branch can change that. Return,
  // Space, Left and Right do their work and still let the message travel on to the focused
  // control.
  bHandled = false;
  if (uMsg == WM_ACTIVATE) {
    auto* controller = dynamic_cast<CChatListController*>(GetController());
    // Only the low word holds the activation state; the high word tells whether the window is
    // minimized. The refresh is armed when the window loses activation while the list is showing.
    if (LOWORD(wParam) == WA_INACTIVE && controller && m_pList && m_pList->IsVisible())
      controller->ArmRefresh(true);
    return 0;
  }
  if (uMsg != WM_KEYDOWN || !IsVisible()) return 0;
  switch (wParam) {
    case VK_ESCAPE: bHandled = OnSearchEscape(); break;
    case VK_RETURN:
    case VK_SPACE: OnReturnKey(wParam); break;
    case VK_UP:
    case VK_DOWN:
    case VK_TAB: bHandled = OnArrowKey(wParam); break;
    case VK_RIGHT: OnRightKey(); break;
    case VK_LEFT: OnLeftKey(); break;
    default: break;
  }
  return 0;
}

// The search list is a general control and is asked for its list interface. Null means there is no
// search list or it is not a list, and callers then turn to the chat list.
DuiLib::CListUI* CChatListPanel::ResultList() const {
  return m_pSearchList ? static_cast<DuiLib::CListUI*>(m_pSearchList->GetInterface(u"List"))
                       : nullptr;
}

void CChatListPanel::OnReturnKey(WPARAM key) {
  // A focused back or forward button steps through the history; its click that follows
  // opens nothing more.
  if (m_pPrevious && m_pPrevious->IsFocused()) OpenBackSession();
  else if (m_pNext && m_pNext->IsFocused()) OpenForwardSession();
  DuiLib::CListUI* results = ResultList();
  DuiLib::CListUI* target = nullptr;
  // Visible results take the key wherever the focus is, since the user normally still types in the
  // search box; the chat list has to hold the focus itself.
  if (results && results->IsVisible()) target = results;
  else if (m_pList && m_pList->IsFocused() && m_pList->IsVisible()) target = m_pList;
  if (!target || !m_pSearchBox) return;
  if (target == m_pList) {
    CChatListItem* row = GetSelectedRow();
    // Return or Space on a header folds or unfolds it. On a session row the key opens the chat
    // unless the avatar, close button or menu button has the focus, because the key is then meant
    // for that part.
    if (NavigationIsHeader(row)) {
      row->ToggleExpanded();
    } else if (row && !row->IsAvatarFocused() && !row->IsCloseButtonFocused() &&
               !row->IsMenuButtonFocused()) {
      NavigationRaise(GetEventHandler(), kNavigationEventOpen, kNavigationOpenSession, row);
    }
  }
  // Opening a row may have changed the layout; the list is asked again.
  if (!target->IsVisible() || !(target->IsFocused() || m_pSearchBox->IsFocused())) return;
  // In landscape layout the chat list is done here; in portrait the selected item goes on to
  // receive the focus.
  if (target != results && m_landscape) return;
  DuiLib::CControlUI* item = target->GetItemAt(target->GetCurSel());
  if (!item) return;
  auto* row = dynamic_cast<CChatListItem*>(item);
  // A search result opens on Return but not on Space, which the user may be typing into the
  // focused search box. Items of other kinds just take the focus.
  if (!row || !row->IsSearchResultRow()) item->SetFocus();
  else if (key == VK_RETURN)
    NavigationRaise(GetEventHandler(), kNavigationEventOpen, kNavigationOpenResult, row);
}

bool CChatListPanel::OnArrowKey(WPARAM key) {
  // Must come before the target is chosen: FindHoveredRow, called in the condition below, stores
  // the hovered row in this member as the starting point of the move.
  m_keyboardCursor = -1;
  DuiLib::CListUI* results = ResultList();
  DuiLib::CListUI* target = nullptr;
  if (results && results->IsVisible()) {
    // The order of the tests matters. The hovered row is looked for only when neither the list nor
    // a part of the selected row has the focus, so the pointer does not override a keyboard
    // position.
    target = results;
  } else if (m_pList && m_pList->IsVisible() &&
             (m_pList->IsFocused() || IsSelectedRowPartFocused() || FindHoveredRow() >= 0)) {
    target = m_pList;
  }
  if (!target) return false;
  if (target == m_pList) {
    // Tab is not consumed for the chat list, which leaves it free to move the focus.
    if (key == VK_TAB) return false;
    MoveListSelection(m_pList, static_cast<UINT>(key));
    return true;
  }
  // While one of these buttons has the focus the key belongs to it, and the result selection stays
  // put. Otherwise the selection moves, but the key is still reported as not handled.
  for (DuiLib::CControlUI* button : {m_pNext, m_pPrevious, m_pCancelSearch})
    if (button && button->IsFocused()) return false;
  MoveSelection(target, static_cast<UINT>(key), true);
  return false;
}

// Works as in a tree view: a folded header opens, an open one passes the selection down, and a
// session row shows its context menu.
void CChatListPanel::OnRightKey() {
  if (!m_pList || !m_pList->IsVisible() || !m_pList->IsFocused()) return;
  CChatListItem* row = GetSelectedRow();
  if (!row || !row->IsVisible()) return;
  if (!NavigationIsHeader(row)) ShowRowContextMenu(row, kMenuByKey);
  else if (!row->IsExpanded()) row->ToggleExpanded();
  else MoveListSelection(m_pList, VK_DOWN);
}

// The reverse of the right key: an open header folds, and a session row hands the selection to its
// category's header if that is open.
void CChatListPanel::OnLeftKey() {
  if (!m_pList || !m_pList->IsVisible() || !m_pList->IsFocused()) return;
  CChatListItem* row = GetSelectedRow();
  if (!row) return;
  if (NavigationIsHeader(row)) {
    if (row->IsExpanded()) row->ToggleExpanded();
    return;
  }
  // A range test on the enumeration, so it relies on the order of the kinds: one added between
  // kKindBuddy and kKindDirectory is let through as well.
  if (row->GetKind() < CChatListItem::kKindBuddy || row->GetKind() > CChatListItem::kKindDirectory)
    return;
  CChatListItem* header = GetCategoryHeader(row->GetCategory());
  if (header && header->IsExpanded()) m_pList->SelectItem(IndexOfRow(header), true, true);
}

// Moves the selection one step and returns the row reached, or null for an empty list, an unknown
// key or an item that is not a chat row. Besides wrapping, wrap decides the focus: when false the
// list takes it, when true it stays where it is, so the search box can go on receiving text.
CChatListItem* CChatListPanel::MoveSelection(DuiLib::CListUI* list, UINT key, bool wrap) {
  const int count = list ? list->GetCount() : 0;
  if (count <= 0) return nullptr;
  int step = 0;
  switch (key) {
    case VK_TAB: step = (GetKeyState(VK_SHIFT) & 0x80) ? -1 : 1; break;
    case VK_DOWN: step = 1; break;
    case VK_UP: step = -1; break;
    default: return nullptr;
  }
  const bool forward = step > 0;
  const bool wraps = wrap && list->IsWrapAround();
  int current = list->GetCurSel();
  CChatListItem* chosen = nullptr;
  // Each pass selects one candidate. A header makes the loop go on from there, three times at
  // most, so a fourth header in a row is kept as the result; the bound also ends the loop in a
  // wrapping list that holds nothing but headers.
  for (int headers = 0;; ++headers) {
    int next = current + step;
    // Past an end without wrapping, the current row is selected again and returned, so the caller
    // still gets a row.
    if (next >= count || next < 0) {
      if (!wraps) {
        list->SelectItem(current, false, true);
        if (!wrap) list->SetFocus();
        return NavigationRowOf(list, current);
      }
      next = next < 0 ? count - 1 : 0;
    }
    int candidate = list->FindSelectable(next, forward);
    // The list's search turns back at an end: what it found lies behind the move.
    if (candidate < 0 || (forward ? candidate < next : candidate > next)) {
      // On the first pass chosen is still null; later it is the header stepped onto last, which
      // keeps the selection.
      if (!wraps) return chosen;
      candidate = list->FindSelectable(forward ? 0 : count - 1, forward);
      if (candidate < 0) return chosen;
    }
    list->SelectItem(candidate, false, true);
    if (!wrap) list->SetFocus();
    chosen = NavigationRowOf(list, candidate);
    if (NavigationIsHeader(chosen) && headers < kMaxHeadersStepped) {
      current = candidate;
      continue;
    }
    // The row reached may sit in a folded category. Its category is then opened, or the selection
    // would rest on a row the user cannot see.
    if (!wrap && chosen && !NavigationIsHeader(chosen) && !chosen->IsVisible())
      if (auto* controller = dynamic_cast<CChatListController*>(GetController()))
        controller->ExpandCategory(chosen->GetCategory());
    return chosen;
  }
}

// The chat list's own step, used by the arrow keys. Unlike MoveSelection it stops on headers, so
// they can be folded from the keyboard, and it may start from the hovered row.
void CChatListPanel::MoveListSelection(DuiLib::CListUI* list, UINT key) {
  const int count = list ? list->GetCount() : 0;
  if (count <= 0 || (key != VK_UP && key != VK_DOWN)) return;
  const bool forward = key == VK_DOWN;
  // The stored cursor may be left from a longer list, so it is checked against the count before it
  // replaces the selection.
  const int start =
      m_keyboardCursor >= 0 && m_keyboardCursor < count ? m_keyboardCursor : list->GetCurSel();
  int next = start + (forward ? 1 : -1);
  const bool wraps = list->IsWrapAround();
  if (wraps && next >= count) next = 0;
  else if (wraps && next < 0) next = count - 1;
  int index = FindSelectableRow(next, forward);
  if (wraps && index >= 0) {
    if (forward && index < next) index = 0;
    else if (!forward && index > next) index = count - 1;
  }
  // At an end without wrapping the index is -1, no row is found, and selection and focus stay as
  // they were.
  if (!NavigationRowOf(list, index)) return;
  list->SelectItem(index, true, true);
  if (list == m_pList) FocusList();
  else list->SetFocus();
}

// Finds the nearest visible and enabled row from start in the given direction, start included. A
// start outside the list gives -1, which is how MoveListSelection learns that it has run past an
// end.
int CChatListPanel::FindSelectableRow(int start, bool forward) const {
  const int count = RowCount();
  if (count == 0 || start < 0 || start >= count) return -1;
  auto selectable = [this](int i) {
    CChatListItem* row = RowAt(i);
    return row && row->IsVisible() && row->IsEnabled();
  };
  if (forward) {
    for (int i = start; i < count; ++i)
      if (selectable(i)) return i;
    return -1;
  }
  for (int i = start; i >= 0; --i)
    if (selectable(i)) return i;
  // Going up with nothing at or above start, the search settles for the first usable row from the
  // top. If row 0 is hidden and start is 0, the result is row 1; going down has no such fallback.
  for (int i = 0; i < count; ++i)
    if (selectable(i)) return i;
  return -1;
}

// Not a plain query: a hit also becomes the keyboard cursor from which MoveListSelection starts.
// Without a hit the cursor is left unchanged.
int CChatListPanel::FindHoveredRow() {
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (row && row->IsRowHovered()) {
      m_keyboardCursor = i;
      return i;
    }
  }
  return -1;
}

bool CChatListPanel::IsSelectedRowPartFocused() const {
  CChatListItem* row = GetSelectedRow();
  return row &&
         (row->IsAvatarFocused() || row->IsCloseButtonFocused() || row->IsMenuButtonFocused());
}

bool CChatListPanel::HasFocusedHeaderPart() const {
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (NavigationIsHeader(row) && row->HasFocusedChild()) return true;
  }
  return false;
}

void CChatListPanel::FocusList() {
  if (m_pList) m_pList->SetFocus();
}

bool CChatListPanel::IsListFocused() const { return m_pList && m_pList->IsFocused(); }

// ---- shortcuts -------------------------------------------------------------------------------

void CChatListPanel::CloseSelectedRow() {
  CPTUIEventHandlerBase* handler = GetEventHandler();
  CChatListItem* row = GetSelectedRow();
  // A row with unread messages stays: closing it would hide what the user has not read.
  if (handler && row && row->GetTotalUnread() < 1)
    NavigationRaise(handler, kNavigationEventRow, kNavigationRowClose, row);
  // Runs even when the row was not closed, so the shortcut dismisses open popups in either case.
  CYLWndContainer::GetInstance()->HideChatPopups();
}

// Steps through the visible results if there are any, otherwise through the chat list. In
// landscape layout the chat reached is opened at once; in portrait, and among search results, only
// the selection moves.
void CChatListPanel::SelectAdjacentSession(bool up) {
  if (IsVisible()) {
    DuiLib::CListUI* results = ResultList();
    DuiLib::CListUI* target = results && results->IsVisible() ? results : m_pList;
    if (target && target->IsVisible()) {
      MoveSelection(target, up ? VK_UP : VK_DOWN, target == results);
      // The selection is read again after the move because MoveSelection may have stepped over
      // headers or found nowhere to go; a header left selected is not opened.
      CChatListItem* row = target == m_pList ? GetSelectedRow() : nullptr;
      if (m_landscape && row && !NavigationIsHeader(row))
        NavigationRaise(GetEventHandler(), kNavigationEventOpen, kNavigationOpenSession, row);
    }
  }
  CYLWndContainer::GetInstance()->HideChatPopups();
}

// ---- a row's context menu --------------------------------------------------------------------

void CChatListPanel::ShowRowContextMenu(CChatListItem* row, int how) {
  if (!row || row->IsSearchResultRow() || !m_pPaintManager) return;
  HWND window = m_pPaintManager->GetPaintWindow();
  const int scale = m_pPaintManager->GetScale();
  POINT point = {0, 0};
  // Button and key place the menu by the row, whose rectangle is in window pixels: the offsets are
  // scaled first and the point is then turned into screen coordinates. At scale 200 a right edge
  // of 400 and a top of 100 give 382 and 98 in landscape, or 382 and 106 in portrait.
  if (how == kMenuByButton || how == kMenuByKey) {
    const RECT& rc = row->GetPos();
    const int down = m_landscape ? kRowMenuLandscapeDown : kRowMenuPortraitDown;
    point = {rc.right - DuiLib::CHighDpi::MulDivRound(kRowMenuFromRight, scale, 100),
             rc.top + DuiLib::CHighDpi::MulDivRound(down, scale, 100)};
    ClientToScreen(window, &point);
  } else if (how == kMenuByPointer) {
    // The cursor position is already in screen pixels, so no conversion from the window follows.
    // Any other value of how opens nothing.
    GetCursorPos(&point);
  } else {
    return;
  }
  const DuiLib::CHighDpi* dpi = m_pPaintManager->GetDPIObj();
  ChatRowMenuRequest request;
  // The menu helper is given logical units, so the screen pixels are scaled back as the last step.
  request.point = {dpi->ToLogic(point.x), dpi->ToLogic(point.y)};
  request.menu = NavigationMenuOfKind(row->GetKind());
  // A contact request row is addressed by one fixed id instead of its own.
  request.sessionId = request.menu == ChatRowMenuRequest::kContactRequest
                          ? Vrel::CStringW(kNavigationContactRequestId)
                          : row->GetSessionId();
  // True for session rows of the Other and Robot categories; starred rows and headers give false.
  request.fromList =
      !NavigationIsHeader(row) && (row->GetCategory() == CChatListItem::kCategoryOther ||
                                   row->GetCategory() == CChatListItem::kCategoryRobot);
  CChatUIManager* chat = GetChatUIManager();
  request.canOpen = chat && chat->CanOpenSession(row->GetSessionId());
  // Stored before any menu opens, and also for a row that has no menu, so it describes the latest
  // request and not necessarily a menu on screen.
  m_rowMenuRequest = request;
  CSessionMenuHelper* menus = CSessionMenuHelper::GetInstance();
  const BOOL fromList = request.fromList ? TRUE : FALSE;
  const BOOL canOpen = request.canOpen ? TRUE : FALSE;
  switch (request.menu) {
    case ChatRowMenuRequest::kGroupSession:
      menus->ShowGroupSessionMenu(request.point, request.sessionId, FALSE, TRUE, fromList, canOpen,
                                  TRUE, nullptr);
      break;
    case ChatRowMenuRequest::kOneToOneSession:
      menus->ShowSessionMenu(request.point, request.sessionId, FALSE, FALSE, fromList, canOpen,
                             nullptr);
      break;
    case ChatRowMenuRequest::kDirectoryBuddy:
      menus->ShowPlainSessionMenu(request.point, request.sessionId, FALSE, FALSE, fromList,
                                  nullptr);
      break;
    case ChatRowMenuRequest::kContactRequest:
      menus->ShowContactRequestMenu(request.point, request.sessionId, FALSE, FALSE, fromList,
                                    nullptr);
      break;
    case ChatRowMenuRequest::kNone: break;
  }
}

// ---- accessibility ---------------------------------------------------------------------------

void CChatListPanel::AnnounceSelection(CChatListItem* oldRow, CChatListItem* newRow) {
  // Headers and rows without an accessibility object are passed over, and what was set for them
  // earlier stays.
  if (!newRow || NavigationIsHeader(newRow) || !newRow->HasAccObject()) return;
  DuiLib::CAccProxyObject* proxy = newRow->GetAccProxyObject();
  if (!proxy) return;
  // The position counts from one over all rows of the list, headers included: index 4 in a list of
  // 12 is read as place 5 of 12.
  const Vrel::CStringW position = module_res::TextWithPlaces(
      module_res::Text(chat_res::kStringAccPositionOf), IndexOfRow(newRow) + 1, RowCount());
  const Vrel::CStringW current = module_res::Text(chat_res::kStringAccCurrentChat) + u". ";
  Vrel::CStringW prefix;
  Vrel::CStringW suffix;
  // Entering a category, the reader hears the row's level and the category's name.
  if (!oldRow || NavigationIsHeader(oldRow) || oldRow->GetCategory() != newRow->GetCategory()) {
    prefix = module_res::Formatted(chat_res::kStringAccLevel, kNavigationRowLevel);
    if (newRow->IsCurrent()) prefix += u" " + current;
    suffix = NavigationCategoryName(newRow->GetCategory()) + u", " + position;
  } else {
    // Within the same category the level and category name are left out, so moving from chat to
    // chat stays brief. For a row that is not current the prefix is empty, which replaces an
    // earlier one.
    if (newRow->IsCurrent()) prefix = current;
    suffix = u", " + position;
  }
  proxy->SetPrefixName(prefix.GetString());
  proxy->SetSuffixName(suffix.GetString());
}

// Stops at the first marked row, so it relies on at most one row being current at a time.
void CChatListPanel::ClearRowCurrentMark() {
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (row && row->IsCurrent()) {
      row->SetCurrent(false);
      return;
    }
  }
}
