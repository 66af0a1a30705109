// The simulated app module's phone-number sign-in: SMS codes with their resend wait and
// lifetime, and the requests by code or by password. Codes and passwords are never logged.
#include <string>

#include "sim/SimSignIn.h"
#include "win32/Win32.h"

namespace sim {

namespace {

// The number with its blanks removed when it is eleven digits starting with 1, else empty.
std::u16string SpNormalisedNumber(const WCHAR* number) {
  std::u16string digits;
  for (const WCHAR* p = number; p && *p; ++p) {
    if (*p == u' ' || *p == u'\t') continue;
    if (*p < u'0' || *p > u'9') return u"";
    digits += *p;
  }
  return digits.size() == 11 && digits[0] == u'1' ? digits : u"";
}

}  // namespace

int SimSignIn::RequestCode(const WCHAR* country, const WCHAR* number, int* result) {
  const std::u16string digits = SpNormalisedNumber(number);
  if (digits.empty() || !country || std::u16string(country) != u"86")
    return kResultCodeInvalidNumber;
  const DWORD now = ::GetTickCount();
  if (hasCode_ && now - codeSentAt_ < kCodeResendMs) {
    *result = kResultCodeTooSoon;
    return 0;
  }
  // A fresh six-digit code each time, from the clock and the count so far.
  const unsigned seed = static_cast<unsigned>(now) * 2654435761u + 97u * (sentCodes_.size() + 1);
  const unsigned value = 100000u + seed % 900000u;
  std::u16string code;
  for (unsigned v = value; v; v /= 10)
    code.insert(code.begin(), static_cast<char16_t>(u'0' + v % 10));
  if (digits == phone_) {
    sentCodes_.push_back(code);
    hasCode_ = true;
    codeSentAt_ = now;
  }
  *result = 0;
  return 0;
}

int SimSignIn::BeginPhone(const WCHAR* number, const char* code, const char* password,
                          int remember) {
  const std::u16string digits = SpNormalisedNumber(number);
  requests.push_back(digits);
  if (const int refusal = TakeRefusal()) return refusal;
  int verdict = 0;
  if (digits.empty() || digits != phone_) {
    verdict = kResultUnknownNumber;
  } else if (password && *password) {
    verdict = PasswordMatches(password) ? 0 : kResultWrongCredentials;
  } else {
    const std::string typed = code ? code : "";
    const std::u16string wide(typed.begin(), typed.end());
    if (!hasCode_ || sentCodes_.empty() || wide != sentCodes_.back()) verdict = kResultCodeWrong;
    else if (::GetTickCount() - codeSentAt_ > kCodeLifetimeMs) verdict = kResultCodeExpired;
  }
  hasLast_ = true;
  lastUser_ = digits;
  lastRemember_ = remember != 0;
  lastVerdict_ = verdict;
  StartPending(verdict, digits, remember != 0);
  return 0;
}

}  // namespace sim
