// Creating and destroying windows, their long values, texts and properties.

#include <algorithm>
#include <cstring>

#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/shell/AppBars.h"
#include "win32/user/Desktop.h"
#include "win32/user/WindowTable.h"

using namespace pt::user;

namespace {

constexpr int kDefaultX = 50;
constexpr int kDefaultY = 50;

// The top-level list runs front to back with the topmost band first. A child's parent must still
// be in the window table, since its entry is used without a check.
void LinkIntoZOrder(Window* w) {
  Desktop& d = D();
  if (w->parent) {
    // New children go below their siblings, so z-order follows creation (and tab) order.
    Find(w->parent)->children.push_back(w->handle);
    return;
  }
  auto& list = d.topLevel;
  if (w->exStyle & WS_EX_TOPMOST) {
    list.insert(list.begin(), w->handle);
    return;
  }
  // A normal window goes to the front of its own band, just behind the last topmost one: with T1,
  // T2, A in the list, a new B gives T1, T2, B, A. A handle that no longer resolves also ends the
  // search.
  auto pos = std::find_if(list.begin(), list.end(), [](HWND h) {
    Window* o = Find(h);
    return !o || !(o->exStyle & WS_EX_TOPMOST);
  });
  list.insert(pos, w->handle);
}

void Unlink(Window* w) {
  auto& list = SiblingList(w);
  list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
}

// Removes the window object itself once its last message is delivered. Mutex held.
void Forget(HWND hwnd) {
  // Clears the references to the handle held by the desktop, the window's queue and the windows it
  // owns, so that none is left pointing at a dead window. The object is used throughout, so its
  // removal from the table comes after all of that.
  Window* w = Find(hwnd);
  if (!w) return;
  DropMessagesFor(hwnd);
  Unlink(w);
  Desktop& d = D();
  // Pairs with the increment in CreateWindowExW, which every window that reaches the table has
  // been through.
  if (w->cls) --w->cls->windows;
  if (d.foreground == hwnd) d.foreground = nullptr;
  if (d.hover == hwnd) d.hover = nullptr;
  if (w->queue) {
    if (w->queue->focus == hwnd) w->queue->focus = nullptr;
    if (w->queue->active == hwnd) w->queue->active = nullptr;
    if (w->queue->capture == hwnd) w->queue->capture = nullptr;
  }
  // Owned windows outlive nothing: an owner that is gone is no owner.
  for (auto& [id, other] : d.windows)
    if (other->owner == hwnd) other->owner = nullptr;
  ForgetWindow(d, hwnd);
  GeometryChanged();
}

// WM_PARENTNOTIFY to the parent of a child that is created or destroyed.
void NotifyParent(HWND hwnd, UINT event) {
  HWND parent = nullptr;
  LONG_PTR id = 0;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    // A window with both WS_CHILD and WS_POPUP counts as a popup here and tells its parent
    // nothing.
    if (!w || (w->style & (WS_CHILD | WS_POPUP)) != WS_CHILD) return;
    if (w->exStyle & WS_EX_NOPARENTNOTIFY) return;
    if (!w->parent || !Find(w->parent)) return;
    parent = w->parent;
    id = w->id;
  }
  // Sent after the block has released the lock, so the parent's procedure does not run under it.
  // The id is cut to 16 bits to share wParam with the event: 0x12345 arrives as 0x2345.
  SendInternal(parent, WM_PARENTNOTIFY, MAKEWPARAM(event, static_cast<WORD>(id)),
               reinterpret_cast<LPARAM>(hwnd));
}

bool Alive(HWND hwnd) {
  auto lock = Lock();
  return Find(hwnd) != nullptr;
}

