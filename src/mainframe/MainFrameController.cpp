#include "mainframe/MainFrameController.h"

#include "duilib/ControlUI.h"
#include "mainframe/MainFrameDataModel.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ptui_plugin_manager.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// An overlapped window with caption, system menu, sizing frame, minimise and maximise
// boxes that clips its children.
constexpr DWORD kMainFrameStyle = 0x02CF0000;

void ShowRestored(HWND hwnd) {
  if (::IsIconic(hwnd)) ::ShowWindow(hwnd, SW_RESTORE);
  else if (!::IsWindowVisible(hwnd)) ::ShowWindow(hwnd, SW_SHOW);
}

}  // namespace

CMainFrameController::CMainFrameController() : CPTUIControllerBase(nullptr, kControllerId) {
  RegisterNotifications();
}

CMainFrameController::~CMainFrameController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  DestroyMainFrame();
}

void CMainFrameController::RegisterNotifications() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyModuleUninit1, this);
}

void CMainFrameController::OnNotify(UINT id, WPARAM, LPARAM) {
  if (id == kNotifyModuleUninit1) DestroyMainFrame();
}

// The page controllers arrive with the pages; until then only children added from outside
// are found.
CPTUIControllerBase* CMainFrameController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CMainFrameController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pWindow) m_pWindow = std::make_unique<CMainFrameWindow>();
  m_pWindow->SetOwnerController(this);
  m_pWindow->SetController(this);
  return m_pWindow.get();
}

CPTUIViewBase* CMainFrameController::GetView() { return m_pWindow.get(); }

void CMainFrameController::QelInitModuleEx(DuiLib::CControlUI* pControl, UINT uLayoutId,
                                           DuiLib::CPaintManagerUI* pManager) {
  // Only the main window's own layout starts the plug-in: built for its paint manager, with
  // no parent (a layout built into a container of the window has one by now).
  if (!m_pWindow || pManager != m_pWindow->GetPaintManager() || !pControl || pControl->GetParent())
    return;
  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  if (!plugins) return;
  plugins->ForwardInitModuleEx(reinterpret_cast<WPARAM>(GetMainFrameHwnd()),
                               reinterpret_cast<WPARAM>(pControl), static_cast<WPARAM>(uLayoutId),
                               reinterpret_cast<WPARAM>(pManager));
}

bool CMainFrameController::IsWindowAlive() const {
  return m_pWindow && ::IsWindow(m_pWindow->GetHWND());
}

HWND CMainFrameController::GetMainFrameHwnd() const {
  return IsWindowAlive() ? m_pWindow->GetHWND() : nullptr;
}

int CMainFrameController::CreateMainFrame() {
  // A window destroyed from outside leaves its object behind; a new one starts clean.
  if (m_pWindow && !IsWindowAlive()) m_pWindow.reset();
  if (!m_pWindow) CreateView(nullptr);
  if (IsWindowAlive()) return 1;
  m_pWindow->Create(nullptr, Skarn::LoadResStringEx(mainframe_res::kStringMainFrameTitle),
                    kMainFrameStyle, 0, 0, 0, 0, 0);
  if (!IsWindowAlive()) return 0;
  // A new window starts on the page the user was on.
  OnPageChanged(m_page);
  return 1;
}

int CMainFrameController::OpenMainFrame() {
  if (!CreateMainFrame()) return 0;
  if (!GetPTAppAPI()) return 0;
  if (!m_pWindow->IsPlaced()) m_pWindow->PlaceWindow();
  HWND hwnd = m_pWindow->GetHWND();
  ShowRestored(hwnd);
  Skarn::ActiveWindowToTop(hwnd, FALSE);
  return 1;
}

int CMainFrameController::ShowMainFrame() {
  if (!IsWindowAlive()) return 0;
  if (!m_pWindow->IsPlaced()) m_pWindow->PlaceWindow();
  HWND hwnd = m_pWindow->GetHWND();
  ShowRestored(hwnd);
  ::SetForegroundWindow(hwnd);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
  return 1;
}

int CMainFrameController::HideMainFrame() {
  if (!IsWindowAlive() || !::IsWindowVisible(m_pWindow->GetHWND())) return 0;
  ::ShowWindow(m_pWindow->GetHWND(), SW_HIDE);
  return 1;
}

int CMainFrameController::MinimizeMainFrame() {
  if (!IsWindowAlive() || !::IsWindowVisible(m_pWindow->GetHWND())) return 0;
  ::ShowWindow(m_pWindow->GetHWND(), SW_MINIMIZE);
  return 1;
}

int CMainFrameController::BringMainFrameToTop() {
  if (!IsWindowAlive() || !::IsWindowVisible(m_pWindow->GetHWND())) return 0;
  HWND hwnd = m_pWindow->GetHWND();
  if (::IsIconic(hwnd)) ::ShowWindow(hwnd, SW_RESTORE);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
  return 1;
}

void CMainFrameController::SwitchPage(bool forward) {
  if (IsWindowAlive()) m_pWindow->SwitchPage(forward);
}

void CMainFrameController::OnTabSelected(int index) {
  if (index < 0 || index >= CMainFrameWindow::kPageCount || !IsWindowAlive()) return;
  int page = index + 1;
  if (page == m_page) return;
  m_page = page;
  OnPageChanged(page);
}

void CMainFrameController::OnPageChanged(int page) {
  SetMainFramePage(page);
  if (!IsWindowAlive()) return;
  m_pWindow->ShowPage(page);
  m_pWindow->SelectTab(page);
}

void CMainFrameController::DestroyMainFrame() {
  if (IsWindowAlive()) ::DestroyWindow(m_pWindow->GetHWND());
  m_pWindow.reset();
}
