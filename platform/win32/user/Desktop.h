#pragma once
// Internal state of the headless desktop: windows, classes, per-thread queues, monitors.
// One mutex guards all of it; window procedures are always called with the mutex released,
// so a procedure may call anything, and every caller looks a window up again after a call.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win32/WinUser.h"
#include "win32/user/TimerTable.h"

namespace pt::user {

struct WindowClass {
  std::u16string name;
  ATOM atom = 0;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int clsExtra = 0;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON iconSm = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCWSTR menuName = nullptr;
  int windows = 0;
};

struct ThreadQueue {
  DWORD threadId = 0;
  std::deque<MSG> sent;  // notifications sent from other threads; delivered before anything
  std::deque<MSG> posted;
  std::deque<MSG> input;
  bool quit = false;
  int quitCode = 0;
  TimerTable timers;
  std::condition_variable wake;
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  BYTE keys[256] = {};  // the thread's key state, updated as input is retrieved
  DWORD messageTime = 0;
  bool inSendFromOtherThread = false;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  DWORD threadId = 0;
  std::shared_ptr<ThreadQueue> queue;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;
  HWND owner = nullptr;
  bool messageOnly = false;
  bool desktop = false;
  // A window of another process of the desktop (the shell's tray): found by class and
  // asked for its process, never enumerated, sent to or changed from here.
  bool foreign = false;
  DWORD processId = 0;
  RECT rect = {};    // window rectangle in the parent's client coordinates (screen for top level)
  RECT client = {};  // client rectangle relative to the window rectangle's origin
  RECT normal = {};  // restored rectangle, kept while minimised or maximised
  std::u16string text;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  std::vector<BYTE> extra;
  std::map<std::u16string, HANDLE> props;
  std::vector<HWND> children;  // z-order, top first
  bool destroying = false;
  bool destroySent = false;  // WM_DESTROY delivered (the window's own or as a descendant)
  // An overlapped window hears its first WM_SIZE and WM_MOVE when first shown, not when created.
  bool needSize = false;
  bool restoreToMax = false;
  bool paintPending = false;
  bool erasePending = false;
  bool internalPaint = false;
  RECT update = {};  // bounding box of the invalid part, client coordinates
  uint64_t paintSerial = 0;
  DWORD trackFlags = 0;
  // SetLayeredWindowAttributes; forgotten when WS_EX_LAYERED is taken away.
  bool layeredSet = false;
  COLORREF layeredKey = 0;
  BYTE layeredAlpha = 255;
  DWORD layeredFlags = 0;
  // UpdateLayeredWindow: the window shows the picture it was given (kept by the drawing
  // layer), blended with the attributes above (LWA_* flags) and, when per-pixel, its alpha.
  bool layeredByUpdate = false;
  bool layeredPerPixel = false;
  // The last FlashWindowEx call as made, when, whether coming to the foreground ended it,
  // and how many calls asked to flash.
  FLASHWINFO flash = {};
  ULONGLONG flashStart = 0;
  bool flashEnded = false;
  int flashRequests = 0;
  // Registered for session change notifications (WTSRegisterSessionNotification), and how
  // many registrations succeeded.
  bool sessionNotify = false;
  int sessionNotifyCalls = 0;
  // The taskbar has a button for the window (posted "TaskbarButtonCreated" when made).
  bool taskbarButton = false;
  int systemMenuOpens = 0;  // SC_KEYMENU reached the default procedure
  // The icons WM_SETICON gave the window (not owned: the caller destroys them).
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
};

// A system-wide hot key; a null hwnd belongs to the thread that registered it.
struct HotKey {
  HWND hwnd = nullptr;
  DWORD threadId = 0;
  int id = 0;
  UINT modifiers = 0;  // MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN, MOD_NOREPEAT
  UINT vk = 0;
};

struct Monitor {
  HMONITOR handle = nullptr;
  RECT rect = {};
  RECT work = {};
  UINT dpi = 96;
  std::u16string device;
  bool primary = false;
};

struct Desktop {
  std::mutex mutex;
  std::map<uintptr_t, std::unique_ptr<Window>> windows;  // by handle value: creation order
  std::vector<HWND> topLevel;                            // z-order, top first; topmost band first
  // The windows Find answered lately, one slot per handle's place (handles step by two, so
  // windows made one after another take slots of their own): one call into the window
  // manager, with the messages it sends, looks the same few handles up many times, and
  // `windows` is a tree. Every erase from `windows` goes through ForgetWindow, which clears
  // the handle's slot.
  struct FoundSlot {
    uintptr_t key = 0;
    Window* window = nullptr;
  };
  static constexpr size_t kFoundSlots = 64;
  static size_t FoundSlotOf(uintptr_t key) { return (key >> 1) % kFoundSlots; }
  FoundSlot found[kFoundSlots];
  std::map<std::u16string, std::shared_ptr<WindowClass>> classes;  // by folded name
  // The user atom table that window classes, registered messages and registered clipboard
  // formats share: the same name, whatever its case, is the same number in all three.
  std::map<std::u16string, UINT> atoms;      // by folded name
  std::map<UINT, std::u16string> atomNames;  // as first registered
  UINT nextAtom = 0xC000;
  std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
  uintptr_t nextHandle = 0x10010;
  uint64_t nextTimerSerial = 1;
  UINT_PTR nextThreadTimerId = 1;
  HWND foreground = nullptr;
  HWND desktopWindow = nullptr;
  POINT cursor = {0, 0};
  HCURSOR cursorShape = nullptr;  // what SetCursor last showed
  HWND hover = nullptr;
  BYTE asyncKeys[256] = {};
  std::vector<Monitor> monitors;
  uintptr_t nextMonitor = 0x30000;
  bool highContrast = false;  // the system's high-contrast mode, switched by tests
  bool screenReader = false;  // a screen reader runs (SPI_GETSCREENREADER), switched by tests
  std::vector<HWND> foreign;  // top-level windows of other processes, oldest first

