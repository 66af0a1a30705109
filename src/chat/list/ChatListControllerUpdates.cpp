// How changes reach the chat list: the session change reasons, the queues and the one-shot
// timers that batch them, the list reload, the starred sessions kept in step with the
// session service, the hub notifications, the view's events and the accessibility sink.

#include <algorithm>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "search/SearchUIManager.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

// OnNotify hands this id to ReplaceContactRequestRow when the starred sessions change, and that
// method goes on only if the session service recognises it as the contact request session.
constexpr WCHAR kUpdatesContactRequestId[] = u"ContactRequestSessionID";
constexpr int kPolicyTheme = 183;
// The kind the app module opens a web address with.
constexpr int kLinkKindWeb = 5;
// The chat tab among the main window's pages.
constexpr int kChatPage = 2;
// A view event's code and action.
constexpr int kEventRow = 2;
constexpr int kEventContextMenu = 3;
constexpr int kEventSelectionMoved = 6;
constexpr int kEventActivated = 8;
constexpr int kEventSearchResult = 4;
constexpr int kEventHeaderPointer = 9;
constexpr int kEventHeaderPointerLeft = 10;

// Gives null when there is no owner or the owner is of another type, so callers test the result
// before using it.
CChatPageController* PagesOf(CPTUIControllerBase* owner) {
  return dynamic_cast<CChatPageController*>(owner);
}

// Only an address on the web's own schemes is opened.
bool IsWebAddress(const std::u16string& link) {
  auto starts = [&](std::u16string_view scheme) {
    if (link.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      char16_t c = link[i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      if (c != scheme[i]) return false;
    }
    return true;
  };
  return starts(u"http://") || starts(u"https://");
}

// The theme of a theme value (policy 183 and kNotifyPolicy183Changed): 0 dark, 1 light, 2 deep
// dark.
int ThemeOf(int value, int otherwise) {
  // The view numbers its themes differently from the policy: 0 gives 2, 1 gives 1 and 2 gives 3.
  // Another value, say 7, gives the fallback, which is the current theme in OnViewInit and 0 in
  // OnHubTheme.
  switch (value) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 3;
    default: return otherwise;
  }
}

}  // namespace

// A timer that is already pending keeps its deadline, so a burst of changes ends in one pass
// instead of pushing that pass back. The flag alone does not block a start, since the timer must
// also be running, and a failed start leaves the flag at 0 so that the next change tries again.
void CChatListController::ArmTimer(Vrel::CTimerID& timer, BYTE& armed, UINT ms) {
  if (armed && timer.IsRunning()) return;
  armed = timer.Start(ms, this, false) ? 1 : 0;
}

// ---- row updates ----

void CChatListController::UpdateSessionRow(const WCHAR* sessionId, int reason) {
  // The reason decides how much is done at once and how much waits for a timer. Counts and signs
  // are stored in the row here, while the costly redraw goes through m_refreshQueue, so several
  // changes to one session share a single redraw.
  if (!m_pView || !sessionId) return;
  const Vrel::CStringW id(sessionId);
  CChatListItem* row = FindRow(id);
  CChatListItem* substitute = id.IsEmpty() ? nullptr : m_pView->FindItemForSession(id, true);
  // A match without a session id is dropped, so a session's change does not queue a refresh on
  // behalf of such a row.
  if (substitute && substitute->GetSessionId().IsEmpty()) substitute = nullptr;
  switch (reason) {
    case 0:
    case 2: {
      // The id is queued even when the session has no row of its own, because OnNameTimer uses it
      // to refresh other rows in which this session is a sender.
      if (!id.IsEmpty()) {
        m_senderQueue.insert(id);
        if (!m_nameTimer.IsRunning()) m_nameTimer.Start(kNameMs, this, false);
      }
      if (row) {
        Vrel::CStringW name;
        row->LoadName(name);
        if (reason == 2) row->SetPublicSign(HasPublicSign(id));
        row->RefreshUnreadCounts();
        row->RefreshSendFailState();
        if (reason == 0) row->SetPublicSign(HasPublicSign(id));
        QueueRowRefresh(id);
        ArmRefresh(false);
      }
      if (substitute) {
        QueueRowRefresh(id);
        ArmRefresh(false);
      }
      break;
    }
    case 1:
    case 8:
    case 9:
      // Presence is queued just for a row that is in view now; a row scrolled out of view gets no
      // update from this path.
      if (row && !id.IsEmpty() && m_pView->IsIndexVisible(m_pView->IndexOfRow(row))) {
        m_presenceQueue.insert(id);
        ArmTimer(m_presenceTimer, m_presenceArmed, kPresenceMs);
      }
      break;
    case 4:
    case 7:
    case 11:
    case 12:
    case 15:
      // These reasons touch the counts and the failed-send state, not the name or the public sign,
      // so the sender queue is left alone.
      if (!row) break;
      row->RefreshUnreadCounts();
      row->RefreshSendFailState();
      QueueRowRefresh(id);
      ArmRefresh(false);
      break;
    case 5:
    case 6:
      // No row is needed here: DrainRefreshQueue looks the id up again and passes over one that
      // has no row by then.
      QueueRowRefresh(id);
      ArmRefresh(false);
      break;
    case 10:
      // The rebuild has to come first. UpdateStarredMembership looks the row up again and reads
      // its category, which would still be the old one before the rebuild. The row pointer must
      // not be used after this call.
      ReloadSessionRow(id, row, true);
      UpdateStarredMembership(id);
      break;
    default: break;
  }
}

// The queue is a set, so an id queued five times before the timer fires is refreshed once. Null
// and empty ids are dropped.
void CChatListController::QueueRowRefresh(const WCHAR* sessionId) {
  if (sessionId && *sessionId) m_refreshQueue.insert(sessionId);
}

