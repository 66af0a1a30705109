// Keyboard and mouse state and injected input. The asynchronous state changes when input
// is injected; a thread's own state (GetKeyState) changes as it reads the input, so a key
// handler sees the modifiers that were down when its key was pressed.

#include <algorithm>

#include "win32/WinCore.h"
#include "win32/WinRes.h"
#include "win32/res/IconStore.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// How a key appears in a message: `generic` goes into wParam, while `scan` and `extended` go into
// lParam and are what still tells left from right there.
struct ScanInfo {
  UINT generic;
  WORD scan;
  bool extended;
};

ScanInfo Scan(UINT vk) {
  switch (vk) {
    case VK_LSHIFT: return {VK_SHIFT, 0x2A, false};
    case VK_RSHIFT: return {VK_SHIFT, 0x36, false};
    case VK_SHIFT: return {VK_SHIFT, 0x2A, false};
    case VK_LCONTROL: return {VK_CONTROL, 0x1D, false};
    case VK_RCONTROL: return {VK_CONTROL, 0x1D, true};
    case VK_CONTROL: return {VK_CONTROL, 0x1D, false};
    case VK_LMENU: return {VK_MENU, 0x38, false};
    case VK_RMENU: return {VK_MENU, 0x38, true};
    case VK_MENU: return {VK_MENU, 0x38, false};
  }
  bool ext = (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE;
  // Keys other than the modifiers carry their virtual-key code in the scan field, so 'A' gets
  // 0x41.
  return {vk, static_cast<WORD>(vk & 0xFF), ext};
}

// The left/right key a generic modifier message stands for.
UINT Specific(UINT generic, LPARAM lParam) {
  WORD scan = static_cast<WORD>((lParam >> 16) & 0xFF);
  bool ext = (lParam >> 24) & 1;
  switch (generic) {
    // The right Shift is not an extended key, so only its scan code tells it apart; Control and
    // Alt are told apart by the extended bit.
    case VK_SHIFT: return scan == 0x36 ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return ext ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return ext ? VK_RMENU : VK_LMENU;
  }
  return 0;
}

// The sided key to record beside the generic one, or 0 for a key that is no modifier. A side named
// by the caller is kept; a generic code takes its side from the scan data, so VK_CONTROL with the
// extended flag gives VK_RCONTROL.
UINT SpecificFor(UINT vk, const ScanInfo& s) {
  if (s.generic != VK_SHIFT && s.generic != VK_CONTROL && s.generic != VK_MENU) return 0;
  if (vk != s.generic) return vk;
  return Specific(s.generic, (static_cast<LPARAM>(s.scan) << 16) | (s.extended ? (1 << 24) : 0));
}

void SetState(BYTE* keys, UINT vk, bool down) {
  if (vk > 0xFF) return;
  // Bit 0x80 means down and bit 1 is the toggle, which flips only when the key goes from up to
  // down, so auto-repeat leaves it alone. From 0x00 a press gives 0x81, a repeat 0x81, the release
  // 0x01 and the next press 0x80.
  if (down && !(keys[vk] & 0x80)) keys[vk] ^= 1;
  keys[vk] = static_cast<BYTE>((keys[vk] & 1) | (down ? 0x80 : 0));
}

void SetKeyWithPair(BYTE* keys, UINT generic, UINT specific, bool down) {
  SetState(keys, specific ? specific : generic, down);
  if (!specific) return;
  UINT other = 0;
  switch (specific) {
    case VK_LSHIFT: other = VK_RSHIFT; break;
    case VK_RSHIFT: other = VK_LSHIFT; break;
    case VK_LCONTROL: other = VK_RCONTROL; break;
    case VK_RCONTROL: other = VK_LCONTROL; break;
    case VK_LMENU: other = VK_RMENU; break;
    case VK_RMENU: other = VK_LMENU; break;
  }
  // The generic key stays down while either side is held: with both Shifts down, releasing the
  // left one clears VK_LSHIFT but leaves VK_SHIFT down. The specific key must be set first, and
  // the other side is only read.
  SetState(keys, generic, down || (keys[other] & 0x80));
}

WPARAM MouseKeys(const BYTE* keys) {
  WPARAM k = 0;
  if (keys[VK_LBUTTON] & 0x80) k |= MK_LBUTTON;
  if (keys[VK_RBUTTON] & 0x80) k |= MK_RBUTTON;
  if (keys[VK_MBUTTON] & 0x80) k |= MK_MBUTTON;
  if (keys[VK_SHIFT] & 0x80) k |= MK_SHIFT;
  if (keys[VK_CONTROL] & 0x80) k |= MK_CONTROL;
  return k;
}

// A disabled ancestor blocks input as much as the window's own style does. Owners are not
// followed, and the desktop mutex must be held for Find.
bool Disabled(const Window* w) {
  for (; w; w = w->parent ? Find(w->parent) : nullptr)
    if (w->style & WS_DISABLED) return true;
  return false;
}

// The caller holds the mutex and has checked that the window has a queue. The notification wakes a
// thread waiting for messages.
void PushInput(Window* w, const MSG& m) {
  w->queue->input.push_back(m);
  w->queue->wake.notify_all();
}

}  // namespace

