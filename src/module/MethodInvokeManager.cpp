#include "module/MethodInvokeManager.h"

#include "module/HiddenWindow.h"

namespace {
constexpr WCHAR kInvokeClass[] = u"MethodInvokeWnd";
}

CMethodInvokeManager* CMethodInvokeManager::GetInstance() {
  // Destroyed when the library unloads, with nothing left to deliver by then.
  static CMethodInvokeManager instance;
  return &instance;
}

bool CMethodInvokeManager::CreateInvokeWindow(HINSTANCE instance) {
  HWND hwnd = CreateHiddenHelperWindow(
      kInvokeClass, &CMethodInvokeManager::WndProc, instance,
      u"CMethodInvokeManager - RegisterClass(MethodInvokeWnd) has registered");
  std::lock_guard<std::mutex> guard(m_postLock);
  m_hWnd.store(hwnd);
  m_closing = false;
  return hwnd != nullptr;
}

BOOL CMethodInvokeManager::PostInvoke(IMethodInvoke* invoker, LPARAM) {
  if (!invoker) return FALSE;
  std::unique_ptr<IMethodInvoke> owned(invoker);
  {
    // Held across the post, so that Close cannot mark the runner closed and drain the
    // queue between the check and the message landing in it.
    std::lock_guard<std::mutex> guard(m_postLock);
    HWND hwnd = m_hWnd.load();
    // The message carries no text, so the narrow form of the post is enough.
    if (!m_closing && IsWindow(hwnd) &&
        PostMessageA(hwnd, kInvokeMessage, reinterpret_cast<WPARAM>(owned.get()), 0)) {
      owned.release();
      return TRUE;
    }
  }
  // Freed outside the lock: its arguments' destructors may post in turn.
  return FALSE;
}

void CMethodInvokeManager::Close() {
  HWND hwnd = nullptr;
  {
    // From here on every post is refused and its invoker freed by the poster.
    std::lock_guard<std::mutex> guard(m_postLock);
    m_closing = true;
    hwnd = m_hWnd.load();
  }
  if (IsWindow(hwnd)) {
    // Only what was queued before the closing mark is left, so the drain ends however busy
    // the posters are. Queued invokers are dropped unrun, but freed.
    MSG msg;
    while (PeekMessageW(&msg, hwnd, kInvokeMessage, kInvokeMessage, PM_REMOVE))
      delete reinterpret_cast<IMethodInvoke*>(msg.wParam);
    DestroyWindow(hwnd);
  }
  std::lock_guard<std::mutex> guard(m_postLock);
  m_hWnd.store(nullptr);
}

LRESULT CALLBACK CMethodInvokeManager::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case kInvokeMessage:
      if (wParam) {
        std::unique_ptr<IMethodInvoke> invoker(reinterpret_cast<IMethodInvoke*>(wParam));
        invoker->Invoke();
      }
      return 0;
    case WM_DESTROY: GetInstance()->m_hWnd.store(nullptr); break;
    default: break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}
