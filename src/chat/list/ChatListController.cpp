// The chat list's model: which rows the list holds, of what kind and in which category, the
// special rows and headers, the remembered selection, the list load and the list's width.
// How changes reach it is in ChatListControllerUpdates.cpp.

#include "chat/list/ChatListController.h"

#include <algorithm>
#include <new>
#include <string>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerSession.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/EditionHook.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

// The two ids serve different questions: the first is asked of the session service to learn
// whether contact requests are starred, the second is compared with the saved last session.
constexpr WCHAR kContactRequestId[] = u"ContactRequestSessionID";
constexpr WCHAR kSystemNotificationId[] = u"special_session_system_notification";
// The buddy's account state that keeps its session out of the list.
constexpr int kAccountStateGone = 3;
// The pending mark of a broadcast that is still being sent.
constexpr int kPendingKindBroadcast = 2;
// The list's width in landscape layout follows the window between these widths (logical
// pixels), from base + 220 to base + 240; a stored width is kept within base + 220 to 320.
constexpr int kNarrowWindow = 960;
// The three width steps belong together: 120 pixels of window spread over 20 pixels of list give
// the divisor 6 in OnListResized. Changing one of them without the divisor makes the width jump at
// the wide end.
constexpr int kWideWindow = 1080;
constexpr int kWidthLeast = 220;
constexpr int kWidthWide = 240;
constexpr int kWidthMost = 320;

bool IsEmptyId(const WCHAR* id) { return !id || !*id; }

// Turns the client width into 96-dpi pixels: 1500 pixels at 144 dpi give 1000. A missing window or
// a failed call gives 0, which OnListResized treats as a narrow window; a dpi of 0 leaves the
// width unscaled.
int LogicalWidth(HWND hwnd) {
  RECT rc = {};
  if (!hwnd || !GetClientRect(hwnd, &rc)) return 0;
  const int dpi = static_cast<int>(GetDpiForWindow(hwnd));
  const int width = rc.right - rc.left;
  return dpi > 0 ? width * 96 / dpi : width;
}

}  // namespace

// Registers for the whole set of notifications before any view exists, so a handler can run while
// m_pView is null. The destructor takes them all back with one RemoveHandler call.
CChatListController::CChatListController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId),
      m_pDataModel(new (std::nothrow) CPTUIDataModelBase()) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : {kNotifyMainFrameWideLayout,
                  kNotifyMainFramePageChanged,
                  kNotifyChatDataRefreshed,
                  kNotifyPresenceCollect,
                  kNotifyBuddyPresenceChanged,
                  kNotifyAlertWatchSet,
                  kNotifyBuddiesInfoUpdated,
                  kNotifyUnreadOnTopChanged,
                  kNotifyPolicy183Changed,
                  kNotifyUnreadBadgeSettingChanged,
                  kNotifyDirectorySearchResult,
                  kNotifySearchBuddyResult,
                  kNotifyChatListSearchChanged,
                  kNotifyChatListSearchEnded,
                  kNotifyChatListChanged,
                  kNotifySessionVisitsChanged,
                  kNotifyChatListStateRefresh,
                  kNotifySessionStateListChanged,
                  kNotifyChatListOrderChanged,
                  kNotifyChatListReloaded,
                  kNotifyBuddyGroupMemberAdded,
                  kNotifyBuddyGroupMembersRemoved,
                  kNotifyMessageSent,
                  kNotifyBuddyInfoRefreshed,
                  kNotifyStarredSessionsChanged,
                  kNotifySessionMessagesChanged,
                  kNotifySignedOutState,
                  kNotifySessionUpdated})
    hub->AddHandler(id, this);
}

CChatListController::~CChatListController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  // The panel is not deleted here and may live on, so its three links back to this controller are
  // cut.
  if (m_pView) {
    m_pView->SetController(nullptr);
    m_pView->SetEventHandler(nullptr);
    m_pView->SetDataSource(nullptr);
  }
  delete m_pDataModel;
}

DuiLib::CControlUI* CChatListController::CreateControl(LPCTSTR pstrClass) {
  // The class name is compared without regard to case; a null or other name gives null.
  if (pstrClass && DuiLib::CompareNoCase(pstrClass, u"ListEx") == 0)
    return new (std::nothrow) CListUIEx();
  return nullptr;
}

CPTUIControllerBase* CChatListController::GetOrCreateChildController(UINT) { return nullptr; }

CPTUIViewBase* CChatListController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  // The first paint manager is kept until OnViewDestroyed. A repeated call returns the same panel
  // and merely sets its three links again.
  if (!m_pPaintManager) m_pPaintManager = pManager;
  if (!m_pView) {
    if (!m_pPaintManager) return nullptr;
    m_pView = new (std::nothrow) CChatListPanel(m_pPaintManager, this);
    if (!m_pView) return nullptr;
  }
  m_pView->SetController(this);
  m_pView->SetEventHandler(static_cast<CChatListEventHandler*>(this));
  m_pView->SetDataSource(this);
  return m_pView;
}

CPTUIViewBase* CChatListController::GetView() { return m_pView; }

// The rows went with the panel; what pointed at them is forgotten with it.
void CChatListController::OnViewDestroyed() {
  // Pointers and present flags are reset together: a flag left set would stop the Add methods from
  // making that row in the next panel. The remembered selection is kept, so RestoreSelection can
  // still apply it to a new panel.
  m_pView = nullptr;
  m_pPaintManager = nullptr;
  m_pHeaders[0] = m_pHeaders[1] = m_pHeaders[2] = nullptr;
  m_headerPresent[0] = m_headerPresent[1] = m_headerPresent[2] = 0;
  m_pStarredRow = m_pAllFilesRow = m_pNewChatRow = m_pSystemNotificationRow = nullptr;
  m_starredRowPresent = m_allFilesRowPresent = m_newChatRowPresent = 0;
  m_systemNotificationRowPresent = 0;
  m_pRowBeingOpened = nullptr;
  m_listedIds.clear();
  m_categoryOneIds.clear();
}

// ---- queries ----

bool CChatListController::IsSessionListed(const WCHAR* sessionId) const {
  return FindRow(sessionId) != nullptr;
}

