// The simulated messenger's suggested contacts: the two lists of the data set and the order
// in which they are shown.

#include <algorithm>
#include <utility>

#include "sim/messenger/SimMessenger.h"

namespace sim {

using namespace ns_kavo_messager;

int SimMessenger::OrderSuggestedContacts(const IdList& ids, IdList& out, int& extra) {
  std::vector<std::pair<LONGLONG, std::u16string>> active;
  IdList without;
  for (const std::u16string& id : ids) {
    if (const SimSession* session = FindSimSession(id))
      active.emplace_back(session->GetActivityTime(), id);
    else without.push_back(id);
  }
  std::stable_sort(active.begin(), active.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  out.clear();
  out.reserve(ids.size());
  for (auto& entry : active) out.push_back(std::move(entry.second));
  out.insert(out.end(), without.begin(), without.end());
  extra = static_cast<int>(active.size());
  return static_cast<int>(out.size());
}

}  // namespace sim
