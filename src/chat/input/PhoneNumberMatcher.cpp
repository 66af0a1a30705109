#include "chat/input/PhoneNumberMatcher.h"

#include <regex>
#include <string>

namespace {

const std::regex& Pattern(PhonePattern pattern) {
  // Compiled once, on first use, for the life of the module.
  static const std::regex grouped(
      R"((?:(\((?:(?:[+]\d{1,4})|(?:\d{1,4}))\)|(?:(?:[+]\d{1,4})|(?:\d{1,4})))[- \t]?)?)"
      R"((?:(\(0\)[- \t]?\d{1,4}|(?:\(\d{1,5}\)|\d{1,5}))[- \t]?)?)"
      R"(((?:\d{3,4}(?:[- \t]?\d{3,5}){1,2}|\d{2,3}(?:[- \t]?\d{2,3}){2,3})|\d{6,12})\b(?![\d\/]))",
      std::regex::ECMAScript | std::regex::optimize);
  static const std::regex plain(R"((?:\b\d{9,11}|(?:\d{3}[- \t]\d{3,4}[- \t]\d{3,4}))\b(?![\d\/]))",
                                std::regex::ECMAScript | std::regex::optimize);
  return pattern == PhonePattern::Grouped ? grouped : plain;
}

bool IsSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == u'-'; }

bool IsRunUnit(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'(' || c == u')' || IsSeparator(c);
}

// Outside ASCII nothing is a word character, a digit or "/" to the patterns.
char Narrow(char16_t c) { return c < 0x80 ? static_cast<char>(c) : '#'; }

}  // namespace

bool FindPhoneNumber(std::u16string_view text, size_t from, PhonePattern pattern, size_t& start,
                     size_t& end) {
  const std::regex& re = Pattern(pattern);
  size_t i = from;
  std::string window;
  while (i < text.size()) {
    if (!IsRunUnit(text[i])) {
      ++i;
      continue;
    }
    const size_t runStart = i;
    ++i;
    while (i < text.size() && IsRunUnit(text[i]) &&
           !(IsSeparator(text[i]) && IsSeparator(text[i - 1])))
      ++i;
    const size_t runEnd = i;
    if (runEnd - runStart > kMaxPhoneRun) continue;
    // The unit before the run (never part of a match) tells the search what precedes it,
    // unless the search starts at the run; the unit after it is read by the look-ahead.
    const bool context = runStart > from;
    const size_t windowEnd = runEnd < text.size() ? runEnd + 1 : runEnd;
    window.clear();
    for (size_t k = context ? runStart - 1 : runStart; k < windowEnd; ++k)
      window.push_back(Narrow(text[k]));
    std::smatch match;
    if (std::regex_search(window.cbegin() + (context ? 1 : 0), window.cend(), match, re,
                          context ? std::regex_constants::match_prev_avail
                                  : std::regex_constants::match_default)) {
      start = runStart + static_cast<size_t>(match.position(0));
      end = start + static_cast<size_t>(match.length(0));
      return true;
    }
  }
  return false;
}