// Looks for the plain row only, not for a substitute, and gives null for an empty id or without a
// panel.
CChatListItem* CChatListController::FindRow(const WCHAR* sessionId) const {
  if (!m_pView || IsEmptyId(sessionId)) return nullptr;
  CChatListItem* row = m_pView->FindItemForSession(sessionId, false);
  // The contact requests' id finds the system-notification row, which is no session row.
  return row && !row->GetSessionId().IsEmpty() ? row : nullptr;
}

// Searches the rows themselves, while GetCategoryHeader below reads the stored pointer.
CChatListItem* CChatListController::FindCategoryHeader(int category) const {
  if (!m_pView) return nullptr;
  for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
    CChatListItem* row = m_pView->RowAt(i);
    if (row && row->GetKind() == kKindHeader && row->GetCategory() == category) return row;
  }
  return nullptr;
}

CChatListItem* CChatListController::GetCategoryHeader(int category) const {
  // Categories count from 1 and the array from 0, so category 3 reads m_pHeaders[2]; a category
  // outside 1 to 3 gives null.
  return category >= 1 && category <= 3 ? m_pHeaders[category - 1] : nullptr;
}

bool CChatListController::HasCategoryHeader(int category) const {
  return category >= 1 && category <= 3 && m_headerPresent[category - 1] != 0;
}

void CChatListController::ExpandCategory(int category) {
  CChatListItem* header = GetCategoryHeader(category);
  // Toggling would close an open header, so it is done just for a collapsed one.
  if (header && !header->IsExpanded()) header->ToggleExpanded();
}

// The row is made and wired to this controller but not yet listed; the caller sets its id and
// category and then passes it to InsertRow.
CChatListItem* CChatListController::CreateRowOfKind(int kind) {
  CChatListItem* row = m_pView ? m_pView->CreateRow(kind) : nullptr;
  if (row) row->SetEventSink(static_cast<CChatListEventHandler*>(this));
  return row;
}

bool CChatListController::HasSessionRows() const {
  if (!m_pView) return false;
  for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
    CChatListItem* row = m_pView->RowAt(i);
    // Any row outside category 1 that is no header counts, so a new-chat row alone already answers
    // true.
    if (row && row->GetKind() != kKindHeader && row->GetCategory() != 1) return true;
  }
  return false;
}

bool CChatListController::IsOwnSession(const WCHAR* sessionId) const {
  ISessionService* service = GetSessionService();
  if (!service || IsEmptyId(sessionId)) return false;
  const Vrel::CStringW me = service->GetMyJid();
  // An own id that is still empty matches nothing.
  return !me.IsEmpty() && me == sessionId;
}

// Each test answers false without the session service.
#define PTUI_LIST_SESSION_TEST(name, call)                               \
  bool CChatListController::name(const WCHAR* sessionId) const {         \
    ISessionService* service = GetSessionService();                      \
    return service && !IsEmptyId(sessionId) && service->call(sessionId); \
  }
// The first name is this class's and the second the service's, and they can differ:
// IsCategoryThreeSession asks IsRobotSession, and IsDirectorySession asks IsBuddyKindEight. An
// empty id answers false without asking.
PTUI_LIST_SESSION_TEST(IsStarredSession, IsSessionStarred)
PTUI_LIST_SESSION_TEST(IsCategoryThreeSession, IsRobotSession)
PTUI_LIST_SESSION_TEST(IsHiddenSession, IsBuddyHiddenFromChat)
PTUI_LIST_SESSION_TEST(IsBuddySession, IsBuddy)
PTUI_LIST_SESSION_TEST(IsGroupSession, IsGroup)
PTUI_LIST_SESSION_TEST(IsGroupChat, IsGroupChat)
PTUI_LIST_SESSION_TEST(IsRoomBuddy, IsRoomBuddy)
PTUI_LIST_SESSION_TEST(IsChannel, IsChannelSession)
PTUI_LIST_SESSION_TEST(HasPublicSign, HasPublicSign)
PTUI_LIST_SESSION_TEST(IsDirectorySession, IsBuddyKindEight)
#undef PTUI_LIST_SESSION_TEST

bool CChatListController::HasCategoryOneContent() const {
  // Any of four things keeps category one alive: a wanted starred row, a wanted all-files row,
  // starred contact requests while chat is available, or at least one starred session. It asks
  // what the category should hold, not which rows exist.
  if (IsStarredRowWanted() || IsAllFilesRowWanted()) return true;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (chat && !chat->IsChatUnavailable() && IsStarredSession(kContactRequestId)) return true;
  ISessionService* service = GetSessionService();
  if (!service) return false;
  std::vector<Vrel::CStringW> starred;
  service->GetStarredSessionIds(starred);
  return !starred.empty();
}

bool CChatListController::IsStarredRowWanted() const {
  ISessionService* service = GetSessionService();
  // The row is wanted by default: a missing service or messenger answers true. It is left out only
  // when the service makes it conditional and the messenger returns no entries.
  if (!service || !service->IsStarredRowConditional()) return true;
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  if (!messenger) return true;
  ns_kavo_messager::StarredRowEntries entries;
  messenger->GetStarredRowEntries(entries);
  return !entries.empty();
}

bool CChatListController::IsAllFilesRowWanted() const {
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  // The default is the opposite of the starred row's: without the data manager the row is not
  // wanted, and all three conditions have to hold.
  return data && data->IsAllFilesEnabled() && !data->IsFileSharingBlocked() &&
         !data->IsMessengerStateTwo();
}

bool CChatListController::IsContactRequestInCategoryOne() const {
  return IsStarredSession(kContactRequestId);
}

bool CChatListController::IsHiddenRobotSession(const WCHAR* sessionId) const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatDataManager* data = GetChatDataManager();
  if (!messenger || !data || IsEmptyId(sessionId)) return false;
  // Unread messages bring a hidden session back: with 0 priority and 2 ordinary unread the sum is
  // 2, and the answer is false before the stored list is read. A session the messenger does not
  // find skips this test.
  if (ns_kavo_messager::IMessengerSession* session = messenger->FindSession(sessionId))
    if (session->GetPriorityUnreadCount() + session->GetUnreadCount() != 0) return false;
  std::vector<Vrel::CStringW> hidden;
  data->LoadHiddenBotSessions(hidden);
  return std::any_of(hidden.begin(), hidden.end(),
                     [&](const Vrel::CStringW& id) { return id.CompareNoCase(sessionId) == 0; });
}

