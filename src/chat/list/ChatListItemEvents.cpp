// The row's input: mouse and keys, its controls' notifications, selection and hover, and
// its two timers. What the list controller must act on is raised to the row's event sink.

#include "chat/list/ChatListItem.h"

#include "chat/list/ChatListItemEventCodes.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/NewAvatarUI.h"
#include "win32/WinUser.h"

namespace {

// How long a row waits after one of its controls lost the focus before it tells the list,
// so a focus moving to another control of the same row does not count.
constexpr UINT kFocusLeaveDelayMs = 50;
// The name tooltip is decided right after the hover settled.
constexpr UINT kTooltipDelayMs = 1;

}  // namespace

void CChatListItem::DoEvent(DuiLib::TEventUI& event) {
  switch (event.Type) {
    case DuiLib::UIEVENT_SETCURSOR:
      // A header keeps the arrow: it is no text to select.
      if (IsHeader()) return;
      break;
    case DuiLib::UIEVENT_BUTTONDOWN:
    case DuiLib::UIEVENT_RBUTTONDOWN:
    case DuiLib::UIEVENT_DBLCLICK:
      m_rightButtonPressed = event.Type == DuiLib::UIEVENT_RBUTTONDOWN;
      if (IsHeader()) {
        ToggleExpanded();
        return;
      }
      if (m_searchResult && m_rightButtonPressed) {
        RaiseEvent(chat_list_event::kSearchResult, chat_list_event::kSearchResultRightPress);
        return;
      }
      break;
    case DuiLib::UIEVENT_MOUSEENTER:
    case DuiLib::UIEVENT_MOUSELEAVE: {
      const bool enter = event.Type == DuiLib::UIEVENT_MOUSEENTER;
      if (IsEnabled()) UpdateBackground();
      if (IsHeader()) {
        m_headerHovered = enter;
        if (enter) m_sendFailed = 0;
        else RefreshSendFailState();
        UpdateCategoryShowState();
        UpdateRedDot();
        UpdateBadge();
      }
      // The list follows the pointer too (its hover and scroll bar), before the row does.
      if (m_pOwner) m_pOwner->DoEvent(event);
      else DuiLib::CContainerUI::DoEvent(event);
      break;
    }
    case DuiLib::UIEVENT_KEYDOWN:
      // Return or Space on one of the row's own controls is that control's, never an
      // activation of the row.
      if ((event.wParam == VK_RETURN || event.wParam == VK_SPACE) && HasFocusedChild()) return;
      break;
    case DuiLib::UIEVENT_CONTEXTMENU:
      RaiseEvent(chat_list_event::kContextMenu, chat_list_event::kContextMenuRow);
      break;
    default: break;
  }
  DuiLib::CListContainerElementUI::DoEvent(event);
}

// ---- notifications ----

void CChatListItem::AttachEvents() {
  // The avatar and the collapse icon stay subscribed for the row's whole life. A row the
  // list initialises again subscribes once all the same.
  DuiLib::CControlUI* const controls[] = {this,      m_pClose,  m_pUnstar,      m_pMenu,
                                          m_pAddNew, m_pAvatar, m_pCollapseIcon};
  for (DuiLib::CControlUI* control : controls) {
    if (!control) continue;
    control->OnNotify -= DuiLib::MakeDelegate(this, &CChatListItem::OnNotify);
    control->OnNotify += DuiLib::MakeDelegate(this, &CChatListItem::OnNotify);
  }
}

void CChatListItem::DetachEvents() {
  DuiLib::CControlUI* const controls[] = {this, m_pClose, m_pUnstar, m_pMenu, m_pAddNew};
  for (DuiLib::CControlUI* control : controls)
    if (control) control->OnNotify -= DuiLib::MakeDelegate(this, &CChatListItem::OnNotify);
}

bool CChatListItem::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pEventSink) return false;
  const DuiLib::CDuiString& type = msg->sType;
  DuiLib::CControlUI* sender = msg->pSender;
  if (type == DUI_MSGTYPE_CLICK) {
    if (sender && sender == m_pClose)
      RaiseEvent(chat_list_event::kButton, chat_list_event::kButtonClose);
    else if (sender && sender == m_pUnstar)
      RaiseEvent(chat_list_event::kButton, chat_list_event::kButtonUnstar);
    else if (sender && sender == m_pMenu)
      RaiseEvent(chat_list_event::kButton, chat_list_event::kButtonMenu);
    else if (sender && sender == m_pAddNew)
      RaiseEvent(chat_list_event::kButton, chat_list_event::kButtonAddNew);
    else if (sender && sender == m_pCollapseIcon && m_category == kCategoryOther) {
      if (CategoryMenuMayOpen()) ShowCategoryMenu();
      else CloseCategoryMenu();
    }
    return true;
  }
  if (type == DUI_MSGTYPE_ITEMCLICK || type == DUI_MSGTYPE_ITEMACTIVATE) {
    if (sender != this || IsHeader()) return true;
    if (!m_searchResult && m_rightButtonPressed) return true;
    if (m_searchResult) RaiseEvent(chat_list_event::kOpen, chat_list_event::kOpenSearchResult);
    else RaiseEvent(chat_list_event::kOpen, chat_list_event::kOpenSession);
    return true;
  }
  if (type == DUI_MSGTYPE_KILLFOCUS) return OnFocusLeft(sender);
  if (type == u"query_acc_status") {
    if (IsHeader() || !m_current) {
      if (auto* answered = reinterpret_cast<int*>(msg->wParam)) *answered = 1;
      if (auto* state = reinterpret_cast<DWORD*>(msg->lParam)) *state = QueryAccState(sender);
    }
    return true;
  }
  return true;
}

