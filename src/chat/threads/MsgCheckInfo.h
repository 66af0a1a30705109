#pragma once
// What the backend's content check says of a text about to be sent. Made on the caller's
// stack, filled by the session service's check, and handed whole to the record of a kept
// check.

#include <string>

#include "vadorar/StringT.h"

// The part of a check's answer that the dialog shows; secondText is the details text.
struct tagMsgCheckDetail {
  Vrel::CStringW firstText;
  Vrel::CStringW secondText;
  Vrel::CStringW thirdText;
  int number = 0;
  std::string narrowText;
};

struct tagMsgCheckInfo {
  int resultCode = 0;
  tagMsgCheckDetail detail;
  int firstNumber = 0;
  int secondNumber = 0;
  Vrel::CStringW fourthText;
  Vrel::CStringW fifthText;
};
