#pragma once
// The app module "com.kavous.module.PTApp" as the module calls it. Getters answer at once
// (null when the object is not available; texts are owned by the app module, never null
// and valid until the next call); requests answer later through the app sinks, on the UI
// thread and never inside the request.

#include <map>
#include <string>
#include <vector>

#include "win32/WinTypes.h"
#include "host/CrashReportReply.h"
#include "host/ExternalSignInRecords.h"
#include "host/JoinMeetingRecords.h"
#include "host/ProblemReportInfo.h"
#include "host/ScheduleForHostInfo.h"

class IYLPTAppSink;
namespace ns_kavo_messager {
class IMessageTemplateMgr;
}  // namespace ns_kavo_messager
struct ForceUpdateInfo;
class IAppUtility;
class ILinkService;
class IWebService;
class IMeetingCardService;
class IUserProfile;
class IMeetingItemMgr;
class IEmailMasker;
class IFileContentMgr;
class IStickerMgr;
class IFileShareService;
class IPTSearchMgr;
class IGroupMemberReader;
class IYLPTAppAPIExt;
class IYLPTAppMeetingAPI;
class IAppRegion;
class IVrelGDPRConfirmer;
class IAppPhoneObject;
class IAppNoticeObject;
class IAppClientState;
class IFileRestrictionService;
class IFileStatusService;
class IAppAccountObject;
class IAppContactRequest;
class INotificationSettingMgr;
class IYLPTAppThirdAPI;
class IYLPTAppCallReport;
class ILoginOptions;
class ILoginEventReporter;
class IWebLoginHelper;
class ISessionState;
namespace ns_im_crawler {
class IImCrawler;
}
class IMeetingSettings;
class IAppValueService;
class IAppOptions;
class IAppQueueSettings;
class IAppQueueList;
class IProfileMenuOptions;
class ILoginFlowService;
class IDomainService;
struct PhoneLoginRequest;
namespace ns_unsupport_message {
class IUnsupportMessageService;
}
struct tagMeetingOptionRecord;
namespace ns_kavo_messager {
class IKavoMessenger;
}
namespace WTL {
class CMessageLoop;
}

// The class id under which the app module offers this face (IVrelModule::QueryClass).
inline constexpr char kClassId_IYLPTAppAPI[] = "kavous.class.IYLPTAppAPI";
// The kind of link IYLPTAppAPI::OpenInAppLink is given: a link of an app card.
inline constexpr int kInAppLinkFromCard = 1;

class IYLPTAppAPI {
 public:
  virtual ~IYLPTAppAPI() = default;

  // Services of the app module.
  virtual IMeetingItemMgr* GetMeetingItemMgr() = 0;
  virtual ns_kavo_messager::IKavoMessenger* GetMessenger() = 0;
  virtual IFileContentMgr* GetFileContentMgr() = 0;
  virtual IFileRestrictionService* GetFilePolicyMgr() = 0;
  virtual IStickerMgr* GetStickerMgr() = 0;
  virtual void* GetChatEventService() = 0;
  virtual IPTSearchMgr* GetSearchMgr() = 0;
  virtual IUserProfile* GetUserProfile() = 0;
  virtual INotificationSettingMgr* GetNotificationSettingMgr() = 0;
  virtual void* GetChatItemService() = 0;
  virtual void* GetChatRegistrationService() = 0;
  virtual IGroupMemberReader* GetGroupMemberReader() = 0;
  virtual IYLPTAppAPIExt* GetAppAPIExt() = 0;
  virtual IYLPTAppMeetingAPI* GetMeetingAPI() = 0;
  virtual IAppRegion* GetRegionObject() = 0;
  virtual IAppPhoneObject* GetPhoneObject() = 0;
  virtual IAppNoticeObject* GetNoticeObject() = 0;
  virtual IAppClientState* GetClientState() = 0;
  virtual void* GetContactsIntegration() = 0;
  virtual void* GetPhoneNumberService() = 0;

