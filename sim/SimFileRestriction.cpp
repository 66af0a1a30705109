#include "sim/SimFileRestriction.h"

#include "win32/Path.h"

namespace sim {

const SimFileRestriction* SimFileRestrictionService::Find(const std::u16string& path) const {
  for (const SimFileRestriction& rule : rules_)
    if (pt::SameTextNoCase(rule.path, path)) return &rule;
  return nullptr;
}

BOOL SimFileRestrictionService::IsRestricted(const WCHAR* path) {
  std::u16string p = path ? path : u"";
  questions_.push_back({"IsRestricted", p});
  const SimFileRestriction* rule = Find(p);
  return rule && rule->restricted;
}

BOOL SimFileRestrictionService::IsSecondaryRestriction(const WCHAR* path) {
  std::u16string p = path ? path : u"";
  questions_.push_back({"IsSecondaryRestriction", p});
  const SimFileRestriction* rule = Find(p);
  return rule && rule->secondary;
}

void SimFileRestrictionService::Set(const std::u16string& path, bool restricted, bool secondary) {
  for (SimFileRestriction& rule : rules_)
    if (pt::SameTextNoCase(rule.path, path)) {
      rule.restricted = restricted;
      rule.secondary = secondary;
      return;
    }
  rules_.push_back({path, restricted, secondary});
}

}  // namespace sim
