#include "sim/SimServiceContent.h"

namespace sim {

void SimServiceContent::AddModule(Vrel::IVrelModule* module) {
  if (module && module->GetModuleId()) modules_[module->GetModuleId()] = module;
}

void SimServiceContent::RemoveModule(const char* moduleId) {
  if (moduleId) modules_.erase(moduleId);
}

Vrel::IVrelModule* SimServiceContent::QueryModule(const char* moduleId) {
  if (!moduleId) return nullptr;
  auto it = modules_.find(moduleId);  // ids compare exactly, case included
  return it == modules_.end() ? nullptr : it->second;
}

}  // namespace sim
