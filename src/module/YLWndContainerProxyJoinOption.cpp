// The window container's proxy credentials window (kept between requests) and join-option
// window (made anew for each offer).

#include "account/ResourceIds.h"
#include "account/dialogs/ProxySettingWndEx.h"
#include "meetings/dialogs/JoinOptionWindow.h"
#include "module/JoinOptionParam.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// Shows and tears down two windows that the container holds in members. The proxy window goes
// through wnd_pattern::Reuse and is filled with new values on each show, while the join-option
// window is destroyed and built again, so nothing from an earlier offer carries over. Owner
// handles from callers pass through PjWindowOrNone, so a dead one counts as no owner. Both members
// are torn down through PjDestroy, which copes with null and with a window already gone.
HWND PjWindowOrNone(HWND hwnd) { return hwnd && IsWindow(hwnd) ? hwnd : nullptr; }

template <class Window>
void PjDestroy(Window*& window) {
  Window* going = window;
  // The member is cleared before DestroyWindow, which sends its messages synchronously, so code
  // that runs during the teardown finds null and not a dying object.
  window = nullptr;
  if (!going) return;
  if (HWND hwnd = going->GetHWND(); hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  delete going;
}

}  // namespace

void CYLWndContainer::ShowProxySettingWnd(HWND owner, const Vrel::CStringW& host, int port,
                                          const Vrel::CStringW& text) {
  owner = PjWindowOrNone(owner);
  HWND hwnd = wnd_pattern::Reuse(
      m_pProxySettingWnd, {owner, Skarn::LoadResStringEx(account_res::kStringProxyWindowText, -1),
                           kStyleDialog, kExStyleEdgeTopmost});
  if (!hwnd) return;
  // Without an owner the window centres on the screen.
  Skarn::CenterWindowFromParent(hwnd, owner);
  m_pProxySettingWnd->SetProxyInfo(host, port, text);
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
}

void CYLWndContainer::DestroyProxySettingWnd() { PjDestroy(m_pProxySettingWnd); }

void CYLWndContainer::DestroyJoinOptionWnd() {
  // Marked while the window still stands, so the flag is already set when the destroy messages
  // arrive.
  if (m_pJoinOptionWnd) m_pJoinOptionWnd->MarkClosedByProgram();
  PjDestroy(m_pJoinOptionWnd);
}

void CYLWndContainer::ShowJoinOptionWnd(const tagJoinOptionParam& param) {
  DestroyJoinOptionWnd();
  auto* window = new CJoinOptionWindow;
  m_pJoinOptionWnd = window;
  HWND hwnd = window->Create(PjWindowOrNone(param.owner), param.caption, kStyleDialog, kExStyleEdge,
                             0, 0, 0, 0);
  // A failed creation takes the normal teardown, so the member never keeps an object without a
  // window.
  if (!hwnd || !IsWindow(hwnd)) {
    DestroyJoinOptionWnd();
    return;
  }
  if (!param.caption.IsEmpty()) SetWindowTextW(hwnd, param.caption);
  window->SetTitle(param.title);
  window->SetDescription(param.description);
  window->SetWebAddress(param.dataText);
  window->SetButtons(param.okText, param.cancelText);
  Skarn::CenterWindowFromParent(hwnd, GetMainFrameHwnd());
  ::ShowWindow(hwnd, SW_SHOW);
  // The zeros are ignored because of SWP_NOSIZE and SWP_NOMOVE; only the stacking order changes
  // and the centred position stays.
  if (param.topmost)
    SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  Skarn::ActiveWindowToTop(hwnd, FALSE);
}
