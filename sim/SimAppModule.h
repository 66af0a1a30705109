#pragma once
// The simulated app module "com.kavous.module.PTApp": the user profile from the data set,
// sign-in and sign-out whose results reach the sink on the next pump, the search manager
// and the group-member reader over the data set, the edition's answers, the UI thread's
// message loop, and what the module told it (language, region, pages, restarts), kept
// for tests to read.

#include <functional>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/AppEventRecords.h"
#include "host/IYLPTAppCallReport.h"
#include "host/IncomingCallRecords.h"
#include "host/PhoneLoginRequest.h"
#include "sim/SimSsoDomain.h"
#include "host/AppSinkRecords.h"
#include "host/CaptchaRecord.h"
#include "host/MeetingResultRecord.h"
#include "host/AppRequestRecords.h"
#include "host/IAppAccountObject.h"
#include "host/IAppClientState.h"
#include "host/IAppNoticeObject.h"
#include "host/IAppContactRequest.h"
#include "host/IAppPhoneObject.h"
#include "host/IAppRegion.h"
#include "host/IAppValueService.h"
#include "host/IEditionSettings.h"
#include "host/IProfileMenuOptions.h"
#include "host/ILoginFlowService.h"
#include "host/MfaRecord.h"
#include "sim/SimSecondFactor.h"
#include "host/IEmailMasker.h"
#include "sim/SimTemplateMgr.h"
#include "host/IMeetingCardService.h"
#include "host/IWebService.h"
#include "host/ISessionState.h"
#include "host/JoinMeetingRecords.h"
#include "host/INotificationSettingMgr.h"
#include "host/IVrelModule.h"
#include "host/IAppOptions.h"
#include "sim/SimCallQueues.h"
#include "host/IYLPTAppAPI.h"
#include "vadorar/GDPRConfirmer.h"
#include "host/IYLPTAppAPIExt.h"
#include "host/IYLPTAppSink.h"
#include "host/IYLPTAppThirdAPI.h"
#include "host/MeetingOptionRecord.h"
#include "sim/CallLog.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimStickerMgr.h"
#include "sim/SimFileShare.h"
#include "sim/SimFileStatus.h"
#include "sim/SimFileRestriction.h"
#include "sim/SimAppUtility.h"
#include "sim/SimCrawler.h"
#include "sim/SimLinkService.h"
#include "sim/SimUnsupportService.h"
#include "sim/SimGroupMemberReader.h"
#include "sim/SimMeetingItemMgr.h"
#include "sim/SimNotificationSettings.h"
#include "sim/SimPhoneSettings.h"
#include "sim/SimSearchMgr.h"
#include "sim/SimSignIn.h"
#include "sim/SimUserProfile.h"
#include "sim/SimWebLogin.h"
#include "sim/SinkSlot.h"
#include "win32/Utf.h"

