// The messenger's group list by index, its group search by name and the directory's people
// search, which the notification dialogs use.

#include "sim/messenger/SimMessenger.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

// Only `text` is lowered here, so the caller must pass `lowered` already in lower case. An empty
// key matches every text.
bool SimDirectoryHolds(const std::u16string& text, const std::u16string& lowered) {
  return SimLowered(text).find(lowered) != std::u16string::npos;
}

}  // namespace

void SimMessenger::ListKnownGroups(IdList& ids) const {
  ids.clear();
  for (const auto& [id, session] : sessions_)
    if (session->IsGroup()) ids.push_back(id);
}

// Takes a fresh snapshot of the group ids for GetGroupAt to index. While that snapshot is not
// empty, a group added later has no index until the next count.
int SimMessenger::GetGroupCount() {
  ListKnownGroups(groupsByIndex_);
  return static_cast<int>(groupsByIndex_.size());
}

IMessengerGroup* SimMessenger::GetGroupAt(int index) {
  if (groupsByIndex_.empty()) ListKnownGroups(groupsByIndex_);
  if (index < 0 || static_cast<size_t>(index) >= groupsByIndex_.size()) return nullptr;
  // The snapshot keeps ids, not pointers, so the group is looked up again on each call.
  return FindGroup(groupsByIndex_[static_cast<size_t>(index)].c_str());
}

// Null or empty text lists every group whose name is not null. The third argument is ignored, and
// finding nothing still returns true.
bool SimMessenger::SearchGroups(const WCHAR* text, IdList& ids, const WCHAR*) {
  ids.clear();
  const std::u16string lowered = SimLowered(text ? text : u"");
  IdList groups;
  ListKnownGroups(groups);
  for (const std::u16string& id : groups) {
    const SimSession* group = FindGroup(id.c_str());
    const WCHAR* name = group ? group->GetGroupName() : nullptr;
    if (name && SimDirectoryHolds(name, lowered)) ids.push_back(id);
  }
  return true;
}

// The main store wins when both stores hold the JID.
SimBuddy* SimMessenger::FindDirectoryBuddy(const std::u16string& jid) {
  if (SimBuddy* buddy = FindBuddy(jid.c_str())) return buddy;
  for (const auto& buddy : secondStore_.buddies)
    if (buddy->jid == jid) return buddy.get();
  return nullptr;
}

bool SimMessenger::SearchDirectory(const WCHAR* text) {
  calls_.Add("SearchDirectory", text ? text : u"");
  // A refused search has already been recorded in `calls_`, but it posts no result event and
  // leaves the previous answer in place.
  if (!text || !*text || !connected_) return false;
  std::u16string key(text);
  // Both lambdas capture their own copy of the key, so neither relies on the caller's buffer.
  Post(
      [this, key] {
        const std::u16string lowered = SimLowered(key);
        secondStore_.keyword = key;
        secondStore_.answer.clear();
        for (const std::u16string& jid : directory_) {
          // A directory JID that neither store knows is skipped.
          SimBuddy* buddy = FindDirectoryBuddy(jid);
          if (buddy && (SimDirectoryHolds(buddy->screenName, lowered) ||
                        SimDirectoryHolds(buddy->jid, lowered)))
            secondStore_.answer.push_back(buddy);
        }
      },
      {{"IKavoMessengerUI::OnDirectorySearchResult",
        [key](IKavoMessengerUI* ui) { ui->OnDirectorySearchResult(key.c_str(), 0); }}});
  return true;
}

}  // namespace sim
