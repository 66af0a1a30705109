// The simulated messenger's answers to the session menus' commands: blocking, contacts
// added and removed, the direct removals and the meeting preparations.

#include <string>
#include <string_view>
#include <vector>

#include "host/IKavoMessengerUI.h"
#include "sim/messenger/SimMessenger.h"

namespace sim {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessengerUI;

// Blocks the known buddies that are not blocked yet and passes over the other JIDs without an
// error. True means that at least one was newly blocked.
bool SimMessenger::BlockBuddies(const IdList& jids) {
  calls_.Add("BlockBuddies", jids);
  IdList blocked;
  for (const std::u16string& jid : jids) {
    SimBuddy* buddy = FindBuddy(jid);
    // A JID listed twice is blocked and reported once, because the first pass has already set the
    // flag.
    if (!buddy || buddy->blocked) continue;
    buddy->blocked = true;
    blocked_.Add(buddy);
    blocked.push_back(jid);
  }
  if (blocked.empty()) return false;
  // The callback holds its own copy of the list, so it does not depend on this local still being
  // there when it runs. It names only the newly blocked buddies.
  Post(nullptr, {{"IKavoMessengerUI::OnBuddiesBlocked",
                  [blocked](IKavoMessengerUI* ui) { ui->OnBuddiesBlocked(blocked); }}});
  return true;
}

bool SimMessenger::AddBuddy(const WCHAR* jid, const WCHAR* note, const WCHAR* mode,
                            const WCHAR* extra) {
  calls_.Add("AddBuddy", jid, note, mode, extra);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  // True means a change: a second call for the same JID finds the contact flag set and returns
  // false. The note, mode and extra texts are only logged.
  if (!buddy || buddy->contact) return false;
  buddy->contact = true;
  return true;
}

bool SimMessenger::RemoveBuddy(const WCHAR* jid, const WCHAR* mode) {
  calls_.Add("RemoveBuddy", jid, mode);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  // The reverse of AddBuddy: only a buddy that is a contact can be removed, and the buddy itself
  // stays known.
  if (!buddy || !buddy->contact) return false;
  buddy->contact = false;
  return true;
}

namespace {
// The one group name that AddBuddyToGroup and RemoveBuddyFromGroup accept, compared exactly, case
// included.
constexpr char16_t kSimAutoAcceptGroup[] = u"AutoAccept";
}  // namespace

bool SimMessenger::AddBuddyToGroup(const WCHAR* jid, const WCHAR* group) {
  calls_.Add("AddBuddyToGroup", jid, group);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  // The null test on group must come before the string_view, which may not be built from a null
  // pointer.
  if (!buddy || !group || std::u16string_view(group) != kSimAutoAcceptGroup || buddy->autoAccepted)
    return false;
  buddy->autoAccepted = true;
  return true;
}

bool SimMessenger::RemoveBuddyFromGroup(const WCHAR* jid, const WCHAR* group) {
  calls_.Add("RemoveBuddyFromGroup", jid, group);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy || !group || std::u16string_view(group) != kSimAutoAcceptGroup || !buddy->autoAccepted)
    return false;
  buddy->autoAccepted = false;
  return true;
}

bool SimMessenger::IsAutoAccepted(const WCHAR* jid) {
  const SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->autoAccepted;
}

bool SimMessenger::HasContactEntry(const WCHAR* jid) {
  const SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  return buddy && buddy->contact;
}

bool SimMessenger::RemoveBuddyDirectly(const WCHAR* jid) {
  calls_.Add("RemoveBuddyDirectly", jid);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  // Needs the JID to be in directRemoval as well, a condition that RemoveBuddy does not have.
  if (!buddy || !buddy->contact || !directRemoval.count(buddy->jid)) return false;
  buddy->contact = false;
  return true;
}

bool SimMessenger::PrepareMeetingWith(const WCHAR* id, int flag) {
  calls_.Add("PrepareMeetingWith", id, flag);
  // Any id of at least one character will do; whether it names a buddy is not looked up.
  return id && *id;
}

}  // namespace sim

