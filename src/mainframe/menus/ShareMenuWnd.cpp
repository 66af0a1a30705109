#include "mainframe/menus/ShareMenuWnd.h"

CShareMenuWnd::CShareMenuWnd() = default;
CShareMenuWnd::~CShareMenuWnd() = default;

LPCTSTR CShareMenuWnd::GetWindowClassName() const { return u"TKPTShareMenuWndClass"; }
void CShareMenuWnd::InitWindow() {}
void CShareMenuWnd::OnNotify(DuiLib::TNotifyUI&) {}
LRESULT CShareMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return CMenuWndBase::HandleMessage(uMsg, wParam, lParam);
}
void CShareMenuWnd::ShowAt(POINT pt) { CMenuWndBase::ShowAt(pt); }
void CShareMenuWnd::OnMenuDestroy() {}
void CShareMenuWnd::BuildAccItems() {}
RECT CShareMenuWnd::GetItemRect(int) { return {0, 0, 0, 0}; }
DuiLib::CControlUI* CShareMenuWnd::CreateControl(LPCTSTR pstrClass) {
  return CMenuWndBase::CreateControl(pstrClass);
}
void CShareMenuWnd::LayoutMenu() {}
void CShareMenuWnd::LoadOption() {}
bool CShareMenuWnd::OnListEvent(void*) { return true; }
