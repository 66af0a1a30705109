#include "sim/SimGroupMemberReader.h"

#include "sim/SlotPost.h"

namespace sim {

using ns_kavo_messager::AsynReadGroupMemberUICallback;

SimGroupMemberReader::SimGroupMemberReader(const SimMessengerData& data)
    : alive_(std::make_shared<int>(0)) {
  for (const SimSessionData& s : data.sessions)
    if (s.group) groups_[s.id] = s.members;
}

SimGroupMemberReader::~SimGroupMemberReader() = default;

const std::vector<std::u16string>* SimGroupMemberReader::Members(
    const std::u16string& groupId) const {
  auto it = groups_.find(groupId);
  return it == groups_.end() ? nullptr : &it->second;
}

int SimGroupMemberReader::ReadMembers(const std::u16string& groupId) {
  if (!groups_.count(groupId)) return 0;
  const int request = ++lastRequest_;
  // The load lands with its answer, just before the callback hears of it.
  PostToSlot<AsynReadGroupMemberUICallback>(
      callback_, alive_,
      {{"AsynReadGroupMemberUICallback::OnGroupMembersRead",
        [this, request, groupId](AsynReadGroupMemberUICallback* ui) {
          if (loaded_) loaded_(groupId);
          ui->OnGroupMembersRead(request);
        }}});
  return request;
}

}  // namespace sim