namespace sim {

SimBuddyGroup* SimMessenger::FindCustomGroup(const WCHAR* key) const {
  // A null or empty key finds nothing, even if a group had an empty key of its own.
  if (!key || !*key) return nullptr;
  for (const auto& group : customGroups_) {
    std::u16string own;
    group->GetGroupKeyOut(own);
    if (own == key) return group.get();
  }
  return nullptr;
}

// Hands out the id of one group change, or refuses once when failNextGroupChange_ is set. A
// refusal clears that flag, leaves requestId empty and does not move the counter.
bool SimMessenger::TakeGroupChange(std::u16string& requestId) {
  requestId.clear();
  if (failNextGroupChange_) {
    failNextGroupChange_ = false;
    return false;
  }
  requestId = u"group-change-";
  // The counter goes up before use, so from 0 the first id is "group-change-1". Digits are ASCII,
  // so each can be widened by a cast.
  for (char c : std::to_string(++groupChanges_)) requestId += static_cast<char16_t>(c);
  return true;
}

bool SimMessenger::AddBuddiesToCustomGroup(const IdList& jids, const WCHAR* groupKey,
                                           std::u16string& requestId) {
  calls_.Add("AddBuddiesToCustomGroup", jids, groupKey);
  requestId.clear();
  SimBuddyGroup* group = FindCustomGroup(groupKey);
  if (!group) return false;
  // The buddies are collected first and added only after TakeGroupChange agrees, so a refused
  // request leaves the group untouched.
  std::vector<SimBuddy*> buddies;
  for (const std::u16string& jid : jids)
    if (SimBuddy* buddy = FindBuddy(jid); buddy && !group->HasBuddy(jid.c_str()))
      buddies.push_back(buddy);
  // The empty test stands first so that a request with nothing to change uses up neither an id nor
  // a pending failure.
  if (buddies.empty() || !TakeGroupChange(requestId)) return false;
  for (SimBuddy* buddy : buddies) group->Add(buddy);
  return true;
}

bool SimMessenger::MoveBuddiesToCustomGroup(const IdList& jids, const WCHAR* fromKey,
                                            const WCHAR* toKey, std::u16string& requestId) {
  calls_.Add("MoveBuddiesToCustomGroup", jids, fromKey, toKey);
  requestId.clear();
  SimBuddyGroup* from = FindCustomGroup(fromKey);
  SimBuddyGroup* to = FindCustomGroup(toKey);
  // Moving within one group is refused here, before an id is taken.
  if (!from || !to || from == to) return false;
  std::vector<SimBuddy*> buddies;
  for (const std::u16string& jid : jids)
    if (SimBuddy* buddy = FindBuddy(jid); buddy && from->HasBuddy(jid.c_str()))
      buddies.push_back(buddy);
  if (buddies.empty() || !TakeGroupChange(requestId)) return false;
  for (SimBuddy* buddy : buddies) {
    from->Remove(buddy);
    // A buddy may already be in the target group; it then only leaves the source and is not added
    // a second time.
    if (!to->HasBuddy(buddy->jid.c_str())) to->Add(buddy);
  }
  return true;
}

bool SimMessenger::RemoveBuddiesFromCustomGroup(const IdList& jids, const WCHAR* groupKey,
                                                std::u16string& requestId) {
  calls_.Add("RemoveBuddiesFromCustomGroup", jids, groupKey);
  requestId.clear();
  SimBuddyGroup* group = FindCustomGroup(groupKey);
  if (!group) return false;
  std::vector<SimBuddy*> buddies;
  for (const std::u16string& jid : jids)
    if (SimBuddy* buddy = FindBuddy(jid); buddy && group->HasBuddy(jid.c_str()))
      buddies.push_back(buddy);
  // As when adding, nothing leaves the group until the request has its id.
  if (buddies.empty() || !TakeGroupChange(requestId)) return false;
  for (SimBuddy* buddy : buddies) group->Remove(buddy);
  return true;
}

}  // namespace sim