// WM_DESTROY goes to the window while its children still exist, then to each child, parents
// before children.
void SendDestroyMessages(HWND hwnd) {
  std::vector<HWND> children;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    // The flag makes WM_DESTROY a one-time message, even if a handler leads back here for the same
    // window.
    if (!w || w->destroySent) return;
    w->destroying = true;
    w->destroySent = true;
  }
  SendInternal(hwnd, WM_DESTROY, 0, 0);
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w) return;
    // Read after WM_DESTROY has run, so children that the handler removed or added are accounted
    // for.
    children = w->children;
  }
  for (HWND c : children) SendDestroyMessages(c);
}

// WM_NCDESTROY goes to the children first and to the window last; the window, with its
// properties, timers and queued messages, is gone once its own has run.
void FreeWindow(HWND hwnd) {
  std::vector<HWND> children;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w) return;
    // A window refused during creation comes here without passing through DestroyTree, so it is
    // marked here as well.
    w->destroying = true;
    // A copy, because each child freed below takes itself out of the parent's own list.
    children = w->children;
  }
  for (HWND c : children) FreeWindow(c);
  {
    auto lock = Lock();
    if (!Find(hwnd)) return;
    // Messages already queued are dropped before WM_NCDESTROY; Forget drops them once more for
    // whatever that handler posts.
    DropMessagesFor(hwnd);
  }
  SendInternal(hwnd, WM_NCDESTROY, 0, 0);
  auto lock = Lock();
  Forget(hwnd);
}

// Takes a window down in order: tell the parent, hide, mark as destroying, hand on activation,
// focus and capture, destroy owned windows, then send the final messages and free it. The early
// steps can run window procedures that destroy this same window, so it is looked up again after
// each of them and the work stops if another call has taken over.
void DestroyTree(HWND hwnd) {
  bool isChild = false;
  bool visible = false;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w || w->destroying) return;
    isChild = (w->style & WS_CHILD) != 0;
  }
  if (isChild) NotifyParent(hwnd, WM_DESTROY);
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w || w->destroying) return;
    visible = (w->style & WS_VISIBLE) != 0;
  }
  // The window leaves the screen first; only a child hears WM_SHOWWINDOW for it.
  if (visible) {
    if (isChild) ShowWindow(hwnd, SW_HIDE);
    else
      SetWindowPosInternal(
          hwnd, nullptr, 0, 0, 0, 0,
          SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
  }
  std::vector<HWND> owned;
  bool wasActive = false;
  bool hadCapture = false;
  HWND parent = nullptr;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w || w->destroying) return;
    // From here on, a DestroyWindow call from a handler returns at once instead of starting a
    // second teardown.
    w->destroying = true;
    w->style &= ~WS_VISIBLE;
    parent = w->parent;
    ThreadQueue& q = *w->queue;
    wasActive = q.active == hwnd;
    // Capture held by a descendant counts too, as that window goes with this one.
    hadCapture = q.capture && IsSelfOrDescendant(hwnd, q.capture);
    // Gathers only direct owned windows, as handles, because destroying them changes the list
    // being walked. Each one takes its own owned windows along through the recursion.
    for (HWND top : D().topLevel) {
      Window* o = Find(top);
      if (o && o->owner == hwnd) owned.push_back(top);
    }
  }
  if (wasActive) ActivateOtherThan(hwnd);
  bool hadFocus = false;
  HWND focusTarget = nullptr;
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    // Asked after the activation step, so that a focus already moved elsewhere is left alone.
    hadFocus = q.focus && IsSelfOrDescendant(hwnd, q.focus);
    // Focus goes to the parent if that is still live, otherwise to no window.
    focusTarget = parent && FindLive(parent) ? parent : nullptr;
  }
  if (hadFocus) SetFocusInternal(focusTarget);
  if (hadCapture) ReleaseCapture();
  // Owned windows go before their owner.
  for (HWND o : owned) DestroyTree(o);
  SendDestroyMessages(hwnd);
  if (Alive(hwnd)) FreeWindow(hwnd);
}

}  // namespace

