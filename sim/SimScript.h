#pragma once
// The one place tests (and the demo host) drive the simulated backend as the outside world
// would: the server answers a sign-in, a buddy writes or changes presence, the connection
// drops, a send fails. Each call raises what sim/SinkTable.h lists for it, on the next
// pump, never inside the call.

#include <optional>
#include <string>
#include <vector>

#include "host/AppEventRecords.h"
#include "host/AppSinkRecords.h"
#include "host/CaptchaRecord.h"
#include "host/MeetingResultRecord.h"
#include "host/IncomingCallRecords.h"
#include "host/IYLPTAppSink.h"
#include "host/MeetingOptionRecord.h"
#include "host/MessengerRecords.h"
#include "host/MfaRecord.h"
#include "sim/SimSecondFactor.h"
#include "sim/messenger/SimMessengerData.h"
#include "win32/WinTypes.h"

namespace sim {

class SimHost;

class SimScript {
 public:
  explicit SimScript(SimHost& host) : host_(host) {}
  SimScript(const SimScript&) = delete;
  SimScript& operator=(const SimScript&) = delete;

  // Signs in; the sink hears OnSignInResult(code) ("app.SignIn" for 0, else
  // "app.SignInFailed"). The code is for this sign-in only.
  void SignIn(int code);
  // The code the next sign-in the module asks for reports.
  void SetNextSignInResult(int code);
  void SignOut();  // "app.SignOut"
  // A buddy's message to the user ("messenger.DeliverMessage"); answers its id, empty for
  // an unknown buddy or the user.
  std::u16string DeliverMessage(const std::u16string& buddyJid, const std::u16string& text);
  // A member's message in a session of the user's, a group's or channel's too
  // ("messenger.DeliverSessionMessage"); a quiet one (alert mode 2,
  // "messenger.DeliverQuietMessage"); one the client ignores on arrival
  // ("messenger.DeliverSkippedMessage"). Each answers the new id, empty for an unknown
  // session or when the sender is the user.
  std::u16string DeliverSessionMessage(std::u16string sessionId, std::u16string senderJid,
                                       std::u16string text);
  std::u16string DeliverQuietMessage(std::u16string sessionId, std::u16string senderJid,
                                     std::u16string text);
  std::u16string DeliverSkippedMessage(std::u16string sessionId, std::u16string senderJid,
                                       std::u16string text);
  // One message with the data set's message fields ("messenger.DeliverSessionRecord"
  // "<session>" {field=value ...}): its files staged as the data set stages them, arriving
  // as DeliverSessionMessage's do. Without a sender it comes from the session itself (a
  // buddy's chat: the buddy); the user's own arrives read, with its send state. Answers the
  // new id, empty for an unknown session or sender.
  std::u16string DeliverSessionRecord(std::u16string sessionId, sim::SimMessageData record);
  // ---- a new message in the open chat ----
  // A member's message whose whole text mentions `mentionedJid`, everyone when it is the
  // session's own id ("messenger.DeliverMention"); its id, empty as DeliverSessionMessage.
  std::u16string DeliverMention(std::u16string sessionId, std::u16string senderJid,
                                std::u16string mentionedJid, std::u16string text);
  // A reply in the thread of parentId, whether or not the client has the parent
  // ("messenger.DeliverThreadReply").
  std::u16string DeliverThreadReply(std::u16string sessionId, std::u16string senderJid,
                                    std::u16string parentId, std::u16string text);
  // The server keeps a parent the client has not loaded; a thread-data request or
  // "threads.DeliverThreadData" brings it in ("messenger.StageThreadParent").
  bool StageThreadParent(std::u16string sessionId, std::u16string parentId,
                         std::u16string senderJid, std::u16string text);
  // The thread's data arrives by itself: the staged parent lands, then OnThreadDataArrived
  // and OnParentMessageArrived ("threads.DeliverThreadData").
  bool DeliverThreadData(std::u16string sessionId, std::u16string parentId);
  // The thread's data is being loaded under that request id; empty ends it
  // ("threads.SetThreadLoading", no sink hears of it).
  void SetThreadLoading(std::u16string sessionId, std::u16string threadId,
                        std::u16string requestId);
  // The next sync of a page from the server's store answers partial, the rest one timer
  // turn later ("threads.PartialSync"); or is never answered ("threads.HoldSync").
  void PartialSync();
  void HoldSync();
  // "messenger.SetBuddyPresence"; false for an unknown buddy.
  bool SetPresence(const std::u16string& jid, int presence);
  // The messenger loses its connection (sends refused from now on) and the app module
  // reports the sign-out it causes ("script.DropConnection").
  void DropConnection();
  void RestoreConnection();  // "messenger.RestoreConnection"
  // The next accepted send fails ("messenger.SendChatMessage.failed").
  void FailNextSend();
  // The next personal-note change reports an error; the old note stays.
  void FailNextNote();
  // The card manager's next answer to an edit of a card's text reports a failure and leaves
  // the card as it was ("templates.FailNextEdit").
  void FailNextCardEdit();
  // The next answer to a card's choice fails and leaves the choice as it was
  // ("templates.FailNextSelect").
  void FailNextCardSelect();
  // The next edit of the user's own message fails ("messenger.FailNextEdit").
  void FailNextEdit();
  // The next change of a custom group fails ("messenger.FailNextGroupChange").
  void FailNextGroupChange();
  // The next custom-group rename reports the code; the group keeps its name.
  void FailNextGroupRename(int code);
  // What the messenger's content policy answers every later check: its action code (0
  // nothing applies, 1 allowed, 2 warned, 3 blocked) and the details the user is shown.
  void SetContentPolicy(int code, const std::u16string& details);
  // The code the messenger answers the next meeting starts from chat with (0: started).
  void SetMeetingStartResult(int code);
  // The server's own notices: about a buddy ("messenger.BuddyNotice"), the chat service's
  // state ("messenger.ChatServiceState") and the client's forced leave with its countdown in
  // seconds ("messenger.LeaveNotice").
  void BuddyNotice(const std::u16string& jid, int code);
  // Voice messages go (1) or are refused in every session (0) ("messenger.SetCanSendVoice").
  void SetCanSendVoice(int on);
  void ChatServiceState(int state);
  void LeaveNotice(int countdown, int value);
  // Events about listed messages ("messenger." rows of SinkTable.h). A deletion names any id,
  // one the session no longer holds too; a revocation with result 0 failed and keeps the
  // message. MessageFilesChanged takes the message ids after the session id.
  void DeleteMessage(const std::u16string& sessionId, const std::u16string& messageId);
  void RevokeMessage(ns_kavo_messager::MessageChangeInfo info, int result);
  void EditMessage(const std::u16string& sessionId, const std::u16string& messageId,
                   const std::u16string& body);
  // Replaces the session's backend draft with the text, stamped with the messenger's now;
  // false for a session the messenger does not hold.
  bool SetDraft(const std::u16string& sessionId, const std::u16string& text);
  void FileTransferResult(const std::u16string& sessionId, const std::u16string& messageId,
                          LONGLONG value, int result);
  void FileTransferProgress(const std::u16string& sessionId, const std::u16string& messageId,
                            LONGLONG value, int a, int b, int c);
  void FileStateChanged(const std::u16string& sessionId, const std::u16string& messageId,
                        LONGLONG value, int state);
  void MessageCountsChanged(const std::u16string& sessionId, const std::u16string& messageId,
                            int count);
  void MessageFilesChanged(const std::u16string& sessionId, ns_kavo_messager::IdList messageIds);
  // The session ids, then the range (from, to).
  void FilesOutdated(int from, int to, ns_kavo_messager::IdList sessionIds);
  void FileShareFailed(const std::u16string& fileId, const std::u16string& sessionId);
  // The unsupported-message service: whether it accepts requests, the code of its results.
  void SetUnsupportedAccepting(bool accepting);
  // The messenger loses its connection while the app module stays signed in.
  void LoseMessengerConnection();
  void SetUnsupportedResultCode(int code);
  // What the messenger's GetMessengerState answers from now on (1 usable, 2 chat
  // unavailable); no sink hears of it.
  void SetMessengerState(int state);
  // The notification settings' mute switch of a session, as the server sets it (no write of
  // the module's: not logged, never refused).
  void SetSessionMuted(const std::u16string& sessionId, bool muted);
  // Whether the app module's phone object answers that it is busy (default not).
  void SetPhoneBusy(bool busy);

