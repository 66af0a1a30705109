#include "skarn/PhoneNumberCheck.h"

#include <string_view>

namespace Skarn {

namespace {

constexpr int kMinNumberDigits = 3;
constexpr int kMaxNumberDigits = 20;

bool PhoneCheckDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool PhoneCheckSeparator(char16_t c) { return c == u' ' || c == u'-' || c == u'.'; }

}  // namespace

bool IsPossibleMeetingOrPhoneNumber(LPCWSTR text) {
  if (!text) return false;
  std::u16string_view s(text);
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == u' ') s.remove_suffix(1);
  if (!s.empty() && s.front() == u'+') s.remove_prefix(1);
  if (s.empty() || !PhoneCheckDigit(s.back())) return false;
  int digits = 0;
  bool inBrackets = false;
  // What came last: 'd' a digit, 's' a separator, '(' or ')' a bracket, 0 nothing yet.
  char last = 0;
  for (char16_t c : s) {
    if (PhoneCheckDigit(c)) {
      ++digits;
      last = 'd';
    } else if (PhoneCheckSeparator(c)) {
      if (last != 'd' && last != ')') return false;
      last = 's';
    } else if (c == u'(') {
      if (inBrackets || last == 'd' || last == ')') return false;
      inBrackets = true;
      last = '(';
    } else if (c == u')') {
      if (!inBrackets || last != 'd') return false;
      inBrackets = false;
      last = ')';
    } else {
      return false;
    }
  }
  return !inBrackets && digits >= kMinNumberDigits && digits <= kMaxNumberDigits;
}

}  // namespace Skarn