// The fast delay matters only when no refresh is pending. If the normal one is already running,
// ArmTimer leaves it alone and the pass comes at its earlier set time.
void CChatListController::ArmRefresh(bool fast) {
  ArmTimer(m_refreshTimer, m_refreshArmed, fast ? kRefreshFastMs : kRefreshMs);
}

void CChatListController::ScheduleReload(int prune, int atOnce) {
  // Pruning is not done here; the wish is only recorded, and OnPruneTimer clears it after hiding
  // the unlisted rows.
  if (prune) m_reloadWanted = 1;
  if (!atOnce) {
    ArmTimer(m_reloadTimer, m_reloadArmed, kReloadMs);
    return;
  }
  // OnTimer's reload branch takes the same two steps in the same order, so a change to one belongs
  // in the other as well.
  ReloadList();
  if (CChatUIManager* chat = GetChatUIManager()) chat->RestoreLastSession();
}

// Recounts the totals of the whole list before the headers show them. DrainRefreshQueue uses the
// narrower RecountRows because it knows which rows changed.
void CChatListController::RecountAndUpdateHeaders() {
  if (!m_pView) return;
  m_pView->RecountCategoryTotals();
  m_pView->UpdateCategoryHeaders();
}

void CChatListController::ReloadSessionRow(const WCHAR* sessionId, CChatListItem* row,
                                           bool keepOpen) {
  // The row is removed and made again rather than moved, so that it is created in the category the
  // session belongs to now. What must survive, its selection and activity time, is read before the
  // removal, and the caller's pointer is not to be used afterwards.
  if (!row || !m_pView || !sessionId) return;
  const Vrel::CStringW id(sessionId);
  const bool wasSelected = row->IsRowSelected();
  const bool wasCategoryOne = row->GetCategory() == 1;
  const LONGLONG activity = row->GetActivityTime();
  CListUIEx* list = m_pView->GetList();
  const int current = list ? list->GetCurSel() : -1;
  // This is the row after the list's selection, not after the row being rebuilt. With the
  // selection at 4 and the rebuilt row at 5 the two are the same, and the pointer is dropped
  // because that row is about to be removed.
  CChatListItem* following = current >= 0 ? m_pView->RowAt(current + 1) : nullptr;
  if (following == row) following = nullptr;

  // The selection is cleared before the removal because the indexes behind the removed row shift.
  // Each way out below sets a selection again, through SelectAfterRemoval or RestoreSelection.
  m_pView->SelectIndex(-1, false);
  RemoveRow(row);
  // Another row for the same session is still listed, so making a new one would show the session
  // twice.
  if (FindRow(id)) {
    SelectAfterRemoval(following, true);
    return;
  }
  if (wasCategoryOne) RemoveCategoryOneHeaderIfUnwanted();
  CChatListItem* made = CreateSessionRow(id);
  if (!made) {
    SelectAfterRemoval(following, true);
    return;
  }
  const bool starred = IsStarredSession(id);
  if (keepOpen) {
    // A starred row is marked untouched even if it was selected; an unstarred one is marked
    // touched only if it was. With keepOpen false the new row keeps the mark it was created with.
    if (starred) m_pView->SetRowTouched(made, false);
    else if (wasSelected) m_pView->SetRowTouched(made, true);
  }
  // The old activity time is put back before the sorts, so that they see it and not the time the
  // new row was created with.
  made->SetActivityTime(activity);
  m_pView->SortCategory(starred ? 1 : 2);
  // A session can belong to category 3 as well as being starred or not, so that category gets its
  // own sort in addition to 1 or 2.
  if (IsCategoryThreeSession(id)) m_pView->SortCategory(3);
  m_pView->UpdateUnreadArrows();
  RecountAndUpdateHeaders();
  RestoreSelection();
  if (made->IsRowSelected()) ScrollToRow(made);
}

void CChatListController::UpdateStarredMembership(const WCHAR* sessionId) {
  ISessionService* service = GetSessionService();
  if (!service || !sessionId || !*sessionId) return;
  const Vrel::CStringW id(sessionId);
  // For a starred session the header, the remembered id and the hiding from the recent list go
  // together; m_categoryOneIds is what SyncStarredSessions later compares with the service.
  if (IsStarredSession(id)) {
    AddCategoryOneHeader();
    m_categoryOneIds.insert(id);
    service->HideSessionFromRecentList(id, 0);
    return;
  }
  RemoveCategoryOneHeaderIfUnwanted();
  m_categoryOneIds.erase(id);
  CChatListItem* row = FindRow(id);
  // The session returns to the recent list only if its row is now in category 2. A category 3 row,
  // or a session with no row, is left out.
  if (row && row->GetCategory() == 2) service->ShowSessionInRecentList(id);
}

// Compares the service's starred ids with the remembered ones and handles the difference. With A
// and B remembered and B and C starred now, A is rebuilt and unstarred, B is left alone, and C is
// listed if needed, rebuilt and starred.
void CChatListController::SyncStarredSessions() {
  ISessionService* service = GetSessionService();
  if (!service) return;
  std::vector<Vrel::CStringW> starred;
  service->GetStarredSessionIds(starred);
  const std::set<Vrel::CStringW> now(starred.begin(), starred.end());
  // A copy is needed: UpdateStarredMembership erases from and inserts into m_categoryOneIds while
  // the loops run, and the second loop must still ask what was starred before the first one.
  const std::set<Vrel::CStringW> before = m_categoryOneIds;
  for (const Vrel::CStringW& id : before) {
    if (now.count(id)) continue;
    CChatListItem* row = FindRow(id);
    // The rebuild is skipped if the row has already left category 1, for instance because reason
    // 10 arrived first. The membership is brought in step either way.
    if (row && row->GetCategory() == 1) ReloadSessionRow(id, row, row->IsRowSelected());
    UpdateStarredMembership(id);
  }
  bool added = false;
  IPTUIChatManager* chat = GetPTUIChatManager();
  for (const Vrel::CStringW& id : starred) {
    // The contact requests' star places the system-notification row, which has no session.
    if (before.count(id) || service->IsContactRequestSession(id)) continue;
    if (!IsSessionListed(id) && chat) {
      chat->AddSessionToChatList(id, 0);
      added = true;
    }
    // The row is looked up after AddSessionToChatList, which may just have made it. A row that is
    // already in category 1 needs no rebuild.
    CChatListItem* row = FindRow(id);
    if (row && row->GetCategory() != 1) ReloadSessionRow(id, row, row->IsRowSelected());
    UpdateStarredMembership(id);
  }
  // Posted once for all the added sessions, after the loop, because OnNotify answers it by sorting
  // all three categories and draining the refresh queue.
  if (added) PostHub<kNotifyChatListChanged>(0, 0);
}