  // The app module asks the module something without data: OnAppRequest(code, value,
  // null) ("app.AppRequest").
  void AppRequest(int code, LPARAM value);
  // An invitation request: OnAppRequest(0, value, record of text, value1, value2, code)
  // ("app.InvitationRequest"); the record lives for the call only.
  void InvitationRequest(LPARAM value, std::u16string text, int value1, int value2, int code);
  // A link from outside the client asks for a chat (kind 102) with the JID, or, failing that,
  // for inviting the address; with a call key it asks for a call. The app module keeps it as
  // its pending launch request and reports it: OnAppRequest(kAppRequestChatLaunch, 0, record)
  // ("app.LaunchChat", "app.LaunchCall").
  void LaunchChat(std::u16string jid, std::u16string requestId, std::u16string address);
  void LaunchCall(std::u16string jid, std::u16string requestId, std::u16string callKey);
  // OnUpdateText(0, text) ("app.UpdateText").
  void UpdateText(std::u16string text);
  // The edition notices: OnEditionNotice(a, b) ("app.EditionNotice"), OnEditionNoticeA(b)
  // ("app.EditionNoticeA") and OnEditionNoticeB(b) ("app.EditionNoticeB").
  void EditionNotice(WPARAM a, LPARAM b);
  void EditionNoticeA(LPARAM b);
  void EditionNoticeB(LPARAM b);

  // The app module's single-purpose reports, each with what it carries; lists and texts
  // live for the call only: OnItemListUpdated(0, a, b, list) ("app.ItemListUpdated"),
  // OnRecordingItemId(0, id) ("app.RecordingItemId"), OnOpenFolder(path)
  // ("app.OpenFolder"), OnAppTripleEvent ("app.AppTripleEvent"), OnProxyAuthRequired
  // ("app.ProxyAuthRequired"), OnAccountNotice ("app.AccountNotice") and OnAppStatePost
  // ("app.AppStatePost"). The answers are kept in SimAppModule::SinkAnswers.
  void ItemListUpdated(WPARAM a, LPARAM b, AppItemList list);
  void RecordingItemId(LONGLONG id);
  void OpenFolder(std::u16string path);
  void AppTripleEvent(LPARAM value, int a, int b, int c);
  void ProxyAuthRequired(std::u16string first, LPARAM value, std::u16string second);
  void AccountNotice(LPARAM value);
  void AppStatePost(LPARAM value);
  // The conference module's audio-device reports ("conf.DeviceStatus", "conf.DeviceNotice");
  // the answers are kept in SimConfModule::DeviceAnswers.
  void DeviceStatus(WPARAM a, WPARAM b, LPARAM c);
  void DeviceNotice(WPARAM a, WPARAM b, LPARAM c);
  // The audio service's voice clips: the clip playing now fails, its device report
  // (1, 1, handle) follows ("conf.VoicePlaybackFailed"; false while no clip plays), and
  // how long a file's clip plays ("conf.SetClipLength memo.opus 1500").
  bool VoicePlaybackFailed();
  void SetClipLength(std::u16string leafName, int ms);

  // The file-transfer policy's answers for one path (IsRestricted, IsSecondaryRestriction),
  // from the next question on.
  void SetFileRestriction(const std::u16string& path, bool restricted, bool secondary);

  // What the app module's GetWebAddress answers for an index from now on (empty for
  // the others).
  void SetWebAddress(int index, std::u16string address);

