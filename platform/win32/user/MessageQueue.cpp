// Posting, sending and reading messages. Each thread has one queue with one list per kind;
// reading takes, in order: messages sent from other threads (delivered, not returned),
// posted messages, the quit request, input, WM_PAINT (made from the invalid windows) and
// WM_TIMER (made from the due timers).

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>

#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// The manual-clock thread waits this long (real time) for another thread's post before it
// gives up on a read that could otherwise never end: nothing else can move its clock.
constexpr auto kManualThreadWaitLimit = std::chrono::seconds(5);

thread_local bool t_inCrossThreadSend = false;

MSG MakeMsg(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  MSG m{};
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = static_cast<DWORD>(pt::ClockNowMs());
  m.pt = D().cursor;
  return m;
}

bool IsButtonDown(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
         msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
}

// A click on a window of an inactive top-level window asks it whether to activate and
// whether to keep the click. Returns false when the click is eaten. Mutex held on entry and
// exit; released around the question.
bool MouseActivate(std::unique_lock<std::mutex>& lock, const MSG& m) {
  Window* w = FindLive(m.hwnd);
  if (!w) return false;
  HWND root = RootOf(m.hwnd);
  Window* r = Find(root);
  if (!r || r->messageOnly || root == w->queue->active) return true;
  bool noActivate = (r->exStyle & WS_EX_NOACTIVATE) != 0;
  HWND target = m.hwnd;
  lock.unlock();
  LRESULT answer = SendInternal(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                                MAKELPARAM(HTCLIENT, m.message));
  if (!noActivate && (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT || answer == 0))
    ActivateWindow(root, WA_CLICKACTIVE);
  lock.lock();
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

// The window under the pointer chooses the cursor before it gets the mouse message; nobody
// is asked while a window of the thread holds the capture.
void AskForCursor(std::unique_lock<std::mutex>& lock, const MSG& m) {
  if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST || m.message == WM_MOUSEWHEEL ||
      m.message == WM_MOUSEHWHEEL)
    return;
  if (CurrentQueue().capture || !FindLive(m.hwnd)) return;
  HWND target = m.hwnd;
  lock.unlock();
  SendInternal(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
               MAKELPARAM(HTCLIENT, m.message));
  lock.lock();
}

bool TakeFrom(std::deque<MSG>& list, HWND filter, UINT min, UINT max, bool remove, MSG* out) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    bool match = it->message == WM_QUIT ||
                 (MatchesWindowFilter(filter, it->hwnd) && InRange(it->message, min, max));
    if (!match) continue;
    *out = *it;
    if (remove) list.erase(it);
    return true;
  }
  return false;
}

// Mutex held on entry and exit.
bool Retrieve(std::unique_lock<std::mutex>& lock, HWND filter, UINT min, UINT max, UINT flags,
              MSG* out) {
  bool remove = (flags & PM_REMOVE) != 0;
  for (;;) {
    ThreadQueue& q = CurrentQueue();
    while (!q.sent.empty()) {
      MSG s = q.sent.front();
      q.sent.pop_front();
      Window* w = FindLive(s.hwnd);
      if (!w) continue;
      WNDPROC proc = w->proc;
      lock.unlock();
      bool saved = t_inCrossThreadSend;
      t_inCrossThreadSend = true;
      Deliver(proc, s.hwnd, s.message, s.wParam, s.lParam, false);
      t_inCrossThreadSend = saved;
      lock.lock();
    }
    ThreadQueue& cq = CurrentQueue();
    if (TakeFrom(cq.posted, filter, min, max, remove, out)) break;
    if (cq.quit) {
      *out = MakeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(cq.quitCode), 0);
      if (remove) cq.quit = false;
      break;
    }
    if (TakeFrom(cq.input, filter, min, max, remove, out)) {
      if (!remove) break;
      ApplyInputToKeyState(cq, *out);
      if (IsButtonDown(out->message) && !MouseActivate(lock, *out)) continue;
      AskForCursor(lock, *out);
      break;
    }
    if (TakePaint(cq, filter, min, max, remove, out)) break;
    if (TakeTimer(cq, filter, min, max, remove, out)) break;
    return false;
  }
  CurrentQueue().messageTime = out->time;
  return true;
}

bool PostTo(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto lock = Lock();
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : D().topLevel) {
      Window* w = FindLive(top);
      if (w && w->queue) {
        w->queue->posted.push_back(MakeMsg(top, msg, wParam, lParam));
        w->queue->wake.notify_all();
      }
    }
    return true;
  }
  Window* w = FindLive(hwnd);
  if (!w || !w->queue) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  w->queue->posted.push_back(MakeMsg(hwnd, msg, wParam, lParam));
  w->queue->wake.notify_all();
  return true;
}

void OtherThreadFailure(const char* function, HWND hwnd, UINT msg) {
  SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
  std::string line = std::string(function) + ": window " +
                     std::to_string(reinterpret_cast<uintptr_t>(hwnd)) +
                     " belongs to another thread; message " + std::to_string(msg) + " not sent";
  OutputDebugStringA(line.c_str());
}

