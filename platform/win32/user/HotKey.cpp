// System-wide hot keys. A combination belongs to one registration at a time, whoever made
// it; the key press that matches one is turned into WM_HOTKEY for its window, or for the
// queue of the thread that registered it without a window.

#include <algorithm>

#include "win32/WinCore.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

constexpr UINT kCombinationModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;
constexpr UINT kKnownModifiers = kCombinationModifiers | MOD_NOREPEAT;
constexpr UINT kLeftWin = 0x5B;
constexpr UINT kRightWin = 0x5C;

std::pair<UINT, UINT> Combination(UINT modifiers, UINT vk) {
  return {modifiers & kCombinationModifiers, vk};
}

bool Taken(const Desktop& d, std::pair<UINT, UINT> combination) {
  if (d.hotKeysHeldElsewhere.count(combination)) return true;
  return std::any_of(d.hotKeys.begin(), d.hotKeys.end(), [&](const HotKey& k) {
    return Combination(k.modifiers, k.vk) == combination;
  });
}

UINT ModifiersDown(const BYTE* keys) {
  UINT m = 0;
  if (keys[VK_MENU] & 0x80) m |= MOD_ALT;
  if (keys[VK_CONTROL] & 0x80) m |= MOD_CONTROL;
  if (keys[VK_SHIFT] & 0x80) m |= MOD_SHIFT;
  if ((keys[kLeftWin] & 0x80) || (keys[kRightWin] & 0x80)) m |= MOD_WIN;
  return m;
}

// Whether `hwnd` names this thread's hot keys: a live window of this thread, or null.
bool CheckOwner(HWND hwnd) {
  if (!hwnd) return true;
  Window* w = FindLiveOrFail(hwnd);
  if (!w) return false;
  if (w->threadId != GetCurrentThreadId()) {
    SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
    return false;
  }
  return true;
}

bool SameOwner(const HotKey& k, HWND hwnd, int id) {
  if (k.id != id || k.hwnd != hwnd) return false;
  return hwnd || k.threadId == GetCurrentThreadId();
}

}  // namespace

namespace pt::user {

bool TakeHotKeyPress(UINT vk, bool repeat) {
  Desktop& d = D();
  auto combination = Combination(ModifiersDown(d.asyncKeys), vk);
  auto it = std::find_if(d.hotKeys.begin(), d.hotKeys.end(), [&](const HotKey& k) {
    return Combination(k.modifiers, k.vk) == combination;
  });
  if (it == d.hotKeys.end()) return d.hotKeysHeldElsewhere.count(combination) > 0;
  if (repeat && (it->modifiers & MOD_NOREPEAT)) return true;
  ThreadQueue* q = nullptr;
  if (it->hwnd) {
    Window* w = FindLive(it->hwnd);
    q = w ? w->queue.get() : nullptr;
  } else {
    q = ExistingQueue(it->threadId);
  }
  if (!q) return true;
  MSG m{};
  m.hwnd = it->hwnd;
  m.message = WM_HOTKEY;
  m.wParam = static_cast<WPARAM>(static_cast<INT_PTR>(it->id));
  m.lParam = MAKELPARAM(combination.first, vk);
  m.time = static_cast<DWORD>(pt::ClockNowMs());
  m.pt = d.cursor;
  q->posted.push_back(m);
  q->wake.notify_all();
  return true;
}

void DropHotKeysFor(HWND hwnd) {
  auto& keys = D().hotKeys;
  keys.erase(
      std::remove_if(keys.begin(), keys.end(), [hwnd](const HotKey& k) { return k.hwnd == hwnd; }),
      keys.end());
}

void ResetHotKeysLocked() {
  Desktop& d = D();
  DWORD tid = GetCurrentThreadId();
  d.hotKeys.erase(std::remove_if(d.hotKeys.begin(), d.hotKeys.end(),
                                 [tid](const HotKey& k) { return k.threadId == tid; }),
                  d.hotKeys.end());
  d.hotKeysHeldElsewhere.clear();
}

}  // namespace pt::user

BOOL RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk) {
  if ((fsModifiers & ~kKnownModifiers) || vk == 0 || vk > 0xFE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = Lock();
  if (!CheckOwner(hWnd)) return FALSE;
  Desktop& d = D();
  if (Taken(d, Combination(fsModifiers, vk))) {
    SetLastError(ERROR_HOTKEY_ALREADY_REGISTERED);
    return FALSE;
  }
  // A second registration under the same window and id is kept beside the first; each
  // UnregisterHotKey takes away the oldest.
  d.hotKeys.push_back(HotKey{hWnd, GetCurrentThreadId(), id, fsModifiers, vk});
  return TRUE;
}

BOOL UnregisterHotKey(HWND hWnd, int id) {
  auto lock = Lock();
  if (!CheckOwner(hWnd)) return FALSE;
  auto& keys = D().hotKeys;
  auto it = std::find_if(keys.begin(), keys.end(),
                         [&](const HotKey& k) { return SameOwner(k, hWnd, id); });
  if (it == keys.end()) {
    SetLastError(ERROR_HOTKEY_NOT_REGISTERED);
    return FALSE;
  }
  keys.erase(it);
  return TRUE;
}