namespace pt::user {

// Translates a key using the given 256-byte state; 0 means the key makes no character.
WCHAR CharForKey(UINT vk, const BYTE* keys) {
  bool shift = keys[VK_SHIFT] & 0x80, ctrl = keys[VK_CONTROL] & 0x80, alt = keys[VK_MENU] & 0x80;
  bool caps = keys[VK_CAPITAL] & 1;
  // Control alone turns letters into control codes, so Ctrl+C gives 3. With Alt held as well, the
  // key falls through to the ordinary tables below.
  if (ctrl && !alt) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>(vk - 'A' + 1);
    switch (vk) {
      case VK_BACK: return 0x7F;
      case VK_RETURN: return 0x0A;
      case VK_ESCAPE: return 0x1B;
      case VK_SPACE: return u' ';
    }
    return 0;
  }
  // Shift and Caps Lock cancel each other out for letters: either alone gives upper case, both
  // together lower case. Digits and punctuation look at Shift only.
  if (vk >= 'A' && vk <= 'Z') return static_cast<WCHAR>((shift != caps) ? vk : vk + 32);
  // The string is indexed by the digit's value, so Shift+2 picks index 2, '@'.
  if (vk >= '0' && vk <= '9') return shift ? u")!@#$%^&*("[vk - '0'] : static_cast<WCHAR>(vk);
  if (vk >= 0x60 && vk <= 0x69) return static_cast<WCHAR>(u'0' + (vk - 0x60));
  switch (vk) {
    case VK_SPACE: return u' ';
    case VK_RETURN: return u'\r';
    case VK_TAB: return u'\t';
    case VK_BACK: return 0x08;
    case VK_ESCAPE: return 0x1B;
    case 0x6A: return u'*';
    case 0x6B: return u'+';
    case 0x6D: return u'-';
    case 0x6E: return u'.';
    case 0x6F: return u'/';
    case 0xBA: return shift ? u':' : u';';
    case 0xBB: return shift ? u'+' : u'=';
    case 0xBC: return shift ? u'<' : u',';
    case 0xBD: return shift ? u'_' : u'-';
    case 0xBE: return shift ? u'>' : u'.';
    case 0xBF: return shift ? u'?' : u'/';
    case 0xC0: return shift ? u'~' : u'`';
    case 0xDB: return shift ? u'{' : u'[';
    case 0xDC: return shift ? u'|' : u'\\';
    case 0xDD: return shift ? u'}' : u']';
    case 0xDE: return shift ? u'"' : u'\'';
  }
  return 0;
}

