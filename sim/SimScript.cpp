/*
 * Turns the steps of a script into the states and events that a chat and meeting client would get
 * from its servers. Arguments go through host_ to the app module, the messenger, the conference
 * object or the web part, while a few steps reach process-level helpers for policies and the
 * clock. Some steps set a state that later queries read, some arm the outcome of a coming request,
 * and others raise an event at the client's listeners. Events for the app sink are wrapped in
 * lambdas that own their data, and the answers of sinks that reply are collected in the app
 * module's sinkAnswers_. Integer switches converted with != 0 count any non-zero value as on.
 */
#include "sim/SimScript.h"

#include <optional>
#include <utility>

#include "sim/DataSet.h"
#include "sim/SimComponents.h"
#include "sim/SimHost.h"
#include "sim/SimTemplateEdits.h"
#include "testing/Policies.h"
#include "vadorar/Time.h"
#include "win32/CaseMap.h"
#include "win32/Utf.h"

namespace sim {

// Success and failure take different paths: code 0 is posted as a completed sign-in without a
// request, while another code is stored and then met by the app module's own SignIn.
void SimScript::SignIn(int code) {
  // A success reaches the client as a real e-mail sign-in does: app event 7, then the result.
  if (code == 0) {
    // The argument picks the order of the two notices: false sends the app event first, and true,
    // as in SignInResultFirst, sends the result first.
    host_.App().PostSignedIn(false);
    return;
  }
  // The result is stored ahead of the SignIn call so that this sign-in, and not a later one, can
  // meet it.
  SetNextSignInResult(code);
  host_.App().SignIn();
}

// Stores the code without starting a sign-in, so a script can let the client make the request
// itself. SignIn above does both.
void SimScript::SetNextSignInResult(int code) { host_.App().nextSignInResult_ = code; }

// The server's sign-out, not one the module asked for: it is not among the app module's
// recorded sign-outs.
void SimScript::SignOut() { host_.App().PostSignedOut(SimAppModule::kSignedOutByUser); }

std::u16string SimScript::DeliverMessage(const std::u16string& buddyJid,
                                         const std::u16string& text) {
  return host_.Messenger().DeliverMessage(buddyJid, text);
}

bool SimScript::SetPresence(const std::u16string& jid, int presence) {
  return host_.Messenger().SetBuddyPresence(jid, presence);
}

// A full loss in two parts: the messenger drops its connection, and the app module then reports a
// sign-out with the connection-lost reason. LoseMessengerConnection does the first part alone.
void SimScript::DropConnection() {
  host_.Messenger().DropConnection();
  host_.App().PostSignedOut(SimAppModule::kSignedOutConnectionLost);
}

// Brings back just the messenger. No sign-in is posted from the app module, so a script that used
// DropConnection has to sign in again in a step of its own.
void SimScript::RestoreConnection() { host_.Messenger().RestoreConnection(); }

// The FailNext steps here go to the part that serves the request: sends, notes, message edits and
// group changes to the messenger, card edits to the template edits, card selections to the app
// module's templates. Each has to run before the request it's meant to fail.
void SimScript::FailNextSend() { host_.Messenger().FailNextSend(); }
void SimScript::FailNextNote() { host_.Messenger().FailNextNote(); }
void SimScript::FailNextCardEdit() { host_.TemplateEdits().FailNextEdit(); }
void SimScript::FailNextCardSelect() { host_.App().Templates().FailNextSelect(); }
void SimScript::FailNextEdit() { host_.Messenger().FailNextEdit(); }
void SimScript::FailNextGroupChange() { host_.Messenger().FailNextGroupChange(); }
// Unlike its neighbours, this one carries a code, so a script can try different rename errors.
void SimScript::FailNextGroupRename(int code) { host_.Messenger().FailNextGroupRename(code); }
void SimScript::SetContentPolicy(int code, const std::u16string& details) {
  host_.Messenger().SetContentPolicy(code, details);
}
void SimScript::SetMeetingStartResult(int code) { host_.Messenger().SetMeetingStartResult(code); }

void SimScript::BuddyNotice(const std::u16string& jid, int code) {
  host_.Messenger().RaiseBuddyNotice(jid, code);
}

// Writes the messenger's field directly, so the step raises no event of its own.
void SimScript::SetCanSendVoice(int on) { host_.Messenger().canSendVoice = on != 0; }

void SimScript::ChatServiceState(int state) { host_.Messenger().RaiseChatServiceState(state); }

void SimScript::LeaveNotice(int countdown, int value) {
  host_.Messenger().RaiseLeaveNotice(countdown, value);
}

void SimScript::DeleteMessage(const std::u16string& sessionId, const std::u16string& messageId) {
  host_.Messenger().DeleteMessage(sessionId, messageId);
}
void SimScript::RevokeMessage(ns_kavo_messager::MessageChangeInfo info, int result) {
  host_.Messenger().RevokeMessage(info, result);
}
void SimScript::EditMessage(const std::u16string& sessionId, const std::u16string& messageId,
                            const std::u16string& body) {
  host_.Messenger().EditMessage(sessionId, messageId, body);
}
bool SimScript::SetDraft(const std::u16string& sessionId, const std::u16string& text) {
  SimSession* session = host_.Messenger().FindSimSession(sessionId);
  // False means the session isn't known, and nothing has been changed then.
  if (!session) return false;
  ns_kavo_messager::ChatDraftRecord draft;
  // The record starts from its defaults and gets a text alone, so the session's former draft is
  // replaced as a whole and not merged with the new one.
  draft.text = text;
  session->SetDraft(draft);
  // The draft's time is set apart from the draft itself. It's the current time of the program's
  // own clock, converted to time_t.
  session->SetDraftTime(Vrel::Time::ToTimeT(Vrel::Time::MM_Now()));
  return true;
}
void SimScript::FileTransferResult(const std::u16string& sessionId, const std::u16string& messageId,
                                   LONGLONG value, int result) {
  host_.Messenger().RaiseFileTransferResult(sessionId, messageId, value, result);
}
void SimScript::FileTransferProgress(const std::u16string& sessionId,
                                     const std::u16string& messageId, LONGLONG value, int a, int b,
                                     int c) {
  host_.Messenger().RaiseFileTransferProgress(sessionId, messageId, value, a, b, c);
}
void SimScript::FileStateChanged(const std::u16string& sessionId, const std::u16string& messageId,
                                 LONGLONG value, int state) {
  host_.Messenger().RaiseFileStateChanged(sessionId, messageId, value, state);
}
void SimScript::MessageCountsChanged(const std::u16string& sessionId,
                                     const std::u16string& messageId, int count) {
  host_.Messenger().RaiseMessageCountsChanged(sessionId, messageId, count);
}
void SimScript::MessageFilesChanged(const std::u16string& sessionId,
                                    ns_kavo_messager::IdList messageIds) {
  host_.Messenger().RaiseMessageFilesChanged(sessionId, messageIds);
}
void SimScript::FilesOutdated(int from, int to, ns_kavo_messager::IdList sessionIds) {
  // The messenger takes the ids first and the two numbers after them, the reverse of the script's
  // order.
  host_.Messenger().RaiseFilesOutdated(sessionIds, from, to);
}
void SimScript::FileShareFailed(const std::u16string& fileId, const std::u16string& sessionId) {
  host_.Messenger().RaiseFileShareFailed(fileId, sessionId);
}
void SimScript::SetUnsupportedAccepting(bool accepting) {
  host_.App().Unsupported().SetAccepting(accepting);
}
// Just the messenger goes down. No sign-out is posted through the app module, which is the
// difference from DropConnection.
void SimScript::LoseMessengerConnection() { host_.Messenger().DropConnection(); }
void SimScript::SetUnsupportedResultCode(int code) {
  host_.App().Unsupported().SetResultCode(code);
}

// Overwrites the state field and raises nothing, while ConnectionState goes through the
// messenger's raising call. Use this one when the client is to find the state by asking.
void SimScript::SetMessengerState(int state) { host_.Messenger().state_ = state; }
void SimScript::SetSessionMuted(const std::u16string& sessionId, bool muted) {
  // The server-side setter isn't logged, isn't subject to FailNextNotificationWrite and doesn't
  // tell the settings callback, so the client sees the change when it next asks.
  host_.App().NotificationSettings().SetMutedByServer(sessionId, muted);
}

void SimScript::SetPhoneBusy(bool busy) { host_.App().phone_.busy = busy ? TRUE : FALSE; }

void SimScript::AppRequest(int code, LPARAM value) { host_.App().PostAppRequest(code, value); }
// Chat and call launches share one record: this one fills the address and leaves the call key
// empty, and LaunchCall does the opposite. The braces fill the record by position, so a change in
// its field order has to be followed in both.
void SimScript::LaunchChat(std::u16string jid, std::u16string requestId, std::u16string address) {
  host_.App().PostChatLaunch({std::move(jid), std::move(requestId), std::move(address), u"", 102});
}
void SimScript::LaunchCall(std::u16string jid, std::u16string requestId, std::u16string callKey) {
  host_.App().PostChatLaunch({std::move(jid), std::move(requestId), u"", std::move(callKey), 102});
}

void SimScript::InvitationRequest(LPARAM value, std::u16string text, int value1, int value2,
                                  int code) {
  host_.App().PostInvitationRequest(value, std::move(text), value1, value2, code);
}

void SimScript::UpdateText(std::u16string text) { host_.App().PostUpdateText(std::move(text)); }

// The first argument tells the three edition notices apart: 0 here, 1 and 2 in the next two steps.
// Those two take no first value from the script and pass 0 for it.
void SimScript::EditionNotice(WPARAM a, LPARAM b) { host_.App().PostEditionNotice(0, a, b); }

void SimScript::EditionNoticeA(LPARAM b) { host_.App().PostEditionNotice(1, 0, b); }

void SimScript::EditionNoticeB(LPARAM b) { host_.App().PostEditionNotice(2, 0, b); }

void SimScript::SetWebAddress(int index, std::u16string address) {
  host_.App().webAddresses_[index] = std::move(address);
}

void SimScript::SetUIHidden(bool hidden) { host_.App().uiHidden_ = hidden; }

void SimScript::SetNewMessageNotice(bool enabled) { host_.App().notice_.enabled = enabled; }

// Both flags are written on each call, so a script that means to change one has to pass the
// other's current value too.
void SimScript::SetClientState(bool signedIn, bool signInBusy) {
  host_.App().clientState_.signedIn = signedIn;
  host_.App().clientState_.signInBusy = signInBusy;
}

void SimScript::SetFileRestriction(const std::u16string& path, bool restricted, bool secondary) {
  host_.App().FileRestrictions().Set(path, restricted, secondary);
}

// The three answers are replaced together and kept as separate fields, so contradictory
// combinations can be scripted too. The step itself doesn't quit anything.
void SimScript::SetQuitTests(bool idle, bool allowed, bool blocked) {
  host_.App().quitIdle_ = idle;
  host_.App().quitAllowed_ = allowed;
  host_.App().quitBlocked_ = blocked;
}

void SimScript::SetAccountObject(bool present) { host_.App().hasAccount_ = present; }

void SimScript::SetSignInState(int state) { host_.App().signInState_ = state; }

void SimScript::SetPendingStatus(int code) { host_.App().pendingStatus_ = code; }

// State, id and number can be combined freely here, while SetConfState and MeetingStateChanged
// derive the id and number from the state. No app event is posted.
void SimScript::SetMeeting(int state, std::u16string id, LONGLONG number) {
  host_.Conf().ScriptSetMeeting(state, std::move(id), number);
}

void SimScript::SetCalendarState(int integration, int connected, int accountSwitch) {
  SimUserProfile& profile = host_.App().profile_;
  profile.calendarIntegration_ = integration != 0;
  profile.calendarConnected_ = connected != 0;
  profile.accountSwitch_ = accountSwitch != 0;
}

void SimScript::SetHostLineOptions(int a, int b) {
  SimUserProfile& profile = host_.App().profile_;
  profile.hostLineA_ = a != 0;
  profile.hostLineB_ = b != 0;
}

void SimScript::SetMeetingOptionFlags(int flags) {
  // The cast keeps the bit pattern, so a negative argument sets the high bits: -1 turns on all 32.
  host_.App().profile_.meetingOptionFlags_ = static_cast<UINT>(flags);
}

void SimScript::SetMeetingListLoading(int loading) {
  host_.App().MeetingItems().SetLoading(loading != 0);
}

// The backend's notice that its meeting list changed.
constexpr int kSimMeetingListChangedNotice = 4;

bool SimScript::ScheduleMeeting(LONGLONG number, std::u16string topic, std::u16string start,
                                int minutes) {
  SimMeetingData meeting;
  meeting.number = number;
  meeting.topic = std::move(topic);
  meeting.duration = minutes;
  // Duration and start are checked before the list sees the meeting, so a bad value leaves no
  // trace. SimUtcSeconds writes the start straight into the record, and a duration of 0 or less
  // ends the test before the text is parsed.
  if (minutes <= 0 || !SimUtcSeconds(start, &meeting.start)) return false;
  if (!host_.App().MeetingItems().ScriptAddMeeting(std::move(meeting))) return false;
  // Posted after the list has changed, so a client that reloads on hearing the notice finds the
  // new meeting. A meeting that the list turned down returns above and is not announced.
  host_.App().PostAppNotify(kSimMeetingListChangedNotice, 0, std::nullopt);
  return true;
}

bool SimScript::RemoveMeeting(LONGLONG number) {
  // A removal that fails returns before the notice, so the client isn't told of a change that
  // didn't happen.
  if (!host_.App().MeetingItems().ScriptRemoveMeeting(number)) return false;
  host_.App().PostAppNotify(kSimMeetingListChangedNotice, 0, std::nullopt);
  return true;
}

void SimScript::ItemListUpdated(WPARAM a, LPARAM b, AppItemList list) {
  host_.App().PostItemListUpdated(a, b, std::move(list));
}

void SimScript::RecordingItemId(LONGLONG id) { host_.App().PostRecordingItemId(id); }

void SimScript::OpenFolder(std::u16string path) { host_.App().PostOpenFolder(std::move(path)); }

void SimScript::AppTripleEvent(LPARAM value, int a, int b, int c) {
  host_.App().PostAppTripleEvent(value, a, b, c);
}

void SimScript::ProxyAuthRequired(std::u16string first, LPARAM value, std::u16string second) {
  host_.App().PostProxyAuthRequired(std::move(first), value, std::move(second));
}

void SimScript::AccountNotice(LPARAM value) { host_.App().PostAccountNotice(value); }

void SimScript::AppStatePost(LPARAM value) { host_.App().PostAppStatePost(value); }

bool SimScript::VoicePlaybackFailed() { return host_.Conf().Audio().ScriptFailPlayback(); }

void SimScript::SetClipLength(std::u16string leafName, int ms) {
  // A length below 0 becomes 0 before the cast. Without the test, -1 would turn into 4294967295
  // ms.
  host_.Conf().Audio().ScriptSetClipLength(leafName, ms > 0 ? static_cast<unsigned>(ms) : 0u);
}

void SimScript::DeviceStatus(WPARAM a, WPARAM b, LPARAM c) {
  host_.Conf().PostDeviceStatus(a, b, c);
}

void SimScript::DeviceNotice(WPARAM a, WPARAM b, LPARAM c) {
  host_.Conf().PostDeviceNotice(a, b, c);
}

void SimScript::EntryResult(int code, tagEntryResultRecord record) {
  host_.App().PostEntryResult(code, std::move(record));
}

void SimScript::ShowLoginDisclaimer(tagLoginDisclaimerRecord record) {
  host_.App().PostLoginDisclaimer(std::move(record));
}

void SimScript::ShowSignInPage() { host_.App().PostShowSignInPage(); }

void SimScript::SignInRecord(tagMfaRecord record) {
  host_.App().PostSignInRecord(std::move(record));
}

void SimScript::SetSecondFactor(SimSecondFactorConfig config) {
  host_.App().SetSecondFactor(config);
}

void SimScript::AccountPage(std::u16string name) { host_.App().PostAccountPage(std::move(name)); }
void SimScript::SignInPageValue(std::u16string address) {
  host_.App().PostSignInPageValue(std::move(address));
}

void SimScript::DomainChoice(tagDomainChoiceRecord record) {
  host_.App().PostDomainChoice(std::move(record));
}

void SimScript::OpenLocalRecordingFolder(std::u16string computerName, std::u16string folderPath) {
  host_.App().PostOpenLocalRecordingFolder(std::move(computerName), std::move(folderPath));
}

void SimScript::PendingMeetingResult(tagPendingMeetingRecord record) {
  host_.App().PostPendingMeetingResult(std::move(record));
}

void SimScript::ShowAccountDialog() { host_.App().PostShowAccountDialog(); }

void SimScript::SetAccountReady(bool ready) { host_.App().accountReady_ = ready ? TRUE : FALSE; }

// The sign-in window's events, numbered messages, update state, downloads and relays.

namespace {

// The app module's copy of a text, spoiled as soon as the call returns, so that a sink that
// kept the address instead of the text reads garbage.
class CallText {
 public:
  // Takes its own copy, so the source, such as a text captured by a lambda, is intact after this
  // one has been spoiled and can be used for another call.
  explicit CallText(const std::u16string& text) : text_(text) {}
  // Fills the text at its present length, so abc becomes xxx in the same buffer before the memory
  // is released.
  ~CallText() { text_.assign(text_.size(), u'x'); }
  // The pointer holds until this object is destroyed, so the object must be a named local that
  // outlives the sink call. An empty text gives a pointer to a terminator, not null.
  const WCHAR* get() const { return text_.c_str(); }

