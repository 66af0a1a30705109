#pragma once
// What the new-meeting menu window reports to its controller and asks of the
// personal-meeting-ID sub-menu the controller drives. Slots in this order.

#include "module/PTUIEventHandlerBase.h"
#include "win32/WinTypes.h"

class INewMeetingMenuEventHandler : public CPTUIEventHandlerBase {
 public:
  // Event code 3 with a kind: 0 the with-video option, 1 the use-PMI option.
  static constexpr int kEventOption = 3;
  static constexpr int kKindStartWithVideo = 0;
  static constexpr int kKindUsePMI = 1;

  ~INewMeetingMenuEventHandler() override = default;
  // OnUIEvent(code, kind, value, out result) is the base's first operation.
  virtual void OpenSubMenu(POINT screenPoint) = 0;
  virtual void CloseSubMenu() = 0;
  // False stops the list's own handling of the event (type 3 key down, 4 key up).
  virtual bool OnMenuKey(int eventType, WORD key, int selectedIndex) = 0;
  virtual bool IsSubMenuVisible() = 0;
  virtual HWND GetSubMenuHwnd() = 0;
  // Stops the hover timer and, with start, arms it again.
  virtual void SetSubMenuTimer(bool start) = 0;
};