// Builds the window and puts it in the table under the lock, then releases it and sends the
// creation messages, so handlers can already use the handle. Visibility and the minimized or
// maximized state are applied only after WM_CREATE has been accepted. Any of these messages may
// destroy the window, so it is looked up again between steps, and null is returned if it has gone.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parentArg, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  HWND hwnd = nullptr;
  // `style` is adjusted below, while this keeps what the caller asked for. A plain style of 0
  // gains a caption and WS_CLIPSIBLINGS, yet CREATESTRUCT still reports 0.
  DWORD wanted = style;
  const DWORD wantedExStyle = exStyle;
  // Keeps the class object alive until the window is recorded at the end, after handlers have run.
  std::shared_ptr<WindowClass> madeOf;
  {
    auto lock = Lock();
    auto cls = FindClass(className);
    if (!cls) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    if (!WindowClassAllowed(*cls)) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    madeOf = cls;
    bool messageOnly = parentArg == HWND_MESSAGE;
    HWND parent = nullptr;
    HWND owner = nullptr;
    if (style & WS_CHILD) {
      // HWND_MESSAGE cannot be the parent of a WS_CHILD window; that fails like a missing parent.
      Window* p = messageOnly ? nullptr : FindLive(parentArg);
      if (!p) {
        SetLastError(parentArg && !messageOnly ? ERROR_INVALID_WINDOW_HANDLE
                                               : ERROR_TLW_WITH_WSCHILD);
        return nullptr;
      }
      // A child of the desktop is kept as a top-level window, with no parent recorded.
      parent = p->desktop ? nullptr : parentArg;
    } else if (parentArg && !messageOnly) {
      Window* o = FindLiveOrFail(parentArg);
      if (!o) return nullptr;
      // Owners are top-level windows: naming a button as owner makes the window that contains it
      // the owner. The desktop counts as no owner.
      if (!o->desktop) owner = RootOf(parentArg);
    }
    // Every window that is not a pure child clips its siblings; an overlapped one always has
    // a caption, and hears its first WM_SIZE and WM_MOVE when it is first shown.
    bool overlapped = false;
    if ((style & (WS_CHILD | WS_POPUP)) != WS_CHILD) {
      style |= WS_CLIPSIBLINGS;
      if (!(style & WS_POPUP)) {
        style |= WS_CAPTION;
        overlapped = true;
      }
    }
    // The raised outer edge goes with a dialog or sizing frame, and only with one.
    if (exStyle & WS_EX_DLGMODALFRAME) {
      exStyle |= WS_EX_WINDOWEDGE;
    } else if (style & (WS_DLGFRAME | WS_THICKFRAME)) {
      // A static edge keeps the raised edge off a framed child or popup, but not off an overlapped
      // window.
      if (!((exStyle & WS_EX_STATICEDGE) && (style & (WS_CHILD | WS_POPUP))))
        exStyle |= WS_EX_WINDOWEDGE;
    } else {
      exStyle &= ~WS_EX_WINDOWEDGE;
    }
    auto w = std::make_unique<Window>();
    hwnd = NewHandle();
    w->handle = hwnd;
    w->cls = cls;
    w->threadId = GetCurrentThreadId();
    w->queue = D().queues[w->threadId];
    if (!w->queue) {
      // The thread has no queue yet, so this call makes it and the lookup is repeated.
      CurrentQueue();
      w->queue = D().queues[w->threadId];
    }
    w->proc = cls->proc;
    // These three bits are held back and applied later by ShowWindow and EnterStateAtCreation, so
    // that the state changes take their usual path.
    w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->exStyle = exStyle;
    w->parent = parent;
    w->owner = owner;
    w->messageOnly = messageOnly;
    w->needSize = overlapped;
    w->instance = instance;
    w->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
    // For a child, the menu argument carries the control id instead: a menu value of 101 becomes
    // id 101.
    if (style & WS_CHILD) w->id = reinterpret_cast<LONG_PTR>(menu);
    const Monitor* m = PrimaryMonitor();
    RECT work = m ? m->work : RECT{0, 0, 1920, 1040};
    // A default x decides y as well, and a default width decides the height, whatever was passed
    // for them. On the fallback work area of 1920 by 1040, a top-level window gets position 50, 50
    // and size 1440 by 780; a child gets zeros.
    if (x == CW_USEDEFAULT) {
      x = parent ? 0 : work.left + kDefaultX;
      y = parent ? 0 : work.top + kDefaultY;
    }
    if (width == CW_USEDEFAULT) {
      width = parent ? 0 : (work.right - work.left) * 3 / 4;
      height = parent ? 0 : (work.bottom - work.top) * 3 / 4;
    }
    w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    w->client = RECT{0, 0, std::max(width, 0), std::max(height, 0)};
    w->normal = w->rect;
    GeometryChanged();
    ++cls->windows;
    // Taken before the move below empties `w`. The window must be in the table before it is
    // linked, since z-order code finds windows by handle.
    Window* raw = w.get();
    D().windows.emplace(reinterpret_cast<uintptr_t>(hwnd), std::move(w));
    LinkIntoZOrder(raw);
  }
  // A window that may be sized by the user hears its limits before anything else, and its
  // first rectangle keeps to them.
  if ((wanted & WS_THICKFRAME) || !(wanted & (WS_POPUP | WS_CHILD))) {
    // Asked outside the lock because the window's procedure may answer. With a minimum width of
    // 120, a requested 100 becomes 120, and CREATESTRUCT below reports the fitted size.
    MINMAXINFO limits = QueryMinMaxInfo(hwnd);
    int fitWidth = std::clamp<int>(width, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
    int fitHeight = std::clamp<int>(height, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (w && (fitWidth != width || fitHeight != height)) {
      width = fitWidth;
      height = fitHeight;
      w->rect = RECT{w->rect.left, w->rect.top, w->rect.left + width, w->rect.top + height};
      w->client = RECT{0, 0, width, height};
      w->normal = w->rect;
      GeometryChanged();
    }
  }
  CREATESTRUCTW cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parentArg;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(wanted);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  // A refusal of WM_NCCREATE or WM_CREATE ends the window with WM_NCDESTROY alone.
  if (!SendInternal(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    FreeWindow(hwnd);
    return nullptr;
  }
  // Until now the client area was the whole window. It is worked out before WM_CREATE, so that a
  // handler laying out children sees the real size.
  RecalcClient(hwnd, false);
  // Only -1 refuses here, whereas for WM_NCCREATE it is zero that refuses.
  if (SendInternal(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    FreeWindow(hwnd);
    return nullptr;
  }
  bool needSize = true;
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w) return nullptr;
    needSize = w->needSize;
  }
  if (!needSize) SendFirstSizeAndMove(hwnd);
  if (wanted & (WS_MINIMIZE | WS_MAXIMIZE)) EnterStateAtCreation(hwnd, (wanted & WS_MINIMIZE) != 0);
  NotifyParent(hwnd, WM_CREATE);
  // The parent may have destroyed the new child while handling the notification.
  if (!Alive(hwnd)) return nullptr;
  if (wanted & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  {
    auto lock = Lock();
    if (!FindLive(hwnd)) return nullptr;
    if (!(wanted & WS_CHILD) && parentArg != HWND_MESSAGE)
      RecordCreatedWindow(hwnd, parentArg, *madeOf, windowName, wanted, wantedExStyle);
  }
  return hwnd;
}

// Only the thread that made a window may destroy it, and the desktop never goes this way. A window
// already being destroyed counts as success, so a handler may call this again without harm.
BOOL DestroyWindow(HWND hwnd) {
  bool shownTop = false;
  RECT rect{};
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return FALSE;
    if (w->desktop || w->threadId != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    if (w->destroying) return TRUE;
    shownTop = !w->parent && !w->messageOnly && (w->style & WS_VISIBLE);
    // Kept now for the full-screen check, because the window is gone once DestroyTree returns.
    rect = w->rect;
  }
  DestroyTree(hwnd);
  // Only a shown window that covered a monitor can end a full-screen state.
  if (shownTop && pt::AppBars::CoversAMonitor(rect)) pt::AppBars::Instance().WatchFullScreen();
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  auto lock = Lock();
  return Find(hwnd) ? TRUE : FALSE;
}

// Minimizes the window; despite the name, nothing is destroyed and the handle stays valid.
BOOL CloseWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  ShowWindow(hwnd, SW_MINIMIZE);
  return TRUE;
}

// Calls the procedure directly on the current thread, without the lock. A null procedure gives 0.
LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

// ---- long values --------------------------------------------------------------------

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return 0;
  switch (index) {
    // Going through LONG extends the sign: a style with WS_POPUP set comes back negative, even
    // where LONG_PTR is wider.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_ID: return w->id;
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    // A child reports its parent; a window without one reports its owner, or null.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
  }
  // The whole value must fit: with 16 extra bytes and an 8-byte LONG_PTR, 8 is the last index
  // accepted. Indexes need not be aligned, hence memcpy.
  if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    LONG_PTR v;
    std::memcpy(&v, w->extra.data() + index, sizeof(v));
    return v;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

// Extra bytes are read here at LONG size, not through the wide version, which would refuse a slot
// with only 4 bytes left. Negative indexes go through it and are cut to LONG.
LONG GetWindowLongW(HWND hwnd, int index) {
  if (index >= 0) {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    if (static_cast<size_t>(index) + sizeof(LONG) > w->extra.size()) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    LONG v;
    std::memcpy(&v, w->extra.data() + index, sizeof(v));
    return v;
  }
  return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
}

// Success leaves the last error as it was: a caller that must tell a previous value of zero
// from a failure clears it first.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    STYLESTRUCT ss{};
    {
      auto lock = Lock();
      Window* w = FindOrFail(hwnd);
      if (!w) return 0;
      ss.styleOld = index == GWL_STYLE ? w->style : w->exStyle;
      ss.styleNew = static_cast<DWORD>(value);
    }
    // The handler gets a pointer to `ss` and may change styleNew; what it leaves there is what
    // gets stored. The lock is released for the call, so the window is looked up again afterwards.
    SendInternal(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    {
      auto lock = Lock();
      Window* w = Find(hwnd);
      if (!w) return 0;
      GeometryChanged();
      if (index == GWL_STYLE) {
        w->style = ss.styleNew;
      } else {
        // Topmost is a place in the z-order; only SetWindowPos moves a window between bands.
        w->exStyle = (ss.styleNew & ~WS_EX_TOPMOST) | (w->exStyle & WS_EX_TOPMOST);
        // A window that stops being layered forgets its attributes; layered again, it has
        // to be given them anew before it shows.
        if (!(w->exStyle & WS_EX_LAYERED)) {
          w->layeredSet = false;
          w->layeredByUpdate = false;
          w->layeredPerPixel = false;
        }
      }
    }
    SendInternal(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    return static_cast<LONG_PTR>(static_cast<LONG>(ss.styleOld));
  }
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  switch (index) {
    case GWLP_ID:
      old = w->id;
      w->id = value;
      return old;
    case GWLP_USERDATA:
      old = w->userData;
      w->userData = value;
      return old;
    case GWLP_WNDPROC:
      // Returning the old procedure lets a subclass pass messages on to it through
      // CallWindowProcW.
      old = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w->instance);
      w->instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT: {
      old = reinterpret_cast<LONG_PTR>(w->owner);
      if (!w->parent) {
        HWND owner = reinterpret_cast<HWND>(value);
        // As at creation, the owner is raised to its top-level window. A handle that is not live
        // leaves the window without an owner.
        w->owner = FindLive(owner) ? RootOf(owner) : nullptr;
      }
      return old;
    }
  }
  if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    std::memcpy(&old, w->extra.data() + index, sizeof(old));
    std::memcpy(w->extra.data() + index, &value, sizeof(value));
    return old;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

// Extra bytes are swapped at LONG size here, so neighbouring bytes stay untouched; a write at
// LONG_PTR size could run over them.
LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
  if (index >= 0) {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    if (static_cast<size_t>(index) + sizeof(LONG) > w->extra.size()) {
      SetLastError(ERROR_INVALID_INDEX);
      return 0;
    }
    LONG old;
    std::memcpy(&old, w->extra.data() + index, sizeof(old));
    std::memcpy(w->extra.data() + index, &value, sizeof(value));
    return old;
  }
  // Styles are bit sets and widen without a sign, while other values keep theirs, so user data of
  // -1 stays -1.
  LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE)
                      ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                      : static_cast<LONG_PTR>(value);
  return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, wide));
}

