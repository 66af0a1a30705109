// Threads whose handles are waitable: a wait on the handle is a join.
#include <functional>
#include <thread>

#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/base/KernelObject.h"

namespace pt {
namespace {

class CThreadObject : public CKernelObject {
 public:
  bool Waitable() const override { return true; }
  bool IsSignaled() const override { return finished; }
  // Guarded by the kernel lock.
  DWORD threadId = 0;
  bool finished = false;
  DWORD exitCode = STILL_ACTIVE;
};

// Starts the thread and answers its handle once the thread knows its own id, so the caller
// can read the id at once. autoClose: the handle goes when the thread ends.
HANDLE StartThread(std::function<DWORD()> body, bool autoClose, DWORD* threadId) {
  auto object = std::make_shared<CThreadObject>();
  HANDLE handle = AddHandle(object);
  try {
    std::thread([object, body = std::move(body), autoClose, handle]() {
      {
        std::lock_guard<std::mutex> lock(KernelLock());
        object->threadId = GetCurrentThreadId();
      }
      KernelSignal().notify_all();
      DWORD code = body();
      {
        std::lock_guard<std::mutex> lock(KernelLock());
        object->exitCode = code;
        object->finished = true;
      }
      KernelSignal().notify_all();
      if (autoClose) CloseHandle(handle);
    }).detach();
  } catch (...) {
    TakeHandle(handle);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::unique_lock<std::mutex> lock(KernelLock());
  KernelSignal().wait(lock, [&] { return object->threadId != 0; });
  if (threadId) *threadId = object->threadId;
  return handle;
}

}  // namespace
}  // namespace pt

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE lpStartAddress,
                    LPVOID lpParameter, DWORD dwCreationFlags, LPDWORD lpThreadId) {
  if (!lpStartAddress) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (dwCreationFlags & CREATE_SUSPENDED) {
    OutputDebugStringA("CreateThread: suspended threads are not supported");
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  return pt::StartThread([=] { return lpStartAddress(lpParameter); }, false, lpThreadId);
}

uintptr_t _beginthreadex(void*, unsigned, unsigned(WINAPI* start_address)(void*), void* arglist,
                         unsigned initflag, unsigned* thrdaddr) {
  if (!start_address || (initflag & CREATE_SUSPENDED)) {
    SetLastError(start_address ? ERROR_NOT_SUPPORTED : ERROR_INVALID_PARAMETER);
    return 0;
  }
  DWORD id = 0;
  HANDLE handle =
      pt::StartThread([=] { return static_cast<DWORD>(start_address(arglist)); }, false, &id);
  if (thrdaddr) *thrdaddr = id;
  return reinterpret_cast<uintptr_t>(handle);
}

uintptr_t _beginthread(void(WINAPI* start_address)(void*), unsigned, void* arglist) {
  if (!start_address) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return static_cast<uintptr_t>(-1);
  }
  HANDLE handle = pt::StartThread(
      [=] {
        start_address(arglist);
        return DWORD(0);
      },
      true, nullptr);
  return handle ? reinterpret_cast<uintptr_t>(handle) : static_cast<uintptr_t>(-1);
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
  auto thread = pt::FindHandleAs<pt::CThreadObject>(hThread);
  if (!thread || !lpExitCode) {
    SetLastError(thread ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(pt::KernelLock());
  *lpExitCode = thread->exitCode;
  return TRUE;
}

DWORD GetThreadId(HANDLE Thread) {
  auto thread = pt::FindHandleAs<pt::CThreadObject>(Thread);
  if (!thread) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  std::lock_guard<std::mutex> lock(pt::KernelLock());
  return thread->threadId;
}
