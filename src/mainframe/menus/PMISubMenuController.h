#pragma once
// The personal-meeting-ID sub-menu's controller, child 10825 of the new-meeting menu's
// controller. Each command closes the new-meeting menu (and this sub-menu with it) first.

#include "mainframe/menus/PMISubMenuWndEventHandler.h"
#include "mainframe/menus/SubMenuController.h"
#include "module/PTUIDataSourceBase.h"

class CPMISubMenuWnd;

class CPMISubMenuController : public CSubMenuController,
                              public CPMISubMenuWndEventHandler,
                              public CPTUIDataSourceBase {
 public:
  static constexpr UINT kControllerId = 10825;
  // The pending actions the answers of the personal meeting's requests complete.
  static constexpr int kPendingInvitation = 4;
  static constexpr int kPendingEdit = 10;

  explicit CPMISubMenuController(CPTUIControllerBase* owner);
  ~CPMISubMenuController() override;

  // Code 3: the command of a row.
  void OnUIEvent(int code, WPARAM command, LPARAM value, LRESULT* result) override;
  // Copying the ID always acts. The settings open in the scheduler's windows, so their row
  // waits for the schedule manager. The invitation is copied when the personal meeting
  // already has its text; asking the backend for a missing one gets an answer that only the
  // meeting details' result handling would copy, so until then that row is disabled.
  bool IsCommandAvailable(int command) override;

  // Opens the sub-menu under owner at the screen point, its keys and focus handed to the
  // handler; an open sub-menu stays where it is. 0 when the window object can't be made.
  int ShowSubMenu(HWND owner, POINT screenPoint, ISubMenuMsgHandler* handler);
  // The window object, made on first use.
  CPMISubMenuWnd* EnsureWindow();
  CPMISubMenuWnd* GetPMIWnd() const;

  void CopyPMI();
  void EditPMI();
  void CopyPMIInvitation();

 protected:
  CSubMenuWnd* NewMenuWnd() override;
};
