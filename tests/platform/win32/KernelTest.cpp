#include <gtest/gtest.h>

#include <atomic>

#include "win32/Win32.h"

namespace {

TEST(Kernel, NamedEventsOpenedTwiceAreOneObject) {
  const char16_t* name = u"Global\\KavoEvt_{EE5C6FAC-183A-44A7-94E6-E2EA0CB3892F}";
  HANDLE first = CreateEventW(nullptr, TRUE, FALSE, name);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  HANDLE second = CreateEventW(nullptr, TRUE, FALSE, name);
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_NE(second, first);
  HANDLE opened = OpenEventW(EVENT_ALL_ACCESS, FALSE, name);
  ASSERT_NE(opened, nullptr);
  HANDLE local =
      CreateEventW(nullptr, TRUE, FALSE, u"KavoEvt_{EE5C6FAC-183A-44A7-94E6-E2EA0CB3892F}");
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);  // the session namespace is another one

  EXPECT_EQ(WaitForSingleObject(second, 0), DWORD(WAIT_TIMEOUT));
  EXPECT_TRUE(SetEvent(first));
  EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(opened, INFINITE), WAIT_OBJECT_0);  // manual reset: stays set
  EXPECT_EQ(WaitForSingleObject(local, 0), DWORD(WAIT_TIMEOUT));
  EXPECT_TRUE(ResetEvent(opened));
  EXPECT_EQ(WaitForSingleObject(first, 0), DWORD(WAIT_TIMEOUT));

  for (HANDLE h : {first, second, opened, local}) EXPECT_TRUE(CloseHandle(h));
  EXPECT_FALSE(CloseHandle(first));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(OpenEventW(EVENT_ALL_ACCESS, FALSE, name), nullptr);  // gone with its last handle
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  HANDLE again = CreateEventW(nullptr, TRUE, FALSE, name);
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  EXPECT_NE(again, first);  // handle values are never reused
  CloseHandle(again);
}

TEST(Kernel, AutoResetEventReleasesOneWaitAndWaitsForManyObjects) {
  HANDLE automatic = CreateEventW(nullptr, FALSE, TRUE, nullptr);
  HANDLE manual = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), DWORD(WAIT_TIMEOUT));
  HANDLE both[] = {automatic, manual};
  SetEvent(manual);
  EXPECT_EQ(WaitForMultipleObjects(2, both, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), DWORD(WAIT_TIMEOUT));
  SetEvent(automatic);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), DWORD(WAIT_TIMEOUT));
  EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(0x7), 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  CloseHandle(automatic);
  CloseHandle(manual);
}

struct Worker {
  HANDLE go;
  DWORD threadId;
};

unsigned WINAPI WaitThenAnswer(void* argument) {
  auto* worker = static_cast<Worker*>(argument);
  worker->threadId = GetCurrentThreadId();
  WaitForSingleObject(worker->go, INFINITE);
  return 7;
}

TEST(Kernel, AThreadHandleWaitsUntilTheThreadEnds) {
  Worker worker{CreateEventW(nullptr, TRUE, FALSE, nullptr), 0};
  unsigned id = 0;
  HANDLE thread =
      reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &WaitThenAnswer, &worker, 0, &id));
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(GetThreadId(thread), id);
  EXPECT_EQ(WaitForSingleObject(thread, 0), DWORD(WAIT_TIMEOUT));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, DWORD(STILL_ACTIVE));
  SetEvent(worker.go);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(worker.threadId, id);
  EXPECT_NE(worker.threadId, GetCurrentThreadId());
  EXPECT_TRUE(CloseHandle(thread));
  CloseHandle(worker.go);
}

TEST(Kernel, CreateThreadCriticalSectionsAndThreadLocalStorage) {
  struct Shared {
    CRITICAL_SECTION lock;
    long counter = 0;
    DWORD slot;
    std::atomic<bool> slotEmptyInThread{false};
  } shared;
  InitializeCriticalSection(&shared.lock);
  shared.slot = TlsAlloc();
  ASSERT_NE(shared.slot, TLS_OUT_OF_INDEXES);
  int mine = 1;
  EXPECT_TRUE(TlsSetValue(shared.slot, &mine));

  auto body = [](LPVOID argument) -> DWORD {
    auto* s = static_cast<Shared*>(argument);
    s->slotEmptyInThread = TlsGetValue(s->slot) == nullptr;
    for (int i = 0; i < 20000; ++i) {
      EnterCriticalSection(&s->lock);
      EnterCriticalSection(&s->lock);  // recursive
      ++s->counter;
      LeaveCriticalSection(&s->lock);
      LeaveCriticalSection(&s->lock);
    }
    return 0;
  };
  DWORD id = 0;
  HANDLE a = CreateThread(nullptr, 0, body, &shared, 0, &id);
  HANDLE b = CreateThread(nullptr, 0, body, &shared, 0, nullptr);
  HANDLE both[] = {a, b};
  EXPECT_NE(id, 0u);
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(shared.counter, 40000);
  EXPECT_TRUE(shared.slotEmptyInThread);
  EXPECT_EQ(TlsGetValue(shared.slot), &mine);
  EXPECT_TRUE(TlsFree(shared.slot));
  DeleteCriticalSection(&shared.lock);
  CloseHandle(a);
  CloseHandle(b);

  LONG value = 5;
  EXPECT_EQ(InterlockedIncrement(&value), 6);
  EXPECT_EQ(InterlockedCompareExchange(&value, 9, 6), 6);
  EXPECT_EQ(value, 9);
}

}  // namespace
