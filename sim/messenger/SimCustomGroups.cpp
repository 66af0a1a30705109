// The simulated messenger's custom contact groups: renames and their results.

#include "sim/messenger/SimMessenger.h"

#include <algorithm>
#include <memory>
#include <string>

#include "host/IKavoMessengerUI.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

constexpr int kScgRenameOperation = 2;

}  // namespace

bool SimMessenger::RenameCustomGroup(const WCHAR* groupId, const WCHAR* name,
                                     std::u16string& requestId) {
  calls_.Add("RenameCustomGroup", groupId, name);
  requestId.clear();
  if (!groupId || !name || !*name) return false;
  const std::u16string id = groupId;
  auto found =
      std::find_if(customGroups_.begin(), customGroups_.end(),
                   [&](const std::unique_ptr<SimBuddyGroup>& g) { return g->Key() == id; });
  if (found == customGroups_.end()) return false;
  requestId = u"group-rename-";
  for (char c : std::to_string(++groupRenameRequests_)) requestId += static_cast<char16_t>(c);
  const int code = failNextGroupRename_;
  failNextGroupRename_ = 0;
  const std::u16string newName = name, request = requestId;
  Post(
      [this, id, newName, code] {
        for (const std::unique_ptr<SimBuddyGroup>& g : customGroups_)
          if (g->Key() == id && code == 0) g->SetName(newName);
      },
      {{"IKavoMessengerUI::OnCustomGroupResult",
        [id, newName, request, code](IKavoMessengerUI* ui) {
          CustomGroupResult result;
          result.code = kScgRenameOperation;
          result.groupId = id;
          result.name = newName;
          result.requestId = request;
          result.result = code;
          ui->OnCustomGroupResult(result);
        }}});
  return true;
}

std::u16string SimMessenger::GetCustomGroupName(const std::u16string& groupId) const {
  for (const std::unique_ptr<SimBuddyGroup>& g : customGroups_)
    if (g->Key() == groupId) return g->GetName();
  return {};
}

}  // namespace sim
