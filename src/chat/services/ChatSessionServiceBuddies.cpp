// What the chat views ask of one buddy or group: names, account states, marks and flags,
// robots and meeting rooms, and the messenger's values they pass on unread. Two buddy lookups are
// in use and they differ for people only the second buddy store knows: the full one (GetBuddyByJid)
// and the direct one, the messenger's own lookup alone.

#include <algorithm>

#include "chat/services/ChatSessionService.h"
#include "host/IKavoBuddyGroup.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerMessage.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;
using ns_kavo_messager::IMessengerGroup;

// The permission query's test for a one-to-one chat.
constexpr int kChatPermissionA = 1;
constexpr int kChatPermissionB = 1;

// The messenger's own lookup; includeNonContacts also finds people outside the contacts.
IMessengerBuddy* DirectLookup(IKavoMessenger* messenger, const WCHAR* jid,
                              int includeNonContacts = 0) {
  return messenger && !IsNullOrEmpty(jid) ? messenger->GetBuddyWithJid(jid, 0, includeNonContacts)
                                          : nullptr;
}

bool IdListHas(const ns_kavo_messager::IdList& ids, const WCHAR* id) {
  return !IsNullOrEmpty(id) && std::find(ids.begin(), ids.end(), std::u16string(id)) != ids.end();
}

bool IsSameJidNoCase(const WCHAR* a, const WCHAR* b) {
  return !IsNullOrEmpty(a) && !IsNullOrEmpty(b) && Vrel::CStringW(a).CompareNoCase(b) == 0;
}

}  // namespace

// ---- names ----

Vrel::CStringW CChatSessionService::GetBuddyDisplayNameByJid(const WCHAR* jid) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  if (!buddy) return Vrel::CStringW();
  for (const WCHAR* name : {buddy->GetScreenName(), buddy->GetSecondName(), buddy->GetThirdName()})
    if (!IsNullOrEmpty(name)) return Vrel::CStringW(name);
  return Vrel::CStringW(buddy->GetJid());
}

Vrel::CStringW CChatSessionService::GetBuddyNameById(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid, 1);
  return buddy ? Vrel::CStringW(buddy->GetScreenName()) : Vrel::CStringW();
}

bool CChatSessionService::GetBuddyItemData(const WCHAR* jid, tagBuddyItemData& data) {
  data.Reset();
  IMessengerBuddy* self = GetMyself();
  IMessengerBuddy* buddy = self && IsSameJidNoCase(self->GetJid(), jid) ? self : GetBuddyByJid(jid);
  if (!buddy) return false;
  for (const WCHAR* name : {buddy->GetScreenName(), buddy->GetSecondName(), buddy->GetEmail()}) {
    if (IsNullOrEmpty(name)) continue;
    data.displayName = name;
    break;
  }
  data.picturePath = buddy->GetLocalPicturePath();
  return true;
}

const Vrel::CStringW& CChatSessionService::GetBuddyText(Vrel::CStringW& text, const WCHAR* jid) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  text = buddy ? buddy->GetBuddyText() : u"";
  return text;
}

bool CChatSessionService::GetScreenNameByJid(const WCHAR* jid, Vrel::CStringW& name, int& isSelf) {
  IMessengerBuddy* self = GetMyself();
  if (self && IsSameJidNoCase(self->GetJid(), jid)) {
    name = self->GetScreenName();
    isSelf = 1;
    return true;
  }
  isSelf = 0;
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  if (!buddy) return false;
  name = buddy->GetScreenName();
  return true;
}

// ---- account states and marks of a buddy ----

bool CChatSessionService::IsBuddyDeactivated(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid);
  return buddy && buddy->GetAccountStatus() == ns_kavo_messager::BuddyAccount_Deactivated;
}

bool CChatSessionService::IsBuddyAlertOn(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid);
  return buddy && buddy->IsAlertOn();
}

bool CChatSessionService::IsBuddyDisabled(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid);
  return buddy && buddy->GetAccountStatus() == ns_kavo_messager::BuddyAccount_Disabled;
}

bool CChatSessionService::IsBuddyExternal(const WCHAR* jid) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return buddy && buddy->IsExternal();
}

int CChatSessionService::GetRequestStatusMode() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->GetRequestStatusMode() : 0;
}

bool CChatSessionService::IsBuddyCrossAccount(const WCHAR* jid) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return buddy && buddy->IsCrossAccount();
}

bool CChatSessionService::IsBotSession(const WCHAR* id) {
  IMessengerBuddy* buddy = GetBuddyByJid(id);
  return buddy && buddy->IsRobot();
}

