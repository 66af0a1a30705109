#pragma once
// The sink the join-failure dialog reports the user's choice to.

#include "skarn/MessageCmdEvent.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IJoinMeetingFailedDlgNotify {
 public:
  // The command code with the dialog's data value and text.
  virtual void OnJoinFailedDlgCmd(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text) = 0;

 protected:
  virtual ~IJoinMeetingFailedDlgNotify() = default;
};