void ApplyInputToKeyState(ThreadQueue& q, const MSG& m) {
  switch (m.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
      UINT vk = static_cast<UINT>(m.wParam);
      // wParam holds only the generic code, so the side is recovered from the scan code and
      // extended bit that QueueKey packed into lParam.
      SetKeyWithPair(q.keys, vk, Specific(vk, m.lParam), down);
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetState(q.keys, VK_LBUTTON, true); break;
    case WM_LBUTTONUP: SetState(q.keys, VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN: SetState(q.keys, VK_RBUTTON, true); break;
    case WM_RBUTTONUP: SetState(q.keys, VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN: SetState(q.keys, VK_MBUTTON, true); break;
    case WM_MBUTTONUP: SetState(q.keys, VK_MBUTTON, false); break;
  }
}

void MouseLeftWindow(HWND newHover) {
  Desktop& d = D();
  HWND old = d.hover;
  if (old == newHover) return;
  // The new hover window is stored even when the old one is gone or asked for no notice.
  d.hover = newHover;
  Window* w = Find(old);
  if (w && (w->trackFlags & TME_LEAVE) && w->queue) {
    // A leave request is good for one notice; the window has to call TrackMouseEvent again to hear
    // of the next leave.
    w->trackFlags &= ~TME_LEAVE;
    MSG m{};
    m.hwnd = old;
    m.message = WM_MOUSELEAVE;
    m.time = static_cast<DWORD>(pt::ClockNowMs());
    m.pt = d.cursor;
    w->queue->posted.push_back(m);
    w->queue->wake.notify_all();
  }
}

}  // namespace pt::user

namespace {

// The key's effect on the asynchronous state, then its message for the target window; a
// null target is the focused window of `queue`, else its active one. Mutex held.
void QueueKey(HWND target, ThreadQueue* queue, UINT vk, const ScanInfo& s, bool down) {
  Desktop& d = D();
  NoteUserInputLocked();
  // Must be read before the state changes: it marks an auto-repeat, both for MOD_NOREPEAT hot keys
  // and for bit 30 of lParam.
  bool wasDown = (d.asyncKeys[s.generic] & 0x80) != 0;
  // Comes before the hot key check, which reads the modifiers from this state, and takes effect
  // even if no window receives the key. Only a press can be swallowed by a hot key; its release
  // still goes on to the window.
  SetKeyWithPair(d.asyncKeys, s.generic, SpecificFor(vk, s), down);
  // A hot key takes the press before any window sees it, whichever window has the focus.
  if (down && TakeHotKeyPress(s.generic, wasDown)) return;
  if (!target && queue) target = queue->focus ? queue->focus : queue->active;
  Window* w = FindLive(target);
  if (!w || !w->queue || Disabled(w)) return;
  bool alt = (d.asyncKeys[VK_MENU] & 0x80) != 0;
  bool ctrl = (d.asyncKeys[VK_CONTROL] & 0x80) != 0;
  // Alt without Control makes a system key, and so does F10. Alt itself is named separately
  // because on its release the state above already shows it up.
  bool sys = (alt && !ctrl) || s.generic == VK_F10 || (s.generic == VK_MENU);
  MSG m{};
  m.hwnd = target;
  m.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = s.generic;
  // Repeat count 1 in the low word, scan code from bit 16, then extended (24), Alt held (29),
  // previously down (30) and release (31). A first press of 'A' gives 0x00410001 and its release
  // 0xC0410001.
  LPARAM lp = 1 | (static_cast<LPARAM>(s.scan) << 16);
  if (s.extended) lp |= 1 << 24;
  if (alt) lp |= 1 << 29;
  // A release always reports the key as previously down; a press does so only when it repeats.
  if (down ? wasDown : true) lp |= 1 << 30;
  if (!down) lp |= static_cast<LPARAM>(1u << 31);
  m.lParam = static_cast<LPARAM>(static_cast<DWORD>(lp));
  m.time = static_cast<DWORD>(pt::ClockNowMs());
  m.pt = d.cursor;
  PushInput(w, m);
}

}  // namespace

namespace pt::user {

void InjectKey(HWND target, UINT vk, bool down) {
  auto lock = Lock();
  QueueKey(target, &CurrentQueue(), vk, Scan(vk), down);
}

void InjectSynthesizedKey(UINT vk, WORD scan, bool extended, bool down) {
  auto lock = Lock();
  ScanInfo s = Scan(vk);
  // A given scan code can also choose the side: VK_SHIFT with 0x36 is recorded as VK_RSHIFT.
  if (scan) s.scan = scan;
  // The right-hand modifiers are extended keys whether or not the caller says so.
  s.extended = s.extended || extended;
  // The input goes to whichever thread the user is working with: the foreground window's.
  Window* foreground = FindLive(D().foreground);
  ThreadQueue* queue = foreground ? foreground->queue.get() : nullptr;
  // Null lets QueueKey choose the queue's focused window, else its active one. When the queue has
  // neither, the key goes to the foreground window itself.
  HWND target = queue && (queue->focus || queue->active) ? nullptr : D().foreground;
  QueueKey(target, queue, vk, s, down);
}

void NoteUserInputLocked() { D().lastInputTick = static_cast<DWORD>(pt::ClockNowMs()); }

// Queues the character alone: no key state changes and no hot key is looked for.
void InjectChar(HWND target, WCHAR ch) {
  auto lock = Lock();
  NoteUserInputLocked();
  if (!target) {
    ThreadQueue& q = CurrentQueue();
    target = q.focus ? q.focus : q.active;
  }
  Window* w = FindLive(target);
  if (!w || !w->queue || Disabled(w)) return;
  MSG m{};
  m.hwnd = target;
  m.message = WM_CHAR;
  m.wParam = ch;
  m.lParam = 1;
  m.time = static_cast<DWORD>(pt::ClockNowMs());
  m.pt = D().cursor;
  PushInput(w, m);
}

void InjectMouse(HWND target, UINT msg, POINT screen, int wheelDelta) {
  auto lock = Lock();
  Desktop& d = D();
  NoteUserInputLocked();
  // The pointer and button state change whether or not a window ends up taking the message.
  d.cursor = screen;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetState(d.asyncKeys, VK_LBUTTON, true); break;
    case WM_LBUTTONUP: SetState(d.asyncKeys, VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN: SetState(d.asyncKeys, VK_RBUTTON, true); break;
    case WM_RBUTTONUP: SetState(d.asyncKeys, VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN: SetState(d.asyncKeys, VK_MBUTTON, true); break;
    case WM_MBUTTONUP: SetState(d.asyncKeys, VK_MBUTTON, false); break;
  }
  Window* w = FindLive(target);
  // Capture is looked up in the target's own queue, so a live capture window there receives the
  // event instead, while a target that is no live window is not redirected.
  if (w && w->queue && w->queue->capture && FindLive(w->queue->capture)) {
    target = w->queue->capture;
    w = Find(target);
  }
  // Runs before the disabled check, so a disabled window still becomes the hover window and the
  // previous one still hears that the pointer left.
  MouseLeftWindow(w ? target : nullptr);
  if (!w || !w->queue || Disabled(w)) return;
  // A class without CS_DBLCLKS sees the second click as an ordinary press.
  if (msg == WM_LBUTTONDBLCLK && !(w->cls && (w->cls->style & CS_DBLCLKS))) msg = WM_LBUTTONDOWN;
  MSG m{};
  m.hwnd = target;
  m.message = msg;
  m.time = static_cast<DWORD>(pt::ClockNowMs());
  m.pt = screen;
  if (msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL) {
    // The wheel delta travels as a signed 16-bit value in the high word, so -120 becomes 0xFF88.
    // Wheel messages keep screen coordinates, unlike the others.
    m.wParam =
        MAKEWPARAM(MouseKeys(d.asyncKeys), static_cast<WORD>(static_cast<SHORT>(wheelDelta)));
    m.lParam = MAKELPARAM(screen.x, screen.y);
  } else {
    // With the client origin at (100, 50), a pointer at (130, 60) is sent as (30, 10). Under
    // capture the result can be negative, so readers must treat both halves as signed.
    POINT o = ClientOriginOnScreen(w);
    m.wParam = MouseKeys(d.asyncKeys);
    m.lParam = MAKELPARAM(screen.x - o.x, screen.y - o.y);
  }
  PushInput(w, m);
}

// Sets the asynchronous state and the calling thread's state together, since no message is queued
// from which the thread could learn of the change.
void SetKeyDown(UINT vk, bool down) {
  auto lock = Lock();
  ScanInfo s = Scan(vk);
  UINT specific = SpecificFor(vk, s);
  SetKeyWithPair(D().asyncKeys, s.generic, specific, down);
  SetKeyWithPair(CurrentQueue().keys, s.generic, specific, down);
}

void ResetInputLocked() {
  Desktop& d = D();
  std::fill(std::begin(d.asyncKeys), std::end(d.asyncKeys), 0);
  d.cursor = POINT{0, 0};
  d.cursorShape = nullptr;
  d.hover = nullptr;
  // Only the calling thread's key state is cleared; other queues keep theirs.
  ThreadQueue& q = CurrentQueue();
  std::fill(std::begin(q.keys), std::end(q.keys), 0);
  ResetHotKeysLocked();
  NoteUserInputLocked();
}

}  // namespace pt::user

SHORT GetKeyState(int vk) {
  if (vk < 0 || vk > 0xFF) return 0;
  auto lock = Lock();
  BYTE k = CurrentQueue().keys[vk];
  // A key that is down makes the result negative and the low bit carries the toggle: state 0x81
  // returns 0xFF81, which is -127.
  return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 1));
}

