#pragma once
// The view of one open chat session: the session header with its buttons, the message list,
// the pinned-message bar, the compose area with its tool bar and the empty-state screens. Its
// controller creates one panel for its page and drives it; the panel turns user input into
// controller calls, view events and backend calls. The panel owns the list's add-message
// handler and is the handler's sink: it gives the items their faces and puts the date lines
// between the messages of different days. Every control pointer is null when the layout lacks
// the control, and every operation checks the one it uses.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "chat/input/ChatInputBoxHelper.h"
#include "chat/items/LinkActionItem.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/messages/panel/JumpTarget.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/IMessageThreadItemGotNewComments.h"
#include "controls/TipXWndMgr.h"
#include "duilib/NotifyUI.h"
#include "host/MessengerRecords.h"
#include "meetings/IGroupMeetingConfirmSink.h"
#include "meetings/IScreenCaptureSink.h"
#include "module/PTUIPagePanel.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CButtonUI;
class CContainerUI;
class CRichEditUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CAddMessageHandler;
class CChatMsgController;
class CSessionEditInputHandler;
class CListUIEx;
class CMsgLoadingItem;
class CMessageContextList;
class CMessageThreadItem;
class CSystemMsgItemUI;
class ISessionService;
class CTextLinkUIRichEdit;
class CTextMsgItemUI;
namespace Skarn {
class CSafeDrawMenu;
}  // namespace Skarn
namespace ns_kavo_messager {
class IMessengerBuddy;
class IMessengerMessage;
class IMessengerMessageFile;
class IMessengerSession;
}  // namespace ns_kavo_messager

class ChatMsgControllerTestApi;

// The panels' shared menus (null until the first panel builds them and after the last one
// goes), how many initialised panels use them, and the upload-source menu's height in
// layout units (20 and 30 per item).
extern Skarn::CSafeDrawMenu* g_pMsgMenu;
extern Skarn::CSafeDrawMenu* g_pPinMenu;
extern Skarn::CSafeDrawMenu* g_pUploadMenu;
extern Skarn::CSafeDrawMenu* g_pCaptureOptionMenu;
extern Skarn::CSafeDrawMenu* g_pMeetOptionMenu;
extern int g_nPanelMenuUsers;
extern int g_nUploadMenuHeight;
// The storage service (its provider code) an upload menu command stands for; 0 for others.
int CloudSourceOfUploadCommand(int command);

