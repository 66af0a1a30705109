// STOPGAP, see Win32Stopgap.h: one queue for the process, no window tree.

#include "sim/detail/Win32Stopgap.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "win32/WinCore.h"

namespace {

struct State {
  std::mutex lock;
  std::map<std::u16string, WNDPROC> classes;
  std::map<HWND, WNDPROC> windows;
  std::deque<MSG> queue;
  uintptr_t nextHandle = 0x1000;
};

State& S() {
  static State* state = new State;
  return *state;
}

}  // namespace

ATOM RegisterClassExW(const WNDCLASSEXW* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  std::lock_guard<std::mutex> g(S().lock);
  auto [it, added] = S().classes.emplace(wc->lpszClassName, wc->lpfnWndProc);
  if (!added) {
    SetLastError(1410);
    return 0;
  }
  return static_cast<ATOM>(S().classes.size());
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
  std::lock_guard<std::mutex> g(S().lock);
  return className && S().classes.erase(className) ? TRUE : FALSE;
}

HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR, DWORD, int, int, int, int, HWND, void*,
                     HINSTANCE, void*) {
  std::lock_guard<std::mutex> g(S().lock);
  auto it = className ? S().classes.find(className) : S().classes.end();
  if (it == S().classes.end()) {
    SetLastError(1407);
    return nullptr;
  }
  HWND hwnd = reinterpret_cast<HWND>(S().nextHandle += 4);
  S().windows[hwnd] = it->second;
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  WNDPROC proc = nullptr;
  {
    std::lock_guard<std::mutex> g(S().lock);
    auto it = S().windows.find(hwnd);
    if (it == S().windows.end()) {
      SetLastError(1400);
      return FALSE;
    }
    proc = it->second;
  }
  proc(hwnd, 0x0002 /* WM_DESTROY */, 0, 0);
  std::lock_guard<std::mutex> g(S().lock);
  S().windows.erase(hwnd);
  std::erase_if(S().queue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  std::lock_guard<std::mutex> g(S().lock);
  return S().windows.count(hwnd) ? TRUE : FALSE;
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  std::lock_guard<std::mutex> g(S().lock);
  if (!S().windows.count(hwnd)) {
    SetLastError(1400);
    return FALSE;
  }
  MSG m{};
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  S().queue.push_back(m);
  return TRUE;
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT, UINT, UINT removeMsg) {
  std::lock_guard<std::mutex> g(S().lock);
  for (auto it = S().queue.begin(); it != S().queue.end(); ++it) {
    if (hwnd && it->hwnd != hwnd) continue;
    if (msg) *msg = *it;
    if (removeMsg & PM_REMOVE) S().queue.erase(it);
    return TRUE;
  }
  return FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  WNDPROC proc = nullptr;
  {
    std::lock_guard<std::mutex> g(S().lock);
    auto it = S().windows.find(msg->hwnd);
    if (it == S().windows.end()) return 0;
    proc = it->second;
  }
  return proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM) { return 0; }
