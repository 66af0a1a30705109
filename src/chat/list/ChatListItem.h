#pragma once
// One row of the chat list: a chat session, one of the special pages (starred messages, all
// files, new chat, system notifications) or the header of a category of sessions. The list
// panel creates, places and reuses rows; the list controller decides their kind and tells
// them when their session changed. A row reads what it shows from the session service and
// the backend at the moment it refreshes and keeps only what others compare: the counts,
// the times and the flags.

#include <map>
#include <memory>
#include <vector>

#include "chat/list/ChatListItemAnnouncer.h"
#include "chat/list/ChatListRowFacts.h"

#include "controls/ListUIEx.h"
#include "duilib/DialogBuilderCallback.h"
#include "duilib/ListUI.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

class CChatListPanel;
class CPTUIEventHandlerBase;
class CTextMsgEmojiParser;
class CChatListItemTestApi;
namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
}  // namespace DuiLib
namespace Skarn {
class CNewAvatarUI;
}
namespace ns_kavo_messager {
class IMessengerMessage;
class IMessengerSession;
}  // namespace ns_kavo_messager

// Told by a row shortly after the keyboard focus left one of its controls.
class IChatListItemAccEventSink {
 public:
  virtual void OnItemFocusLost() = 0;

 protected:
  ~IChatListItemAccEventSink() = default;
};

