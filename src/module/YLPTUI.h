#pragma once
// The module class: one object per process, built inside the module object and reachable
// through GetYLPTUI(). It implements every sink through which the backend reports to the
// module and turns each report into hub notifications; its small services are used all
// over the module.

#include <memory>
#include <optional>
#include <string>

#include "host/AsynReadGroupMemberUICallback.h"
#include "host/IKavoPublicRoomSearchSink.h"
#include "host/IVrelDeviceUIAPI.h"
#include "host/IYLPTAppSink.h"
#include "host/AppSinkRecords.h"
#include "host/MeetingOptionRecord.h"
#include "host/SearchMgrUICallBack.h"
#include "host/ThreadDataUI.h"
#include "module/NotificationCenter.h"
#include "module/UpdatePrompts.h"
#include "module/YLPTUIMessengerSink.h"
#include "skarn/MessageCmdEvent.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/Wtl.h"

class IYLPTAppAPI;
class IVrelConfMgrAPI;
class IVrelAudioDeviceService;
class IVrelRecordingService;
class IPTUIManager;
class IPTUIChatManager;
class IPTUIAccountManager;
class IPTUIMeetingManager;
class CNotifyIconMgr;
struct ShellOpenRequest;
struct tagDeferredNoticeRecord;
struct tagSignInChoiceRecord;
struct tagMeetingResultRecord;
class IFileContentMgr;
class IStickerMgr;
class IWebService;
class IMeetingCardService;
class IFileRestrictionService;
class IFileStatusService;
class INotificationSettingMgr;
struct tagConferenceMessageRecord;
namespace ns_kavo_messager {
class IKavoMessenger;
class IMessengerBuddy;
class IKavoPublicRoomSearch;
struct tagBuddySearchResult;
}  // namespace ns_kavo_messager
namespace Vrel {
class IVrelMessageQueueService;
}