// ---- the refresh pass ----

bool CChatListController::ListHasFocus() const {
  // The tests run from cheap to costly: the list itself, then a child of the row at the selection,
  // then the row found by walking up from the focused control. The answer decides whether
  // OnRefreshTimer may move rows.
  if (!m_pView) return false;
  CListUIEx* list = m_pView->GetList();
  if (list && list->IsFocused()) return true;
  CChatListItem* atSelection = list ? m_pView->RowAt(list->GetCurSel()) : nullptr;
  if (atSelection && atSelection->HasFocusedChild()) return true;
  // Only the row that holds the window's focus can have a focused child: it is found from
  // the focus, not by asking every row.
  DuiLib::CControlUI* focus = m_pPaintManager ? m_pPaintManager->GetFocus() : nullptr;
  CChatListItem* holder = nullptr;
  for (DuiLib::CControlUI* c = focus ? focus->GetParent() : nullptr; c && !holder;
       c = c->GetParent())
    holder = dynamic_cast<CChatListItem*>(c);
  const int index = holder && list ? list->GetItemIndex(holder) : -1;
  if (index < 0 || !holder->HasFocusedChild()) return false;
  // Focus inside a header counts without a selection, unlike focus inside an ordinary row.
  if (holder->GetKind() == kKindHeader) return true;
  // A selected row counts only when no row before it is selected.
  if (!holder->IsRowSelected()) return false;
  for (int i = 0; i < index; ++i)
    if (CChatListItem* row = m_pView->RowAt(i); row && row->IsRowSelected()) return false;
  return true;
}

void CChatListController::DrainRefreshQueue() {
  // Runs from the refresh timer and also directly from kNotifyChatListChanged, so it must not
  // count on the timer having fired.
  if (!m_pView) return;
  // A row's refresh may queue ids again; those wait for the next pass.
  std::set<Vrel::CStringW> queue;
  queue.swap(m_refreshQueue);
  std::vector<CChatListItem*> refreshed;
  for (const Vrel::CStringW& id : queue) {
    if (CChatListItem* row = FindRow(id)) {
      // The kind is derived again only once the id is known as a buddy or a group. Until then the
      // recheck mark stays set, and a later refresh of the row tries again.
      if (row->GetKindRecheck() && (IsBuddySession(id) || IsGroupSession(id))) {
        RederiveRowKind(row);
        row->SetKindRecheck(0);
      }
      row->RefreshAll();
      // The pointers are held until RecountRows below, so the steps in this loop must not remove
      // rows.
      refreshed.push_back(row);
    }
    CChatListItem* substitute = m_pView->FindItemForSession(id, true);
    if (substitute && !substitute->GetSessionId().IsEmpty()) {
      Vrel::CStringW name;
      substitute->LoadName(name);
      const Vrel::CStringW shown = substitute->GetDisplayName();
      // The label is written only when the name differs and is not empty, so a name that has not
      // been loaded does not blank a title already on show. The avatar is updated in either case.
      if (substitute->GetNameLabelText() != shown && !shown.IsEmpty()) {
        substitute->SetTitle(shown);
        substitute->UpdateName();
      }
      substitute->UpdateAvatar();
    }
  }
  if (!refreshed.empty() && m_pView) {
    // Only these rows changed: the totals move by what they hold now.
    m_pView->RecountRows(refreshed);
    m_pView->UpdateCategoryHeaders();
  }
  // The test is on the queue, not on the refreshed rows, so the arrows are also updated when the
  // queued ids had no row or only a substitute.
  if (!queue.empty() && m_pView) m_pView->UpdateUnreadArrows();
}

void CChatListController::OnRefreshTimer() {
  if (!m_pView) return;
  // The rows and headers refreshed here each ask for the failed sends; a refresh sends none.
  CChatSessionService::FailedMapPass pass(GetChatSessionService());
  bool skipSort = ListHasFocus();
  // Focus in the list holds the rows still only while the focus indicator is on and this window is
  // both active and focused. Otherwise sorting goes ahead, as nobody is moving through the list by
  // keyboard.
  if (skipSort && m_pPaintManager) {
    const HWND hwnd = m_pPaintManager->GetPaintWindow();
    skipSort = m_pPaintManager->IsFocusIndicatorOn() && hwnd && GetActiveWindow() == hwnd &&
               GetFocus() == hwnd;
  }
  if (!skipSort) {
    // The queued rows' sessions changed behind them (a message, a read): they may move. The
    // other rows keep their places unless their own facts changed.
    for (const Vrel::CStringW& id : m_refreshQueue) {
      if (CChatListItem* row = FindRow(id)) row->MarkOrderStale();
      if (CChatListItem* substitute = m_pView->FindItemForSession(id, true))
        substitute->MarkOrderStale();
    }
    // The sorts must come before DrainRefreshQueue, which empties the queue that names the rows to
    // mark stale. RestoreSelection follows because the sorts can change the index of the selected
    // row.
    m_pView->SortChangedRows(2);
    m_pView->SortChangedRows(1);
    m_pView->SortChangedRows(3);
    RestoreSelection();
  }
  DrainRefreshQueue();
  if (!m_sessionToReveal.IsEmpty()) {
    CChatListItem* row = FindRow(m_sessionToReveal);
    // Set by a sent message or an opened search result, and good for one pass: the id is cleared
    // below whether or not the list scrolled. It scrolls only to a row that is selected and out of
    // view.
    if (row && row->IsRowSelected() && !m_pView->IsIndexVisible(m_pView->IndexOfRow(row)))
      ScrollToRow(row);
    m_sessionToReveal.Empty();
  }
}