 private:
  std::u16string text_;
};

}  // namespace

void SimScript::ConfMessage(int number, std::vector<unsigned char> bytes) {
  SimAppModule& app = host_.App();
  // The operation is handed over as a name and a lambda that makes the call. The lambda owns the
  // number and the bytes, so it doesn't depend on this method's arguments still existing when it
  // runs.
  app.RaiseSinkOperation("IYLPTAppSink::OnConfMessage", [number, bytes](IYLPTAppSink* sink) {
    // Copied per call because the sink receives a pointer into the bytes: whatever it does through
    // that pointer, the captured message stays as the script gave it.
    std::vector<unsigned char> own = bytes;
    // An empty message is passed as null with length 0. The test is explicit because data() of an
    // empty vector need not be null.
    sink->OnConfMessage(number, own.empty() ? nullptr : own.data(), static_cast<int>(own.size()));
  });
}

void SimScript::PhoneValue(LPARAM value) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnPhoneValue",
                                 [value](IYLPTAppSink* sink) { sink->OnPhoneValue(value); });
}

void SimScript::UpdateState(int kind, std::string text, int status) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnUpdateState",
                                 [kind, text = std::move(text), status](IYLPTAppSink* sink) {
                                   // This text is narrow, so CallText can't hold it. The copy and
                                   // the overwriting after the call are done by hand to the same
                                   // effect.
                                   std::string own = text;
                                   sink->OnUpdateState(kind, own.c_str(), status);
                                   own.assign(own.size(), 'x');
                                 });
}

void SimScript::SignInNotice(std::u16string first, LPARAM value, std::u16string second) {
  host_.App().RaiseSinkOperation(
      "IYLPTAppSink::OnSignInNotice",
      [first = std::move(first), value, second = std::move(second)](IYLPTAppSink* sink) {
        // Both locals are destroyed when the lambda ends, after the sink has returned, so the
        // texts are whole during the call and spoiled right after it.
        CallText a(first), b(second);
        sink->OnSignInNotice(a.get(), value, b.get());
      });
}

void SimScript::MeetingPrompt(tagMeetingOptionRecord meeting) {
  // The app module is captured by reference because the sink's answer is stored in it after the
  // call, so it has to outlive the raised operation. The other steps that record an answer do the
  // same.
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::ShowMeetingPrompt",
                         [&app, meeting = std::move(meeting)](IYLPTAppSink* sink) {
                           // The sink gets a pointer to a record private to this call, so changes
                           // it makes there don't reach the captured meeting.
                           tagMeetingOptionRecord own = meeting;
                           int answer = sink->ShowMeetingPrompt(&own);
                           // Kept under the operation's name, so a script can check what the
                           // client replied to the prompt.
                           app.sinkAnswers_.Add("ShowMeetingPrompt", answer);
                         });
}

