#pragma once
// What the window container shows in the join-option window.

#include "skarn/MessageCmdEvent.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct tagJoinOptionParam {
  // Used only when it is a window.
  HWND owner = nullptr;
  // The window's name and, when not empty, its text.
  Vrel::CStringW caption;
  Vrel::CStringW title;
  Vrel::CStringW description;
  Vrel::CStringW okText;
  Vrel::CStringW cancelText;
  // The window has no sink, so no command is ever reported with it.
  DLG_CMD_CODE command = -1;
  // The web address OK opens.
  Vrel::CStringW dataText;
  BOOL topmost = FALSE;
};