  void SetUIHidden(bool hidden);
  // The tray's tests: whether new messages may flash the icon, and the client-state
  // object's two answers (signed in, sign-in busy).
  void SetNewMessageNotice(bool enabled);
  void SetClientState(bool signedIn, bool signInBusy);
  // The app module's answers to the three quit-when-idle tests (default: idle, allowed,
  // not blocked).
  void SetQuitTests(bool idle, bool allowed, bool blocked);
  // Whether the app module has an account object (default yes), and its sign-in state as
  // GetSignInState answers it, without any sink call.
  void SetAccountObject(bool present);
  void SetSignInState(int state);
  void SetPendingStatus(int code);
  // A meeting starts (state 1) or runs (2) with an id and number; state 0 ends it.
  void SetMeeting(int state, std::u16string id = u"", LONGLONG number = 0);
  // The calendar integration offered, connected, and the account switch that turns the
  // calendar on ("app.SetCalendarState 1 1 0"); the card's host-line options
  // ("app.SetHostLineOptions 1 0"); the meeting list loading until the next pump or the next call
  // ("app.SetMeetingListLoading 1").
  void SetCalendarState(int integration, int connected, int accountSwitch);
  void SetHostLineOptions(int a, int b);
  // The account's meeting option bits ("app.SetMeetingOptionFlags 2"; 0 at the start).
  void SetMeetingOptionFlags(int flags);
  void SetMeetingListLoading(int loading);
  // A meeting scheduled elsewhere ("app.ScheduleMeeting NUMBER TOPIC START MINUTES", START as
  // "2026-01-05T09:10:00Z") or removed ("app.RemoveMeeting NUMBER"): the list changes and the
  // backend's list-changed notice follows (OnAppNotify 4, from the next pump). False, and
  // nothing changes, for a taken or missing number or a start of another form.
  bool ScheduleMeeting(LONGLONG number, std::u16string topic, std::u16string start, int minutes);
  bool RemoveMeeting(LONGLONG number);

  // The app module's entry and pending-meeting results, the sign-in window's steps, the
  // domain choice, the recording folder and the account dialog; each record lives for the
  // call only: OnEntryResult(code, record) ("app.EntryResult"), ShowLoginDisclaimer
  // ("app.ShowLoginDisclaimer"), ShowSignInPage ("app.ShowSignInPage"), OnSignInRecord
  // ("app.SignInRecord"), OnAccountPage ("app.AccountPage"), OnDomainChoice
  // ("app.DomainChoice"), OpenLocalRecordingFolder ("app.OpenLocalRecordingFolder"),
  // OnPendingMeetingResult ("app.PendingMeetingResult") and ShowAccountDialog
  // ("app.ShowAccountDialog"). SetAccountReady sets the account test's answer, no sink call.
  void EntryResult(int code, tagEntryResultRecord record);
  void ShowLoginDisclaimer(tagLoginDisclaimerRecord record);
  void ShowSignInPage();
  void SignInRecord(tagMfaRecord record);
  // The second factor sign-ins need from now on ("app.SetSecondFactor {...}"; {} none).
  void SetSecondFactor(SimSecondFactorConfig config);
  // The user name the backend asks a new sign-in under ("app.AccountPage"), and a sign-in
  // refusal with the web address to open ("app.SignInPageValue").
  void AccountPage(std::u16string name);
  void SignInPageValue(std::u16string address);
  void DomainChoice(tagDomainChoiceRecord record);
  void OpenLocalRecordingFolder(std::u16string computerName, std::u16string folderPath);
  void PendingMeetingResult(tagPendingMeetingRecord record);
  void ShowAccountDialog();
  void SetAccountReady(bool ready);
  // The app module asks for the account step before it switches the sign-in window:
  // ResetAccountSignIn() ("app.ResetAccountSignIn").
  void ResetAccountSignIn();

  // The client update the app module holds: its release notes and whether it waits to be
  // installed; no sink call.
  void SetReleaseNotes(std::u16string notes);
  void SetUpdatePending(bool pending);
  // The update's rows: each changes the app module's update and reports its event.
  void UpdateProgress(int percent);
  void UpdateDownloaded(int mandatory);
  void UpdateDownloadFailed();
  void NoUpdateFound();
  void PauseUpdate(int paused);
  void SetUpdateVersionText(std::u16string text);
  // A required update the module must show: ShowForceUpdate with a copy of the record
  // ("app.ShowForceUpdate {field=value ...}").
  void ShowForceUpdate(ForceUpdateInfo info);
  // The client version the app module answers and the windows show (empty: unknown); no
  // sink call. ResetClientVersion gives back the data set's.
  void SetClientVersion(std::u16string version);
  void ResetClientVersion();
  // A meeting result the user must see: OnAppRequest(9, 0, record) ("app.MeetingResult").
  void MeetingResult(tagMeetingResultRecord record);
  // The app module's general events: OnAppEvent(code, value) ("app.AppEvent"). Event 0
  // with value 0 signs the sim in and event 1 signs it out, as its own sign-in and sign-out
  // do. Event 33 with its record {data, kind} ("app.AppEventNotice") and event 51 with a
  // text ("app.AppEventText"); AppEvent(33, 0) and AppEvent(51, 0) pass null instead.
  void AppEvent(int code, LPARAM value);
  void AppEventNotice(int data, int kind);
  void AppEventText(std::u16string text);
  // The data events: OnAppDataEvent(code, 0, record) ("app.AppDataEvent"), the record a
  // text here (the module passes these records on unread), or null without one.
  void AppDataEvent(int code, std::u16string text);
  void AppDataEventNull(int code);
  // Data event 10 with its account record ("app.AccountEvent") and data event 4 with an
  // incoming-request object ("app.IncomingRequest"; its states are kept in
  // SimAppModule::IncomingRequestStates).
  void AccountEvent(std::u16string contactId, std::u16string textA, std::u16string textB,
                    LONGLONG value);
  void IncomingRequest(std::u16string first, std::u16string second, std::u16string text);
  // Data event 24 with a notice toast record of the state ("app.ToastRecord": 1 withdraws).
  void ToastRecord(int state);
  // Data event 9 with an incoming call's record ("app.IncomingCall {callerJid=... callKey=...
  // callFlags=... callerName=... topic=... meetingNumber=...}"); a meeting without a key of
  // its own is keyed by its number, as the backend keys its meetings.
  void IncomingCall(IncomingCallInfo call);
  // The app module's option for calls during a meeting ("app.SetIncomingCallOption n").
  void SetIncomingCallOption(int option);
  // Data event 24 with a meeting reminder record ("app.MeetingReminder {reminderId=...}").
  void MeetingReminder(tagNoticeToastRecord record);
  // The app module's notices, requests and the conference's keyed messages.
  // OnAppNotify(code, param, data) ("app.AppNotify"): data null, or the address of a text
  // (Vrel::CStringW) when one is given, as the sign-on domain of notice 30. Notice 27 takes
  // its record only (InvitationDialogNotice); with a text it is refused.
  void AppNotify(int code, LPARAM param, std::optional<std::u16string> text = std::nullopt);
  // OnAppNotify(27, param, invitation record) ("app.InvitationDialogNotice").
  void InvitationDialogNotice(LPARAM param, LPARAM owner, std::u16string text, int valueA,
                              int valueB, std::u16string meetingId, LONGLONG meetingNumber);
  // OnAppRequest(11, 0, record of key and value) ("app.ConferenceMessage").
  void ConferenceMessage(std::u16string key, std::u16string value);
  // OnAppRequest(code, 0, question with the flags) for the questions the user confirms (7,
  // 16, 30) ("app.ConfirmationRequest"); the question stays valid for its answer.
  void ConfirmationRequest(int code, UINT flags);
  // What GetClientIdentifier answers from now on, and the phone's call options.
  void SetClientIdentifier(std::u16string id);
  void SetPhoneCallOptions(ULONGLONG options);
  // A presentation program's slide show opens (1: a top-level window of class "screenClass"
  // covering the primary monitor, shown) or closes (0: that window destroyed)
  // ("desktop.SlideShow"); the shell tells the app bars of the monitor.
  void SlideShow(int on);

