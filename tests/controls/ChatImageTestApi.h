#pragma once
// Test access to chat images and their GIF worker: the buffers, the frame the front buffer
// shows, the worker's list and thread, and its passes (waited for, or run on the test's
// thread while the worker thread is switched off).

#include <chrono>
#include <cstdint>
#include <mutex>

#include "controls/ChatImageUI.h"
#include "controls/ChatImageWorker.h"

class ChatImageTestApi {
 public:
  static const Skarn::CTKImage& Picture(const CChatImageUI& c) { return c.m_picture; }
  static SIZE PictureSize(const CChatImageUI& c) { return {c.m_nPicWidth, c.m_nPicHeight}; }
  static int LoadMode(const CChatImageUI& c) { return c.m_nLoadMode; }
  static bool TimerArmed(const CChatImageUI& c) { return c.m_bTimerArmed; }
  static bool Animating(const CChatImageUI& c) { return c.m_nAnimating.load() != 0; }
  static bool Registered(const CChatImageUI& c) { return c.m_nRegistered != 0; }
  static bool InView(const CChatImageUI& c) { return c.m_bInView.load(); }
  static UINT State(const CChatImageUI& c) { return c.m_uState; }
  static bool IsEmptySignShown(const CChatImageUI& c) { return c.IsEmptySignShown(); }
  static HBITMAP FrontBitmap(const CChatImageUI& c) { return c.m_front.hBitmap; }
  static RECT FrontRect(const CChatImageUI& c) { return c.m_front.rc; }
  static RECT BackRect(const CChatImageUI& c) { return c.m_back.rc; }

  static int RegisteredCount() { return ChatImageWorker().count.load(); }
  static size_t ListSize() {
    Vrel::CCriticalGuard lock(ChatImageWorker().listLock);
    return ChatImageWorker().list.size();
  }
  static bool WorkerRunning() { return ChatImageWorker().running.load(); }
  static bool HasWorkerThread() { return ChatImageWorker().thread.hThread != nullptr; }
  static bool HasBlankBuffer() { return ChatImageWorker().hBlankDC != nullptr; }

  // Off: registrations start no thread, and the test runs the passes itself.
  static void SetWorkerThread(bool on) { ChatImageWorker().startThread = on; }
  static bool RunPass() { return CChatImageUI::RunGifPass(); }

  static uint64_t Passes() {
    std::lock_guard<std::mutex> lock(ChatImageWorker().passMutex);
    return ChatImageWorker().passes;
  }
  // Waits until the worker finished `count` passes after `since` (a value of Passes()). The
  // bound only keeps a broken worker from hanging the run; a healthy one takes 20 ms a pass.
  static bool WaitForPasses(uint64_t since, uint64_t count) {
    CChatImageWorker& w = ChatImageWorker();
    std::unique_lock<std::mutex> lock(w.passMutex);
    return w.passDone.wait_for(lock, std::chrono::seconds(30),
                               [&] { return w.passes >= since + count; });
  }
};
