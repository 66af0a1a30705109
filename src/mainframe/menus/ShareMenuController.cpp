#include "mainframe/menus/ShareMenuController.h"

#include "duilib/CheckBoxUI.h"
#include "mainframe/menus/ShareMenuWnd.h"
#include "meetings/ShareOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "win32/Win32.h"

namespace {

bool SmcHasNativeWindow(CShareMenuWnd* window) {
  return window && window->GetHWND() && ::IsWindow(window->GetHWND());
}

IPTShareOptionDataModel* SmcModel() { return GetShareOptionDataModel(); }

}  // namespace

CShareMenuController::CShareMenuController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CShareMenuController::~CShareMenuController() {
  if (SmcHasNativeWindow(m_pWindow.get())) ::DestroyWindow(m_pWindow->GetHWND());
  m_pWindow.reset();
}

CPTUIControllerBase* CShareMenuController::GetOrCreateChildController(UINT) { return nullptr; }

CPTUIViewBase* CShareMenuController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pWindow) {
    m_pWindow = std::make_unique<CShareMenuWnd>();
    m_pWindow->SetController(this);
    m_pWindow->SetEventHandler(static_cast<CShareMenuWndEventHandler*>(this));
    m_pWindow->SetDataSource(static_cast<IShareMenuWndDataSource*>(this));
  }
  return GetView();
}

CPTUIViewBase* CShareMenuController::GetView() {
  return m_pWindow ? static_cast<CPTUIViewBase*>(m_pWindow.get()) : nullptr;
}

int CShareMenuController::ShowMenu(HWND owner, POINT screenPoint) {
  if (!m_pWindow && !CreateView(nullptr)) return 0;
  if (SmcHasNativeWindow(m_pWindow.get())) return 1;
  if (!m_pWindow->CreateMenuWindow(owner, GetMainFrameScaleFactor())) return 1;
  m_pWindow->ShowAt(screenPoint);
  return 1;
}

bool CShareMenuController::HasWindow() const { return SmcHasNativeWindow(m_pWindow.get()); }

void CShareMenuController::OnUIEvent(int code, WPARAM id, LPARAM value, LRESULT*) {
  if (code != 3 || id != kCmdShareSounds) return;
  if (IPTShareOptionDataModel* model = SmcModel()) model->SetShareSounds(value ? TRUE : FALSE);
}

bool CShareMenuController::OnMenuKey(int eventType, WORD key, int index) {
  if (!HasWindow() || eventType != DuiLib::UIEVENT_KEYUP || index != 0) return true;
  if (key != VK_RETURN && key != VK_SPACE) return true;
  DuiLib::CCheckBoxUI* check = m_pWindow->GetShareSoundsCheck();
  // An option the administrator fixed shows disabled and is never stored from here, as a
  // click on the disabled box would not store it either.
  if (!check || !check->IsEnabled()) return true;
  BOOL locked = FALSE;
  check->SetCheck(GetShareSounds(&locked) == FALSE, true);
  return true;
}

BOOL CShareMenuController::GetShareSounds(BOOL* locked) {
  IPTShareOptionDataModel* model = SmcModel();
  return model ? model->GetShareSounds(locked) : FALSE;
}
