#pragma once
// What the module asked of a simulated object, one line per call in the order made:
// "Op(argument,argument)". Texts appear as UTF-8, lists as "[a|b]", numbers in decimal.

#include <string>
#include <type_traits>
#include <vector>

#include "host/MessengerRecords.h"
#include "win32/Utf.h"

namespace sim {

class CallLog {
 public:
  template <class... Args>
  void Add(const char* op, const Args&... args) {
    std::string line = std::string(op) + "(";
    bool first = true;
    ((line += (first ? "" : ","), line += Arg(args), first = false), ...);
    lines_.push_back(line + ")");
  }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

  static std::string Arg(const std::u16string& text) { return pt::Utf16ToUtf8(text); }
  // A value its object wrote out already (a record, a list of pairs).
  static std::string Arg(const std::string& text) { return text; }
  static std::string Arg(const WCHAR* text) {
    return text ? pt::Utf16ToUtf8(std::u16string(pt::WideView(text))) : "(null)";
  }
  static std::string Arg(const ns_kavo_messager::IdList& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out += '|';
      out += Arg(list[i]);
    }
    return out + "]";
  }
  template <class T, class = std::enable_if_t<std::is_integral_v<T>>>
  static std::string Arg(T value) {
    return std::to_string(value);
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace sim
