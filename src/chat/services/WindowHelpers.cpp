#include "chat/services/WindowHelpers.h"

#include "duilib/PaintManagerUI.h"
#include "win32/Win32.h"

bool IsCursorOverControl(DuiLib::CControlUI* control) {
  if (!control || !control->IsVisible()) return false;
  DuiLib::CPaintManagerUI* manager = control->GetManager();
  if (!manager) return false;
  HWND hwnd = manager->GetPaintWindow();
  POINT pt{};
  if (!hwnd || !GetCursorPos(&pt) || WindowFromPoint(pt) != hwnd) return false;
  if (!ScreenToClient(hwnd, &pt)) return false;
  return PtInRect(&control->GetPos(), pt) != FALSE;
}