SHORT GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 0xFF) return 0;
  auto lock = Lock();
  return static_cast<SHORT>((D().asyncKeys[vk] & 0x80) ? 0x8000 : 0);
}

BOOL GetKeyboardState(BYTE* state) {
  if (!state) return FALSE;
  auto lock = Lock();
  // Copies the whole table, so the caller's buffer must hold 256 bytes.
  std::copy(std::begin(CurrentQueue().keys), std::end(CurrentQueue().keys), state);
  return TRUE;
}

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR) {
  InjectSynthesizedKey(bVk, bScan, (dwFlags & KEYEVENTF_EXTENDEDKEY) != 0,
                       (dwFlags & KEYEVENTF_KEYUP) == 0);
}

BOOL GetLastInputInfo(PLASTINPUTINFO plii) {
  if (!plii || plii->cbSize != sizeof(LASTINPUTINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = Lock();
  plii->dwTime = D().lastInputTick;
  return TRUE;
}

BOOL GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  auto lock = Lock();
  *pt = D().cursor;
  return TRUE;
}

// Null is accepted and stored as no shape. A null result therefore means either that no shape was
// set before or that the handle was refused; only the refusal sets the last error.
HCURSOR SetCursor(HCURSOR hCursor) {
  // Cursors are pictures of the icon store; any live one may be shown.
  if (hCursor && !pt::res::IconImage(hCursor)) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return nullptr;
  }
  auto lock = Lock();
  HCURSOR before = D().cursorShape;
  D().cursorShape = hCursor;
  return before;
}

