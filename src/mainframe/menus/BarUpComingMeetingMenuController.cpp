#include "mainframe/menus/BarUpComingMeetingMenuController.h"

#include "mainframe/menus/BarUpComingMeetingMenuWnd.h"

CBarUpComingMeetingMenuController::CBarUpComingMeetingMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CBarUpComingMeetingMenuController::~CBarUpComingMeetingMenuController() = default;

CPTUIControllerBase* CBarUpComingMeetingMenuController::GetOrCreateChildController(UINT) {
  return nullptr;
}
CPTUIViewBase* CBarUpComingMeetingMenuController::CreateView(DuiLib::CPaintManagerUI*) {
  return GetView();
}
CPTUIViewBase* CBarUpComingMeetingMenuController::GetView() { return m_pWindow.get(); }
int CBarUpComingMeetingMenuController::ShowMenu(HWND, POINT) { return 0; }
void CBarUpComingMeetingMenuController::Refresh() {}
void CBarUpComingMeetingMenuController::UpdateItemStates() {}
bool CBarUpComingMeetingMenuController::HasWindow() const { return false; }
void CBarUpComingMeetingMenuController::OnUIEvent(int, WPARAM, LPARAM, LRESULT*) {}
void CBarUpComingMeetingMenuController::OnChangeHeaderImage() {}
void CBarUpComingMeetingMenuController::OnAddCalendar() {}
void CBarUpComingMeetingMenuController::OnMeetingAction(const WCHAR*) {}
void CBarUpComingMeetingMenuController::OnMeetingOptions(LONGLONG, LONGLONG, const WCHAR*,
                                                         const WCHAR*, BOOL, POINT, BOOL,
                                                         const WCHAR*) {}
void CBarUpComingMeetingMenuController::OnViewMoreMeetings() {}
void CBarUpComingMeetingMenuController::OnOpenMeetingDetail(const WCHAR*) {}
int CBarUpComingMeetingMenuController::CanShowMeetingMenu() { return 0; }
void CBarUpComingMeetingMenuController::RegisterNotifications() {}
void CBarUpComingMeetingMenuController::OnNotify(UINT, WPARAM, LPARAM) {}
void CBarUpComingMeetingMenuController::OnTimer(Vrel::CTimerID*) {}
