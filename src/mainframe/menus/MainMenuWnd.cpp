#include "mainframe/menus/MainMenuWnd.h"

CMainMenuWnd::CMainMenuWnd() = default;
CMainMenuWnd::~CMainMenuWnd() = default;

void CMainMenuWnd::InitWindow() {}
void CMainMenuWnd::OnNotify(DuiLib::TNotifyUI&) {}
LRESULT CMainMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return CMenuWndBase::HandleMessage(uMsg, wParam, lParam);
}
void CMainMenuWnd::OnDefaultCancel() { CMenuWndBase::OnDefaultCancel(); }
LPCTSTR CMainMenuWnd::GetWindowClassName() const { return u"TKPTMainMenuWndClass"; }
UINT CMainMenuWnd::GetClassStyle() const { return CMenuWndBase::GetClassStyle() | CS_DBLCLKS; }
void CMainMenuWnd::ShowAt(POINT pt) { CMenuWndBase::ShowAt(pt); }
void CMainMenuWnd::OnMenuDestroy() { CMenuWndBase::OnMenuDestroy(); }
void CMainMenuWnd::BuildAccItems() {}
RECT CMainMenuWnd::GetItemRect(int) { return RECT{}; }
void CMainMenuWnd::BindControls() {}
void CMainMenuWnd::UpdateHeight() {}
int CMainMenuWnd::GetCurrentIndex() { return -1; }
POINT CMainMenuWnd::GetSubMenuAnchor() { return POINT{}; }
void CMainMenuWnd::NotifyAccFocus() {}
void CMainMenuWnd::ShowItem(LPCTSTR, bool) {}
DuiLib::CControlUI* CMainMenuWnd::FindControl(LPCTSTR) { return nullptr; }
bool CMainMenuWnd::OnListEvent(void*) { return true; }
bool CMainMenuWnd::OnUserRowSize(void*) { return false; }
bool CMainMenuWnd::OnSwitchViewSize(void*) { return false; }
bool CMainMenuWnd::OnDndArrowSize(void*) { return false; }
void CMainMenuWnd::OnItemSelect(DuiLib::TNotifyUI&) {}
void CMainMenuWnd::OnKillFocus(HWND) {}
void CMainMenuWnd::Command(int, LPARAM) {}
void CMainMenuWnd::SetHoverImages(int, int) {}
int CMainMenuWnd::ListIndexToChild(int index) { return index; }
bool CMainMenuWnd::IsShownAndFocused(DuiLib::CControlUI*) { return false; }
CMainMenuQueueRows::Parts CMainMenuWnd::GetQueueParts() { return CMainMenuQueueRows::Parts(); }
