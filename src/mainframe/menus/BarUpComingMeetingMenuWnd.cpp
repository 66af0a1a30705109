#include "mainframe/menus/BarUpComingMeetingMenuWnd.h"

CBarUpComingMeetingMenuWnd::CBarUpComingMeetingMenuWnd() = default;
CBarUpComingMeetingMenuWnd::~CBarUpComingMeetingMenuWnd() = default;

LPCTSTR CBarUpComingMeetingMenuWnd::GetWindowClassName() const {
  return u"TKPTBarUpComingMeetingMenuWndClass";
}
void CBarUpComingMeetingMenuWnd::InitWindow() {}
void CBarUpComingMeetingMenuWnd::OnNotify(DuiLib::TNotifyUI&) {}
LRESULT CBarUpComingMeetingMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return CPTUIWinPopupBase::HandleMessage(uMsg, wParam, lParam);
}
void CBarUpComingMeetingMenuWnd::OnDefaultCancel() {}
void CBarUpComingMeetingMenuWnd::FillList(const HomeUpcomingMeetingList&) {}
void CBarUpComingMeetingMenuWnd::ClearList() {}
void CBarUpComingMeetingMenuWnd::UpdateItems(int, bool) {}
void CBarUpComingMeetingMenuWnd::UpdateSelectionLook() {}
void CBarUpComingMeetingMenuWnd::ShowAt(POINT) {}
void CBarUpComingMeetingMenuWnd::OnArrowKey(UINT) {}
