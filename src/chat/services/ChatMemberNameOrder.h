#pragma once
// A group's members in name order, kept between requests: the member picker asks again at
// every key typed, and each answer is a walk of the kept order instead of a sort.

#include <cstddef>
#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"

namespace ns_kavo_messager {
class IKavoMessenger;
}

class CChatMemberNameOrder {
 public:
  // The indexes of `members` (a group's member list) in name order: members with a buddy
  // before those without, then by the buddy's name without case (screen name, else second
  // name, else JID; a member without a buddy by the JID); equal names keep the list's order.
  // Empty members and `skip` (the user's JID, without case) are left out. Every request
  // checks the kept order against each member's current name, so a member who joined, left
  // or was renamed is never missed; only then is the order sorted again.
  const std::vector<size_t>& Order(ns_kavo_messager::IKavoMessenger* messenger,
                                   const WCHAR* groupId, const ns_kavo_messager::IdList& members,
                                   const Vrel::CStringW& skip);

 private:
  struct Named {
    bool found = false;
    std::u16string name;
  };
  void Sort();

  std::u16string groupId_;
  ns_kavo_messager::IdList members_;
  Vrel::CStringW skip_;
  std::vector<Named> names_;  // one per member, empty for those left out
  std::vector<size_t> order_;
};
