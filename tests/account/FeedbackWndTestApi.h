#pragma once
// What the after-meeting question keeps to itself, for tests: the meeting text its answer
// ends with.

#include "account/dialogs/FeedbackWnd.h"
#include "vadorar/StringT.h"

class CFeedbackWndTestApi {
 public:
  static const Vrel::CStringW& GetMeetingText(const CFeedbackWnd& window) {
    return window.GetMeetingText();
  }
};
