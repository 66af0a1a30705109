// What the chat info panel's description row asks before it lets the user edit a group:
// which wording fits the group, and whether the user manages it.

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"

bool ISessionService::GetGroupKindFlag(const WCHAR* groupId) {
  ns_kavo_messager::IMessengerGroup* group = groupId && *groupId ? GetGroupById(groupId) : nullptr;
  return group && group->IsGroupChat();
}

bool ISessionService::CanManageGroup(const WCHAR* groupId) {
  if (!groupId || !*groupId || !GetMessenger()) return false;
  ns_kavo_messager::IMessengerGroup* group = GetGroupById(groupId);
  ns_kavo_messager::IMessengerBuddy* self = GetMyself();
  if (!group || !self || !self->GetJid() || !*self->GetJid()) return false;
  ns_kavo_messager::GroupPropertyRecord record;
  group->GetPropertyRecord(record);
  if (!record.ownerJid.empty() &&
      Vrel::CStringW(record.ownerJid.c_str()).CompareNoCase(self->GetJid()) == 0)
    return true;
  return IsGroupOwnerOrAdmin(self->GetJid(), groupId);
}
