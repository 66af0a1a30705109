#pragma once
// The process's table of kernel-object handles. Handle values are never reused; every
// object that can be waited on reports its state under the one kernel lock, and every
// change of state wakes the waiters.

#include <condition_variable>
#include <memory>
#include <mutex>

#include "win32/WinTypes.h"

namespace pt {

// What a handle names. The object lives while a handle or a waiter holds it; what it owns
// (a descriptor, a name) is released by its destructor.
class CKernelObject {
 public:
  virtual ~CKernelObject() = default;
  // Called with the kernel lock held.
  virtual bool Waitable() const { return false; }
  virtual bool IsSignaled() const { return false; }
  // A wait succeeded on this object (an auto-reset event resets itself).
  virtual void Acquired() {}
};

std::mutex& KernelLock();
// Waiters sleep on this; whoever changes a waitable object's state notifies it.
std::condition_variable& KernelSignal();

HANDLE AddHandle(std::shared_ptr<CKernelObject> object);
std::shared_ptr<CKernelObject> FindHandle(HANDLE handle);
template <class T>
std::shared_ptr<T> FindHandleAs(HANDLE handle) {
  return std::dynamic_pointer_cast<T>(FindHandle(handle));
}
// Removes the handle from the table; answers the object it named (null when unknown).
std::shared_ptr<CKernelObject> TakeHandle(HANDLE handle);

}  // namespace pt
