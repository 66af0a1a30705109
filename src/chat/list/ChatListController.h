#pragma once
// The chat list's controller, child 12 of the chat page. It owns the list's view, the chat
// list panel, and decides which rows the list holds: one row per listed session, a header
// per category (1 starred, 2 the other sessions, 3 robot sessions) and the special rows
// (starred messages, all files, new chat, system notifications). Changes reach it as the
// chat manager's session change reasons, hub notifications and the view's events; it
// batches them into queues that one-shot timers drain. The panel owns the rows' order.

#include <set>
#include <vector>

#include "chat/list/ChatListItem.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/PTUIControllerBase.h"
#include "module/PTUIDataModelBase.h"
#include "module/PTUIDataSourceBase.h"
#include "module/PTUIEventHandlerBase.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CChatListItem;
class CChatListPanel;
class ChatListControllerTestApi;
struct tagStringQuad;

// The list's event handler: the base's view events, and the two reports of the list's
// width that the panel makes.
class CChatListEventHandler : public CPTUIEventHandlerBase {
 public:
  // The user dragged the list's splitter to this width: kept clamped and saved 3 s later.
  virtual void OnListWidthDragged(int width) = 0;
  // The list area changed size: in landscape layout the panel takes its width; 0 without a
  // view or outside landscape layout.
  virtual int OnListResized() = 0;
};

