#pragma once
// The sink a message dialog of the library reports the user's choice to.

#include "win32/WinTypes.h"

// A dialog command code chosen by whoever shows the dialog; -1 reports nothing.
typedef int DLG_CMD_CODE;

namespace Skarn {

class IMessageCmdEvent {
 public:
  // The button's command code with the data value and text the dialog was given, and the
  // state of the dialog's check box (0 or 1).
  virtual void OnMessageCmd(DLG_CMD_CODE code, INT_PTR data, LPCWSTR text, int flag) = 0;

 protected:
  virtual ~IMessageCmdEvent() = default;
};

}  // namespace Skarn
