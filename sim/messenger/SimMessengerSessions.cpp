// The simulated messenger: sessions deleted and taken away, disabled accounts, waiting
// buddies, memberships that end and the connection's state.

#include <algorithm>
#include <memory>

#include "sim/messenger/SimMessenger.h"

namespace sim {

using namespace ns_kavo_messager;

// The two flags are only logged. An empty id is refused, and an id without a session gives false
// through RaiseSessionsRemoved.
bool SimMessenger::DeleteSession(const WCHAR* sessionId, int flagA, int flagB) {
  calls_.Add("DeleteSession", sessionId, flagA, flagB);
  if (!sessionId || !*sessionId) return false;
  return RaiseSessionsRemoved(IdList{sessionId});
}

// Removes the sessions that exist and reports them in one call. For {a, a, x} with x unknown, the
// second a and x erase nothing, so the UI hears of {a} once.
bool SimMessenger::RaiseSessionsRemoved(const IdList& ids) {
  IdList removed;
  for (const std::u16string& id : ids) {
    if (!sessions_.erase(id)) continue;
    // The chat list keeps ids of its own, so the id must leave it together with the session, or
    // the list would name a session that no longer exists.
    chatListIds_.erase(std::remove(chatListIds_.begin(), chatListIds_.end(), id),
                       chatListIds_.end());
    removed.push_back(id);
  }
  // Nothing removed means no new generation and no report. Otherwise the generation rises by one
  // for the whole batch, not once per session.
  if (removed.empty()) return false;
  ++sessionsGeneration_;
  Post(nullptr, {{"IKavoMessengerUI::OnSessionsRemoved",
                  [removed](IKavoMessengerUI* ui) { ui->OnSessionsRemoved(removed); }}});
  return true;
}

// The status is written at once and the UI is told through Post. Disabling an account that is
// already disabled reports again.
bool SimMessenger::DisableBuddyAccount(const std::u16string& jid) {
  SimBuddy* buddy = FindBuddy(jid);
  if (!buddy) return false;
  buddy->accountStatus = BuddyAccount_Disabled;
  Post(nullptr, {{"IKavoMessengerUI::OnBuddyContactChanged",
                  [jid](IKavoMessengerUI* ui) { ui->OnBuddyContactChanged(jid.c_str(), 0); }}});
  return true;
}

// Keeps each jid once in the waiting list, but posts the loaded event on every call, even when the
// jid was already there. The jid need not belong to a known buddy.
void SimMessenger::AddWaitingBuddy(const std::u16string& jid) {
  if (std::find(waitingBuddies_.begin(), waitingBuddies_.end(), jid) == waitingBuddies_.end())
    waitingBuddies_.push_back(jid);
  Post(nullptr, {{"IKavoMessengerUI::OnAlertWatchListLoaded",
                  [](IKavoMessengerUI* ui) { ui->OnAlertWatchListLoaded(); }}});
}

// Code and flag are stored as given, without a range check, and the update is reported even when
// neither value changed.
bool SimMessenger::SetBuddyState(const std::u16string& jid, int code, bool flag) {
  SimBuddy* buddy = FindBuddy(jid);
  if (!buddy) return false;
  buddy->stateCode = code;
  buddy->stateFlag = flag;
  Post(nullptr, {{"IKavoMessengerUI::OnBuddiesInfoUpdated",
                  [jid](IKavoMessengerUI* ui) { ui->OnBuddiesInfoUpdated(IdList{jid}); }}});
  return true;
}

// Takes the jid off the waiting list only; the buddy's alertOn stays as it is, unlike in
// ClearBuddyAlert. A jid not on the list changes nothing.
void SimMessenger::ReleaseWaitingBuddy(const WCHAR* jid) {
  calls_.Add("ReleaseWaitingBuddy", jid);
  if (!jid) return;
  waitingBuddies_.erase(
      std::remove(waitingBuddies_.begin(), waitingBuddies_.end(), std::u16string(jid)),
      waitingBuddies_.end());
}

// Turns the alert on and puts the buddy on the waiting list once. It posts no event, and a
// repeated call still returns true.
bool SimMessenger::SetBuddyAlert(const WCHAR* jid) {
  calls_.Add("SetBuddyAlert", jid ? jid : u"");
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy) return false;
  buddy->alertOn = true;
  if (std::find(waitingBuddies_.begin(), waitingBuddies_.end(), buddy->jid) ==
      waitingBuddies_.end())
    waitingBuddies_.push_back(buddy->jid);
  return true;
}

