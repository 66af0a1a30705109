#pragma once
// The chat list's view, on the left of the chat tab: the list control with one row per
// listed session, grouped in three categories that each start with their header row, a
// registry from session id to row, the unread totals the header rows show, and the
// landscape layout and colour theme of the rows. The controller decides which rows exist
// and of what kind; the panel keeps their order inside each category and reports what the
// user did to the controller's event handler.

#include <map>
#include <set>
#include <vector>

#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListRowFacts.h"
#include "chat/list/ChatListUnreadIndex.h"
#include "chat/list/ChatRowMenuRequest.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/NotifyUI.h"
#include "host/MessengerRecords.h"
#include "module/PTUIViewBase.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace Skarn {
class CSafeDrawMenu;
}  // namespace Skarn
namespace DuiLib {
class CPaintManagerUI;
class CControlUI;
class CListUI;
class CScrollBarUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CChatListItem;
class CListUIEx;
class CMsgLoadingItem;
namespace DuiLib {
class CEditUI;
class CListUI;
}  // namespace DuiLib
namespace ns_kavo_messager {
class IMessengerBuddyStore;
}  // namespace ns_kavo_messager
struct tagStringQuad;
class ChatListPanelTestApi;

class CChatListPanel : public CPTUIViewBase,
                       public DuiLib::CHorizontalLayoutUI,
                       public DuiLib::IMessageFilterUI,
                       public Skarn::IDrawMenuSink,
                       public Skarn::IDrawEntireMenuMouseSink,
                       public DuiLib::INotifyUI,
                       public Vrel::CTimerProc {
 public:
  static constexpr UINT kViewId = 12;
  static constexpr int kCategoryCount = 3;
  // The messenger's map of failed sends is asked again this long after it could not be read.
  static constexpr UINT kFailedSendRetryMs = 2000;
  // A row registered under its session id followed by this is a substitute row.
  static constexpr const WCHAR* kSubstituteSuffix = u"_substitute";
  // The waiting id of an opened system-notification row.
  static constexpr const WCHAR* kSystemNotificationId = u"special_session_system_notification";
  // DuiLib timers on the panel control.
  static constexpr UINT kScrollStopTimerId = 1002;
  static constexpr UINT kScrollStopMs = 1000;
  static constexpr UINT kResizeTimerId = 1003;
  static constexpr UINT kResizeMs = 100;
  static constexpr UINT kNewChatMenuTimerId = 1004;
  // The list's own timers.
  static constexpr UINT kScrollBarMs = 300;
  static constexpr UINT kVisibleRowsMs = 500;
  static constexpr UINT kFocusLostMs = 10;
  static constexpr UINT kOpenRowMs = 50;
  // At most this many ids join the presence subscription in one pass.
  static constexpr size_t kMaxPresenceIds = 500;

  // The three counts of the session rows of one category.
  struct CategoryTotals {
    int unread = 0;
    int badge = 0;
    int priority = 0;
  };

  // Builds the list's layout into the panel with the builder callback (the callback makes
  // the module's own controls, such as the list control), and watches the manager's
  // messages and notifications.
  CChatListPanel(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CChatListPanel() override;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void Notify(DuiLib::TNotifyUI& msg) override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  void OnTimer(Vrel::CTimerID* timer) override;
  // Shows or hides the list's scroll bar (the panel's own bar is the list's).
  void ShowVScrollBar(bool show);

 private:
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }

 public:
  CListUIEx* GetList() const { return m_pList; }

  // ---- rows ----
  // A new row on the panel's manager, with the panel's layout, the kind (outside 1-11: 2)
  // and the row metrics; not yet in the list.
  CChatListItem* CreateRow(int kind);
  // Inserts the row at the end of its category's block; a header docks at the top edge.
  void AddRow(CChatListItem* row);
  // Removes (and so deletes) the row; false when the list did not hold it.
  bool RemoveRow(CChatListItem* row);
  // The row registered for the session (or its substitute row); the contact requests'
  // session id finds the system-notification row, which is not registered.
  CChatListItem* FindItemForSession(const WCHAR* sessionId, bool substitute = false) const;
  CChatListItem* RowAt(int index) const;
  int IndexOfRow(CChatListItem* row) const;
  int RowCount() const;
  CChatListItem* GetSelectedRow() const;
  CChatListItem* FindRowOfKind(int kind) const;
  // The first session row at or after the index, else the nearest one before it.
  CChatListItem* FindSessionRowNear(int index) const;
  // The controller's header row of the category (1-3), null for other values.
  CChatListItem* GetCategoryHeader(int category) const;
  // Rows between the category's header and the next header (or the list's end); -1 for a
  // category outside 1-3 or without its header.
  int CountRowsOfCategory(int category) const;
  // Selects the row (unfolding its category first when expand is set); its index or -1.
  int SelectRow(CChatListItem* row, bool expand);
  // Selects without focus and without the selection notification; -1 clears.
  void SelectIndex(int index, bool ensureVisible);
  // Sorts the session rows of the category's block; the header stays first.
  void SortCategory(int category);
  // Puts the category's rows whose sort facts changed back in place, each by binary search
  // over the others, which keep their order; the whole block is sorted instead while its
  // order is not kept yet or many rows changed.
  void SortChangedRows(int category);
  // A row's sort facts changed (its owner is this panel): it waits to be placed again.
  void OnRowOrderStale(CChatListItem* row);
  void ToggleCategoryRows(int category);
  void SetRowTouched(CChatListItem* row, bool touched);
  bool IsRowTouched(CChatListItem* row) const;
  bool IsSessionTouched(const WCHAR* sessionId) const;
  void ApplyRowMetrics(CChatListItem* row) const;

  // Opens the row's session 50 ms later (at once for the hub's listeners:
  // kNotifyChatListSearchEnded goes first); the system-notification row waits under its own id.
  void OpenRow(CChatListItem* row);
  void OpenSession(const WCHAR* sessionId);

 private:
  const Vrel::CStringW& GetWaitingSessionId() const { return m_waitingId; }

 public:
  void StopNewChatMenuTimers();

  // ---- presence ----
  // The scroll stop's pass: the visible rows' ids join the messenger's presence list.
  void UpdateVisiblePresence();
  // The hub asks every view for the ids it shows; refill answers with the visible rows,
  // else the ids already subscribed are handed back to the messenger.
  void ResubscribePresence(ns_kavo_messager::IdList& ids, bool refill);
  void RefreshVisibleRowsPresence();
  void OnBuddyPresenceChanged(const WCHAR* jid);

 private:
  const ns_kavo_messager::IdList& GetSubscribedPresence() const { return m_subscribed; }
  bool IsMouseInList() const { return m_mouseInList; }

 public:
  // ---- categories ----
  bool IsCategoryExpanded(int category) const;
  // The controller writes the flag back when the user folds or unfolds a header.
  void SetCategoryExpanded(int category, bool expanded);
  // Rows of the category in the list, its header included; -1 before its header came.
  int GetCategoryRowCount(int category) const;
  CategoryTotals GetCategoryTotals(int category) const;
  // Category 2 puts unread rows first while the option is on.
  bool IsCategoryOptionOn() const { return m_categoryOption; }
  void SetCategoryOption(bool on);

  // ---- totals and refresh passes ----
  void RecountCategoryTotals();
  // Category 0 recounts the three categories at once.
  void RecountCategoryTotal(int category);
  // Brings the totals up to date with these rows alone: what each held when last counted
  // goes out and what it holds now comes in (a full recount while none was kept yet).
  void RecountRows(const std::vector<CChatListItem*>& rows);
  void UpdateCategoryHeaders();
  void RefreshRowDisplay(bool displayFlag, const WCHAR* sessionId);
  bool GetDisplayFlag() const { return m_displayFlag; }
  void RefreshAllUnread();
  void RecheckAllUnread();
  void ResetUnreadHighlights();
  // Rows whose name changed to a non-empty one refresh it; their registry keys go into the
  // set.
  void RefreshChangedNames(std::set<Vrel::CStringW>& changed);
  void RefreshRowById(const WCHAR* sessionId);
  void RefreshFailedSendRows();
  // Portrait layout only: rows whose last message came from one of the ids.
  void RefreshRowsOfSenders(const std::set<Vrel::CStringW>& senderIds);

  // ---- layout, selection state, theme ----
  int GetSeparatorWidth() const;
  bool IsIndexVisible(int index) const;
  void SetLandscapeMode(bool landscape);
  bool IsLandscapeMode() const { return m_landscape; }
  // 1 light, 2 dark, 3 deep dark.
  void SetTheme(int theme);

 private:
  int GetTheme() const { return m_theme; }
  const Vrel::CStringW& GetSelectedSessionId() const { return m_selectedId; }

 public:
  void SetSelectedSessionId(const WCHAR* sessionId) { m_selectedId = sessionId ? sessionId : u""; }

  // ---- unread arrows and keyboard navigation ----
  // The directions in which the arrows count: the rows above the view and those below it.
  static constexpr int kCountAbove = 1;
  static constexpr int kCountBelow = 3;
  // How a row's context menu was asked for: the keyboard or the row's button (at the row),
  // or the pointer (at the cursor).
  static constexpr int kMenuByButton = 1;
  static constexpr int kMenuByPointer = 2;
  static constexpr int kMenuByKey = 3;
  // Each arrow shows while unread rows lie beyond its edge of the view, with their count.
  void UpdateUnreadArrows();
  // The unread count of the rows beyond one edge of the view; the counted rows' indexes go
  // into indexes, in list order. A walk over those rows: for the arrows' clicks.
  int CountUnreadOutside(int direction, std::vector<int>& indexes);
  int CountUnreadInRange(int first, int last, std::vector<int>& indexes, int direction);
  // The same count read from the kept badges by place, without a walk: what the arrows show.
  int CountKeptUnreadOutside(int direction) const;
  int CountKeptUnreadInRange(int first, int last, int direction) const;
  int CountHeaderRows(int first, int last, bool forward) const;
  static Vrel::CStringW FormatArrowText(int count);
  void LayoutArrowButton(DuiLib::CControlUI* button, int width, const Vrel::CStringW& text,
                         bool up);
  void OnUnreadUpClick();
  void OnUnreadDownClick();
  void UnreadStateAt(int index, bool& above, bool& below);
  // Scrolls the row into view, a row's height short of the edge beyond which more unread
  // rows wait.
  void ScrollToRow(int index);
  void ScrollRowBelowHeaders(int index);
  void AlignRowBelow(DuiLib::CControlUI* row, DuiLib::CControlUI* anchor);
  // Selects the next selectable row in the key's direction (over at most three headers)
  // and returns it; wrap: the result list's move, which may go over the ends.
  CChatListItem* MoveSelection(DuiLib::CListUI* list, UINT key, bool wrap);
  void MoveListSelection(DuiLib::CListUI* list, UINT key);
  int FindSelectableRow(int start, bool forward) const;
  // The first hovered row, which becomes the keyboard cursor; -1 without one.
  int FindHoveredRow();
  bool IsSelectedRowPartFocused() const;
  bool HasFocusedHeaderPart() const;
  void FocusList();
  bool IsListFocused() const;

 private:
  int GetKeyboardCursor() const { return m_keyboardCursor; }

 public:
  // The shortcuts: closes the selected row when nothing of it is unread; selects (and in
  // landscape layout opens) the session above or below.
  void CloseSelectedRow();
  void SelectAdjacentSession(bool up);
  void ShowRowContextMenu(CChatListItem* row, int how);
  // What the screen reader hears of the newly selected row: its place, and its category
  // when the selection entered it.
  void AnnounceSelection(CChatListItem* oldRow, CChatListItem* newRow);
  void ClearRowCurrentMark();
  // ---- history and new-chat menus ----
  // The new-chat menu's commands, and the history menu's first (its items count on from it).
  static constexpr UINT kCommandNewChat = 96;
  static constexpr UINT kCommandCreateChannel = 97;
  static constexpr UINT kCommandJoinChannel = 98;
  static constexpr UINT kFirstHistoryCommand = 10000;
  // A press on back or forward held this long opens the history menu instead.
  static constexpr UINT kHistoryPressMs = 400;
  // The two menus every chat list of the module shares: made by the first list's init,
  // destroyed with the last list; null outside that time.
  static Skarn::CSafeDrawMenu* GetHistoryMenu();
  static Skarn::CSafeDrawMenu* GetNewChatMenu();

 private:
  static int GetSharedMenuUseCount();

 public:
  void CreateSharedMenus();
  void ReleaseSharedMenus();
  // Closes both menus when shown and leaves them without a sink.
  void CloseSharedMenus();
  // The add button (client pixels) the new-chat menu drops from.
  void SetNewChatMenuAnchor(const RECT& anchor) { m_newChatAnchor = anchor; }
  void ShowNewChatMenu();
  void CloseNewChatMenu();
  // The new-chat menu closes a second after the pointer left the add button.
  void StartNewChatMenuTimer();
  void OnMenuCommand(int id) override;
  // The buttons follow the layout, the theme and where the current session stands in the
  // chat manager's visit history.
  void UpdateHistoryButtons();
  // Drops the recently used sessions from the focused back or forward button.
  void ShowHistoryMenu();
  // The session one step back or forward opens when its button is enabled.
  void OpenBackSession();
  void OpenForwardSession();
  // The step of the button the pointer is over.
  void OpenPressedHistoryButton();
  // The shortcut text joins the tooltip of the back button (back) or else of the forward one.
  void SetHistoryShortcutHints(bool back, bool forward, const Vrel::CStringW& text);

 private:
  const Vrel::CStringW& GetBackSessionId() const { return m_backId; }
  const Vrel::CStringW& GetForwardSessionId() const { return m_forwardId; }

 public:
  // ---- search ----
  // The search box filters contacts, groups and channels as the user types: the local
  // search answers first, a server search of contacts follows for keys long enough, and
  // the results replace the session list until the box is emptied.
  static constexpr UINT kServerSearchTimerId = 1006;
  static constexpr UINT kServerSearchMs = 500;
  static constexpr UINT kSearchTextMs = 300;
  static constexpr UINT kSearchFocusMs = 100;
  static constexpr UINT kSearchNamesMs = 100;
  // The most result rows shown at once.
  static constexpr int kMaxSearchRows = 257;
  // Where the contact requests' entry stands among the results (the 7th place).
  static constexpr size_t kContactRequestPlace = 6;
  // The shortcut's text beside the box, and in the box's accessible prefix.
  void SetSearchShortcutHint(const WCHAR* text);
  void FocusSearchBox();
  // The search-text timer's run: the backend's search of the trimmed text, or the results
  // at once for an empty one.
  void StartSearch();
  void UpdateSearchResults();
  // The messenger's answer to a contact search, the record naming the key (third).
  void OnServerSearchResult(int error, const tagStringQuad* record);
  void RefreshSearchAfterChange();
  void RerunSearch(const Vrel::CStringW& text);
  // Buddy data arrived: the result row of the id takes the buddy's name.
  void UpdateSearchRowName(const WCHAR* id);
  void SelectSearchRow(CChatListItem* row);
  void SelectSearchRowById(const WCHAR* id);
  void SelectFirstSearchRow();
  Vrel::CStringW GetSelectedSearchId() const;
  void ShowSearchMode(bool on);
  void OnCancelSearch();
  // Escape while the box has the focus: an empty box gives the focus up, else the results
  // are hidden, else the box is emptied. False when the box does not have the focus.
  bool OnSearchEscape();
  // The request id of the running local search ("default_local_req" when the backend
  // refused it).
  const Vrel::CStringW& GetSearchRequestId() const { return m_searchRequestId; }
  void ClearSearchRequestId() { m_searchRequestId.Empty(); }

 private:
  int GetSearchResultCount() const { return m_searchResultCount; }

 public:
  CChatListPanel(const CChatListPanel&) = delete;
  CChatListPanel& operator=(const CChatListPanel&) = delete;

 private:
  friend class ChatListPanelTestApi;

  // The sort keys of one row, read once before a sort so that the order cannot change while
  // the rows are compared.
  struct SortKey {
    CChatListItem* row = nullptr;
    int kind = 0;
    int category = 0;
    int priority = 0;
    int unread = 0;
    int64_t sortTime = 0;
    // The row's own strings: they do not change while a sort runs.
    const Vrel::CStringW* name = nullptr;
    const Vrel::CStringW* sessionId = nullptr;
  };
  static int CompareRows(const SortKey& a, const SortKey& b, bool categoryOption);
  static SortKey SortKeyOf(CChatListItem* row, int category);
  // The places of the category's session rows (after its header); false when it has none.
  bool CategoryBlock(int category, int& first, int& last) const;
  void ForgetStaleRow(CChatListItem* row);
  // What the totals hold of the row goes (sign -1) or comes (+1).
  void AddCounted(CChatListItem* row, int sign);
  static CChatListItem::Counted CountOf(const CChatListItem& row);
  CChatListItem* SystemNotificationRow() const;
  static int CompareRowsThunk(DuiLib::CControlUI* a, DuiLib::CControlUI* b, UINT_PTR data);

  void BindControls();
  void AttachEvents();
  void DetachEvents();
  bool OnListAreaResized(void* param);
  bool OnControlNotify(void* param);
  bool OnListScrollBarEvent(void* param);
  bool OnListScrollNotify(void* param);
  bool OnPanelResized(void* param);
  void OnListNotify(DuiLib::TNotifyUI& msg);
  void OnItemSelected(int index);
  void OnListUpdated();
  void OnOpenRowTimer();
  void OnPanelTimer(UINT timerId);
  // Closes the rows' shared category menu while the list scrolls.
  void CloseRowMenus();
  DuiLib::CScrollBarUI* ListScrollBar(DuiLib::CControlUI* list) const;
  // Each visible row of the list's visible range, in list order.
  template <typename Visit>
  void ForEachVisibleRow(DuiLib::CControlUI* list, Visit visit) const;
  static Vrel::CStringW RegistryKey(CChatListItem* row);
  std::vector<CChatListItem*> RegisteredRows() const;
  void RefreshUnreadParts(CChatListItem* row) const;
  void ResetCategoryTotals(int category);
  void StartFailedSendRetry();

  // What a reader outside the module may ask of the list (GetInterface).
  class Facts : public IChatListPanelFacts {
   public:
    explicit Facts(const CChatListPanel& panel) : m_panel(panel) {}
    std::u16string GetCurrentSessionId() const override;
    std::u16string GetRowSessionId(int index) const override;
    bool IsRowCurrent(int index) const override;
    std::u16string GetHistoryStepId(bool back) const override;
    std::u16string GetSearchRowSessionId(int index) const override;

   private:
    const CChatListPanel& m_panel;
  };
  Facts m_facts{*this};
  DuiLib::CPaintManagerUI* m_pPaintManager;
  CListUIEx* m_pList = nullptr;
  DuiLib::CControlUI* m_pSeparator = nullptr;
  DuiLib::CControlUI* m_pSessionListArea = nullptr;
  DuiLib::CControlUI* m_pSearchListArea = nullptr;
  DuiLib::CControlUI* m_pSearchList = nullptr;
  DuiLib::CControlUI* m_pAllArea = nullptr;
  DuiLib::CControlUI* m_pSearchPanel = nullptr;
  DuiLib::CControlUI* m_pArrowUp = nullptr;
  DuiLib::CControlUI* m_pArrowDown = nullptr;
  DuiLib::CControlUI* m_pShortcutHint = nullptr;
  DuiLib::CControlUI* m_pSearchBox = nullptr;
  DuiLib::CControlUI* m_pCancelSearch = nullptr;
  DuiLib::CControlUI* m_pHistoryPanel = nullptr;
  DuiLib::CControlUI* m_pPrevious = nullptr;
  DuiLib::CControlUI* m_pNext = nullptr;
  DuiLib::CControlUI* m_pNoResultPanel = nullptr;
  DuiLib::CControlUI* m_pNoResultLabel = nullptr;
  DuiLib::CControlUI* m_pNoResultLine = nullptr;
  DuiLib::CControlUI* m_pLoadingHolder = nullptr;
  std::map<Vrel::CStringW, CChatListItem*> m_rows;
  std::map<int, int> m_categoryCounts;
  bool m_expanded[kCategoryCount] = {true, true, true};
  std::map<int, int> m_unreadTotals;
  std::map<int, int> m_badgeTotals;
  std::map<int, int> m_priorityTotals;
  // The totals equal what the rows last counted hold (a full recount since the rows came).
  bool m_totalsKept = false;
  // Rows whose sort facts changed since they were placed, and the categories whose other
  // rows are in order.
  std::vector<CChatListItem*> m_orderStaleRows;
  bool m_orderKept[kCategoryCount] = {false, false, false};
  std::map<Vrel::CStringW, UINT> m_touchTimes;
  Vrel::CStringW m_selectedId;
  bool m_landscape = false;
  int m_theme = 1;
  bool m_categoryOption = false;
  bool m_displayFlag = false;
  Vrel::CTimerID m_failedSendTimer;
  Vrel::CTimerID m_scrollBarTimer;
  Vrel::CTimerID m_visibleRowsTimer;
  Vrel::CTimerID m_focusLostTimer;
  Vrel::CTimerID m_openRowTimer;
  bool m_mouseInList = false;
  Vrel::CStringW m_waitingId;
  ns_kavo_messager::IdList m_subscribed;
  // ---- unread arrows and keyboard navigation ----
  friend class ChatListNavigationTestApi;
  DuiLib::CListUI* ResultList() const;
  DuiLib::CListUI* TargetOfKeys(bool forMove);
  void RestartResizeTimer();
  void OnReturnKey(WPARAM key);
  bool OnArrowKey(WPARAM key);
  void OnRightKey();
  void OnLeftKey();
  int m_keyboardCursor = -1;
  // The rows' badges by place for the arrows, built again once the rows or their badges
  // changed (the rows' change count, the row count) and read as kept otherwise.
  void KeepUnreadIndex() const;
  // The row at the view's edge counts while no more than half of it is in view beyond what
  // the docked headers of the range may cover.
  bool EdgeRowCounts(const CChatListItem& row, int first, int last, bool down) const;
  mutable CChatListUnreadIndex m_unreadIndex;
  mutable unsigned m_unreadIndexChanges = 0;
  // The menu the last request for a row's context menu asked for.
  ChatRowMenuRequest m_rowMenuRequest;
  // ---- history and new-chat menus ----
  bool OnHistoryButtonEvent(void* param);
  void OnHistoryButtonClick();
  void OnHistoryPressTimer();
  void FillNewChatMenu(Skarn::CSafeDrawMenu& menu) const;
  void RestyleHistoryButtons();
  // The menu's point below the control: pixels from its corner, as logical screen units.
  POINT MenuPointAt(const RECT& rc, int offsetX, int offsetY) const;
  Vrel::CStringW m_backId;
  Vrel::CStringW m_forwardId;
  Vrel::CTimerID m_historyPressTimer;
  // A press on back or forward that has not yet become a long press.
  bool m_historyPressArmed = false;
  // This panel counts among the shared menus' users.
  bool m_holdsSharedMenus = false;
  RECT m_newChatAnchor = {0, 0, 0, 0};

  // ---- search ----
  void BindSearchControls();
  void AttachSearchEvents();
  void DetachSearchEvents();
  void StopSearchTimers();
  // True for a timer of the search, which it then handles.
  bool OnSearchTimer(Vrel::CTimerID* timer);
  // The window-wide focus moves: a control outside the panel ends the search mode shortly.
  void OnSearchFocusNotify(DuiLib::TNotifyUI& msg);
  bool OnSearchBoxNotify(void* param);
  bool OnSearchBoxEvent(void* param);
  bool FilterSearchListKeys(void* param);
  void StyleSearchBox();
  void StartServerSearchTimer();
  void StopServerSearchTimer();
  void OnServerSearchTimer();
  int BuildSearchRows();
  void FillSearchRow(CChatListItem* row, const Vrel::CStringW& id, int kind);
  int SearchRowKind(const Vrel::CStringW& id) const;
  void ShowNoResult(bool show);
  void AnnounceResultCount(int count);
  bool HasHiddenOnlyResults() const;
  void ShowLoadingRow();
  void RemoveLoadingRow();
  bool IsLoadingShown() const;
  void ResetSearchRowHover();
  int VisibleSearchRowCount() const;
  DuiLib::CListUI* SearchList() const;
  CChatListItem* SearchRowAt(int index) const;
  DuiLib::CEditUI* SearchEdit() const;
  Vrel::CStringW TrimmedSearchText() const;
  bool IsSearchListShown() const;

  Vrel::CStringW m_searchText;
  bool m_hasSearchText = false;
  std::set<Vrel::CStringW> m_resultIds;
  Vrel::CStringW m_searchRequestId;
  ns_kavo_messager::IMessengerBuddyStore* m_pServerResult = nullptr;
  std::set<Vrel::CStringW> m_hiddenIds;
  int m_buddyResults = 0;
  int m_groupResults = 0;
  int m_plainResults = 0;
  int m_channelResults = 0;
  int m_searchResultCount = 0;
  bool m_serverSearchTimerOn = false;
  CMsgLoadingItem* m_pLoadingRow = nullptr;
  Vrel::CTimerID m_searchTextTimer;
  Vrel::CTimerID m_searchFocusTimer;
  Vrel::CTimerID m_searchNamesTimer;
};
