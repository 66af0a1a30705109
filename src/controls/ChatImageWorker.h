#pragma once
// The process-wide state of the chat images' GIF worker (see ChatImageUI.h for its locks).
// Each pass over the list is counted, and a waiter can sleep until the next one.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>

#include "controls/ThreadHandle.h"
#include "vadorar/Critical.h"
#include "win32/WinTypes.h"

class CChatImageUI;

struct CChatImageWorker {
  std::list<CChatImageUI*> list;
  Vrel::CCritical listLock;
  // Touched by the UI thread only, except that the worker reads the running flag.
  std::atomic<int> count{0};
  std::atomic<bool> running{false};
  tagThreadHandle thread;
  // The blank 1,080 x 1,080 buffer that clears back buffers; made with the first
  // registration, freed with the last.
  HDC hBlankDC = nullptr;
  HGDIOBJ hBlankOld = nullptr;
  HBITMAP hBlankBitmap = nullptr;
  // False only for benchmarks and tests that run the passes on their own thread.
  bool startThread = true;

  void NotePass() {
    {
      std::lock_guard<std::mutex> lock(passMutex);
      ++passes;
    }
    passDone.notify_all();
  }
  std::mutex passMutex;
  std::condition_variable passDone;
  uint64_t passes = 0;
};

CChatImageWorker& ChatImageWorker();