void CChatListController::GetRobotSessionIds(std::vector<Vrel::CStringW>& ids,
                                             bool withoutHidden) const {
  // Emptied first, so a missing messenger yields an empty list and not the caller's old ids. With
  // withoutHidden set, a hidden robot that has unread messages is still returned.
  ids.clear();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  ns_kavo_messager::IdList robots;
  messenger->GetRobotIds(robots);
  for (const std::u16string& robot : robots) {
    const Vrel::CStringW id(robot.c_str());
    if (!id.IsEmpty() && !(withoutHidden && IsHiddenRobotSession(id))) ids.push_back(id);
  }
}

void CChatListController::ScrollToRow(CChatListItem* row) {
  const int index = m_pView && row ? m_pView->IndexOfRow(row) : -1;
  if (index >= 0) m_pView->ScrollToRow(index);
}

bool CChatListController::IsInCategoryOne(const WCHAR* sessionId) const {
  // Reads the set that InsertRow and RemoveRow keep, so it tells where the row was put.
  // IsStarredSession asks the service and may already say something else.
  return !IsEmptyId(sessionId) && m_categoryOneIds.count(sessionId) != 0;
}

// Gives the ids in row order, leaving out rows without one. A session that has both a plain and a
// substitute row can appear twice.
void CChatListController::GetListedSessionIds(std::vector<Vrel::CStringW>& ids) const {
  ids.clear();
  if (!m_pView) return;
  for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
    CChatListItem* row = m_pView->RowAt(i);
    if (row && !row->GetSessionId().IsEmpty()) ids.push_back(row->GetSessionId());
  }
}

// ---- session rows ----

int CChatListController::CategoryThreeCheck(const WCHAR* sessionId) const {
  // 0 means that nothing is to be added, because the session is not of category three or already
  // has a plain row. 1 and 2 both mean that the row is missing, for a starred and an unstarred
  // session.
  if (!IsCategoryThreeSession(sessionId)) return 0;
  if (m_pView) {
    for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
      CChatListItem* row = m_pView->RowAt(i);
      if (row && !row->IsSubstitute() && row->GetSessionId().CompareNoCase(sessionId) == 0)
        return 0;
    }
  }
  return IsStarredSession(sessionId) ? 1 : 2;
}

CChatListItem* CChatListController::AddSessionRow(const WCHAR* sessionId) {
  if (IsEmptyId(sessionId)) return nullptr;
  if (CChatListItem* existing = FindRow(sessionId)) {
    // An existing row is handed back unchanged, and its id is noted as listed again. The exception
    // is a category-three session for which the check finds no plain row; that one goes on to get
    // a row.
    if (!(IsCategoryThreeSession(sessionId) && CategoryThreeCheck(sessionId) != 0)) {
      ArmTimer(m_listedTimer, m_listedArmed, kListedMs);
      m_listedIds.insert(sessionId);
      return existing;
    }
  }
  CChatListItem* row = CreateSessionRow(sessionId);
  // The id is noted even when CreateSessionRow refused and row is null.
  m_listedIds.insert(sessionId);
  return row;
}

// The first test that matches decides, so a session that is both a room and a buddy gets the room
// kind. A session that matches none becomes a buddy row, and CreateSessionRow marks it for a later
// recheck if it is neither buddy nor group.
int CChatListController::DeriveKind(const WCHAR* sessionId) const {
  if (IsRoomBuddy(sessionId)) return kKindRoom;
  if (IsDirectorySession(sessionId)) return kKindDirectory;
  if (IsBuddySession(sessionId)) return kKindBuddy;
  if (IsGroupChat(sessionId)) return kKindGroupChat;
  if (IsChannel(sessionId)) return kKindChannel;
  return kKindBuddy;
}

// Returns null when the session already has its row, when the service has no such session or when
// the chat is docked out. Otherwise the row gets its id and category first, then its header is
// ensured, and InsertRow comes last because it reads both.
CChatListItem* CChatListController::CreateSessionRow(const WCHAR* sessionId) {
  if (IsEmptyId(sessionId) || !m_pView) return nullptr;
  if (FindRow(sessionId) && CategoryThreeCheck(sessionId) == 0) return nullptr;
  ISessionService* service = GetSessionService();
  if (!service || !service->GetSession(sessionId, 1)) return nullptr;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (chat && chat->IsSessionDockedOut(sessionId)) return nullptr;

  CChatListItem* row = nullptr;
  Vrel::CStringW name;
  if (IsOwnSession(sessionId)) {
    row = CreateRowOfKind(kKindOwn);
    if (!row) return nullptr;
    row->SetSessionId(sessionId);
    row->SetSubstitute(false);
    row->LoadName(name);
    // The user's own chat goes to category 1 or 2 and is not tested for category 3.
    row->SetCategory(IsStarredSession(sessionId) ? 1 : 2);
  } else {
    row = CreateRowOfKind(DeriveKind(sessionId));
    if (!row) return nullptr;
    row->SetSessionId(sessionId);
    row->SetKindRecheck(!IsBuddySession(sessionId) && !IsGroupSession(sessionId) ? 1 : 0);
    row->SetSubstitute(false);
    row->LoadName(name);
    row->SetPublicSign(HasPublicSign(sessionId));
    // A star outranks category three: a starred robot is placed in category 1.
    row->SetCategory(IsStarredSession(sessionId) ? 1 : IsCategoryThreeSession(sessionId) ? 3 : 2);
  }
  // The panel keeps the touched mark by session id, so a row made anew for the same session gets
  // its mark back.
  if (m_pView->IsSessionTouched(sessionId)) m_pView->SetRowTouched(row, true);

  const int category = row->GetCategory();
  // The header is put in before the row that belongs to it; the calls do nothing when it is
  // already there. Category 3 adds no header directly and calls the edition hook with this
  // controller instead.
  if (category == 1) AddCategoryOneHeader();
  else if (category == 2) AddCategoryTwoHeader();
  else InvokeEditionHook(24, 13, 1, this);

  InsertRow(row);
  if (category == 2) OnFirstCategoryTwoRow();
  // The flag makes the first category-three row close the second tooltip, if it is showing, and
  // keeps later rows from doing so.
  if (category == 3 && m_firstCategoryThreeRowSeen == 0) {
    m_firstCategoryThreeRowSeen = 1;
    CYLWndContainer* windows = CYLWndContainer::GetInstance();
    if (windows->IsSecondTooltipWithCloseVisible()) windows->DestroySecondTooltipWithClose();
  }
  return row;
}