// Waits for the calling thread's queue to change, or for the next timer under the real
// clock. Returns false when the manual-clock thread would wait forever.
bool WaitForWork(std::unique_lock<std::mutex>& lock, DWORD limitMs) {
  ThreadQueue& q = CurrentQueue();
  auto realLimit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  bool bounded = limitMs != INFINITE;
  if (ManualClock()) {
    if (ManualClockThread() == GetCurrentThreadId()) {
      auto until = std::chrono::steady_clock::now() + kManualThreadWaitLimit;
      if (bounded && realLimit < until) until = realLimit;
      return q.wake.wait_until(lock, until) == std::cv_status::no_timeout;
    }
    if (bounded) return q.wake.wait_until(lock, realLimit) == std::cv_status::no_timeout;
    q.wake.wait(lock);
    return true;
  }
  ULONGLONG due = NextTimerDue(q);
  auto until = std::chrono::steady_clock::time_point::max();
  if (due != ULLONG_MAX) {
    ULONGLONG now = pt::ClockNowMs();
    until = std::chrono::steady_clock::now() + std::chrono::milliseconds(due > now ? due - now : 0);
  }
  if (bounded && realLimit < until) until = realLimit;
  if (until == std::chrono::steady_clock::time_point::max()) {
    q.wake.wait(lock);
    return true;
  }
  q.wake.wait_until(lock, until);
  return true;
}

}  // namespace

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!hwnd) return PostThreadMessageW(GetCurrentThreadId(), msg, wParam, lParam);
  return PostTo(hwnd, msg, wParam, lParam) ? TRUE : FALSE;
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return PostMessageW(hwnd, msg, wParam, lParam);
}

BOOL PostThreadMessageW(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto lock = Lock();
  ThreadQueue* q = threadId == GetCurrentThreadId() ? &CurrentQueue() : ExistingQueue(threadId);
  if (!q) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  q->posted.push_back(MakeMsg(nullptr, msg, wParam, lParam));
  q->wake.notify_all();
  return TRUE;
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = nullptr;
  {
    auto lock = Lock();
    if (hwnd == HWND_BROADCAST) {
      std::vector<HWND> targets;
      for (HWND top : D().topLevel) {
        Window* w = FindLive(top);
        if (w && w->threadId == GetCurrentThreadId()) targets.push_back(top);
      }
      lock.unlock();
      for (HWND t : targets) SendInternal(t, msg, wParam, lParam);
      return 0;
    }
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    if (w->desktop) return 0;
    if (w->threadId != GetCurrentThreadId()) {
      OtherThreadFailure("SendMessageW", hwnd, msg);
      return 0;
    }
    proc = w->proc;
  }
  return Deliver(proc, hwnd, msg, wParam, lParam, false);
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(hwnd, msg, wParam, lParam);
}

LRESULT SendMessageTimeoutW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT, UINT,
                            PDWORD_PTR result) {
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    if (!w->desktop && w->threadId != GetCurrentThreadId()) {
      OtherThreadFailure("SendMessageTimeoutW", hwnd, msg);
      return 0;
    }
  }
  LRESULT value = SendMessageW(hwnd, msg, wParam, lParam);
  if (result) *result = static_cast<DWORD_PTR>(value);
  return 1;
}

BOOL SendNotifyMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w || !w->queue) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    if (w->threadId != GetCurrentThreadId()) {
      w->queue->sent.push_back(MakeMsg(hwnd, msg, wParam, lParam));
      w->queue->wake.notify_all();
      return TRUE;
    }
  }
  SendMessageW(hwnd, msg, wParam, lParam);
  return TRUE;
}

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
  if (!msg) return FALSE;
  auto lock = Lock();
  return Retrieve(lock, hwnd, filterMin, filterMax, removeMsg, msg) ? TRUE : FALSE;
}

BOOL GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  auto lock = Lock();
  for (;;) {
    if (Retrieve(lock, hwnd, filterMin, filterMax, PM_REMOVE, msg)) return msg->message != WM_QUIT;
    if (!WaitForWork(lock, INFINITE)) {
      // Under the manual clock nothing can arrive on this thread unless another thread
      // posts; rather than hang the test, end the loop as a quit would.
      OutputDebugStringA(
          "GetMessageW: the queue of the manual-clock thread stayed empty; ending the loop");
      *msg = MakeMsg(nullptr, WM_QUIT, 0, 0);
      return FALSE;
    }
  }
}

