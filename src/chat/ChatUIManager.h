#pragma once
// The chat manager: owns the chat services; owned by the manager registry.

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "controls/TipXWndMgr.h"
#include "skarn/NewAvatarUI.h"
#include "host/MessengerRecords.h"
#include "notifications/presence/IMPresenceUIManager.h"
#include "vadorar/Time.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class ISessionHost;
class CChatDataManager;
class CChatDockoutWindow;
class CChatPageController;
class CChatSessionService;
class CEmojiHelper;
class CInputFileHelper;
class CUnsupportMessagesHelper;
class CAppTemplateMessageCallbackHelper;
class CWaitingReplyHolder;
class CEmojiRainTracker;
class CNewAvatarHelper;
class ChatTaskQueue;
class ThreadUnreadTracker;
namespace ns_kavo_messager {
class IMessengerSession;
}  // namespace ns_kavo_messager
struct tagFileEventInfo;
struct tagNoticeToastRecord;

class CChatUIManager;

// The avatar loader the chat manager hands to the avatars of message rows: a person's
// picture is the local picture file the session service keeps for the JID.
class CChatAvatarLoader : public Skarn::INewAvatarTipSource {
 public:
  explicit CChatAvatarLoader(CChatUIManager* owner) : m_pOwner(owner) {}
  bool GetAvatarTipPicture(LPCTSTR jid, DuiLib::CDuiString& path) override;

 private:
  CChatUIManager* m_pOwner;
};