 private:
  SimHost& host_;

  // The sign-in window's events, numbered messages, update state, downloads and relays.
 public:
  // Each raises its IYLPTAppSink operation, the row "app.<name>" of sim/SinkTable.h; texts
  // and records are the app module's and live for the call only. What an operation answers
  // goes to SimAppModule::SinkAnswers as "<operation>(answer)".
  // OnConfMessage(number, bytes, their count); no bytes pass a null data pointer.
  void ConfMessage(int number, std::vector<unsigned char> bytes);
  void PhoneValue(LPARAM value);
  // OnUpdateState(kind, text, status): kind 3 a status, kind 2 a new version.
  void UpdateState(int kind, std::string text, int status);
  void SignInNotice(std::u16string first, LPARAM value, std::u16string second);
  void MeetingPrompt(tagMeetingOptionRecord meeting);
  void DirectShareState(int state);
  void SignInState(LPARAM value);
  void SignInAccount(std::u16string first, std::u16string second, LPARAM value,
                     std::u16string third);
  void SignInString(std::u16string first, LPARAM value, std::u16string second);
  void SignInProgressRecord(std::u16string first, LPARAM a, LPARAM b, std::u16string second);
  void SignInResultRecord(tagAppSignInResult record);
  void SignInId(std::u16string id);
  void SignInIds(std::u16string second, std::u16string third, std::u16string fourth);
  void RelaySipcallPair(WPARAM a, LPARAM b);
  void SignInPair(WPARAM a, LPARAM b);
  void RelaySipcallFive(WPARAM a, WPARAM b, WPARAM c, LPARAM d, LPARAM e);
  void RelaySipcallTriple(WPARAM a, WPARAM b, LPARAM c);
  void DownloadFinished(LPARAM value, std::u16string path, LPARAM value2, std::u16string requestId,
                        int result);
  void MainFrameEvent(LPARAM value);
  void DeviceChange(WPARAM a, LPARAM b);
  // The app module's questions; GetPresenceText's answer is read after the call returns.
  void QuerySipCallAvailable();
  void PresenceText(std::optional<std::u16string> buddyId, LPARAM kind);
  void MeetingState();
  void CanUseSipCall();