class CChatCommentInputItem;
class CChatMsgPanel : public CPTUIPagePanel,
                      public IAddMessageHandlerSink,
                      public Vrel::CTimerProc,
                      public ILinkActionItemSink,
                      public IScreenCaptureSink,
                      public IGroupMeetingConfirmSink,
                      public DuiLib::IMessageFilterUI,
                      public Skarn::IDrawMenuSink,
                      public IMessageThreadItemGotNewComments,
                      public INewTipXWndActionSink,
                      public DuiLib::INotifyUI,
                      public IMessagePanelFacts {
 public:
  static constexpr int kViewEventLinkClicked = 5;
  // The list helper's mode for a chat's own message list.
  static constexpr int kListHelperModeChat = 3;

  // Builds the page's layout into the panel with the controller as the builder's callback.
  CChatMsgPanel(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgPanel() override;

  LPCTSTR GetClass() const override { return u"ChatMsgPanel"; }
  // The one-time initialisation: binding, delegates, the shared menus, the session-dependent
  // controls and the compose helper. A second call does nothing.
  void DoInit() override;
  bool IsInited() const { return m_bInited != 0; }
  // The compose box's greatest height follows the panel's.
  void SetPos(RECT rc, bool needInvalidate = true) override;

  // ---- initialisation and teardown ----
  // Finds the layout's controls and sets their texts; nothing without a paint manager.
  void BindControls();
  void AddDelegates();
  // Removes what AddDelegates added, and the files container's delegate of BindControls.
  void RemoveDelegates();
  void ReleaseResources();

  // ---- the session ----
  // Binds the panel to a session; an empty id changes nothing.
  void SetSession(const Vrel::CStringW& id);
  Vrel::CStringW GetSessionId() const { return m_strSessionId; }
  int GetSessionKind() const { return m_nSessionKind; }
  CChatMsgController* GetMsgController() const;
  bool IsNewChatMode() const;
  void UpdateNewChatHint();
  void UpdateMeetButtonIcon();
  void ShowMeetButtons(bool show);
  void ShowPhoneButton(bool show);
  void ShowStarButton(bool show);
  // Tags the name as an outside account, or as deactivated, disabled or another account.
  void UpdateExternalIndicator(bool external);
  void HideComposeTools();
  // Asks the messenger once per id, while the panel lives, to sync the session.
  void RequestSessionSyncOnce(const Vrel::CStringW& sessionId);
  // Refreshes a group's members and session when the group is current or docked out.
  void RefreshGroupSession();
  void ShowInputState(bool show);

  // ---- the encryption icon and the new-chat page's chosen participants ----
  // Shows or hides the header's encryption icon; the tip is what its bubble says.
  void SetEncryptionIcon(bool show, const Vrel::CStringW& tip) {
    if (m_pEncryptionIcon) m_pEncryptionIcon->SetVisible(show);
    m_strEncryptionTip = tip;
  }
  // The people chosen on the new-chat page, in the order they were chosen.
  void SetChosenParticipants(std::vector<Vrel::CStringW> jids) {
    m_chosenParticipants = std::move(jids);
  }
  const std::vector<Vrel::CStringW>& GetChosenParticipants() const { return m_chosenParticipants; }
  // A stored request was completed or cancelled: its text no longer waits.
  void ClearPendingText() { m_strPendingText.Empty(); }
  void SetInputState(const Vrel::CStringW& text);
  // The header buttons and the compose tools the session offers.
  void UpdateSessionControls();
  // The session's meeting: 0 none, 1 and 2 one runs (the meet button joins), -1 a
  // value-only update. True when something was stored.
  bool SetMeetingState(int state, int64_t value);
  int GetMeetButtonState() const override { return m_nMeetButtonState; }
  int64_t GetMeetingStamp() const { return m_nMeetingValue; }
  void UpdateMeetOptionButton(int state);
  void UpdateMeetButtonAccName(int state);
  void UpdateMeetTooltip();
  // Docks the chat out into its own window (selectNext: the chat list moves on to the next
  // row) or back in, then sets the dock button's picture and tooltip for the new place.
  void ToggleDock(bool selectNext);
  // The dock button's picture and tooltip for where the chat is now.
  void ShowDockState();
  void UpdateDockTooltip();
  void UpdateHeaderSeparators();
  void UpdateHeaderAccName(const Vrel::CStringW& text);
  // The name button's text and the header's accessible name: the session's display name.
  void UpdateSessionName();

 private:
  bool IsEncryptionIconShown() const { return m_pEncryptionIcon && m_pEncryptionIcon->IsVisible(); }
  const Vrel::CStringW& GetEncryptionTip() const { return m_strEncryptionTip; }

 public:
  // ---- the session header (ChatMsgPanelHeader.cpp, ChatMsgPanelHeaderControls.cpp) ----
  // The whole header row; the name with its presence, the star box and the member count,
  // each alone when only that part changed.
  void UpdateHeader();
  void UpdateStarBox();
  void UpdateMembersButton();
  // The user's clicks on the star box, the members button and the info button (byUser
  // false: the chat info controller's own request).
  void ToggleSessionStar();
  void OnMembersClick();
  // The pinned menu's item: opens the chat info panel at its pinned messages.
  void ShowMsgInfoPanel();
  void ToggleInfoPanel(bool byUser);
  // A backend answer of a group-member load arrived: a load this panel asked for is over.
  void OnGroupMembersLoaded();
  void UpdateHeaderTooltips();
  void UpdateStarBoxTexts();
  // The name's tooltip is the name itself while the button cuts it.
  void FitSessionName();
  // Centres the name in the header while the other bar items keep their places.
  void LayoutSessionName();
  // A control's width with its left and right padding (its fixed width when useFixed);
  // 0 for a missing control or one whose own visible flag is clear.
  int GetControlOuterWidth(DuiLib::CControlUI* control, bool useFixed) const;
  void GetPersonalStatusParts(ns_kavo_messager::IMessengerBuddy* buddy, DWORD& colour,
                              Vrel::CStringW& text, Vrel::CStringW& accName, Vrel::CStringW& image,
                              SIZE& iconSize);
  void SetPersonalStatusLabel(DWORD colour, const Vrel::CStringW& text,
                              const Vrel::CStringW& accName, const Vrel::CStringW& image,
                              SIZE iconSize);
  void UpdatePhoneButton();
  void StartPhoneCall();
  void ShowMembersButton(bool show);
  // More than 280 logical pixels stay beside the chat list and the info panel.
  bool IsWideForInfoPanel() const;
  void SyncInfoButton();
  void NotifyInfoPanelOpened();
  // The control becomes the focused, selected item of the header bar or the tool bar.
  void SelectBarButton(DuiLib::CControlUI* control);
  void OnBarSelectChanged(DuiLib::CControlUI* control);
  void UpdateExternalIconLook();
  void ShowDockButton(bool show);
  const Vrel::CStringW& GetPhoneNumber() const { return m_strPhoneNumber; }

 private:
  // What SetPos does once the panel is placed: the info panel gives way to a narrow window
  // and comes back.
  void FollowInfoPanelWidth();
  // The header's share of the notification routing; true when the notification was one.
  bool RouteHeaderNotify(DuiLib::TNotifyUI& msg);
  bool RouteHeaderClick(DuiLib::TNotifyUI& msg);
  // A label's text width in pixels on one line, measured as the render engine draws it.
  int MeasureHeaderText(DuiLib::CControlUI* label, int height) const;
  void RefreshMembersCount(bool mayAsk);
  Vrel::CStringW m_strPhoneNumber;
  bool m_bInfoPanelHidden = true;
  bool m_bLayingOutName = false;
  // The groups whose members this panel asked the backend to load, until an answer.
  std::set<Vrel::CStringW> m_membersAsked;
  friend class SessionHeaderTestApi;

 public:
  void UpdateInputPrompt();
  // The new-chat header leaves the panel for good.
  void RemoveNewChatHeader();
  CListUIEx* GetMessageList() const { return m_pMsgList; }
  DuiLib::CControlUI* GetRootControl() const { return m_pRoot; }
  // What the controller asks of the list's handler.
  Vrel::CStringW GetOldestMessageId();
  void TrimOldestItems(int count);
  void SetSortMode(int mode);
  // Picture and GIF messages added since the list was last cleared.
  int GetPictureCount() const { return m_nAddedCount; }
  void SetLastReadTime(int64_t ms) { m_llLastReadTime = ms; }
  int64_t GetLastReadTime() const { return m_llLastReadTime; }

 private:
  CAddMessageHandler* GetAddMessageHandler() const { return m_pAddMsgHandler.get(); }

 public:
  // ---- the list ----
  // A message the controller hands over; its item, or null.
  CMessageItemBase* OnNewMessage(const ChatMessageInfo& record);
  CMessageItemBase* AddMessageToList(const ChatMessageInfo& record);
  // A page of ids: added, updated or removed to match, in one pass of the handler.
  void AddMessagesFromHandler(const std::vector<Vrel::CStringW>& ids, int mode);
  void ResetMessageList();
  int RemoveMessage(const Vrel::CStringW& messageId);
  int GetItemCount() const;
  // The message's item in that list: null picks the context list while it shows, else the
  // main list; any other list has none.
  CMessageItemBase* FindMessageItem(const Vrel::CStringW& messageId, CListUIEx* list = nullptr);
  // Marks the session unread from the message of that id on, when this panel shows the
  // message; nothing otherwise.
  void MarkUnreadFromMessage(const Vrel::CStringW& messageId);
  void ResortMessages();
  void RequestRelayout(bool restoreList);
  void ScrollToLatest();
  bool LocateMessage(const ChatMessageInfo& record);
  bool IsAtBottom() const;
  // Anchors the newest row whole at the list's bottom from the next layout on; false for an
  // empty list.
  bool AnchorLatestAtBottom();
  bool IsRootVisible() const;

  // ---- list top items and the unread mark ----
  // At most one of each service item sits at index 0 of the list, and each is removed only
  // while it is the first item. The two shows answer 1 when their item is first afterwards.
  int ShowTopLoading();
  void RemoveTopLoading();
  int ShowLoadRetryLink();
  void RemoveLoadRetryLink();
  void RemoveOutdatedTip();
  // Shows the outdated-messages tip when the messenger has a limit and the oldest message
  // of the list is one the server keeps at or after that limit.
  void UpdateOutdatedTip();
  void ShowOutdatedTip();
  // The user marks the message unread or clears the mark; the session keeps the marks, so a
  // change it refuses leaves the item and the hub untouched.
  void ToggleMarkUnread(CListUIEx* list, CMessageItemBase* item, bool delayed);
  // The session is the one with the signed-in user.
  bool IsSelfSession() const;

  // ---- pinned bar text fitting ----
  // The bar follows the header's width and shows at most two lines of the pinned message:
  // FitPinnedText cuts the text, FitPinnedBar sizes the bar to it. Both do nothing while
  // the bar is hidden or a control is missing.
  void FitPinnedBar();
  void FitPinnedText();

 private:
  // The pinned snippet's name (empty unless a snippet is pinned) and the trimmed text.
  void SetPinnedTexts(const Vrel::CStringW& snippetName, const Vrel::CStringW& text) {
    m_strPinnedSnippetName = snippetName;
    m_strPinnedText = text;
  }

 public:
  // ---- the pinned message bar ----
  // Fills the bar from the session's pinned message; with sync the session service may ask
  // the server for the pin data it lacks. The bar stays hidden without a pin to show.
  void UpdatePinnedMessage(bool sync);
  void ResetPinnedBar();
  // Opens the pinned menu under the bar's more button; nothing while it is up.
  void OnPinnedMoreClick();
  const Vrel::CStringW& GetPinnedText() const { return m_strPinnedText; }

 private:
  const Vrel::CStringW& GetPinnedMessageId() const { return m_strPinnedMsgId; }
  const Vrel::CStringW& GetPinnedSnippetLine() const { return m_strPinnedSnippetLine; }
  bool IsPinnedSnippetLonger() const { return m_bPinnedSnippetMore != 0; }

 public:
  // ---- the empty-list screens and the room-system panel (ChatMsgPanelScreens*.cpp) ----
  // While the list is empty the panel shows, in its place: the note screen in the chat with
  // oneself, the start-of-chat indicator under the posting restriction, and the greeting
  // screen of a new one-to-one chat; a room system's chat shows its meet screen instead of
  // the compose box. The controller calls these after a load, the list after its updates.
  void UpdateMyNoteView();
  void ShowMyNote(bool show);
  void UpdateStartChatIndicator();
  void UpdateOneChatNewScreen(bool show);
  void EnableOneChatNewScreenButton(bool enabled);
  void SetRoomSystemMode(bool on);
  void ShowRoomNewChatScreen(bool show);
  void RefreshMeetIcons();
  void UpdateRoomMeetControls(bool visible, bool enabled, bool videoOn);
  bool IsMeetVideoOn() const;
  // Sends the greeting as the chat's first message.
  void OnOneChatNewScreenClick();
  bool OnOneChatNewScreenSize(void* param);
  bool OnRoomNewChatScreenSize(void* param);
  // Whether the chat manager's emoji catalogue is loaded: the greeting then waves.
  static bool IsEmojiCatalogueLoaded();
  // The record of a text the panel sends, as its row shows it before the backend's copy
  // arrives: the user's own, local, sent now.
  ChatMessageInfo MakeOutgoingTextRecord(ISessionService& service, const Vrel::CStringW& text,
                                         bool encrypted) const;

  // ---- the new-messages separator and the jump buttons ----
  // The separator sits above the oldest message the user has not read: messages of others,
  // and the user's own threads that have comments; notices never count. The controller
  // calls these after a load, the panel's timer and scroll handlers the last two.
  // The messenger session's last-read time (ms); unchanged without messenger or session.
  void LoadLastReadTime();
  // The list index of the first unread message, or -1; sets the separator's time.
  int FindFirstUnreadIndex();
  // 1 when a separator went in at the index, else 0.
  int InsertNewMessageHint(int index);
  void RemoveNewMessageHint();
  // Puts the separator where the last-read time now says; with keepShown the shown state
  // stays what it was across the removal and re-insertion.
  void RefreshNewMessageHint(bool keepShown);
  bool HasNewMessageHint();
  // The scroll to the separator waits for the list's next update.
  void RequestScrollToHint(bool markRead);
  void ScrollToNewMessageHint();
  // After a page of messages: the separator or the newest message, as the session lands.
  void AfterMessagesLoaded(bool markRead);
  void UpdateHintAbove();
  void UpdateJumpButtons();
  // The separator was asked to get the focus once the list scrolled to it.
  void SetSelectHintPending(bool on) { m_bSelectHintPending = on ? 1 : 0; }

 private:
  bool IsHintShown() const { return m_bHintShown != 0; }
  bool IsHintAbove() const { return m_bHintAbove != 0; }
  int64_t GetHintTime() const { return m_llHintTime; }
  bool IsScrollToHintPending() const { return m_bScrollToHintPending != 0; }

 public:
  // ---- the day dividers ----
  // A notice labelled with the day of `time` (local midnight, seconds), always put into the
  // panel's own list, whatever list the handler names; answers 1.
  int AddDayDivider(int64_t time, DuiLib::CControlUI* list);
  // Labels the remembered today and yesterday dividers again for the current date (after
  // midnight today's becomes yesterday's and yesterday's shows its date).
  void RefreshDayDividers();

 private:
  CSystemMsgItemUI* GetTodayDivider() const { return m_pTodayDivider; }
  CSystemMsgItemUI* GetYesterdayDivider() const { return m_pYesterdayDivider; }

 public:
  // ---- screen capture ----
  // The main window's answer to its capture query; 0 without a main window.
  int QueryCaptureOption() const;
  void SetCaptureRequest(const Vrel::CStringW& text, int flag);
  void MinimizeWindow();
  bool IsMinimizedForCapture() const { return m_bMinimizedForCapture; }
  // The capture is over: the window gets back the layered style the capture took away.
  void RestoreLayeredWindow();

 private:
  const Vrel::CStringW& GetCaptureText() const { return m_strCaptureText; }
  int GetCaptureFlag() const { return m_nCaptureFlag; }

 public:
  // ---- the compose box ----
  // Its text, its embedded objects, its content with the style map, and the text still
  // waiting to be sent; empty and 0 while the page has no compose box.
  void GetInputText(Vrel::CStringW& text) { text = GetComposeText(); }
  int GetInputObjectCount() const;
  void GetInputContent(Vrel::CStringW& text, ns_kavo_messager::StyleRangeMap& styles) {
    text = GetComposeText();
    styles.clear();
    BuildComposeStyleItems(text, styles);
  }
  const Vrel::CStringW& GetPendingText() const { return m_strPendingText; }

  // ---- compose area availability and size ----
  // The compose box shows while every allow bit is set; the notice box shows while any of its
  // reasons is on. Each reason writes the notice's text when it comes on.
  static constexpr int kInputAllowedAll = 15;
  static constexpr int kAllowReasonA = 1;
  static constexpr int kAllowReasonB = 2;
  static constexpr int kAllowPosting = 4;
  static constexpr int kAllowReasonC = 8;
  static constexpr int kNoticeReasonA = 1;
  static constexpr int kNoticeReasonB = 2;
  static constexpr int kNoticeReasonC = 4;
  // A: the messenger bars writing to the buddy; B: the buddy's account is deactivated or
  // disabled (one bit for both); C: the buddy may not chat. False without the three boxes.
  bool SetFakeInputReasonA(bool on);
  bool SetDeactivatedNotice(bool on);
  bool SetDisabledNotice(bool on);
  bool SetFakeInputReasonC(bool on);
  // Limited broadcast: false without the compose box and the limited-broadcast notice.
  bool SetPostingAllowed(bool allowed);
  bool IsPostingRestricted() const;
  void ApplyInputAllowedMask();
  void ApplyFakeInputMask();
  // Fits the compose box to its content between its preferred and its maximum height, the
  // attachments added; answers the rich edit's scroll range (0 without the boxes).
  int FitComposeHeight();
  void ApplyStoredComposeHeight();
  void UpdateComposeMaxHeight();
  bool IsInputEmpty() const;
  bool IsPointInCompose(POINT pt) const;
  void UpdateInputInset();

  // DuiLib::INotifyUI: the window's "asyncop_" operations of this page.
  void Notify(DuiLib::TNotifyUI& msg) override;

  // IAddMessageHandlerSink: the list helper answers the items' context-menu requests.
  IMessageContextMenuSink* GetContextMenuSink() override { return &m_listHelper; }
  // Slot 7 puts the day's divider in; slot 8 forgets a remembered divider the handler took
  // out of the panel's own list.
  bool InsertDateLine(int64_t day, DuiLib::CControlUI* list) override;
  void OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI* list) override;

  // ILinkActionItemSink: view event 5 with the link's kind.
  void OnLinkAction(CLinkActionItem* row) override;

  // The faces whose work comes with the thread and tip handling; until then they take
  // nothing on.
  void OnTipShown(CAutoCloseTooltipWithXWnd*) override {}
  void OnTipClicked(CAutoCloseTooltipWithXWnd*) override {}
  void OnTipLinkClicked(CAutoCloseTooltipWithXWnd*) override {}

 private:
  int GetInputAllowedMask() const { return m_nInputAllowedMask; }
  int GetFakeInputMask() const { return m_nFakeInputMask; }
  int GetInputHeight() const { return m_nInputHeight; }

 public:
  // ---- the send request: Return, the two built-in slash commands, the content check ----
  // Return in the compose box and the send button: carries out "/meet " and "/call " at once,
  // lets the session refuse, waits for a new chat to exist, and sends what the content check
  // lets through.
  void OnInputReturn();
  // True when the compose text was one of the two built-in commands, whatever came of it.
  bool HandleMeetOrCallCommand();
  // The compose text with its emoji objects written out as their text.
  Vrel::CStringW GetComposeTextForCheck();
  // The user confirmed a mention of everybody: the pending session's panel sends its compose
  // content without asking again. Nothing when no session waits or its page is gone.
  static void OnMentionAllConfirmed();

 private:
  // Set by Return in the new-chat page: the send waits until the chat exists.
  bool IsSendAfterCreatePending() const { return m_bSendAfterCreate != 0; }

 public:
  // ---- sending the compose content ----
  // Sends everything in the compose box as one or more messages in the order it stands. The
  // caller sets result to 1; it becomes 0 only when the attachments are refused. With
  // checkMentions, a mention of everybody in a large group asks the user first.
  void SendComposeContent(int& result, int checkMentions);
  // Sends one text message with the emoji objects that belong to it; a bot session's text
  // also goes to the bot, and an app's slash command goes to the app instead.
  void SendTextMessage(const Vrel::CStringW& text, const std::vector<UINT>& emojiIds,
                       int hasAttachments);
  // The id of the session's app whose command word is the word (any letter case); empty
  // when none is.
  Vrel::CStringW FindCommandAppId(const Vrel::CStringW& command);
  void ScheduleEncryptedSendTip();
  // True only when the confirmation of a mention of everybody was shown: the send then
  // waits for the user.
  bool CheckMentionAllConfirm();
  // Brings the newest sent message into view at the list's next layout.
  void ScrollToLatestMessage();
  // Whether the session knows a slash command of that word (empty: any command).
  bool IsKnownSlashCommand(const Vrel::CStringW& command);
  // The compose text starts with a slash command the session knows; command gets its word.
  bool ParseSlashCommand(Vrel::CStringW& command);
  // The input handler's record of the embedded object with that id; false with the record
  // zeroed when there is none.
  bool GetInputObjectAt(UINT objectId, EmojiObjectRecord& record);
  // The new-chat page's recipients before a send and before a compose tool is used.
  void ConfirmNewChatRecipients();
  bool CheckNewChatRecipient();
  // The slash-command mode the session host sets; 0 and 2 route commands to apps.
  void SetCommandMode(int mode) { m_nCommandMode = mode; }

 private:
  int GetCommandMode() const { return m_nCommandMode; }
  // The content-check record of the message being sent, reported and released by the send.
  void SetContentCheckId(const Vrel::CStringW& id) { m_strContentCheckId = id; }
  const Vrel::CStringW& GetContentCheckId() const { return m_strContentCheckId; }
  bool IsScrollAfterSendPending() const { return m_bScrollAfterSendPending != 0; }
  bool IsEncryptedSendTipArmed() const { return m_timerEncryptedSendTip.IsRunning(); }

 public:
  // ---- what the tests and the demo read ----
  LPVOID GetInterface(LPCTSTR name) override;
  std::u16string GetPanelSessionId() const override {
    return std::u16string(m_strSessionId.GetString());
  }
  int GetComposeAllowMask() const override { return m_nInputAllowedMask; }
  int GetNoticeMask() const override { return m_nFakeInputMask; }
  int GetFirstItemKind() const override;
  std::vector<std::u16string> GetUploadMenuTexts() const override;
  int GetUploadMenuHeight() const override { return g_nUploadMenuHeight; }
  std::vector<ComposeStyle> GetComposeStyles() const override;
  ComposeObjects GetComposeObjects() const override;
  int AttachComposeFile(const std::u16string& path) override;
  std::u16string GetNewestItemText() const override;
  std::vector<std::u16string> GetNewestMessageIds(int count) const override;
  std::u16string GetMessageBelowNewMessageHint() const override;
  bool IsPinnedBarShown() const override {
    return m_pPinContentArea && m_pPinContentArea->IsVisible();
  }
  std::u16string GetPinnedBarText() const override {
    return std::u16string(m_strPinnedText.GetString());
  }
  CChatMessageListHelper& GetListHelper() { return m_listHelper; }
  CChatInputBoxHelper& GetInputBoxHelper() { return m_inputBoxHelper; }
  CSessionEditInputHandler* GetInputHandler() const { return m_pInputHandler; }
  DuiLib::CRichEditUI* GetInput() const { return m_pInput; }

 private:
  int GetAddedDelegateCount() const { return static_cast<int>(m_addedDelegates.size()); }

 public:
  // ---- the shared panel menus ----
  // The five menus every panel pops up exist once: the first panel that initialises with a
  // window and a messenger builds them, and each such panel counts itself. A panel without
  // either counts nothing, so its teardown leaves the count alone.
  void InitMenus();
  // Hides the five menus and clears their sinks (a panel going may be the sink of one).
  static void HideSharedMenus();

 private:
  // Whether this panel counts among the menus' users.
  bool CountsForSharedMenus() const { return m_bCountsForMenus; }

 public:
  // ---- the menus' commands, the upload and option menus, the meeting start
  // (ChatMsgPanelMenuCommands.cpp, ChatMsgPanelMenus.cpp, ChatMsgPanelMeeting.cpp) ----
  // Skarn::IDrawMenuSink: the command picked in a menu the panel is the sink of. Ids that
  // other menus of the client use (5001 to 5999, above 7000) are not the panel's.
  void OnMenuCommand(int id) override;
  // Opens the storage service's upload page for the session and the upload thread (which is
  // then forgotten); false when no web page was opened.
  bool UploadFromCloud(int source);
  // After the session's send check: the storage services the messenger lists, each known one
  // once, then the computer (enabled as asked) above the anchor; the file dialog at once when
  // there is no service, in the new-chat page or when only the computer is wanted.
  void ShowUploadMenu(DuiLib::CControlUI* anchor, const Vrel::CStringW& threadId, bool computerOnly,
                      bool computerEnabled);
  void ShowMeetOptionMenu();
  void ShowScreenCaptureMenu();
  // Joins the session's running meeting, else starts one with or without video.
  void StartMeeting(bool withVideo);
  void StartVideoMeeting();
  void StartAudioMeeting();
  void JoinSessionMeeting();
  // IGroupMeetingConfirmSink: the user's answer, reported; accepted joins or starts.
  void OnGroupMeetingConfirmed(bool withVideo) override;
  void OnGroupMeetingCancelled() override;
  // The chat info view beside the messages; null while the chat has none.
  DuiLib::CControlUI* GetInfoPanelView() const;

 private:
  bool IsMeetWithVideo() const { return m_bMeetWithVideo; }
  void ToggleCaptureOption();
  void ToggleMeetVideoOption();
  void ShowOptionMenu(Skarn::CSafeDrawMenu& menu, DuiLib::CControlUI& anchor);
  // Re-parents the menu to the panel's window, makes the panel its sink and shows it.
  void ShowPanelMenu(Skarn::CSafeDrawMenu& menu, POINT screen);
  void OnMeetButtonClick();
  void StartSessionMeeting(bool withVideo);
  void SendMeetingReport(int event, bool withVideo);

 public:
  // ---- the key and mouse filter and the notification routing ----
  // The panel sees the window's messages before the controls do: it joins the filters of the
  // window it is put in and leaves those of the one it leaves.
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  // DuiLib::IMessageFilterUI: closes the chat popups on clicks and wheel turns away from them,
  // takes Escape from an open popup, moves the typing from the list to the compose box and
  // pastes there, and keeps Ctrl+C from the list while the messenger forbids copying. Answers
  // 0; handled tells whether the message stops here.
  LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
  // The window exists and the cursor is inside its rectangle.
  static bool IsCursorInWindow(HWND hwnd);
  void ForwardWheelToPopup(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

 private:
  // The tool bar's width when its labels were taken away; 0 while they show.
  int GetToolbarFullWidth() const { return m_nToolbarFullWidth; }
  friend class ChatMsgControllerTestApi;
  friend class MessagePanelRoutingTestApi;
  friend class ChatMsgPanelTestApi;

  // What OnNotify does with a notification of the panel's controls; false where the caller
  // must stop (the new-chat page is being left, a fake-input link without content).
  bool RouteNotify(DuiLib::TNotifyUI& msg);
  bool RouteClick(DuiLib::TNotifyUI& msg);
  bool OnFakeInputLink(WPARAM index);
  void OnCodeSnippetClick();
  void OnFilterKeyDown(UINT vk, bool& handled);
  void WalkMessageList(UINT vk, bool& handled);
  void PasteIntoCompose(bool& handled);
  // The focus is on the control or on a control inside it.
  bool IsFocusWithin(const DuiLib::CControlUI* control) const;
  void SetToolLabelsShown(bool shown);
  // The window whose filters hold the panel; null while it is in none.
  DuiLib::CPaintManagerUI* m_pFilterManager = nullptr;
  // Set once built: from then on the panel's notifications follow it between windows.
  bool m_bNotifierMoves = false;

  // Hides the menus, then gives up this panel's count; the last user releases them.
  void ReleaseSharedMenus();
  DuiLib::CControlUI* GetFirstItem() const;
  bool IsOldestMessageWithinLimit(int64_t limit) const;
  void RemoveTopItem(DuiLib::CControlUI*& item);
  // Binding the compose box: its preferred height, or the stored one that fits.
  void BindComposeHeight();
  // Binding the compose box's input handler, after its height.
  void BindInputHandler();
  // Sets or clears one reason's bits and shows the boxes as the masks now say.
  bool ApplyNoticeReason(bool on, int allowBit, int noticeBit, const Vrel::CStringW& text);
  // The session's buddy's name as a notice shows it: cut to 32 units and markup-escaped.
  Vrel::CStringW NoticeBuddyName() const;
  // The list's handler: the panel's own unless a test put another in its place.
  IAddMessageHandler* Handler() const;

  // The pinned text's two lines stand this far apart (twips at 96 DPI).
  static constexpr int kPinnedLineSpacingTwips = 270;

  // A delegate added to a control's event source, kept so teardown removes exactly those.
  struct AddedDelegate {
    DuiLib::CControlUI* control;
    DuiLib::CEventSource* source;
    std::unique_ptr<DuiLib::CDelegateBase> delegate;
  };
  void AddDelegate(DuiLib::CControlUI* control, DuiLib::CEventSource DuiLib::CControlUI::*source,
                   bool (CChatMsgPanel::*handler)(void*));
  // Forgets (and removes) the delegates of the controls inside a subtree about to go.
  void DropDelegatesInside(DuiLib::CControlUI* subtree);

  // The delegates' handlers; what each does grows with the panel's features.
  bool OnNotify(void* param);
  bool OnGroupHeaderEvent(void* param);
  bool CanEditSessionName() const;
  bool OnGroupNameSize(void* param);
  bool OnGroupNameKey(void* param);
  bool OnMsgListSize(void* param);
  bool OnMsgListNotify(void* param);
  bool OnEncryptionIconEvent(void* param);
  bool OnActionBarSize(void* param);
  bool OnOptionsBarSize(void* param);
  bool OnJumpButtonEvent(void* param);
  bool OnInputAreaSize(void* param);
  bool OnInputSize(void* param);
  bool OnPinnedBarEvent(void* param);
  // The parts of the pinned bar's fill: a file's type icon as its picture, the picture
  // itself or its icon with a preview asked, the snippet's name and first line, the text
  // of a text with files; the jump to the pinned message.
  bool ShowPinnedFileIcon(ns_kavo_messager::IMessengerMessageFile* file);
  bool ShowPinnedPicture(ns_kavo_messager::IMessengerSession* session,
                         ns_kavo_messager::IMessengerMessage* message, int index);
  Vrel::CStringW ReadPinnedSnippet(ns_kavo_messager::IMessengerMessage* message);
  bool FillPinnedAttachments(const ChatMessageInfo& record,
                             ns_kavo_messager::IMessengerSession* session,
                             ns_kavo_messager::IMessengerMessage* message, bool& picture);
  void OpenPinnedMessage();
  bool OnNoticeTextSize(void* param);
  bool OnFilesContainerNotify(void* param);

  // Where the panel lives and what it builds with: the window, the builder callback the
  // items are made with, the message list.
  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  CListUIEx* m_pMsgList = nullptr;
  // The new-chat header: the recipients' line with its add and cancel buttons.
  DuiLib::CControlUI* m_pNewChatUI = nullptr;
  DuiLib::CControlUI* m_pLbNewChatTo = nullptr;
  DuiLib::CControlUI* m_pAddToChatBox = nullptr;
  DuiLib::CControlUI* m_pCancelAddToChat = nullptr;
  DuiLib::CControlUI* m_pNewChatLine = nullptr;
  // The pinned bar: its controls and the pinned message it shows.
  DuiLib::CControlUI* m_pPinContentArea = nullptr;
  DuiLib::CControlUI* m_pPinMsgImg = nullptr;
  DuiLib::CRichEditUI* m_pPinRichEdit = nullptr;
  DuiLib::CControlUI* m_pPinContentMore = nullptr;
  Vrel::CStringW m_strPinnedMsgId;
  Vrel::CStringW m_strPinnedSnippetName;
  Vrel::CStringW m_strPinnedText;
  Vrel::CStringW m_strPinnedSnippetLine;
  int m_bPinnedSnippetMore = 0;
  // The pictures whose preview this panel asked for (message id and file reference): one
  // request each, however often the bar is filled while the download runs.
  std::set<std::pair<Vrel::CStringW, Vrel::CStringW>> m_pinnedPreviewsAsked;
  int m_nListWidth = 0;
  // The list's height at its last size change: a change of it is a resize.
  int m_nListHeight = 0;
  // The session header: the name with its status and tags, and the header bar's buttons.
  DuiLib::CControlUI* m_pGroupHeader = nullptr;
  DuiLib::CContainerUI* m_pOptionsBar = nullptr;
  DuiLib::CControlUI* m_pGroupNameLayout = nullptr;
  DuiLib::CControlUI* m_pBtnGroupName = nullptr;
  DuiLib::CControlUI* m_pLbPersonalStatus = nullptr;
  DuiLib::CControlUI* m_pExternalIcon = nullptr;
  DuiLib::CControlUI* m_pMutedIcon = nullptr;
  DuiLib::CControlUI* m_pChkStar = nullptr;
  DuiLib::CControlUI* m_pStarSeparator = nullptr;
  DuiLib::CControlUI* m_pBtnGroupMembers = nullptr;
  DuiLib::CControlUI* m_pMembersSeparator = nullptr;
  DuiLib::CControlUI* m_pBtnDockInOut = nullptr;
  DuiLib::CControlUI* m_pBtnGroupInfo = nullptr;
  DuiLib::CControlUI* m_pMeetOptionSeparator = nullptr;
  // The emoji-pack download bar over the list.
  DuiLib::CControlUI* m_pEmojiDownloadBar = nullptr;
  DuiLib::CControlUI* m_pEmojiDownloadIcon = nullptr;
  DuiLib::CRichEditUI* m_pEmojiDownloadTip = nullptr;
  DuiLib::CControlUI* m_pBtnCancelEmojiDownload = nullptr;
  DuiLib::CControlUI* m_pBtnEmojiDownload = nullptr;
  DuiLib::CControlUI* m_pEmojiDontRemindBox = nullptr;
  DuiLib::CControlUI* m_pChkEmojiDontRemind = nullptr;
  // The chat notification, the encryption icon and the new-chat page's chosen people.
  DuiLib::CControlUI* m_pChatNotification = nullptr;
  DuiLib::CControlUI* m_pChatNotificationText = nullptr;
  DuiLib::CControlUI* m_pEncryptionIcon = nullptr;
  Vrel::CStringW m_strEncryptionTip;
  std::vector<Vrel::CStringW> m_chosenParticipants;
  // The compose area: the typing labels, the attachments, the tool bar, the rich edit and
  // the notice box shown in its place.
  DuiLib::CControlUI* m_pLbInputState = nullptr;
  DuiLib::CControlUI* m_pLbInputState2 = nullptr;
  DuiLib::CContainerUI* m_pWholeInput = nullptr;
  DuiLib::CContainerUI* m_pFilesContainer = nullptr;
  int m_nFilesContainerInset = 15;
  DuiLib::CControlUI* m_pNormalInput = nullptr;
  int m_nInputHeight = 0;
  RECT m_rcGroupNameTextPadding = {0, 0, 0, 0};
  DuiLib::CContainerUI* m_pActionBar = nullptr;
  int m_nToolbarFullWidth = 0;
  DuiLib::CControlUI* m_pBtnPhone = nullptr;
  DuiLib::CControlUI* m_pBtnMeet = nullptr;
  DuiLib::CControlUI* m_pBtnMeetOption = nullptr;
  DuiLib::CControlUI* m_pBtnScreenShot = nullptr;
  DuiLib::CControlUI* m_pBtnScreenShotOption = nullptr;
  DuiLib::CControlUI* m_pBtnUpload = nullptr;
  DuiLib::CControlUI* m_pBtnRecordVoice = nullptr;
  DuiLib::CControlUI* m_pBtnCodeSnippet = nullptr;
  DuiLib::CControlUI* m_pBtnSendEmoji = nullptr;
  DuiLib::CContainerUI* m_pInputArea = nullptr;
  DuiLib::CRichEditUI* m_pInput = nullptr;
  DuiLib::CControlUI* m_pFakeInput = nullptr;
  DuiLib::CControlUI* m_pFakeInputLink = nullptr;
  // The voice recording bar, in the compose area's place while recording.
  DuiLib::CControlUI* m_pRecordVoiceBar = nullptr;
  DuiLib::CControlUI* m_pRecordVoiceLeftPad = nullptr;
  DuiLib::CControlUI* m_pBtnRecordVoiceCancel = nullptr;
  DuiLib::CControlUI* m_pRecordVoiceProgress = nullptr;
  DuiLib::CControlUI* m_pLbRecordVoiceTime = nullptr;
  DuiLib::CControlUI* m_pBtnRecordVoiceSend = nullptr;
  DuiLib::CControlUI* m_pRecordVoiceRightPad = nullptr;
  // The room panel, the unread jump buttons, the note-to-self screen and the spacers that
  // centre the name.
  DuiLib::CControlUI* m_pRoomPanel = nullptr;
  DuiLib::CControlUI* m_pRoomMeetWith = nullptr;
  DuiLib::CControlUI* m_pBtnRoomMeet = nullptr;
  DuiLib::CControlUI* m_pBtnUnreadMsgUp = nullptr;
  DuiLib::CControlUI* m_pBtnUnreadMsgDown = nullptr;
  DuiLib::CControlUI* m_pBtnJumpToRecentMsgs = nullptr;
  DuiLib::CControlUI* m_pMyNotePanel = nullptr;
  DuiLib::CControlUI* m_pMsgPanelContext = nullptr;
  DuiLib::CControlUI* m_pPicMyPersonalSpace = nullptr;
  DuiLib::CControlUI* m_pLbMyPersonalSpace = nullptr;
  DuiLib::CControlUI* m_pLbCollectPersonalMsg = nullptr;
  DuiLib::CControlUI* m_pNameLeftPad = nullptr;
  DuiLib::CControlUI* m_pNameRightPad = nullptr;
  // The session the panel shows, its meeting state and the list's add-message handler.
  int m_nSessionKind = 0;
  Vrel::CStringW m_strSessionId;
  int m_nMeetButtonState = 0;
  // Whether the meeting state lets the meet button start or join a meeting.
  bool m_bMeetStateAllows = true;
  int64_t m_nMeetingValue = 0;
  bool m_bMeetWithVideo = false;
  std::unique_ptr<CAddMessageHandler> m_pAddMsgHandler;
  // The sessions the messenger was asked to sync, each once.
  std::set<Vrel::CStringW> m_setSyncedSessions;
  // The empty-state screens of a new chat and of a room system, and whether DoInit ran.
  DuiLib::CControlUI* m_pOneChatNewScreen = nullptr;
  DuiLib::CRichEditUI* m_pLbOneChatNewScreen = nullptr;
  DuiLib::CControlUI* m_pBtnOneChatNewScreen = nullptr;
  DuiLib::CControlUI* m_pRoomNewChatScreen = nullptr;
  DuiLib::CRichEditUI* m_pLbRoomNewChatScreen = nullptr;
  DuiLib::CControlUI* m_pBtnRoomNewChatScreen = nullptr;
  // While the controller keeps a room system's mode on, the compose area stays hidden
  // whatever the other reasons of its masks say.
  bool m_bRoomSystemMode = false;
  int m_bInited = 0;
  // The load counters and the items added since the list was last emptied.
  int m_nLoadCountA = 0;
  int m_nLoadCountB = 0;
  int m_nAddedCount = 0;
  // The start-chat indicator, the limited-broadcast notice and the compose box's input
  // handler.
  DuiLib::CControlUI* m_pLbStartChat = nullptr;
  DuiLib::CControlUI* m_pStartChatIndicator = nullptr;
  DuiLib::CControlUI* m_pPicStartChat = nullptr;
  DuiLib::CControlUI* m_pLimitedBroadcastArea = nullptr;
  DuiLib::CControlUI* m_pLbLimitedBroadcast = nullptr;
  CSessionEditInputHandler* m_pInputHandler = nullptr;  // owned
  // The helpers the list and the compose box work through.
  CChatMessageListHelper m_listHelper;
  CChatInputBoxHelper m_inputBoxHelper;
  // The jump and mark buttons, and the last read time the new-messages separator follows.
  int64_t m_llLastReadTime = 0;
  DuiLib::CControlUI* m_pBtnJumpToLatest = nullptr;
  DuiLib::CControlUI* m_pBtnJumpToFirstUnread = nullptr;
  DuiLib::CControlUI* m_pBtnMarkAsUnread = nullptr;

  // The separator: its time (the first unread message's less 1 ms) and its states.
  int64_t m_llHintTime = 0;
  UINT m_bHintInserted = 0;
  UINT m_bHintShown = 0;
  UINT m_bHintAbove = 0;
  UINT m_bScrollToHintPending = 0;
  UINT m_bMarkReadAfterScroll = 0;
  UINT m_bSelectHintPending = 0;
  // Whether the session opens on the separator: not in a group unless the messenger's view
  // position is 1.
  bool LandsOnNewMessageHint() const;
  int FindNewMessageHintIndex() const;
  // The send request's state: 1 while a Return in the new-chat page waits for the chat.
  int m_bSendAfterCreate = 0;
  // Empties the compose box and the input handler's mentions, styles and objects.
  void ClearComposeForCommand();

  // The panel's own bookkeeping beside the frame's members.
  DuiLib::CControlUI* m_pRoot = nullptr;  // the controls are owned by the panel's tree
  IAddMessageHandler* m_pHandlerOverride = nullptr;
  CSystemMsgItemUI* m_pTodayDivider = nullptr;
  CSystemMsgItemUI* m_pYesterdayDivider = nullptr;
  Vrel::CStringW m_strCaptureText;
  int m_nCaptureFlag = 0;
  bool m_bMinimizedForCapture = false;
  Vrel::CStringW m_strPendingText;
  int m_nInputAllowedMask = kInputAllowedAll;
  int m_nFakeInputMask = 0;
  SIZE m_szLastScrollRange = {0, 0};
  bool m_bCountsForMenus = false;
  std::vector<AddedDelegate> m_addedDelegates;
  // The files container's delegate of BindControls, removed with the others.
  bool m_bFilesContainerBound = false;

  // ---- the small services the send, drop and picture paths share
  // (ChatMsgPanelServices.cpp) ----
 public:
  // The window the panel is shown in; null without a paint manager.
  HWND GetPanelHwnd() const;
  // The session is end-to-end encrypted; false without the session service.
  bool IsSessionEncrypted() const;
  // Opens the reply box of the message's thread item; nothing when the item is missing or
  // no thread.
  void OpenThreadReply(const Vrel::CStringW& messageId);
  // The thread item of that message in the main list; null when it is none.
  CMessageThreadItem* FindThreadItem(const Vrel::CStringW& sessionId,
                                     const Vrel::CStringW& messageId);
  // The app module refuses files of the path's extension; false without the app module.
  bool IsFileTypeBlocked(const Vrel::CStringW& path) const;

 private:
  // ---- sending a file and files dropped on the panel (ChatMsgPanelFiles.cpp,
  // ChatMsgPanelDrop.cpp) ----
 public:
  // The checks before a local file goes as a message of its own (or as a thread reply): 1
  // when the path is empty or the file was handed to SendFile, 0 when a check stopped it.
  int CheckAndSendFile(const Vrel::CStringW& path, const Vrel::CStringW& threadId);
  void SendFile(const Vrel::CStringW& path, const Vrel::CStringW& threadId);
  // WM_DROPFILES: the files become attachments of the compose box under the drop point (an
  // open thread reply box, else the panel's own). Sets handled and finishes the drop only
  // when it took it; any refusal leaves both to the message's default course.
  void OnDropFiles(HDROP drop, LPARAM lParam, bool* handled);
  std::vector<std::u16string> GetAttachmentNames() const override;

 private:
  // The sent file's message joins the list; the main list scrolls to it, a thread opens its
  // reply box.
  void AddSentFileMessage(const Vrel::CStringW& messageId, const Vrel::CStringW& threadId);
  // The notice that the file could not go for want of a connection.
  void AddFileNotConnectedNotice(const Vrel::CStringW& threadId);
  // The compose box a drop at the client point goes to; null when there is none.
  CChatInputBoxHelper* FindDropTarget(POINT point);

  // ---- the compose text, its draft style items and the draft's time (ChatMsgPanelDraft.cpp) ----
 public:
  // The compose text with its embedded objects written out as text; empty without the box
  // or its input handler.
  Vrel::CStringW GetComposeFullText();
  // The rich edit's plain text; empty without it.
  Vrel::CStringW GetComposeText() const;
  // Every change of the compose text and of the attachments: an emptied box drops its
  // mentions and styles, the draft's time and mark follow, the box fits its content.
  void OnInputTextChanged();
  // Adds the font styles of the text (trimmed as the draft keeps it) and one record per
  // attachment to the map.
  void BuildComposeStyleItems(Vrel::CStringW text, ns_kavo_messager::StyleRangeMap& items);
  // Puts a draft's font styles and attachments back into the compose box.
  void ApplyStyleItemsToCompose(const ns_kavo_messager::StyleRangeMap& items);
  int64_t GetLastEditTime() const { return m_llLastEditTime; }
  void SetLastEditTime(int64_t time) { m_llLastEditTime = time; }
  void SetRestoringDraft(bool on) { m_bRestoringDraft = on ? 1 : 0; }
  bool IsRestoringDraft() const { return m_bRestoringDraft != 0; }

 private:
  int64_t m_llLastEditTime = 0;
  int m_bRestoringDraft = 0;
  Vrel::CStringW m_strLastInputText;

  // ---- the panel's services and its pending compose content (ChatMsgPanelServices.cpp,
  // ChatMsgPanelPending.cpp) ----
 public:
  // The session's buddy carries the bot mark; false without messenger or buddy.
  bool IsBotSession() const;
  bool IsInputFocused() const;
  // Replaces the compose text; the input handler's options are applied again after it.
  void SetInputText(const Vrel::CStringW& text);
  // Sends what waited for the chat to exist: the snippet, else the text, then the compose
  // box of a Return from the new-chat page. Nothing while the user may not post.
  void SendPendingCompose();
  // Renders again the text bodies whose look depends on the layout.
  void RefreshItemBodies();
  // A text or a code snippet for the session; held while the new-chat page shows.
  void SendTextWhenReady(const Vrel::CStringW& text, int flag);
  void SendSnippetWhenReady(const Vrel::CStringW& snippet);
  int GetPendingTextFlag() const { return m_nPendingTextFlag; }
  // The new-chat page holds a chosen recipient or a text.
  bool HasNewChatInput() const;
  // The compose box's triggers for the session: "@" mentions, slash commands, pasting files.
  void UpdateInputHandlerOptions(bool enable);

 private:
  const Vrel::CStringW& GetPendingSnippet() const { return m_strPendingSnippet; }
  Vrel::CStringW m_strPendingSnippet;
  int m_nPendingTextFlag = 0;

  // ---- the panel's overrides, line breaks and item switches (ChatMsgPanelOverrides.cpp) ----
 public:
  void ReLayout(int oldScale, int newScale) override;
  void ReLayoutSelf(int oldScale, int newScale) override;
  void OnSysColorChanged() override;
  // The add-new-line shortcut while the compose box has the focus: a line break at its
  // selection, while the panel shows.
  void InsertComposeLineBreak();
  // The same shortcut while an in-place editor of the list (or of the thread view's list
  // while it shows) has the focus: a line break in that editor.
  void InsertEditorLineBreak();
  // The focused reply box of the shown list takes a line break or a tool command.
  CChatCommentInputItem* FindFocusedReplyInput();
  void RunReplyInputCommand(int code);
  // Tells the visible items, from the last, whether the page is active or hidden.
  void SetVisibleItemsAnimation(bool on);
  void SetVisibleItemsPanelHidden(bool hidden);

 private:
  // ---- pictures and screenshots (ChatMsgPanelImages.cpp) ----
 public:
  // The backend's message kinds of pictures, by the file's ending (any case).
  static constexpr int kImageTypeJpeg = 1;
  static constexpr int kImageTypePng = 5;
  static constexpr int kImageTypeGif = 6;
  // PNG files this large or larger are sent as JPEG; the JPEG's quality and encodings.
  static constexpr LONGLONG kPngSendLimit = 4194304;
  static constexpr int kJpegConvertQuality = 80;
  static constexpr int kJpegConvertPasses = 6;
  // An encrypted session's preview is a JPEG below this size, at this quality.
  static constexpr LONGLONG kPreviewMaxBytes = 15360;
  static constexpr int kPreviewQuality = 70;
  static constexpr int kPreviewPasses = 6;
  // The tips of a refused picture: kind and time shown.
  static constexpr int kImageTipTimeoutMs = 3000;

  // The preview that travels with a picture: its bytes, their count, and 1.
  struct ImagePreviewBlock {
    const char* bytes = nullptr;
    int32_t count = 0;
    int32_t one = 1;
  };

  // 1, 5 or 6 by the path's ending; 0 for any other.
  static int GetImageTypeByName(const Vrel::CStringW& path);
  bool CanSendImages();
  // A picture pasted into the compose text, an attachment of the pasted-picture kind, an
  // attachment that may be a picture, a picture the controller hands over: nonzero when
  // sent (SendAttachmentAsImage: 1 when taken as a picture, 0 when it must go as a file).
  int SendPastedBitmap(HBITMAP bitmap, const Vrel::CStringW& path, const Vrel::CStringW& threadId);
  int SendPastedImageFile(const Vrel::CStringW& path, const Vrel::CStringW& threadId);
  int SendAttachmentAsImage(const Vrel::CStringW& path, int& reason, const Vrel::CStringW& threadId,
                            bool copy);
  int SendImageByPath(const Vrel::CStringW& path, const Vrel::CStringW& threadId);
  int SendPngImage(const Vrel::CStringW& path, int existing, const Vrel::CStringW& threadId);
  int SendPngOrConvert(const Vrel::CStringW& path, int existing, const Vrel::CStringW& threadId);
  int SendImageFile(const Vrel::CStringW& path, int type, int resend,
                    const Vrel::CStringW& threadId, bool showBlockedTip);
  // 1 with the preview's bytes and block for an encrypted session's JPEG or PNG.
  int BuildImagePreview(const Vrel::CStringW& path, int type, Vrel::CStringA& bytes,
                        ImagePreviewBlock& block);
  // IScreenCaptureSink.
  void OnCaptureDone(HBITMAP bitmap, const Vrel::CStringW& fileName) override;
  void GetSavePath(Vrel::CStringW& folder) override;
  int IsHideOnCaptureChecked();
  void MinimizeForCapture();
  void RestoreAfterCapture();
  // A finished screenshot's file joins the compose box (or the reply box being written) while
  // the panel is on screen.
  void AttachCapturedImage(const Vrel::CStringW& fileName);

 private:
  bool IsCaptureBusy() const { return m_bCaptureBusy != 0; }
  // The capture's window test of AttachCapturedImage.
  bool IsShownForCapture();
  void ShowImageTip(UINT textId, int kind);
  BYTE m_bCaptureBusy = 0;

  // ---- files from the computer through the file dialog (ChatMsgPanelFileDialog.cpp) ----
 public:
  // The user picks files with the system's file-open dialog; they become attachments of the
  // reply box of the upload thread, else of the panel's compose box. 1 when the picked
  // files were looked at, 0 when nothing was done (the upload thread is then kept).
  int AttachFilesFromComputer();

 private:
  // The thread whose reply box asked for the files; empty for the panel's compose box.
  void SetUploadThreadId(const Vrel::CStringW& threadId) { m_strUploadThreadId = threadId; }
  const Vrel::CStringW& GetUploadThreadId() const { return m_strUploadThreadId; }
  // The compose box the picked files go to; null when there is none to fill.
  CChatInputBoxHelper* FindUploadTarget();
  Vrel::CStringW m_strUploadThreadId;

  // ---- the controller's pending scroll key and the header's mute mark ----
 public:
  // The key of a scroll held back until the warning of that id is closed (-1: none); once
  // it closes, the scroll-pending flag lets the next list update scroll.
  void SetPendingScrollKey(int64_t key) { m_llPendingScrollKey = key; }
  int64_t GetPendingScrollKey() const { return m_llPendingScrollKey; }
  void SetScrollPending(bool pending) { m_bScrollPending = pending; }
  // Shows the header's mute mark while the session's notifications are muted.
  void SetMutedMark(bool muted) {
    if (m_pMutedIcon) m_pMutedIcon->SetVisible(muted);
  }

 private:
  bool IsScrollPending() const { return m_bScrollPending; }
  bool IsMutedMarkShown() const { return m_pMutedIcon && m_pMutedIcon->IsVisible(); }
  int64_t m_llPendingScrollKey = -1;
  bool m_bScrollPending = false;

  // ---- the voice recording bar and the list's local notices (ChatMsgPanelRecordBar.cpp) ----
 public:
  // The bar takes the compose area's place while shown: the elapsed time as "m:ss", the
  // level under the time's place on the wave, blue while recording and grey once stopped.
  void ShowVoiceRecordBar(bool show, bool stopped, ULONGLONG elapsedMs, int level);
  // A notice that exists only in this list; the item, or null when the list made none.
  CSystemMsgItemUI* AddLocalNotice(const Vrel::CStringW& text, int64_t time);
  // The padding beside the bar's controls for the bar's width.
  static int RecordBarPaddingFor(int barWidth);

 private:
  bool IsVoiceRecordBarShown() const;
  bool OnRecordBarSize(void* param);
  // The record button and the bar's two buttons; false for any other control.
  bool OnRecordBarClick(DuiLib::CControlUI* sender);

  // ---- sending the compose content ----
  // The segments of the compose text between its embedded objects go out one by one; false
  // when the text held nothing to send and the box must stay as it is.
  bool SendComposeSegments(const Vrel::CStringW& text, bool hasAttachments);
  // One attachment of the compose box as a message of its own; false for one without a
  // path, which stops the send.
  bool SendAttachmentItem(DuiLib::CControlUI* item);
  // The attachments after the text, one message each, unless they travel inside it.
  bool SendSeparateAttachments(const Vrel::CStringW& text);
  // The list's "listupdated" runs the scroll a send asked for.
  void RunScrollAfterSend(void* param);
  // The local notice that the message could not go out for want of a connection.
  void AddNotConnectedNotice();
  // Empties the compose box after a send.
  void ClearComposeBox();
  // The mentions and styles of the text still to go in one send of the compose box. Each
  // segment reads its own copy and the copies move back past what went out; the input
  // handler keeps its lists until the whole send ends.
  struct ComposeRanges {
    std::vector<MentionRangeInfo> mentions;
    FontStyleRangeMap styles;
  };
  ComposeRanges ReadComposeRanges();
  void SendTextSegment(const Vrel::CStringW& text, const std::vector<UINT>& emojiIds,
                       int hasAttachments, const ComposeRanges& ranges);
  // The messenger carries the compose box's attachments inside a text message of this
  // session (its mixed mode, outside encrypted sessions).
  bool AttachmentsTravelInText();
  Vrel::CStringW m_strContentCheckId;
  // Set once a text message of the send under way carried the attachments.
  bool m_bAttachmentsCarried = false;
  int m_nCommandMode = 0;
  int m_bScrollAfterSendPending = 0;
  Vrel::CTimerID m_timerEncryptedSendTip;

  // ---- new messages in the open chat (ChatMsgPanelArrivals.cpp) ----
 public:
  // The panel's own timers on its control: the typing label's, and the visible-range
  // follow-up's.
  static constexpr UINT kTypingTimerId = 5110;
  static constexpr UINT kTypingTimerMs = 10000;
  // A comment with a place in its thread moves the new-message hint this long after it came.
  static constexpr UINT kRefreshHintDelayMs = 50;

  // A message of the session changed; nonzero when its item did.
  int OnMessageChanged(const Vrel::CStringW& messageId);
  // The list scrolls to its newest item at its next update.
  void RequestScrollToLatest(bool closeContext);
  // The peer's typing state: 3 shows who types, 0, 1, 2 and 4 hide the label. 0 without the
  // session service or a session, else 1.
  int SetTypingState(int state);
  // Brings the items' unread marks in line with the session's: all items or the visible ones.
  void SyncUnreadMarks(bool allItems);
  bool IsMessageVisible(const Vrel::CStringW& messageId);
  // Reports the session read while it is on screen; the controller's answer, else 0.
  int MarkReadIfShown();
  bool SetPanelTimer(UINT id, UINT ms);
  bool KillPanelTimer(UINT id);
  // A message the user sent was delivered: it joins the list as a new message does.
  CMessageItemBase* InsertMessageById(int value, const Vrel::CStringW& messageId);
  void OnTimer(Vrel::CTimerID* timer) override;
  std::vector<std::u16string> GetDayDividerLabels() const override;
  int GetMessageViewPlace(const std::u16string& messageId) const override;
  int GetMarkedUnreadCount() const override;
  bool ShowMessageAtTop(const std::u16string& messageId) override;
  DuiLib::CControlUI* GetMessageRow(const std::u16string& messageId) const override;
  std::vector<AttachmentFact> GetAttachmentFacts(const std::u16string& messageId) const override;
  std::vector<ComposeMention> GetComposeMentions() const override;

 private:
  bool IsScrollToLatestPending() const { return m_bScrollToLatestPending != 0; }
  int GetTypingState() const { return m_nTypingState; }
  const JumpTargetSet& GetPendingJumpTargets() const { return m_pendingJumpTargets; }
  void AddJumpTargetIfMentioned(const ChatMessageInfo& record,
                                ns_kavo_messager::IMessengerMessage* message);
  // Whether the chat manager shows the panel's session now.
  bool IsSessionOnScreen() const;
  // The panel's window is not visible, or minimised.
  bool IsWindowHidden() const;

  int m_bScrollToLatestPending = 0;
  int m_nTypingState = 0;
  JumpTargetSet m_pendingJumpTargets;
  Vrel::CTimerID m_timerRefreshHint;

  // ---- the list's events and the panel's timers (ChatMsgPanelListEvents.cpp,
  // ChatMsgPanelTimers.cpp) ----
 public:
  // The control timers that move the focus into the compose box and follow a burst of
  // visible-range changes; the session event's common-library period.
  static constexpr UINT kFocusInputTimerId = 5103;
  static constexpr UINT kFocusInputDelayMs = 100;
  static constexpr UINT kVisibleRangeTimerId = 5116;
  static constexpr UINT kVisibleRangeDelayMs = 500;
  static constexpr UINT kSessionEventDelayMs = 5000;
  static constexpr UINT kShowButtonDelayMs = 200;
  static constexpr UINT kMarkSeenDelayMs = 500;

  // The "timer" notification of the panel's control timers.
  void OnPanelTimer(const DuiLib::TNotifyUI& msg);
  // The load-retry link at the top of the list is followed as if clicked.
  void ClickTopRetryLink();
  // The encryption icon's tooltip, once per user after a send of files with text.
  void ShowEncryptionIconTip();
  // Delayed: the focus moves once the panel's timer fires; else at once.
  void FocusInput(bool delayed);
  void RestartUnreadUpTimer();
  void RestartUnreadDownTimer();
  // Always stops the session event's timer; on starts it again for its full period.
  void SetSessionEventTimer(bool on);
  void MoveAtListToCaret();

 private:
  bool IsSessionEventTimerArmed() const { return m_timerSessionEvent.IsRunning(); }
  friend class MessagePanelTimersTestApi;
  // The list's vertical scroll bar has the window's keyboard focus.
  bool IsListScrollBarFocused() const;
  // Shows a jump button with its text once its timer fired, then lets the buttons settle.
  void ShowTimedButton(DuiLib::CControlUI* button, const Vrel::CStringW& text);

  Vrel::CTimerID m_timerShowUnreadUp;
  Vrel::CTimerID m_timerShowUnreadDown;
  Vrel::CTimerID m_timerShowNewMsgTip;
  Vrel::CTimerID m_timerSessionEvent;
  Vrel::CTimerID m_timerJumpButtons;
  Vrel::CTimerID m_timerUnreadCounts;
  Vrel::CTimerID m_timerMarkSeen;
  Vrel::CTimerID m_timerAtListPos;
  Vrel::CTimerID m_timerHighlight;
  Vrel::CStringW m_strNewMsgTipText;
  // Set once visible messages were reported read: kNotifyUnreadCountsChanged follows when the
  // timer fires.
  UINT m_bSeenPending = 0;
  int m_bTipUpdatePending = 0;
  // ---- the list's tips, unread threads, and jumps to one message with the context list
  // (ChatMsgPanelTips.cpp, ChatMsgPanelLocate.cpp) ----
 public:
  // The delays of the tips' refreshes and of the highlight after a jump.
  static constexpr UINT kJumpButtonsDelayMs = 600;
  static constexpr UINT kUnreadCountsDelayMs = 300;
  static constexpr UINT kNewMsgTipDelayMs = 200;
  static constexpr UINT kHighlightDelayMs = 100;
  // A thread this small holds all its comments after one load.
  static constexpr int kSmallThreadComments = 50;
  static constexpr int kCommentLookupPasses = 3;
  // The reasons a jump is made for, as the controller keeps them with its target.
  static constexpr int kJumpOpenThread = 1;
  static constexpr int kJumpSelectComment = 2;
  static constexpr int kJumpShowComment = 3;
  static constexpr int kJumpMarkItem = 4;
  static constexpr int kJumpMarkedUnread = 5;

  // The mark-as-unread count button, the jump back to the recent messages and the refreshes
  // of the jump buttons and the unread counts; with defer while the list is shown, the work
  // waits for the list's next update.
  void UpdateNewMessagesTip(bool defer);
  // The unread thread comments above and below the visible items of the list on screen.
  void CountUnreadThreadComments(int& above, int& below);
  void JumpToUnreadThread(bool up);
  // The tip on the main window about visible messages this client cannot show yet.
  void UpdateVisibleMessageTip(CListUIEx* list);
  void CloseVisibleMessageTip();
  // Set when the user closed the tip, and by the controller: no such tip for this panel.
  void SetVisibleTipDismissed(bool on) { m_bVisibleTipDismissed = on ? 1 : 0; }
  void OnTipCloseClicked(CAutoCloseTooltipWithXWnd* tip) override;

  // Shows the main list again in place of the context list; always true.
  bool CloseMessageContext();
  // Hides the main list behind a context list loaded around the record.
  void ShowMessageContext(const ChatMessageInfo& record);
  CMessageContextList* GetContextList() const { return m_pContextList; }
  bool IsContextListShown() const;
  // The target of the pending highlight: the item's ids and times, or emptied (no item).
  void SetHighlightTarget(CMessageItemBase* item, const Vrel::CStringW& threadId, int64_t time);
  // The context list found its anchor: the record is what gets highlighted.
  void SetJumpRecord(const ChatMessageInfo& record) { m_highlightTarget = record; }
  // Brings the item into view, marks the search matches and acts for the jump's reason.
  void HighlightFoundItem(CMessageItemBase* item);
  void OnGotNewComments(CMessageThreadItem* thread, const Vrel::CStringW& commentId,
                        int64_t commentTime) override;
  // The newest message id of the main list; empty when none.
  Vrel::CStringW GetLastMessageId();
  int GetMessageCount() const;
  void RebuildMessageItem(const Vrel::CStringW& messageId, int flag);
  // The helper of the list given: the context list's own, else the main list's.
  CChatMessageListHelper& GetVisibleListHelper(CListUIEx* list);
  // The controller's session event for the session, on the list on screen.
  void ForwardSessionEvent(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId);
  void SubmitItemEdit(const Vrel::CStringW& messageId);

 private:
  bool IsVisibleTipDismissed() const { return m_bVisibleTipDismissed != 0; }
  const Vrel::CStringW& GetVisibleTipText() const { return m_strVisibleTipText; }
  const Vrel::CStringW& GetNewMsgTipText() const { return m_strNewMsgTipText; }
  bool IsTipUpdatePending() const { return m_bTipUpdatePending != 0; }
  const ChatMessageInfo& GetHighlightTarget() const { return m_highlightTarget; }
  bool IsHighlightPending() const { return m_timerHighlight.IsRunning(); }
  void OnHighlightTimer();
  // The list on screen: the main list, else the shown context list; null when neither.
  CListUIEx* GetShownList() const;
  // The comment's item inside the thread, by id or, with an empty id, by time.
  static CMessageItemBase* FindComment(CMessageThreadItem* thread, const Vrel::CStringW& id,
                                       int64_t time);
  // The three passes over a thread for a comment it may still have to load; the item, or
  // null with the thread asked for the comments and the panel registered for them.
  CMessageItemBase* LookUpComment(CMessageThreadItem* thread, const Vrel::CStringW& id,
                                  int64_t time, bool lookFirst);
  // Teardown: the timers stop, the tip that calls the panel back closes, the thread items
  // and the context list forget the panel.
  void ReleaseTipsAndJumps();
  int GetJumpReason() const;

  CMessageContextList* m_pContextList = nullptr;  // owned by the panel's tree while shown
  int m_bVisibleTipDismissed = 0;
  int m_bGenericVisibleTipShown = 0;
  Vrel::CStringW m_strVisibleTipText;
  ChatMessageInfo m_highlightTarget;
  // ---- unread marks, the unread arrows, the jumps they make and the read reports
  // (ChatMsgPanelUnreadMarks.cpp, ChatMsgPanelJumps.cpp) ----
 public:
  // The mark-as-unread button's arrow points up while the earliest marked message lies
  // above the last visible row, down while it lies below.
  static constexpr const WCHAR* kMarkArrowUpImage =
      u"res='chat_unread_background_arrow.svg|r180' restype='TKIMGRES' inset='10,3,0,0' "
      u"halign='left' valign='center'   ";
  static constexpr const WCHAR* kMarkArrowDownImage =
      u"res='chat_unread_background_arrow.svg' restype='TKIMGRES' inset='10,3,0,0' "
      u"halign='left' valign='center'   ";

  // Brings the visible rows' marks in line with the session's and clears the stale ones
  // (cleared rows show their mark a while longer); turns the button's arrow.
  void RefreshUnreadMarks(CListUIEx* list);
  // Marked, and marked before the controller's mark-clear time or at no known time.
  bool IsUnreadMarkStale(CMessageItemBase* item) const;
  // The visible rows whose mark is not stale.
  int CountFreshUnreadMarks();
  void ToggleMarkUnreadById(const Vrel::CStringW& messageId);
  // Which arrow shows, with which text and accessible name: the pending jump targets first
  // (dropping those gone, seen or no longer mentions), else the unread count.
  void UpdateUnreadJumpButtons();
  // Takes the earliest jump target away and shows its message.
  void JumpToFirstJumpTarget();
  // The follow-ups once the list has stopped scrolling.
  void OnListVisibleRangeChanged();
  // True when every message fits on screen and the session was reported read.
  bool CheckReadAtBottom();
  // The messenger refreshes the senders of the visible messages (not the user, not bots).
  void RefreshVisibleSenders(CListUIEx* list);
  // ---- the emoji download bar ----
  // Offers the emoji pack in the bar over the list when a row in view of the list shows an
  // emoji only the pack draws, the pack is not loaded and the user still wants reminding.
  void OfferEmojiPackForVisibleItems(CListUIEx* list);
  // Shows the bar with its tip and download button, or hides it once the pack is loaded
  // (and no update is due) or downloading.
  void UpdateEmojiDownloadBar();
  // The bar's height from its tip's, then its place over the list's top edge.
  void LayoutEmojiDownloadBar();
  void PositionEmojiDownloadBar();
  // Hides the bar; `remember` stores that the user is not to be reminded again.
  void HideEmojiDownloadBar(bool remember);
  // The bar's download and cancel buttons; false when the download finds no emoji catalogue.
  bool OnEmojiDownloadBarClick(DuiLib::CControlUI* sender);
  // The tip asks for the height of its text (pixels).
  void OnEmojiDownloadTipSize(const RECT* requested);
  // The thread time (ms) of the session's message of that server time (µs); the server
  // time in ms when the service knows none.
  int64_t GetThreadSortTime(int64_t serverTime);
  // The arrows: the earliest jump target whatever the direction, else the unread content
  // above or below (down with nothing below goes to the newest message).
  void OnUnreadUpClick();
  void OnUnreadDownClick();
  // Shows the earliest message the user marked as unread.
  void JumpToMarkedUnread();
  // Places every row again and folds the comments of the threads out of view.
  void ResetListMarks();
  // The session's unread mentions become the pending jump targets.
  void LoadPendingJumpTargets();
  // Scrolls the newest message that did not fail to send into view.
  void JumpToLatest();
  // Reports the list's visible unread messages as read while the chat is on screen.
  void MarkVisibleMessagesSeen(CListUIEx* list);
  const Vrel::CStringW& GetUpJumpText() const { return m_strUpJumpText; }
  const Vrel::CStringW& GetDownJumpText() const { return m_strDownJumpText; }

 private:
  // A read was reported since the badges last heard of it.
  bool IsSeenPending() const { return m_bSeenPending != 0; }
  void ClearSeenPending() { m_bSeenPending = 0; }
  bool IsJumpByKeyboard() const { return m_bJumpByKeyboard; }
  // The message rows of a list the panel drives, through the list's helper; empty for a
  // list the panel has no helper of.
  std::vector<CMessageItemBase*> VisibleItemsOf(CListUIEx* list) const;
  // The pending jump target a message record makes.
  JumpTarget MakeJumpTarget(const ChatMessageInfo& record) const;
  // Shows one arrow with its text (unless it shows that text already) and hides the other.
  void ShowUnreadArrow(bool up, const Vrel::CStringW& text, const Vrel::CStringW& accName);
  void SelectLastItemAfterJump();
  bool OnJumpButtonKey(DuiLib::TEventUI& event);

  Vrel::CStringW m_strUpJumpText;
  Vrel::CStringW m_strDownJumpText;
  bool m_bJumpByKeyboard = false;

  // ---- links clicked in the message texts ----
 public:
  // A row's text posted the click on one of its links (wParam: the text control). Any
  // process can post the message, so the value is only compared with the text controls of
  // the panel's two lists and nothing is read through it unless it names one.
  void OnMessageLinkClicked(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
  // The text row whose body text is the control: the main list from its newest row up (each
  // row, then the comments its thread shows), then the context list; null when none.
  CTextMsgItemUI* FindItemOfTextControl(const void* control) const;
  // The id behind a mention's name among the ids the item's message mentions; empty when
  // none answers to the name.
  Vrel::CStringW FindMentionedUserId(const Vrel::CStringW& name, CMessageItemBase* item) const;

 private:
  // The steps of a click by what the link is: true when that step took the click.
  bool InsertMentionOfLink(CTextMsgItemUI& row, CTextLinkUIRichEdit& edit);
  bool OpenChannelOfLink(CTextMsgItemUI& row, CTextLinkUIRichEdit& edit);
  void OpenAddressOrNumberLink(CTextLinkUIRichEdit& edit, const Vrel::CStringW& target);

  // ---- the steps of one text message's send (ChatMsgPanelSend.cpp) ----
  // A bot session hears the text as its command as well as in the chat. An app's command,
  // or any text while every text goes to the apps, goes to its app instead of the chat
  // (never in the user's own chat): true then. The session has its messenger.
  bool SendAsSlashCommand(ISessionService& service, const Vrel::CStringW& text);
  // The text went as a command: the input is empty and keeps the focus for the next one.
  void ClearInputAfterCommand();
  // The record's mentions and style ranges from the segment's own copies of the compose
  // box's, with the attachments when this message carries them.
  void BuildOutgoingRanges(ChatMessageInfo& record, const Vrel::CStringW& text,
                           const ComposeRanges& ranges, bool carries);
  // The backend took the message: its content check is submitted with it and its row shows.
  void ShowSentTextMessage(ChatMessageInfo& record, const Vrel::CStringW& text, bool carries);
  // The content check held for the compose box's text goes, whatever became of the send.
  void ReleaseContentCheck();
};
