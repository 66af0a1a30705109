// The group properties the chat info panel edits: a group's description and posting rules,
// read as one record and written back whole.

#include <memory>

#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"

namespace sim {

void SimSession::GetPropertyRecord(ns_kavo_messager::GroupPropertyRecord& record) const {
  record = ns_kavo_messager::GroupPropertyRecord{};
  record.groupId = id_;
  record.name = name;
  record.description = description;
  record.postingMode = postingCode;
  record.allowedPosters = allowedPosters;
  record.optionFlags = flags;
  record.ownerJid = owner;
  record.valueA = valueFor;
}

int SimMessenger::ModifyGroupProperty(const WCHAR* groupId,
                                      const ns_kavo_messager::GroupPropertyRecord& record) {
  calls_.Add("ModifyGroupProperty", groupId, record.description, record.postingMode,
             record.allowedPosters);
  SimSession* group = groupId ? FindGroup(groupId) : nullptr;
  if (!group) return 0;
  if (failNextGroupChange_) {
    failNextGroupChange_ = false;
    return 0;
  }
  group->name = record.name;
  group->description = record.description;
  group->postingCode = record.postingMode;
  group->postingRestricted = record.postingMode != 0;
  group->allowedPosters =
      record.postingMode == 2 ? record.allowedPosters : ns_kavo_messager::IdList{};
  group->flags = record.optionFlags;
  auto result = std::make_shared<ns_kavo_messager::GroupActionResult>();
  result->groupId = group->GetGroupId();
  Post(
      [this, result] {
        result->firstId = selfJid_;
        result->time = NextTime();
      },
      {{"IKavoMessengerUI::OnGroupMembersAdded",
        [result](ns_kavo_messager::IKavoMessengerUI* ui) { ui->OnGroupMembersAdded(*result); }}});
  return 1;
}

}  // namespace sim