// The common way into the list for session rows, special rows and headers. The row's id and
// category must be set before the call: they decide whether the messenger is asked for a missing
// name and whether the id joins the category-one set.
void CChatListController::InsertRow(CChatListItem* row) {
  if (!row || !m_pView) return;
  row->SetTheme(m_theme);
  row->SetDisplayFlag(m_settingsDisplayFlag != 0);
  m_pView->AddRow(row);
  row->SetAccEventSink(this);
  row->UpdateBkColor();
  row->RefreshUnreadCounts();
  const Vrel::CStringW id = row->GetSessionId();
  if (!id.IsEmpty() && row->GetDisplayName().IsEmpty())
    if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
      messenger->RefreshBuddyInfo(id, 1);
  // RemoveRow erases the id by the category the row has at that time, so code that moves a listed
  // row into or out of category 1 has to keep this set in step.
  if (row->GetCategory() == 1 && row->GetKind() != kKindHeader && !id.IsEmpty())
    m_categoryOneIds.insert(id);
  QueueRowRefresh(id);
  ArmRefresh(false);
}

void CChatListController::AddSessionRowAndShow(const WCHAR* sessionId, int select) {
  if (IsEmptyId(sessionId)) return;
  const bool existed = FindRow(sessionId) != nullptr;
  CChatListItem* row = AddSessionRow(sessionId);
  if (row && !existed && m_pView) {
    // CreateSessionRow may already have restored the touched mark; it is taken off first so that
    // setting it is a change again.
    if (m_pView->IsRowTouched(row)) m_pView->SetRowTouched(row, false);
    m_pView->SetRowTouched(row, true);
  }
  // This notes the id without highlighting the row; SelectSessionRow or RestoreSelection does that
  // later.
  if (select) RememberSelection(sessionId, false);
}

void CChatListController::AddContactRequestRow(const WCHAR* sessionId) {
  ISessionService* service = GetSessionService();
  // The id serves only to confirm that this is a contact request. All requests share the one
  // system-notification row, so no row is made for the id itself.
  if (!service || IsEmptyId(sessionId) || !service->IsContactRequestSession(sessionId)) return;
  const bool existed = HasSystemNotificationRow();
  AddSystemNotificationRow();
  if (!existed && m_pSystemNotificationRow && m_pView) {
    if (m_pView->IsRowTouched(m_pSystemNotificationRow))
      m_pView->SetRowTouched(m_pSystemNotificationRow, false);
    m_pView->SetRowTouched(m_pSystemNotificationRow, true);
  }
  RememberSelection(u"", false);
}

void CChatListController::RemoveRow(CChatListItem* row) {
  if (!row || !m_pView) return;
  // The row is read for the last time here, before the panel removes it. Callers that hold a
  // pointer to it, such as the header and special-row members, have to clear it themselves.
  if (row->GetCategory() == 1 && row->GetKind() != kKindHeader && !row->GetSessionId().IsEmpty())
    m_categoryOneIds.erase(row->GetSessionId());
  // Otherwise a SelectSessionRow call made while the row is being opened would pick a row that has
  // left the list.
  if (row == m_pRowBeingOpened) m_pRowBeingOpened = nullptr;
  m_pView->RemoveRow(row);
  if (auto* pages = dynamic_cast<CChatPageController*>(GetOwner())) {
    pages->UpdateFirstUseTip();
    if (pages->IsTipShown()) pages->UpdateCategoryTip();
  }
  m_firstCategoryTwoRowSeen = 0;
}

// Removes the plain row in pass 0 and, when asked, the substitute in pass 1. m_selectNext and
// m_dockOutInProgress hold for one call: every way out sets them back to 1 and 0, so a caller sets
// them right before calling.
void CChatListController::RemoveSessionRow(const WCHAR* sessionId, int withSubstitute) {
  if (!m_pView || IsEmptyId(sessionId)) {
    m_dockOutInProgress = 0;
    m_selectNext = 1;
    return;
  }
  // Copied because the argument may point into the very row that is about to go.
  const Vrel::CStringW id(sessionId);
  IPTUIChatManager* chat = GetPTUIChatManager();
  for (int pass = 0; pass < (withSubstitute ? 2 : 1); ++pass) {
    CChatListItem* row = m_pView->FindItemForSession(id, pass == 1);
    if (!row || row->GetSessionId().IsEmpty()) continue;
    // The first selected row's focus, noted before the row goes.
    bool selectedRowFocused = false;
    for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
      CChatListItem* each = m_pView->RowAt(i);
      if (each && each->IsRowSelected()) {
        selectedRowFocused = each->HasFocusedChild();
        break;
      }
    }
    // Taken before the removal. Once row 4 is gone, the old row 5 stands at index 4, so the search
    // for a neighbour starts with the row that followed.
    const int index = m_pView->IndexOfRow(row);
    const bool wasCategoryOne = row->GetCategory() == 1;
    RemoveRow(row);
    m_listedIds.erase(id);
    if (wasCategoryOne) RemoveCategoryOneHeaderIfUnwanted();
    if (chat && m_selectNext) {
      CChatListItem* next = m_pView->FindSessionRowNear(index < 0 ? 0 : index);
      const bool current = chat->IsCurrentSession(id);
      // When the removed chat is not the current one, the neighbour is opened only if neither the
      // selected row nor the list has the focus; with the focus there it is just highlighted.
      // Removing the current chat, or docking one out, asks for the neighbour to be opened.
      if (!current && !m_dockOutInProgress) {
        CListUIEx* list = m_pView->GetList();
        const bool listFocused = list && list->IsFocused();
        SelectAfterRemoval(next, !selectedRowFocused && !listFocused);
      } else {
        SelectAfterRemoval(next, true);
      }
    }
    if (CChatUIManager* manager = GetChatUIManager())
      manager->RecordSessionVisit(manager->GetCurrentSessionId(), id, 1, 0);
    ArmTimer(m_removeTimer, m_removeArmed, kRemoveMs);
  }
  m_dockOutInProgress = 0;
  m_selectNext = 1;
}