BOOL WaitMessage() {
  auto lock = Lock();
  MSG m;
  if (Retrieve(lock, nullptr, 0, 0, PM_NOREMOVE, &m)) return TRUE;
  return WaitForWork(lock, INFINITE) ? TRUE : FALSE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD) {
  if (count != 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    OutputDebugStringA("MsgWaitForMultipleObjects: waiting on handles is not supported");
    return WAIT_FAILED;
  }
  auto lock = Lock();
  MSG m;
  if (Retrieve(lock, nullptr, 0, 0, PM_NOREMOVE, &m)) return WAIT_OBJECT_0;
  if (milliseconds == 0) return WAIT_TIMEOUT;
  if (ManualClock() && ManualClockThread() == GetCurrentThreadId() && milliseconds != INFINITE) {
    // The wait cannot block this thread: time passes on the manual clock instead.
    lock.unlock();
    AdvanceManualClockBy(milliseconds);
    lock.lock();
    return Retrieve(lock, nullptr, 0, 0, PM_NOREMOVE, &m) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }
  WaitForWork(lock, milliseconds);
  return Retrieve(lock, nullptr, 0, 0, PM_NOREMOVE, &m) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

// The queue keeps no "seen" marks, so anything waiting counts as available: the flags add
// nothing to the plain wait, whose wake mask is not told apart by kind either.
DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds,
                                  DWORD wakeMask, DWORD flags) {
  if (flags & MWMO_WAITALL) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return WAIT_FAILED;
  }
  return MsgWaitForMultipleObjects(count, handles, FALSE, milliseconds, wakeMask);
}

DWORD GetQueueStatus(UINT flags) {
  auto lock = Lock();
  ThreadQueue& q = CurrentQueue();
  UINT status = 0;
  if (!q.sent.empty()) status |= QS_SENDMESSAGE;
  if (!q.posted.empty() || q.quit) status |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  for (const MSG& m : q.input) {
    if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) status |= QS_KEY;
    else if (m.message == WM_MOUSEMOVE) status |= QS_MOUSEMOVE;
    else status |= QS_MOUSEBUTTON;
  }
  MSG m;
  if (TakePaint(q, nullptr, 0, 0, false, &m)) status |= QS_PAINT;
  if (TakeTimer(q, nullptr, 0, 0, false, &m)) status |= QS_TIMER;
  status &= flags;
  return MAKELONG(status, status);
}

BOOL InSendMessage() { return t_inCrossThreadSend ? TRUE : FALSE; }
DWORD InSendMessageEx(LPVOID) {
  return t_inCrossThreadSend ? (ISMEX_SEND | ISMEX_NOTIFY) : ISMEX_NOSEND;
}

DWORD GetMessageTime() {
  auto lock = Lock();
  return CurrentQueue().messageTime;
}

void PostQuitMessage(int exitCode) {
  auto lock = Lock();
  ThreadQueue& q = CurrentQueue();
  q.quit = true;
  q.quitCode = exitCode;
  q.wake.notify_all();
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  WNDPROC proc = nullptr;
  TIMERPROC timerProc = nullptr;
  uint64_t paintSerial = 0;
  {
    auto lock = Lock();
    if (msg->message == WM_TIMER && msg->lParam) {
      // Only a timer that is still set calls its procedure: a killed timer never fires,
      // and a forged WM_TIMER cannot make us call an arbitrary address.
      ThreadQueue& q = CurrentQueue();
      const Timer* t = q.timers.Find(msg->hwnd, msg->wParam);
      if (t && reinterpret_cast<LPARAM>(t->proc) == msg->lParam) timerProc = t->proc;
      if (!timerProc) return 0;
    } else {
      if (!msg->hwnd) return 0;
      Window* w = FindLive(msg->hwnd);
      if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
      }
      if (w->threadId != GetCurrentThreadId() || w->desktop) return 0;
      proc = w->proc;
      paintSerial = w->paintSerial;
    }
  }
  if (timerProc) {
    timerProc(msg->hwnd, WM_TIMER, msg->wParam, static_cast<DWORD>(pt::ClockNowMs()));
    return 0;
  }
  LRESULT result = Deliver(proc, msg->hwnd, msg->message, msg->wParam, msg->lParam, true);
  if (msg->message == WM_PAINT) {
    auto lock = Lock();
    Window* w = FindLive(msg->hwnd);
    if (w && w->paintPending && w->paintSerial == paintSerial) {
      // A handler that neither painted nor validated would get WM_PAINT forever.
      w->paintPending = false;
      w->erasePending = false;
      w->internalPaint = false;
      OutputDebugStringA(
          "DispatchMessageW: WM_PAINT handled without BeginPaint or ValidateRect; validated");
    }
  }
  return result;
}

UINT RegisterWindowMessageW(LPCWSTR name) {
  if (!name || !*name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto lock = Lock();
  UINT value = UserAtomLocked(pt::WideView(name));
  if (!value) SetLastError(ERROR_NOT_ENOUGH_QUOTA);
  return value;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  bool sys = msg->message == WM_SYSKEYDOWN;
  if (msg->message != WM_KEYDOWN && !sys) {
    return msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP ? TRUE : FALSE;
  }
  WCHAR ch = 0;
  {
    auto lock = Lock();
    BYTE keys[256];
    std::copy(std::begin(CurrentQueue().keys), std::end(CurrentQueue().keys), keys);
    if (sys) keys[VK_MENU] = 0;  // Alt+key gives the key's own character as WM_SYSCHAR
    ch = CharForKey(static_cast<UINT>(msg->wParam), keys);
  }
  if (ch) PostMessageW(msg->hwnd, sys ? WM_SYSCHAR : WM_CHAR, ch, msg->lParam);
  return TRUE;
}