void CChatListController::RederiveRowKind(CChatListItem* row) {
  // Rows without a session id, such as the new-chat row, keep the kind they were made with, since
  // DeriveKind works from the id.
  if (row && !row->GetSessionId().IsEmpty()) row->SetKind(DeriveKind(row->GetSessionId()));
}

// ---- the reload ----

void CChatListController::ReloadList() {
  {
    // Every new row asks for the failed sends; the load changes none.
    CChatSessionService::FailedMapPass pass(GetChatSessionService());
    // The inner block ends the shared failed-send pass as soon as the sessions are loaded, before
    // the special rows are added or removed.
    LoadSessions();
  }
  if (!m_starredRowPresent) AddStarredRow();
  else if (!IsStarredRowWanted()) RemoveStarredRow();
  if (!m_allFilesRowPresent) {
    bool keptAway = false;
    // The flag starts as false, so the row is added unless the hook says otherwise.
    InvokeEditionHook(0, 8, 1, &keptAway);
    if (!keptAway) AddAllFilesRow();
  } else if (!IsAllFilesRowWanted()) {
    RemoveAllFilesRow();
  }
  ArmRefresh(false);
}

void CChatListController::HideUnlistedRows() {
  ISessionService* service = GetSessionService();
  IPTUIChatManager* chat = GetPTUIChatManager();
  // A row stays if its session is starred, in the chat list or a robot's, and also if it is
  // selected, is the current session or has unread messages. Only the rest are removed.
  if (!service) return;
  std::set<Vrel::CStringW> listed;
  std::vector<Vrel::CStringW> ids;
  service->GetStarredSessionIds(ids);
  listed.insert(ids.begin(), ids.end());
  ids.clear();
  service->GetChatListSessionIds(ids, 1);
  listed.insert(ids.begin(), ids.end());
  // The vector is not cleared before this call; ids left over from the chat list do no harm
  // because they go into a set that already holds them.
  GetRobotSessionIds(ids, true);
  listed.insert(ids.begin(), ids.end());
  // With an empty set each session row would look unlisted, so nothing is removed when the
  // services report no sessions at all.
  if (listed.empty() || !chat || !m_pView) return;
  const Vrel::CStringW current = chat->GetCurrentSessionId();
  for (int i = m_pView->RowCount() - 1; i >= 0 && m_pView; --i) {
    CChatListItem* row = m_pView->RowAt(i);
    // Rows without a session id cannot be looked up in the set and are left in place.
    if (!row || row->GetSessionId().IsEmpty()) continue;
    const Vrel::CStringW id = row->GetSessionId();
    if (listed.count(id) || row->IsRowSelected() || id.CompareNoCase(current) == 0 ||
        row->GetTotalUnread() > 0)
      continue;
    chat->RemoveSession(id, 1, 0);
    // RemoveSession may take away more than one row, so the index is pulled back to the new count.
    // At index 9 of 10 rows, a removal that leaves 7 sets i to 7, and the loop step goes on with
    // 6, the last row.
    if (m_pView) i = std::min(i, m_pView->RowCount());
  }
}

// Works at once in spite of its name; the delay comes from StartTipTimer, whose timer ends here
// through OnTimer. It does nothing unless the chat tab is the page on show.
void CChatListController::UpdateCategoryTipLater() {
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  CChatPageController* pages = PagesOf(GetOwner());
  if (GetPTUIChatManager() && frame && frame->GetPage() == kChatPage && pages)
    pages->UpdateCategoryTip();
}

void CChatListController::StartTipTimer() {
  if (!m_tipTimer.IsRunning()) m_tipTimer.Start(kTipMs, this, false);
}

void CChatListController::OnFirstCategoryTwoRow() {
  if (m_firstCategoryTwoRowSeen) return;
  // The mark is set before the tooltip is checked, so the first row counts even when no tooltip
  // was open. Closing a category 2 or 3 row, or the signed-out notification, clears it again.
  m_firstCategoryTwoRowSeen = 1;
  CYLWndContainer* windows = CYLWndContainer::GetInstance();
  if (!windows->IsTooltipWithCloseVisible()) return;
  if (CChatPageController* pages = PagesOf(GetOwner())) pages->SetTipShown(false);
  windows->CloseTooltipWithClose();
  UpdateCategoryTipLater();
}

// ---- timers ----

void CChatListController::OnListedTimer() {
  // m_pView is used without a test here and in OnNameTimer because OnTimer calls the handlers only
  // while the view exists.
  m_pView->RecheckAllUnread();
  ArmRefresh(false);
}

void CChatListController::OnPruneTimer() {
  HideUnlistedRows();
  // Hiding rows calls RemoveSession, during which the view can go away, so it is tested again
  // before the names are refreshed.
  if (m_pView) {
    std::set<Vrel::CStringW> changed;
    m_pView->RefreshChangedNames(changed);
    if (!m_pView->IsLandscapeMode()) m_pView->RefreshRowsOfSenders(changed);
  }
  m_reloadWanted = 0;
}

void CChatListController::OnPresenceTimer() {
  std::set<Vrel::CStringW> queue;
  // The ids are swapped out first, so one queued while the rows update is kept for the next pass.
  queue.swap(m_presenceQueue);
  for (const Vrel::CStringW& id : queue)
    if (CChatListItem* row = FindRow(id)) row->UpdatePresence();
}