// Undoes both halves of SetBuddyAlert, the flag and the place in the list. True means that the
// buddy is known, not that an alert was set.
bool SimMessenger::ClearBuddyAlert(const WCHAR* jid) {
  calls_.Add("ClearBuddyAlert", jid ? jid : u"");
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy) return false;
  buddy->alertOn = false;
  std::erase(waitingBuddies_, buddy->jid);
  return true;
}

// Only buddies that were blocked are changed and reported. A jid given twice is reported once,
// since its flag is already down the second time; if none was blocked, the answer is false and the
// UI hears nothing.
bool SimMessenger::UnblockBuddies(const IdList& jids) {
  calls_.Add("UnblockBuddies", jids);
  IdList unblocked;
  for (const std::u16string& jid : jids) {
    SimBuddy* buddy = FindBuddy(jid);
    if (!buddy || !buddy->blocked) continue;
    buddy->blocked = false;
    // The flag and the blocked_ list say the same thing twice and have to change together.
    blocked_.Remove(buddy);
    unblocked.push_back(jid);
  }
  if (unblocked.empty()) return false;
  Post(nullptr, {{"IKavoMessengerUI::OnBuddiesUnblocked",
                  [unblocked](IKavoMessengerUI* ui) { ui->OnBuddiesUnblocked(unblocked); }}});
  return true;
}

bool SimMessenger::RaiseBuddyAvailable(const std::u16string& jid) {
  SimBuddy* buddy = FindBuddy(jid);
  if (!buddy) return false;
  buddy->presence = 3;
  // Available at a desk: the desktop client is online.
  buddy->deviceFlags[1] = true;
  buddy->availableForAlert = true;
  // A desktop client of the buddy is online: the second device flag.
  buddy->deviceFlags[1] = true;
  // One Post carries both reports, the presence change listed before the info update.
  Post(nullptr, {{"IKavoMessengerUI::OnBuddyPresenceChanged",
                  [jid](IKavoMessengerUI* ui) { ui->OnBuddyPresenceChanged(jid.c_str()); }},
                 {"IKavoMessengerUI::OnBuddiesInfoUpdated",
                  [jid](IKavoMessengerUI* ui) { ui->OnBuddiesInfoUpdated(IdList{jid}); }}});
  return true;
}

// Plays a failed file send in the user's own session: it appends a file message and then reports
// the transfer with the given code. Returns the message's id, or an empty string when there is no
// such session.
std::u16string SimMessenger::RaiseFileSendError(int code, const std::u16string& fileName) {
  SimSession* own = FindSimSession(selfJid_);
  if (!own) return {};
  auto message = std::make_unique<SimMessage>();
  message->id = NextMessageId();
  message->senderJid = selfJid_;
  message->body = fileName;
  message->Edit().fileName = fileName;
  message->Edit().fileState.hasFile = 1;
  // The id is copied before the move; afterwards the local pointer is empty.
  const std::u16string messageId = message->id;
  own->Append(std::move(message));
  // Comes after Append, so that the message the result names is already in the session.
  RaiseFileTransferResult(selfJid_, messageId, 0, code);
  return messageId;
}

