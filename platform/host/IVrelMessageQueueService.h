#pragma once
// The host's message-queue service as a module sees it: the lookup of the backend modules
// by module id. VrelMQ_GetService (vadorar/MessageQueue.h) hands it out.

#include "host/IVrelModule.h"

namespace Vrel {

class IVrelMessageQueueService {
 public:
  virtual ~IVrelMessageQueueService() = default;
  // The module of that id, or null when the host has none (also for a null id).
  virtual IVrelModule* QueryModule(const char* moduleId) = 0;
};

// The class `classId` of module `moduleId` as a T, or null when a link is missing.
template <class T>
T* QueryModuleClass(IVrelMessageQueueService* service, const char* moduleId, const char* classId) {
  if (!service) return nullptr;
  IVrelModule* module = service->QueryModule(moduleId);
  return module ? static_cast<T*>(module->QueryClass(classId)) : nullptr;
}

}  // namespace Vrel

// Module ids of the host's backend modules and of this module.
inline constexpr char kModuleId_PTApp[] = "com.kavous.module.PTApp";
inline constexpr char kModuleId_ConfApp[] = "com.kavous.module.ConfApp";
inline constexpr char kModuleId_WebService[] = "com.Yalder.module.WebService";
inline constexpr char kModuleId_PTUI[] = "com.Yalder.module.PTUI";