void CChatListController::OnNameTimer() {
  std::set<Vrel::CStringW> queue;
  queue.swap(m_senderQueue);
  // In landscape mode the queued ids are dropped, not kept for later, because the swap has already
  // emptied the queue.
  if (!m_pView->IsLandscapeMode()) m_pView->RefreshRowsOfSenders(queue);
}

void CChatListController::OnRemoveTimer() { RecountAndUpdateHeaders(); }

void CChatListController::OnTimer(Vrel::CTimerID* timer) {
  if (!timer) return;
  // Stopped before the handler runs, because the armed flag is still 1 during it. With IsRunning
  // false, a handler that calls ArmTimer for its own timer can start it again.
  timer->Stop();
  // Without the view a timer only ends, so that the next change can arm it again.
  const bool view = m_pView != nullptr;
  if (timer == &m_refreshTimer) {
    if (view) OnRefreshTimer();
    m_refreshArmed = 0;
  } else if (timer == &m_reloadTimer) {
    if (view) {
      ReloadList();
      if (CChatUIManager* chat = GetChatUIManager()) chat->RestoreLastSession();
    }
    m_reloadArmed = 0;
  } else if (timer == &m_listedTimer) {
    if (view) OnListedTimer();
    m_listedArmed = 0;
  } else if (timer == &m_pruneTimer) {
    if (view) OnPruneTimer();
    m_pruneArmed = 0;
  } else if (timer == &m_presenceTimer) {
    if (view) OnPresenceTimer();
    m_presenceArmed = 0;
  } else if (timer == &m_nameTimer) {
    // The name and tip timers have no armed flag to clear; the code that starts them asks
    // IsRunning instead.
    if (view) OnNameTimer();
  } else if (timer == &m_removeTimer) {
    if (view) OnRemoveTimer();
    m_removeArmed = 0;
  } else if (timer == &m_widthTimer) {
    if (view) OnWidthTimer();
  } else if (timer == &m_tipTimer) {
    if (view) UpdateCategoryTipLater();
  }
}

// ---- the view's events ----

void CChatListController::OnViewInit() {
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  m_pView->SetLandscapeMode(frame && frame->IsLandscapeMode() != 0);
  if (GetPTUIChatDataManager()) {
    int value = 0;
    // The value starts at 0, so if the query leaves it untouched the theme becomes 2, the same as
    // in the branch without a data manager.
    QueryInt32PolicyValueFromMemory(kPolicyTheme, value, nullptr, nullptr);
    m_theme = ThemeOf(value, m_theme);
  } else {
    m_theme = 2;
  }
  m_pView->SetTheme(m_theme);
  ISessionService* service = GetSessionService();
  // The flag is 1 only when there is a service and its setting is 0 or less; without a service it
  // is 0. Later changes arrive through kNotifyUnreadBadgeSettingChanged.
  m_settingsDisplayFlag = service && service->GetNotifySettingA() <= 0 ? 1 : 0;
  m_pView->RefreshRowDisplay(m_settingsDisplayFlag != 0, u"");
  if (service) service->UpdateFlaggedEntryText();
}

void CChatListController::OnRowClosed(CChatListItem* row) {
  // Closing applies to visible rows of categories 2 and 3. A starred row in category 1 does not
  // close this way.
  if (!row || (row->GetCategory() != 2 && row->GetCategory() != 3) || !row->IsVisible()) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (chat) {
    // The id is taken into its own string because RemoveSession may remove the row it came from;
    // the row is not read after that call.
    const Vrel::CStringW id = row->GetSessionId();
    if (!id.IsEmpty()) chat->RemoveSession(id, 0, 0);
    else if (row->GetKind() == kKindNewChat) chat->CloseNewChatPage();
    else if (row->GetKind() == kKindSystemNotification) chat->CloseSystemNotificationPage();
  }
  if (CChatPageController* pages = PagesOf(GetOwner())) {
    pages->UpdateFirstUseTip();
    if (pages->IsTipShown()) pages->UpdateCategoryTip();
  }
  // With the mark cleared, the next category 2 row counts as the first again and can close the
  // tooltip.
  m_firstCategoryTwoRowSeen = 0;
}

// The add button of the robots' header opens the app module's page for adding robots; the
// other headers' drops the new-chat menu.
void CChatListController::OnHeaderAdd(CChatListItem* row) {
  if (!row || row->GetKind() != kKindHeader) return;
  if (row->GetCategory() == 3) {
    std::u16string link;
    if (IYLPTAppAPI* app = GetPTAppAPI()) app->GetRobotLink(link);
    // Without the app module the link stays empty and fails this test, so no page is opened.
    if (IsWebAddress(link))
      if (CYLPTUI* module = GetYLPTUI()) module->OpenWebPage(kLinkKindWeb, link.c_str());
    CYLWndContainer* windows = CYLWndContainer::GetInstance();
    if (windows->IsSecondTooltipWithCloseVisible()) {
      windows->DestroySecondTooltipWithClose();
      if (CChatDataManager* data = GetChatDataManager()) data->SetCategoryTipSeen();
    }
  } else {
    ShowNewChatMenuAt(row);
  }
  CChatPageController* pages = PagesOf(GetOwner());
  // The first press on an add button, whichever header it is on, closes the tip for good as far as
  // this method goes; later presses skip the block.
  if (pages && !pages->IsTipClosed()) {
    pages->SetTipClosed(true);
    pages->UpdateFirstUseTip();
    pages->UpdateCategoryTip();
  }
}

void CChatListController::ShowNewChatMenuAt(CChatListItem* header) {
  DuiLib::CControlUI* add = header ? header->FindSubControl(u"btn_add_new") : nullptr;
  if (!m_pView || !add) return;
  // The menu takes its place from the button's position, so the anchor must be set before the menu
  // is shown.
  m_pView->SetNewChatMenuAnchor(add->GetPos());
  m_pView->ShowNewChatMenu();
}

void CChatListController::NavigateHistory(bool back) {
  if (!m_pView || !m_pView->IsLandscapeMode() || !m_pView->IsVisible()) return;
  if (back) m_pView->OpenBackSession();
  else m_pView->OpenForwardSession();
}