void SimScript::DirectShareState(int state) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnDirectShareState",
                                 [state](IYLPTAppSink* sink) { sink->OnDirectShareState(state); });
}

void SimScript::SignInState(LPARAM value) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnSignInState",
                                 [value](IYLPTAppSink* sink) { sink->OnSignInState(value); });
}

void SimScript::SignInAccount(std::u16string first, std::u16string second, LPARAM value,
                              std::u16string third) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnSignInAccount",
                                 [first = std::move(first), second = std::move(second), value,
                                  third = std::move(third)](IYLPTAppSink* sink) {
                                   // One CallText per text, all alive until the lambda ends. A
                                   // temporary in their place would also last through the call,
                                   // but named locals make the order of spoiling plain: c first,
                                   // then b, then a.
                                   CallText a(first), b(second), c(third);
                                   sink->OnSignInAccount(a.get(), b.get(), value, c.get());
                                 });
}

void SimScript::SignInString(std::u16string first, LPARAM value, std::u16string second) {
  host_.App().RaiseSinkOperation(
      "IYLPTAppSink::OnSignInString",
      [first = std::move(first), value, second = std::move(second)](IYLPTAppSink* sink) {
        CallText a(first), b(second);
        sink->OnSignInString(a.get(), value, b.get());
      });
}

void SimScript::SignInProgressRecord(std::u16string first, LPARAM a, LPARAM b,
                                     std::u16string second) {
  host_.App().RaiseSinkOperation(
      "IYLPTAppSink::OnSignInProgressRecord",
      [first = std::move(first), a, b, second = std::move(second)](IYLPTAppSink* sink) {
        // The two wide values already use the names a and b, hence x and y for the texts.
        CallText x(first), y(second);
        sink->OnSignInProgressRecord(x.get(), a, b, y.get());
      });
}

void SimScript::SignInResultRecord(tagAppSignInResult record) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnSignInResultRecord",
                                 [record = std::move(record)](IYLPTAppSink* sink) {
                                   tagAppSignInResult own = record;
                                   sink->OnSignInResultRecord(&own);
                                   // Spoils the record after the call as CallText does for a text:
                                   // numbers become -1 and texts x, so a sink that kept the
                                   // pointer can't take the old contents for valid. The values are
                                   // given by position and must follow the order of the record's
                                   // fields.
                                   own = tagAppSignInResult{-1, u"x", u"x", -1, -1, u"x", u"x"};
                                 });
}

void SimScript::SignInId(std::u16string id) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnSignInId",
                                 [id = std::move(id)](IYLPTAppSink* sink) {
                                   CallText a(id);
                                   sink->OnSignInId(a.get());
                                 });
}

void SimScript::SignInIds(std::u16string second, std::u16string third, std::u16string fourth) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnSignInIds",
                                 [second = std::move(second), third = std::move(third),
                                  fourth = std::move(fourth)](IYLPTAppSink* sink) {
                                   CallText a(second), b(third), c(fourth);
                                   sink->OnSignInIds(a.get(), b.get(), c.get());
                                 });
}

void SimScript::RelaySipcallPair(WPARAM a, LPARAM b) {
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::RelaySipcallPair", [&app, a, b](IYLPTAppSink* sink) {
    // The reply is widened to long long for the answer log. That type has 64 bits on Windows, so a
    // reply of pointer size keeps its whole value in 32-bit and 64-bit builds alike.
    app.sinkAnswers_.Add("RelaySipcallPair", static_cast<long long>(sink->RelaySipcallPair(a, b)));
  });
}

void SimScript::SignInPair(WPARAM a, LPARAM b) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnSignInPair",
                                 [a, b](IYLPTAppSink* sink) { sink->OnSignInPair(a, b); });
}

void SimScript::RelaySipcallFive(WPARAM a, WPARAM b, WPARAM c, LPARAM d, LPARAM e) {
  SimAppModule& app = host_.App();
  // The five values are passed on by position and in the script's order. Like the other relays,
  // this one records the sink's reply, whereas SignInPair has none to record.
  app.RaiseSinkOperation(
      "IYLPTAppSink::RelaySipcallFive", [&app, a, b, c, d, e](IYLPTAppSink* sink) {
        app.sinkAnswers_.Add("RelaySipcallFive",
                             static_cast<long long>(sink->RelaySipcallFive(a, b, c, d, e)));
      });
}

void SimScript::RelaySipcallTriple(WPARAM a, WPARAM b, LPARAM c) {
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::RelaySipcallTriple", [&app, a, b, c](IYLPTAppSink* sink) {
    app.sinkAnswers_.Add("RelaySipcallTriple",
                         static_cast<long long>(sink->RelaySipcallTriple(a, b, c)));
  });
}

void SimScript::DownloadFinished(LPARAM value, std::u16string path, LPARAM value2,
                                 std::u16string requestId, int result) {
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::OnDownloadFinished",
                         [&app, value, path = std::move(path), value2,
                          requestId = std::move(requestId), result](IYLPTAppSink* sink) {
                           // Declared outside the inner block because it must survive it: the
                           // texts are spoiled at the block's closing brace, and the answer is
                           // recorded after that.
                           int answer = 0;
                           {
                             CallText a(path), b(requestId);
                             answer =
                                 sink->OnDownloadFinished(value, a.get(), value2, b.get(), result);
                           }
                           app.sinkAnswers_.Add("OnDownloadFinished", answer);
                         });
}

void SimScript::MainFrameEvent(LPARAM value) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnMainFrameEvent",
                                 [value](IYLPTAppSink* sink) { sink->OnMainFrameEvent(value); });
}

void SimScript::DeviceChange(WPARAM a, LPARAM b) {
  host_.App().RaiseSinkOperation("IYLPTAppSink::OnDeviceChange",
                                 [a, b](IYLPTAppSink* sink) { sink->OnDeviceChange(a, b); });
}

void SimScript::QuerySipCallAvailable() {
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::QuerySipCallAvailable", [&app](IYLPTAppSink* sink) {
    // A question put to the client: the reply goes straight into sinkAnswers_, and the script
    // reads it from there, since this method returns nothing.
    app.sinkAnswers_.Add("QuerySipCallAvailable", sink->QuerySipCallAvailable());
  });
}

void SimScript::PresenceText(std::optional<std::u16string> buddyId, LPARAM kind) {
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::GetPresenceText",
                         [&app, buddyId = std::move(buddyId), kind](IYLPTAppSink* sink) {
                           // Set by one of the two branches below. An absent id is passed as null,
                           // which differs from an empty id, passed as a pointer to an empty text.
                           const WCHAR* text = nullptr;
                           if (buddyId) {
                             // The id is spoiled at the end of this branch, before the returned
                             // text is read. The sink's result therefore can't point into the id
                             // it was given.
                             CallText id(*buddyId);
                             text = sink->GetPresenceText(id.get(), kind);
                           } else {
                             text = sink->GetPresenceText(nullptr, kind);
                           }
                           // Read after the call: the module keeps the text for its caller.
                           app.sinkAnswers_.Add("GetPresenceText", text);
                         });
}

void SimScript::MeetingState() {
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::GetMeetingState", [&app](IYLPTAppSink* sink) {
    app.sinkAnswers_.Add("GetMeetingState", sink->GetMeetingState());
  });
}

void SimScript::CanUseSipCall() {
  SimAppModule& app = host_.App();
  app.RaiseSinkOperation("IYLPTAppSink::CanUseSipCall", [&app](IYLPTAppSink* sink) {
    app.sinkAnswers_.Add("CanUseSipCall", sink->CanUseSipCall());
  });
}

void SimScript::ResetAccountSignIn() { host_.App().PostResetAccountSignIn(); }

// The app module's general and data events.

void SimScript::AppEvent(int code, LPARAM value) { host_.App().PostAppEvent(code, value); }

void SimScript::AppEventNotice(int data, int kind) { host_.App().PostAppEventNotice(data, kind); }

void SimScript::AppEventText(std::u16string text) { host_.App().PostAppEventText(std::move(text)); }

void SimScript::AppDataEvent(int code, std::u16string text) {
  // Sends a text with the event even when it's empty. The event without any text is
  // AppDataEventNull, which passes nullopt.
  host_.App().PostAppDataEvent(code, std::move(text));
}

void SimScript::AppDataEventNull(int code) { host_.App().PostAppDataEvent(code, std::nullopt); }

void SimScript::ToastRecord(int state) { host_.App().PostToastRecord(state); }

void SimScript::IncomingCall(IncomingCallInfo call) {
  // A script may name the meeting by its number alone; the key then becomes the decimal digits, so
  // 123456 gives the key 123456. A key already given is kept, and number 0 counts as no number and
  // leaves the key empty.
  if (call.meetingEntry.key.empty() && call.meetingEntry.number != 0) {
    const std::string digits = std::to_string(call.meetingEntry.number);
    // Widens the digits one character at a time, which is correct because to_string yields plain
    // ASCII.
    call.meetingEntry.key.assign(digits.begin(), digits.end());
  }
  host_.App().PostIncomingCall(std::move(call));
}

void SimScript::SetIncomingCallOption(int option) { host_.App().SetIncomingCallOption(option); }

void SimScript::MeetingReminder(tagNoticeToastRecord record) {
  host_.App().PostMeetingReminder(std::move(record));
}

void SimScript::AccountEvent(std::u16string contactId, std::u16string textA, std::u16string textB,
                             LONGLONG value) {
  host_.App().PostAccountEvent(std::move(contactId), std::move(textA), std::move(textB), value);
}

void SimScript::IncomingRequest(std::u16string first, std::u16string second, std::u16string text) {
  host_.App().PostIncomingRequest(std::move(first), std::move(second), std::move(text));
}

void SimScript::AppNotify(int code, LPARAM param, std::optional<std::u16string> text) {
  // The text is optional: nullopt sends a notice without one, as the meeting list steps do with
  // their notice 4.
  host_.App().PostAppNotify(code, param, std::move(text));
}

