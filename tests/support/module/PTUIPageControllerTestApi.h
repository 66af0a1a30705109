#pragma once
// What a page controller keeps to itself, for tests: its panel made as the control a layout
// builder answers, and whether the panel has reported its tree's init.

#include "module/PTUIPageController.h"

namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
}  // namespace DuiLib

class CPTUIPageControllerTestApi {
 public:
  template <class TPanel>
  static DuiLib::CControlUI* CreatePanel(CPTUIPageController<TPanel>& controller,
                                         DuiLib::CPaintManagerUI* manager) {
    return controller.CreatePanel(manager);
  }
  template <class TPanel>
  static bool IsViewReady(const CPTUIPageController<TPanel>& controller) {
    return controller.IsViewReady();
  }
};