  // Channel and group results the server reports, on the data set's groups: the create
  // result ("messenger.CreateGroupResult"; code 0 adds the group), a member's leave
  // ("messenger.MemberLeftResult"; it removes the member, an unknown group or member fails
  // with code 10) and a removed group ("messenger.GroupRemoved"; false and nothing raised for
  // an unknown id).
  void CreateGroupResult(std::u16string groupId, std::u16string name, int code, int openChat);
  void MemberLeftResult(std::u16string groupId, std::u16string jid);
  bool GroupRemoved(std::u16string groupId);
  // Notices about a chat, each on the data set's sessions: a member pins or unpins one of
  // the session's messages ("messenger.PinMessage", "messenger.UnpinMessage"; false and
  // nothing raised for an unknown message); a group was created by someone (actor kind 1
  // or 2: on behalf of the organization; "messenger.GroupCreated"); a member changed a
  // group setting ("messenger.GroupSettingChanged"); members were added with their member
  // type ("messenger.MembersAdded"); an admin removed a member ("messenger.MemberRemoved");
  // members were made admins ("messenger.AdminsAdded"); the user joined a channel, which
  // shows its join text ("messenger.ChannelJoined"); members joined with a link whose
  // owner is the actor ("messenger.MembersJoinedByLink"), moved in ("messenger.MembersMoved")
  // and a channel's own member notice ("messenger.ChannelNotice"). A list of ids comes last.
  bool PinMessage(std::u16string sessionId, std::u16string actorJid, std::u16string messageId);
  bool UnpinMessage(std::u16string sessionId, std::u16string actorJid, std::u16string messageId,
                    int noLink);
  void GroupCreated(std::u16string groupId, std::u16string creatorJid, int actorKind);
  void GroupSettingChanged(std::u16string groupId, std::u16string actorJid, int code,
                           std::u16string detail);
  void MembersAdded(std::u16string groupId, std::u16string actorJid, int actorKind, int memberType,
                    std::vector<std::u16string> jids);
  void MemberRemoved(std::u16string groupId, std::u16string actorJid, std::u16string jid);
  void AdminsAdded(std::u16string groupId, std::u16string actorJid,
                   std::vector<std::u16string> jids);
  void ChannelJoined(std::u16string groupId, std::u16string joinText);
  void MembersJoinedByLink(std::u16string groupId, std::u16string ownerJid,
                           std::vector<std::u16string> jids);
  void MembersMoved(std::u16string groupId, std::vector<std::u16string> jids);
  void ChannelNotice(std::u16string groupId, int memberType, std::vector<std::u16string> jids);
  // Sessions, accounts, waiting buddies, memberships and the connection, as the server
  // reports them by itself: sessions taken away ("messenger.SessionsRemoved": one id; false
  // and nothing raised for an unknown one), a buddy's account disabled
  // ("messenger.DisableBuddyAccount"), a buddy the user waits for ("messenger.AddWaitingBuddy")
  // and a buddy's waiting state ("messenger.SetBuddyState": code, flag), a membership that
  // ends ("messenger.MembershipEnded": group, member; false for an unknown group or a
  // non-member) and the connection's state code ("messenger.ConnectionState": 0 connected).
  bool SessionsRemoved(std::u16string sessionId);
  bool DisableBuddyAccount(std::u16string jid);
  // Whether the messenger bars the user from writing to the buddy
  // ("messenger.SetBuddyBarred": jid, 0 or 1); false for an unknown buddy.
  bool SetBuddyBarred(std::u16string jid, int barred);
  // Whether the notices about the session offer their link
  // ("messenger.SetNoticeLinkOffered": id, 0 or 1).
  void SetNoticeLinkOffered(std::u16string sessionId, int offered);
  void AddWaitingBuddy(std::u16string jid);
  bool SetBuddyState(std::u16string jid, int code, int flag);
  // A watched buddy becomes available ("messenger.BuddyAvailable": jid): presence 3 with the
  // desktop client online, available for an alert, reported as presence and buddy info; false
  // for an unknown buddy.
  bool BuddyAvailable(std::u16string jid);
  // A file the user sent does not go ("messenger.FileSendError CODE DETAIL": a message of the
  // user's own session with the file named DETAIL, and its transfer result CODE); answers the
  // message id.
  std::u16string FileSendError(int code, std::u16string detail);
  // A share (4), forward (6) or removal (7) of FILE to JID fails with CODE
  // ("messenger.FileTransferFailed KIND CODE JID FILE"); false for another kind.
  bool FileTransferFailed(int kind, int code, std::u16string jid, std::u16string fileId);
  // The GIF answers ("messenger.GifDownloaded RESULT REQUEST SESSION",
  // "messenger.GifSearchResult RESULT REQUEST GIF..."), matched by the module against the
  // requests it keeps pending.
  void GifDownloaded(int result, std::u16string requestId, std::u16string sessionId);
  void GifSearchResult(int result, std::u16string requestId, ns_kavo_messager::IdList gifIds);
  // The new-message sound option ("messenger.SetMessageSound 1").
  void SetMessageSound(int on);
  // The app module's meeting state changes ("app.MeetingState N": the conference's state,
  // reported as app event 22 with the state).
  void MeetingStateChanged(int state);
  // The conference's state alone ("app.ConfState N"), as the toasts' return asks it.
  void SetConfState(int state);
  bool MembershipEnded(std::u16string groupId, std::u16string memberId);
  void ConnectionState(int state);
  // The join-failure dialog's feature switch.
 public:
  void SetFeatureEnabled(int feature, int on);
  // The waiting, connecting and privacy-notice windows: the breakout room's name, the state
  // of the direct share to a room, whether the app module asks for consent, and the privacy
  // notice raised with its two addresses.
  void SetBreakoutInfo(std::u16string name);
  void SetShareState(int state);
  // The type code the running meeting reports ("conf.SetMeetingType 16").
  void SetMeetingType(int type);
  // A buddy who takes part in the running meeting ("conf.AddMember jid").
  void AddConfMember(std::u16string jid);
  // The session menus' switches ("app.SetContactsEditable 0|1", "app.SetPhoneNumbersEnabled
  // 0|1"); both on by default.
  void SetContactsEditable(int on);
  // Bulk custom groups for the benchmarks ("messenger.BuildCustomGroups GROUPS MEMBERS").
  void BuildCustomGroups(int groups, int members);
  void SetPhoneNumbersEnabled(int on);
  void SetConsentAsked(int asked);
  void PrivacyNotice(std::u16string first, std::u16string second);
  // Administrator policies, as the host's policy store would hold them.
  void SetBooleanPolicy(int id, bool value);
  void SetStringPolicy(int id, std::u16string value);
  void SetInt32Policy(int id, int value);
  // The chat prompts. What the messenger's IsChatEnabled answers from now on, beside the app
  // module's own switch ("messenger.SetChatEnabled"; no sink call; "messenger.ChatServiceState" 4
  // then tells the module chat was switched). GroupPropertyChanged: the group's change as the
  // user's removal reports it, with the group's name ("messenger.GroupPropertyChanged").
  // AddContactResult: the answer to the user's contact request (425 already a contact, 424 and 426
  // refused, others failed; "messenger.AddContactResult"). MeetingChatEvent: a meeting event of a
  // chat by its kind (50 to 55 have a notice; "messenger.MeetingChatEvent"). OutlookRequest: a
  // request of the mail client's integration, OnAppDataEvent(25) with its record
  // ("app.OutlookRequest").
  void SetMessengerChatEnabled(bool enabled);
  // The thread-data service's count and option answers ("threads.SetThreadState"; no call
  // of its callback).
  void SetThreadState(int count, int option);
  void GroupPropertyChanged(std::u16string groupId, std::u16string name, int value);
  void AddContactResult(std::u16string jid, int code);
  void MeetingChatEvent(int kind, std::u16string sessionId, std::u16string messageId, LONGLONG time,
                        LONGLONG meetingNumber);
  void OutlookRequest(int kind, std::u16string id, std::u16string second, std::u16string third,
                      int subCode);
  // The search manager's, group-member reader's and thread-data service's reports as the
  // backend raises them by itself, each the row of its name in sim/SinkTable.h ("search.",
  // "groups.", "threads."), and the public channel search's own event ("rooms.SearchEvent").
  // Texts and id lists live for the call only; a list of ids comes last.
 public:
  void MessageSearchResult(std::u16string requestId, int result, int count);
  void SearchProgress(INT_PTR value, INT_PTR state);
  void FileSearchResult(std::u16string requestId, int result, int count);
  void LocalMessageSearchResult(std::u16string requestId, int result);
  void RecentSearchResult(std::u16string requestId, int count);
  void BuddySearchResult(std::u16string requestId, INT_PTR result);
  // The search manager refuses its next contact search ("search.FailNextBuddySearch").
  void FailNextBuddySearch();
  // The next accepted file search answers code 1 ("search.FailNextFileSearch").
  void FailNextFileSearch();
  // A file event as the messenger reports it ("messenger.FileEvent KIND TRANSFER FILE
  // PERCENT RESULT", sim/README.md); a kind no report carries raises nothing.
  void FileEvent(int kind, std::u16string transferId, std::u16string fileId, int percent,
                 INT_PTR result);
  // Every share of the file and its own time become `time` (ms since 1970)
  // ("files.SetShareTime FILE TIME").
  void SetFileShareTime(std::u16string fileId, LONGLONG time);
  // The store file's transfer state, which a lent file answers at once (0 none, 10
  // downloading, 11 failed, and the backend's other codes).
  void SetFileTransferState(std::u16string fileId, int state);
  // The client's download window has unpacked a component into the per-user data folder:
  // the built code editor component "SciLexer.dll" with its signature, or a file of
  // sim/data/files ("files.StageComponent NAME"); false when nothing was staged.
  bool StageComponent(std::u16string name);
  // The file store offers the all-files page, or no longer, and the chat list is reloaded
  // ("app.SetAllFilesEnabled 0|1").
  void SetAllFilesEnabled(int enabled);
  void GroupMembersRead(INT_PTR groupValue);
  void ThreadsSynced(INT_PTR request, INT_PTR result);
  void CommentsSynced(INT_PTR request, INT_PTR result);
  void ThreadStateChanged(std::u16string sessionId, std::u16string rootId);
  void ThreadDataArrived(std::u16string sessionId, std::u16string threadId, INT_PTR value);
  void ThreadInfoChanged(std::u16string first, std::u16string second, std::u16string third,
                         std::u16string fourth, int changed);
  void CommentsChanged(INT_PTR value, INT_PTR threadValue, int changed,
                       std::vector<std::u16string> ids);
  void ThreadMessageUpdated(std::u16string sessionId, std::u16string messageId);
  void ThreadOptionChanged(std::u16string sessionId);
  void ParentMessageArrived(INT_PTR value, std::u16string sessionId, std::u16string messageId,
                            INT_PTR extra);
  void CommentsRemoved(INT_PTR value, INT_PTR threadValue, INT_PTR extra,
                       std::vector<std::u16string> ids);
  void RoomSearchEvent(INT_PTR value, INT_PTR detail);

