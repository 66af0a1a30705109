#pragma once
// The controller of the message page of one chat session: the chat page controller makes one
// for every ordinary session it opens (controller ids 13 to 10013) and one for the new-chat
// page, whose session id stays empty. The chat manager and the chat page reach it as the
// page's ISessionHost. Its view is the page's panel, owned by the control tree that takes it.
// It keeps no messages of its own: it asks the thread-data service for pages of ids and
// hands their records to the panel (loading in ChatMsgControllerLoading.cpp).

#include <memory>
#include <vector>

#include "chat/input/ISessionEditInputHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSyncRequests.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/PTUIDataModelBase.h"
#include "module/PTUIPageController.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
}  // namespace DuiLib
namespace ns_kavo_messager {
class IMessengerBuddy;
}
class CChatMsgInfoController;
class CMessageLastReplyableItemOptions;
class CMessageThreadItem;
class CEmojiRainLayer;
class ChatMsgControllerTestApi;

class CChatMsgController : public CPTUIPageController<CChatMsgPanel>,
                           public ISessionHost,
                           public Vrel::CTimerProc,
                           public INotifcationHandler,
                           public IChatSyncThreadCallback,
                           public ISessionEditInputNavigationKeyHandler {
 public:
  static constexpr UINT kFirstControllerId = 13;
  static constexpr UINT kLastControllerId = 10013;
  static constexpr UINT kChatInfoControllerId = 10017;
  // The first page of messages loads this long after the first activation, once the page
  // has been laid out.
  static constexpr UINT kFirstLoadDelayMs = 100;
  static constexpr UINT kCaptureDelayMs = 500;
  static constexpr UINT kFailedRetryDelayMs = 2000;
  // A list trimmed at the bottom keeps its newest items.
  static constexpr int kTrimKeep = 160;
  static constexpr int kOlderPageSize = 20;
  static constexpr int kMaxOlderPasses = 10;

  CChatMsgController(CPTUIControllerBase* owner, UINT controllerId);
  ~CChatMsgController() override;

  // ---- the controller and its view ----
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass,
                                      DuiLib::CPaintManagerUI* pManager) override;
  CPTUIControllerBase* GetOrCreateChildController(UINT controllerId) override;
  // Keeps the first paint manager it is given: the page's window.
  CPTUIViewBase* CreateView(DuiLib::CPaintManagerUI* pManager) override;
  virtual int StartScreenCapture(bool keepWindow, const Vrel::CStringW& text, int flag);
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;

  // Gives the window back the layered style a capture took away.
  void RestoreLayeredWindow();
  bool GetMessageListRect(RECT& rc);
  // The docked-out window attached the page.
  void ShowPanelRoot();
  // Binds the panel to the page's session and names the session in its header.
  void BindPanelSession();
  // The panel goes: the controller no longer reaches it or its window.
  void DetachPanel(CChatMsgPanel* panel) {
    if (m_pPanel != panel) return;
    m_pPanel = nullptr;
    m_pPaintManager = nullptr;
  }
  DuiLib::CControlUI* FindOwnMessageItem(DuiLib::CControlUI* control, Vrel::CStringW& messageId,
                                         POINT pt);
  Vrel::CStringW GetMessageIdOfControl(DuiLib::CControlUI* control);

  // The new-chat page: set by the chat page controller for the empty session id.
  void SetNewChatMode(bool on) { m_bNewChatMode = on; }
  bool IsNewChatMode() const { return m_bNewChatMode; }
  bool IsFirstLoadTimerArmed() const { return m_firstLoadTimer.IsRunning(); }
  // Re-arming a running timer restarts it.
  void ArmFirstLoadTimer(UINT ms);
  // The panel's window operations ("asyncop_" notifications of its window).
  void OnAsyncOperation(const Vrel::CStringW& name, WPARAM value1, LPARAM value2);

  // ---- loading ----
  int LoadNewestMessages();
  void LoadIdleMessages(bool force);
  int LocalFastReloadRecentMessages();
  int LoadMoreMessages();
  void OnGetThreadData(const ns_kavo_messager::tagMsgLoadParam& query,
                       const ns_kavo_messager::tagMsgLoadResult& result, int cancelled,
                       CChatSyncThreadRequest* request);
  bool IsLoadBusy() const;
  bool HasOlderMessages();
  Vrel::CStringW GetOldestLoadedMsgId();
  // The reason given with the last jump target; the panel reads it back when it highlights
  // the message the jump found.
  int GetJumpFlag() const { return m_jumpFlag; }

  // ISessionHost
  void SetSessionId(const WCHAR* sessionId) override;
  Vrel::CStringW GetSessionId() override { return m_strSessionId; }
  void OnActivate() override;
  void OnDeactivate() override;
  LONGLONG GetActivateTime() override { return m_activateTime; }
  LONGLONG GetLastViewTime() override;
  void OnDockStateChanged() override;
  HWND GetHostWindow() override;
  int AddMessage(const ChatMessageInfo& record) override;
  int RemoveMessage(const WCHAR* messageId) override;
  int OnMessageChanged(const WCHAR* messageId) override;
  int SetJumpTarget(const ChatMessageInfo& record, int flag) override;
  int ClearMessages() override;
  int TrimMessages(int force) override;
  void RequestRelayout(int restoreList) override;
  int IsScrolledToBottom() override;
  void ArmListTimer() override;
  bool IsInputFocused() override;
  void FocusInputLater() override;
  void SetInputText(const WCHAR* text) override;
  void SetPanelMode(int mode) override;
  int MarkAllRead() override;
  int SetTypingState(int state) override;
  int SetMeetingState(int state, LONGLONG stamp) override;
  LONGLONG GetMeetingStateStamp() override;
  int OnSessionChanged(int reason) override;
  void SendTextMessage(const WCHAR* text, const std::vector<UINT>& objectIds) override;
  // The sends and the pause the page hands on to its panel (ChatMsgControllerHost.cpp).
  void SendFiles(const WCHAR* filePath, int value) override;
  int SendFilesEx(const WCHAR* filePath, int value) override;
  int SendTextIfAllowed(const WCHAR* text, int value) override;
  void AttachImageFiles(const WCHAR* filePath, int value) override;
  int AttachImageFilesEx(const WCHAR* filePath, int value, int mode, int flag) override;
  void SendPlainText(Vrel::CStringW text) override;
  void PausePage() override;
  void PausePageAlt() override;
  void UpdateEncryptionIcon() override;
  void OnHostNotifyPair(WPARAM value1, LPARAM value2) override;
  void UpdateAtList(const WCHAR* text, IAtListWndSink* owner) override;
  void ShowAtListFor(const WCHAR* key, IAtListWndSink* owner) override;
  CMessageItemBase* FindMessageItem(const WCHAR* messageId) override;
  void ScrollToLatest() override;
  void Reload() override;
  CMessageLastReplyableItemOptions* GetLastReplyableItemOptions() override;
  LONGLONG GetMarkClearTime() override { return m_llMarkClearTime; }

  // Vrel::CTimerProc
  void OnTimer(Vrel::CTimerID* timer) override;
  // INotifcationHandler
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // IChatSyncThreadCallback
  void OnSyncResult(const ns_kavo_messager::tagMsgLoadParam& query,
                    const ns_kavo_messager::tagMsgLoadResult& result, int failed,
                    CChatSyncThreadRequest* request) override;
  // ISessionEditInputNavigationKeyHandler
  void OnNavigationKey(UINT key, const Vrel::CStringW& sessionId,
                       const Vrel::CStringW& threadId) override;

 private:
  // Marks set before the time are stale from now on; what advances it is outside the page.
  void SetMarkClearTime(LONGLONG time) { m_llMarkClearTime = time; }

 public:
  // ---- staying current: hub notifications, session changes, marking read ----
  // Each answers 0 while a jump target waits or without a session service.
  int MarkSessionRead();
  int MarkMessageRead(const WCHAR* messageId);
  void OnSessionFocused(bool scrollIfUnread) override;
  // The messenger's one-to-one value last read for the session.
  int GetPeerValue() const { return m_nPeerValue; }
  // The page's peer and group state, each read again from the services.
  void RefreshBuddyPeer();
  void RefreshBlockedBuddy();
  void RefreshPostingRight();
  void RefreshExternalPeer();
  // A contact event of the session's buddy, stored in the session as a local notice.
  void AddBuddyNotice(const WCHAR* jid, int reason);

 private:
  // The typing state of the user last handed to the peer; -1 before the first.
  int GetUserTypingState() const { return m_nUserTypingState; }

 public:
  // ---- staying current: the mute mark ----
  // The header's mute mark follows the session's notification setting.
  void RefreshMuteState();

  // ---- the chat info panel beside the messages (ChatMsgControllerInfoPanel.cpp) ----
  // The child that drives the panel; null until the page's layout asked for the panel.
  CChatMsgInfoController* GetInfoController() const;
  // Hands the page's session to the panel and has it build its sections; the first call
  // marks the panel filled.
  void RefreshMsgInfoPanel();
  bool IsInfoPanelFilled() const { return m_bInfoPanelFilled; }
  // Opens the info panel beside the messages of the chat's open page, for the rows whose
  // pin-history links ask for it; nothing when the chat has no message page.
  static void ShowInfoPanelOfSession(const Vrel::CStringW& sessionId);

  // ---- new messages in the open chat ----
  // The thread-data service still holds messages of the session older than the oldest one
  // the page loaded: the list offers the load-retry link at its top.
  bool NeedsLoadRetryLink();

 protected:
  CChatMsgPanel* MakePanel(DuiLib::CPaintManagerUI* pManager) override;

 private:
  friend class ChatMsgControllerTestApi;

  bool IsChatManagersCurrentSession();
  bool IsSelfSession();
  // True when the list's scale changed.
  bool ApplyFontScale(bool firstActivation);
  void SetSortModeFromSettings();
  void SyncFailedMessages();
  void RunFirstLoad();
  void StartCaptureNow();
  // The loaders' query: the session, the count, the anchor, toward older messages.
  ns_kavo_messager::tagMsgLoadParam MakeLoadQuery(UINT count, const Vrel::CStringW& anchor) const;
  // Between 20 and 80.
  static UINT ClampPageCount(int count);
  // Loading steps.
  int MergeLoadResult(const ns_kavo_messager::tagMsgLoadResult& source,
                      ns_kavo_messager::tagMsgLoadResult& target, UINT limit);
  void ApplyLoadResult(const ns_kavo_messager::tagMsgLoadResult& result);
  void AddMessagePage(const ns_kavo_messager::tagMsgLoadResult& result, int mode);
  void AddMessagesById(const std::vector<Vrel::CStringW>& ids, bool skipFailed);
  void FilterSelfNotices(std::vector<Vrel::CStringW>& ids);
  int JumpToPendingMessage();

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  std::unique_ptr<CPTUIDataModelBase> m_pDataModel;
  Vrel::CStringW m_strSessionId;
  bool m_bWindowWasLayered = false;
  bool m_bNewChatMode = false;
  bool m_bFirstActivationPending = true;
  Vrel::CTimerID m_firstLoadTimer;
  CChatSyncThreadRequest m_syncRequest;
  Vrel::CTimerID m_captureTimer;
  Vrel::CTimerID m_failedRetryTimer;
  LONGLONG m_activateTime = -1;    // seconds since 1970
  LONGLONG m_deactivateTime = -1;  // seconds since 1970
  bool m_bWasAtBottom = true;
  ChatMessageInfo m_jumpTarget;
  int m_jumpFlag = 0;
  std::unique_ptr<CMessageLastReplyableItemOptions> m_pLastReplyableOptions;
  Vrel::CStringW m_strHeldNoticeId;
  bool m_bInfoPanelFilled = false;
  // The info panel's sections that follow the session's state: the more options.
  void RefreshInfoPanelOptions();
  // The info panel's members title (and open members) after the session's state changed,
  // and its add-people row kept in step with the contact, once the panel was filled.
  void RefreshInfoPanelMembers();
  void RefreshInfoPanelAddPeople();
  Vrel::CStringW m_strOlderAnchorId;
  // ---- staying current ----
  void RunCommonChangeSteps();
  // The resent message's row takes its current state; posted, as the row's own click sent it.
  void ActOnMessageItem(const Vrel::CStringW& messageId);
  // Work posted to the UI thread runs only while the page lives.
  std::shared_ptr<char> m_pAlive = std::make_shared<char>();
  int m_nUserTypingState = -1;
  int m_nPeerValue = 0;
  Vrel::CStringW m_strRefreshedBuddy;

  // ---- the sending side: the encryption icon, mentions, GIF and voice messages, new chats
  // (ChatMsgControllerMentions.cpp, ChatMsgControllerSend.cpp) ----
 public:
  static constexpr UINT kMemberSearchDelayMs = 500;
  // The mention list's modes: the people of the session, the messenger's list for a key
  // (the channel list the compose box opens after "#").
  static constexpr int kAtListModePeople = 1;
  static constexpr int kAtListModeKeyed = 3;
  // A mention text this long starts a member search when nothing was found locally.
  static constexpr int kMemberSearchMinLength = 3;
  // The list stands this far (logical pixels) below the caret's top.
  static constexpr int kAtListCaretDrop = 25;

  // The mention search: the local candidates for a text, with the results of a finished
  // member search when there are any; `phoneOnly` keeps the people with a phone number.
  // Nonzero when a list is shown.
  int ShowAtList(const Vrel::CStringW& text, bool phoneOnly,
                 const ns_kavo_messager::IdList* results);
  bool IsAtCandidateExcluded(const Vrel::CStringW& jid, bool phoneOnly);
  void CollectDefaultAtCandidates(ns_kavo_messager::IdList& out);
  void FilterAtCandidatesByPrefix(const Vrel::CStringW& text, ns_kavo_messager::IdList& out);
  // A member search finished (kNotifyDirectorySearchResult) for the key.
  void OnMemberSearchDone(const Vrel::CStringW& key);
  // Where the list stands for the compose box's caret: 25 logical pixels below the caret's
  // top, in screen pixels.
  POINT GetAtListPoint();

 private:
  bool IsMemberSearchArmed() const { return m_memberSearchTimer.IsRunning(); }
  // Shows the candidates (as the messenger orders them for display) in the mention list.
  void OfferAtCandidates(ns_kavo_messager::IdList candidates, int mode, IAtListWndSink* sink);
  void HideAtCandidates();
  void RunMemberSearch();
  // The user, special and deactivated members are never offered from a group.
  bool IsOfferedGroupMember(ns_kavo_messager::IMessengerBuddy* buddy, const Vrel::CStringW& me);

  Vrel::CStringW m_strAtText;
  bool m_bAtPhoneOnly = false;
  Vrel::CTimerID m_memberSearchTimer;

 public:
  // Sends the GIF of a pending request, with a text for receivers that cannot show it.
  int SendGif(const WCHAR* gifId, int unused, const WCHAR* threadId) override;
  // A sticker sent from the picker: the panel's own send, its refresh and its thread reply.
  void RefreshPanelSoon() override;
  int SendImageFile(const WCHAR* path, const WCHAR* threadId) override;
  void OpenThreadReply(const WCHAR* threadId) override;
  // The fallback text's format ("%s" is the user's name), set once at start-up.
  static void SetGifFallbackFormat(const Vrel::CStringW& format);
  static Vrel::CStringW GetGifFallbackFormat();
  // The new-chat page's start: the one-to-one chat, or a new group within the limits.
  bool CreateChatFromSelection(const ns_kavo_messager::IdSet& chosen,
                               const ns_kavo_messager::IdSet& others);
  // A stored outgoing request (kNotifyMessageCommand0) of this page: completed or cancelled by
  // mode.
  void HandleStoredRequest(const Vrel::CStringW& key, int mode);
  // Without a messenger limit a group has at most this many members.
  static constexpr int kDefaultMaxGroupSize = 200;

  // ---- voice recording and voice messages (ChatMsgControllerVoice.cpp) ----
 public:
  static constexpr UINT kVoiceTickMs = 100;
  // A recording this long stops by itself and waits for the user to send or cancel it.
  static constexpr ULONGLONG kVoiceMaxRecordMs = 60000;
  // The ways a recording stops: held for review (also any unknown mode), discarded, sent.
  static constexpr int kVoiceStopHold = 0;
  static constexpr int kVoiceStopDiscard = 1;
  static constexpr int kVoiceStopSend = 2;

  // Sends a recorded file; refused with a notice in the list when the session takes no
  // voice messages. Answers the send's result.
  int SendVoiceMessage(const WCHAR* filePath, int seconds, const WCHAR* threadId) override;
  // The chat manager records into a file it names; the panel shows the recording bar.
  bool StartVoiceRecording();
  // Answers the recorder's stop (0: nothing else happened) or, for a failed send, 0.
  int StopVoiceRecording(int mode);
  void HoldVoiceRecording() override;
  // The chat manager's recording notice (kNotifyVoiceRecordingNotice) for this page's own
  // recording.
  void OnRecordingNotice(const Vrel::CStringW* sessionId, int mode);

 private:
  // The recording's file while the page holds one (recording or stopped), else empty.
  const Vrel::CStringW& GetRecordingPath() const { return m_strRecordingPath; }
  ULONGLONG GetRecordingElapsedMs() const { return m_nRecordElapsedMs; }
  bool IsRecordingTimerArmed() const { return m_voiceRecordTimer.IsRunning(); }
  void OnVoiceRecordTick();
  // Adds a message the page just sent to its list; false when it cannot be read back.
  bool AddSentMessage(const Vrel::CStringW& messageId);
  // The path, the time and the bar of a recording that is over, and the manager's state.
  void ForgetRecording();

  Vrel::CStringW m_strRecordingPath;
  Vrel::CTimerID m_voiceRecordTimer;
  int64_t m_nRecordStartMs = 0;  // the clock's milliseconds since 1970
  ULONGLONG m_nRecordElapsedMs = 0;

  // ---- unread threads: the session's tracker, held for the page's life ----
 public:
  ThreadUnreadTracker* GetThreadUnreadTracker() override { return &m_threadTracker; }

 private:
  // On activation the tracker loads only while the thread data is synced.
  void StartThreadTrackerOnActivate();

  ThreadUnreadTracker m_threadTracker;
  LONGLONG m_llMarkClearTime = -1;

  // ---- the thread reply box under a drop point (ChatMsgControllerReplyAt.cpp) ----
 public:
  // The thread item whose open reply box holds the control and the client point, and its
  // message id; null (the id untouched) while no thread shows its reply input there.
  CMessageThreadItem* FindReplyItemAtPoint(DuiLib::CControlUI* control, Vrel::CStringW& messageId,
                                           POINT point);

  // ---- the session's draft and the text sends of the page (ChatMsgControllerDrafts.cpp) ----
 public:
  // Whether the session keeps a draft: text, embedded objects or attachments in the compose
  // box, a held voice recording, or a draft the chat services saved. Without one the panel's
  // edit time goes back to 0; the chat list's row hears either way.
  void UpdateDraftMark();
  bool HasDraftContent();
  // The compose box, trimmed, with its style items and edit time, becomes the session's draft.
  void SaveDraft();
  // The session's stored draft moves into the compose box with its own time.
  void RestoreDraft();
  // A text for the session; on the new-chat page it waits in the panel for the chat.
  void SendText(const WCHAR* text, int flag, const WCHAR* extra);
  // The panel moved into another window.
  void SetPaintManager(DuiLib::CPaintManagerUI* manager) { m_pPaintManager = manager; }

  // ---- the emoji rain over the message list (ChatMsgControllerRain.cpp) ----
 public:
  // A shower over the list: made on first use; bit 1 rains the birthday picture.
  void PlayEffect(int flags) override;
  // The overlay; null before the first shower and after the list went.
  CEmojiRainLayer* GetRainLayer() const { return m_pRainLayer; }

 private:
  // The chat shows: showers that waited for it play now.
  void PlayPendingRainOnActivate();
  bool OnRainLayerDestroy(void* param);
  void ForgetRainLayer();
  CEmojiRainLayer* m_pRainLayer = nullptr;  // owned by the list's parent
};
