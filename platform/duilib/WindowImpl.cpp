#include "duilib/WindowImpl.h"

#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "win32/Utf.h"

namespace DuiLib {

CWindowImplBase::~CWindowImplBase() {
  if (m_hWnd && ::IsWindow(m_hWnd)) SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
}

HWND CWindowImplBase::Create(HWND hWndParent, const RECT& rc, LPCTSTR szWindowName, DWORD dwStyle,
                             DWORD dwExStyle, HMENU hMenu, LPVOID) {
  if (m_hWnd) return nullptr;
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = CPaintManagerUI::GetInstance();
  wc.lpszClassName = GetWndClassName();
  if (RegisterClassExW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    std::u16string line = u"DirectUI: cannot register window class \"" +
                          std::u16string(pt::WideView(GetWndClassName())) + u"\"";
    OutputDebugStringW(line.c_str());
    return nullptr;
  }
  HWND hwnd = CreateWindowExW(dwExStyle, GetWndClassName(), szWindowName, dwStyle, rc.left, rc.top,
                              rc.right - rc.left, rc.bottom - rc.top, hWndParent, hMenu,
                              CPaintManagerUI::GetInstance(), this);
  if (!hwnd) m_hWnd = nullptr;
  return hwnd;
}

bool CWindowImplBase::DestroyWindow() { return m_hWnd && ::DestroyWindow(m_hWnd) != FALSE; }
bool CWindowImplBase::IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd) != FALSE; }
bool CWindowImplBase::ShowWindow(int nCmdShow) {
  return m_hWnd && ::ShowWindow(m_hWnd, nCmdShow) != FALSE;
}
LRESULT CWindowImplBase::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(m_hWnd, uMsg, wParam, lParam);
}
bool CWindowImplBase::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(m_hWnd, uMsg, wParam, lParam) != FALSE;
}
LRESULT CWindowImplBase::DefWindowProc(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcW(m_hWnd, uMsg, wParam, lParam);
}

BOOL CWindowImplBase::ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&, DWORD) {
  return FALSE;
}
void CWindowImplBase::OnFinalMessage(HWND) {}

LRESULT CWindowImplBase::RouteMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = 0;
  if (ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lResult, 0)) return lResult;
  return DefWindowProc(uMsg, wParam, lParam);
}

LRESULT CALLBACK CWindowImplBase::WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  CWindowImplBase* self = nullptr;
  if (uMsg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<LPCREATESTRUCTW>(lParam);
    self = static_cast<CWindowImplBase*>(cs->lpCreateParams);
    if (self) {
      self->m_hWnd = hWnd;
      SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  } else {
    self = reinterpret_cast<CWindowImplBase*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcW(hWnd, uMsg, wParam, lParam);
  LRESULT r = self->RouteMessage(uMsg, wParam, lParam);
  if (uMsg == WM_NCDESTROY) {
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
    self->m_hWnd = nullptr;
    self->OnFinalMessage(hWnd);  // may delete self
  }
  return r;
}

}  // namespace DuiLib
