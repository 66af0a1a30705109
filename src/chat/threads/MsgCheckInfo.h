#pragma once
// What the backend's content check says of a text about to be sent, and the extension finder
// that the message items, the panel and the channel windows share. The record is made on the
// caller's stack, filled by the session service's check, and handed whole to the record of a
// kept check.

#include <string>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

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

// A run of characters of a wide path, [begin, end); it need not end with a terminator (a
// snippet's title is searched in place).
struct WideRange {
  const WCHAR* begin = nullptr;
  const WCHAR* end = nullptr;
};

// Steps back from the end of the range to its last dot: the result runs from that dot (with
// includeDot) or the character after it to the end. A slash or backslash met first, or no dot
// at all, gives an empty range placed at the input's end. Only [begin, end) is read.
WideRange& FindFileExtension(WideRange path, WideRange& out, bool includeDot);
