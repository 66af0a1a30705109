// The leave-a-message window of the window container: one object, kept between shows, whose
// window is made again after each close.

#include "account/ResourceIds.h"
#include "account/dialogs/LeaveMsgWnd.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kLmcStyle = 0x86C80000;
constexpr DWORD kLmcExStyle = 0x108;

}  // namespace

void CYLWndContainer::ShowLeaveMsgWnd(const Vrel::CStringW& meetingText) {
  if (!m_pLeaveMsgWnd) m_pLeaveMsgWnd = new CleaveMsgWnd;
  CleaveMsgWnd* window = m_pLeaveMsgWnd;
  HWND hwnd = window->GetHWND();
  if (!hwnd || !::IsWindow(hwnd)) {
    hwnd = window->Create(nullptr, Skarn::LoadResStringEx(account_res::kStringLeaveMsgWindowText),
                          kLmcStyle, kLmcExStyle);
    if (!hwnd || !::IsWindow(hwnd)) return;
  }
  window->SetMeetingText(meetingText);
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  window->Start();
  Skarn::ActiveWindowToTop(hwnd, FALSE);
}

BOOL CYLWndContainer::IsLeaveMsgWndVisible() {
  HWND hwnd = m_pLeaveMsgWnd ? m_pLeaveMsgWnd->GetHWND() : nullptr;
  return hwnd && ::IsWindow(hwnd) && ::IsWindowVisible(hwnd) ? TRUE : FALSE;
}

void CYLWndContainer::BringLeaveMsgWndToTop() {
  if (IsLeaveMsgWndVisible()) ::BringWindowToTop(m_pLeaveMsgWnd->GetHWND());
}

void CYLWndContainer::DestroyLeaveMsgWnd() {
  CleaveMsgWnd* window = m_pLeaveMsgWnd;
  m_pLeaveMsgWnd = nullptr;
  if (!window) return;
  if (HWND hwnd = window->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete window;
}
