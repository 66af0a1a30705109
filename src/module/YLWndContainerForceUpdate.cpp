// The required-update window of the window container: one at a time, replaced by each
// record, raised by the other windows while it is visible.

#include "account/dialogs/ForceUpdateWnd.h"
#include "account/dialogs/UpdateWndEx.h"
#include "account/ResourceIds.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

void CYLWndContainer::ShowForceUpdateWnd(int, const ForceUpdateInfo& info) {
  HWND owner = GetMainFrameHwnd();
  if (!owner) owner = GetActiveMainHwnd();
  if (!owner || !IsWindow(owner)) return;
  CForceUpdateWnd* window =
      wnd_pattern::Recreate(m_pForceUpdateWnd, {owner, u"", kStyleDialog, kExStyleEdgeTopmost});
  if (!window) return;
  HWND hwnd = window->GetHWND();
  ::ShowWindow(hwnd, SW_HIDE);
  if (IsUpdateWndVisible()) {
    if (CUpdateWndEx* update = GetUpdateWndEx()) ::ShowWindow(update->GetHWND(), SW_HIDE);
  }
  window->SetForceUpdateInfo(info);
  wnd_pattern::CenterOnOwner(hwnd);
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, FALSE);
}

BOOL CYLWndContainer::IsForceUpdateWndVisible() {
  HWND hwnd = m_pForceUpdateWnd ? m_pForceUpdateWnd->GetHWND() : nullptr;
  return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? TRUE : FALSE;
}

void CYLWndContainer::BringForceUpdateWndToTop() {
  if (IsForceUpdateWndVisible()) Skarn::ActiveWindowToTop(m_pForceUpdateWnd->GetHWND(), FALSE);
}

void CYLWndContainer::DestroyForceUpdateWnd() { wnd_pattern::DestroyObject(m_pForceUpdateWnd); }