void CChatListController::RemoveAllSessionRows() {
  if (!m_pView) return;
  // Runs from the end, so a removal does not shift the rows still to be visited.
  for (int i = m_pView->RowCount() - 1; i >= 0; --i) {
    CChatListItem* row = m_pView->RowAt(i);
    if (!row || row->GetSessionId().IsEmpty()) continue;
    const Vrel::CStringW id = row->GetSessionId();
    // Set in each round because RemoveSessionRow puts it back to 1; without it every removal would
    // select or open a neighbour.
    m_selectNext = 0;
    RemoveSessionRow(id, 1);
    // One call can take several rows: the substitute and a header may go as well. If i is 5 and 3
    // rows remain, i becomes 3 and the loop's decrement goes on with row 2, the last one.
    i = std::min(i, m_pView->RowCount());
  }
}

void CChatListController::SelectAfterRemoval(CChatListItem* row, bool open) {
  if (!m_pView) return;
  CChatUIManager* chat = GetChatUIManager();
  // While the new-chat page is being left, the row is highlighted but no chat is opened.
  if (open && chat && chat->IsLeavingNewChatPage()) open = false;
  // Without a neighbour the list's own selected row is taken, and a header is exchanged for a
  // session row near it. If nothing is found, the selection stays as it is.
  if (!row) row = m_pView->GetSelectedRow();
  if (!row) return;
  if (row->GetKind() == kKindHeader) row = m_pView->FindSessionRowNear(m_pView->IndexOfRow(row));
  if (open) {
    if (row) OpenRow(row);
    return;
  }
  if (!row) return;
  m_pView->SelectRow(row, false);
  row->SetCurrent(true);
}

void CChatListController::SetRowDraftTime(const WCHAR* sessionId, bool hasDraft,
                                          int64_t draftTime) {
  CChatListItem* row = FindRow(sessionId);
  if (!row) return;
  row->SetActivityTime(hasDraft ? draftTime : 0);
  row->UpdateDraftLabel();
}

// ---- selection ----

void CChatListController::RememberSelection(const WCHAR* sessionId, bool substitute) {
  // With an id, the session is remembered and the four special-row flags are cleared, so
  // RestoreSelection has one thing to restore. A substitute's id gets a suffix, by which
  // SelectSessionRow later tells it from the plain row.
  if (!IsEmptyId(sessionId)) {
    m_rememberedSession = sessionId;
    if (substitute) m_rememberedSession += CChatListPanel::kSubstituteSuffix;
    m_starredSelected = m_allFilesSelected = m_newChatSelected = m_systemNotificationSelected = 0;
    return;
  }
  // Without an id the kind is read from the list's selected row, so the row has to be selected
  // before the call. If an ordinary row or none is selected, the earlier memory stays.
  CChatListItem* selected = m_pView ? m_pView->GetSelectedRow() : nullptr;
  const int kind = selected ? selected->GetKind() : 0;
  if (kind != kKindStarred && kind != kKindAllFiles && kind != kKindNewChat &&
      kind != kKindSystemNotification)
    return;
  m_starredSelected = kind == kKindStarred;
  m_allFilesSelected = kind == kKindAllFiles;
  m_newChatSelected = kind == kKindNewChat;
  m_systemNotificationSelected = kind == kKindSystemNotification;
  m_rememberedSession.Empty();
}

void CChatListController::RestoreSelection() {
  if (!m_rememberedSession.IsEmpty()) {
    // The copy keeps the argument valid, because SelectSessionRow assigns m_rememberedSession.
    const Vrel::CStringW id = m_rememberedSession;
    SelectSessionRow(id, 0);
    return;
  }
  if (m_starredSelected) SelectStarredRow();
  else if (m_allFilesSelected) SelectAllFilesRow();
  else if (m_newChatSelected) SelectNewChatRow();
  else if (m_systemNotificationSelected) SelectSystemNotificationRow();
}

void CChatListController::SelectSessionRow(const WCHAR* sessionId, int scroll) {
  if (IsEmptyId(sessionId) || !m_pView) return;
  const Vrel::CStringW id(sessionId);
  // While OpenRow is opening a row, that very row is used whatever the id says, since a bare id
  // cannot tell a substitute from the plain row.
  CChatListItem* row = m_pRowBeingOpened;
  if (!row) {
    // The place where the suffix would start: an id of 20 characters and a suffix of 4 would give
    // 16. The test for more than 0 keeps an id no longer than the suffix from being taken for a
    // substitute.
    const int suffix =
        id.GetLength() -
        static_cast<int>(std::char_traits<WCHAR>::length(CChatListPanel::kSubstituteSuffix));
    const bool substitute = suffix > 0 && id.Mid(suffix) == CChatListPanel::kSubstituteSuffix;
    row = m_pView->FindItemForSession(substitute ? id.Left(suffix) : id, substitute);
    if (row && row->GetSessionId().IsEmpty()) row = nullptr;
  }
  if (!row) return;
  m_pView->SelectRow(row, scroll != 0);
  MakeCurrentRow(row);
  if (scroll) ScrollToRow(row);
  // Stored as it was given, suffix included. If no row was found the method has already returned,
  // and the earlier memory is untouched.
  m_rememberedSession = id;
}

// Leaves the given row as the one current row, or none for null, and clears the four special-row
// flags. The panel is not tested here, so callers must have done so.
void CChatListController::MakeCurrentRow(CChatListItem* row) {
  for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
    CChatListItem* each = m_pView->RowAt(i);
    if (each && each != row && each->IsCurrent()) each->SetCurrent(false);
  }
  if (row) row->SetCurrent(true);
  m_starredSelected = m_allFilesSelected = m_newChatSelected = m_systemNotificationSelected = 0;
}

void CChatListController::ShowSessionWithoutRow(const WCHAR* sessionId) {
  if (IsEmptyId(sessionId) || !m_pView || FindRow(sessionId)) return;
  // Another row's highlight would claim that chat is the shown one; the remembered id
  // selects the row once the chat has one.
  m_pView->SelectIndex(-1, false);
  MakeCurrentRow(nullptr);
  m_rememberedSession = sessionId;
}