  // The messenger's downloads by address: held downloads write every step but wait before
  // their finish until released; the next accepted download fails with `code` instead.
 public:
  void HoldDownloads(int hold);
  void FailNextDownload(int code);
  // The resource-version text the messenger announces from now on (UTF-8 JSON, or any text).
  void SetResourceVersions(const std::u16string& text);
  // The files of messages and of the app module's file store: the next download of each
  // fails with `code` (0: none); a message's restriction flag (false for an unknown
  // message); the custom-emoji service's answer (nonzero: true).
  void FailNextMessageFileDownload(int code);
  void FailNextFileDownload(int code);
  bool SetMessageRestricted(std::u16string sessionId, std::u16string messageId, int restricted);
  void SetStickerResult(int result);
  // OnConvertRecording(path, owner id) ("app.ConvertRecording"): the path is passed as the
  // app module does, as UTF-8 text that is already URL-encoded. "conf.SetCanStartAnyway"
  // sets the meeting face's second availability test.
 public:
  void ConvertRecording(std::u16string encodedPath, LONGLONG ownerId);
  void SetCanStartAnyway(int can);

  // The account and its devices: what the app module answers the account manager and the
  // device-list manager, whether it refuses a sign-out of all devices, what its web pages
  // answer (0 opened); the messenger's sign-out demands (needs, full, kind) and its mode.
 public:
  void SetAllowMultiDeviceLogin(int allow);
  void RefuseSignOutAllDevices(int refuse);
  void SetWebUpdateOnly(int only);
  void SetNeedsSignInWindow(int needs);
  void SetAccountLevels(int level, int subLevel);
  void SetAlternateProductTitle(int alternate);
  void SetOpenWebPageResult(int result);
  void SetProfileEntriesHidden(int hidden);
  void SetSignOutDemand(int needs, int full, int kind);
  void SetMessengerMode(int mode);

  // The e-mail sign-in: the next LoginWithEmail refused at once with `code`
  // ("app.RefuseNextLogin"), or its result on the next pump forced to `code`
  // ("app.SetNextLoginResult"); the login options ("app.SetLoginOptions" sso, google,
  // facebook, email: 1 disables); the quit request ("app.SetQuitRequested").
 public:
  void RefuseNextLogin(int code);
  void SetNextLoginResult(int code);
  void SetLoginOptions(int ssoDisabled, int googleDisabled, int facebookDisabled,
                       int emailDisabled);
  void SetQuitRequested(int requested);
  // The age check: while required (1) a sign-in that passes asks for a date of birth
  // ("app.RequireAgeCheck").
  void RequireAgeCheck(int required);
  // The next date of birth refused at once with `code` ("app.RefuseNextBirthDate").
  void RefuseNextBirthDate(int code);
  // The regional sign-in methods ("app.SetRegionalLoginOptions" phone, wechat, alipay:
  // 1 disables; all three start disabled).
  void SetRegionalLoginOptions(int phoneDisabled, int weChatDisabled, int alipayDisabled);
  // Whether the user may choose the domain suffix, and whether the company domain is fixed
  // ("app.SetDomainChoiceOffered" offered, fixed).
  void SetDomainChoiceOffered(int offered, int fixed);
  // Single sign-on: the simulated browser keeps its hand-off while held (1,
  // "sso.HoldBrowser"), releases a held one ("sso.BrowserHandOff"), and the page offers the
  // default-browser choice (1, "app.SetSsoBrowserChoice").
  void HoldSsoBrowser(int hold);
  void SsoBrowserHandOff();
  void SetSsoBrowserChoice(int offered);

  // The version an update must reach ("app.SetLatestVersion").
 public:
  void SetLatestVersion(std::u16string version);
  // A successful sign-in reported in the other order: OnSignInResult(0), then app event 7
  // on the next pump ("app.SignInResultFirst"); SignIn(0) raises app event 7 first.
  void SignInResultFirst();

