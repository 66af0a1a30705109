// The handle table, events, waits and CloseHandle.
#include "win32/base/KernelObject.h"
#include "win32/base/ProcessState.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/Utf.h"

namespace pt {
namespace {

// Its mutex guards only the map and the counter; the state of the objects themselves is under
// KernelLock().
struct HandleTable {
  std::mutex mutex;
  std::map<uintptr_t, std::shared_ptr<CKernelObject>> objects;
  // Starts well above the pseudo handles and steps by 4 as the platform's handles do.
  uintptr_t next = 0x1000;
};

HandleTable& Handles() {
  static HandleTable* table = new HandleTable;  // outlives threads still running at exit
  return *table;
}

// The fields have no lock of their own: callers hold KernelLock() around IsSignaled, Acquired and
// Set.
class CEvent : public CKernelObject {
 public:
  CEvent(bool manual, bool signaled) : manual_(manual), signaled_(signaled) {}
  bool Waitable() const override { return true; }
  bool IsSignaled() const override { return signaled_; }
  // An auto-reset event is used up by the first wait that succeeds; a manual-reset one stays
  // signaled until ResetEvent.
  void Acquired() override {
    if (!manual_) signaled_ = false;
  }
  void Set(bool signaled) { signaled_ = signaled; }

 private:
  bool manual_;
  bool signaled_;
};

// Named events by name; an entry goes when the last handle to its event closes.
std::map<std::u16string, std::weak_ptr<CEvent>>& NamedEvents() {
  static auto* names = new std::map<std::u16string, std::weak_ptr<CEvent>>;
  return *names;
}

// Local\Foo and Foo name the same event; the prefix is matched with its case, and any other prefix
// stays part of the name.
std::u16string ObjectName(LPCWSTR name) {
  std::u16string text(WideView(name));
  // The session namespace is the default one.
  static const std::u16string local = u"Local\\";
  if (text.compare(0, local.size(), local) == 0) text.erase(0, local.size());
  return text;
}

}  // namespace

std::mutex& KernelLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::condition_variable& KernelSignal() {
  static auto* signal = new std::condition_variable;
  return *signal;
}

HANDLE AddHandle(std::shared_ptr<CKernelObject> object) {
  auto& table = Handles();
  std::lock_guard<std::mutex> lock(table.mutex);
  // The first handle is 0x1000, the next 0x1004; the counter never goes back, so a closed handle
  // doesn't come to name a newer object.
  uintptr_t value = table.next;
  table.next += 4;
  table.objects.emplace(value, std::move(object));
  return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<CKernelObject> FindHandle(HANDLE handle) {
  auto& table = Handles();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto it = table.objects.find(reinterpret_cast<uintptr_t>(handle));
  return it == table.objects.end() ? nullptr : it->second;
}

std::shared_ptr<CKernelObject> TakeHandle(HANDLE handle) {
  auto& table = Handles();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto it = table.objects.find(reinterpret_cast<uintptr_t>(handle));
  if (it == table.objects.end()) return nullptr;
  // The reference moves out to the caller, so a last release runs the destructor after the table's
  // mutex is let go.
  auto object = std::move(it->second);
  table.objects.erase(it);
  return object;
}

}  // namespace pt

using pt::CKernelObject;

BOOL CloseHandle(HANDLE hObject) {
  auto object = pt::TakeHandle(hObject);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Objects release what they hold (a descriptor, a name) when their last reference goes;
  // another handle may still name the same object.
  object.reset();
  // The reset above has to come before this sweep: while object still held the event, its entry
  // wouldn't count as expired. An event that a waiter still holds keeps its entry until a later
  // close.
  std::lock_guard<std::mutex> lock(pt::KernelLock());
  std::erase_if(pt::NamedEvents(), [](const auto& entry) { return entry.second.expired(); });
  return TRUE;
}

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCWSTR lpName) {
  {
    std::lock_guard<std::mutex> lock(pt::process::Lock());
    if (pt::process::Get().failCreateEvents > 0) {
      --pt::process::Get().failCreateEvents;
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
  }
  std::u16string name = pt::ObjectName(lpName);
  std::shared_ptr<pt::CEvent> event;
  bool existed = false;
  {
    std::lock_guard<std::mutex> lock(pt::KernelLock());
    if (!name.empty()) {
      auto it = pt::NamedEvents().find(name);
      if (it != pt::NamedEvents().end()) event = it->second.lock();
    }
    if (event) {
      existed = true;
    } else {
      event = std::make_shared<pt::CEvent>(bManualReset != FALSE, bInitialState != FALSE);
      if (!name.empty()) pt::NamedEvents()[name] = event;
    }
  }
  // event has held a reference since before the lock was released, so a named event can't expire
  // before its handle exists.
  HANDLE handle = pt::AddHandle(event);
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

HANDLE OpenEventW(DWORD, BOOL, LPCWSTR lpName) {
  std::u16string name = pt::ObjectName(lpName);
  if (name.empty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::shared_ptr<pt::CEvent> event;
  {
    std::lock_guard<std::mutex> lock(pt::KernelLock());
    auto it = pt::NamedEvents().find(name);
    if (it != pt::NamedEvents().end()) event = it->second.lock();
  }
  if (!event) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  return pt::AddHandle(event);
}

static BOOL SetEventState(HANDLE hEvent, bool signaled) {
  auto event = pt::FindHandleAs<pt::CEvent>(hEvent);
  if (!event) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  {
    // The change is made under the lock that waiters test with, so a waiter either sees it or is
    // already asleep when the notify comes.
    std::lock_guard<std::mutex> lock(pt::KernelLock());
    event->Set(signaled);
  }
  // All waiters share one condition variable, so each must wake and test its own objects; waking a
  // single thread could pick one that waits for something else. A reset can't end a wait, so it
  // wakes nobody.
  if (signaled) pt::KernelSignal().notify_all();
  return TRUE;
}

BOOL SetEvent(HANDLE hEvent) { return SetEventState(hEvent, true); }
BOOL ResetEvent(HANDLE hEvent) { return SetEventState(hEvent, false); }

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                             DWORD dwMilliseconds) {
  if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || !lpHandles) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  // References taken up front keep the objects alive through the wait, even when their handles are
  // closed meanwhile.
  std::vector<std::shared_ptr<CKernelObject>> objects;
  for (DWORD i = 0; i < nCount; ++i) {
    auto object = pt::FindHandle(lpHandles[i]);
    if (!object || !object->Waitable()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    objects.push_back(std::move(object));
  }
  // Index of the object that ends the wait, or -1.
  auto ready = [&]() -> int {
    if (bWaitAll) {
      // Two passes: nothing is acquired until every object is signaled, so a wait for A and B with
      // only A set leaves an auto-reset A signaled.
      for (auto& object : objects)
        if (!object->IsSignaled()) return -1;
      for (auto& object : objects) object->Acquired();
      return 0;
    }
    // The lowest signaled index wins and only that object is acquired: with objects 1 and 2
    // signaled, the answer is WAIT_OBJECT_0 + 1 and object 2 stays signaled.
    for (DWORD i = 0; i < nCount; ++i) {
      if (objects[i]->IsSignaled()) {
        objects[i]->Acquired();
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
  std::unique_lock<std::mutex> lock(pt::KernelLock());
  for (;;) {
    // The state is tested before the deadline, so a timeout of 0 still polls once, and an event
    // set just as time runs out still counts.
    if (int index = ready(); index >= 0) return WAIT_OBJECT_0 + static_cast<DWORD>(index);
    if (dwMilliseconds == INFINITE) {
      pt::KernelSignal().wait(lock);
    } else {
      if (std::chrono::steady_clock::now() >= deadline) return WAIT_TIMEOUT;
      pt::KernelSignal().wait_until(lock, deadline);
    }
  }
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  return WaitForMultipleObjects(1, &hHandle, FALSE, dwMilliseconds);
}