void CChatListController::ListShownSessionIfNew(const WCHAR* sessionId) {
  if (IsEmptyId(sessionId) || !m_pView || FindRow(sessionId)) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  ISessionService* service = GetSessionService();
  // Goes on only when this chat is the one being shown and the service now has a session for it.
  if (!chat || !service || chat->GetCurrentSessionId().CompareNoCase(sessionId) != 0 ||
      !service->GetSession(sessionId, 1))
    return;
  // Opening it asked the backend to list it while there was no chat to list; now there is,
  // so a later pass over the backend's list keeps its row.
  service->ShowSessionInRecentList(sessionId);
  AddSessionRowAndShow(sessionId, 1);
  // Looked up again because CreateSessionRow can refuse, for instance for a docked-out chat; then
  // nothing is announced or selected.
  if (!FindRow(sessionId)) return;
  SendHub<kNotifyChatListChanged>(0, 0);
  SelectSessionRow(sessionId, 1);
}

void CChatListController::OpenRow(CChatListItem* row) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!row || !chat) return;
  switch (row->GetKind()) {
    case kKindStarred:
      chat->OpenStarredMessagesPage(0, 1);
      ArmRefresh(false);
      break;
    case kKindAllFiles:
      chat->OpenAllFilesPage(0, 1);
      ArmRefresh(false);
      break;
    case kKindSystemNotification:
      chat->OpenSystemNotificationPage(0, 1);
      ArmRefresh(false);
      break;
    case kKindNewChat:
      chat->OpenNewChatPage(0);
      ArmRefresh(false);
      break;
    default:
      if (!row->GetSessionId().IsEmpty()) {
        const Vrel::CStringW id = row->GetSessionId();
        // Held during the call so that a selection made by the open lands on this row, even if it
        // is a substitute with the same id. RemoveRow clears it if the row goes in the meantime.
        m_pRowBeingOpened = row;
        chat->OpenChatSession(id, 0, 1);
        m_pRowBeingOpened = nullptr;
      }
      break;
  }
  // The open may have changed the list; the row is looked at only while it is still there.
  if (m_pView && m_pView->IndexOfRow(row) >= 0) {
    RememberSelection(row->GetSessionId(), row->IsSubstitute());
    auto* pages = dynamic_cast<CChatPageController*>(GetOwner());
    if (CChatPagePanel* panel = pages ? pages->GetPanel() : nullptr) panel->ShowCurrentWarning();
  }
}

// ---- special rows and headers ----

CChatListItem* CChatListController::MakeSpecialRow(int kind, int category, UINT titleId) {
  // Makes a row with a fixed title from the resources; the caller adds the category's header,
  // inserts the row and keeps the pointer.
  CChatListItem* row = CreateRowOfKind(kind);
  if (!row) return nullptr;
  row->SetSessionId(u"");
  row->SetTitle(module_res::Text(titleId));
  row->SetCategory(category);
  return row;
}

void CChatListController::RemoveSpecialRow(CChatListItem*& row, BYTE& present) {
  if (!present || !row) return;
  // Read before RemoveRow, after which the row may no longer be used. The pointer and the flag
  // come by reference so that the caller's members are cleared along with the row.
  const bool categoryOne = row->GetCategory() == 1;
  RemoveRow(row);
  row = nullptr;
  present = 0;
  if (categoryOne) RemoveCategoryOneHeaderIfUnwanted();
  // What the list still has selected opens; a removed selected row leaves nothing selected.
  SelectAfterRemoval(nullptr, true);
}

void CChatListController::SelectSpecialRow(CChatListItem* row) {
  if (!row || !m_pView) return;
  // The old selection is dropped first and the other rows lose their current mark, so that just
  // the special row is highlighted afterwards.
  m_pView->SelectIndex(-1, false);
  for (int i = 0, n = m_pView->RowCount(); i < n; ++i) {
    CChatListItem* each = m_pView->RowAt(i);
    if (each && each != row && each->IsCurrent()) each->SetCurrent(false);
  }
  row->SetCurrent(true);
  m_pView->SelectRow(row, true);
  RememberSelection(u"", false);
}

void CChatListController::AddStarredRow() {
  if (m_starredRowPresent || !m_pView || !IsStarredRowWanted()) return;
  // The row is made before the header is added, so a failed creation does not leave a header
  // standing without it. The other special rows follow the same order.
  CChatListItem* row = MakeSpecialRow(kKindStarred, 1, chat_res::kStringRowStarredMessages);
  if (!row) return;
  AddCategoryOneHeader();
  InsertRow(row);
  m_pStarredRow = row;
  m_starredRowPresent = 1;
}

void CChatListController::RemoveStarredRow() {
  RemoveSpecialRow(m_pStarredRow, m_starredRowPresent);
}
void CChatListController::SelectStarredRow() {
  if (m_starredRowPresent) SelectSpecialRow(m_pStarredRow);
}

void CChatListController::AddAllFilesRow() {
  if (m_allFilesRowPresent || !m_pView || !IsAllFilesRowWanted()) return;
  CChatListItem* row = MakeSpecialRow(kKindAllFiles, 1, chat_res::kStringRowAllFiles);
  if (!row) return;
  AddCategoryOneHeader();
  InsertRow(row);
  m_pAllFilesRow = row;
  m_allFilesRowPresent = 1;
}

void CChatListController::RemoveAllFilesRow() {
  RemoveSpecialRow(m_pAllFilesRow, m_allFilesRowPresent);
}
void CChatListController::SelectAllFilesRow() {
  if (m_allFilesRowPresent) SelectSpecialRow(m_pAllFilesRow);
}

CChatListItem* CChatListController::AddNewChatRow() {
  // Gives back the row that is already listed. Without a panel this is the stored pointer, which
  // OnViewDestroyed has set to null.
  if (m_newChatRowPresent || !m_pView) return m_pNewChatRow;
  CChatListItem* row = MakeSpecialRow(kKindNewChat, 2, chat_res::kStringRowNewChat);
  if (!row) return nullptr;
  AddCategoryTwoHeader();
  InsertRow(row);
  m_pNewChatRow = row;
  m_newChatRowPresent = 1;
  return row;
}