  // The main window's status. No sink hears of these setters; they change what the getters
  // answer from the next question on.
  // The app module: the chat switch (IsChatEnabled, the data set's "app.chatEnabled" until
  // set), the forced narrow layout, the close setting (closing hides instead of minimising)
  // and the session-lock rule (-1 off, 0 on), the copy service (null when 0) and the copy
  // hot key's permission.
 public:
  void SetChatEnabled(int enabled);
  void SetNarrowLayoutForced(int forced);
  void SetCloseToHide(int hide);
  void SetSessionLockRule(int rule);
  void SetCopyService(int present);
  // The meeting cards of chats: whether the app module hands out its web service and its
  // card check ("app.SetWebService", "app.SetMeetingCardService"), the web domain
  // ("app.SetWebDomain"), and whether the card check lets the message with that key join
  // ("app.SetMeetingCardJoinable").
  void SetWebService(int present);
  void SetMeetingCardService(int present);
  void SetWebDomain(std::u16string domain);
  void SetMeetingCardJoinable(std::u16string messageKey, int joinable);
  // Whether the app-template service answers that the card of that message of the session
  // cannot be shown ("app.SetCardUnsupported"); no sink hears of it.
  void SetCardUnsupported(std::u16string sessionId, std::u16string messageId, int unsupported);
  // A card message (type 14) in a one-to-one session from its buddy, carrying a copy of the
  // data set's card of the id ("messenger.DeliverCard"); answers its id, empty for an unknown
  // session or card.
  std::u16string DeliverCard(std::u16string sessionId, std::u16string cardId);
  // A code snippet from the session's buddy with its package on disk
  // ("messenger.DeliverSnippet"), or still to be fetched ("messenger.DeliverSnippetLater");
  // "messenger.HoldSnippetDownloads" 1 makes fetches start and never end.
  std::u16string DeliverSnippet(std::u16string sessionId, std::u16string package);
  std::u16string DeliverSnippetLater(std::u16string sessionId, std::u16string package);
  void HoldSnippetDownloads(int hold);
  // The file store's object of a delivered snippet message, under the given file id, as the
  // backend keeps one for every file message a change may replace; false for an unknown
  // message.
  bool StoreSnippetFile(std::u16string sessionId, std::u16string messageId, std::u16string fileId);
  // A bot's card document of sim/data/files from the bot of a one-to-one session, wrapped as
  // the backend stores it ("messenger.DeliverBotCard SESSION FILE"); its id, empty when the
  // session is not a bot's or the file is not there.
  std::u16string DeliverBotCard(std::u16string sessionId, std::u16string document);
  // A GIF message of the session's buddy ("messenger.DeliverGif SESSION GIF").
  std::u16string DeliverGif(std::u16string sessionId, std::u16string gifId);
  // A file kept by an outside storage service (a type-15 message whose file is of storage
  // kind 2, 24,576 bytes, with the link as its first text) in a one-to-one session from its buddy
  // ("messenger.DeliverCloudFile"); answers its id, empty for an unknown session.
  std::u16string DeliverCloudFile(std::u16string sessionId, std::u16string name,
                                  std::u16string link);
  void SetCopyToPhoneAllowed(int allowed);
  // The user profile: the local picture (empty: none), the session time limit in minutes
  // (0: none) with the time it counts from (ms since 1970), and the option bits.
  void SetPicturePath(std::u16string path);
  void SetSessionTimeLimit(int minutes, LONGLONG referenceMs);
  void SetProfileOptions(ULONGLONG options);
  // The messenger: its second state, the idle limit in minutes (0: none), the suspension
  // of the idle check, its own count of requests (-1: the number of open items again) and
  // the request tip's mark.
  void SetSecondState(int state);
  void SetIdleLimit(int minutes);
  void SetIdleCheckSuspended(int suspended);
  void SetOwnRequestCount(int count);
  void SetRequestTipShown(int shown);
  // Reported by the messenger on the next pump: a pending request item added at the end
  // ("messenger.AddPendingRequest": the sink hears a contact request from the first id) or
  // every item between two ids removed ("messenger.RemovePendingRequest": false, and
  // nothing raised, when there is none), and a session's dot-only mark
  // ("messenger.SetUnreadDotOnly": false for an unknown session).
  void AddPendingRequest(ns_kavo_messager::tagPendingRequestItem item);
  bool RemovePendingRequest(std::u16string firstId, std::u16string secondId);
  bool SetUnreadDotOnly(std::u16string sessionId, int dotOnly);
  // The server stars (1) or unstars (0) a session ("messenger.StarSession"; false for an
  // unknown session), and sets the flag that keeps the system-notification row out of the
  // chat list ("messenger.SetSystemNotificationFlag"; no sink hears of it).
  bool StarSession(std::u16string sessionId, int on);
  // The server's own unread, badge and priority counts of a session, which may be wrong
  // ("messenger.SetUnreadCounts"; false for an unknown session).
  bool SetUnreadCounts(std::u16string sessionId, int unread, int badge, int priority);
  void SetSystemNotificationFlag(int flag);

  // The chat services. No sink hears of these; they change what the messenger answers from
  // the next question on. The send block: QuerySendBlockState fills `state` and answers 0, or
  // 1 (failed) with `queryFails` (until set, the query fails). The content mode, the largest
  // file in MiB, a pass-through value (IKavoMessenger::ChatValue), and the server clock's
  // offset from the one clock in µs (Vrel::Time::MM_Svr_Now; back to 0 when the host goes).
 public:
  void SetSendBlockState(int state, bool queryFails = false);
  void SetContentMode(int mode);
  // The messenger's file mode ("messenger.SetFileMode"; 2 holds back others' files).
  void SetFileMode(int mode);
  void SetMaxFileSize(LONGLONG mib);
  // The extensions (each with its dot, compared without case) the app module refuses to let
  // be sent from now on, in place of the data set's "app.blockedExtensions".
  void SetBlockedExtensions(const std::vector<std::u16string>& extensions);
  // The provider codes of the outside storage services the messenger lists, in order
  // ("messenger.SetCloudSources 4 1"; none for an empty list).
  void SetCloudSources(const std::vector<int>& codes);
  // The upload page every storage service answers from now on ("messenger.SetCloudUploadUrl").
  void SetCloudUploadUrl(const std::u16string& address);
  void SetMessengerValue(int which, int value);
  void SetServerClockOffset(LONGLONG us);
  // The notification-settings service refuses the next write that answers (false, nothing
  // changed).
  void FailNextNotificationWrite();
  // Bulk for benchmarks and large lists: `count` one-to-one sessions with new buddies
  // "bulk-N@sim.local" (N counting on from 0 over the host's life), each with
  // `messagesPerSession` read messages, half of them the user's; and `count` read messages
  // added to one session (false for an unknown one). No sink hears of them.
  void BuildSessions(int count, int messagesPerSession = 0);
  // The same bulk also put in the chat list ("messenger.BuildSessions COUNT [PER_SESSION]",
  // one message each when the second is left out): the new sessions' ids, in order.
  ns_kavo_messager::IdList BuildListedSessions(int count, std::optional<int> messagesPerSession);
  bool BuildMessages(const std::u16string& sessionId, int count);
  // Bulk for benchmarks: `count` open contact requests from new bulk buddies, after every
  // request held. No sink hears of them.
  void BuildContactRequests(int count);
  // The text the module gave the messenger's entry of that session id (empty: none).
  std::u16string ListEntryText(const std::u16string& id) const;

