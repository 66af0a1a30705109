#pragma once
// The simulated host's message-queue service: the backend modules by module id.

#include <map>
#include <string>

#include "host/IVrelMessageQueueService.h"

namespace sim {

class SimServiceContent : public Vrel::IVrelMessageQueueService {
 public:
  // Adds (or replaces) the module under its own id; the caller keeps ownership.
  void AddModule(Vrel::IVrelModule* module);
  void RemoveModule(const char* moduleId);

  Vrel::IVrelModule* QueryModule(const char* moduleId) override;

 private:
  std::map<std::string, Vrel::IVrelModule*> modules_;
};

}  // namespace sim
