#pragma once
// A worker thread: CThread starts one that runs an IThread's Run and keeps its handle.

#include "win32/WinBase.h"
#include "win32/WinTypes.h"

namespace Vrel {

class IThread {
 public:
  virtual ~IThread() = default;
  // The thread's body; its answer is the thread's exit code.
  virtual DWORD Run() = 0;
};

class CThread {
 public:
  CThread() = default;
  // Stops the thread (Stop's wait) when it still has one.
  ~CThread();
  CThread(const CThread&) = delete;
  CThread& operator=(const CThread&) = delete;

  // Starts a thread that runs body->Run(). False, and not valid, when none could be made or
  // this object holds a thread already.
  bool Create(IThread* body);
  bool IsValid() const { return m_handle != nullptr; }
  HANDLE GetHandle() const { return m_handle; }
  DWORD GetThreadId() const { return m_threadId; }
  // Lets the thread run on alone: the handle is closed and the object holds none.
  void Detach();
  // Waits up to `milliseconds` for the thread to end, then lets it go. A thread cannot be
  // ended from outside on this platform: one still running then is left running, detached,
  // and the answer is false.
  bool Stop(DWORD milliseconds = 10000);

 private:
  HANDLE m_handle = nullptr;
  DWORD m_threadId = 0;
};

}  // namespace Vrel
