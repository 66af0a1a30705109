#include "duilib/WindowWnd.h"

#include "duilib/PaintManagerUI.h"
#include "duilib/Win32Deps.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace DuiLib {

namespace {

// One modal run of a window, found by window handle: the object may be gone. It lives as
// long as the loop of ShowModal, or, for a run left in effect without its loop, until the
// window is destroyed.
struct ModalRun {
  HWND hwnd = nullptr;
  HWND owner = nullptr;
  bool ownerWasDisabled = false;  // by someone else: left as it is
  bool ownerDisabled = false;     // by this run
  UINT code = 0;
  bool loopless = false;  // ShowModal returned; the run ends with the window

  void EnableOwner() {
    if (!ownerDisabled) return;
    ownerDisabled = false;
    if (IsWindow(owner)) EnableWindow(owner, TRUE);
  }
  void DisableOwner() {
    if (ownerDisabled || ownerWasDisabled || !owner || !IsWindow(owner)) return;
    ownerWasDisabled = EnableWindow(owner, FALSE) != FALSE;
    ownerDisabled = !ownerWasDisabled;
  }
};

thread_local std::vector<std::unique_ptr<ModalRun>> t_modalRuns;

ModalRun* FindModalRun(HWND hwnd) {
  for (const auto& run : t_modalRuns)
    if (run->hwnd == hwnd) return run.get();
  return nullptr;
}

void EndModalRun(const ModalRun* run) {
  t_modalRuns.erase(std::find_if(t_modalRuns.begin(), t_modalRuns.end(),
                                 [run](const auto& r) { return r.get() == run; }));
}

}  // namespace

CWindowWnd::CWindowWnd() = default;

CWindowWnd::~CWindowWnd() {
  // The object goes first: the window must no longer reach it.
  if (m_hWnd && IsWindow(m_hWnd)) SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, 0);
}

bool CWindowWnd::RegisterSuperclass() {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  if (!GetClassInfoExW(nullptr, GetSuperClassName(), &wc) &&
      !GetClassInfoExW(CPaintManagerUI::GetInstance(), GetSuperClassName(), &wc))
    return false;
  m_OldWndProc = wc.lpfnWndProc;
  wc.lpfnWndProc = WndProc;
  wc.hInstance = CPaintManagerUI::GetInstance();
  wc.lpszClassName = GetWindowClassName();
  if (RegisterClassExW(&wc) != 0) return true;
  return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool CWindowWnd::RegisterWindowClass() {
  if (GetSuperClassName()) return RegisterSuperclass();
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = GetClassStyle();
  wc.lpfnWndProc = WndProc;
  wc.hInstance = CPaintManagerUI::GetInstance();
  wc.lpszClassName = GetWindowClassName();
  if (RegisterClassExW(&wc) != 0) return true;
  return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle,
                        const RECT rc, HMENU hMenu) {
  return Create(hwndParent, pstrName, dwStyle, dwExStyle, rc.left, rc.top, rc.right - rc.left,
                rc.bottom - rc.top, hMenu);
}

HWND CWindowWnd::Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x,
                        int y, int cx, int cy, HMENU hMenu) {
  if (m_hWnd) return nullptr;  // one window per object
  if (!RegisterWindowClass()) {
    std::u16string line = u"DirectUI: cannot register window class \"" +
                          std::u16string(pt::WideView(GetWindowClassName())) + u"\"";
    OutputDebugStringW(line.c_str());
    return nullptr;
  }
  HWND hwnd = CreateWindowExW(dwExStyle, GetWindowClassName(), pstrName, dwStyle, x, y, cx, cy,
                              hwndParent, hMenu, CPaintManagerUI::GetInstance(), this);
  // A window refused during creation has had WM_NCDESTROY, which cleared m_hWnd and may have
  // deleted this object (OnFinalMessage): nothing of it may be touched after a failure.
  return hwnd;
}