void SimScript::InvitationDialogNotice(LPARAM param, LPARAM owner, std::u16string text, int valueA,
                                       int valueB, std::u16string meetingId,
                                       LONGLONG meetingNumber) {
  tagInvitationDialogRecord record;
  // The window handle arrives as an integer of pointer size and is cast back, so 0 gives a null
  // owner.
  record.owner = reinterpret_cast<HWND>(owner);
  record.text = Vrel::CStringW(text);
  record.valueA = valueA;
  record.valueB = valueB;
  // The meeting's id and number belong to the nested details, while the text and the two values
  // sit in the record itself. param isn't part of the record and is posted beside it.
  record.details.meetingId = Vrel::CStringW(meetingId);
  record.details.meetingNumber = meetingNumber;
  host_.App().PostInvitationDialogNotice(param, std::move(record));
}

void SimScript::ConferenceMessage(std::u16string key, std::u16string value) {
  host_.App().PostConferenceMessage(std::move(key), std::move(value));
}

void SimScript::ConfirmationRequest(int code, UINT flags) {
  host_.App().PostConfirmationRequest(code, flags);
}

void SimScript::SetClientIdentifier(std::u16string id) { host_.App().clientId_ = std::move(id); }

void SimScript::SetPhoneCallOptions(ULONGLONG options) {
  // Replaces the whole option word, not single bits: a bit that options doesn't contain is
  // cleared, so a script that adds one has to pass the others as well.
  host_.App().phone_.settings.options = options;
}

void SimScript::SetReleaseNotes(std::u16string notes) {
  host_.App().releaseNotes_ = std::move(notes);
}

// Just a flag. Progress, completion, failure and the absence of an update are reported by the
// separate steps below, and the script is responsible for calling them in a sensible order.
void SimScript::SetUpdatePending(bool pending) { host_.App().updatePending_ = pending; }

void SimScript::UpdateProgress(int percent) { host_.App().ReportUpdateProgress(percent); }

void SimScript::UpdateDownloaded(int mandatory) { host_.App().ReportUpdateDownloaded(mandatory); }

void SimScript::UpdateDownloadFailed() { host_.App().ReportUpdateDownloadFailed(); }

void SimScript::NoUpdateFound() { host_.App().ReportNoUpdateFound(); }

void SimScript::PauseUpdate(int paused) { host_.App().ReportUpdatePaused(paused != 0); }

void SimScript::ShowForceUpdate(ForceUpdateInfo info) {
  host_.App().PostForceUpdate(std::move(info));
}

void SimScript::SetUpdateVersionText(std::u16string text) {
  host_.App().updateVersionText_ = std::move(text);
}

// ---- channel and group results ----

void SimScript::CreateGroupResult(std::u16string groupId, std::u16string name, int code,
                                  int openChat) {
  host_.Messenger().RaiseCreateGroupResult(groupId, name, code, openChat);
}

void SimScript::MemberLeftResult(std::u16string groupId, std::u16string jid) {
  host_.Messenger().RaiseMemberLeftResult(groupId, jid);
}

bool SimScript::GroupRemoved(std::u16string groupId) {
  return host_.Messenger().RaiseGroupRemoved(groupId);
}

bool SimScript::PinMessage(std::u16string sessionId, std::u16string actorJid,
                           std::u16string messageId) {
  // Pinning and unpinning share one messenger event, told apart by its first argument. A pin
  // passes 0 where UnpinMessage passes noLink.
  return host_.Messenger().RaisePinEvent(true, sessionId, actorJid, messageId, 0);
}

bool SimScript::UnpinMessage(std::u16string sessionId, std::u16string actorJid,
                             std::u16string messageId, int noLink) {
  return host_.Messenger().RaisePinEvent(false, sessionId, actorJid, messageId, noLink);
}

void SimScript::GroupCreated(std::u16string groupId, std::u16string creatorJid, int actorKind) {
  host_.Messenger().RaiseGroupCreated(groupId, creatorJid, actorKind);
}

void SimScript::GroupSettingChanged(std::u16string groupId, std::u16string actorJid, int code,
                                    std::u16string detail) {
  host_.Messenger().RaiseGroupSettingChanged(groupId, actorJid, code, detail);
}

void SimScript::MembersAdded(std::u16string groupId, std::u16string actorJid, int actorKind,
                             int memberType, std::vector<std::u16string> jids) {
  host_.Messenger().RaiseMembersAdded(groupId, actorJid, actorKind, memberType, jids);
}

void SimScript::MemberRemoved(std::u16string groupId, std::u16string actorJid, std::u16string jid) {
  host_.Messenger().RaiseMemberRemoved(groupId, actorJid, jid);
}

void SimScript::AdminsAdded(std::u16string groupId, std::u16string actorJid,
                            std::vector<std::u16string> jids) {
  host_.Messenger().RaiseAdminsAdded(groupId, actorJid, jids);
}

void SimScript::ChannelJoined(std::u16string groupId, std::u16string joinText) {
  host_.Messenger().RaiseChannelJoined(groupId, joinText);
}

void SimScript::MembersJoinedByLink(std::u16string groupId, std::u16string ownerJid,
                                    std::vector<std::u16string> jids) {
  // RaiseMembersNotice serves three steps, told apart by its first argument: 0 for joins by link,
  // 1 for moves and 2 for the channel notice. Each passes an empty owner or a member type of 0 for
  // what it has no value for.
  host_.Messenger().RaiseMembersNotice(0, groupId, ownerJid, 0, jids);
}

void SimScript::MembersMoved(std::u16string groupId, std::vector<std::u16string> jids) {
  host_.Messenger().RaiseMembersNotice(1, groupId, u"", 0, jids);
}

void SimScript::ChannelNotice(std::u16string groupId, int memberType,
                              std::vector<std::u16string> jids) {
  host_.Messenger().RaiseMembersNotice(2, groupId, u"", memberType, jids);
}
bool SimScript::SessionsRemoved(std::u16string sessionId) {
  // The messenger takes a list of sessions. A step names one, so it's wrapped in a list of a
  // single id.
  return host_.Messenger().RaiseSessionsRemoved({sessionId});
}

bool SimScript::DisableBuddyAccount(std::u16string jid) {
  return host_.Messenger().DisableBuddyAccount(jid);
}

bool SimScript::SetBuddyBarred(std::u16string jid, int barred) {
  return host_.Messenger().SetBuddyBarred(jid, barred != 0);
}

void SimScript::SetNoticeLinkOffered(std::u16string sessionId, int offered) {
  host_.Messenger().SetNoticeLinkOffered(sessionId, offered != 0);
}

void SimScript::AddWaitingBuddy(std::u16string jid) { host_.Messenger().AddWaitingBuddy(jid); }

bool SimScript::BuddyAvailable(std::u16string jid) {
  return host_.Messenger().RaiseBuddyAvailable(jid);
}

std::u16string SimScript::FileSendError(int code, std::u16string detail) {
  return host_.Messenger().RaiseFileSendError(code, detail);
}

bool SimScript::FileTransferFailed(int kind, int code, std::u16string jid, std::u16string fileId) {
  return host_.Messenger().RaiseFileTransferFailed(kind, code, jid, fileId);
}

void SimScript::GifDownloaded(int result, std::u16string requestId, std::u16string sessionId) {
  host_.Messenger().RaiseGifDownloaded(result, requestId, sessionId);
}

void SimScript::GifSearchResult(int result, std::u16string requestId,
                                ns_kavo_messager::IdList gifIds) {
  host_.Messenger().RaiseGifSearchResult(result, requestId, gifIds);
}

// The number is passed on as given and not reduced to true or false here, unlike the switches
// written with != 0.
void SimScript::SetMessageSound(int on) { host_.Messenger().SetMessageSound(on); }

void SimScript::MeetingStateChanged(int state) {
  // The conference is changed before the event is posted, so a client that asks about the meeting
  // on hearing the event finds the new state. State 0 clears the id and number, and another state,
  // say 2, gives the fixed id sim-meeting with number 1234567890.
  host_.Conf().ScriptSetMeeting(state, state ? u"sim-meeting" : u"", state ? 1234567890 : 0);
  host_.App().PostAppEvent(22, state);
}

void SimScript::SetConfState(int state) {
  // The same change as in MeetingStateChanged without the app event, so a client notices it by
  // asking. Keep the id and number equal in both steps, or the two would describe different
  // meetings.
  host_.Conf().ScriptSetMeeting(state, state ? u"sim-meeting" : u"", state ? 1234567890 : 0);
}

bool SimScript::SetBuddyState(std::u16string jid, int code, int flag) {
  return host_.Messenger().SetBuddyState(jid, code, flag != 0);
}

bool SimScript::MembershipEnded(std::u16string groupId, std::u16string memberId) {
  return host_.Messenger().RaiseMembershipEnded(groupId, memberId);
}

void SimScript::ConnectionState(int state) { host_.Messenger().RaiseConnectionState(state); }

void SimScript::SetClientVersion(std::u16string version) {
  host_.App().SetClientVersion(std::move(version));
}

void SimScript::ResetClientVersion() {
  // Reads the version from the data set again, so whatever earlier SetClientVersion steps gave no
  // longer counts.
  host_.App().SetClientVersion(host_.Data().App().clientVersion);
}

void SimScript::MeetingResult(tagMeetingResultRecord record) {
  host_.App().PostMeetingResult(std::move(record));
}

// The join-failure dialog's feature switch.
void SimScript::SetFeatureEnabled(int feature, int on) {
  // The collection holds the features that are on, so one that no step has named counts as off,
  // and switching off an absent one changes nothing.
  if (on) host_.App().enabledFeatures_.insert(feature);
  else host_.App().enabledFeatures_.erase(feature);
}

void SimScript::SetBreakoutInfo(std::u16string name) {
  host_.App().breakoutInfo_ = std::move(name);
  // A flag apart from the name lets an empty name still count as information that is present. This
  // step can turn the flag on but not off.
  host_.App().hasBreakoutInfo_ = true;
}

std::u16string SimScript::DeliverSessionMessage(std::u16string sessionId, std::u16string senderJid,
                                                std::u16string text) {
  // Empty braces mean default arrival options. The quiet and skipped deliveries below make the
  // same call and differ in the options alone.
  return host_.Messenger().DeliverSessionMessage(sessionId, senderJid, text, {});
}

