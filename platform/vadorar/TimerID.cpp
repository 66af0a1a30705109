#include "vadorar/TimerID.h"

#include "win32/Win32.h"

namespace Vrel {

namespace {

// Thread timers: the platform posts WM_TIMER to the starting thread and DispatchMessageW
// calls TimerProc, so the message loop, pump-until-idle and AdvanceClock all drive them.
// The map, not the message, says which object a timer belongs to: once an object stopped
// or died its id is gone and a late WM_TIMER finds nothing.
std::unordered_map<UINT_PTR, CTimerID*>& Timers() {
  thread_local std::unordered_map<UINT_PTR, CTimerID*> timers;
  return timers;
}

void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  auto it = Timers().find(id);
  if (it != Timers().end()) it->second->Fire();
}

}  // namespace

CTimerID::~CTimerID() { Stop(); }

bool CTimerID::Start(UINT elapseMs, CTimerProc* sink, bool repeat) {
  Stop();
  if (!sink) return false;
  UINT_PTR id = SetTimer(nullptr, 0, elapseMs, TimerProc);
  if (id == 0) return false;
  m_systemId = id;
  m_elapse = elapseMs;
  m_repeat = repeat;
  m_sink = sink;
  m_thread = &Timers();
  (*m_thread)[id] = this;
  return true;
}

void CTimerID::Stop() {
  if (!m_systemId) return;
  KillTimer(nullptr, m_systemId);
  m_thread->erase(m_systemId);
  m_systemId = 0;
  m_sink = nullptr;
}

void CTimerID::Fire() {
  CTimerProc* sink = m_sink;
  if (!sink) return;
  // A one-shot timer is over before its sink runs, so the sink sees it stopped and may
  // start it again.
  if (!m_repeat) Stop();
  sink->OnTimer(this);  // may restart, stop or destroy this object: nothing after this
}

}  // namespace Vrel
