#pragma once
// The face through which the host delivers module messages to a module it loaded.

#include "win32/WinTypes.h"

namespace Vrel {

class IVrelMessageQueueClient {
 public:
  // Slot 1: the host deletes the whole module object through this face.
  virtual ~IVrelMessageQueueClient() = default;
  // Slot 2: three values the host hands over; a module may ignore them.
  virtual void OnAttach(WPARAM, WPARAM, LPARAM) {}
  // Slot 3: a module message by its narrow name (null is allowed and answered 4).
  virtual LRESULT OnMessage(const char* name, WPARAM value, const void* payload, LPARAM value2) = 0;
  // Slot 4: the module's own id, a narrow constant that lives as long as the module.
  virtual const char* GetModuleId() = 0;
  // Slots 5 to 7: further host requests; a module that has nothing to say answers 0.
  virtual LRESULT OnRequest5(WPARAM, WPARAM, LPARAM, LPARAM, LPARAM) { return 0; }
  virtual LRESULT OnRequest4(WPARAM, WPARAM, LPARAM, LPARAM) { return 0; }
  virtual LRESULT OnRequest1(WPARAM) { return 0; }
};

}  // namespace Vrel