void CChatListController::OnHeaderToggled(CChatListItem* row) {
  if (!row || row->GetKind() != kKindHeader || !m_pView) return;
  const int category = row->GetCategory();
  // The header has already changed its own state when the event arrives, so this is the new state,
  // which is copied to the view before the rows follow it.
  const bool expanded = row->IsExpanded();
  m_pView->SetCategoryExpanded(category, expanded);
  m_pView->ToggleCategoryRows(category);
  m_pView->NeedUpdate();
  if (expanded && m_pView->CountRowsOfCategory(category) > 0) {
    CChatListItem* first = m_pView->RowAt(m_pView->IndexOfRow(row) + 1);
    if (first && !m_pView->IsIndexVisible(m_pView->IndexOfRow(first))) ScrollToRow(first);
  }
  CListUIEx* list = m_pView->GetList();
  // The selection is not restored while the list itself has focus, so that opening a category does
  // not pull a keyboard user away from the header.
  if (m_pView->IsLandscapeMode() && expanded && !(list && list->IsFocused())) RestoreSelection();
  m_pView->UpdateUnreadArrows();
  m_pView->UpdateCategoryHeaders();
}

void CChatListController::OnNewChatFromMenu() {
  if (!m_pView) return;
  // There is at most one new-chat row: an existing one is selected, and only a missing one is
  // added and sorted into category 2.
  if (m_newChatRowPresent) {
    SelectNewChatRow();
  } else if (CChatListItem* row = AddNewChatRow()) {
    m_pView->SortCategory(2);
    m_pView->SelectRow(row, true);
  }
  RememberSelection(u"", false);
  if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->OpenNewChatPage(1);
}

void CChatListController::OnSelectionMoved(const WCHAR* previousId) {
  if (!m_pView) return;
  if (previousId && *previousId) {
    if (CChatListItem* row = FindRow(previousId)) m_pView->SetRowTouched(row, false);
    return;
  }
  // Without a previous id the selection may have left one of the fixed rows, which have no session
  // to name them. It is not known which, so each of them that is touched but no longer selected is
  // cleared.
  for (CChatListItem* row : {m_pStarredRow, m_pAllFilesRow, m_pSystemNotificationRow}) {
    if (row && !row->IsRowSelected() && row->GetCategory() == 2 && row->IsTouched())
      m_pView->SetRowTouched(row, false);
  }
}

void CChatListController::OnRowActivated(CChatListItem* row) {
  if (!row || !m_pView) return;
  // Read before the frame is switched, because the list is centred on the row only if this
  // activation caused the change to landscape.
  const bool wasLandscape = m_pView->IsLandscapeMode();
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  if (frame && frame->IsLandscapeMode() == 0) frame->SetLandscapeMode(1);
  OpenRow(row);
  if (!m_pView || wasLandscape || !m_pView->IsLandscapeMode()) return;
  const int index = m_pView->IndexOfRow(row);
  if (CListUIEx* list = m_pView->GetList(); list && index >= 0)
    list->AnchorToIndex(index, CListUIEx::kAnchorCentre, true, 0);
}

void CChatListController::OnSearchRowActivated(CChatListItem* row) {
  if (!row || !m_pView) return;
  // The id is taken before the row is opened, as the row may not outlast that. The next refresh
  // pass uses it to scroll to the session.
  const Vrel::CStringW id = row->GetSessionId();
  m_pView->OpenRow(row);
  m_sessionToReveal = id;
}

void CChatListController::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) {
  const int action = static_cast<int>(value1);
  // The owner gets these codes first and a non-zero answer ends the event here. Init, destruction,
  // the context menu and search results are not offered to it.
  if (code == kEventRow || code == kEventSelectionMoved || code == kEventActivated ||
      code == kEventHeaderPointer || code == kEventHeaderPointerLeft) {
    if (auto* owner = dynamic_cast<CPTUIEventHandlerBase*>(GetOwner())) {
      LRESULT handled = 0;
      owner->OnUIEvent(code, value1, value2, &handled);
      if (handled) {
        if (result) *result = handled;
        return;
      }
    }
  }
  // The value is a row only for some codes; for a moved selection it is a session id string. The
  // pointer must therefore not be read before the code is known.
  auto* row = reinterpret_cast<CChatListItem*>(value2);
  switch (code) {
    case 0:
      if (m_pView) OnViewInit();
      break;
    case 1: OnViewDestroyed(); break;
    case kEventRow:
      switch (action) {
        case 1: OnRowClosed(row); break;
        // Only the service is told here. The row changes category when
        // kNotifyStarredSessionsChanged reaches SyncStarredSessions.
        case 2:
          if (ISessionService* service = GetSessionService(); service && row)
            service->UnstarSession(row->GetSessionId(), 0);
          break;
        case 3:
          if (m_pView) m_pView->ShowRowContextMenu(row, CChatListPanel::kMenuByButton);
          break;
        case 4: OnHeaderAdd(row); break;
        case 5: OnHeaderToggled(row); break;
        case 6: OnNewChatFromMenu(); break;
        default: break;
      }
      break;
    case kEventContextMenu:
      if (m_pView) m_pView->ShowRowContextMenu(row, CChatListPanel::kMenuByPointer);
      break;
    case kEventSelectionMoved:
      if (action == 1) OnSelectionMoved(reinterpret_cast<const WCHAR*>(value2));
      break;
    case kEventActivated:
      if (action == 1) OnRowActivated(row);
      else if (action == 2) OnSearchRowActivated(row);
      break;
    case kEventSearchResult:
      if (action == 2 && m_pView) m_pView->SelectSearchRow(row);
      break;
    case kEventHeaderPointer:
      if (action == 4 && row && row->GetKind() == kKindHeader && row->GetCategory() != 3)
        ShowNewChatMenuAt(row);
      break;
    case kEventHeaderPointerLeft:
      if (action == 4 && row && row->GetCategory() != 3 && m_pView) {
        // Stopping first makes the wait count from the latest time the pointer left the header.
        m_pView->StopNewChatMenuTimers();
        m_pView->StartNewChatMenuTimer();
      }
      break;
    default: break;
  }
}