  // Life cycle with the module. SetSink(nullptr) unregisters: no sink call follows it.
  virtual void SetSink(IYLPTAppSink* sink) = 0;
  virtual void SetLanguage(const WCHAR* language) = 0;
  // The UI thread's message loop, the one the host runs.
  virtual WTL::CMessageLoop* GetMessageLoop() = 0;
  virtual void RequestRestart(int reason, const WCHAR* arguments) = 0;

  // Sign-in state.
  virtual void SignIn() = 0;  // result: the sink's OnSignInResult
  // `complete` is 1 for the complete sign-out, 0 for the plain one; `reason` says why the
  // module asks (102: the user's choice). The app module is signed out when the call returns;
  // the sink's OnSignedOut reports it later.
  virtual void SignOut(int complete, int reason) = 0;
  virtual BOOL IsSignedIn() = 0;
  // The signed-in account; null when the app module has none.
  virtual IAppAccountObject* GetAccountObject() = 0;
  virtual int GetSignInState() = 0;
  virtual void SetSignInState(int state, int reason) = 0;
  virtual BOOL HasPendingStatus() = 0;
  virtual int GetPendingStatusCode() = 0;

  // Edition answers.
  virtual const WCHAR* GetStoredSSODomain() = 0;
  virtual int GetEditionMenuFlag() = 0;
  virtual const WCHAR* GetEditionNoticeText() = 0;

  // Features, pages and web addresses.
  virtual BOOL IsChatEnabled() = 0;
  // 0 when the page was opened; any other value is the app module's failure.
  virtual int OpenWebPage(int kind, const WCHAR* address) = 0;
  virtual const WCHAR* GetWebAddress(int index) = 0;  // empty for an unknown index
  virtual const WCHAR* GetSupportAddress() = 0;
  virtual void ShowOwnedDialog(HWND owner, WPARAM a, LPARAM b) = 0;
  virtual void ReportUserAction(int code, const WCHAR* text) = 0;

  // A numbered message to the conference process with `length` bytes of data; answers
  // non-zero when the app module took it, 0 when it refused it.
  virtual int SendConfMessage(int number, const void* data, int length) = 0;

  // Window questions of the window container and the tray.
  virtual BOOL IsUIHidden() = 0;
  virtual BOOL IsTrayIconHidden() = 0;
  virtual BOOL CanShowSignInWindow() = 0;
  virtual BOOL CanShowOnActivate() = 0;
  virtual BOOL CanHideSignInWindow() = 0;

  // Quitting when idle: the first test alone allows it; otherwise the second must hold
  // and the third must not.
  virtual BOOL IsQuitIdle() = 0;
  virtual BOOL IsQuitAllowed() = 0;
  virtual BOOL IsQuitBlocked() = 0;

  // What the user answered in the module's dialogs.
  // The contact-request object; null when the app module has none.
  virtual IAppContactRequest* GetContactRequestObject() = 0;
  // The third interface; null when the app module has none.
  virtual IYLPTAppThirdAPI* GetThirdAPI() = 0;
  // The user put a notice off: `text` names it, `flag` is the dialog's flag.
  virtual void DeferNotice(const WCHAR* text, int flag) = 0;
  // The options of the meeting the user chose to start (start 1) or only to keep (start
  // 0); the app module copies what it keeps.
  virtual void TakeMeetingOptions(const tagMeetingOptionRecord& options, int start,
                                  int confirmed) = 0;

  // The account dialog's question: whether the user's account is ready to be managed here.
  virtual BOOL IsAccountReady() = 0;
  // The sign-in window's events.
  // The sign-in state changed while SIP calls can be used; the app module updates its phone.
  virtual void RefreshSipCallState() = 0;
  // The client's identifier, which the single-sign-on page is told; empty when it has none.
  virtual const WCHAR* GetClientIdentifier() = 0;

