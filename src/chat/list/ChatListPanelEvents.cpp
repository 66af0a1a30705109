// What the user does on the chat list: selection, hover, scrolling and focus, the timers
// these start, and the opening of a row.

#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"

namespace {

// The contact requests' session id, which the controller selects for the system-notification
// row.
constexpr WCHAR kChatListContactRequestId[] = u"ContactRequestSessionID";
// The controller's event kinds that the panel raises.
constexpr int kChatListEventSelectionMoved = 6;
// Carries the row's pointer as its LPARAM, unlike the selection event above, which carries a
// session id string.
constexpr int kChatListEventActivated = 8;

// Ids that differ only in case are the same session here, and two empty ids match as well.
bool ChatListSameId(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return a.CompareNoCase(b.GetString()) == 0;
}

}  // namespace

// Returns true on every path, because a false would keep DuiLib's event source from calling the
// delegates that follow this one.
bool CChatListPanel::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (m_pList && msg->pSender == m_pList) OnListNotify(*msg);
  if (msg->sType == DUI_MSGTYPE_CLICK && msg->pSender) {
    if (msg->pSender == m_pArrowUp) OnUnreadUpClick();
    else if (msg->pSender == m_pArrowDown) OnUnreadDownClick();
  }
  if (msg->sType == DUI_MSGTYPE_CLICK && msg->pSender &&
      (msg->pSender == m_pPrevious || msg->pSender == m_pNext))
    OnHistoryButtonClick();
  // Any notification from either list starts this wait, not only scrolling or selection.
  if (msg->pSender && (msg->pSender == m_pList || msg->pSender == m_pSearchList))
    m_visibleRowsTimer.Start(kVisibleRowsMs, this, false);
  return true;
}

void CChatListPanel::OnListNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT) {
    OnItemSelected(static_cast<int>(msg.wParam));
    // DuiLib puts the new index in wParam and the previous one in lParam. Only the new row is
    // checked, so AnnounceSelection has to accept a null old row.
    if (CChatListItem* row = RowAt(static_cast<int>(msg.wParam)))
      AnnounceSelection(RowAt(static_cast<int>(msg.lParam)), row);
  } else if (msg.sType == DUI_MSGTYPE_MOUSEENTER || msg.sType == DUI_MSGTYPE_MOUSELEAVE) {
    m_mouseInList = msg.sType == DUI_MSGTYPE_MOUSEENTER;
    m_scrollBarTimer.Start(kScrollBarMs, this, false);
  } else if (msg.sType == u"listupdated") {
    OnListUpdated();
  } else if (msg.sType == DUI_MSGTYPE_KILLFOCUS) {
    // DuiLib reports the lost focus before the next control holds it, so the reaction waits a
    // moment.
    m_focusLostTimer.Start(kFocusLostMs, this, false);
  }
}

void CChatListPanel::OnItemSelected(int index) {
  CChatListItem* row = RowAt(index);
  if (!row) return;
  if (!ChatListSameId(row->GetSessionId(), m_selectedId)) {
    // The stored id is handed over while it is still the previous one.
    const Vrel::CStringW previous = m_selectedId;
    // The handler gets a pointer into the local copy, which stays valid even if it sets another
    // selected id during the call. Going from session A to B, it receives A.
    if (CPTUIEventHandlerBase* handler = GetEventHandler()) {
      LRESULT handled = 0;
      handler->OnUIEvent(kChatListEventSelectionMoved, 1,
                         reinterpret_cast<LPARAM>(previous.GetString()), &handled);
    }
  }
  // Stored only after the handler ran, and also when the ids matched. A cleared selection returned
  // above, so the last id outlives it.
  m_selectedId = row->GetSessionId();
}

// The first-use tip follows the list's rows; the robots' tip stays only while their header
// is listed.
void CChatListPanel::OnListUpdated() {
  CYLWndContainer* windows = CYLWndContainer::GetInstance();
  auto* controller = dynamic_cast<CChatListController*>(GetController());
  // The tip is updated by the page controller that owns the list's controller; without either of
  // them it is left as it is.
  if (windows->IsTooltipWithCloseVisible()) {
    auto* pages = controller ? dynamic_cast<CChatPageController*>(controller->GetOwner()) : nullptr;
    if (pages) pages->UpdateFirstUseTip();
  } else if (windows->IsSecondTooltipWithCloseVisible() && controller &&
             controller->HasCategoryHeader(3)) {
    windows->DestroySecondTooltipWithClose();
  }
}

bool CChatListPanel::OnListScrollBarEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  // The bar is a control with mouse events of its own, so the list is given its enter and leave as
  // if they were the list's.
  if (event && m_pList &&
      (event->Type == DuiLib::UIEVENT_MOUSEENTER || event->Type == DuiLib::UIEVENT_MOUSELEAVE))
    m_pList->DoEvent(*event);
  return true;
}

bool CChatListPanel::OnListScrollNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != u"listscroll") return true;
  CloseNewChatMenu();
  CloseRowMenus();
  if (m_pPaintManager) {
    // Killing the timer first restarts the full wait with each scroll step: steps at 0, 400 and
    // 900 ms give one scroll stop at about 1900 ms.
    m_pPaintManager->KillTimer(this, kScrollStopTimerId);
    m_pPaintManager->SetTimer(this, kScrollStopTimerId, kScrollStopMs);
  }
  return true;
}

void CChatListPanel::CloseRowMenus() { CChatListItem::CloseCategoryMenu(); }

bool CChatListPanel::OnPanelResized(void*) {
  if (m_landscape) RestartResizeTimer();
  return true;
}