HCURSOR GetCursor() {
  auto lock = Lock();
  return D().cursorShape;
}

BOOL SetCursorPos(int x, int y) {
  POINT pt{x, y};
  HWND under = WindowFromPoint(pt);
  auto lock = Lock();
  D().cursor = pt;
  // Moving the pointer this way queues no mouse move and does not count as user input; the old
  // hover window may still get WM_MOUSELEAVE.
  MouseLeftWindow(under);
  return TRUE;
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  if (!track || track->cbSize != sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  POINT cursor;
  // GetCursorPos locks the desktop mutex itself, so it has to return before Lock() is called
  // below.
  GetCursorPos(&cursor);
  HWND under = WindowFromPoint(cursor);
  auto lock = Lock();
  Desktop& d = D();
  // A query overwrites the caller's structure with the hover window's pending flags; the window is
  // null when nothing is pending.
  if (track->dwFlags & TME_QUERY) {
    Window* h = Find(d.hover);
    track->dwFlags = h ? h->trackFlags : 0;
    track->hwndTrack = h && h->trackFlags ? d.hover : nullptr;
    track->dwHoverTime = HOVER_DEFAULT;
    return TRUE;
  }
  Window* w = FindLive(track->hwndTrack);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  DWORD flags = track->dwFlags & (TME_HOVER | TME_LEAVE);
  if (track->dwFlags & TME_CANCEL) {
    // Cancelling clears just the requests named in the call and leaves the others pending.
    w->trackFlags &= ~flags;
    return TRUE;
  }
  // Either sign of the pointer being over the window is enough, because injected input makes its
  // target the hover window without comparing positions.
  if (d.hover != track->hwndTrack && under != track->hwndTrack) {
    // The pointer is not over the window: it has already left.
    if (flags & TME_LEAVE) {
      MSG m{};
      m.hwnd = track->hwndTrack;
      m.message = WM_MOUSELEAVE;
      m.time = static_cast<DWORD>(pt::ClockNowMs());
      m.pt = cursor;
      w->queue->posted.push_back(m);
      w->queue->wake.notify_all();
    }
    return TRUE;
  }
  // Recorded so that a later MouseLeftWindow for a different window finds this one and its leave
  // request.
  d.hover = track->hwndTrack;
  w->trackFlags |= flags;
  return TRUE;
}
