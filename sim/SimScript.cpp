#include "sim/SimScript.h"

#include <utility>

#include "sim/SimHost.h"

namespace sim {

void SimScript::SignIn(int code) {
  SetNextSignInResult(code);
  host_.App().SignIn();
}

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

void SimScript::DropConnection() {
  host_.Messenger().DropConnection();
  host_.App().PostSignedOut(SimAppModule::kSignedOutConnectionLost);
}

void SimScript::RestoreConnection() { host_.Messenger().RestoreConnection(); }

void SimScript::FailNextSend() { host_.Messenger().FailNextSend(); }

void SimScript::BuddyNotice(const std::u16string& jid, int code) {
  host_.Messenger().RaiseBuddyNotice(jid, code);
}

void SimScript::ChatServiceState(int state) { host_.Messenger().RaiseChatServiceState(state); }

void SimScript::LeaveNotice(int countdown, int value) {
  host_.Messenger().RaiseLeaveNotice(countdown, value);
}

void SimScript::SetMessengerState(int state) { host_.Messenger().state_ = state; }

void SimScript::SetPhoneBusy(bool busy) { host_.App().phone_.busy = busy ? TRUE : FALSE; }

void SimScript::AppRequest(int code, LPARAM value) { host_.App().PostAppRequest(code, value); }

void SimScript::InvitationRequest(LPARAM value, std::u16string text, int value1, int value2,
                                  int code) {
  host_.App().PostInvitationRequest(value, std::move(text), value1, value2, code);
}

void SimScript::UpdateText(std::u16string text) { host_.App().PostUpdateText(std::move(text)); }

void SimScript::EditionNotice(WPARAM a, LPARAM b) { host_.App().PostEditionNotice(0, a, b); }

void SimScript::EditionNoticeA(LPARAM b) { host_.App().PostEditionNotice(1, 0, b); }

void SimScript::EditionNoticeB(LPARAM b) { host_.App().PostEditionNotice(2, 0, b); }

void SimScript::SetWebAddress(int index, std::u16string address) {
  host_.App().webAddresses_[index] = std::move(address);
}

void SimScript::SetUIHidden(bool hidden) { host_.App().uiHidden_ = hidden; }

void SimScript::SetFileRestriction(const std::u16string& path, bool restricted, bool secondary) {
  host_.App().FileRestrictions().Set(path, restricted, secondary);
}

void SimScript::SetQuitTests(bool idle, bool allowed, bool blocked) {
  host_.App().quitIdle_ = idle;
  host_.App().quitAllowed_ = allowed;
  host_.App().quitBlocked_ = blocked;
}

void SimScript::SetAccountObject(bool present) { host_.App().hasAccount_ = present; }

void SimScript::SetSignInState(int state) { host_.App().signInState_ = state; }

void SimScript::SetPendingStatus(int code) { host_.App().pendingStatus_ = code; }

void SimScript::SetMeeting(int state, std::u16string id, LONGLONG number) {
  host_.Conf().ScriptSetMeeting(state, std::move(id), number);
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

void SimScript::DeviceStatus(WPARAM a, WPARAM b, LPARAM c) {
  host_.Conf().PostDeviceStatus(a, b, c);
}

void SimScript::DeviceNotice(WPARAM a, WPARAM b, LPARAM c) {
  host_.Conf().PostDeviceNotice(a, b, c);
}

void SimScript::AppNotify(int code, LPARAM param, std::optional<std::u16string> text) {
  host_.App().PostAppNotify(code, param, std::move(text));
}

void SimScript::InvitationDialogNotice(LPARAM param, LPARAM owner, std::u16string text, int valueA,
                                       int valueB, std::u16string meetingId,
                                       LONGLONG meetingNumber) {
  tagInvitationDialogRecord record;
  record.owner = reinterpret_cast<HWND>(owner);
  record.text = Vrel::CStringW(text);
  record.valueA = valueA;
  record.valueB = valueB;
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
  host_.App().phone_.settings.options = options;
}

}  // namespace sim