namespace sim {

class SimHost;

class SimAppModule : public Vrel::IVrelModule,
                     public IYLPTAppAPI,
                     public IYLPTAppAPIExt,
                     public IAppRegion,
                     public IAppAccountObject,
                     public IAppContactRequest,
                     public IYLPTAppThirdAPI {
 public:
  // Values of OnSignedOut.
  static constexpr int kSignedOutByUser = 0;
  static constexpr int kSignedOutConnectionLost = 1;
  // Sign-in states as GetSignInState answers them.
  static constexpr int kStateSignedIn = 100;
  static constexpr int kStateSignedOut = 102;

  SimAppModule(SimHost& host, const DataSet& data);

  // Vrel::IVrelModule
  const char* GetModuleId() override;
  void* QueryClass(const char* classId) override;

  // IYLPTAppAPI
  IMeetingItemMgr* GetMeetingItemMgr() override { return &meetings_; }
  ns_kavo_messager::IKavoMessenger* GetMessenger() override;
  IFileContentMgr* GetFileContentMgr() override { return &files_; }
  // The file-sharing service and the link-preview switch (on unless a test turns it off).
  IFileShareService* GetFileShareService() override { return &fileShare_; }
  BOOL IsLinkPreviewSwitchOn() override { return linkPreviewSwitch_; }
  SimFileShareService& FileShare() { return fileShare_; }
  void SetLinkPreviewSwitch(bool on) { linkPreviewSwitch_ = on ? TRUE : FALSE; }
  // The file-status service, there unless a test takes it away.
  IFileStatusService* GetFileStatusService() override {
    return fileStatusOn_ ? &fileStatus_ : nullptr;
  }
  SimFileStatusService& FileStatus() { return fileStatus_; }
  void SetFileStatusServiceOn(bool on) { fileStatusOn_ = on; }
  IFileRestrictionService* GetFilePolicyMgr() override { return &fileRestrictions_; }
  IStickerMgr* GetStickerMgr() override { return &stickers_; }
  void* GetChatEventService() override { return nullptr; }
  IPTSearchMgr* GetSearchMgr() override { return &search_; }
  IUserProfile* GetUserProfile() override { return profileAbsent_ ? nullptr : &profile_; }
  INotificationSettingMgr* GetNotificationSettingMgr() override { return &notificationSettings_; }
  void* GetChatItemService() override { return nullptr; }
  void* GetChatRegistrationService() override { return nullptr; }
  IGroupMemberReader* GetGroupMemberReader() override { return &groupMembers_; }
  IYLPTAppAPIExt* GetAppAPIExt() override { return this; }
  IYLPTAppMeetingAPI* GetMeetingAPI() override;
  IAppRegion* GetRegionObject() override { return this; }
  IAppPhoneObject* GetPhoneObject() override { return &phone_; }
  // The values the module passed to the phone object, in order.
  const std::vector<LPARAM>& PhoneValues() const { return phone_.values; }
  IAppNoticeObject* GetNoticeObject() override { return &notice_; }
  IAppClientState* GetClientState() override { return &clientState_; }
  void* GetContactsIntegration() override { return nullptr; }
  void* GetPhoneNumberService() override { return nullptr; }

  void SetSink(IYLPTAppSink* sink) override { sink_.Set(sink); }
  void SetLanguage(const WCHAR* language) override;
  WTL::CMessageLoop* GetMessageLoop() override;
  void RequestRestart(int reason, const WCHAR* arguments) override;

  void SignIn() override;
  void SignOut(int complete, int reason) override;
  // Signed in by e-mail, phone number or single sign-on: the login type of the completed
  // sign-in.
  BOOL IsSignedIn() override {
    return signInState_ == kStateSignedIn || signInState_ == kLoginTypePhone ||
           signInState_ == kLoginTypeSso;
  }
  IAppAccountObject* GetAccountObject() override { return hasAccount_ ? this : nullptr; }
  int GetSignInState() override { return signInState_; }
  void SetSignInState(int state, int reason) override;
  BOOL HasPendingStatus() override { return pendingStatus_ != 0; }
  int GetPendingStatusCode() override { return pendingStatus_; }

  const WCHAR* GetStoredSSODomain() override {
    return ssoState_.StoredAddress().empty() ? ssoDomain_.c_str()
                                             : ssoState_.StoredAddress().c_str();
  }
  int GetEditionMenuFlag() override { return editionMenuFlag_; }
  const WCHAR* GetEditionNoticeText() override { return editionNoticeText_.c_str(); }
  // The data set's "app.robotLink".
  void GetRobotLink(std::u16string& link) override { link = robotLink_; }

  BOOL IsChatEnabled() override { return chatEnabled_; }
  // The data set's "app.autoAcceptOption".
  bool IsAutoAcceptOptionEnabled() override { return autoAcceptOption_; }
  int OpenWebPage(int kind, const WCHAR* address) override;
  const WCHAR* GetWebAddress(int index) override;
  const WCHAR* GetSupportAddress() override { return u""; }
  void ShowOwnedDialog(HWND owner, WPARAM a, LPARAM b) override;
  void ReportUserAction(int code, const WCHAR* text) override;

  int SendConfMessage(int number, const void* data, int length) override;

  BOOL IsUIHidden() override { return uiHidden_; }
  BOOL IsTrayIconHidden() override { return FALSE; }
  BOOL CanShowSignInWindow() override { return TRUE; }
  BOOL CanShowOnActivate() override { return TRUE; }
  // Whether the backend wants the sign-in window hidden whenever it shows (the sign-in part).
  BOOL CanHideSignInWindow() override { return signIn_->hideSignInWindow; }
  BOOL IsQuitIdle() override { return quitIdle_; }
  BOOL IsQuitAllowed() override { return quitAllowed_; }
  BOOL IsQuitBlocked() override { return quitBlocked_; }
  IAppContactRequest* GetContactRequestObject() override { return this; }
  IYLPTAppThirdAPI* GetThirdAPI() override { return this; }
  void DeferNotice(const WCHAR* text, int flag) override;
  void TakeMeetingOptions(const tagMeetingOptionRecord& options, int start, int confirmed) override;

  // IYLPTAppAPIExt
  int GetEditionFlag() override { return editionFlag_; }
  IEditionSettings* GetEditionSettings() override {
    return editionSettings_.present ? &editionSettings_ : nullptr;
  }

  // IAppRegion
  void SetChinaRegion(BOOL inChina) override { chinaRegion_ = inChina != FALSE; }

  // IAppAccountObject
  void SetAccountText(const WCHAR* text) override;

  // IAppContactRequest
  void HandleRequest(const WCHAR* text) override;

  // IYLPTAppThirdAPI
  void Proceed() override;

  SimSearchMgr& SearchMgr() { return search_; }
  SimGroupMemberReader& GroupMembers() { return groupMembers_; }
  SimFileRestrictionService& FileRestrictions() { return fileRestrictions_; }
  SimMeetingItemMgr& MeetingItems() { return meetings_; }
  SimFileContentMgr& FileContent() { return files_; }
  SimStickerMgr& Stickers() { return stickers_; }

  // What the module told the app module.
  IYLPTAppSink* Sink() const { return sink_.Get(); }
  const std::u16string& Language() const { return language_; }
  std::optional<bool> ChinaRegion() const { return chinaRegion_; }
  const std::vector<std::pair<int, std::u16string>>& OpenedPages() const { return pages_; }
  const std::vector<std::pair<int, std::u16string>>& UserActions() const { return actions_; }
  const std::vector<std::pair<int, std::u16string>>& Restarts() const { return restarts_; }
  // Each SetSignInState (state, reason) and each text the account object took, in order.
  const std::vector<std::pair<int, int>>& SignInStateChanges() const { return stateChanges_; }
  const std::vector<std::u16string>& AccountTexts() const { return accountTexts_; }
  // The answers the user's dialogs gave: contact requests, the third interface's proceed,
  // deferred notices and meeting options ("TakeMeetingOptions(name,value,start,confirmed)").
  const CallLog& Calls() const { return calls_; }
  // Forgets the requests logged so far (a benchmark's loop keeps the log from growing).
  void ClearCalls() { calls_.Clear(); }

  // The sign-outs the module asked for: (complete, reason), in order.
  const std::vector<std::pair<int, int>>& SignOuts() const { return signOuts_; }
  // The messages the module sent to the conference process, with their bytes, in order.
  struct ConfMessage {
    int number;
    std::vector<unsigned char> bytes;
  };
  const std::vector<ConfMessage>& ConfMessages() const { return confMessages_; }
  // The meeting options last taken.
  const tagMeetingOptionRecord& MeetingOptions() const { return meetingOptions_; }
  // What the sink answered to the operations that answer: "OnItemListUpdated(result)" and
  // "OnProxyAuthRequired(result)", in the order made.
  const CallLog& SinkAnswers() const { return sinkAnswers_; }
  // The indexes GetWebAddress was asked, in order.
  const std::vector<int>& AskedWebAddresses() const { return askedWebAddresses_; }

  // The tray: the folder it opens (made under the data root when first asked), the account
  // page's address, and the owner windows of the requests that take one, in order.
  const WCHAR* GetTrayFolderPath() override;
  const WCHAR* GetAccountPageAddress() override { return kAccountPageAddress; }
  static constexpr WCHAR kAccountPageAddress[] = u"https://accounts.sim.local/profile";
  const std::vector<HWND>& OwnedWindowRequests() const { return ownedWindowRequests_; }
  // The two values of each owned-dialog request, in the same order (the page to open first).
  const std::vector<std::pair<WPARAM, LPARAM>>& OwnedDialogValues() const {
    return ownedDialogValues_;
  }

 private:
  // Tests and the demo host script the app module through SimScript only.
  friend class SimScript;
  // The host wires the conference's meeting-state reports to the app sink.
  friend class SimHost;

  // Posts `op` on the sink registered now; dropped when the module unregisters first.
  template <class F>
  void PostToSink(const char* op, F call);
  void PostSignedOut(int value);
  // Events the app module raises by itself, as SimScript asks (rows "app.AppRequest",
  // "app.InvitationRequest", "app.UpdateText", "app.EditionNotice", "app.EditionNoticeA",
  // "app.EditionNoticeB").
  void PostAppRequest(int code, LPARAM value);
  void PostInvitationRequest(LPARAM value, std::u16string text, int value1, int value2, int code);
  void PostUpdateText(std::u16string text);
  void PostEditionNotice(int which, WPARAM a, LPARAM b);
  // The single-purpose reports, as SimScript asks (rows "app.ItemListUpdated",
  // "app.RecordingItemId", "app.OpenFolder", "app.AppTripleEvent", "app.ProxyAuthRequired",
  // "app.AccountNotice", "app.AppStatePost"). Lists and texts live for the call only.
  void PostItemListUpdated(WPARAM a, LPARAM b, AppItemList list);
  void PostRecordingItemId(LONGLONG id);
  void PostOpenFolder(std::u16string path);
  void PostAppTripleEvent(LPARAM value, int a, int b, int c);
  void PostProxyAuthRequired(std::u16string first, LPARAM value, std::u16string second);
  void PostAccountNotice(LPARAM value);
  void PostAppStatePost(LPARAM value);

  // The phone: busy as the script says, for every kind asked.
  class Phone final : public IAppPhoneObject {
   public:
    BOOL IsBusy(int) override { return busy; }
    void SetValue(LPARAM value) override { values.push_back(value); }
    BOOL busy = FALSE;
    std::vector<LPARAM> values;  // each value the module passed on, in order

    // The channel query and the call settings, kept as they stand.
    void QueryChannelsInfo() override { ++settings.channelQueries; }
    void SetCallSuppression(BOOL suppress) override { settings.suppressCalls = suppress != FALSE; }
    ULONGLONG GetCallOptions() override { return settings.options; }
    void SetCallOptions(ULONGLONG options) override {
      settings.options = options;
      settings.optionChanges.emplace_back(~0ull, options);
    }
    void UpdateCallOptions(ULONGLONG mask, BOOL on) override {
      settings.options = on ? settings.options | mask : settings.options & ~mask;
      settings.optionChanges.emplace_back(mask, settings.options & mask);
    }
    void SetSavedUrlCommand(const WCHAR* command) override {
      settings.savedUrlCommand = std::u16string(pt::WideView(command));
    }
    SimPhoneSettings settings;
  };

  // The tray's tests: new messages flash the icon (default yes); the client is signed in as
  // the sign-in state says unless the script decides; the sign-in is not busy.
  class NoticeObject final : public IAppNoticeObject {
   public:
    BOOL IsNewMessageNoticeEnabled() override { return enabled; }
    BOOL enabled = TRUE;
  };
  // The main window's close setting (closing minimises unless the script says it hides) and
  // the session-lock rule (0, on, unless the script switches it off with -1).
  class ClientState final : public IAppClientState {
   public:
    explicit ClientState(const SimAppModule& app) : app_(app) {}
    BOOL IsSignedInState() override {
      return signedIn ? *signedIn : app_.signInState_ == kStateSignedIn;
    }
    BOOL IsSignInBusy() override { return signInBusy; }
    BOOL IsCloseToHide() override { return closeToHide; }
    int GetSessionLockRule() override { return sessionLockRule; }
    std::optional<BOOL> signedIn;
    BOOL signInBusy = FALSE;
    BOOL closeToHide = FALSE;
    int sessionLockRule = 0;

   private:
    const SimAppModule& app_;
  };

  class EditionSettings final : public IEditionSettings {
   public:
    int GetValue() override { return value; }
    int GetType() override { return type; }
    bool present = false;
    int value = 0;
    int type = 0;
  };

  SimHost& host_;
  SimUserProfile profile_;
  SinkSlot<IYLPTAppSink> sink_;
  int signInState_ = kStateSignedOut;
  int nextSignInResult_ = 0;
  int pendingStatus_ = 0;
  int editionFlag_ = 0;
  int editionMenuFlag_ = 0;
  std::u16string editionNoticeText_;
  std::u16string robotLink_;
  EditionSettings editionSettings_;
  Phone phone_;
  SimSearchMgr search_;
  SimGroupMemberReader groupMembers_;
  SimFileRestrictionService fileRestrictions_;
  SimMeetingItemMgr meetings_;
  SimFileContentMgr files_;
  SimStickerMgr stickers_;
  SimFileShareService fileShare_;
  SimFileStatusService fileStatus_;
  bool fileStatusOn_ = true;
  BOOL linkPreviewSwitch_ = TRUE;
  CallLog calls_;
  CallLog sinkAnswers_;
  tagMeetingOptionRecord meetingOptions_;
  bool chatEnabled_ = true;
  bool autoAcceptOption_ = true;
  bool uiHidden_ = false;
  bool hasAccount_ = true;
  BOOL quitIdle_ = TRUE;
  BOOL quitAllowed_ = TRUE;
  BOOL quitBlocked_ = FALSE;
  std::vector<std::pair<int, int>> stateChanges_;
  std::vector<std::u16string> accountTexts_;
  std::u16string ssoDomain_;
  SimSsoDomain ssoState_;
  std::u16string language_;
  std::optional<bool> chinaRegion_;
  std::vector<std::pair<int, std::u16string>> pages_;
  std::vector<std::pair<int, std::u16string>> actions_;
  std::vector<std::pair<int, std::u16string>> restarts_;
  std::vector<std::pair<int, int>> signOuts_;
  std::vector<ConfMessage> confMessages_;
  std::map<int, std::u16string> webAddresses_;  // GetWebAddress's answers; empty otherwise
  std::vector<int> askedWebAddresses_;
  NoticeObject notice_;
  ClientState clientState_{*this};
  std::u16string trayFolder_;
  std::vector<HWND> ownedWindowRequests_;
  std::vector<std::pair<WPARAM, LPARAM>> ownedDialogValues_;

  // The entry results, the sign-in window's steps, the domain choice, the recording folder
  // and the account dialog, as SimScript asks (rows "app.EntryResult", "app.DomainChoice",
  // ...); records live for the call only. The account test answers the data set's
  // "app.accountReady" (default yes) until the script sets it; the data set's
  // "app.governmentDomain" is the client's configured government-cloud domain.
 public:
  BOOL IsAccountReady() override { return accountReady_; }

 private:
  void ApplyEntrySettings(const DataSet& data);
  void PostEntryResult(int code, tagEntryResultRecord record);
  void PostLoginDisclaimer(tagLoginDisclaimerRecord record);
  void PostShowSignInPage();
  // OnSignInRecord with the second-factor record (a copy lives until the call returns).
  void PostSignInRecord(tagMfaRecord record);
  // The texts live for the sink call only.
  void PostAccountPage(std::u16string name);
  void PostSignInPageValue(std::u16string address);
  void PostDomainChoice(tagDomainChoiceRecord record);
  void PostOpenLocalRecordingFolder(std::u16string computerName, std::u16string folderPath);
  void PostPendingMeetingResult(tagPendingMeetingRecord record);
  void PostShowAccountDialog();
  BOOL accountReady_ = TRUE;
  // The sign-in window's events, numbered messages, update state, downloads and relays.
 public:
  void RefreshSipCallState() override { ++sipCallStateRefreshes_; }
  // How often the module told of a sign-in state while SIP calls could be used.
  int SipCallStateRefreshes() const { return sipCallStateRefreshes_; }

 private:
  // Makes `call` on the sink registered now, on the next pump, logged as `op`; dropped when
  // the module unregisters first.
  void RaiseSinkOperation(const char* op, std::function<void(IYLPTAppSink*)> call);
  int sipCallStateRefreshes_ = 0;
  // The account step before the sign-in window is switched, as SimScript asks (row
  // "app.ResetAccountSignIn").
  void PostResetAccountSignIn();
  // The general and data events, as SimScript asks (rows "app.AppEvent",
  // "app.AppEventNotice", "app.AppEventText", "app.AppDataEvent", "app.AccountEvent",
  // "app.IncomingRequest"): records and objects live for the call only. The account object
  // answers the user's contact id from the data set; each state the module gave an incoming
  // request is kept, in order.
 public:
  const WCHAR* GetAccountId() override;
  const std::vector<int>& IncomingRequestStates() const { return requestStates_; }

 private:
  void PostAppEvent(int code, LPARAM value);
  void PostAppEventNotice(int data, int kind);
  void PostAppEventText(std::u16string text);
  void PostAppDataEvent(int code, std::optional<std::u16string> text);
  void PostAccountEvent(std::u16string contactId, std::u16string textA, std::u16string textB,
                        LONGLONG value);
  void PostIncomingRequest(std::u16string first, std::u16string second, std::u16string text);
  // Data event 24 with a notice toast record of the state (1 withdraws); the record's id is
  // "sim-toast", its title and text fixed, and it is scribbled over after the call.
  void PostToastRecord(int state);
  // Data event 24 with a whole meeting reminder record.
  void PostMeetingReminder(tagNoticeToastRecord record);
  void PostOutlookRequest(tagOutlookRequestRecord record);
  std::vector<int> requestStates_;
  // The requests and notices, the conference's keyed messages and what they leave behind.
 public:
  const WCHAR* GetClientIdentifier() override { return clientId_.c_str(); }
  const SimPhoneSettings& PhoneSettings() const { return phone_.settings; }
  // Each start position the notification-settings service was told, in order.
  const std::vector<int>& ChannelStartPositions() const {
    return notificationSettings_.Positions();
  }
  SimNotificationSettings& NotificationSettings() { return notificationSettings_; }
  // Tests: the app module answers no messenger, as a backend that has not made one yet,
  // until it is given back.
  void SetMessengerMissing(bool missing) { messengerMissing_ = missing; }

 private:
  // Rows "app.AppNotify", "app.InvitationDialogNotice", "app.ConferenceMessage" and
  // "app.ConfirmationRequest"; the records live for the call only, the confirmations until
  // the sim goes (the module answers them later).
  void PostAppNotify(int code, LPARAM param, std::optional<std::u16string> text);
  void PostInvitationDialogNotice(LPARAM param, tagInvitationDialogRecord record);
  void PostConferenceMessage(std::u16string key, std::u16string value);
  void PostConfirmationRequest(int code, UINT flags);

  SimNotificationSettings notificationSettings_;
  bool messengerMissing_ = false;
  std::u16string clientId_;
  std::deque<tagConfirmationRequest> confirmations_;

  // The client update: the release notes of the update held, and whether one waits to be
  // installed (both set by the script).
 public:
  const WCHAR* GetReleaseNotes(int) override { return releaseNotes_.c_str(); }
  // Logged as "StartUpdate(kind)": answers whether the package is there, and starts the
  // download of an update that is offered but not downloaded yet (event 26, posted).
  void IsUpdatePending(int kind, BOOL* pending) override;
  BOOL IsUpdateReady() override { return updatePending_ ? TRUE : FALSE; }
  BOOL IsUpdateDownloadPaused() override {
    return updateState_ == SimUpdateState::kDownloading && updatePaused_ ? TRUE : FALSE;
  }
  // The update as a backend holds it, set by the script rows "app.UpdateProgress",
  // "app.UpdateDownloaded", "app.UpdateDownloadFailed", "app.NoUpdateFound" and
  // "app.PauseUpdate", each of which reports its event to the sink as the app module would
  // (25 downloaded, 27 progress, 28 failed; finding nothing has no event of its own).
  enum class SimUpdateState { kNone, kOffered, kDownloading, kReady, kFailed };
  void ReportUpdateProgress(int percent);
  void ReportUpdateDownloaded(int mandatory);
  void ReportUpdateDownloadFailed();
  void ReportNoUpdateFound();
  void ReportUpdatePaused(bool paused);
  // Row "app.ShowForceUpdate": the sink's ShowForceUpdate with a copy, for the call only.
  void PostForceUpdate(ForceUpdateInfo info);
  // Logged field by field as "RequestRequiredUpdate(...)".
  void RequestRequiredUpdate(const ForceUpdateInfo& info) override;
  SimUpdateState GetUpdateState() const { return updateState_; }
  int GetUpdatePercent() const { return updatePercent_; }
  const WCHAR* GetClientVersion() override { return clientVersion_.c_str(); }
  // The running build's version: what the app module answers and what the windows show as
  // the display version, one value (empty: a build without one).
  void SetClientVersion(std::u16string version);

 private:
  std::u16string releaseNotes_;
  bool updatePending_ = false;
  SimUpdateState updateState_ = SimUpdateState::kNone;
  int updatePercent_ = 0;
  bool updatePaused_ = false;
  std::u16string clientVersion_;
  // Row "app.MeetingResult": request 9 with a copy of the record, for the call only.
  void PostMeetingResult(tagMeetingResultRecord record);
  // The join-failure dialog's questions: the features that are on (none until the script
  // turns one on, row "app.SetFeatureEnabled"), and how often the module put a failed join
  // aside.
 public:
  BOOL IsFeatureEnabled(int feature) override { return enabledFeatures_.count(feature) ? 1 : 0; }
  void DismissJoinResult() override { ++joinResultDismissals_; }
  int JoinResultDismissals() const { return joinResultDismissals_; }

 private:
  std::set<int> enabledFeatures_;
  int joinResultDismissals_ = 0;

  // The waiting windows: the breakout room the user moves into (row "app.SetBreakoutInfo";
  // null until set).
 public:
  const WCHAR* GetBreakoutInfo() override {
    return hasBreakoutInfo_ ? breakoutInfo_.c_str() : nullptr;
  }

 private:
  std::u16string breakoutInfo_;
  bool hasBreakoutInfo_ = false;

  // The privacy notice: the consent face records each answer (type, accepted); row
  // "app.SetConsentAsked" 0 makes the app module ask for no consent. Row
  // "app.PrivacyNotice" raises the notice with its two addresses, as the app module passes
  // them. The notice hid the client's windows; once answered, the app module brings the
  // client back on the next pump: a decline while signed in signs the user out and raises
  // event 65 (the sign-in window follows), any other answer raises event 38, which shows the window
  // of the client's mode again.
 public:
  class Confirmer : public IVrelGDPRConfirmer {
   public:
    explicit Confirmer(SimAppModule& app) : app_(app) {}
    void OnGDPRConfirmed(int msgType, bool accepted) override;
    std::vector<std::pair<int, bool>> answers;

   private:
    SimAppModule& app_;
  };
  IVrelGDPRConfirmer* GetGDPRConfirmer() override { return consentAsked_ ? &confirmer_ : nullptr; }
  const std::vector<std::pair<int, bool>>& ConsentAnswers() const { return confirmer_.answers; }

 private:
  void PostPrivacyNotice(std::u16string first, std::u16string second);
  void AfterConsentAnswer(bool accepted);
  Confirmer confirmer_{*this};
  bool consentAsked_ = true;

  // The link crawler of the data set's "crawlerLinks".
 public:
  ns_im_crawler::IImCrawler* GetCrawler() override { return crawler_.get(); }
  SimCrawler& Crawler() { return *crawler_; }

 private:
  std::unique_ptr<SimCrawler> crawler_;

  // The unsupported-message service: resolves a message of the messenger on the next pump.
 public:
  ns_unsupport_message::IUnsupportMessageService* GetUnsupportedMessageService() override {
    return unsupported_.get();
  }
  SimUnsupportService& Unsupported() { return *unsupported_; }

 private:
  std::unique_ptr<SimUnsupportService> unsupported_;
  // Recording conversion, meeting topics and the module class's accessors: the update's
  // version text, the user's display name and the schedule-for hosts of the data set; the
  // pages the module opened, as (value, first flag, second flag). Row
  // "app.ConvertRecording" asks for a conversion with a URL-encoded path and an owner id.
 public:
  const WCHAR* GetUpdateVersionText() override { return updateVersionText_.c_str(); }
  void OpenAppPage(INT_PTR value, int flagA, int flagB) override {
    appPages_.push_back({value, flagA, flagB});
  }
  const WCHAR* GetMyDisplayName() override { return displayName_.c_str(); }
  int GetScheduleForHostCount() override { return static_cast<int>(scheduleForHosts_.size()); }
  // Each sync request is logged; the account runs the conference face's meeting, if any.
  int SyncCalendarEvents() override {
    calls_.Add("SyncCalendarEvents");
    return 1;
  }
  int GetRunningMeetingCount() override;
  BOOL GetScheduleForHost(int index, tagScheduleForHostInfo& info) override;
  struct AppPage {
    INT_PTR value;
    int flagA;
    int flagB;
  };
  const std::vector<AppPage>& AppPages() const { return appPages_; }
  void SetDisplayName(std::u16string name) { displayName_ = std::move(name); }
  void SetScheduleForHosts(std::vector<tagScheduleForHostInfo> hosts) {
    scheduleForHosts_ = std::move(hosts);
  }

 private:
  void PostConvertRecording(std::string path, LONGLONG ownerId);
  std::u16string updateVersionText_;
  std::u16string displayName_;
  std::vector<tagScheduleForHostInfo> scheduleForHosts_;
  std::vector<AppPage> appPages_;

  // The account manager's and the device-list manager's questions, as the script sets them.
  // A sign-out of all devices leaves only the messenger's current device and raises
  // "app.SignMeOutOfAllDevices" (the answer's text, 0); a refused one changes nothing.
 public:
  int GetAllowMultiDeviceLogin() override { return allowMultiDeviceLogin_; }
  int SignMeOutOfAllDevices() override;
  BOOL IsWebUpdateOnly() override { return webUpdateOnly_ ? TRUE : FALSE; }
  BOOL NeedsSignInWindow() override { return needsSignInWindow_ ? TRUE : FALSE; }
  void CancelLogin() override {
    ++cancelledLogins_;
    signIn_->Cancel();
  }
  int GetAccountLevel(int kind) override {
    askedAccountLevels_.push_back(kind);
    return accountLevel_;
  }
  int GetAccountSubLevel() override { return accountSubLevel_; }
  BOOL IsAlternateProductTitle() override { return alternateTitle_ ? TRUE : FALSE; }
  int CancelledLogins() const { return cancelledLogins_; }
  int SignOutAllRequests() const { return signOutAllRequests_; }
  const std::vector<int>& AskedAccountLevels() const { return askedAccountLevels_; }

 private:
  int allowMultiDeviceLogin_ = 1;
  bool refuseSignOutAll_ = false;
  bool webUpdateOnly_ = false;
  bool needsSignInWindow_ = false;
  int cancelledLogins_ = 0;
  int signOutAllRequests_ = 0;
  int accountLevel_ = 0;
  int accountSubLevel_ = 0;
  bool alternateTitle_ = false;
  int openWebPageResult_ = 0;
  std::vector<int> askedAccountLevels_;

  // The main menu: settings preparations asked, and the profile options object, whose
  // first operation answers whether Help and My profile are hidden (set by tests and the
  // script command "app.SetProfileEntriesHidden").
 public:
  void PrepareSettings() override { ++settingsPreparations_; }
  IProfileMenuOptions* GetProfileOptions() override { return &profileOptions_; }
  int SettingsPreparations() const { return settingsPreparations_; }
  void SetProfileEntriesHidden(bool hidden) { profileOptions_.hidden = hidden; }

 private:
  struct ProfileOptions : IProfileMenuOptions {
    int HidesHelpAndProfile() override { return hidden ? 1 : 0; }
    bool hidden = false;
  };
  int settingsPreparations_ = 0;
  ProfileOptions profileOptions_;

  // The main window's forced narrow layout, set by tests and scripts
 public:
  BOOL IsNarrowLayoutForced() override { return narrowLayoutForced_ ? TRUE : FALSE; }
  void SetNarrowLayoutForced(bool forced) { narrowLayoutForced_ = forced; }

 private:
  bool narrowLayoutForced_ = false;

  // The main window's status: the service object's refresh requests are counted; the copy
  // service exists and the copy hot key may reach the phone until the script says otherwise
  // ("app.SetCopyService", "app.SetCopyToPhoneAllowed").
 public:
  void RequestServiceRefresh() override { ++serviceRefreshes_; }
  void* GetCopyService() override { return copyServiceOn_ ? &copyService_ : nullptr; }
  BOOL IsCopyToPhoneAllowed() override { return copyToPhoneAllowed_ ? TRUE : FALSE; }
  int ServiceRefreshes() const { return serviceRefreshes_; }

 private:
  // Stands for the app module's copy service; the module only tests it for null.
  struct CopyService {
    int unused = 0;
  };
  CopyService copyService_;
  bool copyServiceOn_ = true;
  bool copyToPhoneAllowed_ = true;
  int serviceRefreshes_ = 0;

  // Received files: the policy by extension (with its dot, without case) of the data set's
  // "app.fileTypePolicy" and the script's "app.SetFileTypePolicy"; 1 for any other. Logged
  // ("GetFileTypePolicy(ext,sender)").
 public:
  int GetFileTypePolicy(const WCHAR* extension, const WCHAR* senderId) override;
  void SetFileTypePolicy(const std::u16string& extension, int policy);
  // The data set's "app.privateStickerRestricted".
  bool IsPrivateStickerRestricted() override { return privateStickerRestricted_; }
  void SetPrivateStickerRestricted(bool restricted) { privateStickerRestricted_ = restricted; }

 private:
  std::map<std::u16string, int> fileTypePolicy_;
  bool privateStickerRestricted_ = false;

  // Incoming calls: data event 9 with the call's record ("app.IncomingCall"), the call
  // report's answers logged in Calls() as "call.ReportCallAction(code)", and the option for
  // calls during a meeting ("app.SetIncomingCallOption", 0 at first).
 public:
  void PostIncomingCall(IncomingCallInfo call);
  IYLPTAppCallReport* GetCallReport() override { return &callReport_; }
  int GetIncomingCallOption() override { return incomingCallOption_; }
  void SetIncomingCallOption(int option) { incomingCallOption_ = option; }
  int GetSignInType() override { return 0; }

 private:
  class SimCallReport final : public IYLPTAppCallReport {
   public:
    explicit SimCallReport(CallLog& log) : log_(log) {}
    void ReportCallAction(int code, const WCHAR*) override {
      log_.Add("call.ReportCallAction", code);
    }

   private:
    CallLog& log_;
  };
  SimCallReport callReport_{calls_};
  int incomingCallOption_ = 0;

  // The e-mail sign-in: requests answered at once, results on the next pump.
 public:
  ILoginOptions* GetLoginOptions() override { return &signIn_->Options(); }
  ILoginEventReporter* GetLoginEventReporter() override { return &signIn_->Reporter(); }
  int IsSsoBrowserChoiceOffered() override { return signIn_->ssoBrowserChoice; }
  // 0 when started: on the next pump the result; on success app event 7, then on the pump
  // after that OnSignInResult(0). Refusals answer at once and raise nothing.
  int LoginWithEmail(const WCHAR* email, const char* password, int remember) override;
  BOOL GetSavedCredentials(WCHAR* userName, int userNameSize, WCHAR* password,
                           int passwordSize) override {
    return signIn_->CopyKept(userName, userNameSize, password, passwordSize);
  }
  BOOL IsQuitRequested() override { return signIn_->quitRequested; }
  SimSignIn& SignInBackend() { return *signIn_; }

 private:
  std::unique_ptr<SimSignIn> signIn_;

  // Repeating and resuming a sign-in: answered and reported as LoginWithEmail is
  // ("app.RetryLastLogin", "app.LoginByType"); the latest version from the script.
 public:
  int RetryLastLogin() override { return ReportStarted(signIn_->Retry()); }
  int LoginByType(int loginType) override {
    if (loginType >= 21 && loginType <= 23) return StartExternal("LoginByType", loginType);
    return ReportStarted(signIn_->BeginWithKept());
  }
  const WCHAR* GetLatestVersion() override { return latestVersion_.c_str(); }
  void SetLatestVersion(std::u16string version) { latestVersion_ = std::move(version); }
  // The version the backend requires of a client (the data set's "app.requiredVersion").
  const std::u16string& RequiredVersion() const { return requiredVersion_; }
  // Reports a successful sign-in: app event 7 and, on the next pump, OnSignInResult(0), or
  // the two the other way round (rows "app.SignedIn", "app.SignedInResultFirst").
  void PostSignedIn(bool resultFirst);
  static void ReportSignInProgress(IYLPTAppSink* sink);

 private:
  // Posts the result of the request that `answer` started (0); any other answer is returned
  // as it is and raises nothing.
  int ReportStarted(int answer);
  // The login type a request started now signs in with.
  int startedLoginType_ = kStateSignedIn;

  // The captcha: after `captchaAfterFailures` wrong e-mail passwords in a row (0: never) the
  // app module raises ShowCaptcha with the data set's next captcha, and refuses e-mail
  // sign-ins at once with kResultCaptchaAsked until the right characters come back. A wrong
  // answer raises the next captcha with its error flag, a cancellation keeps it asked, a
  // refresh raises the next ("app.RefreshCaptcha", "app.SubmitCaptchaWrong",
  // "app.ShowCaptcha").
 public:
  static constexpr int kResultCaptchaAsked = 2025;
  struct CaptchaAnswer {
    std::u16string text;
    int cancelled = 0;
  };
  void RefreshCaptcha() override;
  void SubmitCaptcha(const WCHAR* text, int cancelled) override;
  // Row "app.ShowCaptcha": raises 44 with the record as given; the captcha counts as asked
  // and no answer matches it but the current data-set captcha's.
  void ScriptShowCaptcha(const tagCaptchaRecord& record);
  void SetCaptchaAfterFailures(int count) { captchaAfterFailures_ = count < 0 ? 0 : count; }
  bool IsCaptchaAsked() const { return captchaAsked_; }
  // The characters of the captcha asked now; empty when none is asked.
  std::u16string CaptchaExpected() const;
  const std::vector<CaptchaAnswer>& CaptchaAnswers() const { return captchaAnswers_; }
  int CaptchaRefreshes() const { return captchaRefreshes_; }
  // The paths of the picture and sound of the captcha raised last (staged copies).
  const std::u16string& CaptchaPicturePath() const { return captchaPicture_; }
  const std::u16string& CaptchaSoundPath() const { return captchaSound_; }

 private:
  // Counts a wrong password after its result was raised; may ask for a captcha.
  void NoteSignInVerdict(int result);
  void AskCaptcha(int error);
  std::vector<SimCaptcha> captchas_;
  int captchaAfterFailures_ = 0;
  int wrongPasswords_ = 0;
  bool captchaAsked_ = false;
  size_t captchaNext_ = 0;
  size_t captchaCurrent_ = 0;
  int captchaRefreshes_ = 0;
  std::vector<CaptchaAnswer> captchaAnswers_;
  std::u16string captchaPicture_;
  std::u16string captchaSound_;

  // Phone-number sign-in ("app.LoginWithPhoneNumber", "app.RequestPhoneVerificationCode").
 public:
  static constexpr int kLoginTypePhone = 11;
  int LoginWithPhoneNumber(const PhoneLoginRequest& request) override;
  int RequestPhoneVerificationCode(const WCHAR* countryCode, const WCHAR* number) override;

  // The single-sign-on domain ("sso" of the data set; "app.SetDomainChoiceOffered").
  void GetSsoDomain(Vrel::CStringW* address, int* kind, Vrel::CStringW* company,
                    Vrel::CStringW* suffix, int* fixed) override {
    ssoState_.Get(address, kind, company, suffix, fixed);
  }
  void SetSsoDomain(const WCHAR* domain, int kind) override { ssoState_.Set(domain, kind); }
  void GetSsoDomainSuffixes(std::vector<std::u16string>& suffixes) override {
    suffixes = ssoState_.Suffixes();
  }
  int IsDomainChoiceOffered() override { return ssoState_.choiceOffered ? 1 : 0; }
  IDomainService* GetDomainService() override { return &ssoState_; }
  SimSsoDomain& SsoState() { return ssoState_; }

 private:
  std::u16string latestVersion_;
  std::u16string requiredVersion_;

  // The chat data manager's reads: the e-mail masker of the data set's "app.emailMasking"
  // (null when absent) and "app.appValueC".
 public:
  IEmailMasker* GetEmailMasker() override { return masker_.present ? &masker_ : nullptr; }
  int GetAppValueC() override { return appValueC_; }

 private:
  // Masks an address as the first character of its local part, "***" and the domain
  // ("a***@example.com"); text without an "@" after its first character stays as it is.
  class EmailMasker final : public IEmailMasker {
   public:
    bool IsMaskingOn() override { return on; }
    std::u16string GetMaskedEmail(const WCHAR* address) override;
    bool present = false;
    bool on = false;
  };
  EmailMasker masker_;
  int appValueC_ = 0;

  // The app-value service: objects kept by a pair of values, each with its two values, as a
  // test sets them; an unknown pair finds nothing. A test can take the service away.
 public:
  IAppValueService* GetAppValueService() override { return hasAppValues_ ? &appValues_ : nullptr; }
  void SetAppValueObject(int first, int second, int valueA, int valueB) {
    appValues_.objects[{first, second}] = AppValueObject{valueA, valueB};
  }
  void SetHasAppValueService(bool has) { hasAppValues_ = has; }

 private:
  struct AppValueObject final : IAppValueObject {
    AppValueObject(int a = 0, int b = 0) : a(a), b(b) {}
    int GetFirstValue() override { return a; }
    int GetSecondValue() override { return b; }
    int a;
    int b;
  };
  class AppValues final : public IAppValueService {
   public:
    IAppValueObject* FindObject(int first, int second) override {
      auto it = objects.find({first, second});
      return it == objects.end() ? nullptr : &it->second;
    }
    std::map<std::pair<int, int>, AppValueObject> objects;
  };
  AppValues appValues_;
  bool hasAppValues_ = true;

  // The chat manager's switches: the option object's chat option and the file-sharing
  // switch, both off until the script sets them ("app.SetAppChatOption",
  // "app.SetFileSharingBlocked").
 public:
  IAppOptions* GetAppOptions() override { return &options_; }
  BOOL IsFileSharingBlocked() override { return fileSharingBlocked_ ? TRUE : FALSE; }

 private:
  class Options final : public IAppOptions {
   public:
    BOOL GetChatOption() override { return chatOption ? TRUE : FALSE; }
    bool chatOption = false;
  };
  Options options_;
  bool fileSharingBlocked_ = false;

  // The user's call queues, from the data set's "app.callQueues" until scripts change them
  // ("app.SetQueueFlags", "app.SetQueue", "app.RemoveQueue", "app.RefuseQueueChanges").
 public:
  IAppQueueSettings* GetQueueSettings() override { return &queues_; }
  IAppQueueList* GetQueueList() override { return &queues_; }
  BOOL IsPhoneServiceOn() override { return phoneServiceOn_ ? TRUE : FALSE; }
  void SetPhoneServiceOn(bool on) { phoneServiceOn_ = on; }
  SimCallQueues& Queues() { return queues_; }

 private:
  SimCallQueues queues_{calls_};
  bool phoneServiceOn_ = true;

  // The meeting cards of chats: the web service is the host's web-service module (while
  // the script has not taken it away, "app.SetWebService"); the card check says yes for
  // every message key the script did not refuse ("app.SetMeetingCardJoinable"), logged in
  // Calls() as "CanJoin(key)"; each join is kept and logged as "JoinMeeting(number,first,
  // second,fourth,valueC,valueD,extra,hasExtra,finalA,finalB)".
 public:
  IWebService* GetWebService() override;
  IMeetingCardService* GetMeetingCardService() override {
    return cardServicePresent_ ? &cardService_ : nullptr;
  }
  int JoinMeeting(const JoinMeetingRequest& request) override;
  const std::vector<JoinMeetingRequest>& JoinRequests() const { return joinRequests_; }
  // The app cards' links and numbers: joining from a card's number answers the state set
  // (0 by default: allowed); a link is opened by the app module itself when it was named
  // with AddInAppLink, logged in Calls() as "OpenInAppLink(link,kind)" either way.
  int GetMeetingJoinState() override { return meetingJoinState_; }
  void SetMeetingJoinState(int state) { meetingJoinState_ = state; }
  BOOL OpenInAppLink(const WCHAR* link, int kind) override;
  void AddInAppLink(const std::u16string& link) { inAppLinks_.insert(link); }

 private:
  class MeetingCardService final : public IMeetingCardService {
   public:
    explicit MeetingCardService(CallLog& calls) : calls_(calls) {}
    BOOL CanJoin(const WCHAR* messageKey) override;
    std::set<std::u16string> refused;  // lower-case keys

   private:
    CallLog& calls_;
  };
  MeetingCardService cardService_{calls_};
  bool cardServicePresent_ = true;

  // The card manager of app cards in chats (SimTemplateMgr.h), over the data set's cards;
  // the unsupported-card test says yes for the messages the script named
  // ("app.SetCardUnsupported session message 1"), no for every other.
 public:
  ns_kavo_messager::IMessageTemplateMgr* GetAppTemplateService() override {
    return &templateService_;
  }
  SimTemplateMgr& Templates() { return templateService_; }

 private:
  SimTemplateMgr templateService_;

  // Chats and calls asked for from outside the client (SimAppLaunch.cpp): the app module
  // keeps the request as its pending one and reports it (OnAppRequest kAppRequestChatLaunch).
 public:
  BOOL GetPendingLaunchRequest(Vrel::CStringW& requestId, int& kind) override;

 private:
  struct LaunchRequest {
    std::u16string jid, requestId, address, callKey;
    int kind = 0;
  };
  void PostChatLaunch(LaunchRequest request);
  std::optional<LaunchRequest> pendingLaunch_;

  bool webServicePresent_ = true;
  std::vector<JoinMeetingRequest> joinRequests_;
  int meetingJoinState_ = 0;
  std::set<std::u16string> inAppLinks_;

  // The message rows and the compose box: the utility object (its component addresses
  // reach the sink as download-finished reports, their answers kept in SinkAnswers() as
  // "OnDownloadFinished(answer)"), the link service over the data set's previews and the
  // messenger's card messages, and the file types that may be sent: every extension but the
  // data set's "app.blockedExtensions", compared without case (logged in Calls() as
  // "IsFileExtensionAllowed(.ext)").
 public:
  IAppUtility* GetAppUtility() override { return utility_.get(); }
  ILinkService* GetLinkService() override { return linkService_.get(); }
  int IsFileExtensionAllowed(const WCHAR* extension) override;
  SimAppUtility& Utility() { return *utility_; }
  SimLinkService& LinkService() { return *linkService_; }

 private:
  std::unique_ptr<SimAppUtility> utility_;
  std::unique_ptr<SimLinkService> linkService_;
  std::vector<std::u16string> blockedExtensions_;

  // The main menu's user header: the account flags, the personal web address, chat
  // moderation and the badge, from the data set until the script changes them
  // ("app.SetAccountFlags", "app.SetVanityAddress", "app.SetChatModeration",
  // "app.SetBadgeFlag"). Flag A answers for kinds 0 and 1, FALSE for any other kind.
 public:
  BOOL QueryAccountFlagA(int kind) override {
    return (kind == 0 && header_.flagA0) || (kind == 1 && header_.flagA1) ? TRUE : FALSE;
  }
  BOOL QueryAccountFlagB() override { return header_.flagB ? TRUE : FALSE; }
  void GetVanityAddress(std::vector<std::u16string>& addresses) override;
  BOOL HasChatModeration() override { return header_.chatModeration ? TRUE : FALSE; }
  int GetAccountBadgeFlag() override { return header_.badgeFlag; }

 private:
  struct UserHeader {
    bool flagA0 = false;
    bool flagA1 = false;
    bool flagB = false;
    int badgeFlag = 0;
    bool chatModeration = false;
    std::u16string vanityAddress;
  };
  UserHeader header_;

  // The home page's buttons: the host right and the room-system switch, from the data set
  // until the script changes them ("app.SetHostRights", "app.SetRoomSystemCall").
 public:
  BOOL CanHostMeeting() override { return canHostMeeting_ ? TRUE : FALSE; }
  BOOL IsRoomSystemCallEnabled() override { return roomSystemCall_ ? TRUE : FALSE; }
  void SetCanHostMeeting(bool can) { canHostMeeting_ = can; }
  void SetRoomSystemCallEnabled(bool enabled) { roomSystemCall_ = enabled; }

 private:
  bool canHostMeeting_ = true;
  bool roomSystemCall_ = true;

  // The session menus: whether contacts may be edited and phone numbers are offered
  // ("app.SetContactsEditable", "app.SetPhoneNumbersEnabled").
 public:
  BOOL IsContactsEditable() override { return contactsEditable_ ? TRUE : FALSE; }
  BOOL IsPhoneNumbersEnabled() override { return phoneNumbersEnabled_ ? TRUE : FALSE; }
  void SetContactsEditable(bool on) { contactsEditable_ = on; }
  void SetPhoneNumbersEnabled(bool on) { phoneNumbersEnabled_ = on; }

 private:
  bool contactsEditable_ = true;
  bool phoneNumbersEnabled_ = true;
  // The report-a-problem form: each report the module sent, field by field, in order (also
  // logged as "SubmitProblemReport(feature,problem,time,description,ticket,source,include)");
  // each is taken and answered with its reference "report-N".
 public:
  int SubmitProblemReport(const ProblemReportInfo& report, Vrel::CStringW& answer) override;
  const std::vector<ProblemReportInfo>& ProblemReports() const { return problemReports_; }
  // Raises IYLPTAppSink::ShowReportProblem (kind, text) on the next pump.
  void PostShowReportProblem(int kind, std::u16string text);

 private:
  std::vector<ProblemReportInfo> problemReports_;
  // The sign-in disclaimer: each answer of the user is recorded, in order ("accepted" or
  // "declined"), as the backend would take it.
 public:
  ILoginFlowService* GetLoginFlowService() override { return &loginFlow_; }
  const std::vector<std::string>& DisclaimerAnswers() const { return loginFlow_.answers; }

 private:
  struct LoginFlow : ILoginFlowService {
    explicit LoginFlow(SimAppModule* owner) : app(owner) {}
    int SubmitBirthDate(int cancelled, int loginType, const WCHAR* birthDate) override {
      return app->SubmitBirthDate(cancelled, loginType, birthDate);
    }
    void AcceptDisclaimer() override { answers.push_back("accepted"); }
    void DeclineDisclaimer() override { answers.push_back("declined"); }
    int SendMfaCode(const WCHAR* requestToken, int method) override {
      return app->SendMfaCode(requestToken, method);
    }
    int VerifyMfaCode(const tagMfaRecord* record) override { return app->VerifyMfaCode(record); }
    int CompleteRegionalSignIn(const tagRegionalSignInRequest& request) override {
      return app->CompleteRegionalSignIn(request);
    }
    SimAppModule* app;
    std::vector<std::string> answers;
  };
  LoginFlow loginFlow_{this};
  // Meeting feedback: each feedback the module sent, in order, as the backend took it (also
  // logged as "SendFeedback(kind,text)").
 public:
  struct Feedback {
    std::u16string text;
    int kind = 0;
    std::map<std::string, std::u16string> fields;
  };
  void SendFeedback(const Vrel::CStringW& text, int kind,
                    const std::map<std::string, Vrel::CStringW>& fields) override;
  const std::vector<Feedback>& FeedbackSent() const { return feedback_; }

 private:
  std::vector<Feedback> feedback_;
  // The age check: while required ("app.RequireAgeCheck"), a sign-in that passed asks for a
  // date of birth (ShowSignInPage) instead of reporting its result; SubmitBirthDate ends it.
  // A date at least the data set's minimum age back ("app.minimumAge", 16 when absent)
  // completes the sign-in, a younger one or a cancel ends it with kResultTooYoung; a date
  // that is not "YYYY-MM-DD" of a real day, or an answer without a pending check, is refused
  // at once with kResultAgeAnswerRefused. Every answer taken is recorded, in order.
 public:
  static constexpr int kResultTooYoung = 1041;
  static constexpr int kResultAgeAnswerRefused = 1;
  struct BirthDateAnswer {
    int cancelled = 0;
    int loginType = 0;
    std::u16string date;
  };
  int SubmitBirthDate(int cancelled, int loginType, const WCHAR* birthDate);
  void SetAgeCheckRequired(bool required) { ageCheckRequired_ = required; }
  // The next answer with a date is refused at once with `code` ("app.RefuseNextBirthDate"),
  // the sign-in staying held.
  void RefuseNextBirthDate(int code) { nextBirthDateRefusal_ = code; }
  bool IsAgeCheckPending() const { return ageCheckPending_; }
  const std::vector<BirthDateAnswer>& BirthDateAnswers() const { return birthDateAnswers_; }

 private:
  // True when the sign-in of `ticket`, which passed, asks for the date of birth on the next
  // pump instead of reporting its result.
  bool HoldForAgeCheck(unsigned ticket);
  bool ageCheckRequired_ = false;
  bool ageCheckPending_ = false;
  int minimumAge_ = 16;
  int nextBirthDateRefusal_ = 0;
  std::vector<BirthDateAnswer> birthDateAnswers_;

 public:
  // The about dialog's notices pages by language index, from "app.openSourceNotices" (an
  // unknown index answers empty; each question logged as "GetOpenSourceNoticeUrl(index)").
  void GetOpenSourceNoticeUrl(Vrel::CStringW& address, int index,
                              const Vrel::CStringW& text) override;
  // The crash report prompt: each answer the module sent, in order (also logged as
  // "ReplyCrashReportPrompt(send,remembered,comment)"); the app module answers no text.
  struct CrashReply {
    int send = 0;
    int rememberedChoice = 0;
    std::u16string comment;
  };
  void ReplyCrashReportPrompt(const CrashReportReply& reply, Vrel::CStringW& text) override;
  const std::vector<CrashReply>& CrashReplies() const { return crashReplies_; }
  // Raises IYLPTAppSink::ShowReportCrash on the next pump.
  void PostShowReportCrash();

 private:
  std::map<int, std::u16string> openSourceNotices_;
  std::vector<CrashReply> crashReplies_;
  // The proxy credentials window's answers, in order, as the backend took them: the password
  // only by its length, its text never kept (also logged as
  // "SetProxyCredentials(host,port,user,passwordLength,cancelled)").
 public:
  struct ProxyAnswer {
    std::u16string host;
    int port = 0;
    std::u16string user;
    size_t passwordLength = 0;
    bool cancelled = false;
  };
  void SetProxyCredentials(const WCHAR* host, int port, const WCHAR* user, const WCHAR* password,
                           BOOL cancelled) override;
  const std::vector<ProxyAnswer>& ProxyAnswers() const { return proxyAnswers_; }
  // The join-option window: each refusal, in order (logged as "CancelJoinOption"); the
  // pages it opens are among OpenedPages() with kind 5.
  void CancelJoinOption() override;
  int JoinOptionCancels() const { return joinOptionCancels_; }
  // Raises IYLPTAppSink::ShowJoinOption (data, flag, name, detail) on the next pump.
  void PostShowJoinOption(std::u16string data, int flag, std::u16string name,
                          std::u16string detail);

 private:
  std::vector<ProxyAnswer> proxyAnswers_;
  int joinOptionCancels_ = 0;
  // The user profile can be taken away, as an app module answers before the account is
  // known: GetUserProfile then answers null.
 public:
  void SetUserProfileAbsent(bool absent) { profileAbsent_ = absent; }

 private:
  bool profileAbsent_ = false;
  // The embedded web browser the sign-in window hosts.
 public:
  IWebLoginHelper* GetWebLoginHelper() override { return &webLogin_; }
  SimWebLoginHelper& WebLogin() { return webLogin_; }

 private:
  SimWebLoginHelper webLogin_{[this](int code, LPARAM value) { PostAppEvent(code, value); }};

  // The second factor: while configured ("app.SetSecondFactor {...}"), a first factor that
  // passes gets OnSignInRecord with a new token instead of its result. SendMfaCode puts a
  // six-digit code in the outbox (the simulated phone) and raises app event 84 (hub 377)
  // with 0, or 3088 within 60 s of the last; VerifyMfaCode answers 0, then the sign-in
  // result: 0 for the right code (the authenticator's; SMS and call: the last sent, within
  // 5 min; a recovery code once), 1048 for a wrong one, 1050 at the third.
 public:
  void SetSecondFactor(const SimSecondFactorConfig& config) { secondFactor_.Configure(config); }
  const SimSecondFactor& SecondFactor() const { return secondFactor_; }
  int SendMfaCode(const WCHAR* requestToken, int method);
  int VerifyMfaCode(const tagMfaRecord* record);

 private:
  bool HoldForSecondFactor(unsigned ticket, int loginType);
  SimSecondFactor secondFactor_;

  // Sign-in with outside accounts (Google, Facebook, WeChat, QQ, Alipay). The starts answer 1
  // (open the provider's page), or a scripted refusal first; the provider page opened with
  // OpenWebPage kind 5 hands its answer back on the next pump (Facebook 7, Google 8, the
  // regional ones 378) with a new token, B 0 when the provider is linked, else 1 and an error
  // text. A completion with the issued token answers 0 and signs in with the provider's login
  // type. Logged as "StartGoogleLogin", "Complete...(token)"; joins as "ReportJoin".
 public:
  ISessionState* GetSessionState() override { return &session_; }
  int StartGoogleLogin(int flagA, int flagB) override;
  int StartFacebookLogin(int flagA, int flagB) override;
  int CompleteFacebookSignIn(Vrel::CStringW& out, const WCHAR* token, int value, int flag) override;
  int CompleteGoogleSignIn(const WCHAR* token, int flag) override;
  int CompleteGoogleSignInEx(const tagGoogleSignInRecord& record, int flag) override;
  int CompleteRegionalSignIn(const tagRegionalSignInRequest& request);
  // "app.LinkAccount PROVIDER": the provider (google, facebook, wechat, qq, alipay) is linked.
  void LinkAccount(const std::string& provider) { linkedProviders_.insert(provider); }
  // The next start of an outside sign-in answers this code (0 or 1: none).
  void RefuseNextExternalStart(int code) { externalRefusal_ = code; }
  const CallLog& ExternalCalls() const { return externalCalls_; }

 private:
  struct Session final : ISessionState {
    explicit Session(SimAppModule& owner) : app(owner) {}
    BOOL IsSigningIn() override { return app.externalPending_ || app.signIn_->Pending() != 0; }
    BOOL IsSignedIn() override { return app.IsSignedIn(); }
    SimAppModule& app;
  };
  // PostToSink for the files beside this one.
  void PostSinkCall(const char* op, std::function<void(IYLPTAppSink*)> call);
  int StartExternal(const char* op, int loginType);
  // True when the page was a provider page of this backend.
  bool HandOffProviderPage(const std::u16string& address);
  int CompleteExternal(const char* op, const std::u16string& token, int loginType);
  Session session_{*this};
  std::set<std::string> linkedProviders_;
  std::u16string issuedToken_;
  int issuedLoginType_ = -1;
  int externalRefusal_ = 0;
  int tokenCount_ = 0;
  bool externalPending_ = false;
  CallLog externalCalls_;
  // Single sign-on. The company look-up by work e-mail answers on the next pump (hub 174:
  // 0 and the company's address for a known e-mail domain, else kResultNoCompany). The
  // simulated browser signs the person in on a company's SAML page opened with kind 5 (or in
  // the embedded browser, for the stored company, once activated) and hands back
  // OnSignInIds (token, company, user) on the next pump; "sso.HoldBrowser" keeps that
  // hand-off until "sso.BrowserHandOff". CompleteSsoSignIn takes only the issued token, then
  // signs in with login type 101, or, for a company with a "secondFactor", hands the client
  // OnSignInRecord first (the verification then signs in with 101); ResumeSsoSession answers
  // 0 only for the stored address of a completed single sign-on.
 public:
  static constexpr int kLoginTypeSso = 101;
  static constexpr int kResultNoCompany = 2014;
  static constexpr int kResultSsoRefused = 2015;
  int QuerySsoVanityUrl(const WCHAR* email, Vrel::CStringW& requestId, int kind) override;
  int CompleteSsoSignIn(const WCHAR* first, const WCHAR* second, const WCHAR* third,
                        const WCHAR* fourth) override;
  int ResumeSsoSession() override;
  void HoldSsoBrowser(bool hold) { holdSsoBrowser_ = hold; }
  // Releases a held hand-off; nothing when none is held.
  void HandOffSsoBrowser();
  void SetSsoBrowserChoice(int offered) { signIn_->ssoBrowserChoice = offered; }
  // The e-mail addresses looked up, in order.
  const std::vector<std::u16string>& SsoLookups() const { return ssoLookups_; }
  const std::u16string& IssuedSsoToken() const { return issuedSsoToken_; }

 private:
  // The company whose SAML page the address is, or null.
  const SimSsoCompany* SsoCompanyOfPage(std::u16string_view address) const;
  const SimSsoCompany* SsoCompanyOfAddress(std::u16string_view address) const;
  void OnSsoPageOpened(std::u16string_view address);
  void SignInAtCompany(const SimSsoCompany& company);
  void PostSsoHandOff();
  void PostSsoSignedIn();
  bool holdSsoBrowser_ = false;
  bool ssoHandOffHeld_ = false;
  unsigned nextSsoId_ = 1;
  std::u16string issuedSsoToken_;
  std::u16string ssoCompany_;
  std::u16string ssoUser_;
  std::u16string completedSsoAddress_;
  // The address a single sign-on held for its company's second factor completes.
  std::u16string pendingSsoAddress_;
  std::vector<std::u16string> ssoLookups_;
};

}  // namespace sim