class CChatUIManager : public IPTUIChatManager,
                       public Vrel::CTimerProc,
                       public INewTipXWndActionSink {
 public:
  static constexpr UINT kHousekeepingMs = 60000;
  static constexpr UINT kDelayedSaveMs = 500;
  // Pages not viewed for this long (microseconds) close on the housekeeping tick.
  static constexpr int64_t kIdlePageLimit = INT64_C(1800000000);
  static constexpr size_t kOpenPageLimit = 100;
  static constexpr size_t kVisitListLimit = 12;

  CChatUIManager();
  ~CChatUIManager() override;
  CChatUIManager(const CChatUIManager&) = delete;
  CChatUIManager& operator=(const CChatUIManager&) = delete;

  IPTUIIMPresenceManager* GetIMPresenceManager() override;
  ISessionService* GetSessionService() override;
  IPTUIChatDataManager* GetChatDataManager() override;
  // The concrete services, for the chat code that uses more than their interfaces.
  CChatFileTransferManager* GetFileTransferManager() override;
  CChatCallbackManager* GetCallbackManager() override;
  // The emoji catalogue; null when it could not be made.
  CEmojiHelper* GetEmojiHelper() { return m_pEmojiHelper.get(); }
  // What the compose boxes' attachment tiles ask of the chat pages; null when it could not
  // be made.
  CInputFileHelper* GetInputFileHelper() { return m_pInputFileHelper.get(); }
  // The tip source of every message row's avatar; it lives as long as the manager.
  CChatAvatarLoader* GetAvatarLoader() { return &m_avatarLoader; }
  // What the chat pages' avatars tell of their hovers and clicks; null when it failed.
  CNewAvatarHelper* GetAvatarSink() { return m_pAvatarSink.get(); }

  // ---- sessions ----
  bool IsCurrentSession(const WCHAR* sessionId) override;
  bool IsSessionDockedOut(const WCHAR* sessionId) override;
  bool IsSessionOpen(const WCHAR* sessionId) override;
  bool IsSessionInChatList(const WCHAR* sessionId) override;
  bool AddSessionToChatList(const WCHAR* sessionId, int select) override;
  ISessionHost* GetSessionHost(const WCHAR* sessionId) override;
  ISessionHost* ShowChatSession(const WCHAR* sessionId) override;
  ISessionHost* OpenChatSession(const WCHAR* sessionId, int showMain, int visit) override;
  ISessionHost* GetCurrentSessionHost() override;
  Vrel::CStringW GetCurrentSessionId() override;
  void GetOpenSessionIds(std::vector<Vrel::CStringW>& ids) override;
  void GetChatListSessionIds(std::vector<Vrel::CStringW>& ids) override;
  bool NotifySessionChanged(const WCHAR* sessionId, int code) override;
  bool IsContactRequestSession(const WCHAR* sessionId) override;
  bool UpdateSystemNotificationRowPlace(const WCHAR* sessionId, int kind) override;
  void ReloadChatList() override;
  int NotifyAllSessionsChanged(int code) override;
  bool CloseSession(const WCHAR* sessionId) override;
  void RemoveSession(const WCHAR* sessionId, int listFlag, int backendFlag) override;
  bool HasChatPage() override;
  bool FlashDockoutWindow(const WCHAR* sessionId) override;
  void DockOutSession(const WCHAR* sessionId, int selectNext) override;
  bool DockInSession(const WCHAR* sessionId) override;
  ISessionHost* GetActiveSessionHost() override;

  int GetTotalUnreadCount(int mode, int skipDocked) override;
  int GetSessionUnreadCount(const WCHAR* sessionId, int mode) override;
  int FormatUnreadBadge(int count, Vrel::CStringW& text) override;
  int GetContactRequestCount(int flag) override;

  bool OpenNewChatPage(int showMain) override;
  bool CloseNewChatPage() override;
  bool OpenStarredMessagesPage(int showMain, int visit) override;
  bool OpenAllFilesPage(int showMain, int visit) override;
  bool OpenSystemNotificationPage(int showMain, int visit) override;
  bool CloseSystemNotificationPage() override;
  bool CloseSystemNotificationView() override;
  bool RefreshSystemNotificationRow() override;

  ns_kavo_messager::IMessengerUnreadState* ResetUnreadState() override;
  bool IsSessionVisible(const WCHAR* sessionId) override;
  bool IsChatUnavailable() override;
  int GetChatConnectionState() override;
  bool GetAppChatOption() override;
  bool OpenChatSessionAtMessage(const ChatMessageInfo& record) override;
  void OnUnusedChatEvent(int, int, int) override {}
  bool PlayVoiceMessage(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool StopVoiceMessage(const WCHAR* sessionId, const WCHAR* messageId) override;
  bool OnVoicePlaybackEvent(int error, int event, UINT handle) override;
  int PlayMessageSound() override;
  bool GetProfileChatOption() override;

  BOOL HandleCommand(int command) override;

  // Whether the user sees the chat view of the window: false when it is missing, minimised
  // or hidden; true when it is maximised in the foreground or active; otherwise whether
  // enough of sampled points of its message area (the window itself while no session host
  // knows its message list) show the window itself, by weight against the threshold.
  bool IsChatViewVisibleOnScreen(HWND hwnd, ISessionHost* host, float threshold);

  // ---- docked-out chats and message attention ----
  // The window that shows the docked-out session; null when it is not docked out.
  CChatDockoutWindow* FindDockoutWindow(const WCHAR* sessionId);
  // Every docked-out window goes (sign-out, module uninit).
  void DestroyAllDockoutWindows();
  // A docked-out window that goes by other means than the manager's leaves the map.
  void OnDockoutWindowGone(CChatDockoutWindow* window);
  // The main window shows the chat tab and enough of it is on screen.
  bool IsMainChatPageVisible();
  // A global hot key pressed while a docked-out window is in the foreground fires its
  // command there; false when no such window is in the foreground.
  bool FireShortcutInDockoutWindow(WPARAM hotKeyId);
  // An arriving message's toast (unless it asks for none), the main window shown without
  // activation, and the new-message sound when the user wants it and someone else sent it;
  // false without a message.
  bool ShowMessageAttention(ns_kavo_messager::IMessengerMessage* message, ChatMessageInfo record);
  void ShowMessageToast(const ChatMessageInfo& record);
  // The toast of a message's file (kind 10 downloaded, 11 failed), with the sound when wanted.
  void ShowFileToast(const WCHAR* sessionId, const WCHAR* messageId, int first, int second,
                     int kind);

  // Null when it could not be made.
  CWaitingReplyHolder* GetWaitingReplyHolder() { return m_pWaitingReplies.get(); }
  // The birthday showers still to play; null when it could not be made.
  CEmojiRainTracker* GetEmojiRainTracker() { return m_pEmojiRainTracker.get(); }
  ChatTaskQueue* GetTaskQueue() { return m_pTaskQueue.get(); }

  // ---- chat start and stop ----
  // The messenger signed in: the chat list refreshes, the services start and the
  // housekeeping timer ticks.
  void OnMessengerReady();
  // The messenger signed out: both timers stop, every page closes, the services stop.
  void OnMessengerGone();
  void Start();
  void Stop();
  // Registers the callback manager as the observer of the chat policies.
  void RegisterPolicyObserver();
  // Removes that observer; the current session goes.
  void OnModuleUninit();
  // The compose box's height to store 500 ms after the user last dragged its separator.
  void SaveEditBoxHeightLater(int height);
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  bool IsStarted() const { return m_started != 0; }

 public:
  // ---- session pages ----
  // Whether a page of the session may be opened now.
  bool CanOpenSession(const WCHAR* sessionId);
  // Removes each session, then posts kNotifyStarredMessagesChanged, kNotifyStarredSessionsChanged
  // and kNotifyChatListRefresh; nothing for an empty list or without a messenger.
  void RemoveSessions(const std::vector<Vrel::CStringW>& sessionIds);
  // Closes every open page but the current one.
  void CloseBackgroundPages();
  // The chat list reloads its rows with (prune, at once); posts kNotifyUnreadCountsChanged (0, 0)
  // first.
  void RefreshChatListRows(WPARAM prune, LPARAM atOnce);
  bool ShowChatListConnectionState(int code);
  // The last session of the previous sign-in opens once the chat list is first filled.
  void RestoreLastSession();
  // The session joins (toHistory) the visit history after previousId and (toRecent) the
  // recent list; without toRecent it only leaves them.
  void RecordSessionVisit(const WCHAR* previousId, const WCHAR* sessionId, int toHistory,
                          int toRecent);
  // Readies the session's page without making it current.
  void PrepareSessionPage(const WCHAR* sessionId);
  void ReopenIfCurrent(const WCHAR* sessionId);
  void ShowMainFrameOnChatPage();
  // Main window events passed to the page shown.
  void FocusCurrentPage(bool scrollIfUnread);
  void HoldCurrentPageRecording();
  void PauseCurrentPage();
  void PauseCurrentPageAlt();
  // The starred-messages page's items stop their animations (the window went inactive).
  void StopStarredAnimations();
  ThreadUnreadTracker* GetSessionThreadUnreadTracker(const WCHAR* sessionId);
  std::vector<Vrel::CStringW> GetVisitHistory() override { return m_visitHistory; }
  std::vector<Vrel::CStringW> GetRecentSessionIds() override { return m_recentSessions; }
  // An open is leaving the new-chat page: the page it opens is the one that shows.
  bool IsLeavingNewChatPage() const { return m_leavingNewChat; }
  // Set when the messenger signs in: the chat list's next load refreshes the rows of
  // sessions whose sends failed. Taking it clears it.
  bool TakeFailedSendRefresh() {
    const bool wanted = m_failedSendRefresh;
    m_failedSendRefresh = false;
    return wanted;
  }

  // 1 without the app module or its meeting settings, else their answer.
  int GetMeetingPermission();

 private:
  bool IsRestorePending() const { return m_restorePending; }

 public:
  // ---- messages the client cannot show yet ----
  // True when the resolve request was accepted.
  bool HoldUnsupportedMessage(const WCHAR* sessionId, const WCHAR* messageId);
  // True when the table held the pair.
  bool TakeResolvedMessage(const WCHAR* sessionId, const WCHAR* messageId);
  void ClearUnsupportedMessages();
  // Reports the server time of each message the data manager keeps pending to the backend.
  void ReplayUnsupportedMessageTimes();

  // ---- voice playback and recording ----
  // One message plays and one recording runs at a time; the audio device is released when
  // the last of them ends. 333 tells that a playback ended, 334 that a recording did.
  static constexpr UINT kNoPlayHandle = 0xFFFFFFFFu;
  // Stops the playing message, if any, and sends kNotifyVoicePlaybackEnded for it.
  void StopVoicePlayback() override;
  // Starts recording for the session into a new file of the messenger's voice folder and
  // answers its path (empty on failure); the context is kept with the recording.
  bool StartVoiceRecording(const WCHAR* sessionId, Vrel::CStringW& path,
                           const Vrel::CStringW& context);
  // True when nothing records; false when the recorder would not stop.
  bool StopVoiceRecording();
  // Sends kNotifyVoiceRecordingNotice for the recording's session (clear: its state goes too);
  // nothing without one, or when nothing records and clear is 0.
  void EndRecordingNotice(int clear);
  void ClearRecordingState();
  // Deletes a recording file, only when it is the one this manager named last.
  bool DeleteRecordingFile(const Vrel::CStringW& path);
  // One user of the audio device less; the device goes with the last.
  UINT ReleaseAudioUser();
  // Passes the administrator's recording policy (49) to the recorder.
  void ApplyRecordingPolicy();
  int GetRecordingLevel();
  const Vrel::CStringW& GetRecordingContext() const { return m_recordingContext; }
  const Vrel::CStringW& GetVoiceSessionId() const { return m_voiceSessionId; }

  // Set when kNotifySyncStarted arrives.
  void SetSyncFlag() { m_syncFlag = 1; }
  // The chat session a launch request waits to open; kNotifyChatServiceSuspended tests it.
  const Vrel::CStringW& GetPendingSessionId() const { return m_pendingSessionId; }

 private:
  bool IsRecordingVoice() const { return m_recording != 0; }
  const Vrel::CStringW& GetRecordingSessionId() const { return m_recordingSessionId; }
  const Vrel::CStringW& GetVoiceMessageId() const { return m_voiceMessageId; }
  UINT GetPlayHandle() const { return m_playHandle; }
  UINT GetAudioUsers() const { return m_audioUsers; }
  int GetSyncFlag() const { return m_syncFlag; }

 public:
  // ---- notices and buddy actions ----
  // The least time between two new-message sounds.
  static constexpr int64_t kMessageSoundGap = INT64_C(1000000);
  // Whether alerts for the user keep quiet now: busy in a call or meeting with the
  // busy-time setting on, notifications off, do-not-disturb, quiet hours or the no-alert
  // flag. False while the services to ask are missing.
  bool IsQuietForAlerts();
  // A watched buddy became available: its toast and sound unless quiet, and its tip.
  void ShowBuddyAlert(const WCHAR* jid);
  // The tip on the main window that the buddy is available, with a link to chat (or to
  // call while chat is unavailable).
  void ShowBuddyAlertTip(const WCHAR* jid);
  bool IsBuddyAlertOn(const WCHAR* jid);
  // The messenger's answers; false without a messenger.
  bool SetBuddyAlert(const WCHAR* jid);
  bool ClearBuddyAlert(const WCHAR* jid);
  // Switches the buddy's alert and says so in a tip; a buddy already available only gets
  // its alert tip.
  void ToggleBuddyAlert(const WCHAR* jid);
  // The action behind a tip's link: 0 chat, 1 call, 2 alert again, 4 unblock.
  void OnTipShown(CAutoCloseTooltipWithXWnd*) override {}
  void OnTipClicked(CAutoCloseTooltipWithXWnd*) override {}
  void OnTipLinkClicked(CAutoCloseTooltipWithXWnd* tip) override;
  void OnTipCloseClicked(CAutoCloseTooltipWithXWnd*) override {}
  // The text for a number of minutes ("1 minute", "5 minutes", "2 hours", "1 hour 30
  // minutes").
  static void FormatMinutesText(Vrel::CStringW& text, int minutes);
  // Queues the text as a warning of the chat page (every session when the id is empty) and
  // announces it; the warning's id, 0 when nothing was queued.
  int ShowChatPageNotice(const Vrel::CStringW& text, const Vrel::CStringW& sessionId);
  // A file could not be sent (the code says why; 48 shows nothing).
  void ShowFileSendError(int unused, const Vrel::CStringW& detail, int code);
  // A file could not be shared, forwarded or removed (the event's kind 4, 6 or 7).
  void ShowFileTransferFailure(int code, const tagFileEventInfo& event);
  // A file of a message finished: the chat page of its session says so (state 10 received,
  // 11 failed); other states show nothing.
  void ShowFileTransferNotice(const ChatMessageInfo& record, const Vrel::CStringW& messageId,
                              int64_t fileIndex, int state);
  void ShowSessionInChatList(const WCHAR* sessionId);
  // Every open page hears the app module's meeting state (0 none, 1 starting, 2 running).
  void PushMeetingStateToPages();
  // A notice toast of the backend: shown with the sound, or withdrawn (state 1). False for
  // no record.
  bool HandleToastRecord(const tagNoticeToastRecord* record);
  // The buddy a call goes to: the JID given, else the first contact matching the key
  // (written to `found`); true when that buddy is a contact.
  bool ResolveCallTarget(const WCHAR* jid, const WCHAR* key, Vrel::CStringW& found);
  // Calls the buddy (a room system by its number); failures show the error dialog.
  void CallBuddy(const WCHAR* jid, const WCHAR* key);
  // ---- chats and calls asked for from outside the client (ChatUIManagerLaunch.cpp) ----
  // The launch record the module frame stored is taken and served while the app module still
  // holds that request: its chat opens; a contact not known yet waits for the connection.
  void HandleLaunchChatRequest();
  // The stored call request is placed once, while the app module still holds its request.
  void ResumePendingCall();
  // The connection is back (flag 0): the chat a launch request waits for opens.
  void ResumePendingLaunch(int flag);
  // The requests the messenger keeps for GIF ids: run now, or kept in map A (first run
  // failed) or B (second run failed) until their answer comes.
  void RunPendingRequests(const ns_kavo_messager::IdList& ids);
  void CompletePendingRequest(const ns_kavo_messager::GiphyDownloadAnswer* answer);
  void DropPendingRequest(const ns_kavo_messager::GiphyDownloadAnswer* answer);
  void AddPendingRequest(const WCHAR* id, bool useMapB);

 private:
  bool IsLaunchDeferred() const { return m_launchDeferred; }
  const std::map<Vrel::CStringW, Vrel::CStringW>& GetPendingRequestsA() const {
    return m_pendingRequestsA;
  }
  const std::map<Vrel::CStringW, Vrel::CStringW>& GetPendingRequestsB() const {
    return m_pendingRequestsB;
  }
  friend class ChatUIManagerTestApi;

  // A session's unread count for the badges (as GetSessionUnreadCount) from its record.
  int UnreadCountOf(ns_kavo_messager::IMessengerSession& session, int mode);
  void ResetNewChatPage();
  void ResetNewChatPageNow();
  void LeaveShownPage(bool alwaysDeactivate);
  void OpenBackendSession(const WCHAR* sessionId);
  void ReopenRobotSession(Vrel::CStringW sessionId);
  Vrel::CStringW PickPageToClose(const std::vector<Vrel::CStringW>& ids);
  void SweepIdlePages(int64_t limit);
  bool IsOwnIdHidden(const WCHAR* sessionId);
  void OnHousekeepingTick();
  bool FinishSpecialOpen(const WCHAR* specialId, int visit);

  std::unique_ptr<CChatSessionService> m_pSessionService;
  std::unique_ptr<CChatDataManager> m_pDataManager;
  std::unique_ptr<CChatFileTransferManager> m_pFileTransferManager;
  std::unique_ptr<CEmojiHelper> m_pEmojiHelper;
  std::unique_ptr<CInputFileHelper> m_pInputFileHelper;
  std::unique_ptr<ChatTaskQueue> m_pTaskQueue;
  std::unique_ptr<CAppTemplateMessageCallbackHelper> m_pAppTemplateSink;
  std::unique_ptr<CUnsupportMessagesHelper> m_pUnsupportedSink;
  std::unique_ptr<CNewAvatarHelper> m_pAvatarSink;
  std::unique_ptr<CWaitingReplyHolder> m_pWaitingReplies;
  std::unique_ptr<CEmojiRainTracker> m_pEmojiRainTracker;
  std::unique_ptr<CChatCallbackManager> m_pCallbackManager;
  CChatAvatarLoader m_avatarLoader{this};

  // Session id to the ids of its messages waiting to be resolved.
  std::map<Vrel::CStringW, std::set<Vrel::CStringW>> m_unsupportedMessages;
  int m_started = 0;
  int m_syncFlag = 0;
  Vrel::CTimerID m_housekeepingTimer;
  int64_t m_lastTickTime = -1;  // time_t of the previous housekeeping tick
  Vrel::CStringW m_currentSessionId;
  bool m_restorePending = false;
  bool m_failedSendRefresh = false;
  bool m_leavingNewChat = false;
  bool m_currentChanged = false;
  Vrel::CTimerID m_delayedSaveTimer;
  int m_delayedSaveValue = 0;
  std::vector<Vrel::CStringW> m_visitHistory;
  std::vector<Vrel::CStringW> m_recentSessions;
  Vrel::CStringW m_pendingSessionId;

  // ---- docked-out chats ----
  struct DockoutIdLess {
    bool operator()(const Vrel::CStringW& a, const Vrel::CStringW& b) const;
  };
  // The window leaves the map first, then is destroyed (it deletes itself and its page).
  void DestroyDockoutWindow(const WCHAR* sessionId);
  // Session id (any letter case) to the window that shows it; an entry lives exactly as
  // long as its window.
  std::map<Vrel::CStringW, CChatDockoutWindow*, DockoutIdLess> m_dockoutWindows;

  // ---- voice playback and recording ----
  void SendPlaybackEnded();
  void ForgetPlayback();
  // The session closes or goes: its recording notice with clearing, its playback stopped.
  void EndSessionVoice(const Vrel::CStringW& sessionId);
  UINT m_audioUsers = 0;
  Vrel::CStringW m_voiceSessionId;
  Vrel::CStringW m_voiceMessageId;
  UINT m_playHandle = kNoPlayHandle;
  Vrel::CStringW m_recordingSessionId;
  Vrel::CStringW m_recordingContext;
  Vrel::CStringW m_recordingPath;  // the file this manager named last
  int m_recording = 0;

  // ---- notices and buddy actions ----
  // Erases map's entry for the answer (key and value compared without case); true when one
  // was there.
  static bool ErasePendingRequest(std::map<Vrel::CStringW, Vrel::CStringW>& map,
                                  const ns_kavo_messager::GiphyDownloadAnswer& answer,
                                  Vrel::CStringW* key);
  std::map<Vrel::CStringW, Vrel::CStringW> m_pendingRequestsA;
  std::map<Vrel::CStringW, Vrel::CStringW> m_pendingRequestsB;
  bool m_launchDeferred = false;
  bool m_notifySettingsCallbackSet = false;
  int64_t m_lastSoundTime = Vrel::Time::kUnset;

  // The presence manager, made with the chat manager; it keeps no state of its own.
  std::unique_ptr<CIMPresenceUIManager> m_pPresenceManager =
      std::make_unique<CIMPresenceUIManager>();
};

// The chat manager as its own class; null while it is missing.
CChatUIManager* GetChatUIManager();
// The chat manager's callback manager; null while either is missing.
CChatCallbackManager* GetChatCallbackManager();
// The main frame controller's chat page controller (child 3); null when missing.
CChatPageController* GetChatPageController();
// The chat page's chat list controller (child 12); null when either is missing.
class CChatListController;
CChatListController* GetChatListController();
