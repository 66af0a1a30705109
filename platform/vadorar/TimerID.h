#pragma once
// A timer of the common library on the one clock (see win32 timers): started for a period
// with a sink, repeating until stopped or firing once. Starting a running timer stops it
// first; a destroyed timer never fires. The timer belongs to the thread that started it.

#include <unordered_map>

#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

namespace Vrel {

class CTimerID {
 public:
  CTimerID() = default;
  ~CTimerID();
  CTimerID(const CTimerID&) = delete;
  CTimerID& operator=(const CTimerID&) = delete;

  // false when the platform refused the timer (no sink, or no timer available).
  bool Start(UINT elapseMs, CTimerProc* sink, bool repeat = true);
  bool Set(UINT elapseMs, CTimerProc* sink, bool repeat = true) {
    return Start(elapseMs, sink, repeat);
  }
  void Stop();
  void Kill() { Stop(); }

  bool IsRunning() const { return m_systemId != 0; }
  UINT GetElapse() const { return m_elapse; }
  bool IsRepeating() const { return m_repeat; }

  // Called by the thread's timer dispatch.
  void Fire();

 private:
  UINT_PTR m_systemId = 0;
  UINT m_elapse = 0;
  bool m_repeat = true;
  CTimerProc* m_sink = nullptr;
  std::unordered_map<UINT_PTR, CTimerID*>* m_thread = nullptr;  // the starting thread's timers
};

}  // namespace Vrel
