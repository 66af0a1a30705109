// The simulated messenger's answers for the chat list's search: the shortest key the
// directory search takes, the session search and the order of a result set.

#include <algorithm>

#include "sim/messenger/SimMessenger.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

bool SimHolds(std::u16string_view text, const std::u16string& lowered) {
  return SimLowered(text).find(lowered) != std::u16string::npos;
}

}  // namespace

void SimMessenger::SearchSessions(const WCHAR* key, IdList& out, const WCHAR* label) {
  out.clear();
  const std::u16string lowered = SimLowered(key ? key : u"");
  if (lowered.empty()) return;
  for (const auto& [id, session] : sessions_)
    if (session->IsGroup() && (SimHolds(session->name, lowered) || SimHolds(id, lowered)))
      out.push_back(id);
  const SimBuddy* self = buddies_.Get(selfJid_);
  if (!selfJid_.empty() &&
      (SimHolds(label ? label : u"", lowered) || (self && SimHolds(self->screenName, lowered))))
    out.push_back(selfJid_);
}

void SimMessenger::SortSearchResult(const WCHAR* key, const IdSet& ids, IdList& out) {
  const std::u16string lowered = SimLowered(key ? key : u"");
  auto begins = [&](const std::u16string& id) {
    std::u16string name;
    if (const SimBuddy* buddy = buddies_.Get(id)) name = buddy->screenName;
    else if (const SimSession* session = FindSimSession(id)) name = session->name;
    return SimLowered(name).rfind(lowered, 0) == 0;
  };
  out.assign(ids.begin(), ids.end());
  std::stable_partition(out.begin(), out.end(), begins);
}

}  // namespace sim