// A room system's chat is a panel of this kind; a meeting room opens the room page instead,
// so answering for it alone would leave the room-system mode unreachable.
bool CChatSessionService::IsToolbarlessBuddy(const WCHAR* id) {
  IMessengerBuddy* buddy = GetBuddyByJid(id);
  return buddy && (buddy->IsMeetingRoom() || buddy->IsRoomSystem());
}

bool CChatSessionService::IsMyNoteScreenDisabled() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->GetChatValue(IKavoMessenger::Value_MyNoteScreenDisabled) != 0;
}

bool CChatSessionService::IsMessageComment(const WCHAR* sessionId, const WCHAR* messageId) {
  ns_kavo_messager::IMessengerMessage* message = GetMessage(sessionId, messageId);
  return message && message->IsThreadReply();
}

bool CChatSessionService::CanChatWithBuddyJid(const WCHAR* jid) {
  // A peer the messenger does not know is not refused here; the send itself will say.
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return !buddy || buddy->IsChatAllowed();
}

bool CChatSessionService::IsBuddyKindEight(const WCHAR* jid) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return buddy && buddy->GetKindCode() == kBuddyKindTreatedApart;
}

bool CChatSessionService::IsBuddyFlagA(const WCHAR* jid) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return buddy && buddy->GetFlagA();
}

bool CChatSessionService::IsBuddyFlagB(const WCHAR* jid) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return buddy && buddy->GetFlagB();
}

bool CChatSessionService::IsBuddyListExcluded(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid);
  return buddy && buddy->IsListExcluded();
}

bool CChatSessionService::IsBuddyFlagC(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid);
  return buddy && buddy->GetFlagC();
}

bool CChatSessionService::IsBuddyFlagD(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid);
  return buddy && buddy->GetFlagD();
}

bool CChatSessionService::IsBuddyFlagE(const WCHAR* jid) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), jid);
  return buddy && buddy->GetFlagE();
}

bool CChatSessionService::IsBuddyChatEnabled(const WCHAR* jid) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerBuddy* buddy = DirectLookup(messenger, jid);
  return buddy && messenger->QueryChatPermission(jid, kChatPermissionA, kChatPermissionB) &&
         !buddy->GetChatBlockFlag();
}

bool CChatSessionService::IsBuddyChatAllowed(const WCHAR* jid) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  if (IsBuddyChatEnabled(jid)) return true;
  return !IsNullOrEmpty(jid) &&
         messenger->QueryChatPermission(jid, kChatPermissionA, kChatPermissionB);
}

bool CChatSessionService::IsBuddyBlocked(const WCHAR* jid) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(jid)) return false;
  ns_kavo_messager::IKavoBuddyGroup* blocked = messenger->GetBuddyGroupByType(kBlockedBuddyGroup);
  return blocked && blocked->HasBuddy(jid);
}

// ---- groups ----

bool CChatSessionService::IsGroupMarked(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetMarkFlag();
}

bool CChatSessionService::IsGroupFlagA(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetFlagA();
}

bool CChatSessionService::IsGroupFlagB(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetFlagB();
}

bool CChatSessionService::IsGroupFlagC(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetFlagC();
}

bool CChatSessionService::IsGroupFlagBOnly(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetFlagB() && !group->GetFlagC();
}

bool CChatSessionService::IsGroupFlagDOpen(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetFlagD() && !IsPostingRestricted(groupId);
}

bool CChatSessionService::IsGroupFlagE(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetFlagE();
}

bool CChatSessionService::IsGroupFlagG(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  if (!group) return false;
  return group->GetAdminJids().empty() ? group->GetFlagGWithoutAdmins()
                                       : group->GetFlagGWithAdmins();
}

bool CChatSessionService::IsPostingRestricted(const WCHAR* sessionId) {
  IMessengerGroup* group = GetGroupById(sessionId);
  return group && group->IsPostingRestricted();
}

bool CChatSessionService::IsNoticeLinkOffered(const WCHAR* sessionId, int flag) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(sessionId) && messenger->IsNoticeLinkOffered(sessionId, flag);
}

bool CChatSessionService::IsGroupMember(const WCHAR* groupId, const WCHAR* jid) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && IdListHas(group->GetMembers(), jid);
}

Vrel::CStringW CChatSessionService::GetGroupOwner(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group ? Vrel::CStringW(group->GetOwnerJid()) : Vrel::CStringW();
}

bool CChatSessionService::IsGroupOwnerOrAdmin(const WCHAR* jid, const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  if (!group) return false;
  const ns_kavo_messager::IdList& admins = group->GetAdminJids();
  if (!admins.empty() && IdListHas(admins, jid)) return true;
  return IsSameJidNoCase(group->GetOwnerJid(), jid);
}

