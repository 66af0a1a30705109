#pragma once
// A thread and its id kept together, started with the C runtime and joined once: the GIF
// worker of the chat images and the chat services' background queue hold one each.

#include "win32/WinTypes.h"

struct tagThreadHandle {
  HANDLE hThread = nullptr;
  unsigned nThreadId = 0;
};

// Starts proc(arg) at once with the default security and stack; false, with the record
// left empty, when the thread cannot be made.
bool StartThreadHandle(tagThreadHandle* record, unsigned(WINAPI* proc)(void*), void* arg);
// With a thread in the record: waits for it without limit, closes its handle and clears the
// record. The caller holds no lock the thread may wait for.
void JoinThreadHandle(tagThreadHandle* record);