void CChatListController::RemoveNewChatRow() {
  RemoveSpecialRow(m_pNewChatRow, m_newChatRowPresent);
}
void CChatListController::SelectNewChatRow() {
  if (m_newChatRowPresent) SelectSpecialRow(m_pNewChatRow);
}

void CChatListController::AddCategoryOneHeader() {
  if (m_headerPresent[0] || !m_pView || !HasCategoryOneContent()) return;
  CChatListItem* row = MakeSpecialRow(kKindHeader, 1, chat_res::kStringCategoryStarred);
  if (!row) return;
  // Pointer and flag are set before InsertRow, so a call that comes back here during the insertion
  // does not add a second header.
  m_pHeaders[0] = row;
  m_headerPresent[0] = 1;
  InsertRow(row);
  row->UpdateLayoutByKind();
  row->NeedUpdate();
}

void CChatListController::AddCategoryTwoHeader() {
  // This header does not depend on content, unlike that of category one: LoadSessions adds it even
  // when no chat follows.
  if (m_headerPresent[1] || !m_pView) return;
  CChatListItem* row = MakeSpecialRow(kKindHeader, 2, chat_res::kStringCategoryOther);
  if (!row) return;
  m_pHeaders[1] = row;
  m_headerPresent[1] = 1;
  InsertRow(row);
  row->UpdateLayoutByKind();
}

void CChatListController::AddCategoryThreeHeader() {
  if (m_headerPresent[2] || !m_pView) return;
  CChatListItem* row = MakeSpecialRow(kKindHeader, 3, chat_res::kStringCategoryRobots);
  if (!row) return;
  m_pHeaders[2] = row;
  m_headerPresent[2] = 1;
  InsertRow(row);
  row->SetAccEventSink(this);
  row->UpdateLayoutByKind();
}

void CChatListController::RemoveCategoryOneHeader() {
  if (!m_headerPresent[0]) return;
  // The members are cleared before the removal, so nothing that runs during RemoveRow can get the
  // departing header from GetCategoryHeader.
  CChatListItem* header = m_pHeaders[0];
  m_pHeaders[0] = nullptr;
  m_headerPresent[0] = 0;
  RemoveRow(header);
}

void CChatListController::RemoveCategoryOneHeaderIfUnwanted() {
  // The test asks what is wanted, so the header stays after the starred row is removed as long as
  // that row is still wanted.
  if (m_headerPresent[0] && !HasCategoryOneContent()) RemoveCategoryOneHeader();
}

void CChatListController::AddSystemNotificationRow() {
  if (m_systemNotificationRowPresent || !m_pView) return;
  // The category is chosen once, when the row is made: 1 if the contact requests are starred at
  // that time, otherwise 2.
  const int category = IsContactRequestInCategoryOne() ? 1 : 2;
  CChatListItem* row =
      MakeSpecialRow(kKindSystemNotification, category, chat_res::kStringRowSystemNotifications);
  if (!row) return;
  if (category == 1) AddCategoryOneHeader();
  else AddCategoryTwoHeader();
  InsertRow(row);
  m_pSystemNotificationRow = row;
  m_systemNotificationRowPresent = 1;
  // Comes after the pointer is stored, because the refresh works on m_pSystemNotificationRow.
  RefreshSystemNotificationRow();
}

void CChatListController::RemoveSystemNotificationRow() {
  if (!m_systemNotificationRowPresent) return;
  RemoveSpecialRow(m_pSystemNotificationRow, m_systemNotificationRowPresent);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!messenger || !chat) return;
  chat->ResetUnreadState();
  // With this flag set, UpdateSystemNotificationRow does not add the row again until there is an
  // unread request or the requests are starred. Reset removes the row without coming through here,
  // so it does not set the flag.
  messenger->SetSystemNotificationFlag(1);
}

void CChatListController::SelectSystemNotificationRow() {
  if (m_systemNotificationRowPresent) SelectSpecialRow(m_pSystemNotificationRow);
}

void CChatListController::RefreshSystemNotificationRow() {
  CChatListItem* row = m_pSystemNotificationRow;
  if (!row || !m_pView) return;
  row->RefreshUnreadCounts();
  row->UpdateBadge();
  RecountAndUpdateHeaders();
  ArmRefresh(false);
  // The time and the last message are brought up to date only outside landscape mode.
  if (!m_pView->IsLandscapeMode()) {
    row->UpdateTime();
    row->UpdateLastMessage();
  }
}

void CChatListController::UpdateSystemNotificationRow() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || chat->IsChatUnavailable()) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  const LONGLONG newest = messenger->GetLastBuddyRequestTime();
  // The flag holds only while nothing is unread: flag 1 with 0 unread keeps the row out, flag 1
  // with 2 unread lets it in. A star on the contact requests overrides both this and a newest time
  // of 0.
  const bool suppressed =
      messenger->GetSystemNotificationFlag() != 0 && messenger->GetUnreadRequestCount() == 0;
  if ((suppressed || newest == 0) && !IsStarredSession(kContactRequestId)) {
    if (CChatDataManager* data = GetChatDataManager()) {
      // The saved last session is emptied if it names this row, as there will be no such row to
      // return to. A row that is already listed is not removed here.
      if (data->LoadLastSession().CompareNoCase(kSystemNotificationId) == 0)
        data->SaveLastSession(u"");
    }
    return;
  }
  AddSystemNotificationRow();
}

void CChatListController::Reset() {
  if (m_pView) {
    // The selection goes first because RemoveSpecialRow opens whatever is still selected;
    // otherwise clearing the list could open a chat.
    m_pView->SelectIndex(-1, false);
    m_pView->SetSelectedSessionId(u"");
  }
  RemoveAllSessionRows();
  RemoveSpecialRow(m_pNewChatRow, m_newChatRowPresent);
  if (m_headerPresent[1]) {
    CChatListItem* header = m_pHeaders[1];
    m_pHeaders[1] = nullptr;
    m_headerPresent[1] = 0;
    RemoveRow(header);
  }
  RemoveSpecialRow(m_pStarredRow, m_starredRowPresent);
  RemoveSpecialRow(m_pAllFilesRow, m_allFilesRowPresent);
  RemoveCategoryOneHeader();
  RemoveSpecialRow(m_pSystemNotificationRow, m_systemNotificationRowPresent);
  if (m_headerPresent[2]) {
    CChatListItem* header = m_pHeaders[2];
    m_pHeaders[2] = nullptr;
    m_headerPresent[2] = 0;
    RemoveRow(header);
  }
  m_rememberedSession.Empty();
  // Makes OnListResized read the stored width again at the next layout.
  m_listWidth = -1;
  m_starredSelected = m_newChatSelected = m_systemNotificationSelected = 0;
}