bool CChatSessionService::IsGroupOptionOn(const WCHAR* sessionId) {
  // Only a group carries the option; everything else, and a missing backend, counts as on.
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || !IsGroup(sessionId)) return true;
  return messenger->IsGroupOptionOn(sessionId);
}

bool CChatSessionService::IsAnyGroupMemberMatching(int value, const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  if (!group) return false;
  const ns_kavo_messager::IdList& members = group->GetMembers();
  if (members.empty()) return QueryMemberPair(value, group->GetGroupId());
  for (const std::u16string& member : members)
    if (!member.empty() && QueryMemberPair(value, member.c_str())) return true;
  return false;
}

int CChatSessionService::GetGroupValueFor(const WCHAR* groupId, int value) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group ? group->GetValueFor(value) : 0;
}

// ---- the messenger's values, passed on ----

int CChatSessionService::GetMessengerCountA() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->GetChatValue(IKavoMessenger::Value_CountA) : 0;
}

int CChatSessionService::GetMessengerCountB() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->GetChatValue(IKavoMessenger::Value_CountB) : 0;
}

bool CChatSessionService::GetMessengerFlagC() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->GetChatValue(IKavoMessenger::Value_FlagC) != 0;
}

int CChatSessionService::QueryMessengerJ() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->GetChatValue(IKavoMessenger::Value_ContactRequestTexts) : 0;
}

void CChatSessionService::SetMessengerPair(int first, int second) {
  DropKeptChatList();
  if (IKavoMessenger* messenger = GetMessenger()) messenger->SetValuePair(first, second);
}

bool CChatSessionService::QueryMemberPair(int value, const WCHAR* id) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->QueryMemberPair(value, id ? id : u"");
}

bool CChatSessionService::IsIdKnownToMessenger(const WCHAR* id) {
  // An empty id is nobody's: the messenger is not even asked.
  if (IsNullOrEmpty(id)) return false;
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->IsConnected() && messenger->IsKnownId(id);
}

// ---- robots and meeting rooms ----
// A robot's chat opens only once the messenger lists or offers its session; until then
// opening it asks the messenger to make it ready.

bool CChatSessionService::IsRoomBuddy(const WCHAR* id) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), id);
  return buddy && buddy->IsMeetingRoom();
}

bool CChatSessionService::IsRobotBuddy(const WCHAR* id) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), id);
  return buddy && buddy->IsRobot();
}

bool CChatSessionService::IsRobotSession(const WCHAR* id) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(id)) return false;
  ns_kavo_messager::IdList robots;
  messenger->GetRobotIds(robots);
  for (const std::u16string& robot : robots)
    if (IsSameJidNoCase(robot.c_str(), id)) return true;
  return false;
}

bool CChatSessionService::IsRobotSessionReady(const WCHAR* id) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerBuddy* buddy = DirectLookup(messenger, id);
  return buddy && messenger->IsRobotSessionOffered(id) &&
         buddy->GetAccountStatus() != ns_kavo_messager::BuddyAccount_Disabled;
}

// ---- the chat list's marks ----

bool CChatSessionService::IsGroupChat(const WCHAR* id) {
  IMessengerGroup* group = IsNullOrEmpty(id) ? nullptr : GetGroupById(id);
  return group && group->IsGroupChat();
}

bool CChatSessionService::IsChannelSession(const WCHAR* id) {
  IMessengerGroup* group = IsNullOrEmpty(id) ? nullptr : GetGroupById(id);
  return group && group->IsChannel();
}

bool CChatSessionService::HasPublicSign(const WCHAR* id) {
  IMessengerGroup* group = IsNullOrEmpty(id) ? nullptr : GetGroupById(id);
  return group && group->HasPublicMark();
}

bool CChatSessionService::IsBroadcastSession(const WCHAR* id) {
  IMessengerGroup* group = IsNullOrEmpty(id) ? nullptr : GetGroupById(id);
  return group && group->IsBroadcast();
}

bool CChatSessionService::IsBuddyHiddenFromChat(const WCHAR* id) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), id);
  return buddy && buddy->IsHiddenFromChat();
}

bool CChatSessionService::IsExcludedBuddy(const WCHAR* id) {
  IMessengerBuddy* buddy = DirectLookup(GetMessenger(), id);
  return buddy && buddy->IsRoomSystem();
}

bool CChatSessionService::IsStarredRowConditional() {
  IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->IsStarredRowConditional();
}