  DWORD lastInputTick = 0;     // GetLastInputInfo
  bool sessionLocked = false;  // the Windows session, locked and unlocked by tests

  // Hot keys in registration order, and the combinations (modifiers without MOD_NOREPEAT,
  // key) that other programs hold.
  std::vector<HotKey> hotKeys;
  std::set<std::pair<UINT, UINT>> hotKeysHeldElsewhere;
};

// The one desktop, built at the first call. Every call into the window manager asks for it,
// often several times, so the built desktop is read from a pointer inline.
Desktop& BuildDesktop();
extern std::atomic<Desktop*> g_builtDesktop;
inline Desktop& D() {
  Desktop* d = g_builtDesktop.load(std::memory_order_acquire);
  return d ? *d : BuildDesktop();
}
// Moves WindowGeometrySerial on; called wherever a window's geometry, style, parent or
// life, or the monitors, change (any thread, mutex held or not).
void GeometryChanged();
// The shell's tray window ("Shell_TrayWnd") while the shell runs; it is made again, with a
// new handle, each time the shell starts. Mutex held, except while the desktop is built.
void AddShellTray(Desktop& d);
void RemoveShellTray(Desktop& d);
HWND ShellTrayLocked();
DWORD ShellProcessId();
std::shared_ptr<WindowClass> FindClass(LPCWSTR nameOrAtom);  // mutex held
inline std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(D().mutex); }

// Everything below expects the desktop mutex to be held.
Window* Find(HWND hwnd);
// Erases a window from the desktop's table (mutex held); the answer is the next entry.
std::map<uintptr_t, std::unique_ptr<Window>>::iterator ForgetWindow(
    Desktop& d, std::map<uintptr_t, std::unique_ptr<Window>>::iterator it);