// ---- texts --------------------------------------------------------------------------

namespace pt::user {

// The window's own text storage, used by DefWindowProcW and for other threads' windows.
std::u16string TextOf(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w ? w->text : std::u16string();
}

// Writes the storage without sending a message, so a WM_SETTEXT handler can end here without
// looping.
void SetTextOf(HWND hwnd, LPCWSTR text) {
  auto lock = Lock();
  if (Window* w = Find(hwnd)) w->text = std::u16string(pt::WideView(text));
}

}  // namespace pt::user

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  // Leaves an empty string in the buffer if the window turns out not to exist.
  buffer[0] = 0;
  bool own = false;
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    // Only the calling thread's own windows are asked by message. Others are answered from stored
    // text, so the caller never waits on another thread, but a custom WM_GETTEXT handler there is
    // not consulted.
    own = w->threadId == GetCurrentThreadId() && !w->desktop;
  }
  if (own)
    return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                         reinterpret_cast<LPARAM>(buffer)));
  std::u16string text = TextOf(hwnd);
  // One place is kept for the terminator: with maxCount 5, a text of 8 gives 4 characters and
  // returns 4.
  int n = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(maxCount - 1)));
  std::copy(text.begin(), text.begin() + n, buffer);
  buffer[n] = 0;
  return n;
}

