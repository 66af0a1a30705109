// The required-update window of the window container: one at a time, replaced by each
// record, raised by the other windows while it is visible.

#include "account/dialogs/ForceUpdateWnd.h"
#include "account/dialogs/UpdateWndEx.h"
#include "account/ResourceIds.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kFcStyle = 0x86C80000;
constexpr DWORD kFcExStyle = WS_EX_TOPMOST | WS_EX_WINDOWEDGE;

}  // namespace

void CYLWndContainer::ShowForceUpdateWnd(int, const ForceUpdateInfo& info) {
  HWND owner = GetMainFrameHwnd();
  if (!owner) owner = GetActiveMainHwnd();
  if (!owner || !IsWindow(owner)) return;
  DestroyForceUpdateWnd();
  m_pForceUpdateWnd = new CForceUpdateWnd();
  HWND hwnd = m_pForceUpdateWnd->Create(owner, Skarn::LoadResStringEx(account_res::kStringLogoName),
                                        kFcStyle, kFcExStyle, 0, 0, 0, 0);
  if (!hwnd) {
    delete m_pForceUpdateWnd;
    m_pForceUpdateWnd = nullptr;
    return;
  }
  ::ShowWindow(hwnd, SW_HIDE);
  if (IsUpdateWndVisible()) {
    if (CUpdateWndEx* update = GetUpdateWndEx()) ::ShowWindow(update->GetHWND(), SW_HIDE);
  }
  m_pForceUpdateWnd->SetForceUpdateInfo(info);
  Skarn::CenterWindowFromParent(hwnd, owner);
  ::ShowWindow(hwnd, SW_SHOW);
  ::BringWindowToTop(hwnd);
}

BOOL CYLWndContainer::IsForceUpdateWndVisible() {
  HWND hwnd = m_pForceUpdateWnd ? m_pForceUpdateWnd->GetHWND() : nullptr;
  return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? TRUE : FALSE;
}

void CYLWndContainer::BringForceUpdateWndToTop() {
  if (IsForceUpdateWndVisible()) ::BringWindowToTop(m_pForceUpdateWnd->GetHWND());
}

void CYLWndContainer::DestroyForceUpdateWnd() {
  CForceUpdateWnd* window = m_pForceUpdateWnd;
  m_pForceUpdateWnd = nullptr;
  if (!window) return;
  if (HWND hwnd = window->GetHWND(); hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  delete window;
}