void ForgetWindow(Desktop& d, HWND hwnd);
Window* FindLive(HWND hwnd);  // also null while the window is being destroyed
// The same lookups for the public functions: a miss sets ERROR_INVALID_WINDOW_HANDLE.
Window* FindOrFail(HWND hwnd);
Window* FindLiveOrFail(HWND hwnd);
ThreadQueue& QueueOf(DWORD threadId);
ThreadQueue& CurrentQueue();
ThreadQueue* ExistingQueue(DWORD threadId);
HWND NewHandle();
HWND DesktopWindowLocked();
std::vector<HWND>& SiblingList(Window* w);
POINT ClientOriginOnScreen(const Window* w);
POINT WindowOriginOnScreen(const Window* w);
RECT WindowRectOnScreen(const Window* w);
bool VisibleChain(const Window* w);
HWND RootOf(HWND hwnd);
void DropMessagesFor(HWND hwnd);
void WakeAll();
// Whether `hwnd` is `ancestor` or lies below it along the parent chain.
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd);
// Whether a message for `msgHwnd` passes a retrieval filter (null: all; -1: thread
// messages only; else the window and its descendants).
bool MatchesWindowFilter(HWND filter, HWND msgHwnd);
inline bool InRange(UINT msg, UINT min, UINT max) {
  return (min == 0 && max == 0) || (msg >= min && msg <= max);
}

// Folded key for names that compare without case (classes, registered messages, props).
std::u16string Fold(std::u16string_view text);
std::u16string NameKey(LPCWSTR nameOrAtom);
// The number of a name in the user atom table (mutex held), registering it when new; 0 when
// the table is full.
UINT UserAtomLocked(std::u16string_view name);

