#pragma once
// The sink the simple message and modify dialogs report the user's choice to.

#include "skarn/MessageCmdEvent.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CSimpleDlgNotify {
 public:
  // The command code with the caller's data and string, and the check box's state (0 or 1).
  // Called while the dialog handles the click: the dialog may be replaced from inside.
  virtual void OnDlgCommand(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text,
                            int checked) = 0;

 protected:
  virtual ~CSimpleDlgNotify() = default;
};
