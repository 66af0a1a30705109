#pragma once
// Who drives a sub-menu: the sub-menu window hands its focus and key messages to it.

#include "win32/WinTypes.h"

class ISubMenuMsgHandler {
 public:
  // The message's result; handled set to TRUE when the handler took the message.
  virtual LRESULT OnSubMenuMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& handled) = 0;

 protected:
  ~ISubMenuMsgHandler() = default;
};
