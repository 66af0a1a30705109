#pragma once
// Member and buddy lists in name order, kept between requests: the member picker asks again
// at every key typed, and each answer is a walk of the kept order instead of a sort.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"

namespace ns_kavo_messager {
class IKavoMessenger;
}

class CChatMemberNameOrder {
 public:
  enum class Kind {
    // A group's member list: members with a buddy before those without (a member without a
    // buddy by the JID); equal names keep the list's order; the left-out JID is skipped.
    kGroupMembers,
    // JIDs gathered from several lists: each JID once (its first place), only those with a
    // buddy; equal names by JID.
    kBuddies,
  };

  explicit CChatMemberNameOrder(Kind kind = Kind::kGroupMembers) : kind_(kind) {}

  // The indexes of `ids` in name order: by the buddy's name without case (screen name, else
  // second name, else JID), as the kind says. Empty JIDs and `skip` (the user's JID, without
  // case) are left out. `list` names the list the ids come from. Every request checks the
  // kept order against the ids, and against each JID's current name once the hub has carried
  // a notice since the names were read (a rename comes with a report), so a JID that came,
  // went or was renamed is never missed; only then is the order sorted again.
  const std::vector<size_t>& Order(ns_kavo_messager::IKavoMessenger* messenger,
                                   std::u16string_view list, const ns_kavo_messager::IdList& ids,
                                   const Vrel::CStringW& skip);
  // Whether the last order's ids held `skip` (without case).
  bool HeldSkip() const { return heldSkip_; }

  // The same order for ids that arrive list by list, with no list name and nothing skipped:
  // each list is compared with the kept ids as it comes, so while they are the ones kept
  // nothing is copied; the first that differs starts a gathering of its own.
  void BeginGather();
  void Gather(const ns_kavo_messager::IdList& ids);
  const std::vector<size_t>& EndGather(ns_kavo_messager::IKavoMessenger* messenger);
  // The id at `index` of the last order's ids.
  std::u16string_view IdAt(size_t i) const;

 private:
  // What the order knows of one id; its texts sit in the order's two texts, one after the
  // other, so a request reads them in line. Each id ends with a null there, so that it can
  // be handed to the messenger as it is.
  struct Entry {
    size_t idEnd = 0;  // before the id's null
    size_t nameEnd = 0;
    bool listed = false;  // neither empty, skipped nor a repeat
    bool found = false;
  };
  bool SameIds(const ns_kavo_messager::IdList& ids) const;
  bool SameNames(ns_kavo_messager::IKavoMessenger* messenger);
  void NoteNamesRead(ns_kavo_messager::IKavoMessenger* messenger, uint64_t notices);
  void Keep(ns_kavo_messager::IKavoMessenger* messenger, const ns_kavo_messager::IdList& ids);
  void Sort();
  size_t IdBegin(size_t i) const { return i ? entries_[i - 1].idEnd + 1 : 0; }
  std::u16string_view NameAt(size_t i) const;

  Kind kind_;
  std::u16string list_;
  Vrel::CStringW skip_;
  bool heldSkip_ = false;
  std::vector<Entry> entries_;  // one per id
  std::u16string idText_;
  std::u16string nameText_;
  std::vector<size_t> order_;
  // When the kept names were last read from the messenger: its hub notice count then.
  bool namesRead_ = false;
  const ns_kavo_messager::IKavoMessenger* namesMessenger_ = nullptr;
  uint64_t namesNotices_ = 0;
  // The gathering under way: how many of the kept ids the lists so far matched, or, once
  // one differed, every id they gave.
  size_t gatheredSame_ = 0;
  bool gatheringOwn_ = false;
  ns_kavo_messager::IdList gathered_;
};
