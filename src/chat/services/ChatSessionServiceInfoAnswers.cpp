// What the chat info panel asks of a session, a group or a person to choose its sections,
// rows and options. Every answer is false (true for the contact actions) while the
// messenger, the group or the buddy it needs is missing.

#include <algorithm>

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"

namespace {

// The group of a non-empty id, null otherwise.
ns_kavo_messager::IMessengerGroup* SiaGroup(CChatSessionService& service, const WCHAR* id) {
  // The empty id is stopped here, so the callers below have just one null result to handle.
  return IsNullOrEmpty(id) ? nullptr : service.GetGroupById(id);
}

}  // namespace

// False does not mean a public channel: an ordinary group, an unknown id and a channel with the
// public mark all give it.
bool CChatSessionService::IsPrivateChannel(const WCHAR* groupId) {
  ns_kavo_messager::IMessengerGroup* group = SiaGroup(*this, groupId);
  return group && group->IsChannel() && !group->HasPublicMark();
}

bool CChatSessionService::IsClosedGroup(const WCHAR* groupId) {
  ns_kavo_messager::IMessengerGroup* group = SiaGroup(*this, groupId);
  return group && group->IsClosed();
}

// Being closed overrides the group's own setting: a closed group that hides starred messages still
// answers false.
bool CChatSessionService::IsStarredSectionHidden(const WCHAR* id) {
  ns_kavo_messager::IMessengerGroup* group = SiaGroup(*this, id);
  return group && group->HidesStarredMessages() && !group->IsClosed();
}

// Needs both the pin feature and a known group; for a one-to-one chat the group lookup finds
// nothing and the answer is false.
bool CChatSessionService::IsPinnedSectionEnabled(const WCHAR* id) {
  return IsPinMessageEnabled() && SiaGroup(*this, id) != nullptr;
}

bool CChatSessionService::IsKnownGroupMember(const WCHAR* groupId, const WCHAR* jid) {
  ns_kavo_messager::IMessengerGroup* group = SiaGroup(*this, groupId);
  return group && !IsNullOrEmpty(jid) && group->QueryMemberState(jid);
}

// Looks for the JID in the group's list of allowed posters. An empty list allows nobody by this
// answer, and roles such as owner are not considered.
bool CChatSessionService::IsAllowedToPost(const WCHAR* groupId, const WCHAR* jid) {
  ns_kavo_messager::IMessengerGroup* group = SiaGroup(*this, groupId);
  if (!group || IsNullOrEmpty(jid)) return false;
  const ns_kavo_messager::IdList& allowed = group->GetAllowedPosters();
  // The JID is made a string so that the search compares text; the match is exact, including case.
  return std::find(allowed.begin(), allowed.end(), std::u16string(jid)) != allowed.end();
}

bool CChatSessionService::CanManageGroup(const WCHAR* groupId) {
  if (!GetMessenger()) return false;
  ns_kavo_messager::IMessengerGroup* group = SiaGroup(*this, groupId);
  if (!group) return false;
  ns_kavo_messager::GroupPropertyRecord record;
  group->GetPropertyRecord(record);
  // The option flag chooses which of the group's two answers counts, and the other is not
  // consulted. With the flag set, a false from GetManageTestB stands even if GetManageTestA would
  // be true.
  return (record.optionFlags & ns_kavo_messager::kGroupOptionManageTestB) != 0
             ? group->GetManageTestB()
             : group->GetManageTestA();
}

bool CChatSessionService::IsMyselfGroupOwner(const WCHAR* groupId) {
  ns_kavo_messager::IMessengerGroup* group = SiaGroup(*this, groupId);
  if (!group) return false;
  const Vrel::CStringW myJid = GetMyJid();
  // An unknown own JID must not match a group whose owner is empty, so it is ruled out before the
  // comparison.
  return !myJid.IsEmpty() && myJid.Compare(group->GetOwnerJid()) == 0;
}

// An unknown person is allowed, and so is a null or empty JID, because GetBuddyByJid returns null
// for them. Just a buddy that is found and not selectable gives false.
bool CChatSessionService::AllowsContactActions(const WCHAR* jid) {
  ns_kavo_messager::IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return !buddy || buddy->IsSelectable();
}

// True once the session has any one of the three notify settings; the questions stop at the first
// yes.
bool CChatSessionService::HasOwnNotifyOption(const WCHAR* sessionId) {
  return IsSessionNotifyAll(sessionId) || IsSessionNotifyMentions(sessionId) ||
         IsSessionNotifyNone(sessionId);
}