void CChatListController::OnItemFocusLost() {
  if (!m_pView) return;
  // Focus may just have moved to another control of the list, in which case the hover marks stay.
  if (!ListHasFocus()) {
    for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
      CChatListItem* row = m_pView->RowAt(i);
      if (row && row->IsRowHovered() && !row->IsCurrent()) row->HoverItem(false);
    }
  }
  // Sorting is held back while the list has focus, so a pass is asked for soon after the focus
  // moves.
  ArmRefresh(true);
}

// ---- hub notifications ----

void CChatListController::OnHubUnreadStates(const WCHAR* sessionId) {
  // Unlike UpdateSessionRow, this redraws the badge and red dot and recounts the headers at once,
  // without the refresh queue.
  CChatListItem* row = sessionId ? FindRow(sessionId) : nullptr;
  if (!row) return;
  row->RefreshUnreadCounts();
  row->RefreshSendFailState();
  row->UpdateBadge();
  row->UpdateRedDot();
  RecountAndUpdateHeaders();
}

void CChatListController::OnHubBuddyRenamed(const tagStringQuad* quad) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!quad || quad->first.IsEmpty() || !messenger) return;
  const Vrel::CStringW jid = quad->first;
  ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
  const WCHAR* name = buddy ? buddy->GetScreenName() : nullptr;
  // The name is read only to see that there is one; a buddy with no name yet does not set off a
  // refresh. The row loads the name itself under reason 2.
  if (!name || !*name) return;
  UpdateSessionRow(jid, 2);
  if (m_pView) m_pView->UpdateSearchRowName(jid);
}

void CChatListController::OnHubLocalSearchResult(const WCHAR* requestId) {
  if (!m_pView) return;
  // This refers to the view's own string, which ClearSearchRequestId changes, so it is not read
  // again after that call. The default local id accepts a result whatever its request id and is
  // used up by it; another id must match, ignoring case, and stays for further results.
  const Vrel::CStringW& pending = m_pView->GetSearchRequestId();
  if (pending.Compare(CSearchUIManager::kDefaultLocalRequestId) == 0) {
    m_pView->ClearSearchRequestId();
    m_pView->UpdateSearchResults();
  } else if (requestId && !pending.IsEmpty() && pending.CompareNoCase(requestId) == 0) {
    m_pView->UpdateSearchResults();
  }
}

void CChatListController::OnHubAlertWatch(const ns_kavo_messager::IdSet* ids, int all) {
  if (!m_pView) return;
  // A non-zero value means the whole list and the ids are ignored. That pass is limited to buddy
  // and room rows, while the pass by id below takes whichever row has the id.
  if (all) {
    for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
      CChatListItem* row = m_pView->RowAt(i);
      if (row && (row->GetKind() == kKindBuddy || row->GetKind() == kKindRoom))
        row->UpdateAvailableAlertBell();
    }
    return;
  }
  if (!ids) return;
  for (const std::u16string& id : *ids)
    if (CChatListItem* row = FindRow(id.c_str())) row->UpdateAvailableAlertBell();
}

void CChatListController::OnHubGroupsReloaded() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!m_pView || !messenger) return;
  for (int i = m_pView->RowCount() - 1; i >= 0 && m_pView; --i) {
    CChatListItem* row = m_pView->RowAt(i);
    if (!row) continue;
    const Vrel::CStringW id = row->GetSessionId();
    // Only ids containing "@conference" are judged, and those the messenger still knows are kept.
    // The walk runs backwards with the same index correction as HideUnlistedRows.
    if (id.Find(u"@conference") < 0 || messenger->GetGroupById(id)) continue;
    if (chat) chat->RemoveSession(id, 1, 0);
    if (m_pView) i = std::min(i, m_pView->RowCount());
  }
  if (m_pView) m_pView->RecheckAllUnread();
}

void CChatListController::OnHubTheme(int value) {
  m_theme = ThemeOf(value, 0);
  if (m_pView) m_pView->SetTheme(m_theme);
}

void CChatListController::OnHubLandscape(int on) {
  if (!m_pView) return;
  m_pView->SetLandscapeMode(on != 0);
  m_pView->RefreshAllUnread();
  m_pView->SetTheme(m_theme);
  RestoreSelection();
}

void CChatListController::ReplaceContactRequestRow(const WCHAR* sessionId) {
  ISessionService* service = GetSessionService();
  if (!m_pView || !service || !sessionId || !service->IsContactRequestSession(sessionId) ||
      !m_systemNotificationRowPresent || !m_pSystemNotificationRow)
    return;
  const bool starred = IsStarredSession(sessionId);
  // Nothing to do when the row is already where its star puts it. A row in category 2 that is now
  // starred compares false with true and goes on to be replaced.
  if ((m_pSystemNotificationRow->GetCategory() == 1) == starred) return;
  const Vrel::CStringW id(sessionId);
  const bool wasSelected = m_pSystemNotificationRow->IsRowSelected();
  RemoveRow(m_pSystemNotificationRow);
  // The pointer and the flag are cleared together before the new row is added, so that the
  // controller does not describe a removed row as present.
  m_pSystemNotificationRow = nullptr;
  m_systemNotificationRowPresent = 0;
  RemoveCategoryOneHeaderIfUnwanted();
  AddSystemNotificationRow();
  CChatListItem* row = m_pSystemNotificationRow;
  if (!row) return;
  if (starred) m_pView->SetRowTouched(row, false);
  else if (wasSelected) m_pView->SetRowTouched(row, true);
  SendHub<kNotifySessionStarChanged>(id.GetString(), 0);
  // Receivers of the notification may take the view away or replace the row, so both are checked
  // before the row is used again.
  if (!m_pView || m_pSystemNotificationRow != row) return;
  m_pView->SortCategory(row->GetCategory());
  m_pView->UpdateUnreadArrows();
  RecountAndUpdateHeaders();
  RestoreSelection();
  if (row->IsRowSelected()) {
    ScrollToRow(row);
    row->SetFocus();
  }
}