  // The client update.
  // The release notes of the update the app module holds (`kind` 1: the text the update
  // window shows); empty when there is none.
  virtual const WCHAR* GetReleaseNotes(int kind) = 0;
  // Whether a downloaded update waits to be installed, answered in `*pending`.
  virtual void IsUpdatePending(int reserved, BOOL* pending) = 0;
  // The client's version text ("5.5.50150.0424"); empty when the app module does not know it.
  virtual const WCHAR* GetClientVersion() = 0;
  // The join-failure dialog's questions and answer.
  // Whether the client has the numbered feature on (1: the join-failure dialog's report line).
  virtual BOOL IsFeatureEnabled(int /*feature*/) { return FALSE; }
  // The user put aside the join that failed because another meeting runs.
  virtual void DismissJoinResult() {}
  // Waiting windows
  // The name of the breakout room the user is moving into; null when the app module has no
  // breakout information.
  virtual const WCHAR* GetBreakoutInfo() { return nullptr; }
  // The privacy notice
  // The host's consent face that the privacy notice tells the user's answer; null when the
  // host asks for no consent.
  virtual IVrelGDPRConfirmer* GetGDPRConfirmer() { return nullptr; }

  // The tray menu
  // The existing folder the tray menu opens in the shell; empty when there is none.
  virtual const WCHAR* GetTrayFolderPath() { return u""; }
  // The address of the account's web page, which the tray menu opens; empty when unknown.
  virtual const WCHAR* GetAccountPageAddress() { return u""; }
  // The link crawler
  // The crawler of link previews (ns_im_crawler); null when the app module has none.
  virtual ns_im_crawler::IImCrawler* GetCrawler() { return nullptr; }
  // The meeting settings; null when the app module keeps none.
  virtual IMeetingSettings* GetMeetingSettings() { return nullptr; }
  // The service that resolves messages this client cannot show yet; null when none.
  virtual ns_unsupport_message::IUnsupportMessageService* GetUnsupportedMessageService() {
    return nullptr;
  }
  // Recording conversion, meeting topics and accessors of the module class
  // The second version text: the version of the update the app module offers; empty when
  // it has none.
  virtual const WCHAR* GetUpdateVersionText() { return u""; }
  // Opens the app module's page `value`; the two flags say how (the module passes 1, 0).
  virtual void OpenAppPage(INT_PTR /*value*/, int /*flagA*/, int /*flagB*/) {}
  // The signed-in user's display name; empty when unknown.
  virtual const WCHAR* GetMyDisplayName() { return u""; }
  // The hosts the user may schedule meetings for, in the app module's order; GetScheduleForHost
  // fills `info` and answers FALSE past the end.
  virtual int GetScheduleForHostCount() { return 0; }
  virtual BOOL GetScheduleForHost(int /*index*/, tagScheduleForHostInfo& /*info*/) { return FALSE; }

  // The account manager and the device-list manager
  // Whether the account may be signed in on several devices at once (0 or 1).
  virtual int GetAllowMultiDeviceLogin() { return 0; }
  // Asks the server to sign out every other device (answered by OnSignOutAllDevicesResult);
  // 0 when refused.
  virtual int SignMeOutOfAllDevices() { return 0; }
  // True when updates come only from the web page, never from the client itself.
  virtual BOOL IsWebUpdateOnly() { return FALSE; }
  // True when a sign-out must bring the sign-in window back even when it was never shown.
  virtual BOOL NeedsSignInWindow() { return FALSE; }
  // Drops a sign-in in progress; its result never arrives.
  virtual void CancelLogin() {}
  // The account's level; `kind` picks which (the module asks for 0).
  virtual int GetAccountLevel(int /*kind*/) { return 0; }
  // The account's sub-level within its level.
  virtual int GetAccountSubLevel() { return 0; }
  // True when the client carries its alternate product title.
  virtual BOOL IsAlternateProductTitle() { return FALSE; }

