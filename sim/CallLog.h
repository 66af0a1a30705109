#pragma once
// What the module asked of a simulated object, one line per call in the order made:
// "Op(argument,argument)". Texts appear as UTF-8, lists as "[a|b]", numbers in decimal.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/MessengerRecords.h"
#include "win32/Utf.h"

namespace sim {

class CallLog {
 public:
  // The line is written in place: a sim asked thousands of times in a row (a page of many
  // rows) pays one text per call.
  template <class... Args>
  void Add(const char* op, const Args&... args) {
    std::string& line = lines_.emplace_back(op);
    line += '(';
    bool first = true;
    ((line += (first ? "" : ","), Append(line, args), first = false), ...);
    line += ')';
  }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

  template <class T>
  static std::string Arg(const T& value) {
    std::string out;
    Append(out, value);
    return out;
  }

 private:
  static void Append(std::string& out, std::u16string_view text) {
    const size_t at = out.size();
    out.resize(at + pt::Utf8Length(text));
    pt::Utf16ToUtf8(text, out.data() + at);
  }
  static void Append(std::string& out, const std::u16string& text) {
    Append(out, std::u16string_view(text));
  }
  // A value its object wrote out already (a record, a list of pairs).
  static void Append(std::string& out, const std::string& text) { out += text; }
  static void Append(std::string& out, const WCHAR* text) {
    if (text) Append(out, pt::WideView(text));
    else out += "(null)";
  }
  static void Append(std::string& out, const ns_kavo_messager::IdList& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out += '|';
      Append(out, list[i]);
    }
    out += ']';
  }
  template <class T, class = std::enable_if_t<std::is_integral_v<T>>>
  static void Append(std::string& out, T value) {
    out += std::to_string(value);
  }

  std::vector<std::string> lines_;
};

}  // namespace sim