class CYLPTUI : public IYLPTAppSink,
                public Vrel::CTimerProc,
                public IVrelDeviceUIAPI,
                public INotifcationHandler,
                public CYLPTUIMessengerSink,
                public WTL::CMessageFilter,
                public ns_kavo_messager::SearchMgrUICallBack,
                public ns_kavo_messager::AsynReadGroupMemberUICallback,
                public ns_kavo_messager::IKavoPublicRoomSearchSink,
                public kpref::IPolicyUpdateObserver,
                public ns_kavo_messager::ThreadDataUI {
 public:
  CYLPTUI();
  ~CYLPTUI() override;

  // Life cycle.
  void ChooseLanguage();
  void Init();
  void Uninit();

  // Services used across the module.
  IYLPTAppAPI* GetAppAPI() const { return m_pAppAPI; }
  // The app module's service objects; null before Init or when the app module has none.
  ns_kavo_messager::IKavoMessenger* GetMessenger() const;
  IFileContentMgr* GetFileContentMgr() const;
  IFileRestrictionService* GetFilePolicyMgr() const;
  IFileStatusService* GetFileStatusService() const;
  IStickerMgr* GetStickerMgr() const;
  void* GetChatEventService() const;
  INotificationSettingMgr* GetNotificationSettingMgr() const;
  // The web service (the web domain of meeting links) and the meeting cards' check.
  IWebService* GetWebService() const;
  IMeetingCardService* GetMeetingCardService() const;
  void* GetChatRegistrationService() const;
  void* GetChatItemService() const;
  IPTUIChatManager* GetChatManager() const { return m_pChatManager; }
  IPTUIAccountManager* GetAccountManager() const { return m_pAccountManager; }
  LCID GetLanguageId() const { return m_languageId; }
  CNotifyIconMgr* GetTrayIcon() const { return m_pTrayIcon.get(); }
  bool CacheManagers();
  GEOID GetRegion();
  // The after-init action: tells the app module whether the user is in China.
  void SendRegionFlag();
  // 0 when any argument after the program name contains "--action=".
  bool HasNoActionArgument() const;
  // Posts OpenWithShell (kind, window, verb, file, parameters, no folder, show 1) to the task
  // runner with copies of the three texts (each may be null), so the caller's buffers may go
  // at once; the folder and show given are not passed on. Answers the result of posting.
  BOOL ShellOpenAsync(int kind, HWND hwnd, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                      LPCWSTR folder, int show);

  // Quitting. Every quit goes through RequestQuit: it waits while a handler of the quit
  // query objects, at most 5,000 ms, then shuts the module's services down and posts the
  // quit message. A request while a quit is under way (or after Uninit) does nothing.
  void RequestQuit();
  // Reasons: 3 plain exit, 4 and 5 reset the data or the configuration at the next start,
  // 6 exit after a refused restart. A running meeting is ended first.
  void QuitClient(int reserved, int reason);
  // Restarts when neither a meeting nor a SIP call runs, else quits with reason 6.
  void RestartOrLeave();
  // Stores the language for the next start and restarts; only the languages the interface
  // is written in are taken.
  void SetLanguage(LCID languageId);
  // True while the SIP-call plug-in reports a call in progress.
  BOOL IsSipCallActive() override;
  // Posts a quit when the app module says the client is idle.
  void QuitIfIdle();
  // Brings the next navigable top-level window after the foreground one to the front
  // (F6, Shift+F6 going back); 1 when it did.
  int FocusNextPopupWindow(bool forward);

  // The app module's chat switch; FALSE without the app module.
  BOOL IsChatEnabled() const;
  // Chat can be used: the switch is on, the messenger is there and not in its
  // chat-unavailable state (2), and the chat session service exists.
  bool IsChatAvailable() const;
  // Signals other processes through the named global event that the client is in a
  // meeting, busy on the phone, or (force) otherwise occupied; resets it when none holds
  // and always without the app module. An event that could not be made is tried again.
  void UpdateGlobalStateEvent(int force);
  // The app module's web address for the interface language: the help pages with the flag,
  // the other pages without. False (and `url` untouched without the app module) when empty.
  bool GetLanguageWebUrl(Vrel::CStringW& url, int flag) const;
  // Keep-awake requests, paired by their callers: the first one keeps the system and the
  // display awake, the last release restores the execution state saved then.
  void PreventSleep();
  void AllowSleep();
  // The notice that a service is unavailable, owned by the main window (or by `owner`).
  void ShowServiceNotice();
  void ShowServiceNoticeOwnedBy(HWND owner);
  // Opens a page through the app module; nothing for an empty address.
  void OpenWebPage(int kind, const WCHAR* address);
  // The leave countdown: 20 ticks of 1,000 ms, then a restart and a posted quit.
  void StartCountdown();
  void StopCountdown();

  // What a dialog's button means: each command code's action, then the edition hook. Data
  // is a number or, for the record commands, a record this call takes over and frees.
  void OnDialogCommand(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag);
  // The meeting options the start-meeting prompt was shown for; commands 32 and 33 hand a
  // copy to the app module.
  void SetMeetingOptions(const tagMeetingOptionRecord& options) { m_meetingOptions = options; }
  void BuildMeetingOptions(tagMeetingOptionRecord& out) const { out = m_meetingOptions; }
  // Hands a copy of the meeting options to the app module: start 1 starts the meeting.
  void SendMeetingOptions(int start, int confirmed);

  // The toast-delay timer: while it runs the toaster's reminder gate is closed.
  void RestartToastTimer();
  void StopToastTimer();

  // Vrel::CTimerProc
  void OnTimer(Vrel::CTimerID* timer) override;

  // INotifcationHandler
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // WTL::CMessageFilter
  BOOL PreTranslateMessage(MSG* msg) override;

  // IYLPTAppSink
  void OnStateValue(int state, LPARAM value) override;
  void OnAppSignal(LPARAM value) override;
  void OnSignInResult(int result) override;
  void OnAppStateNotice(LPARAM value) override;
  void OnSignedOut(LPARAM value) override;
  void OnSignInProgress(LPARAM value) override;

  // IYLPTAppSink: the single-purpose operations that keep a value or relay it to the hub.
  LRESULT OnItemListUpdated(WPARAM reserved, WPARAM a, LPARAM b, const AppItemList& list) override;
  void OnRecordingItemId(WPARAM reserved, LONGLONG id) override;
  void OnOpenFolder(const WCHAR* path) override;
  void OnAppTripleEvent(LPARAM value, int a, int b, int c) override;
  int OnProxyAuthRequired(const WCHAR* first, LPARAM value, const WCHAR* second) override;
  void OnAccountNotice(LPARAM value) override;
  void OnAppStatePost(LPARAM value) override;
  struct ProxyRequest {
    Vrel::CStringW first;
    LPARAM value = 0;
    Vrel::CStringW second;
  };

  // IVrelDeviceUIAPI: the audio-device reports of the conference module.
  int OnDeviceStatus(WPARAM a, WPARAM b, LPARAM c) override;
  int OnDeviceNotice(WPARAM a, WPARAM b, LPARAM c) override;

  // Meeting entry, the pending meeting and the direct share.
  // Sends kNotifyEntryState (state, 0) unless the state is 102 (nothing to report).
  void SendEntryState(int state);
  // Keeps a copy of the record as the chat data manager's last entry record.
  void StoreEntryRecord(const tagEntryResultRecord& record);
  // The chat data manager's pending meeting record, copied in or out (out: untouched
  // without the chat data manager).
  void StorePendingMeeting(const tagPendingMeetingRecord& record);
  void LoadPendingMeeting(tagPendingMeetingRecord& record) const;
  // With the leave-pending flag set: clears it and, when the meeting the app module is in is
  // the pending one, sends kNotifyPendingMeetingResult with the record's two trailing texts.
  void CheckPendingMeeting();
  // The user's choice about entering a meeting (1 to 5), posted by the dialog commands.
  void ApplyDataChoice(int choice);
  // Gets a direct share ready and leaves the running meeting.
  void LeaveMeetingState();
  // Starts a direct share, asking first when a meeting runs.
  void StartDirectShare();
  void LeaveMeetingAndShare();
  // Goes on with the sign-in the user chose; takes over the record and frees it.
  void ContinueSignIn(tagSignInChoiceRecord* choice);
  // IYLPTAppSink: the account step before the sign-in window is switched.
  void ResetAccountSignIn() override;
  // Command 55's later ContinueSignIn: the task holds the record, so a runner that closes
  // before the task runs frees it as well.
  void ContinueSignInLater(std::shared_ptr<tagSignInChoiceRecord> choice);
  // The sign-in steps of ContinueSignIn; the caller keeps the record (null: the account
  // step only).
  void ApplySignInChoice(const tagSignInChoiceRecord* choice);

  // IYLPTAppSink: the general events and the data events.
  void OnAppEvent(int event, LPARAM value) override;
  void OnAppDataEvent(int event, int reserved, void* data) override;
  // A contact request arrived: picks the name to show and relays it.
  void OnIncomingRequest(void* data);
  // Posts kNotifyInvitationClosed (0, 0) and closes the invitation dialog.
  void CloseInvitation();
  // The update download's progress (0 to 100) and whether the update must be taken.
  int GetUpdateProgress() const { return m_updateProgress; }
  // The update window writes the progress too: it restarts a download and marks one done.
  void SetUpdateProgress(int progress) { m_updateProgress = progress; }
  // Whether the downloaded update can be installed; FALSE without the app module.
  BOOL IsUpdatePackageReady() const;

  // IYLPTAppSink: the app module's requests and notices, and the conference process's keyed
  // messages.
  void OnAppRequest(int code, LPARAM param, void* data) override;
  void OnAppNotify(int code, LPARAM param, void* data) override;
  // Applies the one setting the record's key names; nothing for a null record.
  void OnConferenceMessage(const tagConferenceMessageRecord* record);
  // The phone settings object of the conference (JSON); a text that is no JSON object
  // changes nothing and leaves a debug-log line.
  void ApplySipPhoneSettings(const Vrel::CStringW& value);

  // IYLPTAppSink: the sign-in window's events, the conference's numbered messages, the
  // update state, the download result and the relays to the phone and presence managers.
  void OnConfMessage(int number, const void* data, int length) override;
  void OnPhoneValue(LPARAM value) override;
  void OnUpdateState(int kind, const char* text, int status) override;
  void OnSignInNotice(const WCHAR* first, LPARAM value, const WCHAR* second) override;
  int ShowMeetingPrompt(const void* meeting) override;
  void ShowCaptcha(const void* data) override;
  void OnDirectShareState(int state) override;
  void OnSignInState(LPARAM value) override;
  void OnSignInAccount(const WCHAR* first, const WCHAR* second, LPARAM value,
                       const WCHAR* third) override;
  void OnSignInString(const WCHAR* first, LPARAM value, const WCHAR* second) override;
  void OnSignInProgressRecord(const WCHAR* first, LPARAM a, LPARAM b, const WCHAR* second) override;
  void OnSignInResultRecord(const void* record) override;
  void OnSignInId(const WCHAR* id) override;
  void OnSignInIds(const WCHAR* second, const WCHAR* third, const WCHAR* fourth) override;
  LRESULT RelaySipcallPair(WPARAM a, LPARAM b) override;
  void OnSignInPair(WPARAM a, LPARAM b) override;
  LRESULT RelaySipcallFive(WPARAM a, WPARAM b, WPARAM c, LPARAM d, LPARAM e) override;
  LRESULT RelaySipcallTriple(WPARAM a, WPARAM b, LPARAM c) override;
  // The messenger's download report of the same name is its sink face's own.
  using CYLPTUIMessengerSink::OnDownloadFinished;
  int OnDownloadFinished(LPARAM value, const WCHAR* path, LPARAM value2, const WCHAR* requestId,
                         int result) override;
  void OnMainFrameEvent(LPARAM value) override;
  void OnDeviceChange(WPARAM a, LPARAM b) override;
  int QuerySipCallAvailable() override;
  const WCHAR* GetPresenceText(const WCHAR* buddyId, LPARAM kind) override;
  int GetMeetingState() override;
  int CanUseSipCall() override;
  // The notice text of a meeting error code (56 to 63); other codes leave `text` unchanged.
  void FormatMeetingErrorText(Vrel::CStringW& text, int code) const;

 private:
  // What the last list update and proxy request left for the hub's handlers.
  const AppItemList& GetItemList() const { return m_itemList; }
  const ProxyRequest& GetProxyRequest() const { return m_proxyRequest; }
  int GetMandatoryUpdateFlag() const { return m_mandatoryUpdate; }
  // Kind 3 and kind 2 of the update state.
  void OnUpdateStatus(const char* text, int status);
  void OnNewVersion(const char* text);
  // The text GetPresenceText answered last; the caller reads it after the call.
  Vrel::CStringW m_presenceText;

 public:
  // Client update prompts. The decision chooses the update window's arguments, or nothing
  // when the window is not to be shown (a meeting runs).
  std::optional<tagUpdateWndRequest> ChooseUpdateWindow(UpdateCause cause, int value) const;
  // Hands a chosen request to the update window. True when the update window shows: it
  // took the request, or it was visible already (a shown update window is never replaced);
  // false when nothing was chosen or there is no update window, so the caller goes on.
  bool ShowUpdateWindow(const std::optional<tagUpdateWndRequest>& request);
  void ShowMandatoryUpdate();
  // With an update waiting, restarts (or leaves); otherwise offers the update window again.
  void CheckForUpdateAgain();
  // After the sign-in: the app module's pending status (8 the mandatory update, others the
  // error-code dialog).
  void CheckSignInStatus();
  // A status code of the chat services: 8 the mandatory update, 14 its notice, 0 nothing,
  // any other the error-code dialog.
  void HandleStatusCode(int code);
  void OnUpdateText(WPARAM reserved, const WCHAR* text) override;

  // Meeting results: the result's web page, then the update window when the result asks
  // for a newer client, else its message or join-failure dialog, a quit or a restart.
  void HandleMeetingResult(const tagMeetingResultRecord& record);
  void OpenResultLink(const Vrel::CStringW& resultText, const Vrel::CStringW& link);
  // 1 when the result was handled here, 0 when its dialog is to be shown.
  int ShowUpdateForResult(const tagMeetingResultRecord& record);
  void ShowResultDialog(const tagMeetingResultRecord& record);
  // The update window's arguments for a result; nothing for the codes it does not show.
  std::optional<tagUpdateWndRequest> ChooseUpdateWindowForResult(
      const tagMeetingResultRecord& record) const;

  // IYLPTAppSink: the entry and pending-meeting results, the privacy, disclaimer, account and
  // join-option windows, the sign-in window's pages, the domain choice and the recording
  // folder.
  void OnEntryResult(int code, const void* record) override;
  void ShowPrivacyNotice(WPARAM a, LPARAM b) override;
  void ShowLoginDisclaimer(const void* texts) override;
  void ShowSignInPage() override;
  void OnSignInPageValue(LPARAM value) override;
  void OnSignInRecord(const void* record) override;
  void ShowJoinOption(const WCHAR* data, int withSecondButton, const WCHAR* name,
                      const WCHAR* detail) override;
  void OnAccountPage(LPARAM value) override;
  // IYLPTAppSink: the report-a-problem form the app module asks for.
  void ShowReportProblem(int kind, const WCHAR* text) override;
  // IYLPTAppSink: the crash report prompt the app module asks for after a crash.
  void ShowReportCrash() override;
  void OnDomainChoice(const void* choice) override;
  void OpenLocalRecordingFolder(const OpenLocalRecordingFolderParam_s& param) override;
  void OnPendingMeetingResult(const void* result) override;
  void ShowAccountDialog() override;
  void ShowForceUpdate(const void* record) override;

 private:
  const Vrel::CStringW& GetUpdateText() const { return m_updateText; }
  // The copy of a recording's folder that the posted opener carries.
  struct RecordingFolder {
    Vrel::CStringW computerName;
    Vrel::CStringW folderPath;
  };
  // Opens the folder, or tells why it cannot be opened.
  void OpenRecordingFolderNow(RecordingFolder folder);

 protected:
  void UnregisterFromBackends();
  // Command 64: the app module hears of the deferred notice; its text and value are kept
  // for the notice timer.
  void DeferNotice(const tagDeferredNoticeRecord& record, const Vrel::CStringW& text, int flag);
  void RunShellOpen(ShellOpenRequest request);
  void QuitNow();
  // The meeting face's state, 0 without the app module or a meeting.
  int CurrentMeetingState() const;

  IPTUIManager* m_pRegistry = nullptr;
  IPTUIChatManager* m_pChatManager = nullptr;
  IPTUIAccountManager* m_pAccountManager = nullptr;
  IPTUIMeetingManager* m_pMeetingManager = nullptr;
  IYLPTAppAPI* m_pAppAPI = nullptr;
  IVrelConfMgrAPI* m_pConfAPI = nullptr;
  std::unique_ptr<CNotifyIconMgr> m_pTrayIcon;
  LCID m_languageId = 1033;
  HANDLE m_hEvent = nullptr;

  int m_quitWaitState = 0;
  DWORD m_quitWaitTick = 0;
  Vrel::CTimerID m_quitWaitTimer;
  Vrel::CTimerID m_toastTimer;
  Vrel::CTimerID m_countdownTimer;
  int m_countdown = 0;
  Vrel::CTimerID m_noticeTimer;
  // What the deferred notice keeps for the notice timer, whose post carries their addresses.
  Vrel::CStringW m_noticeText;
  ULONGLONG m_noticeValue = 0;
  GEOID m_region = -1;
  tagMeetingOptionRecord m_meetingOptions;
  AppItemList m_itemList;
  ProxyRequest m_proxyRequest;
  // Outstanding keep-awake requests, and the execution state from before the first (0: none
  // saved).
  int m_wakeCount = 0;
  DWORD m_savedExecutionState = 0;
  // Set by data choice 4 until the pending meeting was checked.
  int m_leavePending = 0;
  int m_updateProgress = 0;
  int m_mandatoryUpdate = 0;
  // The invitation request kept for the handler of kNotifyShowInvitation.
  struct InvitationRequest {
    Vrel::CStringW text;
    int valueA = 0;
    int valueB = 0;
    int kind = 0;
  };
  InvitationRequest m_invitation;
  // The update-state notices: the last kind, status code and announced version.
  int m_lastUpdateKind = 0;
  int m_lastUpdateCode = 0;
  std::string m_lastAnnouncedVersion;
  Vrel::CStringW m_updateText;

 private:
  friend class CYLPTUITestApi;

  // Channel and group results.
 public:
  // The error text of a failed group result, in the plain message dialog without owner.
  void ShowGroupError(int code, int value);
  // The search manager's, group-member reader's, public-room search's, thread-data
  // service's and policy observer's reports, each turned into hub notifications; and the
  // public channel search and join they answer.
 public:
  // SearchMgrUICallBack
  int OnMessageSearchResult(const WCHAR* requestId, int result, int count) override;
  int OnSearchProgress(INT_PTR value, INT_PTR state) override;
  int OnFileSearchResult(const WCHAR* requestId, int result, int count) override;
  int OnLocalMessageSearchResult(const WCHAR* requestId, int result) override;
  int OnRecentSearchResult(const WCHAR* requestId, int count) override;
  int OnBuddySearchResult(const WCHAR* requestId, INT_PTR result) override;
  // AsynReadGroupMemberUICallback
  int OnGroupMembersRead(INT_PTR groupValue) override;
  // IKavoPublicRoomSearchSink
  int OnSearchResult(int result, INT_PTR valueA, INT_PTR valueB) override;
  int OnJoinChannelResult(const WCHAR* channelId, int result) override;
  int OnSearchEvent(INT_PTR value, INT_PTR detail) override;
  // kpref::IPolicyUpdateObserver
  void OnPolicyUpdated(const kpref::PolicyChangeSet& changes) override;
  // ThreadDataUI
  int OnThreadsSynced(INT_PTR request, INT_PTR result) override;
  int OnCommentsSynced(INT_PTR request, INT_PTR result) override;
  int OnThreadStateChanged(INT_PTR value, INT_PTR state) override;
  int OnThreadDataArrived(const WCHAR* sessionId, const WCHAR* threadId, INT_PTR value) override;
  int OnThreadInfoChanged(const WCHAR* first, const WCHAR* second, const WCHAR* third,
                          const WCHAR* fourth, int changed) override;
  int OnCommentsChanged(INT_PTR value, INT_PTR threadValue, const ns_kavo_messager::IdList& ids,
                        int changed) override;
  int OnThreadMessageUpdated(const WCHAR* sessionId, const WCHAR* messageId) override;
  int OnThreadOptionChanged(INT_PTR value) override;
  int OnParentMessageArrived(INT_PTR value, const WCHAR* sessionId, const WCHAR* messageId,
                             INT_PTR extra) override;
  int OnCommentsRemoved(INT_PTR value, INT_PTR threadValue, const ns_kavo_messager::IdList& ids,
                        INT_PTR extra) override;
  // The search's result for the channel id (any case), or null; the result belongs to the
  // search.
  static const ns_kavo_messager::tagBuddySearchResult* FindSearchedChannel(
      const ns_kavo_messager::IKavoPublicRoomSearch& search, const Vrel::CStringW& channelId);

  // Starts a search of the public channels for the keyword (trimmed; a search still running
  // is cancelled first). Its answer reaches OnSearchResult, which acts only for the pending
  // channel and the keyword remembered here.
  void SearchPublicChannels(const Vrel::CStringW& keyword);
  // Command 47: asks to join the channel the join dialog was opened for.
  void JoinPublicChannelOfDialog();

 private:
  const Vrel::CStringW& GetPublicChannelKeyword() const { return m_publicChannelKeyword; }
  // The public-room search object, or null without the messenger or the object.
  ns_kavo_messager::IKavoPublicRoomSearch* GetPublicRoomSearch() const;
  Vrel::CStringW m_publicChannelKeyword;

  // Recording conversion, meeting topics and the accessors of the app and conference modules
 public:
  // Starts the converter beside the module for the URL-encoded path. The path and the user
  // id go in double quotes; a decoded path or id holding a quote, CR, LF or NUL starts
  // nothing.
  void OnConvertRecording(const char* path, LONGLONG ownerId) override;
  // The topic of a new meeting: the user's own topic, else one made from a name.
  void GetDefaultMeetingTopic(Vrel::CStringW& topic) const;
  // The same for a meeting scheduled for the host `hostId` (empty: the user).
  void GetMeetingTopicFor(Vrel::CStringW& topic, const Vrel::CStringW& hostId) const;
  // Each answers its module's value, or the value in brackets without the module.
  void GetClientVersion(Vrel::CStringW& version) const;    // (empty)
  void GetUpdateVersionText(Vrel::CStringW& text) const;   // (empty)
  BOOL IsSignedIn() const;                                 // (0)
  int GetSignInState() const;                              // (102)
  IVrelAudioDeviceService* GetAudioDeviceService() const;  // (null)
  IVrelRecordingService* GetConfRecordingService() const;  // (null)
  // 0 while a meeting runs, 1 when the meeting face allows it anyway, else IsSignedIn.
  BOOL CanStartChatMeeting() const;
  void RefreshMeetingInfo() const;
  void OpenAppPage(INT_PTR value) const;
  BOOL GetDefaultDisplayText(Vrel::CStringW& text) const;  // always 1
  // The messenger's contact, else the second buddy store's; null for an empty id.
  ns_kavo_messager::IMessengerBuddy* GetBuddyByJid(const WCHAR* jid) const;
  HWND GetTrayIconHwnd() const;  // (0)

 private:
  // The name a meeting topic is made from: the user's, or the schedule-for host's.
  Vrel::CStringW MeetingTopicName(const Vrel::CStringW* hostId) const;
  void MakeMeetingTopic(Vrel::CStringW& topic, const Vrel::CStringW* hostId) const;

  // The account: the sign-out the sign-in window asks for, and the server's answer to a
  // sign-out of all devices.
 public:
  // The account manager's sign-out with an empty reason; nothing without the manager.
  void SignOut();
  void OnSignOutAllDevicesResult(const WCHAR* text, int result) override;
  // Joining without an account: hands an empty join request to the meeting face, which opens
  // the app module's own join flow. Non-zero when the face took it.
 public:
  int StartJoinMeeting();
};

// The module-wide pointer to the module class; null outside its life.
CYLPTUI* GetYLPTUI();
// The module class's app module interface; null outside the module class's life or without
// an app module.
IYLPTAppAPI* GetYLPTUIAppAPI();

// The host's message-queue service as Init found it; TermModule clears it.
Vrel::IVrelMessageQueueService* GetModuleMessageQueueService();
void ClearModuleMessageQueueService();