// ---- loading ----

void CChatListController::LoadSessions() {
  // Fills the list in a fixed order: starred sessions, the header of category two and the
  // system-notification row, recent sessions, then robots that are not hidden. Pruning comes last,
  // when all the rows are there to be judged.
  ISessionService* service = GetSessionService();
  if (!service || !m_pView) return;
  std::set<Vrel::CStringW> added;
  auto add = [&](const std::vector<Vrel::CStringW>& ids) {
    for (const Vrel::CStringW& id : ids) {
      // The set is shared by the three lists, so a starred chat that is also recent is added in
      // the first and skipped in the second.
      if (id.IsEmpty() || !added.insert(id).second) continue;
      AddSessionRow(id);
    }
  };
  std::vector<Vrel::CStringW> starred;
  service->GetStarredSessionIds(starred);
  add(starred);
  AddCategoryTwoHeader();
  UpdateSystemNotificationRow();
  std::vector<Vrel::CStringW> recent;
  service->GetChatListSessionIds(recent, 1);
  add(recent);
  InvokeEditionHook(24, 13, 1, this);
  std::vector<Vrel::CStringW> robots;
  GetRobotSessionIds(robots, true);
  add(robots);
  PruneRows();
  if (CChatUIManager* manager = GetChatUIManager())
    if (manager->TakeFailedSendRefresh() && m_pView) m_pView->RefreshFailedSendRows();
  if (m_reloadWanted && !m_pruneArmed) ArmTimer(m_pruneTimer, m_pruneArmed, kPruneMs);
}

// Takes out rows whose session no longer belongs in the list: hidden contacts, category-three rows
// whose session left that category, robots in category two that are not ready, contacts in the
// gone state, and pending broadcasts that are not broadcast sessions. Each rule is tried only if
// those before it did not match.
void CChatListController::PruneRows() {
  ISessionService* service = GetSessionService();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!service || !chat || !m_pView) return;
  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  CChatDataManager* data = GetChatDataManager();
  for (int i = m_pView->RowCount() - 1; i >= 0; --i) {
    CChatListItem* row = m_pView->RowAt(i);
    if (!row || row->GetSessionId().IsEmpty()) continue;
    const Vrel::CStringW id = row->GetSessionId();
    const int category = row->GetCategory();
    bool prune = service->IsBuddyHiddenFromChat(id);
    if (!prune) prune = category == 3 && !IsCategoryThreeSession(id);
    if (!prune)
      prune = category == 2 && service->IsRobotBuddy(id) && !IsCategoryThreeSession(id) &&
              !service->IsRobotSessionReady(id);
    if (!prune && messenger) {
      // A contact the messenger does not know is kept by this rule.
      ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(id, 0, 0);
      prune = buddy && buddy->GetAccountStatus() == kAccountStateGone;
    }
    if (!prune)
      prune =
          data && data->IsPending(id, kPendingKindBroadcast) && !service->IsBroadcastSession(id);
    if (!prune) continue;
    // The removal goes through the chat manager and not RemoveRow, so it can change more of the
    // list than this row, or even end the panel. That is why the index is clamped and m_pView
    // tested again below.
    chat->RemoveSession(id, 1, 0);
    i = std::min(i, m_pView ? m_pView->RowCount() : 0);
    if (!m_pView) return;
  }
}

int CChatListController::ClampListWidth(int width) const {
  const int base = m_pView ? m_pView->GetSeparatorWidth() : 0;
  // With a separator 10 wide the limits are 230 and 330: 200 becomes 230, 400 becomes 330 and 250
  // stays.
  if (width < base + kWidthLeast) return base + kWidthLeast;
  return std::min(width, base + kWidthMost);
}

int CChatListController::OnListResized() {
  if (!m_pView || !m_pView->IsLandscapeMode()) return 0;
  // -1 stands for a width that is not known yet. If nothing above 0 is stored it stays -1, the
  // width follows the window, and the store is asked again at the next layout.
  if (m_listWidth == -1) {
    CChatDataManager* data = GetChatDataManager();
    const int stored = data ? data->LoadChatListWidth() : 0;
    if (stored > 0) m_listWidth = ClampListWidth(stored);
  }
  // Called at each layout of the list area: a width set again unchanged would ask for the
  // next layout.
  auto setWidth = [this](int width) {
    if (m_pView->GetFixedWidth() != width) m_pView->SetFixedWidth(width);
  };
  if (m_listWidth != -1) {
    setWidth(m_listWidth);
    return 1;
  }
  const int base = m_pView->GetSeparatorWidth();
  const int window = LogicalWidth(m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr);
  int width = base + kWidthWide;
  // A window 1020 wide gives 220 + 60 / 6 = 230 plus the base, halfway between the two ends. At
  // 960 and below it is 220, and from 1080 on it keeps the 240 set above.
  if (window <= kNarrowWindow) width = base + kWidthLeast;
  else if (window < kWideWindow) width = base + kWidthLeast + (window - kNarrowWindow) / 6;
  setWidth(width);
  return 1;
}

void CChatListController::OnListWidthDragged(int width) {
  m_listWidth = ClampListWidth(width);
  // Each step of the drag starts the timer afresh, so the width is saved once the dragging pauses
  // and not at every step.
  m_widthTimer.Stop();
  m_widthTimer.Start(kWidthMs, this, false);
}

void CChatListController::OnWidthTimer() {
  m_widthTimer.Stop();
  // Reset may have put the width back to -1 since the drag; such a value is not saved.
  if (m_listWidth <= 0) return;
  if (CChatDataManager* data = GetChatDataManager()) data->SaveChatListWidth(m_listWidth);
}
