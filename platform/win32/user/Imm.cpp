/*
 * Hands a window a context handle on its first request, keeps the pairing in one table behind a
 * mutex, and lets a caller swap in another handle or null.
 */
#include <map>
#include <mutex>

#include "win32/Win32.h"

namespace {

struct ImmState {
  std::mutex lock;
  // Windows that were given a context; a detached window maps to null.
  std::map<HWND, HIMC> contexts;
  uintptr_t next = 0x1000;
};

ImmState& ImeState() {
  static ImmState* state = new ImmState;
  return *state;
}

}  // namespace

HIMC ImmGetContext(HWND hWnd) {
  if (!IsWindow(hWnd)) return nullptr;
  ImmState& s = ImeState();
  std::lock_guard<std::mutex> guard(s.lock);
  auto it = s.contexts.find(hWnd);
  if (it != s.contexts.end()) return it->second;
  HIMC made = reinterpret_cast<HIMC>(s.next);
  s.next += 0x10;
  s.contexts[hWnd] = made;
  return made;
}

BOOL ImmReleaseContext(HWND hWnd, HIMC hIMC) { return IsWindow(hWnd) && hIMC != nullptr; }

HIMC ImmAssociateContext(HWND hWnd, HIMC hIMC) {
  if (!IsWindow(hWnd)) return nullptr;
  // ImmGetContext locks the same non-recursive mutex, so it must finish before the guard below; a
  // window without an entry gets one here.
  HIMC before = ImmGetContext(hWnd);
  ImmState& s = ImeState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.contexts[hWnd] = hIMC;
  return before;
}
