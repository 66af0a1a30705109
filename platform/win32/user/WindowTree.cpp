// Parents, owners, siblings, enumeration, search and hit testing.

#include <algorithm>
#include <unistd.h>

#include "win32/WinCore.h"
#include "win32/Utf.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/WindowSurfaces.h"
#include "win32/WinFileDialog.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

bool Enumerable(const Window* w) { return w && !w->messageOnly && !w->destroying; }

bool ClassMatches(const Window* w, LPCWSTR className) {
  if (!className) return true;
  if (!w->cls) return false;
  if (IS_INTRESOURCE(className))
    return w->cls->atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(className));
  return Fold(w->cls->name) == Fold(pt::WideView(className));
}

bool TitleMatches(const Window* w, LPCWSTR title) {
  if (!title) return true;
  return Fold(w->text) == Fold(pt::WideView(title));
}

void CollectDescendants(HWND parent, std::vector<HWND>& out) {
  Window* p = Find(parent);
  if (!p) return;
  for (HWND c : p->children) {
    Window* w = Find(c);
    if (!w || w->destroying) continue;
    out.push_back(c);
    CollectDescendants(c, out);
  }
}

bool ContainsPoint(const Window* w, POINT screen) {
  RECT r = WindowRectOnScreen(w);
  return screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom;
}

// A child whose pixels are keyed out is taken whole: only a top-level window's colour key
// is tested against its picture.
bool SkippedByHitTest(const Window* w) { return LayeredHitPass(w) == HitPass::Through; }

// Whether the window's own picture has its colour key at the screen point; a point outside
// the client area has no picture and is the window's. Mutex not held: the drawing layer is
// asked.
bool KeyedOutAt(HWND hwnd, COLORREF key, POINT client) {
  std::shared_ptr<pt::Surface> surface = pt::WindowSurfaces::Instance().SurfaceOf(hwnd);
  if (!surface || client.x < 0 || client.y < 0 || client.x >= surface->Width() ||
      client.y >= surface->Height())
    return false;
  pt::Image pixel = surface->Snapshot({client.x, client.y, client.x + 1, client.y + 1});
  if (pixel.Empty()) return false;
  // The window shows opaque, so the colour compared is the pixel over black.
  const uint32_t rgb = pixel.Pixel(0, 0) & 0xFFFFFF;
  return rgb ==
         ((uint32_t{GetRValue(key)} << 16) | (uint32_t{GetGValue(key)} << 8) | GetBValue(key));
}

HWND DeepestChildAt(Window* w, POINT screen) {
  for (HWND c : w->children) {
    Window* child = Find(c);
    if (!child || child->destroying || !(child->style & WS_VISIBLE) || (child->style & WS_DISABLED))
      continue;
    if (SkippedByHitTest(child) || !ContainsPoint(child, screen)) continue;
    return DeepestChildAt(child, screen);
  }
  return w->handle;
}

}  // namespace

namespace pt::user {

HWND DesktopWindowLocked() {
  Desktop& d = D();
  if (d.desktopWindow) return d.desktopWindow;
  auto cls = std::make_shared<WindowClass>();
  cls->name = u"#32769";
  cls->atom = 0x8001;
  auto w = std::make_unique<Window>();
  w->handle = NewHandle();
  w->cls = cls;
  w->desktop = true;
  w->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  const Monitor* m = PrimaryMonitor();
  w->rect = m ? m->rect : RECT{0, 0, 1920, 1080};
  w->client = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  d.desktopWindow = w->handle;
  GeometryChanged();
  d.windows.emplace(reinterpret_cast<uintptr_t>(w->handle), std::move(w));
  return d.desktopWindow;
}

}  // namespace pt::user

HWND GetDesktopWindow() {
  auto lock = Lock();
  return DesktopWindowLocked();
}

HWND GetParent(HWND hwnd) {
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return nullptr;
  if (w->style & WS_POPUP) return w->owner;
  if (w->style & WS_CHILD) return w->parent;
  return nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  auto lock = Lock();
  Window* w = FindLive(child);
  if (!w || (newParent && !FindLive(newParent))) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  Window* np = Find(newParent);
  if (np && np->desktop) newParent = nullptr;
  for (Window* a = Find(newParent); a; a = a->parent ? Find(a->parent) : nullptr) {
    if (a->handle == child) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  HWND old = w->parent ? w->parent : DesktopWindowLocked();
  auto& list = SiblingList(w);
  list.erase(std::remove(list.begin(), list.end(), child), list.end());
  w->parent = newParent;
  GeometryChanged();
  if (newParent) {
    w->owner = nullptr;
    auto& kids = Find(newParent)->children;
    kids.insert(kids.begin(), child);
  } else {
    D().topLevel.insert(D().topLevel.begin(), child);
  }
  return old;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return nullptr;
  if (w->desktop) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent ? w->parent : DesktopWindowLocked();
    case GA_ROOT: return RootOf(hwnd);
    case GA_ROOTOWNER: {
      HWND root = RootOf(hwnd);
      for (Window* r = Find(root); r && r->owner; r = Find(r->owner)) root = r->owner;
      return root;
    }
  }
  return nullptr;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return nullptr;
  if (cmd == GW_OWNER) return w->parent ? nullptr : w->owner;
  if (cmd == GW_CHILD) {
    const auto& kids = w->desktop ? D().topLevel : w->children;
    return kids.empty() ? nullptr : kids.front();
  }
  if (cmd == GW_ENABLEDPOPUP || w->desktop) return nullptr;
  const auto& list = SiblingList(w);
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end() || list.empty()) return nullptr;
  switch (cmd) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return it + 1 == list.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == list.begin() ? nullptr : *(it - 1);
  }
  return nullptr;
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) {
    auto lock = Lock();
    for (HWND h : D().topLevel)
      if (Enumerable(Find(h))) return h;
    return nullptr;
  }
  return GetWindow(hwnd, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  while (w && w->parent && (w->style & WS_CHILD)) {
    if (w->parent == parent) return TRUE;
    w = Find(w->parent);
  }
  return FALSE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  auto lock = Lock();
  Window* w = FindOrFail(hwnd);
  if (!w) return 0;
  // A window of another process (the shell's, or one a test gave to a process it started)
  // names that process; every other window is this process's own.
  if (processId) *processId = w->processId ? w->processId : static_cast<DWORD>(getpid());
  return w->threadId;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  std::vector<HWND> list;
  {
    auto lock = Lock();
    for (HWND h : D().topLevel)
      if (Enumerable(Find(h))) list.push_back(h);
  }
  for (HWND h : list) {
    if (!IsWindow(h)) continue;
    if (!proc(h, param)) break;
  }
  return TRUE;
}

BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM param) {
  if (!proc) return FALSE;
  std::vector<HWND> list;
  {
    auto lock = Lock();
    for (HWND h : D().topLevel) {
      Window* w = Find(h);
      if (Enumerable(w) && w->threadId == threadId) list.push_back(h);
    }
  }
  for (HWND h : list) {
    if (!IsWindow(h)) continue;
    if (!proc(h, param)) break;
  }
  return list.empty() ? FALSE : TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
  if (!parent) return EnumWindows(proc, param);
  if (!proc) return FALSE;
  std::vector<HWND> list;
  {
    auto lock = Lock();
    CollectDescendants(parent, list);
  }
  for (HWND h : list) {
    if (!IsWindow(h)) continue;
    if (!proc(h, param)) break;
  }
  return TRUE;
}

HWND FindWindowExW(HWND parent, HWND childAfter, LPCWSTR className, LPCWSTR windowName) {
  auto lock = Lock();
  bool messageWindows = parent == HWND_MESSAGE;
  Window* p = messageWindows ? nullptr : Find(parent);
  if (p && p->desktop) p = nullptr;
  if (parent && !messageWindows && !p && !Find(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  const auto& list = p ? p->children : D().topLevel;
  bool started = childAfter == nullptr;
  for (HWND h : list) {
    if (!started) {
      started = h == childAfter;
      continue;
    }
    Window* w = Find(h);
    if (!w || w->destroying || (!p && w->messageOnly != messageWindows)) continue;
    if (ClassMatches(w, className) && TitleMatches(w, windowName)) return h;
  }
  if (!p && !messageWindows && started) {
    for (HWND h : D().foreign) {
      Window* w = Find(h);
      if (w && ClassMatches(w, className) && TitleMatches(w, windowName)) return h;
    }
  }
  SetLastError(ERROR_NOT_FOUND);
  return nullptr;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  return FindWindowExW(nullptr, nullptr, className, windowName);
}

HWND WindowFromPoint(POINT pt) {
  // The windows under the point from the top down to the first that takes it for sure;
  // those on the way whose colour key may let the point through are decided afterwards,
  // outside the desktop's lock.
  struct Candidate {
    HWND top;
    HWND hit;
    bool keyed;
    COLORREF key;
    POINT client;
  };
  std::vector<Candidate> candidates;
  {
    auto lock = Lock();
    for (HWND h : D().topLevel) {
      Window* w = Find(h);
      if (!Enumerable(w) || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE) ||
          SkippedByHitTest(w) || !ContainsPoint(w, pt))
        continue;
      HWND hit = DeepestChildAt(w, pt);
      bool keyed = LayeredHitPass(w) == HitPass::ColorKey && hit == h;
      POINT o = ClientOriginOnScreen(w);
      candidates.push_back({h, hit, keyed, w->layeredKey, {pt.x - o.x, pt.y - o.y}});
      if (!keyed) break;
    }
  }
  for (const Candidate& c : candidates)
    if (!c.keyed || !KeyedOutAt(c.top, c.key, c.client)) return c.hit;
  return nullptr;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) {
  auto lock = Lock();
  Window* p = Find(parent);
  if (!p) return nullptr;
  POINT origin = ClientOriginOnScreen(p);
  POINT screen{pt.x + origin.x, pt.y + origin.y};
  for (HWND c : p->children) {
    Window* child = Find(c);
    if (child && !child->destroying && ContainsPoint(child, screen)) return c;
  }
  RECT client = p->client;
  if (pt.x >= 0 && pt.y >= 0 && pt.x < client.right - client.left &&
      pt.y < client.bottom - client.top)
    return parent;
  return nullptr;
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
  auto lock = Lock();
  Window* w = FindOrFail(hDlg);
  if (!w) return nullptr;
  if (!w->desktop) {
    for (HWND child : w->children) {
      Window* c = Find(child);
      if (c && c->id == nIDDlgItem) return child;
    }
  }
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}