HWND CWindowWnd::CreateDuiWindow(HWND hwndParent, LPCTSTR pstrWindowName, DWORD dwStyle,
                                 DWORD dwExStyle, int scaleFactor, HWND hwndDpiParent, DWORD) {
  if (scaleFactor > 0) {
    SetScaleFactor(scaleFactor);
  } else if (hwndDpiParent) {
    UINT dpi = GetDpiForWindow(hwndDpiParent);
    if (dpi > 0) SetDpi(static_cast<int>(dpi));
  }
  return Create(hwndParent, pstrWindowName, dwStyle, dwExStyle, 0, 0, 0, 0, nullptr);
}

void CWindowWnd::ShowWindow(bool bShow, bool bTakeFocus) {
  if (!m_hWnd || !IsWindow(m_hWnd)) return;
  ::ShowWindow(m_hWnd, bShow ? (bTakeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

void CWindowWnd::Close(UINT nRet) {
  if (!m_hWnd || !IsWindow(m_hWnd)) return;
  PostMessage(WM_CLOSE, static_cast<WPARAM>(nRet), 0);
}

UINT CWindowWnd::ShowModal() {
  HWND hwnd = m_hWnd;
  if (!hwnd || !IsWindow(hwnd) || FindModalRun(hwnd)) return 0;
  t_modalRuns.push_back(std::make_unique<ModalRun>());
  ModalRun* run = t_modalRuns.back().get();
  run->hwnd = hwnd;
  run->owner = GetWindow(hwnd, GW_OWNER);
  if (!run->owner) run->owner = GetParent(hwnd);
  if (!IsWindowVisible(hwnd)) ::ShowWindow(hwnd, SW_SHOWNORMAL);
  run->DisableOwner();

  MSG msg = {};
  bool quit = false;
  while (IsWindow(hwnd)) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Under the manual clock nothing more can come while the test waits for this call:
      // the test is the user. The run stays in effect without its loop (the owner disabled)
      // and ends with the window; the caller goes on at once with the answer 0.
      if (pt::testing::ManualClockInstalled()) {
        run->loopless = true;
        return 0;
      }
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      quit = true;
      break;
    }
    if (!CPaintManagerUI::TranslateMessage(&msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  const UINT code = run->code;
  run->EnableOwner();
  EndModalRun(run);
  if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
  return code;
}

LRESULT CWindowWnd::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CWindowWnd::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(m_hWnd, uMsg, wParam, lParam);
}

void CWindowWnd::ResizeClient(int cx, int cy) {
  if (!m_hWnd) return;
  RECT rc = {0, 0, 0, 0};
  if (!GetClientRect(m_hWnd, &rc)) return;
  if (cx != -1) rc.right = cx;
  if (cy != -1) rc.bottom = cy;
  SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

LRESULT CWindowWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(m_OldWndProc, m_hWnd, uMsg, wParam, lParam);
}

void CWindowWnd::OnFinalMessage(HWND) {}

LRESULT CALLBACK CWindowWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  CWindowWnd* self = nullptr;
  if (uMsg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<LPCREATESTRUCTW>(lParam);
    self = static_cast<CWindowWnd*>(cs->lpCreateParams);
    if (self) {
      self->m_hWnd = hWnd;
      SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  } else {
    self = reinterpret_cast<CWindowWnd*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
  }
  if (!self) return DefWindowProcW(hWnd, uMsg, wParam, lParam);
  if (ModalRun* run = FindModalRun(hWnd)) {
    // The owner comes back before the window can go, so the activation returns to it.
    if (uMsg == WM_CLOSE) {
      run->code = static_cast<UINT>(wParam);
      run->EnableOwner();
      LRESULT r = self->HandleMessage(uMsg, wParam, lParam);  // may delete self
      if (IsWindow(hWnd) && (run = FindModalRun(hWnd)) != nullptr) run->DisableOwner();
      return r;
    }
    if (uMsg == WM_DESTROY) run->EnableOwner();
  }
  if (uMsg == WM_NCDESTROY) {
    if (ModalRun* run = FindModalRun(hWnd); run && run->loopless) EndModalRun(run);
    LRESULT r = self->HandleMessage(uMsg, wParam, lParam);
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
    self->m_hWnd = nullptr;
    self->OnFinalMessage(hWnd);  // may delete self
    return r;
  }
  return self->HandleMessage(uMsg, wParam, lParam);
}

}  // namespace DuiLib
