// The chat manager's session pages as the messenger answers them: failed messages, the
// contact requests and their unread state, the robots and the open requests of a chat.

#include "sim/messenger/SimMessenger.h"

#include <algorithm>
#include <memory>

#include "vadorar/Time.h"

namespace sim {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessengerUI;

// Files the notices in the order given, behind those already held. The unread counter is raised by
// one for each notice that arrives unread, so two unread ones among three add 2; it is a running
// count that ResetUnreadState sets back to zero, not one derived from the list.
void SimMessenger::ApplySystemNotices(const std::vector<SimSystemNoticeData>& notices) {
  for (const SimSystemNoticeData& notice : notices) {
    systemNotices_.push_back(std::make_unique<SimSystemNotice>(notice));
    if (notice.unread) ++unreadState_.count;
  }
}

// Walks just the sessions that list themselves in failedHolders_ (see SimSession::AddFailedSends),
// so sessions without a failed send cost nothing. The map is emptied first, so a false return also
// leaves it empty. True with an empty map means that nothing failed.
bool SimMessenger::GetFailedMessageMap(std::map<std::u16string, IdList>& map) {
  map.clear();
  // Which sends failed is the server's word: without the connection it cannot be told.
  if (!connected_) return false;
  for (SimSession* session : failedHolders_) {
    // A prepared session's sends are not the server's yet.
    const std::u16string id = session->GetSessionId();
    // A holder that the lookup by id does not give back is skipped; comparing the pointers also
    // covers another session found under the same id.
    if (FindSimSession(id) != session) continue;
    for (const auto& message : session->Messages())
      if (message->SendState() == ns_kavo_messager::MessageSend_Failed)
        map[id].push_back(message->id);
  }
  // A session gets a key only when a failed message was found, so no key has an empty list.
  return true;
}

// Makes count buddies that are not contacts yet, each with one request. A count of zero or less
// adds nothing.
void SimMessenger::BuildContactRequests(int count) {
  LONGLONG oldest = 1700000000000000;
  // The start value is a ceiling: notices with later times do not raise it, earlier ones lower it.
  // New requests are thus older than every notice held before the call.
  for (const auto& notice : systemNotices_) oldest = std::min(oldest, notice->GetTime());
  for (int i = 0; i < count; ++i) {
    // The counter lives in the messenger and goes on across calls, so a second batch gets new
    // numbers and its jids and request ids do not repeat those of the first.
    const int n = bulkBuddies_++;
    const std::u16string jid = NumberedText(u"bulk-", n) + u"@sim.local";
    buddies_.Ensure(jid, [&] {
      auto buddy = std::make_unique<SimBuddy>();
      buddy->jid = jid;
      buddy->screenName = NumberedText(u"Bulk ", n);
      buddy->email = jid;
      buddy->contact = false;
      return buddy;
    });
    SimSystemNoticeData data;
    data.id = NumberedText(u"bulk-request-", n);
    data.requester = jid;
    data.email = jid;
    // Each request is 1000000 units older than the one before it. With no notices held, i = 0
    // gives 1699999999000000 and i = 1 gives 1699999998000000, so the batch runs from newest to
    // oldest.
    data.time = oldest - 1000000LL * (i + 1);
    systemNotices_.push_back(std::make_unique<SimSystemNotice>(data));
  }
}

// An index out of range gives null. The notice stays owned by systemNotices_, so the pointer ends
// with the notice, for example in DeleteSystemNotice.
ns_kavo_messager::IMessengerSystemNotice* SimMessenger::GetRequestAt(int index) {
  return index >= 0 && index < GetRequestCount() ? systemNotices_[index].get() : nullptr;
}

// Answers the first notice that counts as an open request from jid; with none open it returns
// false and reports nothing. State 1 is reported as accepted, any other value as declined.
bool SimMessenger::AnswerContactRequest(const std::u16string& jid, int state) {
  auto open = std::find_if(systemNotices_.begin(), systemNotices_.end(),
                           [&jid](const auto& notice) { return notice->IsOpenRequestFrom(jid); });
  if (open == systemNotices_.end()) return false;
  (*open)->SetState(state);
  const bool accepted = state == 1;
  // The lambda captures jid by value, so the text handed to the UI does not depend on the caller's
  // string.
  Post(nullptr, {{accepted ? "IKavoMessengerUI::OnContactRequestAccepted"
                           : "IKavoMessengerUI::OnContactRequestDeclined",
                  [jid, accepted](IKavoMessengerUI* ui) {
                    if (accepted) ui->OnContactRequestAccepted(jid.c_str());
                    else ui->OnContactRequestDeclined(jid.c_str());
                  }}});
  return true;
}

// Maps the client's flag to a request state, nonzero to 1 and zero to 2, and lets
// AnswerContactRequest do the work. The call is logged before the checks, so refused calls show in
// the log too.
bool SimMessenger::ReplyContactRequest(const WCHAR* requesterId, int accept) {
  calls_.Add("ReplyContactRequest", requesterId, accept);
  if (!requesterId || !*requesterId) return false;
  const int state = accept ? 1 : 2;
  if (!AnswerContactRequest(requesterId, state)) return false;
  // The buddy becomes a contact only after an open request was really answered; a requester who is
  // not a known buddy still counts as answered.
  if (accept)
    if (SimBuddy* buddy = FindBuddy(requesterId)) buddy->contact = true;
  return true;
}

bool SimMessenger::DeleteSystemNotice(const WCHAR* noticeId) {
  calls_.Add("DeleteSystemNotice", noticeId);
  if (!noticeId) return false;
  // The id is copied before anything is erased, so the comparison stays valid even if the caller
  // passed the text of the very notice that goes away.
  const std::u16string id = noticeId;
  return std::erase_if(systemNotices_,
                       [&id](const auto& notice) { return id == notice->GetId(); }) != 0;
}

// Not a pure lookup: a known buddy without a session gets one added here. An unknown jid gives
// null and adds nothing.
ns_kavo_messager::IMessengerSession* SimMessenger::GetSessionWithBuddy(const WCHAR* jid) {
  if (!jid || !FindBuddy(jid)) return nullptr;
  if (SimSession* session = FindSimSession(jid)) return session;
  return &AddSession(jid, false);
}

bool SimMessenger::ResetUnreadState(ns_kavo_messager::IMessengerUnreadState* state) {
  calls_.Add("ResetUnreadState");
  // Compared by address: only this messenger's own state object can be reset, and another object
  // or null is refused.
  if (state != &unreadState_) return false;
  unreadState_.count = 0;
  return true;
}

// Lists the robots that are ready, in the order of robotJids_. A jid without a buddy, or whose
// buddy is no robot, is left out.
void SimMessenger::GetRobotIds(IdList& ids) {
  ids.clear();
  for (const std::u16string& jid : robotJids_)
    if (const SimBuddy* buddy = FindBuddy(jid); buddy && buddy->robot && buddy->robotReady)
      ids.push_back(jid);
}

bool SimMessenger::IsRobotSessionOffered(const WCHAR* robotId) {
  SimBuddy* buddy = robotId ? FindBuddy(robotId) : nullptr;
  return buddy && buddy->robot && buddy->robotReady;
}

// Takes the request for any known robot, ready or not. Readiness and the session come in the
// posted step, which is also where a robot first becomes visible to GetRobotIds and
// IsRobotSessionOffered.
bool SimMessenger::OpenRobotSession(const WCHAR* robotId, int a, int b) {
  calls_.Add("OpenRobotSession", robotId, a, b);
  SimBuddy* buddy = robotId ? FindBuddy(robotId) : nullptr;
  if (!buddy || !buddy->robot) return false;
  // The posted step keeps the jid and looks the robot up again, so it holds no pointer to a buddy
  // that may be gone by then.
  const std::u16string id = buddy->jid;
  Post(
      [this, id] {
        SimBuddy* robot = FindBuddy(id);
        if (!robot) return;
        robot->robotReady = true;
        // Opening a robot twice keeps the first session.
        if (!FindSimSession(id)) AddSession(id, false);
      },
      {{"IKavoMessengerUI::OnSessionStateChanged",
        [id](IKavoMessengerUI* ui) { ui->OnSessionStateChanged(id.c_str()); }}});
  return true;
}

// Opens nothing: it answers whether the id names a session or a buddy.
bool SimMessenger::OpenAppSession(const WCHAR* sessionId) {
  calls_.Add("OpenAppSession", sessionId);
  return sessionId && (FindSimSession(sessionId) || FindBuddy(sessionId));
}

bool SimMessenger::OpenGroupSession(const WCHAR* groupId) {
  calls_.Add("OpenGroupSession", groupId);
  return FindGroup(groupId) != nullptr;
}

// Refreshes nothing itself: one known jid is enough for true, so a known and an unknown one
// together are accepted. An empty list gives false.
bool SimMessenger::RefreshBuddies(const IdList& jids, int flag) {
  calls_.Add("RefreshBuddies", jids, flag);
  bool known = false;
  for (const std::u16string& jid : jids) known = known || FindBuddy(jid);
  return known;
}

// The same rule as in RefreshBuddies: true as soon as one jid is known, false for an empty list.
bool SimMessenger::SubscribePresence(const IdList& jids, int flag) {
  calls_.Add("SubscribePresence", jids, flag);
  return std::any_of(jids.begin(), jids.end(),
                     [this](const std::u16string& jid) { return FindBuddy(jid) != nullptr; });
}

void SimMessenger::SetSystemNotificationFlag(int flag) {
  calls_.Add("SetSystemNotificationFlag", flag);
  systemNotificationFlag_ = flag;
}

// Takes the newest time over all notices, answered ones included, and converts it once at the end,
// so the comparison runs in the notices' own unit. Without notices the value converted is 0.
LONGLONG SimMessenger::GetLastBuddyRequestTime() {
  LONGLONG newest = 0;
  for (const auto& notice : systemNotices_) newest = std::max(newest, notice->GetTime());
  return Vrel::Time::ToTimeT(newest);
}

// Collects the server times of starred messages by session id, from the open and the prepared
// sessions alike. A session enters the map only with its first starred message.
bool SimMessenger::GetStarredRowEntries(ns_kavo_messager::StarredRowEntries& entries) {
  entries.clear();
  for (const auto* map : {&sessions_, &prepared_})
    for (const auto& [id, session] : *map)
      for (const auto& message : session->Messages())
        if (message->Read().starred) entries[id].push_back(message->GetServerTime());
  // What only the server holds counts too; AddStarredServerTimes keeps each session's times
  // in order.
  if (threads_) threads_->AddStarredServerTimes(entries);
  // Tested after the server's share is added, so stars that only the server holds are enough for
  // true.
  return !entries.empty();
}

// Hands out a new request id at once and answers later under that id, so the caller can match
// OnStarredMessagesResult to its request. The log shows the session ids joined by commas, as in
// "a,b".
bool SimMessenger::FetchStarredMessages(const ns_kavo_messager::StarredRowEntries& entries,
                                        std::u16string& requestId) {
  requestId = NumberedText(u"sim-starred-", ++starredFetchCounter_);
  std::u16string sessions;
  for (const auto& [id, times] : entries) sessions += (sessions.empty() ? u"" : u",") + id;
  calls_.Add("FetchStarredMessages", sessions, requestId);
  // Shared by the two lambdas below: the first fills it with the landed message ids, the second
  // hands it to the UI. A session for which nothing landed has no key.
  auto landed = std::make_shared<std::map<std::u16string, ns_kavo_messager::IdList>>();
  const std::u16string id = requestId;
  Post(
      [this, entries, landed] {
        for (const auto& [sessionId, times] : entries) {
          std::vector<std::u16string> ids = threads_->LandStarred(sessionId, times);
          if (!ids.empty()) (*landed)[sessionId] = std::move(ids);
        }
      },
      {{"IKavoMessengerUI::OnStarredMessagesResult", [id, landed](IKavoMessengerUI* ui) {
          ui->OnStarredMessagesResult(id.c_str(), 0, *landed);
        }}});
  return true;
}

// Changes the flag without telling the UI; false for an unknown jid or a buddy that is no robot.
bool SimMessenger::SetRobotReady(const std::u16string& jid, bool ready) {
  SimBuddy* buddy = FindBuddy(jid);
  if (!buddy || !buddy->robot) return false;
  buddy->robotReady = ready;
  return true;
}

}  // namespace sim
