// The simulated messenger's answers to the session menus' commands: blocking, contacts
// added and removed, the direct removals and the meeting preparations.

#include "host/IKavoMessengerUI.h"
#include "sim/messenger/SimMessenger.h"

namespace sim {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessengerUI;

bool SimMessenger::BlockBuddies(const IdList& jids) {
  calls_.Add("BlockBuddies", jids);
  IdList blocked;
  for (const std::u16string& jid : jids) {
    SimBuddy* buddy = FindBuddy(jid);
    if (!buddy || buddy->blocked) continue;
    buddy->blocked = true;
    blocked_.Add(buddy);
    blocked.push_back(jid);
  }
  if (blocked.empty()) return false;
  Post(nullptr, {{"IKavoMessengerUI::OnBuddiesBlocked",
                  [blocked](IKavoMessengerUI* ui) { ui->OnBuddiesBlocked(blocked); }}});
  return true;
}

bool SimMessenger::AddBuddy(const WCHAR* jid, const WCHAR* note, const WCHAR* mode,
                            const WCHAR* extra) {
  calls_.Add("AddBuddy", jid, note, mode, extra);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy || buddy->contact) return false;
  buddy->contact = true;
  return true;
}

bool SimMessenger::RemoveBuddy(const WCHAR* jid, const WCHAR* mode) {
  calls_.Add("RemoveBuddy", jid, mode);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy || !buddy->contact) return false;
  buddy->contact = false;
  return true;
}

bool SimMessenger::RemoveBuddyDirectly(const WCHAR* jid) {
  calls_.Add("RemoveBuddyDirectly", jid);
  SimBuddy* buddy = jid ? FindBuddy(jid) : nullptr;
  if (!buddy || !buddy->contact || !directRemoval.count(buddy->jid)) return false;
  buddy->contact = false;
  return true;
}

bool SimMessenger::PrepareMeetingWith(const WCHAR* id, int flag) {
  calls_.Add("PrepareMeetingWith", id, flag);
  return id && *id;
}

}  // namespace sim
