#include "mainframe/menus/ShareMenuController.h"

#include "mainframe/menus/ShareMenuWnd.h"

CShareMenuController::CShareMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CShareMenuController::~CShareMenuController() = default;

CPTUIControllerBase* CShareMenuController::GetOrCreateChildController(UINT) { return nullptr; }
CPTUIViewBase* CShareMenuController::CreateView(DuiLib::CPaintManagerUI*) { return GetView(); }
CPTUIViewBase* CShareMenuController::GetView() { return m_pWindow.get(); }
int CShareMenuController::ShowMenu(HWND, POINT) { return 0; }
bool CShareMenuController::HasWindow() const { return false; }
void CShareMenuController::OnUIEvent(int, WPARAM, LPARAM, LRESULT*) {}
bool CShareMenuController::OnMenuKey(int, WORD, int) { return true; }
BOOL CShareMenuController::GetShareSounds(BOOL*) { return FALSE; }