class CChatListController : public CPTUIControllerBase,
                            public CChatListEventHandler,
                            public IChatListItemAccEventSink,
                            public CPTUIDataSourceBase,
                            public INotifcationHandler,
                            public Vrel::CTimerProc {
 public:
  static constexpr UINT kControllerId = 12;
  // Row kinds and categories as this controller gives them.
  enum RowKind {
    kKindHeader = 1,
    kKindBuddy = 2,
    kKindGroupChat = 3,
    kKindChannel = 4,
    kKindRoom = 5,
    kKindStarred = 6,
    kKindOwn = 7,
    kKindAllFiles = 8,
    kKindNewChat = 9,
    kKindSystemNotification = 10,
    kKindDirectory = 11,
  };
  static constexpr UINT kRefreshMs = 1000;
  static constexpr UINT kRefreshFastMs = 200;
  static constexpr UINT kReloadMs = 1000;
  static constexpr UINT kListedMs = 5000;
  static constexpr UINT kPruneMs = 2000;
  static constexpr UINT kPresenceMs = 1000;
  static constexpr UINT kNameMs = 1000;
  static constexpr UINT kRemoveMs = 1000;
  static constexpr UINT kWidthMs = 3000;
  static constexpr UINT kTipMs = 3000;

  explicit CChatListController(CPTUIControllerBase* owner);
  ~CChatListController() override;

  // A list control for "ListEx"; nothing else.
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // Makes the panel once, on the first paint manager it is given.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  CPTUIViewBase* GetView() override;
  CChatListPanel* GetPanel() const { return m_pView; }
  // The panel goes: the controller forgets it.
  void OnViewDestroyed();

  // ---- queries ----
  bool IsSessionListed(const WCHAR* sessionId) const;
  CChatListItem* FindRow(const WCHAR* sessionId) const;
  CChatListItem* FindCategoryHeader(int category) const;
  CChatListItem* GetCategoryHeader(int category) const;
  bool HasCategoryHeader(int category) const;
  void ExpandCategory(int category);
  CChatListItem* CreateRowOfKind(int kind);
  bool HasSessionRows() const;
  bool IsOwnSession(const WCHAR* sessionId) const;
  bool IsStarredSession(const WCHAR* sessionId) const;
  bool IsCategoryThreeSession(const WCHAR* sessionId) const;
  bool IsHiddenSession(const WCHAR* sessionId) const;
  bool IsBuddySession(const WCHAR* sessionId) const;
  bool IsGroupSession(const WCHAR* sessionId) const;
  bool IsGroupChat(const WCHAR* sessionId) const;
  bool IsRoomBuddy(const WCHAR* sessionId) const;
  bool IsChannel(const WCHAR* sessionId) const;
  bool HasPublicSign(const WCHAR* sessionId) const;
  bool IsDirectorySession(const WCHAR* sessionId) const;
  bool HasCategoryOneContent() const;
  bool IsStarredRowWanted() const;
  bool IsAllFilesRowWanted() const;
  bool IsContactRequestInCategoryOne() const;
  // A robot session with no messages waiting that the user hid from the list.
  bool IsHiddenRobotSession(const WCHAR* sessionId) const;
  bool IsInCategoryOne(const WCHAR* sessionId) const;
  // The messenger's robot sessions, in its order; withoutHidden leaves out those the user
  // hid while they wait for nothing.
  void GetRobotSessionIds(std::vector<Vrel::CStringW>& ids, bool withoutHidden) const;
  void GetListedSessionIds(std::vector<Vrel::CStringW>& ids) const;

 private:
  // The remembered selection: a session id (maybe with "_substitute"), or empty for a
  // special row.
  const Vrel::CStringW& GetSelectedId() const { return m_rememberedSession; }

 public:
  // ---- session rows ----
  CChatListItem* AddSessionRow(const WCHAR* sessionId);
  CChatListItem* CreateSessionRow(const WCHAR* sessionId);
  void InsertRow(CChatListItem* row);
  void AddSessionRowAndShow(const WCHAR* sessionId, int select);
  void AddContactRequestRow(const WCHAR* sessionId);
  void RemoveRow(CChatListItem* row);
  // withSubstitute: the session's substitute row goes too.
  void RemoveSessionRow(const WCHAR* sessionId, int withSubstitute);
  void RemoveAllSessionRows();
  void SelectAfterRemoval(CChatListItem* row, bool open);
  void SetRowDraftTime(const WCHAR* sessionId, bool hasDraft, int64_t draftTime);

  // ---- selection ----
  void RememberSelection(const WCHAR* sessionId, bool substitute);
  void RestoreSelection();
  void SelectSessionRow(const WCHAR* sessionId, int scroll);
  // The shown chat has no row (a chat without messages is not listed): nothing stays
  // selected, and the chat's row is selected once it joins.
  void ShowSessionWithoutRow(const WCHAR* sessionId);
  // The shown chat joins the list, selected, once the backend holds it as one of the user's
  // chats (its first message); any other chat waits for the list's own refresh.
  void ListShownSessionIfNew(const WCHAR* sessionId);
  void OpenRow(CChatListItem* row);

  // ---- special rows and headers ----
  void AddStarredRow();
  void RemoveStarredRow();
  void SelectStarredRow();
  bool HasStarredRow() const { return m_starredRowPresent != 0; }
  void AddAllFilesRow();
  void RemoveAllFilesRow();
  void SelectAllFilesRow();
  bool HasAllFilesRow() const { return m_allFilesRowPresent != 0; }
  CChatListItem* AddNewChatRow();
  void RemoveNewChatRow();
  void SelectNewChatRow();

 private:
  bool HasNewChatRow() const { return m_newChatRowPresent != 0; }

 public:
  void AddCategoryOneHeader();
  void AddCategoryTwoHeader();
  void AddCategoryThreeHeader();
  void RemoveCategoryOneHeader();
  void AddSystemNotificationRow();
  void RemoveSystemNotificationRow();
  void SelectSystemNotificationRow();
  void RefreshSystemNotificationRow();
  void UpdateSystemNotificationRow();
  void ReplaceContactRequestRow(const WCHAR* sessionId);
  bool HasSystemNotificationRow() const { return m_systemNotificationRowPresent != 0; }
  CChatListItem* GetSystemNotificationRow() const { return m_pSystemNotificationRow; }
  // Every row goes; the remembered selection and the list width start again.
  void Reset();

  // ---- loading ----
  void LoadSessions();
  void PruneRows();
  int ClampListWidth(int width) const;

 private:
  int GetListWidth() const { return m_listWidth; }

 public:
  // ---- updates ----
  void UpdateSessionRow(const WCHAR* sessionId, int reason);
  void QueueRowRefresh(const WCHAR* sessionId);
  void ArmRefresh(bool fast);
  // prune: rows whose session left the lists go 2 s after the load; atOnce: no delay.
  void ScheduleReload(int prune, int atOnce);
  bool IsReloadScheduled() const { return m_reloadArmed != 0; }
  void ReloadSessionRow(const WCHAR* sessionId, CChatListItem* row, bool keepOpen);
  void UpdateStarredMembership(const WCHAR* sessionId);
  void SyncStarredSessions();
  // The keyboard's back (back) or forward step, in landscape layout while the list shows.
  void NavigateHistory(bool back);
  void OnRefreshTimer();
  void RederiveRowKind(CChatListItem* row);
  void ReloadList();
  void HideUnlistedRows();
  void UpdateCategoryTipLater();
  // Started by the page controller's tip timer, once.
  void StartTipTimer();
  void ClearWaitForFirstTip() { m_waitForFirstTip = 0; }

  // Set before a docked-out session's row goes: the row after it is selected.
  void SetSelectNext(bool selectNext) { m_selectNext = selectNext ? 1 : 0; }
  void SetDockingOut(bool dockingOut) { m_dockOutInProgress = dockingOut ? 1 : 0; }

 private:
  bool IsSelectNext() const { return m_selectNext != 0; }
  bool IsDockingOut() const { return m_dockOutInProgress != 0; }

 public:
  // ---- CChatListEventHandler ----
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  void OnListWidthDragged(int width) override;
  int OnListResized() override;
  // ---- IChatListItemAccEventSink ----
  void OnItemFocusLost() override;
  // ---- INotifcationHandler ----
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // ---- Vrel::CTimerProc ----
  void OnTimer(Vrel::CTimerID* timer) override;

  // The close-chat command of a row, as the row's own close button closes it.
  void CloseSessionRow(CChatListItem* row) { OnRowClosed(row); }

 private:
  // The row (or none) alone marked as the shown chat; the special pages are no longer shown.
  void MakeCurrentRow(CChatListItem* row);
  friend class ChatListControllerTestApi;

  int CategoryThreeCheck(const WCHAR* sessionId) const;
  int DeriveKind(const WCHAR* sessionId) const;
  CChatListItem* MakeSpecialRow(int kind, int category, UINT titleId);
  void RemoveSpecialRow(CChatListItem*& row, BYTE& present);
  void SelectSpecialRow(CChatListItem* row);
  void RemoveCategoryOneHeaderIfUnwanted();
  void OnFirstCategoryTwoRow();
  bool ListHasFocus() const;
  void DrainRefreshQueue();
  void RecountAndUpdateHeaders();
  void OnViewInit();
  void OnRowClosed(CChatListItem* row);
  void OnHeaderAdd(CChatListItem* row);
  void OnHeaderToggled(CChatListItem* row);
  // The new-chat menu drops from the header's add button.
  void ShowNewChatMenuAt(CChatListItem* header);
  void OnNewChatFromMenu();
  void OnSelectionMoved(const WCHAR* previousId);
  void OnRowActivated(CChatListItem* row);
  void OnHubUnreadStates(const WCHAR* sessionId);
  void OnHubBuddyRenamed(const tagStringQuad* quad);
  // The search manager's answer (190): the panel's pending request runs its results again.
  void OnHubLocalSearchResult(const WCHAR* requestId);
  // A search result was opened: the panel opens its session, which is then revealed in the
  // session list.
  void OnSearchRowActivated(CChatListItem* row);
  void OnHubAlertWatch(const ns_kavo_messager::IdSet* ids, int all);
  void OnHubGroupsReloaded();
  void OnHubTheme(int value);
  void OnHubLandscape(int on);
  void OnListedTimer();
  void OnPruneTimer();
  void OnPresenceTimer();
  void OnNameTimer();
  void OnRemoveTimer();
  void OnWidthTimer();
  void ArmTimer(Vrel::CTimerID& timer, BYTE& armed, UINT ms);
  void ScrollToRow(CChatListItem* row);

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  CChatListPanel* m_pView = nullptr;  // owned by the control tree
  CPTUIDataModelBase* m_pDataModel = nullptr;
  Vrel::CTimerID m_refreshTimer;
  BYTE m_refreshArmed = 0;
  Vrel::CTimerID m_reloadTimer;
  BYTE m_reloadArmed = 0;
  BYTE m_reloadWanted = 0;
  Vrel::CTimerID m_listedTimer;
  BYTE m_listedArmed = 0;
  Vrel::CTimerID m_pruneTimer;
  BYTE m_pruneArmed = 0;
  Vrel::CStringW m_rememberedSession;
  BYTE m_starredSelected = 0;
  BYTE m_allFilesSelected = 0;
  BYTE m_newChatSelected = 0;
  BYTE m_systemNotificationSelected = 0;
  BYTE m_starredRowPresent = 0;
  BYTE m_allFilesRowPresent = 0;
  BYTE m_newChatRowPresent = 0;
  int m_theme = 1;
  BYTE m_settingsDisplayFlag = 0;
  BYTE m_headerPresent[3] = {0, 0, 0};
  CChatListItem* m_pHeaders[3] = {nullptr, nullptr, nullptr};
  std::set<Vrel::CStringW> m_refreshQueue;
  std::set<Vrel::CStringW> m_senderQueue;
  std::set<Vrel::CStringW> m_presenceQueue;
  Vrel::CTimerID m_presenceTimer;
  BYTE m_presenceArmed = 0;
  Vrel::CTimerID m_nameTimer;
  Vrel::CTimerID m_removeTimer;
  BYTE m_removeArmed = 0;
  std::set<Vrel::CStringW> m_listedIds;
  std::set<Vrel::CStringW> m_categoryOneIds;
  BYTE m_systemNotificationRowPresent = 0;
  CChatListItem* m_pSystemNotificationRow = nullptr;
  Vrel::CStringW m_sessionToReveal;
  int m_dockOutInProgress = 0;
  int m_listWidth = -1;
  Vrel::CTimerID m_widthTimer;
  CChatListItem* m_pRowBeingOpened = nullptr;
  int m_waitForFirstTip = 1;
  Vrel::CTimerID m_tipTimer;
  int m_firstCategoryTwoRowSeen = 0;
  int m_firstCategoryThreeRowSeen = 0;
  int m_selectNext = 1;
  // The special rows that are not headers.
  CChatListItem* m_pStarredRow = nullptr;
  CChatListItem* m_pAllFilesRow = nullptr;
  CChatListItem* m_pNewChatRow = nullptr;
};