void CChatListController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifySignedOutState:
      m_firstCategoryTwoRowSeen = 0;
      m_firstCategoryThreeRowSeen = 0;
      break;
    case kNotifyChatListChanged:
      if (!m_pView) break;
      // This is a full sort that does not ask about focus, unlike the refresh timer's, and the
      // queued rows are refreshed without waiting for that timer.
      m_pView->SortCategory(2);
      m_pView->SortCategory(1);
      m_pView->SortCategory(3);
      RestoreSelection();
      DrainRefreshQueue();
      break;
    case kNotifySessionVisitsChanged:
      if (m_pView) m_pView->UpdateHistoryButtons();
      break;
    case kNotifyChatListStateRefresh:
      if (!m_pView) break;
      m_pView->ResetUnreadHighlights();
      // Sending this leads to the sorts in the case above, and the view is tested again afterwards
      // because receivers may have removed it.
      SendHub<kNotifyChatListChanged>(0, 0);
      if (m_pView) m_pView->UpdateUnreadArrows();
      break;
    case kNotifySessionStateListChanged:
      OnHubUnreadStates(HubValue1<kNotifySessionStateListChanged>(value1));
      break;
    case kNotifyChatDataRefreshed:
    case kNotifyBuddyGroupMemberAdded:
    case kNotifyBuddyGroupMembersRemoved:
      // A hidden list ignores these changes; a visible one reloads once for all that arrive before
      // the timer ends.
      if (m_pView && m_pView->IsVisible()) {
        m_reloadWanted = 1;
        ArmTimer(m_reloadTimer, m_reloadArmed, kReloadMs);
      }
      break;
    case kNotifyBuddyInfoRefreshed:
      OnHubBuddyRenamed(HubValue2<kNotifyBuddyInfoRefreshed>(value2));
      break;
    case kNotifyDirectorySearchResult: {
      const auto [error, record] = HubRead<kNotifyDirectorySearchResult>(value1, value2);
      if (m_pView) m_pView->OnServerSearchResult(error, record);
      break;
    }
    case kNotifySearchBuddyResult:
      OnHubLocalSearchResult(HubValue1<kNotifySearchBuddyResult>(value1));
      break;
    case kNotifyChatListSearchChanged:
      if (m_pView) m_pView->RefreshSearchAfterChange();
      break;
    case kNotifyChatListSearchEnded:
      if (m_pView) m_pView->OnCancelSearch();
      break;
    case kNotifyMessageSent:
      if (const WCHAR* sent = HubValue1<kNotifyMessageSent>(value1)) {
        m_sessionToReveal = sent;
        // The session is listed before the refresh is armed, so that the pass can find its row and
        // scroll to it.
        ListShownSessionIfNew(sent);
        ArmRefresh(true);
      }
      break;
    case kNotifySessionUpdated:
      ListShownSessionIfNew(HubValue1<kNotifySessionUpdated>(value1));
      break;
    case kNotifyChatListReloaded: OnHubGroupsReloaded(); break;
    case kNotifyAlertWatchSet: {
      const auto [ids, all] = HubRead<kNotifyAlertWatchSet>(value1, value2);
      OnHubAlertWatch(ids, all);
      break;
    }
    case kNotifyChatListOrderChanged: PostHub<kNotifyChatListRefresh>(1, 0); break;
    case kNotifyUnreadOnTopChanged:
      // The new order is reached in steps: the option is set here, the posted state refresh resets
      // the highlights, and that sends the list change which sorts the rows.
      if (m_pView) m_pView->SetCategoryOption(HubValue1<kNotifyUnreadOnTopChanged>(value1) != 0);
      PostHub<kNotifyChatListStateRefresh>(0, 0);
      break;
    case kNotifyPolicy183Changed: OnHubTheme(HubValue1<kNotifyPolicy183Changed>(value1)); break;
    case kNotifyUnreadBadgeSettingChanged: {
      const auto [flag, text] = HubRead<kNotifyUnreadBadgeSettingChanged>(value1, value2);
      // The flag is kept even without a view, and a null text is passed on as an empty one.
      m_settingsDisplayFlag = flag != 0 ? 1 : 0;
      if (m_pView) m_pView->RefreshRowDisplay(flag != 0, text ? text : u"");
      break;
    }
    case kNotifyMainFrameWideLayout:
      OnHubLandscape(HubValue1<kNotifyMainFrameWideLayout>(value1));
      break;
    case kNotifyStarredSessionsChanged:
      // The contact request row is handled on its own first because SyncStarredSessions skips that
      // session.
      ReplaceContactRequestRow(kUpdatesContactRequestId);
      SyncStarredSessions();
      break;
    case kNotifyBuddiesInfoUpdated:
      if (m_pView) m_pView->RefreshVisibleRowsPresence();
      break;
    case kNotifyBuddyPresenceChanged:
      if (m_pView) m_pView->OnBuddyPresenceChanged(HubValue1<kNotifyBuddyPresenceChanged>(value1));
      break;
    case kNotifyPresenceCollect: {
      const auto [ids, refill] = HubRead<kNotifyPresenceCollect>(value1, value2);
      if (m_pView && ids) m_pView->ResubscribePresence(*ids, refill != 0);
      break;
    }
    case kNotifySessionMessagesChanged: {
      const WCHAR* changed = HubValue1<kNotifySessionMessagesChanged>(value1);
      if (m_pView && changed && *changed) m_pView->RefreshRowById(changed);
      break;
    }
    default: break;
  }
}
