// The leave-a-message window of the window container: one object, kept between shows, whose
// window is made again after each close.

#include "account/ResourceIds.h"
#include "account/dialogs/LeaveMsgWnd.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

void CYLWndContainer::ShowLeaveMsgWnd(const Vrel::CStringW& meetingText) {
  HWND hwnd = wnd_pattern::Reuse(
      m_pLeaveMsgWnd, {nullptr, Skarn::LoadResStringEx(account_res::kStringLeaveMsgWindowText),
                       kStyleDialog, kExStyleEdgeTopmost});
  if (!hwnd) return;
  CleaveMsgWnd* window = m_pLeaveMsgWnd;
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
  if (IsLeaveMsgWndVisible()) Skarn::ActiveWindowToTop(m_pLeaveMsgWnd->GetHWND(), FALSE);
}

void CYLWndContainer::DestroyLeaveMsgWnd() { wnd_pattern::DestroyObject(m_pLeaveMsgWnd); }
