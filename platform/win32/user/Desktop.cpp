#include "win32/user/Desktop.h"

#include <algorithm>
#include <atomic>

#include "win32/CaseMap.h"
#include "win32/WindowGeometry.h"
#include "win32/WinCore.h"

namespace pt::user {

namespace {

// Whether the procedure running on this thread got its message from the queue. A stack,
// because a handler may send or dispatch further messages.
thread_local std::vector<bool> t_delivery;

// Removes, without messages, what a thread that ends leaves behind: its windows and queue.
// A thread id can be reused by the system afterwards, so nothing of the old one may stay.
struct QueueHolder {
  DWORD threadId = 0;
  ~QueueHolder() {
    if (!threadId) return;
    auto lock = Lock();
    Desktop& d = D();
    for (auto it = d.windows.begin(); it != d.windows.end();) {
      Window* w = it->second.get();
      if (w->threadId == threadId && !w->desktop) {
        auto& list = SiblingList(w);
        list.erase(std::remove(list.begin(), list.end(), w->handle), list.end());
        if (w->cls) --w->cls->windows;
        if (d.foreground == w->handle) d.foreground = nullptr;
        if (d.hover == w->handle) d.hover = nullptr;
        it = ForgetWindow(d, it);
        GeometryChanged();
      } else {
        ++it;
      }
    }
    d.queues.erase(threadId);
  }
};
thread_local QueueHolder t_holder;

}  // namespace

namespace {
std::atomic<uint64_t> g_geometrySerial{1};
}  // namespace

void GeometryChanged() { g_geometrySerial.fetch_add(1, std::memory_order_acq_rel); }

std::atomic<Desktop*> g_builtDesktop{nullptr};

Desktop& BuildDesktop() {
  // Never destroyed: threads that end during process exit still find it.
  static Desktop* desktop = [] {
    auto* d = new Desktop();
    DefaultMonitors(*d);
    AddShellTray(*d);
    // The program was started by the user just now: that counts as the last input, not the
    // machine's boot long before.
    d->lastInputTick = static_cast<DWORD>(pt::ClockNowMs());
    return d;
  }();
  g_builtDesktop.store(desktop, std::memory_order_release);
  return *desktop;
}

Window* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  Desktop& d = D();
  const uintptr_t key = reinterpret_cast<uintptr_t>(hwnd);
  Desktop::FoundSlot& slot = d.found[Desktop::FoundSlotOf(key)];
  if (slot.key == key) return slot.window;
  auto it = d.windows.find(key);
  if (it == d.windows.end()) return nullptr;
  slot = {key, it->second.get()};
  return slot.window;
}

std::map<uintptr_t, std::unique_ptr<Window>>::iterator ForgetWindow(
    Desktop& d, std::map<uintptr_t, std::unique_ptr<Window>>::iterator it) {
  Desktop::FoundSlot& slot = d.found[Desktop::FoundSlotOf(it->first)];
  if (slot.key == it->first) slot = {};
  return d.windows.erase(it);
}

void ForgetWindow(Desktop& d, HWND hwnd) {
  auto it = d.windows.find(reinterpret_cast<uintptr_t>(hwnd));
  if (it != d.windows.end()) ForgetWindow(d, it);
}

Window* FindLive(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && !w->destroying ? w : nullptr;
}

