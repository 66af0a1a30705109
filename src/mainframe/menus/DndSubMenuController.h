#pragma once
// The do-not-disturb sub-menu's controller, child 10824 of the main menu controller: it
// shows the turn-off item while a snooze or the quiet hours are in force, and a chosen item
// closes the main menu (and the sub-menu with it) before its action runs.

#include "mainframe/menus/DndSubMenuWndEventHandler.h"
#include "mainframe/menus/SubMenuController.h"
#include "module/PTUIDataSourceBase.h"

class CDndSubMenuWnd;

class CDndSubMenuController : public CSubMenuController,
                              public CDndSubMenuWndEventHandler,
                              public CPTUIDataSourceBase {
 public:
  static constexpr UINT kControllerId = 10824;
  // The settings page that holds the quiet-hours schedule.
  static constexpr WPARAM kSchedulePage = 13;

  explicit CDndSubMenuController(CPTUIControllerBase* owner);
  ~CDndSubMenuController() override;

  // Code 0: the controls are bound, the turn-off item reflects the state and the height is
  // fitted. Code 3: the command of an item.
  void OnUIEvent(int code, WPARAM id, LPARAM parameter, LRESULT* result) override;

  // Period index 1 to 6: a snooze of 20, 60, 120, 240, 480 or 1440 minutes from now; any
  // other index does nothing.
  void SnoozeFor(int periodIndex);
  void OpenScheduleSettings();
  // Do-not-disturb is on while a snooze runs or now lies in the quiet hours.
  void RefreshState();

  // The minutes of a period index; 0 outside 1 to 6.
  static int SnoozeMinutes(int periodIndex);

  CDndSubMenuWnd* GetDndWnd() const;

 protected:
  CSubMenuWnd* NewMenuWnd() override;

 private:
  void RunCommand(int command, LPARAM parameter);
};