  // The main window
  // Nonzero when the client must keep the narrow layout, whatever the user chose before.
  virtual BOOL IsNarrowLayoutForced() { return FALSE; }
  // (Names of this face for the main window's status: the chat switch is IsChatEnabled, the
  // address query is GetWebAddress, the user name GetMyDisplayName, the alternate title flag
  // IsAlternateProductTitle.)
  // Asks the app module's service object to refresh itself after a connection result
  // (role name: the refresh request of a service object).
  virtual void RequestServiceRefresh() {}
  // The copy service object of the global copy hot key; null while copying is unavailable.
  virtual void* GetCopyService() { return nullptr; }
  // Whether the copy hot key may hand the copied text to the phone (role name: the
  // permission query of the copy hot key).
  virtual BOOL IsCopyToPhoneAllowed() { return FALSE; }

  // The sign-in window
  // (Names of this face: IsLoggedIn is IsSignedIn, GetLoginType is GetSignInState,
  // ShouldHideSignInWindow is CanHideSignInWindow.)
  // The sign-in methods allowed; null when the app module has no options.
  virtual ILoginOptions* GetLoginOptions() { return nullptr; }
  // Where the sign-in window reports the user's actions; null when nothing listens.
  virtual ILoginEventReporter* GetLoginEventReporter() { return nullptr; }
  // Non-zero when the single-sign-on page offers the choice of the default browser.
  virtual int IsSsoBrowserChoiceOffered() { return 0; }
  // Starts an e-mail sign-in; 0 when the request started (the result follows through the
  // sink), an error code otherwise. The password is UTF-8; the app module copies it.
  virtual int LoginWithEmail(const WCHAR* /*email*/, const char* /*password*/, int /*remember*/) {
    return 1;
  }
  // Copies the remembered user name and password into the caller's buffers (each ended
  // with a zero, cut to fit); FALSE, both empty, when nothing is remembered.
  virtual BOOL GetSavedCredentials(WCHAR* userName, int userNameSize, WCHAR* password,
                                   int passwordSize) {
    if (userName && userNameSize > 0) userName[0] = 0;
    if (password && passwordSize > 0) password[0] = 0;
    return FALSE;
  }
  // Non-zero when the app module asks the client to end.
  virtual BOOL IsQuitRequested() { return FALSE; }

  // Repeating and resuming a sign-in: each answers 0 when the request started (the result
  // follows through the sink, as for LoginWithEmail), an error code otherwise. LoginByType
  // signs in again with the credentials the app module keeps for the current login type.
  virtual int RetryLastLogin() { return 1; }
  virtual int LoginByType(int /*loginType*/) { return 1; }
  // The version an update must reach; empty when the app module does not know it.
  virtual const WCHAR* GetLatestVersion() { return u""; }
  // The chat data manager's app-module reads: the e-mail masker (null when there is none)
  // and a value passed through (role name: app value C).
  virtual IEmailMasker* GetEmailMasker() { return nullptr; }
  virtual int GetAppValueC() { return 0; }
  // The file-sharing service (null when the app module has none) and the app module's
  // link-preview switch.
  virtual IFileShareService* GetFileShareService() { return nullptr; }
  virtual BOOL IsLinkPreviewSwitchOn() { return FALSE; }
  // The app-value service of the chat services (role name); null when there is none.
  virtual IAppValueService* GetAppValueService() { return nullptr; }
  // The option object of the client's switches; null when the app module has none.
  virtual IAppOptions* GetAppOptions() { return nullptr; }
  // The file-sharing switch (role name): nonzero while the account may not share files.
  virtual BOOL IsFileSharingBlocked() { return FALSE; }

  // The meeting cards of chats
  // The web service (the web domain of meeting links); null when the app module has none.
  virtual IWebService* GetWebService() { return nullptr; }
  // The check whether a card's meeting may be joined; null when the app module has none.
  virtual IMeetingCardService* GetMeetingCardService() { return nullptr; }
  // Joins the meeting of the request (the app module copies what it keeps); 0 when the
  // join started, any other value is the app module's failure.
  virtual int JoinMeeting(const JoinMeetingRequest& /*request*/) { return 1; }
  // Whether a meeting may be joined from a card's number now: 0 when it may, any other value
  // the app module's reason why not.
  virtual int GetMeetingJoinState() { return 1; }
  // Takes a card's link as one the app module opens itself (kind kInAppLinkFromCard);
  // nonzero when it did, 0 when the client opens the link as usual.
  virtual BOOL OpenInAppLink(const WCHAR* /*link*/, int /*kind*/) { return FALSE; }
  // The file-status service of shared files and links; null when the app module has none.
  virtual IFileStatusService* GetFileStatusService() { return nullptr; }
  // The card manager of app cards in chats; null when the app module has none.
  virtual ns_kavo_messager::IMessageTemplateMgr* GetAppTemplateService() { return nullptr; }
  // The launch request the app module holds (kAppRequestChatLaunch): its id and kind; FALSE
  // while it holds none.
  virtual BOOL GetPendingLaunchRequest(Vrel::CStringW& requestId, int& kind) {
    requestId.Empty();
    kind = 0;
    return FALSE;
  }