Window* FindOrFail(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

Window* FindLiveOrFail(HWND hwnd) {
  Window* w = FindLive(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

ThreadQueue* ExistingQueue(DWORD threadId) {
  auto& queues = D().queues;
  auto it = queues.find(threadId);
  return it == queues.end() ? nullptr : it->second.get();
}

ThreadQueue& QueueOf(DWORD threadId) {
  auto& slot = D().queues[threadId];
  if (!slot) {
    slot = std::make_shared<ThreadQueue>();
    slot->threadId = threadId;
  }
  return *slot;
}

ThreadQueue& CurrentQueue() {
  DWORD tid = GetCurrentThreadId();
  if (t_holder.threadId != tid) t_holder.threadId = tid;
  return QueueOf(tid);
}

HWND NewHandle() {
  uintptr_t value = D().nextHandle;
  D().nextHandle += 2;
  return reinterpret_cast<HWND>(value);
}

std::vector<HWND>& SiblingList(Window* w) {
  if (w->parent) {
    if (Window* p = Find(w->parent)) return p->children;
  }
  return D().topLevel;
}

POINT WindowOriginOnScreen(const Window* w) {
  POINT pt = {w->rect.left, w->rect.top};
  if (w->parent) {
    if (const Window* p = Find(w->parent)) {
      POINT origin = ClientOriginOnScreen(p);
      pt.x += origin.x;
      pt.y += origin.y;
    }
  }
  return pt;
}

POINT ClientOriginOnScreen(const Window* w) {
  POINT pt = WindowOriginOnScreen(w);
  pt.x += w->client.left;
  pt.y += w->client.top;
  return pt;
}

RECT WindowRectOnScreen(const Window* w) {
  POINT o = WindowOriginOnScreen(w);
  return RECT{o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
}

bool VisibleChain(const Window* w) {
  while (w) {
    if (!(w->style & WS_VISIBLE) || w->messageOnly) return false;
    if (!w->parent) return true;
    w = Find(w->parent);
  }
  return false;
}

HWND RootOf(HWND hwnd) {
  Window* w = Find(hwnd);
  while (w && w->parent) {
    Window* p = Find(w->parent);
    if (!p || p->desktop) break;
    w = p;
  }
  return w ? w->handle : nullptr;
}

void DropMessagesFor(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->queue) return;
  auto drop = [hwnd](std::deque<MSG>& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
        list.end());
  };
  drop(w->queue->sent);
  drop(w->queue->posted);
  drop(w->queue->input);
  DropTimersFor(*w->queue, hwnd);
  DropHotKeysFor(hwnd);
}

void WakeAll() {
  for (auto& [tid, q] : D().queues) q->wake.notify_all();
}

// The platform's one full case map, the one file names and resource names fold by too.
std::u16string Fold(std::u16string_view text) { return pt::LowerCase(text); }

UINT UserAtomLocked(std::u16string_view name) {
  Desktop& d = D();
  std::u16string key = Fold(name);
  auto it = d.atoms.find(key);
  if (it != d.atoms.end()) return it->second;
  if (d.nextAtom > 0xFFFF || d.nextAtom < 0xC000) return 0;
  UINT value = d.nextAtom++;
  d.atoms.emplace(std::move(key), value);
  d.atomNames.emplace(value, std::u16string(name));
  return value;
}

std::u16string NameKey(LPCWSTR nameOrAtom) {
  if (IS_INTRESOURCE(nameOrAtom)) {
    std::u16string key = u"#";
    for (char c : std::to_string(static_cast<unsigned>(reinterpret_cast<uintptr_t>(nameOrAtom))))
      key.push_back(static_cast<char16_t>(c));
    return key;
  }
  size_t n = 0;
  while (nameOrAtom[n]) ++n;
  return Fold(std::u16string_view(nameOrAtom, n));
}

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) {
  for (Window* w = Find(hwnd); w; w = w->parent ? Find(w->parent) : nullptr)
    if (w->handle == ancestor) return true;
  return false;
}

bool MatchesWindowFilter(HWND filter, HWND msgHwnd) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))) return msgHwnd == nullptr;
  return IsSelfOrDescendant(filter, msgHwnd);
}

bool DeliveringPosted() { return !t_delivery.empty() && t_delivery.back(); }

LRESULT Deliver(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool posted) {
  if (!proc) return 0;
  // The thread's stack is found once: each reach of a thread-local from this library is a call.
  std::vector<bool>& delivery = t_delivery;
  delivery.push_back(posted);
  LRESULT result = proc(hwnd, msg, wParam, lParam);
  delivery.pop_back();
  return result;
}

WNDPROC SendTargetLocked(const Window* w) {
  return w && w->threadId == GetCurrentThreadId() ? w->proc : nullptr;
}

LRESULT SendInternal(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = nullptr;
  {
    auto lock = Lock();
    proc = SendTargetLocked(Find(hwnd));
    if (!proc) return 0;
  }
  return Deliver(proc, hwnd, msg, wParam, lParam, false);
}

}  // namespace pt::user

namespace pt {
uint64_t WindowGeometrySerial() { return user::g_geometrySerial.load(std::memory_order_acquire); }
}  // namespace pt
