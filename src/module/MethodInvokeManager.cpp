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
  HWND hwnd = CreateHiddenHelperWindow(kInvokeClass, &CMethodInvokeManager::WndProc, instance, 
                                       u"CMethodInvokeManager - RegisterClass(MethodInvokeWnd) has registered");
  m_hWnd.store(hwnd);
  return hwnd != nullptr;
}

BOOL CMethodInvokeManager::PostInvoke(IMethodInvoke* invoker, LPARAM) {
  HWND hwnd = m_hWnd.load();
  if (!invoker) return FALSE;
  if (!IsWindow(hwnd)) {
    delete invoker;
    return FALSE;
  }
  // The message carries no text, so the narrow form of the post is enough.
  BOOL posted = PostMessageA(hwnd, kInvokeMessage, reinterpret_cast<WPARAM>(invoker), 0);
  if (!posted) delete invoker;
  return posted;
}

void CMethodInvokeManager::Close() {
  HWND hwnd = m_hWnd.load();
  if (IsWindow(hwnd)) {
    // Invokers still queued are dropped unrun, but freed.
    MSG msg;
    while (PeekMessageW(&msg, hwnd, kInvokeMessage, kInvokeMessage, PM_REMOVE))
      delete reinterpret_cast<IMethodInvoke*>(msg.wParam);
    DestroyWindow(hwnd);
  }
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
    case WM_DESTROY:
      GetInstance()->m_hWnd.store(nullptr);
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}