bool CChatListItem::OnFocusLeft(const DuiLib::CControlUI* sender) {
  const bool own =
      sender && (sender == m_pAddNew || sender == m_pClose || sender == m_pCollapseIcon ||
                 sender == m_pAvatar || sender == m_pMenu || sender == this);
  if (!own) return true;
  // The focus left the menu button for the menu it opened: the row gives up its selection
  // instead, so the menu's row is not drawn as the open chat.
  if (sender == m_pMenu && IsPointerIn(m_pMenu)) {
    if (IsSelected()) Select(false);
    return true;
  }
  if (m_pFocusLeaveSink) m_focusLeaveTimer.Start(kFocusLeaveDelayMs, this);
  return true;
}

bool CChatListItem::IsPointerIn(const DuiLib::CControlUI* control) const {
  if (!control || !m_pManager) return false;
  POINT pt = {0, 0};
  if (!GetCursorPos(&pt) || !ScreenToClient(m_pManager->GetPaintWindow(), &pt)) return false;
  const RECT& rc = const_cast<DuiLib::CControlUI*>(control)->GetPos();
  return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

DWORD CChatListItem::QueryAccState(const DuiLib::CControlUI* sender) const {
  DWORD state = IsVisible() ? 0 : STATE_SYSTEM_INVISIBLE;
  if (!IsEnabled()) state += STATE_SYSTEM_UNAVAILABLE;
  if (m_selected)
    state += STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED |
             STATE_SYSTEM_SELECTED;
  if (IsHeader() && sender == this)
    state += m_expanded ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
  return state;
}

// ---- selection, hover, visibility ----

bool CChatListItem::Select(bool select) {
  const bool done = DuiLib::CListContainerElementUI::Select(select);
  bool reached = false;
  if (done) {
    const bool selected = select && IsEnabled();
    if (selected != m_selected || m_firstSelectionPending) {
      m_firstSelectionPending = false;
      if (selected != m_selected) MarkOrderStale();
      m_selected = selected;
      reached = selected;
      RunSelectionRefresh();
      Invalidate();
    }
  }
  // A row of no category (a search result) is read out as the selection reaches it: once,
  // though the list's own selection calls back into this one.
  if (reached && !InCategory()) {
    const Vrel::CStringW text = BuildAccText() + m_accSuffix;
    NotifyAccText(text.GetString());
  }
  UpdateDraftLabel();
  return done;
}

void CChatListItem::HoverItem(bool hover) {
  DuiLib::CListContainerElementUI::HoverItem(hover);
  m_hovered = hover && IsEnabled();
  RunHoverRefresh();
  m_tooltipTimer.Start(kTooltipDelayMs, this);
  Invalidate();
}

bool CChatListItem::IsSelectable() const { return m_searchResult ? IsVisible() : IsEnabled(); }

void CChatListItem::SetVisible(bool visible) {
  const bool before = IsVisible();
  if (m_searchResult) DuiLib::CListContainerElementUI::SetVisible(visible);
  else DuiLib::CContainerUI::SetVisible(visible);
  if (IsVisible() != before) ++s_badgeChanges;
}

void CChatListItem::SetInternVisible(bool visible) {
  const bool before = IsVisible();
  DuiLib::CListContainerElementUI::SetInternVisible(visible);
  if (IsVisible() != before) ++s_badgeChanges;
}

void CChatListItem::ToggleExpanded() {
  m_expanded = !m_expanded;
  RaiseEvent(chat_list_event::kButton, chat_list_event::kButtonToggleCategory);
  UpdateCategoryControls();
  UpdateCategoryShowState();
  RefreshSendFailState();
  UpdateBadge();
  UpdateRedDot();
  UpdateSendFailIcon();
  NotifyAccStatusChange();
}

// ---- timers ----

void CChatListItem::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_tooltipTimer) {
    m_tooltipTimer.Stop();
    UpdateNameToolTip();
  } else if (timer == &m_focusLeaveTimer) {
    m_focusLeaveTimer.Stop();
    if (m_pFocusLeaveSink) m_pFocusLeaveSink->OnItemFocusLost();
  }
}