std::u16string SimScript::DeliverQuietMessage(std::u16string sessionId, std::u16string senderJid,
                                              std::u16string text) {
  // The options are filled by position: here the first value is 2 and the second false, while
  // DeliverSkippedMessage passes 0 and true. Adding or moving a field of ArrivalOptions changes
  // what both lists mean.
  return host_.Messenger().DeliverSessionMessage(sessionId, senderJid, text,
                                                 {2, false, {}, 0, {}, {}});
}

std::u16string SimScript::DeliverSkippedMessage(std::u16string sessionId, std::u16string senderJid,
                                                std::u16string text) {
  return host_.Messenger().DeliverSessionMessage(sessionId, senderJid, text,
                                                 {0, true, {}, 0, {}, {}});
}

std::u16string SimScript::DeliverSessionRecord(std::u16string sessionId,
                                               sim::SimMessageData record) {
  // Takes a whole message record, so the script sets fields for which the simpler deliveries have
  // no argument. The record is moved, while the session id is passed as it stands.
  return host_.Messenger().DeliverSessionRecord(sessionId, std::move(record));
}

// ---- a new message in the open chat ----

std::u16string SimScript::DeliverMention(std::u16string sessionId, std::u16string senderJid,
                                         std::u16string mentionedJid, std::u16string text) {
  // The field is set by name, so the other options keep their defaults and a change in their order
  // doesn't matter here.
  sim::SimMessenger::ArrivalOptions options;
  options.mentioned = std::move(mentionedJid);
  return host_.Messenger().DeliverSessionMessage(sessionId, senderJid, text, options);
}

std::u16string SimScript::DeliverThreadReply(std::u16string sessionId, std::u16string senderJid,
                                             std::u16string parentId, std::u16string text) {
  return host_.Messenger().DeliverThreadReply(sessionId, senderJid, parentId, text);
}

bool SimScript::StageThreadParent(std::u16string sessionId, std::u16string parentId,
                                  std::u16string senderJid, std::u16string text) {
  return host_.Messenger().StageThreadParent(sessionId, parentId, senderJid, text);
}

bool SimScript::DeliverThreadData(std::u16string sessionId, std::u16string parentId) {
  return host_.Messenger().DeliverThreadData(sessionId, parentId);
}

void SimScript::SetThreadLoading(std::u16string sessionId, std::u16string threadId,
                                 std::u16string requestId) {
  host_.Messenger().Threads().SetLoading(sessionId, threadId, std::move(requestId));
}

void SimScript::PartialSync() { host_.Messenger().Threads().PartialSync(); }

void SimScript::HoldSync() { host_.Messenger().Threads().HoldSync(); }

void SimScript::SetShareState(int state) { host_.Conf().ScriptSetShareState(state); }
void SimScript::SetMeetingType(int type) { host_.Conf().ScriptSetMeetingType(type); }

void SimScript::AddConfMember(std::u16string jid) { host_.Conf().ScriptAddMember(std::move(jid)); }

void SimScript::BuildCustomGroups(int groups, int members) {
  host_.Messenger().BuildCustomGroups(groups, members);
}

void SimScript::SetContactsEditable(int on) { host_.App().SetContactsEditable(on != 0); }

void SimScript::SetPhoneNumbersEnabled(int on) { host_.App().SetPhoneNumbersEnabled(on != 0); }

void SimScript::SetConsentAsked(int asked) { host_.App().consentAsked_ = asked != 0; }

void SimScript::PrivacyNotice(std::u16string first, std::u16string second) {
  host_.App().PostPrivacyNotice(std::move(first), std::move(second));
}

// The three policy steps call free functions of the testing layer and don't go through host_. The
// value's type must fit the step: a boolean, a text or a 32-bit number, each with its own setter.
void SimScript::SetBooleanPolicy(int id, bool value) { pt::testing::SetBooleanPolicy(id, value); }

void SimScript::SetStringPolicy(int id, std::u16string value) {
  pt::testing::SetStringPolicy(id, value);
}

void SimScript::SetInt32Policy(int id, int value) { pt::testing::SetInt32Policy(id, value); }

void SimScript::SetThreadState(int count, int option) {
  host_.Messenger().Threads().SetThreadState(count, option);
}

void SimScript::SetMessengerChatEnabled(bool enabled) { host_.Messenger().chatEnabled_ = enabled; }

void SimScript::GroupPropertyChanged(std::u16string groupId, std::u16string name, int value) {
  ns_kavo_messager::GroupPropertyChange change;
  change.groupId = std::move(groupId);
  change.propertyText = std::move(name);
  change.y = value;
  host_.Messenger().RaiseGroupPropertyChanged(std::move(change));
}

void SimScript::AddContactResult(std::u16string jid, int code) {
  ns_kavo_messager::ContactRequestInfo request;
  // The contact's jid travels in the request's sessionId field. No other field is filled, so a
  // receiver can rely on the jid and the code alone.
  request.sessionId = std::move(jid);
  host_.Messenger().RaiseAddContactResult(std::move(request), code);
}

void SimScript::MeetingChatEvent(int kind, std::u16string sessionId, std::u16string messageId,
                                 LONGLONG time, LONGLONG meetingNumber) {
  ns_kavo_messager::MessageStateRecord event;
  // The kind travels in the field called value, while the other arguments go to fields of their
  // own name. The record is then moved as a whole into the messenger's event.
  event.value = kind;
  event.sessionId = std::move(sessionId);
  event.messageId = std::move(messageId);
  event.time = time;
  event.meetingNumber = meetingNumber;
  host_.Messenger().RaiseMeetingChatEvent(std::move(event));
}

void SimScript::OutlookRequest(int kind, std::u16string id, std::u16string second,
                               std::u16string third, int subCode) {
  tagOutlookRequestRecord record;
  record.kind = kind;
  // c_str() hands over the text up to its first null character, so an id or text with one inside
  // would be cut there.
  record.id = id.c_str();
  record.second = second.c_str();
  record.third = third.c_str();
  record.subCode = subCode;
  host_.App().PostOutlookRequest(std::move(record));
}

// ---- The search manager's, group-member reader's and thread-data service's reports ----

namespace {

using ns_kavo_messager::AsynReadGroupMemberUICallback;
using ns_kavo_messager::SearchMgrUICallBack;
using ns_kavo_messager::ThreadDataUI;

}  // namespace

void SimScript::MessageSearchResult(std::u16string requestId, int result, int count) {
  // The lambda captures the id by value and passes a pointer into that copy. The pointer holds for
  // the length of the call, so a callback that needs the id later has to copy it. The other search
  // reports with a request id work the same way.
  host_.App().SearchMgr().Raise("SearchMgrUICallBack::OnMessageSearchResult",
                                [requestId, result, count](SearchMgrUICallBack* ui) {
                                  ui->OnMessageSearchResult(requestId.c_str(), result, count);
                                });
}

void SimScript::SearchProgress(INT_PTR value, INT_PTR state) {
  host_.App().SearchMgr().Raise(
      "SearchMgrUICallBack::OnSearchProgress",
      [value, state](SearchMgrUICallBack* ui) { ui->OnSearchProgress(value, state); });
}

void SimScript::FileSearchResult(std::u16string requestId, int result, int count) {
  host_.App().SearchMgr().Raise("SearchMgrUICallBack::OnFileSearchResult",
                                [requestId, result, count](SearchMgrUICallBack* ui) {
                                  ui->OnFileSearchResult(requestId.c_str(), result, count);
                                });
}

void SimScript::LocalMessageSearchResult(std::u16string requestId, int result) {
  host_.App().SearchMgr().Raise("SearchMgrUICallBack::OnLocalMessageSearchResult",
                                [requestId, result](SearchMgrUICallBack* ui) {
                                  // This report carries the request and its result but no count,
                                  // unlike the message and file search reports.
                                  ui->OnLocalMessageSearchResult(requestId.c_str(), result);
                                });
}

void SimScript::RecentSearchResult(std::u16string requestId, int count) {
  host_.App().SearchMgr().Raise("SearchMgrUICallBack::OnRecentSearchResult",
                                [requestId, count](SearchMgrUICallBack* ui) {
                                  ui->OnRecentSearchResult(requestId.c_str(), count);
                                });
}

void SimScript::BuddySearchResult(std::u16string requestId, INT_PTR result) {
  host_.App().SearchMgr().Raise("SearchMgrUICallBack::OnBuddySearchResult",
                                [requestId, result](SearchMgrUICallBack* ui) {
                                  ui->OnBuddySearchResult(requestId.c_str(), result);
                                });
}

// Arms a failure for a coming search and reports nothing, whereas BuddySearchResult above raises a
// report whether or not a search was made.
void SimScript::FailNextBuddySearch() { host_.App().SearchMgr().FailNextBuddySearch(); }

void SimScript::GroupMembersRead(INT_PTR groupValue) {
  host_.App().GroupMembers().Raise(
      "AsynReadGroupMemberUICallback::OnGroupMembersRead",
      [groupValue](AsynReadGroupMemberUICallback* ui) { ui->OnGroupMembersRead(groupValue); });
}

void SimScript::ThreadsSynced(INT_PTR request, INT_PTR result) {
  // Raises the report at the thread service's callback and nothing more. If the client is to find
  // new threads on hearing it, an earlier step has to put them there.
  host_.Messenger().Threads().Raise(
      "ThreadDataUI::OnThreadsSynced",
      [request, result](ThreadDataUI* ui) { ui->OnThreadsSynced(request, result); });
}

void SimScript::CommentsSynced(INT_PTR request, INT_PTR result) {
  host_.Messenger().Threads().Raise(
      "ThreadDataUI::OnCommentsSynced",
      [request, result](ThreadDataUI* ui) { ui->OnCommentsSynced(request, result); });
}

void SimScript::ThreadStateChanged(std::u16string sessionId, std::u16string rootId) {
  // The backend hands the two ids as text addresses in its two values.
  host_.Messenger().Threads().Raise(
      "ThreadDataUI::OnThreadStateChanged", [sessionId, rootId](ThreadDataUI* ui) {
        // The addresses point into the lambda's own copies and hold just while the call runs, so
        // the receiver has to read both texts before it returns.
        ui->OnThreadStateChanged(reinterpret_cast<INT_PTR>(sessionId.c_str()),
                                 reinterpret_cast<INT_PTR>(rootId.c_str()));
      });
}

