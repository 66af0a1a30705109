#include "chat/services/ChatMemberNameOrder.h"

#include <algorithm>
#include <string_view>

#include "chat/services/ChatNameOrdering.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "win32/CaseMap.h"

namespace {

// What a member sorts by now: its buddy's name, or its JID when the messenger knows no buddy.
std::u16string_view CurrentName(ns_kavo_messager::IKavoMessenger* messenger,
                                const std::u16string& jid, bool& found) {
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger ? messenger->GetBuddyWithJid(jid.c_str(), 0, 0) : nullptr;
  found = buddy != nullptr;
  return buddy ? std::u16string_view(BuddySortNameText(buddy)) : std::u16string_view(jid);
}

// An empty member, or the one the order leaves out (compared without case).
bool IsLeftOutMember(const std::u16string& member, const Vrel::CStringW& skip) {
  return member.empty() || (!skip.IsEmpty() && pt::CompareNoCase(member, skip.GetString()) == 0);
}

}  // namespace

const std::vector<size_t>& CChatMemberNameOrder::Order(ns_kavo_messager::IKavoMessenger* messenger,
                                                       const WCHAR* groupId,
                                                       const ns_kavo_messager::IdList& members,
                                                       const Vrel::CStringW& skip) {
  const std::u16string_view group(groupId ? groupId : u"");
  bool same = group == groupId_ && members == members_ && skip == skip_;
  if (!same) {
    groupId_.assign(group);
    members_ = members;
    skip_ = skip;
    names_.assign(members.size(), Named{});
  }
  // Each member's name as it is now; the kept order holds while none changed.
  for (size_t i = 0; i < members.size(); ++i) {
    const std::u16string& member = members[i];
    if (IsLeftOutMember(member, skip)) continue;
    bool found = false;
    const std::u16string_view name = CurrentName(messenger, member, found);
    Named& kept = names_[i];
    if (same && kept.found == found && kept.name == name) continue;
    kept.found = found;
    kept.name.assign(name);
    same = false;
  }
  if (!same) Sort();
  return order_;
}

void CChatMemberNameOrder::Sort() {
  struct Keyed {
    bool found;
    std::u16string key;
    size_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(members_.size());
  for (size_t i = 0; i < members_.size(); ++i) {
    const std::u16string& member = members_[i];
    if (IsLeftOutMember(member, skip_)) continue;
    keyed.push_back({names_[i].found, pt::LowerCase(names_[i].name), i});
  }
  // A strict weak ordering, as the sort needs: known before unknown, then by the key.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    if (a.found != b.found) return a.found;
    return a.key < b.key;
  });
  order_.clear();
  order_.reserve(keyed.size());
  for (const Keyed& entry : keyed) order_.push_back(entry.index);
}