// Calls a window procedure with the mutex released; `posted` tells the recorder of tests
// whether the message came out of the queue or was sent.
LRESULT Deliver(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool posted);
// Sends a message generated by the desktop itself (same thread), mutex released.
LRESULT SendInternal(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The procedure SendInternal would call for `w` (mutex held): null for no window or one of
// another thread. A caller that looked the window up just before a send, with nothing run
// in between, sends with Deliver(SendTargetLocked(w), ...) and spares a second look.
WNDPROC SendTargetLocked(const Window* w);
bool DeliveringPosted();

// A window's own text storage (mutex not held).
std::u16string TextOf(HWND hwnd);
void SetTextOf(HWND hwnd, LPCWSTR text);

// A length given at 96 DPI, at `dpi`, rounded to the nearest pixel.
inline int ScaleForDpi(int value, UINT dpi) {
  return static_cast<int>((static_cast<int64_t>(value) * dpi + 48) / 96);
}
// The boxes the system draws at the right end of a caption, right to left: the close box
// with the system menu, then the maximize and minimize boxes when the style has either of
// them (both are drawn, the missing one greyed). A box that is not drawn is empty. Shared by
// the non-client painting and the hit test, so a press lands where the box is seen.
struct CaptionButtons {
  RECT close{};
  RECT maximize{};
  RECT minimize{};
};
CaptionButtons CaptionButtonsFor(const RECT& caption, DWORD style, UINT dpi);
// Frame added around the client area for a style at a DPI (left, top, right, bottom).
RECT FrameFor(DWORD style, DWORD exStyle, bool menu, UINT dpi);
// A top-level window's DPI change as a per-monitor (v2) aware window hears it: each window of
// its child tree first gets WM_DPICHANGED_BEFOREPARENT (bottom up), then the window
// WM_DPICHANGED with the suggested rectangle, then the child tree WM_DPICHANGED_AFTERPARENT
// (top down). Mutex not held.
void SendDpiChanged(HWND hwnd, UINT dpi, const RECT& suggested);
// Recomputes the client rectangle through WM_NCCALCSIZE; mutex released. With `valid` false
// the message carries only the window rectangle on the screen, as at creation.
void RecalcClient(HWND hwnd, bool valid = true);

// Flags the platform itself sets in the WINDOWPOS of WM_WINDOWPOSCHANGED: the client area
// kept its size, kept its place, the window was minimised, maximised or restored. The
// default procedure sends WM_SIZE and WM_MOVE from them.
constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;
constexpr UINT kSwpStateChanged = 0x8000;
// SetWindowPos with the internal flags allowed; mutex released.
// With `gone`, a handle that is no window any more sets it and changes nothing else (no
// error): the caller that sent a message just before learns so without a look of its own.
BOOL SetWindowPosInternal(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags,
                          bool* gone = nullptr);
// The window's limits with the defaults for its style, as its WM_GETMINMAXINFO answers them;
// mutex released.
MINMAXINFO QueryMinMaxInfo(HWND hwnd);
// The default answer to WM_WINDOWPOSCHANGED: WM_MOVE and WM_SIZE for what changed.
void SendSizeAndMove(HWND hwnd, const WINDOWPOS& pos);
// WM_SIZE then WM_MOVE with the window's present client area, as creation sends them.
void SendFirstSizeAndMove(HWND hwnd);
// The minimised or maximised state a window is created in, taken without showing it.
void EnterStateAtCreation(HWND hwnd, bool minimize);

// How the desktop's hit test treats a window under the pointer (mutex held): it takes the
// pointer, lets it through to what is below, or lets it through where its pixel has the
// colour key.
enum class HitPass { Take, Through, ColorKey };
HitPass LayeredHitPass(const Window* w);

// A window of the desktop picture: its client area on the screen, the part of it its
// parents let show, and how it is layered; bottom to top.
struct ComposedWindow {
  HWND hwnd = nullptr;
  RECT client = {};  // screen coordinates
  RECT visible = {};
  bool layered = false;
  bool layeredSet = false;
  COLORREF key = 0;
  BYTE alpha = 255;
  DWORD flags = 0;
  bool byUpdate = false;  // shows the picture UpdateLayeredWindow gave it
  bool perPixel = false;
  RECT window = {};         // screen coordinates
  RECT windowVisible = {};  // the window rectangle within its parents' client areas
  // What its frame shows, when it has one (the window rectangle is larger than the client).
  DWORD style = 0;
  DWORD exStyle = 0;
  std::u16string title;
  bool active = false;
  HWND root = nullptr;  // the top-level window it belongs to
};
std::vector<ComposedWindow> DesktopWindowsBottomUp();  // mutex not held

// Default monitors and resetting, used by the testing hooks.
void DefaultMonitors(Desktop& d);
void ResetMonitorsLocked();
const Monitor* MonitorFor(HMONITOR handle);
const Monitor* PrimaryMonitor();
const Monitor* NearestMonitor(const RECT& rect);

// Activation and focus helpers shared by show, position and destroy (mutex released).
void ActivateWindow(HWND hwnd, WORD how);
void ActivateOtherThan(HWND leaving);
void SetFocusInternal(HWND hwnd);
// Marks the whole client area of a window and its descendants as needing paint.
void InvalidateTreeLocked(Window* w);
// Moves a top-level window to the top of its band (owned windows follow).
void RaiseLocked(HWND hwnd, bool ownedFollow);

// Input routing: the paint and timer parts of retrieval live in their own files.
bool TakePaint(ThreadQueue& q, HWND filter, UINT min, UINT max, bool remove, MSG* out);
bool TakeTimer(ThreadQueue& q, HWND filter, UINT min, UINT max, bool remove, MSG* out);
ULONGLONG NextTimerDue(ThreadQueue& q);  // ULLONG_MAX when none
void DropTimersFor(ThreadQueue& q, HWND hwnd);
void ApplyInputToKeyState(ThreadQueue& q, const MSG& msg);
void MouseLeftWindow(HWND newHover);  // mutex held
WCHAR CharForKey(UINT vk, const BYTE* keys);

// Injected input (the testing hooks); mutex not held. A null target for a key is the
// focused window of the calling thread, else its active window.
void InjectKey(HWND target, UINT vk, bool down);
// A key of keybd_event: for the foreground window's thread, with its own scan code (0: the
// usual one) and extended flag.
void InjectSynthesizedKey(UINT vk, WORD scan, bool extended, bool down);
void InjectChar(HWND target, WCHAR ch);
void InjectMouse(HWND target, UINT msg, POINT screen, int wheelDelta);
void SetKeyDown(UINT vk, bool down);
void SetMonitors(const std::vector<Monitor>& monitors);  // mutex not held
void ResetInputLocked();
// The user acted now (mutex held).
void NoteUserInputLocked();

// Flashing, the taskbar's buttons and the session (mutex held unless said).
// A window that comes to the foreground ends its FLASHW_TIMERNOFG flash.
void StopFlashOnForegroundLocked(HWND hwnd);
// The window's last request, how many asked to flash and whether it flashes now; false for
// a handle that is no window (mutex released).
bool FlashStateOf(HWND hwnd, FLASHWINFO* request, int* requests, bool* flashing);
// Whether the taskbar shows a button for a top-level window: shown, and unowned and neither
// a tool window nor one that takes no activation, unless it asks for one (WS_EX_APPWINDOW).
bool HasTaskbarButtonLocked(const Window* w);
// After a top-level window is shown or hidden: gives it a button when it should have one
// and has none, announced with the registered "TaskbarButtonCreated" message posted as the
// shell does, and takes it away when it should have none. Mutex released.
void UpdateTaskbarButton(HWND hwnd);
// The same with the mutex held: true when a button was made, which the caller announces with
// TellOfTaskbarButton once the mutex is released.
bool UpdateTaskbarButtonLocked(Window& w);
void TellOfTaskbarButton(HWND hwnd);
// A shell that starts gives a button to every window that should have one, and tells each
// one when `announce` (mutex released); a shell that stops takes every button away (mutex
// held).
void RebuildTaskbarButtons(bool announce);
void ForgetTaskbarButtonsLocked();
// The one Windows session (mutex released): its id, its lock state (a change posts
// WM_WTSSESSION_CHANGE to each registered window when `notify`), the registrations and the
// query buffers not yet freed.
DWORD SessionId();
void SetSessionLocked(bool locked, bool notify);
bool SessionLocked();
bool SessionNotificationRegistered(HWND hwnd);
int SessionNotificationRegistrations(HWND hwnd);
int LiveSessionBuffers();
// The size and move loop of WM_SYSCOMMAND SC_SIZE and SC_MOVE (mutex released): with a drag
// scripted on this thread, WM_GETMINMAXINFO, WM_ENTERSIZEMOVE, WM_SIZING or WM_MOVING with
// the scripted rectangle (kept to the limits), the move, WM_EXITSIZEMOVE; without one
// nothing but the caption's move with the mouse (SC_MOVE + HTCAPTION, lParam the grip on the
// screen): while the left button is held the window follows the queued pointer moves until
// the button's release. TakeDragResult answers the rectangle used, none when the scripted
// loop did not run.
void ScriptDrag(const RECT& to);
std::optional<RECT> TakeDragResult();
void RunSizeMoveLoop(HWND hwnd, WPARAM command, LPARAM lParam);
// The default answer to SC_KEYMENU: the window's system menu opens, and closes again at
// once, if it has one (WS_SYSMENU); SystemMenuOpens counts the times (mutex released).
void OpenSystemMenuByKey(HWND hwnd);
int SystemMenuOpens(HWND hwnd);

// Manual clock: the thread that installed it never blocks on an empty queue forever.
bool ManualClock();
DWORD ManualClockThread();
void AdvanceManualClockBy(ULONGLONG ms);  // mutex not held
void SetManualClock(bool manual);         // mutex not held; rebases every timer
void SetManualClockTo(ULONGLONG now);     // mutex not held; never moves backwards

// Timers of the calling thread due at the current time, in due order then setting order.
std::vector<std::pair<HWND, UINT_PTR>> DueTimersOfThisThread();
// The WM_TIMER of a timer if it is still set and due; re-arms it from now.
bool TakeDueTimer(HWND hwnd, UINT_PTR id, MSG* out);
ULONGLONG NextTimerDueOfThisThread();

// Hot keys (mutex held). A key press that a hot key takes is posted as its WM_HOTKEY (none
// for an auto-repeat of a MOD_NOREPEAT hot key) and reaches no window as key messages.
bool TakeHotKeyPress(UINT vk, bool repeat);
void DropHotKeysFor(HWND hwnd);
void ResetHotKeysLocked();  // this thread's hot keys and the combinations held elsewhere

}  // namespace pt::user