void SimScript::ThreadDataArrived(std::u16string sessionId, std::u16string threadId,
                                  INT_PTR value) {
  host_.Messenger().Threads().Raise(
      "ThreadDataUI::OnThreadDataArrived", [sessionId, threadId, value](ThreadDataUI* ui) {
        // Here the ids go as ordinary text pointers and not as integers as in ThreadStateChanged,
        // but the same rule holds: they point into captured copies that end with the lambda.
        ui->OnThreadDataArrived(sessionId.c_str(), threadId.c_str(), value);
      });
}

void SimScript::ThreadInfoChanged(std::u16string first, std::u16string second, std::u16string third,
                                  std::u16string fourth, int changed) {
  host_.Messenger().Threads().Raise("ThreadDataUI::OnThreadInfoChanged",
                                    [first, second, third, fourth, changed](ThreadDataUI* ui) {
                                      ui->OnThreadInfoChanged(first.c_str(), second.c_str(),
                                                              third.c_str(), fourth.c_str(),
                                                              changed);
                                    });
}

void SimScript::CommentsChanged(INT_PTR value, INT_PTR threadValue, int changed,
                                std::vector<std::u16string> ids) {
  host_.Messenger().Threads().Raise("ThreadDataUI::OnCommentsChanged",
                                    [value, threadValue, changed, ids](ThreadDataUI* ui) {
                                      // The callback takes the ids before the changed flag, the
                                      // reverse of the script's order. The captured vector itself
                                      // is passed, not a pointer to its elements.
                                      ui->OnCommentsChanged(value, threadValue, ids, changed);
                                    });
}

void SimScript::ThreadMessageUpdated(std::u16string sessionId, std::u16string messageId) {
  host_.Messenger().Threads().Raise(
      "ThreadDataUI::OnThreadMessageUpdated", [sessionId, messageId](ThreadDataUI* ui) {
        ui->OnThreadMessageUpdated(sessionId.c_str(), messageId.c_str());
      });
}

void SimScript::ThreadOptionChanged(std::u16string sessionId) {
  // The backend hands the session id as a text address in its value.
  host_.Messenger().Threads().Raise(
      "ThreadDataUI::OnThreadOptionChanged", [sessionId](ThreadDataUI* ui) {
        // INT_PTR is as wide as a pointer, so the cast loses nothing in 32-bit or 64-bit builds.
        // The address is that of the captured copy and is good until the call returns.
        ui->OnThreadOptionChanged(reinterpret_cast<INT_PTR>(sessionId.c_str()));
      });
}

void SimScript::ParentMessageArrived(INT_PTR value, std::u16string sessionId,
                                     std::u16string messageId, INT_PTR extra) {
  host_.Messenger().Threads().Raise("ThreadDataUI::OnParentMessageArrived",
                                    [value, sessionId, messageId, extra](ThreadDataUI* ui) {
                                      ui->OnParentMessageArrived(value, sessionId.c_str(),
                                                                 messageId.c_str(), extra);
                                    });
}

void SimScript::CommentsRemoved(INT_PTR value, INT_PTR threadValue, INT_PTR extra,
                                std::vector<std::u16string> ids) {
  host_.Messenger().Threads().Raise("ThreadDataUI::OnCommentsRemoved",
                                    [value, threadValue, extra, ids](ThreadDataUI* ui) {
                                      // As in CommentsChanged, the ids move ahead of the last
                                      // value, which the script gives before them.
                                      ui->OnCommentsRemoved(value, threadValue, ids, extra);
                                    });
}

void SimScript::RoomSearchEvent(INT_PTR value, INT_PTR detail) {
  host_.Messenger().Rooms().RaiseSearchEvent(value, detail);
}

void SimScript::HoldDownloads(int hold) { host_.Messenger().HoldDownloads(hold != 0); }

void SimScript::FailNextDownload(int code) { host_.Messenger().FailNextDownload(code); }

void SimScript::SetResourceVersions(const std::u16string& text) {
  // The script's texts are UTF-16 and the messenger takes this one as UTF-8, so it's converted on
  // the way.
  host_.Messenger().SetResourceVersions(pt::Utf16ToUtf8(text));
}

void SimScript::FailNextMessageFileDownload(int code) {
  host_.Messenger().FailNextMessageFileDownload(code);
}

// Arms the app module's file content. FailNextDownload and FailNextMessageFileDownload go to the
// messenger, so a script has to pick the step by the part that will serve the download.
void SimScript::FailNextFileDownload(int code) { host_.App().FileContent().FailNextDownload(code); }

bool SimScript::SetMessageRestricted(std::u16string sessionId, std::u16string messageId,
                                     int restricted) {
  return host_.Messenger().SetMessageRestricted(sessionId, messageId, restricted != 0);
}

void SimScript::SetStickerResult(int result) { host_.App().Stickers().SetResult(result != 0); }
void SimScript::ConvertRecording(std::u16string encodedPath, LONGLONG ownerId) {
  // The path is passed on in its encoded form. The conversion changes UTF-16 to UTF-8 and doesn't
  // decode it.
  host_.App().PostConvertRecording(pt::Utf16ToUtf8(encodedPath), ownerId);
}

void SimScript::SetCanStartAnyway(int can) { host_.Conf().ScriptSetCanStartAnyway(can != 0); }

void SimScript::SetCanStartNow(int can) { host_.Conf().ScriptSetCanStartNow(can != 0); }
void SimScript::RefuseStart(int code) { host_.Conf().ScriptRefuseStart(code); }
void SimScript::SetPMIOption(int use) { host_.App().meetings_.ScriptSetPMIOption(use != 0); }
bool SimScript::SetPMIInvitation(std::u16string text) {
  return host_.App().meetings_.ScriptSetPMIInvitation(text);
}
bool SimScript::SetPMIHostVideoOff(int off) {
  return host_.App().meetings_.ScriptSetPMIHostVideoOff(off != 0);
}
void SimScript::SetPMIDisabled(int disabled) { host_.App().profile_.pmiDisabled_ = disabled != 0; }
void SimScript::SetPMIHidden(int hidden) { host_.App().profile_.pmiHidden_ = hidden != 0; }

void SimScript::SetAllowMultiDeviceLogin(int allow) { host_.App().allowMultiDeviceLogin_ = allow; }

void SimScript::RefuseSignOutAllDevices(int refuse) { host_.App().refuseSignOutAll_ = refuse != 0; }

void SimScript::SetWebUpdateOnly(int only) { host_.App().webUpdateOnly_ = only != 0; }

void SimScript::SetNeedsSignInWindow(int needs) { host_.App().needsSignInWindow_ = needs != 0; }

void SimScript::SetAccountLevels(int level, int subLevel) {
  // The two levels are written together, so a script that changes one has to repeat the other. No
  // event is posted, and the client sees them when it next reads them.
  host_.App().accountLevel_ = level;
  host_.App().accountSubLevel_ = subLevel;
}

void SimScript::SetAlternateProductTitle(int alternate) {
  host_.App().alternateTitle_ = alternate != 0;
}

void SimScript::SetOpenWebPageResult(int result) { host_.App().openWebPageResult_ = result; }
void SimScript::SetProfileEntriesHidden(int hidden) {
  host_.App().SetProfileEntriesHidden(hidden != 0);
}

void SimScript::SetSignOutDemand(int needs, int full, int kind) {
  SimMessenger& messenger = host_.Messenger();
  // The three fields form one demand and are all replaced, so a call with 0, 0, 0 takes an earlier
  // demand back.
  messenger.needsSignOut_ = needs != 0;
  messenger.needsFullSignOut_ = full != 0;
  messenger.fullSignOutKind_ = kind;
}

void SimScript::SetMessengerMode(int mode) { host_.Messenger().messengerMode_ = mode; }

// ---- e-mail sign-in ---------------------------------------------------------------------

void SimScript::RefuseNextLogin(int code) { host_.App().SignInBackend().RefuseNext(code); }
// Goes to the e-mail sign-in's backend, while SetNextSignInResult sets a field of the app module.
// The step has to match the kind of sign-in being played.
void SimScript::SetNextLoginResult(int code) { host_.App().SignInBackend().ResultNext(code); }
void SimScript::RequireAgeCheck(int required) { host_.App().SetAgeCheckRequired(required != 0); }
void SimScript::RefuseNextBirthDate(int code) { host_.App().RefuseNextBirthDate(code); }

void SimScript::SetLoginOptions(int ssoDisabled, int googleDisabled, int facebookDisabled,
                                int emailDisabled) {
  // The reference leads to the backend's own options, so the assignments take effect there. The
  // arguments are disabling flags: 0 leaves a way to sign in open. All four are written at once,
  // and the three regional ones keep their values.
  SimLoginOptions& options = host_.App().SignInBackend().Options();
  options.ssoDisabled = ssoDisabled != 0;
  options.googleDisabled = googleDisabled != 0;
  options.facebookDisabled = facebookDisabled != 0;
  options.emailDisabled = emailDisabled != 0;
}

void SimScript::SetRegionalLoginOptions(int phoneDisabled, int weChatDisabled, int alipayDisabled) {
  // The same options object as in SetLoginOptions, here with its other three flags. A script that
  // wants a single way left open has to call both steps.
  SimLoginOptions& options = host_.App().SignInBackend().Options();
  options.phoneDisabled = phoneDisabled != 0;
  options.weChatDisabled = weChatDisabled != 0;
  options.alipayDisabled = alipayDisabled != 0;
}

void SimScript::SetDomainChoiceOffered(int offered, int fixed) {
  // Whether a choice is offered and whether the domain is fixed are stored separately, so the step
  // can describe a fixed domain with or without an offered choice.
  host_.App().SsoState().choiceOffered = offered != 0;
  host_.App().SsoState().domainFixed = fixed != 0;
}

void SimScript::HoldSsoBrowser(int hold) { host_.App().HoldSsoBrowser(hold != 0); }
void SimScript::SsoBrowserHandOff() { host_.App().HandOffSsoBrowser(); }
void SimScript::SetSsoBrowserChoice(int offered) { host_.App().SetSsoBrowserChoice(offered); }