  // The chat manager's switches. No sink hears of these setters. The messenger's self-chat
  // mode (2: the user's own JID is not shown as a chat), a robot's readiness (false for an
  // id that is no robot) and whether it wants buddies refreshed as their chats open; the
  // app module's file-sharing switch, its option object's chat option and the profile's.
  void SetSelfChatMode(int mode);
  bool SetRobotReady(std::u16string jid, int ready);
  void SetNeedsBuddyRefresh(int needs);
  void SetFileSharingBlocked(int blocked);
  void SetAppChatOption(int on);
  // The user's call queues: the queue flags, a queue added or replaced by id, one removed,
  // and whether the app module refuses their changes.
  void SetQueueFlags(ULONGLONG flags);
  void SetQueue(const std::u16string& id, const std::u16string& name, int opted);
  void RemoveQueue(const std::u16string& id);
  void RefuseQueueChanges(int refused);
  void SetProfileChatOption(int on);

  // The main menu's user header. No sink hears of these setters; the getters answer the new
  // values from the next question on. Account flag A of kinds 0 and 1 and flag B
  // ("app.SetAccountFlags A0 A1 B"), the personal web address ("app.SetVanityAddress", empty:
  // none), chat moderation ("app.SetChatModeration"), the badge flag ("app.SetBadgeFlag"),
  // the e-mail masker ("app.SetEmailMasking PRESENT ON"), the profile's sign-in account text
  // ("app.SetSignInAccountText") and the user's own personal note as the user's buddy
  // answers it ("messenger.SetMyNote"; false when the user has no buddy).
  void SetAccountFlags(int flagA0, int flagA1, int flagB);
  void SetVanityAddress(std::u16string address);
  void SetChatModeration(int moderated);
  void SetBadgeFlag(int flag);
  void SetEmailMasking(int present, int on);
  void SetSignInAccountText(std::u16string text);
  bool SetMyNote(std::u16string note);

  // The home page's buttons. No sink hears of these setters: the account's host right
  // ("app.SetHostRights 0|1", which the schedule button follows) and the room-system switch
  // ("app.SetRoomSystemCall 0|1", which shows the room-system entry).
  void SetHostRights(int canHost);
  void SetRoomSystemCall(int enabled);
  // The meeting face's share options ("conf.SetShareOptions A B", sound and video) and their
  // administrator locks ("conf.SetShareOptionLocks A B"); nonzero is on or locked.
 public:
  void SetShareOptions(int a, int b);
  void SetShareOptionLocks(int a, int b);
  // The home page's new meetings (see README "The home page's new meetings"): whether the
  // conference face lets a start through whatever the sign-in ("conf.SetCanStartNow"), the
  // code a start is refused with (0 accepts; "conf.RefuseStart"), the use-PMI option
  // ("app.SetPMIOption"), the personal meeting's invitation ("app.SetPMIInvitation") and
  // host video ("app.SetPMIHostVideoOff"; both false without a personal meeting), and the
  // profile's PMI flags ("app.SetPMIDisabled", "app.SetPMIHidden").
  void SetCanStartNow(int can);
  void RefuseStart(int code);
  void SetPMIOption(int use);
  bool SetPMIInvitation(std::u16string text);
  bool SetPMIHostVideoOff(int off);
  void SetPMIDisabled(int disabled);
  void SetPMIHidden(int hidden);
  // The report-a-problem form asked for by the app module ("app.ShowReportProblem KIND TEXT",
  // IYLPTAppSink::ShowReportProblem on the next pump).
  void ShowReportProblem(int kind, std::u16string text);
  // The crash report prompt asked for by the app module after a crash ("app.ShowReportCrash",
  // IYLPTAppSink::ShowReportCrash on the next pump).
  void ShowReportCrash();
  // The join option the app module offers ("app.ShowJoinOption DATA FLAG NAME DETAIL",
  // IYLPTAppSink::ShowJoinOption on the next pump).
  void ShowJoinOption(std::u16string data, int flag, std::u16string name, std::u16string detail);
  // The same with the address only ("app.ShowJoinOption DATA"): one button, empty names.
  void ShowJoinOptionAddress(std::u16string data);
  // Outside accounts: the provider (google, facebook, wechat, qq, alipay) is linked to the
  // user, so its answer lets the sign-in complete ("app.LinkAccount PROVIDER"). The app
  // module's join flow ends with app event 22 ("app.CloseJoinFlow").
  void LinkAccount(std::u16string provider);
  void CloseJoinFlow();
  // The captcha (see README "The captcha"): a captcha record raised as given ("app.ShowCaptcha
  // {image= audio= error=}", IYLPTAppSink::ShowCaptcha on the next pump) and the count of
  // wrong passwords after which the app module asks for one ("app.SetCaptchaAfterFailures N";
  // 0 never).
  void ShowCaptcha(tagCaptchaRecord record);
  void SetCaptchaAfterFailures(int count);
  // Received files: a file message not yet downloaded ("messenger.DeliverFile SESSION SENDER
  // NAME SIZE", its id; empty when refused), the code the next end of its transfer fails
  // with ("messenger.FileTransferError SESSION MESSAGE CODE"), and what the file-type
  // policy answers for an extension with its dot ("app.SetFileTypePolicy EXT 0|1|2").
  std::u16string DeliverFile(std::u16string sessionId, std::u16string senderJid,
                             std::u16string name, LONGLONG size);
  bool SetFileTransferError(std::u16string sessionId, std::u16string messageId, int code);
  void SetFileTypePolicy(std::u16string extension, int policy);
  // The next `count` batches of the presence list are refused
  // ("messenger.RefusePresenceModes N").
  void RefusePresenceModes(int count);
  // A peer's emoji reaction to a message ("messenger.AddReaction SESSION MESSAGE JID EMOJI");
  // false for an unknown message, an empty JID or emoji, or one the peer already made.
  bool AddReaction(std::u16string sessionId, std::u16string messageId, std::u16string jid,
                   std::u16string emoji);
};

}  // namespace sim
