#include "win32/Atl.h"

#include <map>
#include <mutex>

#include "win32/WinUser.h"

namespace ATL {
namespace {

// Which object each window of an implementation belongs to; the object being created is
// bound at the window's first message, before CreateWindowExW returns.
struct Bindings {
  std::mutex mutex;
  std::map<HWND, CWindowImplRootBase*> objects;
};
Bindings& AtlBindings() {
  static Bindings* bindings = new Bindings();  // lives as long as the process
  return *bindings;
}
thread_local CWindowImplRootBase* t_creating = nullptr;

}  // namespace

BOOL CWindow::IsWindow() const { return ::IsWindow(m_hWnd); }
BOOL CWindow::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWindow::DestroyWindow() { return ::DestroyWindow(m_hWnd); }
BOOL CWindow::ShowWindow(int cmdShow) { return ::ShowWindow(m_hWnd, cmdShow); }
BOOL CWindow::SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, flags);
}
BOOL CWindow::SetWindowPos(HWND insertAfter, const RECT* rc, UINT flags) {
  if (!rc) return ::SetWindowPos(m_hWnd, insertAfter, 0, 0, 0, 0, flags);
  return ::SetWindowPos(m_hWnd, insertAfter, rc->left, rc->top, rc->right - rc->left,
                        rc->bottom - rc->top, flags);
}
BOOL CWindow::GetWindowRect(RECT* rc) const { return ::GetWindowRect(m_hWnd, rc); }
BOOL CWindow::GetClientRect(RECT* rc) const { return ::GetClientRect(m_hWnd, rc); }
HWND CWindow::GetParent() const { return ::GetParent(m_hWnd); }
LRESULT CWindow::SendMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(m_hWnd, msg, wParam, lParam);
}
BOOL CWindow::PostMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(m_hWnd, msg, wParam, lParam);
}

CWindowImplRootBase::CWindowImplRootBase() : m_pfnSuperWindowProc(::DefWindowProcW) {}

CWindowImplRootBase::~CWindowImplRootBase() = default;

WNDPROC CWindowImplRootBase::GetWindowProc() { return &WindowProc; }

void CWindowImplRootBase::OnFinalMessage(HWND) {}

HWND CWindowImplRootBase::CreateImplWindow(LPCWSTR className, HWND parent, const RECT& rc,
                                           LPCWSTR text, DWORD style, DWORD exStyle) {
  if (Handle() || !className) return nullptr;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = GetWindowProc();
  wc.lpszClassName = className;
  RegisterClassExW(&wc);
  CWindowImplRootBase* outer = t_creating;
  t_creating = this;
  HWND hwnd = CreateWindowExW(exStyle, className, text, style, rc.left, rc.top, rc.right - rc.left,
                              rc.bottom - rc.top, parent, nullptr, nullptr, nullptr);
  t_creating = outer;
  // A failed creation may have bound the window for its messages so far.
  if (!hwnd) Unbind();
  return hwnd;
}

LRESULT CWindowImplRootBase::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(m_pfnSuperWindowProc, Handle(), msg, wParam, lParam);
}

void CWindowImplRootBase::Unbind() {
  HWND& hwnd = Handle();
  std::lock_guard<std::mutex> lock(AtlBindings().mutex);
  for (auto it = AtlBindings().objects.begin(); it != AtlBindings().objects.end();) {
    if (it->second == this) it = AtlBindings().objects.erase(it);
    else ++it;
  }
  hwnd = nullptr;
}

LRESULT CALLBACK CWindowImplRootBase::WindowProc(HWND hWnd, UINT msg, WPARAM wParam,
                                                 LPARAM lParam) {
  CWindowImplRootBase* self = nullptr;
  {
    std::lock_guard<std::mutex> lock(AtlBindings().mutex);
    auto found = AtlBindings().objects.find(hWnd);
    if (found != AtlBindings().objects.end()) {
      self = found->second;
    } else if (t_creating && !t_creating->Handle()) {
      self = t_creating;
      AtlBindings().objects[hWnd] = self;
      self->Handle() = hWnd;
    }
  }
  if (!self) return DefWindowProcW(hWnd, msg, wParam, lParam);
  MSG current{hWnd, msg, wParam, lParam, 0, {}};
  const MSG* outer = self->m_pCurrentMsg;
  self->m_pCurrentMsg = &current;
  LRESULT result = 0;
  if (!self->ProcessWindowMessage(hWnd, msg, wParam, lParam, result, 0))
    result = self->DefWindowProc(msg, wParam, lParam);
  self->m_pCurrentMsg = outer;
  if (msg == WM_NCDESTROY) {
    self->Unbind();
    self->OnFinalMessage(hWnd);
  }
  return result;
}

}  // namespace ATL
