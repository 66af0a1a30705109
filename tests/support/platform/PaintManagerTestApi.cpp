#include "support/platform/PaintManagerTestApi.h"

namespace DuiLib {

CPaintManagerUI* CPaintManagerTestApi::ManagerOf(HWND hwnd) {
  if (!hwnd) return nullptr;
  for (CPaintManagerUI* pm : CPaintManagerUI::Managers())
    if (pm->GetPaintWindow() == hwnd) return pm;
  return nullptr;
}

}  // namespace DuiLib