class CChatListItem : public DuiLib::CListContainerElementUI,
                      public IDockItem,
                      public DuiLib::IDialogBuilderCallback,
                      public Skarn::IDrawMenuSink,
                      public Vrel::CTimerProc {
 public:
  // What a row shows; any other value given becomes a one-to-one chat.
  enum Kind {
    kKindHeader = 1,
    kKindBuddy = 2,
    kKindGroup = 3,
    kKindChannel = 4,
    kKindRoom = 5,
    kKindStarred = 6,
    kKindSelf = 7,
    kKindAllFiles = 8,
    kKindNewChat = 9,
    kKindSystemNotification = 10,
    kKindDirectory = 11,
  };
  // The list's categories: starred and special rows, the other sessions, robot sessions.
  enum Category { kCategoryNone = 0, kCategoryStarred = 1, kCategoryOther = 2, kCategoryRobot = 3 };
  // The control flag that brings the row the set-cursor events.
  static constexpr UINT kControlFlagSetCursor = 2;

  explicit CChatListItem(DuiLib::CPaintManagerUI* manager);
  // Sets the kind (through SetKind), the category and the session id.
  CChatListItem(DuiLib::CPaintManagerUI* manager, int kind, int category, const WCHAR* sessionId);
  ~CChatListItem() override;

  // ---- the control ----
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void SetVisible(bool visible = true) override;
  void SetInternVisible(bool visible = true) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  // ---- the list item ----
  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;
  // A search-result row while visible, any other row while enabled.
  virtual bool IsSelectable() const;
  // ---- the dialog builder ----
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI* manager) override;
  // ---- the row's timers ----
  void OnTimer(Vrel::CTimerID* timer) override;

  // Prepares the row for another session: every value back to its default.
  void Reset();

  // ---- what the creator sets ----
  void SetKind(int kind);
  int GetKind() const { return m_kind; }
  void SetCategory(int category);
  int GetCategory() const { return m_category; }
  void SetSessionId(const WCHAR* sessionId) { m_sessionId = sessionId ? sessionId : u""; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  // The row's name (a header's text, a special row's title, a session's display name).
  void SetTitle(const WCHAR* title) { m_name = title ? title : u""; }

 private:
  const Vrel::CStringW& GetTitle() const { return m_name; }

 public:
  void SetEventSink(CPTUIEventHandlerBase* sink) { m_pEventSink = sink; }
  void SetAccEventSink(IChatListItemAccEventSink* sink) { m_pFocusLeaveSink = sink; }
  void SetLandscape(bool landscape) { m_landscape = landscape; }

 private:
  bool IsLandscape() const { return m_landscape; }

 public:
  void SetTheme(int theme) { m_theme = theme; }
  // 1 light, 2 dark, 3 deep dark in the landscape layout; always light in portrait.
  int GetTheme() const;
  void SetDisplayFlag(bool flag) { m_displayFlag = flag; }
  bool GetDisplayFlag() const { return m_displayFlag; }
  void SetSearchResultRow(bool searchResult) { m_searchResult = searchResult; }
  bool IsSearchResultRow() const { return m_searchResult; }
  void SetPublicSign(bool publicSign) { m_publicSign = publicSign; }
  bool HasPublicSign() const { return m_publicSign; }
  void SetSubstitute(bool substitute) { m_substitute = substitute; }
  bool IsSubstitute() const { return m_substitute; }
  void SetKindRecheck(int pending) { m_kindRecheck = pending; }
  int GetKindRecheck() const { return m_kindRecheck; }
  // While touched the row sorts at least by the touch time (seconds since 1970).
  void SetTouched(bool touched, DWORD touchTime);
  bool IsTouched() const { return m_touched; }

 private:
  DWORD GetTouchTime() const { return m_touchTime; }

 public:
  // Seconds since 1970: the later of the last message and a saved draft, or a draft's time.
  void SetActivityTime(LONGLONG seconds);
  LONGLONG GetActivityTime() const { return m_activityTime; }
  void SetExpanded(bool expanded) { m_expanded = expanded; }
  bool IsExpanded() const { return m_expanded; }
  bool IsHeaderHovered() const { return m_headerHovered; }
  bool IsRowSelected() const { return m_selected; }
  bool IsRowHovered() const { return m_hovered; }
  bool IsCurrent() const { return m_current; }
  void SetAccSuffix(const WCHAR* suffix) { m_accSuffix = suffix ? suffix : u""; }

  // ---- refresh entry points ----
  // The session service's display name, kept as the row's name; a group that is a channel
  // becomes a channel row.
  void LoadName(Vrel::CStringW& name);
  void RefreshUnreadCounts();
  // The row's three counts from the backend's: the priority count (mentions of the user and
  // messages that override the mute), the badge and the unread count. A silenced session
  // (muted, nothing of priority, no mention of the user) counts nothing; a negative count of
  // the backend counts as 0.
  struct UnreadCounts {
    int total = 0;
    int badge = 0;
    int priority = 0;
  };
  static UnreadCounts ComputeUnreadCounts(int priority, int badge, int unread, bool muted,
                                          bool atMe);
  void RefreshSendFailState();
  void RefreshAll();
  // The row's session is the one the chat page shows now, or no longer.
  void SetCurrent(bool current);
  // Header rows: the category's totals, which the panel sums over the category's rows.
  void SetUnreadCounts(int totalUnread, int badgeCount, int priorityUnread);
  // Header rows: folds or unfolds the category and tells the event sink.
  void ToggleExpanded();

  // ---- the visible elements ----
  void UpdateLayoutByKind();
  void UpdateBkColor();
  void UpdateBackground();
  void UpdateName();
  void UpdateNameColor();
  void UpdateNameToolTip();
  void FitCategoryName();
  void UpdateTime();
  void UpdateLastMessage();
  void UpdateDraftLabel();
  void UpdateMentionLabel();
  void UpdateBadge();
  void UpdateRedDot();
  void UpdateSendFailIcon();
  void UpdateAvailableAlertBell();
  void UpdateDeactivatedIndicator();
  void UpdateCloseButton();
  void UpdateMenuButton();
  void UpdateCategoryControls();
  void UpdateCategoryShowState();
  void UpdateFocusFrameColors();
  void UpdateAvatar();
  void UpdatePresence();

  // ---- queries ----
  // Seconds since 1970 by which the panel orders the row in its category.
  LONGLONG GetSortTime();
  // The last message's time in seconds; for the system-notification row the newest
  // contact request's; 0 when there is none.
  LONGLONG GetLastMessageTime() const;
  // The backend session's own activity time in seconds; 0 without one.
  LONGLONG GetSessionActivityTime() const;
  // Reads the last message and the saved draft again (the later of the two).
  void UpdateActivityTime();
  Vrel::CStringW GetDisplayName() const;
  // The text the row put on its name label, kept beside it: a sort reads it for every row.
  const Vrel::CStringW& GetNameLabelText() const { return m_nameLabelText; }
  Vrel::CStringW GetLastSenderId() const;
  bool IsGroupKind() const { return m_kind == kKindGroup || m_kind == kKindChannel; }
  bool HasFocusedChild() const;
  bool IsAvatarFocused() const;
  bool IsCloseButtonFocused() const;
  bool IsMenuButtonFocused() const;
  ns_kavo_messager::IMessengerSession* GetSession() const;
  int GetTotalUnread() const { return m_totalUnread; }
  int GetBadgeCount() const { return m_badgeCount; }
  // Counts every change of a row's badge count or visibility, in any list: a reader that
  // keeps the badges by place (the unread arrows' index) reads them again when it moved.
  static unsigned GetBadgeChanges() { return s_badgeChanges; }

  // ---- what the owning panel keeps of the row ----
  // The panel that keeps this row's place in its category: told once when a fact the order
  // reads changes (the counts, the name shown, the selection, the touch, the activity), and
  // again only after it placed the row.
  void SetOrderOwner(CChatListPanel* owner);
  CChatListPanel* GetOrderOwner() const { return m_orderOwner; }
  bool IsOrderStale() const { return m_orderStale; }
  void ClearOrderStale() { m_orderStale = false; }
  void MarkOrderStale();
  // What the owner's category totals hold of the row since it last counted it.
  struct Counted {
    int category = 0;
    int unread = 0;
    int badge = 0;
    int priority = 0;
  };
  Counted& CountedInTotals() { return m_counted; }
  int GetPriorityUnread() const { return m_priorityUnread; }

 private:
  bool IsSendFailed() const { return m_sendFailed != 0; }

 public:
  // A number is shown: badge count above 0 and no failed send.
  bool HasBadge() const;
  // Only the dot is shown: unread messages that count for no number, no mention, no failed
  // send; a header only while its category is folded and the header not hovered.
  bool IsRedDotOnly() const;
  bool ShouldShowAddButton() const;

 private:
  const Vrel::CStringW& GetTimeText() const { return m_timeText; }
  const Vrel::CStringW& GetLastMessageLine() const { return m_lastMessageText; }

 public:
  // ---- events ----
  // Notify messages of the row itself, its four buttons, its avatar and its collapse icon.
  bool OnNotify(void* param);
  void AttachEvents();
  void DetachEvents();
  // The category menu that all rows share; CloseCategoryMenu needs no row, so the panel
  // closes it when the list scrolls.
  void CreateCategoryMenu();
  void ShowCategoryMenu();
  static void CloseCategoryMenu();
  void SyncCategoryMenuCheck();
  void OnMenuCommand(int id) override;
  void OnMenuClosed(int id) override;
  void OnPostEndPopUpMenu(Skarn::IDrawMenu* menu) override;
  // What a screen reader says for the row; the row keeps the text it last gave.
  DuiLib::CDuiString GetAccText() const override;
  Vrel::CStringW GetCategoryAccText() const;

 private:
  // Header rows: where the header stands among the three categories (1 to 3).
  void SetCategoryPosition(int position);

 public:
  // The tip that points new users to the add button; closing it sets *closedFlag.
  void ShowAddButtonTip(int* closedFlag);

  // ---- elements ----
  // The time texts of the last message and of the newest contact request; empty without.
  Vrel::CStringW GetLastMessageTimeText() const;
  Vrel::CStringW GetRequestTimeText() const;
  // The last message's one-line summary, its sender's name and whether the line takes no
  // sender prefix (a notice); false without session, message or messenger.
  bool GetLastMessageText(Vrel::CStringW& text, Vrel::CStringW& senderName, bool& noPrefix);
  // The system-notification row's line: the newest request's name and state.
  Vrel::CStringW GetRequestText() const;
  // The draft the row shows instead of the last message; true when there is one.
  bool GetDraftText(Vrel::CStringW& text) const;
  bool HasLastMessageText() const { return !m_lastMessageText.IsEmpty(); }
  bool HasUnreadAtMe() const;
  bool HasUnreadAtAllUnmuted() const;
  // 1 a mention of the user, 2 of everyone, else none.
  void SetMentionMark(int mark);
  const Vrel::CStringW& GetMentionMark() const { return m_mentionMark; }
  bool ShouldShowCloseButton() const;
  bool ShouldShowMenuButton() const;

 private:
  friend class CChatListItemTestApi;
  // Backend times are microseconds; the row keeps seconds.
  static constexpr LONGLONG kMicrosecondsPerSecond = 1000000;
  // A session's last message time and its own activity time, in seconds; 0 without them.
  static LONGLONG LastMessageSeconds(ns_kavo_messager::IMessengerSession* session);
  static LONGLONG ActivitySeconds(ns_kavo_messager::IMessengerSession* session);

  void InitDefaults();
  void BuildLayout(DuiLib::CPaintManagerUI* manager);
  void BindControls();
  bool IsHeaderSendFailed(
      const std::map<Vrel::CStringW, std::vector<Vrel::CStringW>>& failed) const;
  void RunSelectionRefresh();
  void RunHoverRefresh();
  void RaiseEvent(int code, int action);
  bool IsHeader() const { return m_kind == kKindHeader; }
  bool InCategory() const;
  bool IsDark() const;
  static bool IsFocused(const DuiLib::CControlUI* control);

  CPTUIEventHandlerBase* m_pEventSink = nullptr;
  // What the row stands for, for a reader outside the module (GetInterface).
  class Facts : public IChatListRowFacts {
   public:
    explicit Facts(const CChatListItem& row) : m_row(row) {}
    int GetRowKind() const override { return m_row.m_kind; }
    int GetRowCategory() const override { return m_row.m_category; }

   private:
    const CChatListItem& m_row;
  };
  Facts m_facts{*this};
  Vrel::CStringW m_nameLabelText;
  int m_kind = kKindBuddy;
  int m_category = kCategoryNone;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_name;
  Vrel::CStringW m_timeText;
  Vrel::CStringW m_lastMessageText;
  Vrel::CStringW m_mentionMark;
  bool m_landscape = false;
  int m_totalUnread = 0;
  int m_badgeCount = 0;
  void SetBadgeCount(int count);
  // The counts the order reads; a change tells the owning panel.
  void SetOrderedCounts(int totalUnread, int priorityUnread);
  static inline unsigned s_badgeChanges = 0;
  int m_priorityUnread = 0;

  // The layout's controls, owned by the row's children; each may be missing.
  DuiLib::CControlUI* m_pNormalPart = nullptr;       // "list_item_normal"
  DuiLib::CControlUI* m_pNormalBk = nullptr;         // "list_item_normal_bk"
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;          // "ui_avatar"
  DuiLib::CLabelUI* m_pName = nullptr;               // "lb_name"
  DuiLib::CLabelUI* m_pPublicSign = nullptr;         // "lb_public_sign"
  DuiLib::CLabelUI* m_pTime = nullptr;               // "lb_time"
  DuiLib::CLabelUI* m_pLatestMsg = nullptr;          // "lb_latest_msg"
  DuiLib::CLabelUI* m_pMentioned = nullptr;          // "lb_mentioned"
  DuiLib::CLabelUI* m_pDrafts = nullptr;             // "lb_drafts"
  DuiLib::CLabelUI* m_pDraftPortrait = nullptr;      // "lb_draft_portrait"
  DuiLib::CLabelUI* m_pUnreadMsg = nullptr;          // "lb_unread_msg"
  DuiLib::CControlUI* m_pSilentBell = nullptr;       // "lb_silent_bell"
  DuiLib::CControlUI* m_pAlertBell = nullptr;        // "lb_available_alert_bell"
  DuiLib::CControlUI* m_pSendFail = nullptr;         // "icon_send_fail"
  DuiLib::CControlUI* m_pE2eIcon = nullptr;          // "iconui_e2e"
  DuiLib::CButtonUI* m_pClose = nullptr;             // "btn_close"
  DuiLib::CButtonUI* m_pUnstar = nullptr;            // "btn_unstar"
  DuiLib::CButtonUI* m_pMenu = nullptr;              // "btn_menu"
  DuiLib::CControlUI* m_pCategoryPart = nullptr;     // "list_item_category"
  DuiLib::CControlUI* m_pCategoryBk = nullptr;       // "item_category_bk"
  DuiLib::CControlUI* m_pLastMsgArea = nullptr;      // "area_last_msg"
  DuiLib::CButtonUI* m_pCollapseIcon = nullptr;      // "ctl_icon_collapse"
  DuiLib::CLabelUI* m_pCategoryName = nullptr;       // "lb_category_name"
  DuiLib::CLabelUI* m_pUnreadInAll = nullptr;        // "lb_unreadmsg_in_all"
  DuiLib::CLabelUI* m_pCategoryShowState = nullptr;  // "lb_category_show_state"
  DuiLib::CControlUI* m_pUnreadDot = nullptr;        // "lb_unreadmsg_dot"
  DuiLib::CControlUI* m_pUnreadDotInAll = nullptr;   // "lb_unreadmsg_dot_in_all"
  DuiLib::CControlUI* m_pSendFailInAll = nullptr;    // "lb_send_fail_in_all"
  DuiLib::CButtonUI* m_pAddNew = nullptr;            // "btn_add_new"
  DuiLib::CLabelUI* m_pDeactivated = nullptr;        // "icon_deactivated"

  bool m_selected = false;
  bool m_hovered = false;
  bool m_firstSelectionPending = true;
  bool m_expanded = true;
  bool m_headerHovered = false;
  std::unique_ptr<CTextMsgEmojiParser> m_pEmojiParser;
  bool m_touched = false;
  DWORD m_touchTime = 0;
  int m_theme = 0;
  LONGLONG m_sortTime = 0;
  LONGLONG m_activityTime = 0;
  bool m_displayFlag = false;
  bool m_searchResult = false;
  Vrel::CStringW m_accText;
  Vrel::CStringW m_accSuffix;
  Vrel::CTimerID m_tooltipTimer;
  bool m_publicSign = false;
  bool m_rightButtonPressed = false;
  IChatListItemAccEventSink* m_pFocusLeaveSink = nullptr;
  Vrel::CTimerID m_focusLeaveTimer;
  bool m_current = false;
  int m_kindRecheck = 0;
  bool m_substitute = false;
  int m_sendFailed = 0;
  CChatListPanel* m_orderOwner = nullptr;
  bool m_orderStale = false;
  Counted m_counted;

  // ---- events ----
  Vrel::CStringW BuildAccText();
  void SetRowAccText(const Vrel::CStringW& text) { m_accText = text; }
  bool OnFocusLeft(const DuiLib::CControlUI* sender);
  DWORD QueryAccState(const DuiLib::CControlUI* sender) const;
  bool IsPointerIn(const DuiLib::CControlUI* control) const;
  void ReleaseCategoryMenu();
  static bool CategoryMenuMayOpen();
  ChatListItemAnnouncer m_announcer{*this};
  bool m_holdsMenuRef = false;

  // ---- elements ----
  // Hands the message's emoji spans and text to the row's emoji parser.
  void ParseMessageEmoji(ns_kavo_messager::IMessengerMessage* message, const Vrel::CStringW& text);
  DuiLib::CLabelUI* ShownNameLabel() const { return IsHeader() ? m_pCategoryName : m_pName; }
  DWORD HeaderNameColor() const;
  // The picture file, and its hovered form while the row is hovered.
  void ShowAvatarPicture(const WCHAR* path);
};
