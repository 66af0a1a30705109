// The toaster's stack of incoming-call windows.

#include <algorithm>

#include "chat/services/WindowHelpers.h"
#include "host/IncomingCallRecords.h"
#include "module/YLPTUI.h"
#include "notifications/toasts/CallingWindowEx.h"
#include "notifications/toasts/ToasterMgr.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

// One window stands for one call key: a repeat of a call already on screen refreshes its window
// and returns, without a new window, a new layout or a raise to the top.
void CToasterMgr::ShowCallingWindow(const IncomingCallInfo* call) {
  // Key 0 is no call: nothing could ever merge into or close its window.
  if (!call || call->callKey == 0) return;
  for (CCallingWindowEx* window : m_callingWindows) {
    if (window->GetCallKey() != call->callKey) continue;
    window->SetCallInfo(call);
    return;
  }
  CYLPTUI* ui = GetYLPTUI();
  HWND owner = ui ? ui->GetTrayIconHwnd() : nullptr;
  // A stale tray icon handle counts as no owner, so the new window never gets a destroyed one.
  if (owner && !::IsWindow(owner)) owner = nullptr;
  CCallingWindowEx* window = CCallingWindowEx::CreateCallingWindow(owner);
  if (!window) return;
  window->SetCallInfo(call);
  m_callingWindows.push_back(window);
  // The window joins the list first so the layout counts it, and it is placed while not yet shown,
  // so it appears at its final position.
  LayoutCallingWindows();
  ::ShowWindow(window->GetHWND(), SW_SHOW);
  Skarn::ActiveWindowToTop(window->GetHWND(), TRUE);
}

void CToasterMgr::CloseToaster(ULONGLONG callKey, int code) {
  auto it =
      std::find_if(m_callingWindows.begin(), m_callingWindows.end(),
                   [callKey](CCallingWindowEx* window) { return window->GetCallKey() == callKey; });
  if (it == m_callingWindows.end()) return;
  CCallingWindowEx* window = *it;
  // The entry leaves the list before the close is posted, so the layout below closes the gap at
  // once, and a later RemoveCallingWindow for this window finds nothing and returns.
  m_callingWindows.erase(it);
  window->PostClose(code);
  LayoutCallingWindows();
}

void CToasterMgr::RemoveCallingWindow(CCallingWindowEx* window) {
  // The search compares pointers only, so a window that is no longer listed is not touched.
  auto it = std::find(m_callingWindows.begin(), m_callingWindows.end(), window);
  if (it == m_callingWindows.end()) return;
  m_callingWindows.erase(it);
  LayoutCallingWindows();
}

void CToasterMgr::LayoutCallingWindows() {
  if (m_callingWindows.empty()) return;
  // In pixels: the work area at 96 is the monitor's own pixels, as are the windows' sizes.
  RECT work{};
  GetPopupScreenRect(96, work);
  const int workWidth = work.right - work.left;
  const int workHeight = work.bottom - work.top;
  int totalHeight = 0;
  // The heights are summed first to centre the whole stack: with a work height of 1000 and windows
  // of 200 and 300 the offset starts at 250, and the second window lies at 450.
  for (CCallingWindowEx* window : m_callingWindows) {
    RECT rc{};
    ::GetWindowRect(window->GetHWND(), &rc);
    totalHeight += rc.bottom - rc.top;
  }
  // Each window below the ones before it, so windows of different heights never overlap.
  int offset = (workHeight - totalHeight) / 2;
  for (CCallingWindowEx* window : m_callingWindows) {
    RECT rc{};
    ::GetWindowRect(window->GetHWND(), &rc);
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    const int x = work.left + (workWidth - width) / 2;
    ::SetWindowPos(window->GetHWND(), nullptr, x, work.top + offset, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    offset += height;
  }
}