  // Message rows and the compose box (the details service is GetUnsupportedMessageService).
  // The utility object and the link service; null when the app module has none.
  virtual IAppUtility* GetAppUtility() { return nullptr; }
  virtual ILinkService* GetLinkService() { return nullptr; }
  // Nonzero when files with the extension (with its leading dot) may be sent.
  virtual int IsFileExtensionAllowed(const WCHAR* /*extension*/) { return 1; }

  // The chat list
  // The address behind the add button of the robots' category (role name: the robot link);
  // empty when the app module has none. The chat list opens it only as a web address.
  virtual void GetRobotLink(std::u16string& link) { link.clear(); }
  // The phone system's call queues of the user: the settings object (queue flags and the
  // opt-out changes) and the queue list; null when the app module has none.
  virtual IAppQueueSettings* GetQueueSettings() { return nullptr; }
  virtual IAppQueueList* GetQueueList() { return nullptr; }
  // Nonzero while the user's phone service is on.
  virtual BOOL IsPhoneServiceOn() { return FALSE; }

  // The main menu's user header (role names: the two account flags).
  // Account flag A of a kind (the menu asks for 0, the account type, and 1, the type
  // button's colouring) and account flag B: together they tell the account's plan.
  virtual BOOL QueryAccountFlagA(int /*kind*/) { return FALSE; }
  virtual BOOL QueryAccountFlagB() { return FALSE; }
  // The account's personal web addresses, in the app module's order; none when it has
  // none. The menu shows the first.
  virtual void GetVanityAddress(std::vector<std::u16string>& addresses) { addresses.clear(); }
  // Whether the user's chats are moderated (the menu shows a mark beside the name).
  virtual BOOL HasChatModeration() { return FALSE; }

  // The main menu
  // Readies the settings window before the menu asks for it with ShowOwnedDialog (role
  // name: the settings preparation).
  virtual void PrepareSettings() {}
  // The options of the menu's profile entries; null when the app module has none.
  virtual IProfileMenuOptions* GetProfileOptions() { return nullptr; }
  // The account's badge flag (role name: the badge flag of the account object); 0 without.
  virtual int GetAccountBadgeFlag() { return 0; }

  // The home page's meetings
  // Asks the server to sync the calendar's events; non-zero when the request was sent.
  virtual int SyncCalendarEvents() { return 0; }
  // How many meetings of the user's account run now (on any device).
  virtual int GetRunningMeetingCount() { return 0; }

  // The home page's buttons
  // Whether the account may host (and so schedule) meetings (role name: the host right).
  virtual BOOL CanHostMeeting() { return FALSE; }

