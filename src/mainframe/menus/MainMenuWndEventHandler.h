#pragma once
// What the main menu window reports to its controller, and what it asks of the sub-menus
// the controller drives (ids 10824 do not disturb and 10826 help). Slots in this order.

#include "module/PTUIEventHandlerBase.h"
#include "win32/WinTypes.h"

class CMainMenuWndEventHandler : public CPTUIEventHandlerBase {
 public:
  // Event codes of OnUIEvent.
  static constexpr int kEventViewInit = 0;
  static constexpr int kEventQuery = 2;
  static constexpr int kEventCommand = 3;
  static constexpr int kEventAccountButtonEnter = 9;
  static constexpr int kEventAccountButtonLeave = 10;

  ~CMainMenuWndEventHandler() override = default;
  // OnUIEvent(code, id, parameter, out result) is the base's first operation.
  virtual bool IsSubMenuVisible(UINT controllerId) = 0;
  virtual void HideSubMenu(UINT controllerId) = 0;
  virtual void ShowSubMenu(UINT controllerId, POINT anchor) = 0;
  virtual void HideAllSubMenus() = 0;
  // False stops the list's own handling of the key.
  virtual bool OnMenuKey(UINT virtualKey, int currentIndex) = 0;
  virtual HWND GetSubMenuHwnd(UINT controllerId) = 0;
  virtual void MoveSubMenuSelection(UINT controllerId, bool forward) = 0;
  virtual void ActivateSubMenuItem(UINT controllerId) = 0;
  virtual bool IsMenuTooltipWindow(HWND hWnd) = 0;
  virtual void ArmSubMenuHoverTimer(bool arm) = 0;
};
