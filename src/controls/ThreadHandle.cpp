#include "controls/ThreadHandle.h"

#include "win32/WinBase.h"

bool StartThreadHandle(tagThreadHandle* record, unsigned(WINAPI* proc)(void*), void* arg) {
  if (!record || !proc) return false;
  unsigned id = 0;
  uintptr_t handle = _beginthreadex(nullptr, 0, proc, arg, 0, &id);
  if (handle == 0) return false;
  record->hThread = reinterpret_cast<HANDLE>(handle);
  record->nThreadId = id;
  return true;
}

void JoinThreadHandle(tagThreadHandle* record) {
  if (!record || !record->hThread) return;
  WaitForSingleObject(record->hThread, INFINITE);
  CloseHandle(record->hThread);
  record->hThread = nullptr;
  record->nThreadId = 0;
}
