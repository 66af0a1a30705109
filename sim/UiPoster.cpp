#include "sim/UiPoster.h"

#include <memory>
#include <mutex>
#include <set>

#include "win32/Win32.h"

namespace sim {
namespace {

constexpr UINT kMsgRunWork = WM_APP + 0x3A1;
constexpr WCHAR kClassName[] = u"PtSimUiPosterWnd";

using Work = std::function<void()>;

struct PosterState {
  std::mutex lock;
  HWND hwnd = nullptr;
  // The poster owns every queued payload until it runs, so uninstalling can free what the
  // destroyed window's queue drops.
  std::set<Work*> pending;
};

PosterState& P() {
  static PosterState* state = new PosterState;
  return *state;
}

LRESULT CALLBACK PosterProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != kMsgRunWork) return DefWindowProcW(hwnd, msg, wParam, lParam);
  Work* work = reinterpret_cast<Work*>(lParam);
  {
    std::lock_guard<std::mutex> g(P().lock);
    // A payload the poster no longer owns was freed by an uninstall: never touch it.
    if (!P().pending.erase(work)) return 0;
  }
  std::unique_ptr<Work> owned(work);
  if (*owned) (*owned)();
  return 0;
}

}  // namespace

bool UiPoster::Install() {
  std::lock_guard<std::mutex> g(P().lock);
  if (P().hwnd) return true;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = PosterProc;
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);  // already registered by an earlier install is fine
  P().hwnd =
      CreateWindowExW(0, kClassName, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (!P().hwnd) OutputDebugStringA("sim: the UI poster window could not be created\n");
  return P().hwnd != nullptr;
}

void UiPoster::Uninstall() {
  HWND hwnd = nullptr;
  {
    std::lock_guard<std::mutex> g(P().lock);
    hwnd = P().hwnd;
    P().hwnd = nullptr;
  }
  if (hwnd) DestroyWindow(hwnd);
  std::set<Work*> left;
  {
    std::lock_guard<std::mutex> g(P().lock);
    left.swap(P().pending);
  }
  for (Work* work : left) delete work;
  UnregisterClassW(kClassName, nullptr);
}

bool UiPoster::IsInstalled() {
  std::lock_guard<std::mutex> g(P().lock);
  return P().hwnd != nullptr;
}

bool UiPoster::Post(std::function<void()> work) {
  auto payload = std::make_unique<Work>(std::move(work));
  std::lock_guard<std::mutex> g(P().lock);
  if (!P().hwnd) return false;
  if (!PostMessageW(P().hwnd, kMsgRunWork, 0, reinterpret_cast<LPARAM>(payload.get())))
    return false;
  P().pending.insert(payload.release());
  return true;
}

size_t UiPoster::PendingCount() {
  std::lock_guard<std::mutex> g(P().lock);
  return P().pending.size();
}

}  // namespace sim
