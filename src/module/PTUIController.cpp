#include "module/PTUIController.h"

#include "module/EditionHook.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"

HWND CPTUIController::GetMainWindowHandle() {
  return CYLWndContainer::GetInstance()->GetMainFrameHwnd();
}

int CPTUIController::Init(WPARAM, LPARAM) {
  // The edition chooses the language and runs the module class's Init; no other path
  // starts the module.
  InvokeEditionHook(1, 29, 0);
  return 1;
}

int CPTUIController::Uninit(WPARAM) {
  if (CYLPTUI* ui = GetYLPTUI()) ui->Uninit();
  return 1;
}

BOOL CPTUIController::IsWindowOfKindVisible(int kind) {
  return CYLWndContainer::GetInstance()->IsWindowOfKindVisible(kind);
}

int CPTUIController::ShowMainWindow(int action, int mode, LPARAM) {
  int result = CYLWndContainer::GetInstance()->ShowMainWindow(action, mode);
  return mode == 2 ? 1 : result;
}
