#pragma once
// The base of the module's own pop-up, menu and page windows. It adds no state to the UI
// base library's window; it only leaves the window class name to each derived window, so
// that every window of the module registers a class of its own. Layout classes it does not
// know come from the common controls.

#include "skarn/KUIWindowBaseImpl.h"

class CPTUIWinPopupBase : public Skarn::CKUIWindowBaseImpl {
 public:
  CPTUIWinPopupBase();
  ~CPTUIWinPopupBase() override;

  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 protected:
  LPCTSTR GetWindowClassName() const override = 0;
};
