#pragma once
// The number pass as the two regular expressions give it, run by the standard library's
// ECMAScript engine: the reference the hand-written matcher is held to over short texts,
// where the engine's backtracking is cheap. Each search runs over the rest of the text as a
// text of its own; pattern A's matches right after a digit are left out; sorted, no repeats.

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace pt::test {

using PhonePairs = std::vector<std::pair<int, int>>;

inline const char* const kPhonePatternA =
    R"((?:(\((?:(?:[+]\d{1,4})|(?:\d{1,4}))\)|(?:(?:[+]\d{1,4})|(?:\d{1,4})))[- \t]?)?)"
    R"((?:(\(0\)[- \t]?\d{1,4}|(?:\(\d{1,5}\)|\d{1,5}))[- \t]?)?)"
    R"(((?:\d{3,4}(?:[- \t]?\d{3,5}){1,2}|\d{2,3}(?:[- \t]?\d{2,3}){2,3})|\d{6,12})\b(?![\d\/]))";
inline const char* const kPhonePatternB =
    R"((?:\b\d{9,11}|(?:\d{3}[- \t]\d{3,4}[- \t]\d{3,4}))\b(?![\d\/]))";

inline PhonePairs PhoneNumbersByExpressions(const std::string& text, bool withA) {
  static const std::regex a(kPhonePatternA), b(kPhonePatternB);
  PhonePairs out;
  auto pass = [&](const std::regex& re, bool skipAfterDigit) {
    for (size_t from = 0; from + 1 < text.size();) {
      const std::string rest = text.substr(from);
      std::smatch m;
      if (!std::regex_search(rest, m, re)) break;
      const int start = int(from + size_t(m.position(0)));
      const int end = start + int(m.length(0));
      if (!(skipAfterDigit && start > 0 && text[size_t(start) - 1] >= '0' &&
            text[size_t(start) - 1] <= '9'))
        out.emplace_back(start, end);
      from = size_t(end);
    }
  };
  if (withA) pass(a, true);
  pass(b, false);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace pt::test
