// Window and thread timers. A timer is a due time, not a queued message: WM_TIMER is made
// when the queue is read and nothing else is waiting, and reading it re-arms the timer.

#include <algorithm>
#include <climits>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

namespace pt::user {

namespace {

bool Earlier(const Timer& a, const Timer& b) {
  return a.due != b.due ? a.due < b.due : a.serial < b.serial;
}

void FillTimerMessage(const Timer& t, MSG* out) {
  out->hwnd = t.hwnd;
  out->message = WM_TIMER;
  out->wParam = t.id;
  out->lParam = reinterpret_cast<LPARAM>(t.proc);
  out->time = static_cast<DWORD>(pt::ClockNowMs());
  out->pt = D().cursor;
}

}  // namespace

bool TakeTimer(ThreadQueue& q, HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  if (!InRange(WM_TIMER, min, max)) return false;
  ULONGLONG now = pt::ClockNowMs();
  Timer* best = nullptr;
  for (auto& t : q.timers) {
    if (t.due > now || !MatchesWindowFilter(filter, t.hwnd)) continue;
    if (!best || Earlier(t, *best)) best = &t;
  }
  if (!best) return false;
  FillTimerMessage(*best, out);
  if (remove) best->due = now + best->period;
  return true;
}

ULONGLONG NextTimerDue(ThreadQueue& q) {
  ULONGLONG next = ULLONG_MAX;
  for (auto& t : q.timers) next = std::min(next, t.due);
  return next;
}

void DropTimersFor(ThreadQueue& q, HWND hwnd) {
  q.timers.erase(std::remove_if(q.timers.begin(), q.timers.end(),
                                [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
                 q.timers.end());
}

std::vector<std::pair<HWND, UINT_PTR>> DueTimersOfThisThread() {
  auto lock = Lock();
  ThreadQueue& q = CurrentQueue();
  ULONGLONG now = pt::ClockNowMs();
  std::vector<Timer> due;
  for (auto& t : q.timers)
    if (t.due <= now) due.push_back(t);
  std::sort(due.begin(), due.end(), Earlier);
  std::vector<std::pair<HWND, UINT_PTR>> out;
  for (auto& t : due) out.emplace_back(t.hwnd, t.id);
  return out;
}

bool TakeDueTimer(HWND hwnd, UINT_PTR id, MSG* out) {
  auto lock = Lock();
  ThreadQueue& q = CurrentQueue();
  ULONGLONG now = pt::ClockNowMs();
  for (auto& t : q.timers) {
    if (t.hwnd != hwnd || t.id != id) continue;
    if (t.due > now) return false;
    FillTimerMessage(t, out);
    t.due = now + t.period;
    return true;
  }
  return false;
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
  elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  Desktop& d = D();
  UINT_PTR result = id;
  Timer* existing = nullptr;
  if (hwnd || id) {
    for (auto& t : q->timers)
      if (t.hwnd == hwnd && t.id == id) existing = &t;
  }
  if (!hwnd && !existing) {
    // Thread timers get an id of their own; the id passed only names one to replace.
    auto used = [q](UINT_PTR candidate) {
      return std::any_of(q->timers.begin(), q->timers.end(),
                         [candidate](const Timer& t) { return !t.hwnd && t.id == candidate; });
    };
    do {
      result = d.nextThreadTimerId++;
      if (d.nextThreadTimerId == 0) d.nextThreadTimerId = 1;
    } while (result == 0 || used(result));
  }
  Timer fresh;
  fresh.hwnd = hwnd;
  fresh.id = result;
  fresh.period = elapse;
  fresh.due = pt::ClockNowMs() + elapse;
  fresh.proc = proc;
  fresh.serial = d.nextTimerSerial++;
  if (existing) *existing = fresh;
  else q->timers.push_back(fresh);
  q->wake.notify_all();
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
  auto it = std::find_if(q->timers.begin(), q->timers.end(),
                         [hwnd, id](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == q->timers.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  q->timers.erase(it);
  return TRUE;
}
