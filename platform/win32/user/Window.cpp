// Creating and destroying windows, their long values, texts and properties.

#include <algorithm>
#include <cstring>

#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

constexpr int kDefaultX = 50;
constexpr int kDefaultY = 50;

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
  Window* w = Find(hwnd);
  if (!w) return;
  DropMessagesFor(hwnd);
  Unlink(w);
  Desktop& d = D();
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
  d.windows.erase(reinterpret_cast<uintptr_t>(hwnd));
}

bool Contains(HWND ancestor, HWND hwnd) {
  for (Window* w = Find(hwnd); w; w = w->parent ? Find(w->parent) : nullptr)
    if (w->handle == ancestor) return true;
  return false;
}

void DestroyTree(HWND hwnd) {
  std::vector<HWND> owned;
  std::vector<HWND> children;
  bool wasActive = false;
  bool hadFocus = false;
  bool hadCapture = false;
  HWND parent = nullptr;
  {
    auto lock = Lock();
    Window* w = Find(hwnd);
    if (!w || w->destroying) return;
    w->destroying = true;
    w->style &= ~WS_VISIBLE;
    parent = w->parent;
    ThreadQueue& q = *w->queue;
    wasActive = q.active == hwnd;
    hadFocus = q.focus && Contains(hwnd, q.focus);
    hadCapture = q.capture && Contains(hwnd, q.capture);
    for (HWND top : D().topLevel) {
      Window* o = Find(top);
      if (o && o->owner == hwnd) owned.push_back(top);
    }
    children = w->children;
  }
  if (wasActive) ActivateOtherThan(hwnd);
  HWND focusTarget = nullptr;
  {
    auto lock = Lock();
    ThreadQueue& q = CurrentQueue();
    hadFocus = q.focus && Contains(hwnd, q.focus);
    focusTarget = parent && FindLive(parent) ? parent : nullptr;
  }
  if (hadFocus) SetFocusInternal(focusTarget);
  if (hadCapture) ReleaseCapture();
  for (HWND o : owned) DestroyTree(o);
  for (HWND c : children) DestroyTree(c);
  {
    auto lock = Lock();
    DropMessagesFor(hwnd);
    Window* w = Find(hwnd);
    if (w) w->props.clear();
  }
  SendInternal(hwnd, WM_DESTROY, 0, 0);
  SendInternal(hwnd, WM_NCDESTROY, 0, 0);
  {
    auto lock = Lock();
    Forget(hwnd);
  }
}

}  // namespace

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parentArg, HMENU menu, HINSTANCE instance, LPVOID param) {
  HWND hwnd = nullptr;
  DWORD wanted = style;
  {
    auto lock = Lock();
    auto cls = FindClass(className);
    if (!cls) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    bool messageOnly = parentArg == HWND_MESSAGE;
    HWND parent = nullptr;
    HWND owner = nullptr;
    if (style & WS_CHILD) {
      Window* p = messageOnly ? nullptr : FindLive(parentArg);
      if (!p) {
        SetLastError(parentArg && !messageOnly ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD);
        return nullptr;
      }
      parent = p->desktop ? nullptr : parentArg;
    } else if (parentArg && !messageOnly) {
      Window* o = FindLiveOrFail(parentArg);
      if (!o) return nullptr;
      if (!o->desktop) owner = RootOf(parentArg);
    }
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CLIPSIBLINGS | WS_CAPTION;
    auto w = std::make_unique<Window>();
    hwnd = NewHandle();
    w->handle = hwnd;
    w->cls = cls;
    w->threadId = GetCurrentThreadId();
    w->queue = D().queues[w->threadId];
    if (!w->queue) {
      CurrentQueue();
      w->queue = D().queues[w->threadId];
    }
    w->proc = cls->proc;
    w->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    w->exStyle = exStyle;
    w->parent = parent;
    w->owner = owner;
    w->messageOnly = messageOnly;
    w->instance = instance;
    w->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
    if (style & WS_CHILD) w->id = reinterpret_cast<LONG_PTR>(menu);
    const Monitor* m = PrimaryMonitor();
    RECT work = m ? m->work : RECT{0, 0, 1920, 1040};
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
    ++cls->windows;
    Window* raw = w.get();
    D().windows.emplace(reinterpret_cast<uintptr_t>(hwnd), std::move(w));
    LinkIntoZOrder(raw);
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
  if (!SendInternal(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    SendInternal(hwnd, WM_NCDESTROY, 0, 0);
    auto lock = Lock();
    Forget(hwnd);
    return nullptr;
  }
  RecalcClient(hwnd);
  if (SendInternal(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  RECT client{};
  POINT origin{};
  {
    auto lock = Lock();
    Window* w = FindLive(hwnd);
    if (!w) return nullptr;
    client = w->client;
    origin = POINT{w->rect.left + client.left, w->rect.top + client.top};
  }
  SendInternal(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right - client.left, client.bottom - client.top));
  SendInternal(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
  if (wanted & WS_VISIBLE) {
    int cmd = (wanted & WS_MINIMIZE) ? SW_SHOWMINIMIZED : (wanted & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW;
    ShowWindow(hwnd, cmd);
  }
  {
    auto lock = Lock();
    if (!FindLive(hwnd)) return nullptr;
  }
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return FALSE;
    if (w->desktop || w->threadId != GetCurrentThreadId()) {
      SetLastError(ERROR_ACCESS_DENIED);
      return FALSE;
    }
    if (w->destroying) return TRUE;
  }
  DestroyTree(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  auto lock = Lock();
  return Find(hwnd) ? TRUE : FALSE;
}

BOOL CloseWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return FALSE;
  ShowWindow(hwnd, SW_MINIMIZE);
  return TRUE;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

// ---- long values --------------------------------------------------------------------

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_ID: return w->id;
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent : w->owner);
  }
  if (index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
    LONG_PTR v;
    std::memcpy(&v, w->extra.data() + index, sizeof(v));
    return v;
  }
  SetLastError(ERROR_INVALID_INDEX);
  return 0;
}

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

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  SetLastError(0);
  if (index == GWL_STYLE || index == GWL_EXSTYLE) {
    STYLESTRUCT ss{};
    {
      auto lock = Lock();
      Window* w = FindOrFail(hwnd);
      if (!w) return 0;
      ss.styleOld = index == GWL_STYLE ? w->style : w->exStyle;
      ss.styleNew = static_cast<DWORD>(value);
    }
    SendInternal(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    {
      auto lock = Lock();
      Window* w = Find(hwnd);
      if (!w) return 0;
      if (index == GWL_STYLE) {
        w->style = ss.styleNew;
      } else {
        // Topmost is a place in the z-order; only SetWindowPos moves a window between bands.
        w->exStyle = (ss.styleNew & ~WS_EX_TOPMOST) | (w->exStyle & WS_EX_TOPMOST);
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
    case GWLP_ID: old = w->id; w->id = value; return old;
    case GWLP_USERDATA: old = w->userData; w->userData = value; return old;
    case GWLP_WNDPROC:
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
  LONG_PTR wide = (index == GWL_STYLE || index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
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

void SetTextOf(HWND hwnd, LPCWSTR text) {
  auto lock = Lock();
  if (Window* w = Find(hwnd)) w->text = std::u16string(pt::WideView(text));
}

}  // namespace pt::user

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  buffer[0] = 0;
  bool own = false;
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    own = w->threadId == GetCurrentThreadId() && !w->desktop;
  }
  if (own) return static_cast<int>(SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
  std::u16string text = TextOf(hwnd);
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
  if (own) return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
  return static_cast<int>(TextOf(hwnd).size());
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
  {
    auto lock = Lock();
    Window* w = FindOrFail(hwnd);
    if (!w) return FALSE;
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
  return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemovePropW(HWND hwnd, LPCWSTR name) {
  if (!name) return nullptr;
  auto lock = Lock();
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  auto it = w->props.find(NameKey(name));
  if (it == w->props.end()) return nullptr;
  HANDLE data = it->second;
  w->props.erase(it);
  return data;
}
