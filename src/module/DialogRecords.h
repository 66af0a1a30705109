#pragma once
// Records a dialog carries in its data value. The command that takes one frees it; when the
// dialog goes without that command (cancel, close box, replacement, shutdown), the window
// container frees it, so each is freed exactly once.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct tagDialogRecord {
  virtual ~tagDialogRecord() = default;
};

// The choice the sign-in asks the user to confirm (commands 55 and 56): three texts, the
// domain, a fallback domain text, and the kind (101 picks the sign-in window's page 7).
struct tagSignInChoiceRecord : tagDialogRecord {
  Vrel::CStringW first;
  Vrel::CStringW second;
  Vrel::CStringW third;
  Vrel::CStringW fourth;  // the domain
  Vrel::CStringW fifth;   // the fallback domain text
  int kind = 102;
};

// A notice the user may defer (commands 64 and 65); the file prompt shows the sender's name
// (first) and the file's name (second), and the app module is told the fifth text.
struct tagDeferredNoticeRecord : tagDialogRecord {
  Vrel::CStringW first;
  Vrel::CStringW second;
  Vrel::CStringW third;
  Vrel::CStringW fourth;
  Vrel::CStringW fifth;
  ULONGLONG value = 0;
};