int GetWindowTextLengthW(HWND hwnd) {
  bool own = false;
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    own = w->threadId == GetCurrentThreadId() && !w->desktop;
  }
  // Splits own and other windows as GetWindowTextW does, so that length and text come from the
  // same source.
  if (own) return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
  return static_cast<int>(TextOf(hwnd).size());
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return FALSE;
    // Another thread's window has its stored text replaced directly and gets no WM_SETTEXT.
    if (w->threadId != GetCurrentThreadId()) {
      w->text = std::u16string(pt::WideView(text));
      return TRUE;
    }
  }
  return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

// ---- properties -----------------------------------------------------------------------

BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = Lock();
  // Setting needs a live window. GetPropW and RemovePropW use the plain lookup, so a WM_NCDESTROY
  // handler can still fetch and remove its data.
  Window* w = FindLiveOrFail(hwnd);
  if (!w) return FALSE;
  w->props[NameKey(name)] = data;
  return TRUE;
}

HANDLE GetPropW(HWND hwnd, LPCWSTR name) {
  if (!name) return nullptr;
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  auto it = w->props.find(NameKey(name));
  // Null means either no such property or one stored with null data.
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemovePropW(HWND hwnd, LPCWSTR name) {
  if (!name) return nullptr;
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  auto it = w->props.find(NameKey(name));
  if (it == w->props.end()) return nullptr;
  // The property is forgotten but its data is not freed; it goes back to the caller to release.
  HANDLE data = it->second;
  w->props.erase(it);
  return data;
}
