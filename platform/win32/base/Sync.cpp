// Critical sections (recursive locks) and thread-local storage.
#include <pthread.h>

#include <new>

#include "win32/WinBase.h"
#include "win32/WinCore.h"

namespace {

pthread_mutex_t* MutexOf(LPCRITICAL_SECTION section) {
  static_assert(sizeof(pthread_mutex_t) <= sizeof(section->Storage),
                "critical section storage too small");
  return reinterpret_cast<pthread_mutex_t*>(section->Storage);
}

}  // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(MutexOf(lpCriticalSection), &attr);
  pthread_mutexattr_destroy(&attr);
  lpCriticalSection->RecursionCount = 0;
  lpCriticalSection->OwningThread = 0;
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD) {
  InitializeCriticalSection(lpCriticalSection);
  return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutex_lock(MutexOf(lpCriticalSection));
  lpCriticalSection->OwningThread = GetCurrentThreadId();
  ++lpCriticalSection->RecursionCount;
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  if (pthread_mutex_trylock(MutexOf(lpCriticalSection)) != 0) return FALSE;
  lpCriticalSection->OwningThread = GetCurrentThreadId();
  ++lpCriticalSection->RecursionCount;
  return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  if (--lpCriticalSection->RecursionCount == 0) lpCriticalSection->OwningThread = 0;
  pthread_mutex_unlock(MutexOf(lpCriticalSection));
}

void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
  pthread_mutex_destroy(MutexOf(lpCriticalSection));
}

// A TLS index is a key of the C library; a new key reads null on every thread.
DWORD TlsAlloc() {
  pthread_key_t key;
  if (pthread_key_create(&key, nullptr) != 0) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return TLS_OUT_OF_INDEXES;
  }
  return static_cast<DWORD>(key);
}

BOOL TlsFree(DWORD dwTlsIndex) {
  if (dwTlsIndex == TLS_OUT_OF_INDEXES ||
      pthread_key_delete(static_cast<pthread_key_t>(dwTlsIndex)) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

BOOL TlsSetValue(DWORD dwTlsIndex, LPVOID lpTlsValue) {
  if (dwTlsIndex == TLS_OUT_OF_INDEXES ||
      pthread_setspecific(static_cast<pthread_key_t>(dwTlsIndex), lpTlsValue) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

LPVOID TlsGetValue(DWORD dwTlsIndex) {
  if (dwTlsIndex == TLS_OUT_OF_INDEXES) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return pthread_getspecific(static_cast<pthread_key_t>(dwTlsIndex));
}
