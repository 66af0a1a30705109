#pragma once
// What the window container shows in the join-failure dialog. Commands of -1 report nothing.

#include "skarn/MessageCmdEvent.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct JoinMeetingFailedDlgParam {
  // Used only when it is a window.
  HWND owner = nullptr;
  // The window's name and, when not empty, its text.
  Vrel::CStringW caption;
  Vrel::CStringW title;
  Vrel::CStringW message;
  Vrel::CStringW firstButtonText;
  Vrel::CStringW secondButtonText;
  DLG_CMD_CODE firstButtonCommand = -1;
  DLG_CMD_CODE secondButtonCommand = -1;
  DLG_CMD_CODE closeCommand = -1;
  // Reported with every command.
  INT_PTR dataValue = 0;
  Vrel::CStringW dataText;
  BOOL topmost = FALSE;
  // The message is markup with a link that opens linkAddress.
  BOOL htmlMessage = FALSE;
  // Kept for the editions' hook; the dialog does not read it.
  int reserved = 1;
  Vrel::CStringW linkAddress;
  // The report line; shown only while the app module has the feature on.
  Vrel::CStringW reportLinkText;
  Vrel::CStringW reportLinkMarkup;
  BOOL reportLinkShown = FALSE;
  DLG_CMD_CODE reportLinkCommand = -1;
  BOOL reportLinkFlag = FALSE;
};

// What a meeting result tells of a failure the client has no text of its own for; each
// part may be empty.
struct JoinFailureDetails {
  Vrel::CStringW title;
  Vrel::CStringW reason;
  Vrel::CStringW link;
};