void SimScript::SetQuitRequested(int requested) {
  host_.App().SignInBackend().quitRequested = requested != 0;
}

// The latest version an update must reach.
void SimScript::SetLatestVersion(std::u16string version) {
  host_.App().SetLatestVersion(std::move(version));
}

// A successful sign-in whose result arrives before app event 7.
void SimScript::SignInResultFirst() { host_.App().PostSignedIn(true); }

// ---- the main window's status -----------------------------------------------------------

void SimScript::SetChatEnabled(int enabled) { host_.App().chatEnabled_ = enabled != 0; }

void SimScript::SetNarrowLayoutForced(int forced) {
  host_.App().SetNarrowLayoutForced(forced != 0);
}

void SimScript::SetCloseToHide(int hide) {
  // Part of the same client state as the flags of SetClientState, but neither step touches the
  // other's fields.
  host_.App().clientState_.closeToHide = hide != 0 ? TRUE : FALSE;
}

void SimScript::SetSessionLockRule(int rule) { host_.App().clientState_.sessionLockRule = rule; }

void SimScript::SetCopyService(int present) { host_.App().copyServiceOn_ = present != 0; }

void SimScript::SetWebService(int present) { host_.App().webServicePresent_ = present != 0; }

void SimScript::SetMeetingCardService(int present) {
  host_.App().cardServicePresent_ = present != 0;
}

void SimScript::SetWebDomain(std::u16string domain) { host_.Web().SetWebDomain(std::move(domain)); }

void SimScript::SetMeetingCardJoinable(std::u16string messageKey, int joinable) {
  // The service keeps the refused cards, so joinable means absent from the collection, and a card
  // no step has named counts as joinable.
  auto& refused = host_.App().cardService_.refused;
  // Keys are lower-cased when added and when taken out. Without that, a card refused as AB
  // couldn't be allowed again as ab.
  if (joinable) refused.erase(pt::LowerCase(messageKey));
  else refused.insert(pt::LowerCase(messageKey));
}

void SimScript::SetCardUnsupported(std::u16string sessionId, std::u16string messageId,
                                   int unsupported) {
  // Cards are named by session id and message id together. These aren't lower-cased like the
  // meeting card keys, so taking a mark back needs the same spelling as setting it.
  auto& cards = host_.App().templateService_.unsupported;
  if (unsupported) cards.emplace(std::move(sessionId), std::move(messageId));
  else cards.erase({sessionId, messageId});
}

std::u16string SimScript::DeliverCard(std::u16string sessionId, std::u16string cardId) {
  SimTemplateMgr& templates = host_.App().Templates();
  // Looked up before anything else, so an unknown card id ends the step with an empty text and no
  // message.
  const SimCardData* card = templates.Card(cardId);
  if (!card) return {};
  // A buddy sends the card into its chat; into a group, its first member besides the user.
  std::u16string sender;
  // A one-to-one chat goes by the buddy's jid, so the session id names the sender as well.
  if (host_.Messenger().FindBuddy(sessionId)) {
    sender = sessionId;
  } else if (ns_kavo_messager::IMessengerSession* session =
                 host_.Messenger().GetSessionById(sessionId.c_str())) {
    // A session that isn't a group gives null here. The loop then walks an empty list and the
    // sender stays empty.
    ns_kavo_messager::IMessengerGroup* group = session->IsGroup() ? session->GetGroup() : nullptr;
    for (const std::u16string& member : group ? group->GetMembers() : ns_kavo_messager::IdList())
      if (member != host_.Messenger().SelfJid()) {
        // Group order decides: with members self, a and b, the sender is a, and the break keeps b
        // from replacing it.
        sender = member;
        break;
      }
  }
  // Reached without a sender when the session is unknown, isn't a buddy's chat or a group, or is a
  // group with nobody besides the user. No message is delivered then.
  if (sender.empty()) return {};
  // The message's text is what a client without cards shows: the card's head.
  std::u16string text = card->head.text.empty() ? cardId : card->head.text;
  sim::SimMessenger::ArrivalOptions options;
  options.type = 14;
  std::u16string messageId =
      host_.Messenger().DeliverSessionMessage(sessionId, sender, text, options);
  // The card is tied to its message by the message's id, which exists once the delivery has
  // returned it. An empty id means there is no message, so nothing is attached and the caller gets
  // the empty id.
  if (!messageId.empty()) templates.AttachCard(sessionId, messageId, cardId);
  return messageId;
}

std::u16string SimScript::DeliverSnippet(std::u16string sessionId, std::u16string package) {
  // The last argument is all that separates this step from DeliverSnippetLater, which passes
  // false.
  return host_.Messenger().DeliverSnippet(sessionId, package, true);
}

std::u16string SimScript::DeliverSnippetLater(std::u16string sessionId, std::u16string package) {
  return host_.Messenger().DeliverSnippet(sessionId, package, false);
}

void SimScript::HoldSnippetDownloads(int hold) {
  host_.Messenger().HoldSnippetDownloads(hold != 0);
}

bool SimScript::StoreSnippetFile(std::u16string sessionId, std::u16string messageId,
                                 std::u16string fileId) {
  SimMessage* message = host_.Messenger().FindMessageOrComment(sessionId, messageId);
  // An unknown message or an empty file id ends the step before the message is edited.
  if (!message || fileId.empty()) return false;
  // The store finds a message's file by the message's second id.
  if (message->Read().linkedId.empty()) message->Edit().linkedId = messageId + u"-l";
  // The file repeats the message's linkedId, so this has to follow the edit above: a message m1
  // without one gets m1-l, and the file is then stored under m1-l too. A message that had one
  // keeps it.
  SimFileData file;
  file.id = fileId;
  file.name = message->Read().snippetTitle;
  file.session = sessionId;
  file.linkedId = message->Read().linkedId;
  // The store takes a list, so the single file is wrapped in one. Its answer is the step's answer.
  return host_.App().FileContent().AddFiles({file});
}

std::u16string SimScript::DeliverBotCard(std::u16string sessionId, std::u16string document) {
  return host_.Messenger().DeliverBotCard(sessionId, document);
}

std::u16string SimScript::DeliverGif(std::u16string sessionId, std::u16string gifId) {
  // The session must be a buddy's chat. Another id gives an empty text and nothing is delivered.
  if (!host_.Messenger().FindBuddy(sessionId)) return {};
  return host_.Messenger().DeliverGif(sessionId, gifId);
}

std::u16string SimScript::DeliverCloudFile(std::u16string sessionId, std::u16string name,
                                           std::u16string link) {
  constexpr uint32_t kCloudStorageKind = 2;
  // 24576 bytes are 24 KiB. The script gives no size, so each cloud file delivered here has this
  // one.
  constexpr uint32_t kCloudFileSize = 24576;
  // Checked before the options are built: a file without a name, or a session that isn't a
  // buddy's, delivers nothing and gives an empty text.
  if (name.empty() || !host_.Messenger().FindBuddy(sessionId)) return {};
  sim::SimMessenger::ArrivalOptions options;
  options.type = 15;
  ns_kavo_messager::ChatFileInfo file;
  file.fileKind = kCloudStorageKind;
  // The messenger reads the file's link off the description's first text.
  file.fileTextA = std::move(link);
  // Copied and not moved, because the name is needed again below as the message's text. The link
  // is used once and can be moved.
  file.fileName = name;
  file.fileValue = kCloudFileSize;
  options.file = std::move(file);
  // The session id stands for the sender too, which is right because the check above made sure
  // that it's a buddy's.
  return host_.Messenger().DeliverSessionMessage(sessionId, sessionId, name, std::move(options));
}

std::u16string SimScript::DeliverFile(std::u16string sessionId, std::u16string senderJid,
                                      std::u16string name, LONGLONG size) {
  return host_.Messenger().DeliverFile(sessionId, senderJid, name, size);
}

bool SimScript::SetFileTransferError(std::u16string sessionId, std::u16string messageId, int code) {
  return host_.Messenger().SetNextFileTransferError(sessionId, messageId, code);
}

void SimScript::SetFileTypePolicy(std::u16string extension, int policy) {
  host_.App().SetFileTypePolicy(extension, policy);
}

void SimScript::SetCopyToPhoneAllowed(int allowed) {
  host_.App().copyToPhoneAllowed_ = allowed != 0;
}

void SimScript::SetPicturePath(std::u16string path) {
  host_.App().profile_.user_.picturePath = std::move(path);
}

void SimScript::SetSessionTimeLimit(int minutes, LONGLONG referenceMs) {
  // The limit counts minutes and the reference time milliseconds, so a comparison has to convert:
  // a limit of 5 minutes is 300000 ms.
  host_.App().profile_.user_.sessionTimeLimit = minutes;
  host_.App().profile_.user_.sessionReferenceTime = referenceMs;
}

void SimScript::SetProfileOptions(ULONGLONG options) {
  // Replaces all the profile option bits at once, so bits left out of the argument are cleared.
  host_.App().profile_.user_.profileOptions = options;
}

void SimScript::SetSecondState(int state) { host_.Messenger().secondState_ = state; }

void SimScript::SetIdleLimit(int minutes) { host_.Messenger().idleLimitMinutes_ = minutes; }

void SimScript::SetIdleCheckSuspended(int suspended) {
  host_.Messenger().idleCheckSuspended_ = suspended != 0;
}

void SimScript::SetOwnRequestCount(int count) {
  // Negative counts are folded into -1, so -5 and -1 read the same, while 0 remains a count of its
  // own.
  host_.Messenger().ownRequestCount_ = count < 0 ? -1 : count;
}

void SimScript::SetRequestTipShown(int shown) { host_.Messenger().requestTipShown_ = shown != 0; }

void SimScript::AddPendingRequest(ns_kavo_messager::tagPendingRequestItem item) {
  host_.Messenger().AddPendingRequest(item);
}

bool SimScript::RemovePendingRequest(std::u16string firstId, std::u16string secondId) {
  return host_.Messenger().RemovePendingRequest(firstId, secondId);
}