  // The session menus
  // Whether the user may add and remove contacts (role name: contacts editable).
  virtual BOOL IsContactsEditable() { return FALSE; }
  // Whether contacts' phone numbers are offered for calling (role name: phone numbers on).
  virtual BOOL IsPhoneNumbersEnabled() { return FALSE; }
  // The update window's questions (role names: the package-ready and download-paused
  // queries of the update).
  // Whether the downloaded update is complete and can be installed.
  virtual BOOL IsUpdateReady() { return FALSE; }
  // Whether the running update download is paused.
  virtual BOOL IsUpdateDownloadPaused() { return FALSE; }
  // The user asked to take the required update in the client (role name: the required-update
  // request); the record is the one the app module handed over.
  virtual void RequestRequiredUpdate(const ForceUpdateInfo& /*info*/) {}
  // The report-a-problem form
  // Sends the user's problem report (role name: the report submission); the app module may
  // answer a text (the report's reference), empty when it has none. Non-zero when it took
  // the report.
  virtual int SubmitProblemReport(const ProblemReportInfo& /*report*/, Vrel::CStringW& answer) {
    answer.Empty();
    return 0;
  }
  // The sign-in disclaimer
  // The sign-in flow's service that hears the user's answer to the disclaimer; null when
  // the app module has none.
  virtual ILoginFlowService* GetLoginFlowService() { return nullptr; }
  // Meeting feedback
  // Sends what the user told about a meeting: the feedback text (the user's words, then the
  // meeting text), its kind (1 for a meeting's feedback) and the named fields ("quality",
  // "email", "addComments").
  virtual void SendFeedback(const Vrel::CStringW& /*text*/, int /*kind*/,
                            const std::map<std::string, Vrel::CStringW>& /*fields*/) {}
  // The about dialog and the crash report prompt
  // The address of the open-source notices page of one UI language (role name: the notices
  // address); `index` is the dialog's language index, `text` is empty. An index the app
  // module does not know answers an empty address.
  virtual void GetOpenSourceNoticeUrl(Vrel::CStringW& address, int /*index*/,
                                      const Vrel::CStringW& /*text*/) {
    address.Empty();
  }
  // The user's answer to the crash report prompt (role name: the crash prompt's reply); the
  // app module may answer a text, empty when it has none.
  virtual void ReplyCrashReportPrompt(const CrashReportReply& /*reply*/, Vrel::CStringW& text) {
    text.Empty();
  }
  // The proxy credentials window
  // The user's answer for a proxy that asked for authentication (role name: the proxy
  // credentials answer): the proxy's host and port as the request gave them, the user name
  // and password as typed, and whether the user declined (then the texts are what was typed
  // so far). The password is the caller's to wipe once this returns.
  virtual void SetProxyCredentials(const WCHAR* /*host*/, int /*port*/, const WCHAR* /*user*/,
                                   const WCHAR* /*password*/, BOOL /*cancelled*/) {}
  // The join-option window
  // The user declined the join option the app module offered (role name: the join option
  // refusal).
  virtual void CancelJoinOption() {}

