#pragma once
// One report of a dialog to its sink, as tests record and compare them.

#include <ostream>
#include <string>

#include "skarn/MessageCmdEvent.h"
#include "win32/Utf.h"

namespace pt::test {

struct DialogReport {
  DLG_CMD_CODE code;
  INT_PTR data;
  std::u16string text;
  int flag;
  bool operator==(const DialogReport& o) const {
    return code == o.code && data == o.data && text == o.text && flag == o.flag;
  }
};

inline void PrintTo(const DialogReport& r, std::ostream* os) {
  *os << "{" << r.code << ", " << r.data << ", \"" << pt::Utf16ToUtf8(r.text) << "\", " << r.flag
      << "}";
}

}  // namespace pt::test
