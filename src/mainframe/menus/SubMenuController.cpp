/*
 * Makes a sub-menu's window on first use and forwards the main menu's commands to it. The window
 * object, once made, stays until the destructor, while its native window may come and go. Hence
 * two tests: m_pWnd alone for calls on the object, HasNativeWindow for calls that need a live
 * HWND.
 */
#include "mainframe/menus/SubMenuController.h"

#include "mainframe/menus/SubMenuWnd.h"
#include "module/ModuleAccessors.h"
#include "win32/Win32.h"

CSubMenuController::CSubMenuController(CPTUIControllerBase* owner, UINT controllerId)
    : CPTUIControllerBase(owner, controllerId) {}

CSubMenuController::~CSubMenuController() {
  // The native window goes first, because DestroyWindow sends its last messages synchronously to
  // the object released next.
  if (HasNativeWindow()) ::DestroyWindow(m_pWnd->GetHWND());
  m_pWnd.reset();
}

HWND CSubMenuController::GetMenuHwnd() { return m_pWnd ? m_pWnd->GetHWND() : nullptr; }

bool CSubMenuController::ShowMenu(HWND owner, POINT pt, ISubMenuMsgHandler* handler) {
  if (!m_pWnd && !CreateView(nullptr)) return false;
  // Set before creation, which already sends messages through the navigation map; an open menu
  // gets the new handler too.
  m_pWnd->SetMsgHandler(handler);
  if (!HasNativeWindow()) {
    if (m_pWnd->CreateMenuWindow(owner, GetMainFrameScaleFactor())) m_pWnd->ShowAt(pt);
  }
  // True tells that the window object exists; IsMenuVisible tells whether the menu is on screen.
  return true;
}

void CSubMenuController::CloseMenu() {
  if (HasNativeWindow()) m_pWnd->CloseMenu();
}

void CSubMenuController::ClearHighlight() {
  if (m_pWnd) m_pWnd->ClearHoverState();
}

void CSubMenuController::MoveSelection(bool forward) {
  if (m_pWnd) m_pWnd->MoveSelection(forward);
}

void CSubMenuController::ActivateSelection() {
  if (m_pWnd) m_pWnd->ActivateSelectedItem();
}

bool CSubMenuController::IsMenuVisible() {
  return HasNativeWindow() && ::IsWindowVisible(m_pWnd->GetHWND());
}

// A sub-menu has no menus of its own.
CPTUIControllerBase* CSubMenuController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CSubMenuController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pWnd) m_pWnd.reset(NewMenuWnd());
  return m_pWnd ? m_pWnd->GetViewFace() : nullptr;
}

CPTUIViewBase* CSubMenuController::GetView() { return m_pWnd ? m_pWnd->GetViewFace() : nullptr; }

bool CSubMenuController::HasNativeWindow() const {
  return m_pWnd && m_pWnd->GetHWND() && ::IsWindow(m_pWnd->GetHWND());
}