  // Phone-number sign-in and the company domain of single sign-on
  // Starts a sign-in by phone number with its SMS code or its password; 0 when the request
  // started (the result follows through the sink, as for LoginWithEmail), an error code
  // otherwise. The app module copies the secrets; the caller wipes the record.
  virtual int LoginWithPhoneNumber(const PhoneLoginRequest& /*request*/) { return 1; }
  // Asks the server to send a sign-in code by SMS to the number; 0 when the request started
  // (its result follows as app event 78), an error code otherwise.
  virtual int RequestPhoneVerificationCode(const WCHAR* /*countryCode*/, const WCHAR* /*number*/) {
    return 1;
  }
  // The stored single-sign-on settings; a null output is skipped. Without stored settings
  // the address, company and suffix are empty, the kind is -1 and the fixed flag 0.
  virtual void GetSsoDomain(Vrel::CStringW* address, int* kind, Vrel::CStringW* company,
                            Vrel::CStringW* suffix, int* fixed) {
    if (address) address->Empty();
    if (kind) *kind = -1;
    if (company) company->Empty();
    if (suffix) suffix->Empty();
    if (fixed) *fixed = 0;
  }
  // Stores the sign-in domain (company and suffix, or a whole address) with its kind.
  virtual void SetSsoDomain(const WCHAR* /*domain*/, int /*kind*/) {}
  // The domain suffixes single sign-on offers, in the app module's order.
  virtual void GetSsoDomainSuffixes(std::vector<std::u16string>& suffixes) { suffixes.clear(); }
  // Nonzero when the user may choose the domain suffix.
  virtual int IsDomainChoiceOffered() { return 0; }
  // The service that takes the chosen domain kind; null when the app module has none.
  virtual IDomainService* GetDomainService() { return nullptr; }
  // The embedded web sign-in
  // The browser the sign-in window hosts for web sign-ins; null when the app module has none.
  virtual IWebLoginHelper* GetWebLoginHelper() { return nullptr; }
  // Sign-in with external accounts
  // The session's state; null when the app module has none.
  virtual ISessionState* GetSessionState() { return nullptr; }
  // Start a Google or Facebook sign-in: 0 when the app module runs it (its provider answer
  // follows through the sink), else a code; 1 asks the window to open the provider's page.
  virtual int StartGoogleLogin(int /*flagA*/, int /*flagB*/) { return 1; }
  virtual int StartFacebookLogin(int /*flagA*/, int /*flagB*/) { return 1; }
  // Complete a provider sign-in with the provider's answer: 0 when the request started (the
  // result follows through the sink), else a code. `out` gets a text the caller may drop.
  virtual int CompleteFacebookSignIn(Vrel::CStringW& out, const WCHAR* /*token*/, int /*value*/,
                                     int /*flag*/) {
    out.Empty();
    return 1;
  }
  virtual int CompleteGoogleSignIn(const WCHAR* /*token*/, int /*flag*/) { return 1; }
  virtual int CompleteGoogleSignInEx(const tagGoogleSignInRecord& /*record*/, int /*flag*/) {
    return 1;
  }
  // Single sign-on
  // Asks which company signs in the work e-mail address; `requestId` receives the request's
  // id, which the answer carries (the sink's OnSignInNotice: the result, the company's
  // sign-in address, the id). `kind` is the chosen domain kind. 0 when the request started.
  virtual int QuerySsoVanityUrl(const WCHAR* /*email*/, Vrel::CStringW& requestId, int /*kind*/) {
    requestId.Empty();
    return 1;
  }
  // Completes a single sign-on with the four texts the browser handed back (the sink's
  // OnSignInIds); 0 when the sign-in goes on (its result follows through the sink).
  virtual int CompleteSsoSignIn(const WCHAR* /*first*/, const WCHAR* /*second*/,
                                const WCHAR* /*third*/, const WCHAR* /*fourth*/) {
    return 1;
  }
  // Signs in again with the single sign-on the app module completed for the stored address;
  // 0 when the request started, else an error code.
  virtual int ResumeSsoSession() { return 1; }
  // ---- the captcha (role names: a new captcha, the answer) ----
  // Asks for another captcha; it arrives through the sink's ShowCaptcha.
  virtual void RefreshCaptcha() {}
  // The typed characters with cancelled 0, or an empty text with cancelled 1 when the user
  // closed the window without answering.
  virtual void SubmitCaptcha(const WCHAR* /*text*/, int /*cancelled*/) {}
  // ---- files of other people ----
  // What the administrator's policy says of opening or saving a received file of that
  // extension (with its dot) from that sender: 0 blocked, 1 allowed, 2 ask the user first.
  virtual int GetFileTypePolicy(const WCHAR* /*extension*/, const WCHAR* /*senderId*/) { return 1; }
  // ---- the user's own stickers ----
  // Whether the administrator keeps the user from sending stickers of their own.
  virtual bool IsPrivateStickerRestricted() { return false; }
  // ---- incoming calls ----
  // Where the incoming-call window reports the user's answer; null when the app module has
  // none. (The conference's state and number the window compares with are the meeting
  // face's GetMeetingState and GetCurrentMeetingNumber.)
  virtual IYLPTAppCallReport* GetCallReport() { return nullptr; }
  // The app module's option for calls that come during a meeting (0 the default).
  virtual int GetIncomingCallOption() { return 0; }
  // The kind of account signed in, which names the folder of cached contact cards.
  virtual int GetSignInType() { return 0; }
  // ---- contacts added without the other side's consent ----
  // Whether the user may put contacts in the messenger's "AutoAccept" group.
  virtual bool IsAutoAcceptOptionEnabled() { return false; }
};
