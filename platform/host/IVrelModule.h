#pragma once
// One backend module as the host's message-queue service hands it out: its id and the
// lookup of the classes (interface objects) it offers.

namespace Vrel {

class IVrelModule {
 public:
  virtual ~IVrelModule() = default;
  virtual const char* GetModuleId() = 0;
  // The object the module offers under a class id, or null for a class it does not offer.
  // The pointer is the interface the class id names (cast it to that type only).
  virtual void* QueryClass(const char* classId) = 0;
};

}  // namespace Vrel