bool SimScript::SetUnreadDotOnly(std::u16string sessionId, int dotOnly) {
  return host_.Messenger().SetUnreadDotOnly(sessionId, dotOnly != 0);
}

bool SimScript::StarSession(std::u16string sessionId, int on) {
  return host_.Messenger().StarSession(sessionId, on != 0);
}

bool SimScript::SetUnreadCounts(std::u16string sessionId, int unread, int badge, int priority) {
  return host_.Messenger().ReportUnreadCounts(sessionId, unread, badge, priority);
}

void SimScript::SetSystemNotificationFlag(int flag) {
  host_.Messenger().systemNotificationFlag_ = flag;
}

// ---- the chat services ------------------------------------------------------------------

void SimScript::SetSendBlockState(int state, bool queryFails) {
  // The state and the query's failure are stored apart, so a script can make the query fail
  // whatever the state is and keep that state for later. Both are written on each call.
  host_.Messenger().sendBlockState_ = state;
  host_.Messenger().sendBlockQueryFails_ = queryFails;
}

void SimScript::SetContentMode(int mode) { host_.Messenger().contentMode_ = mode; }
void SimScript::SetFileMode(int mode) { host_.Messenger().fileMode_ = mode; }

// Stored as given in MiB with no conversion to bytes, so 512 means 512 MiB.
void SimScript::SetMaxFileSize(LONGLONG mib) { host_.Messenger().maxFileSize_ = mib; }
void SimScript::SetBlockedExtensions(const std::vector<std::u16string>& extensions) {
  // The list replaces the former one, and an empty list clears it. It belongs to the app module,
  // while the size limit above belongs to the messenger.
  host_.App().blockedExtensions_ = extensions;
}
void SimScript::SetCloudSources(const std::vector<int>& codes) {
  host_.Messenger().cloudSources_ = codes;
}
void SimScript::SetCloudUploadUrl(const std::u16string& address) {
  host_.Messenger().cloudUploadUrl_ = address;
}

void SimScript::SetMessengerValue(int which, int value) {
  host_.Messenger().chatValues_[which] = value;
}

// The offset belongs to Vrel::Time and not to host_, so it stays in force for code that uses that
// clock until it's set again. It counts microseconds: one second is 1000000.
void SimScript::SetServerClockOffset(LONGLONG us) { Vrel::Time::SetServerOffset(us); }

// The refusal is spent by the next write that reaches the service's Accept. Writes turned down for
// their arguments and SetChannelStartPosition don't spend it, and this script's own
// SetSessionMuted passes it by.
void SimScript::FailNextNotificationWrite() { host_.App().NotificationSettings().FailNextWrite(); }

void SimScript::BuildSessions(int count, int messagesPerSession) {
  host_.Messenger().BuildSessions(count, messagesPerSession);
}

ns_kavo_messager::IdList SimScript::BuildListedSessions(int count,
                                                        std::optional<int> messagesPerSession) {
  // Leaving the number out gives one message per session, while an explicit 0 is passed on as 0.
  return host_.Messenger().BuildListedSessions(count, messagesPerSession.value_or(1));
}

void SimScript::BuildContactRequests(int count) { host_.Messenger().BuildContactRequests(count); }

bool SimScript::BuildMessages(const std::u16string& sessionId, int count) {
  return host_.Messenger().BuildMessages(sessionId, count);
}

std::u16string SimScript::ListEntryText(const std::u16string& id) const {
  return host_.Messenger().ListEntryText(id);
}

// ---- the chat manager's switches --------------------------------------------------------

void SimScript::SetSelfChatMode(int mode) { host_.Messenger().selfChatMode_ = mode; }

bool SimScript::SetRobotReady(std::u16string jid, int ready) {
  return host_.Messenger().SetRobotReady(jid, ready != 0);
}

void SimScript::SetNeedsBuddyRefresh(int needs) {
  host_.Messenger().needsBuddyRefresh_ = needs != 0;
}

void SimScript::SetFileSharingBlocked(int blocked) {
  host_.App().fileSharingBlocked_ = blocked != 0;
}

void SimScript::SetAppChatOption(int on) { host_.App().options_.chatOption = on != 0; }

void SimScript::SetQueueFlags(ULONGLONG flags) { host_.App().Queues().SetFlags(flags); }

void SimScript::SetQueue(const std::u16string& id, const std::u16string& name, int opted) {
  // The record is filled by position. Its third text can't be scripted and stays empty, and opted
  // is reduced to 1 or 0, so 5 becomes 1.
  host_.App().Queues().SetQueue({id, name, u"", opted ? 1 : 0});
}

void SimScript::RemoveQueue(const std::u16string& id) { host_.App().Queues().RemoveQueue(id); }

void SimScript::RefuseQueueChanges(int refused) { host_.App().Queues().SetRefused(refused != 0); }

// The profile's chat option is a different field from the one SetAppChatOption writes, so a script
// that wants both on has to take both steps.
void SimScript::SetProfileChatOption(int on) { host_.App().profile_.chatOption_ = on != 0; }

// ---- the main menu's user header ---------------------------------------------------------

void SimScript::SetAccountFlags(int flagA0, int flagA1, int flagB) {
  // A reference to the app module's header, so the assignments change it in place. The three flags
  // are written together, while the vanity address, the moderation and the badge flag have steps
  // of their own.
  auto& header = host_.App().header_;
  header.flagA0 = flagA0 != 0;
  header.flagA1 = flagA1 != 0;
  header.flagB = flagB != 0;
}

void SimScript::SetVanityAddress(std::u16string address) {
  host_.App().header_.vanityAddress = std::move(address);
}

void SimScript::SetChatModeration(int moderated) {
  host_.App().header_.chatModeration = moderated != 0;
}

void SimScript::SetBadgeFlag(int flag) { host_.App().header_.badgeFlag = flag; }

void SimScript::SetEmailMasking(int present, int on) {
  // Being present and being on are separate, so a masker that exists but is switched off can be
  // scripted.
  host_.App().masker_.present = present != 0;
  host_.App().masker_.on = on != 0;
}

void SimScript::SetSignInAccountText(std::u16string text) {
  host_.App().profile_.user_.signInAccountText = std::move(text);
}

bool SimScript::SetMyNote(std::u16string note) {
  SimMessenger& messenger = host_.Messenger();
  // The user's own record is looked up by the own jid among the buddies. When there is none, the
  // step answers false and the note is dropped.
  SimBuddy* me = messenger.FindBuddy(messenger.SelfJid());
  if (!me) return false;
  me->personalNote = std::move(note);
  return true;
}

void SimScript::FailNextFileSearch() { host_.App().SearchMgr().FailNextFileSearch(); }

void SimScript::FileEvent(int kind, std::u16string transferId, std::u16string fileId, int percent,
                          INT_PTR result) {
  host_.Messenger().RaiseFileEvent(kind, transferId, fileId, percent, result);
}

void SimScript::SetFileShareTime(std::u16string fileId, LONGLONG time) {
  host_.App().FileContent().SetShareTime(fileId, time);
}

void SimScript::SetFileTransferState(std::u16string fileId, int state) {
  // A file id the store doesn't know changes nothing, and as the step returns nothing, the script
  // isn't told.
  if (sim::SimFileData* file = host_.App().FileContent().Edit(fileId)) {
    file->transferState = state;
    // Marks the state as given by the script, so a scripted 0 can be told from a default nobody
    // touched.
    file->transferStateSet = true;
  }
}

// The qualified name calls the free function of namespace sim; unqualified, it would find this
// method itself. An empty answer from that function becomes false.
bool SimScript::StageComponent(std::u16string name) { return !sim::StageComponent(name).empty(); }

// The all-files row is part of the chat list: the messenger has the list reloaded.
void SimScript::SetAllFilesEnabled(int enabled) {
  // The switch is changed before the reload is raised, so a list rebuilt on hearing it already
  // sees the new value.
  host_.App().FileContent().SetAllFilesEnabled(enabled != 0);
  host_.Messenger().RaiseChatListReloaded();
}

// ---- the home page's buttons ----------------------------------------------------------------

void SimScript::SetHostRights(int canHost) { host_.App().SetCanHostMeeting(canHost != 0); }

void SimScript::SetRoomSystemCall(int enabled) {
  host_.App().SetRoomSystemCallEnabled(enabled != 0);
}

void SimScript::SetShareOptions(int a, int b) {
  host_.Conf().ScriptSetShareOptions(a != 0, b != 0);
}
void SimScript::SetShareOptionLocks(int a, int b) {
  // Sets the locks alone. The options come from SetShareOptions, so an option can be locked while
  // on or while off.
  host_.Conf().ScriptSetShareOptionLocks(a != 0, b != 0);
}

void SimScript::ShowReportProblem(int kind, std::u16string text) {
  host_.App().PostShowReportProblem(kind, std::move(text));
}

void SimScript::ShowReportCrash() { host_.App().PostShowReportCrash(); }
void SimScript::ShowJoinOption(std::u16string data, int flag, std::u16string name,
                               std::u16string detail) {
  host_.App().PostShowJoinOption(std::move(data), flag, std::move(name), std::move(detail));
}

void SimScript::ShowJoinOptionAddress(std::u16string data) {
  // The same event as ShowJoinOption, with flag 0 and an empty name and detail.
  host_.App().PostShowJoinOption(std::move(data), 0, u"", u"");
}

void SimScript::LinkAccount(std::u16string provider) {
  host_.App().LinkAccount(pt::Utf16ToUtf8(provider));
}
void SimScript::CloseJoinFlow() { host_.Conf().CloseJoinFlow(); }

}  // namespace sim

namespace sim {

void SimScript::ShowCaptcha(tagCaptchaRecord record) { host_.App().ScriptShowCaptcha(record); }

void SimScript::SetCaptchaAfterFailures(int count) { host_.App().SetCaptchaAfterFailures(count); }

void SimScript::RefusePresenceModes(int count) { host_.Messenger().RefusePresenceModes(count); }
bool SimScript::AddReaction(std::u16string sessionId, std::u16string messageId, std::u16string jid,
                            std::u16string emoji) {
  // The reaction goes through the messenger's thread service, and jid names the person who reacts.
  return host_.Messenger().Threads().AddPeerReaction(sessionId, messageId, jid, emoji);
}

}  // namespace sim
