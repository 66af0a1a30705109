#include "chat/services/ChatMemberNameOrder.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "chat/services/ChatNameOrdering.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/NotificationCenter.h"
#include "win32/CaseMap.h"

namespace {

// What a JID sorts by now: its buddy's name, or the JID when the messenger knows no buddy.
// `jid` ends with a null.
std::u16string_view CurrentName(ns_kavo_messager::IKavoMessenger* messenger,
                                std::u16string_view jid, bool& found) {
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger ? messenger->GetBuddyWithJid(jid.data(), 0, 0) : nullptr;
  found = buddy != nullptr;
  return buddy ? std::u16string_view(BuddySortNameText(buddy)) : jid;
}

}  // namespace

const std::vector<size_t>& CChatMemberNameOrder::Order(ns_kavo_messager::IKavoMessenger* messenger,
                                                       std::u16string_view list,
                                                       const ns_kavo_messager::IdList& ids,
                                                       const Vrel::CStringW& skip) {
  // The kept order holds while the list and each listed JID's name are as they were.
  if (list == list_ && skip == skip_ && SameIds(ids) && SameNames(messenger)) return order_;
  list_.assign(list);
  skip_ = skip;
  Keep(messenger, ids);
  Sort();
  return order_;
}

void CChatMemberNameOrder::BeginGather() {
  gatheredSame_ = 0;
  gatheringOwn_ = false;
  gathered_.clear();
}

void CChatMemberNameOrder::Gather(const ns_kavo_messager::IdList& ids) {
  if (!gatheringOwn_) {
    size_t same = 0;
    while (same < ids.size() && gatheredSame_ + same < entries_.size() &&
           IdAt(gatheredSame_ + same) == ids[same])
      ++same;
    if (same == ids.size()) {
      gatheredSame_ += same;
      return;
    }
    // The first difference: what matched so far comes from the kept ids, once.
    gatheringOwn_ = true;
    gathered_.reserve(gatheredSame_ + ids.size());
    for (size_t i = 0; i < gatheredSame_; ++i) gathered_.emplace_back(IdAt(i));
  }
  gathered_.insert(gathered_.end(), ids.begin(), ids.end());
}

const std::vector<size_t>& CChatMemberNameOrder::EndGather(
    ns_kavo_messager::IKavoMessenger* messenger) {
  const bool sameIds = !gatheringOwn_ && gatheredSame_ == entries_.size();
  if (sameIds && list_.empty() && skip_.IsEmpty() && SameNames(messenger)) return order_;
  if (!gatheringOwn_) {
    // Fewer ids than kept, all of them the kept ones so far.
    for (size_t i = 0; i < gatheredSame_; ++i) gathered_.emplace_back(IdAt(i));
  }
  list_.clear();
  skip_.Empty();
  Keep(messenger, gathered_);
  Sort();
  gathered_.clear();
  gatheringOwn_ = false;
  return order_;
}

std::u16string_view CChatMemberNameOrder::IdAt(size_t i) const {
  const size_t begin = IdBegin(i);
  return std::u16string_view(idText_).substr(begin, entries_[i].idEnd - begin);
}

std::u16string_view CChatMemberNameOrder::NameAt(size_t i) const {
  const size_t begin = i ? entries_[i - 1].nameEnd : 0;
  return std::u16string_view(nameText_).substr(begin, entries_[i].nameEnd - begin);
}

bool CChatMemberNameOrder::SameIds(const ns_kavo_messager::IdList& ids) const {
  if (ids.size() != entries_.size()) return false;
  for (size_t i = 0; i < ids.size(); ++i)
    if (IdAt(i) != ids[i]) return false;
  return true;
}

bool CChatMemberNameOrder::SameNames(ns_kavo_messager::IKavoMessenger* messenger) {
  // A buddy is renamed only with a report of the messenger, and every report reaches the
  // module through the hub: while it has carried no notice since the names were read, they
  // are as read, and the request costs no look-up per buddy.
  const uint64_t notices = CNotificationCenter::GetInstance()->NoticeCount();
  if (namesRead_ && messenger == namesMessenger_ && notices == namesNotices_) return true;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& kept = entries_[i];
    if (!kept.listed) continue;
    bool found = false;
    const std::u16string_view name = CurrentName(messenger, IdAt(i), found);
    if (kept.found != found || NameAt(i) != name) return false;
  }
  NoteNamesRead(messenger, notices);
  return true;
}

void CChatMemberNameOrder::NoteNamesRead(ns_kavo_messager::IKavoMessenger* messenger,
                                         uint64_t notices) {
  namesRead_ = true;
  namesMessenger_ = messenger;
  namesNotices_ = notices;
}

// The ids as they are now: which the order lists, and the names of those.
void CChatMemberNameOrder::Keep(ns_kavo_messager::IKavoMessenger* messenger,
                                const ns_kavo_messager::IdList& ids) {
  const uint64_t notices = CNotificationCenter::GetInstance()->NoticeCount();
  heldSkip_ = false;
  entries_.assign(ids.size(), Entry{});
  idText_.clear();
  nameText_.clear();
  std::unordered_set<std::u16string_view> seen;
  if (kind_ == Kind::kBuddies) seen.reserve(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    const std::u16string& id = ids[i];
    Entry& entry = entries_[i];
    idText_ += id;
    entry.idEnd = idText_.size();
    idText_ += u'\0';
    if (!id.empty() && !skip_.IsEmpty() && pt::CompareNoCase(id, skip_.GetString()) == 0)
      heldSkip_ = true;
    else if (!id.empty()) entry.listed = kind_ == Kind::kGroupMembers || seen.insert(id).second;
    if (entry.listed) nameText_ += CurrentName(messenger, IdAt(i), entry.found);
    entry.nameEnd = nameText_.size();
  }
  NoteNamesRead(messenger, notices);
}

void CChatMemberNameOrder::Sort() {
  struct Keyed {
    bool found;
    std::u16string key;
    size_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(entries_.size());
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    if (!entry.listed || (kind_ == Kind::kBuddies && !entry.found)) continue;
    keyed.push_back({entry.found, pt::LowerCase(NameAt(i)), i});
  }
  // Strict weak orderings, as the sort needs: known before unknown, then by the key, and
  // equal keys by their place in the list or, each JID being listed once, by the JID.
  if (kind_ == Kind::kGroupMembers) {
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
      if (a.found != b.found) return a.found;
      return a.key < b.key;
    });
  } else {
    std::sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
      if (a.key != b.key) return a.key < b.key;
      return IdAt(a.index) < IdAt(b.index);
    });
  }
  order_.clear();
  order_.reserve(keyed.size());
  for (const Keyed& entry : keyed) order_.push_back(entry.index);
}