void CChatListPanel::OnPanelTimer(UINT timerId) {
  if (!m_pPaintManager) return;
  // DuiLib timers repeat until killed, so the cases that kill their timer first run once per
  // start. The server search's timer is left to its own handler.
  switch (timerId) {
    case kScrollStopTimerId:
      m_pPaintManager->KillTimer(this, timerId);
      // The arrows are updated at the scroll stop itself, while the pass over the visible rows
      // waits another 500 ms.
      m_visibleRowsTimer.Start(kVisibleRowsMs, this, false);
      UpdateUnreadArrows();
      break;
    case kResizeTimerId:
      m_pPaintManager->KillTimer(this, timerId);
      UpdateUnreadArrows();
      break;
    case kNewChatMenuTimerId:
      m_pPaintManager->KillTimer(this, timerId);
      CloseNewChatMenu();
      break;
    case kServerSearchTimerId: OnServerSearchTimer(); break;
    default: break;
  }
}

void CChatListPanel::StopNewChatMenuTimers() {
  // Only the countdown ends; a menu that is open stays open.
  if (m_pPaintManager) m_pPaintManager->KillTimer(this, kNewChatMenuTimerId);
}

// ---- opening a row -----------------------------------------------------------------------

void CChatListPanel::OpenRow(CChatListItem* row) {
  // Goes out for a null row too, before anything about the row is read.
  SendHub<kNotifyChatListSearchEnded>(0, 0);
  if (!row) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  const Vrel::CStringW current = chat ? chat->GetCurrentSessionId() : Vrel::CStringW();
  if (row->GetKind() == CChatListItem::kKindSystemNotification) {
    m_waitingId = kSystemNotificationId;
    // The selection is cleared only when another session is current. SelectIndex sends no
    // selection notification, so m_selectedId keeps its value for the next selection event.
    if (!ChatListSameId(current, m_waitingId)) SelectIndex(-1, true);
  } else {
    const Vrel::CStringW id = row->GetSessionId();
    // A row without an id leaves an earlier waiting id and its timer untouched.
    if (id.IsEmpty()) return;
    if (!ChatListSameId(current, id)) SelectIndex(-1, true);
    // The id is kept instead of the row, which may be gone when the timer runs. There is one
    // waiting place: opening A and then B 30 ms later opens only B.
    m_waitingId = id;
    if (ISessionService* sessions = GetSessionService()) sessions->SetSessionActiveNow(id);
  }
  m_openRowTimer.Start(kOpenRowMs, this, false);
}

void CChatListPanel::OnOpenRowTimer() {
  if (m_waitingId.IsEmpty()) return;
  // A copy, because the calls below can lead to another OpenRow that replaces m_waitingId.
  const Vrel::CStringW waiting = m_waitingId;
  const bool systemNotification = ChatListSameId(waiting, kSystemNotificationId);
  auto* controller = dynamic_cast<CChatListController*>(GetController());
  IPTUIChatManager* chat = GetPTUIChatManager();
  // Looked up anew at each use, since selecting or opening the session in between can change the
  // rows. The system-notification row is found by kind because it is not in the registry.
  auto waitingRow = [&]() {
    return systemNotification ? FindRowOfKind(CChatListItem::kKindSystemNotification)
                              : FindItemForSession(waiting);
  };
  // A session that is already current is not opened again; its row is selected, and outside the
  // landscape layout the controller is also told that it was activated.
  if (chat && ChatListSameId(chat->GetCurrentSessionId(), waiting)) {
    if (controller) {
      controller->SelectSessionRow(
          systemNotification ? kChatListContactRequestId : waiting.GetString(), 0);
      CChatListItem* row = waitingRow();
      if (!m_landscape && row) {
        LRESULT handled = 0;
        controller->OnUIEvent(kChatListEventActivated, 1, reinterpret_cast<LPARAM>(row), &handled);
      }
    }
  } else {
    OpenSession(waiting);
  }
  CChatListItem* row = waitingRow();
  // Checked after the session was selected or opened, so a row that was only listed by that step
  // has its folded category opened too.
  if (row && controller && !IsCategoryExpanded(row->GetCategory()) &&
      controller->HasCategoryHeader(row->GetCategory()))
    controller->ExpandCategory(row->GetCategory());
  // Comes last so that the centring works on the list after unfolding. It follows the list's
  // selection, which need not be the waiting row.
  if (m_pList) m_pList->AnchorToIndex(m_pList->GetCurSel(), CListUIEx::kAnchorCentre, true, 0);
}

void CChatListPanel::OpenSession(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId) return;
  const Vrel::CStringW id(sessionId);
  // The system-notification entry opens without the messenger; any other session needs the user's
  // own record to be loaded.
  if (!ChatListSameId(id, kSystemNotificationId)) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    if (!messenger || !messenger->GetMyself()) return;
  }
  if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->OpenChatSession(id, 1, 1);
}

// ---- facts for readers outside the module -------------------------------------------------

std::u16string CChatListPanel::Facts::GetCurrentSessionId() const {
  // These readers return strings of their own, so a result stays valid after the row or the chat
  // manager changes. A missing manager or row gives an empty string.
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat ? std::u16string(chat->GetCurrentSessionId().View()) : std::u16string();
}

std::u16string CChatListPanel::Facts::GetRowSessionId(int index) const {
  CChatListItem* row = m_panel.RowAt(index);
  return row ? std::u16string(row->GetSessionId().View()) : std::u16string();
}

bool CChatListPanel::Facts::IsRowCurrent(int index) const {
  CChatListItem* row = m_panel.RowAt(index);
  // An index without a row counts as not current.
  return row && row->IsCurrent();
}
