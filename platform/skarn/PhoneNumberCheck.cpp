#include "skarn/PhoneNumberCheck.h"

#include <string_view>

namespace Skarn {

namespace {

constexpr int kMinNumberDigits = 3;
constexpr int kMaxNumberDigits = 20;
constexpr int kMinMeetingDigits = 9;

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

bool IsPossibleMeetingOrPhoneNumber(LPCWSTR text, BOOL& phone, BOOL& meeting,
                                    LONGLONG& meetingNumber) {
  phone = FALSE;
  meeting = FALSE;
  meetingNumber = 0;
  if (!IsPossibleMeetingOrPhoneNumber(text)) return false;
  phone = TRUE;
  constexpr LONGLONG kMax = 0x7FFFFFFFFFFFFFFFLL;
  LONGLONG value = 0;
  int digits = 0;
  for (const char16_t* c = text; *c; ++c) {
    if (*c == u'+' || *c == u'(' || *c == u')') return true;
    if (!PhoneCheckDigit(*c)) continue;
    const int digit = *c - u'0';
    // A number past 64 bits is no meeting's.
    if (value > (kMax - digit) / 10) return true;
    value = value * 10 + digit;
    ++digits;
  }
  if (digits < kMinMeetingDigits || value <= 0) return true;
  meeting = TRUE;
  meetingNumber = value;
  return true;
}

}  // namespace Skarn
