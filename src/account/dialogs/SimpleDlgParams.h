#pragma once
// What a caller fills to show the simple message dialog; the window container applies it in
// a fixed order. Copied by value.

#include "skarn/MessageCmdEvent.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct tagSimpleDlgParams {
  HWND owner = nullptr;  // no owner when it is not a window
  Vrel::CStringW caption;
  Vrel::CStringW title;        // hidden when empty
  Vrel::CStringW description;  // hidden when empty
  Vrel::CStringW okText;       // the button is hidden when empty
  Vrel::CStringW cancelText;   // the button is hidden when empty
  DLG_CMD_CODE okCode = -1;
  DLG_CMD_CODE cancelCode = -1;
  DLG_CMD_CODE closeCode = -1;  // reported whenever the window closes
  INT_PTR callerData = 0;       // a number or an object's address, handed back unchanged
  Vrel::CStringW callerString;  // handed back unchanged
  bool topmost = false;
  int okStyle = 0;  // 1 gives the OK button the red images
  Vrel::CStringW iconImage;
  bool descriptionIsMarkup = false;
  bool descriptionEndEllipsis = true;
  Vrel::CStringW linkAddress;  // opened by the description's link; only with markup
  Vrel::CStringW leftText;
  Vrel::CStringW leftMarkupText;
  bool leftIsMarkup = false;
  DLG_CMD_CODE leftCode = -1;
  bool leftCloses = false;
  Vrel::CStringW checkBoxText;  // shows the check box and hides the left button
  bool titleMultiLine = false;
};
