// Window and thread timers. A timer is a due time, not a queued message: WM_TIMER is made
// when the queue is read and nothing else is waiting, and reading it re-arms the timer.

#include <algorithm>
#include <climits>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

namespace pt::user {

namespace {

// The time stamped is when the message is made, not when the timer fell due. Reads the shared
// cursor, so callers hold the lock.
void FillTimerMessage(const Timer& t, MSG* out) {
  out->hwnd = t.hwnd;
  out->message = WM_TIMER;
  out->wParam = t.id;
  out->lParam = reinterpret_cast<LPARAM>(t.proc);
  out->time = static_cast<DWORD>(pt::ClockNowMs());
  out->pt = D().cursor;
}

}  // namespace

// A peek without `remove` leaves the timer due, so the next read finds it again. Re-arming counts
// from now, not from the old due time: a 100 ms timer due at 1000 but read at 1350 is next due at
// 1450, and the ticks missed between become one message.
bool TakeTimer(ThreadQueue& q, HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  if (!InRange(WM_TIMER, min, max)) return false;
  ULONGLONG now = pt::ClockNowMs();
  const Timer* best =
      q.timers.FirstDue(now, [filter](HWND hwnd) { return MatchesWindowFilter(filter, hwnd); });
  if (!best) return false;
  FillTimerMessage(*best, out);
  if (remove) q.timers.Rearm(best->hwnd, best->id, now + best->period);
  return true;
}

ULONGLONG NextTimerDue(ThreadQueue& q) { return q.timers.NextDue(); }

void DropTimersFor(ThreadQueue& q, HWND hwnd) { q.timers.DropWindow(hwnd); }

std::vector<std::pair<HWND, UINT_PTR>> DueTimersOfThisThread() {
  auto lock = Lock();
  std::vector<std::pair<HWND, UINT_PTR>> out;
  for (const Timer& t : CurrentQueue().timers.DueBy(pt::ClockNowMs()))
    out.emplace_back(t.hwnd, t.id);
  return out;
}

// The pairs from DueTimersOfThisThread are a snapshot, and a procedure run for one timer may kill
// or re-arm another. So each is looked up again here and refused if it is gone or no longer due.
bool TakeDueTimer(HWND hwnd, UINT_PTR id, MSG* out) {
  auto lock = Lock();
  ThreadQueue& q = CurrentQueue();
  ULONGLONG now = pt::ClockNowMs();
  const Timer* t = q.timers.Find(hwnd, id);
  if (!t || t->due > now) return false;
  FillTimerMessage(*t, out);
  q.timers.Rearm(hwnd, id, now + t->period);
  return true;
}

ULONGLONG NextTimerDueOfThisThread() {
  auto lock = Lock();
  return NextTimerDue(CurrentQueue());
}

}  // namespace pt::user

using namespace pt::user;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  auto lock = Lock();
  ThreadQueue* q = nullptr;
  if (hwnd) {
    Window* w = FindLive(hwnd);
    if (!w || w->desktop) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    q = w->queue.get();
  } else {
    q = &CurrentQueue();
  }
  // An elapse of zero is raised to the minimum, so a timer never falls due again at once.
  elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  Desktop& d = D();
  UINT_PTR result = id;
  bool replacing = (hwnd || id) && q->timers.Find(hwnd, id);
  if (!hwnd && !replacing) {
    // Thread timers get an id of their own; the id passed only names one to replace.
    do {
      // The counter is shared by the whole desktop. Zero is skipped because it means failure to
      // the caller, and so are ids this queue still uses after the counter wraps.
      result = d.nextThreadTimerId++;
      if (d.nextThreadTimerId == 0) d.nextThreadTimerId = 1;
    } while (result == 0 || q->timers.HasThreadTimer(result));
  }
  Timer fresh;
  fresh.hwnd = hwnd;
  fresh.id = result;
  fresh.period = elapse;
  fresh.due = pt::ClockNowMs() + elapse;
  fresh.proc = proc;
  fresh.serial = d.nextTimerSerial++;
  q->timers.Set(fresh);
  // A thread already asleep on this queue may have to wake earlier than it had planned.
  q->wake.notify_all();
  // Zero would read as failure, so a window timer set with id 0 reports 1.
  if (hwnd) return id ? id : 1;
  return result;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto lock = Lock();
  ThreadQueue* q = nullptr;
  if (hwnd) {
    Window* w = FindOrFail(hwnd);
    if (!w) return FALSE;
    q = w->queue.get();
  } else {
    q = &CurrentQueue();
  }
  if (!q) return FALSE;
  if (!q->timers.Kill(hwnd, id)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}