// Picks the UI call by kind: 4 reports a share, 6 a forward and 7 a removal. Any other kind
// returns false and posts nothing.
bool SimMessenger::RaiseFileTransferFailed(int kind, int code, const std::u16string& jid,
                                           const std::u16string& fileId) {
  const INT_PTR result = code;
  switch (kind) {
    case 4:
      Post(nullptr, {{"IKavoMessengerUI::OnFileShared", [=](IKavoMessengerUI* ui) {
                        ui->OnFileShared(fileId.c_str(), jid.c_str(), result);
                      }}});
      return true;
    case 6:
      // The lambda copies the strings and passes pointers into its own copies, so they last for
      // the call. The one jid fills two arguments of the forward report.
      Post(nullptr, {{"IKavoMessengerUI::OnFileForwarded", [=](IKavoMessengerUI* ui) {
                        ui->OnFileForwarded(fileId.c_str(), jid.c_str(), jid.c_str(), 0, u"",
                                            result);
                      }}});
      return true;
    case 7:
      Post(nullptr, {{"IKavoMessengerUI::OnFileRemoved", [=](IKavoMessengerUI* ui) {
                        ui->OnFileRemoved(fileId.c_str(), jid.c_str(), result);
                      }}});
      return true;
    default: return false;
  }
}

// Changes nothing in the messenger; the answer is built from the arguments and travels by value in
// the lambda. RaiseGifSearchResult works the same way.
void SimMessenger::RaiseGifDownloaded(int result, const std::u16string& requestId,
                                      const std::u16string& sessionId) {
  ns_kavo_messager::GiphyDownloadAnswer answer;
  answer.result = result;
  answer.requestId = requestId;
  answer.sessionId = sessionId;
  Post(nullptr, {{"IKavoMessengerUI::OnGiphyFileDownloaded",
                  [answer](IKavoMessengerUI* ui) { ui->OnGiphyFileDownloaded(answer); }}});
}

void SimMessenger::RaiseGifSearchResult(int result, const std::u16string& requestId,
                                        const IdList& gifIds, const std::u16string& searchText) {
  ns_kavo_messager::GiphyListAnswer answer;
  answer.result = result;
  answer.requestId = requestId;
  answer.gifIds = gifIds;
  answer.searchText = searchText;
  Post(nullptr, {{"IKavoMessengerUI::OnGiphySearchResult",
                  [answer](IKavoMessengerUI* ui) { ui->OnGiphySearchResult(answer); }}});
}

void SimMessenger::KeepWaitingBuddy(const WCHAR* jid) { calls_.Add("KeepWaitingBuddy", jid); }

// Takes the member out of the group and reports it. False for an unknown group or someone who is
// not a member, so a second call for the same person reports nothing.
bool SimMessenger::RaiseMembershipEnded(const std::u16string& groupId,
                                        const std::u16string& memberId) {
  SimSession* group = FindGroup(groupId.c_str());
  if (!group) return false;
  auto& members = group->members;
  auto it = std::find(members.begin(), members.end(), memberId);
  if (it == members.end()) return false;
  members.erase(it);
  // When the user is the one who leaves, the group session stays and is only marked as left.
  if (memberId == selfJid_) group->left = true;
  // The time is fixed here and kept in the lambda, which passes the address of its own copy; the
  // pointer is good for the length of the call.
  const LONGLONG time = NextTime();
  Post(nullptr, {{"IKavoMessengerUI::OnGroupMembershipEnded",
                  [groupId, memberId, time](IKavoMessengerUI* ui) {
                    ui->OnGroupMembershipEnded(0, memberId.c_str(), groupId.c_str(), &time);
                  }}});
  return true;
}

// State 0 is connected and any other value is not. The flag changes at once, before the report is
// posted, and while it is down GetFailedMessageMap answers false.
void SimMessenger::RaiseConnectionState(int state) {
  connected_ = state == 0;
  Post(nullptr, {{"IKavoMessengerUI::OnConnectionStateChanged",
                  [state](IKavoMessengerUI* ui) { ui->OnConnectionStateChanged(state); }}});
}

}  // namespace sim
