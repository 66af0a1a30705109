/*
 * Plays the server side of a second sign-in step. Begin opens a challenge and issues a token, Send
 * puts a code in the outbox, and Verify checks what was typed; both need the current token and a
 * pending challenge. The return value tells whether a request was taken at all, and the out
 * parameter carries its outcome.
 */
#include "sim/SimSecondFactor.h"

#include "win32/Win32.h"

namespace sim {

namespace {

// Pads with zeros and keeps only the lowest digits: 7 at width 4 gives "0007", 12345 gives "2345".
std::u16string SfDigits(unsigned value, size_t width) {
  std::u16string text;
  for (size_t i = 0; i < width; ++i, value /= 10)
    text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
  return text;
}

std::u16string SfText(const Vrel::CStringW& text) {
  return std::u16string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

}  // namespace

void SimSecondFactor::Configure(const SimSecondFactorConfig& config) {
  config_ = config;
  usedRecoveryCodes_.clear();
  pending_ = false;
}

bool SimSecondFactor::Asks(const SimSecondFactorConfig& config) {
  return config.web || config.app || config.sms || config.call || config.recovery;
}

tagMfaRecord SimSecondFactor::Begin(int loginType) { return Begin(loginType, config_); }

// Works on a copy of the settings and replaces the token, so an earlier challenge's token is
// refused from here on. Used recovery codes are kept; only Configure forgets them.
tagMfaRecord SimSecondFactor::Begin(int loginType, const SimSecondFactorConfig& config) {
  active_ = config;
  ++issued_;
  token_ = u"mfa-token-" + SfDigits(issued_, 4);
  pending_ = true;
  hasCode_ = false;
  wrong_ = 0;
  loginType_ = loginType;
  tagMfaRecord record;
  record.webCompletion = active_.web;
  record.appAvailable = active_.app;
  record.smsAvailable = active_.sms;
  record.callAvailable = active_.call;
  record.recoveryAvailable = active_.recovery;
  record.webAddress = active_.webAddress;
  record.requestToken = token_.c_str();
  record.phoneText = active_.phoneText;
  return record;
}

int SimSecondFactor::Send(const WCHAR* token, int method, int* sendResult) {
  requests_.push_back(method == 2 ? "send sms" : method == 3 ? "send call" : "send ?");
  if (!pending_ || !token || token_ != token) return kResultRefused;
  if ((method == 2 && !active_.sms) || (method == 3 && !active_.call) ||
      (method != 2 && method != 3))
    return kResultRefused;
  const DWORD now = ::GetTickCount();
  // Unsigned subtraction stays correct when the tick count wraps. The wait is shared by both
  // methods, so a call right after a text message is held back too.
  if (hasCode_ && now - sentAt_ < kResendMs) {
    *sendResult = kResultTooManyRequests;
    return 0;
  }
  const unsigned seed = static_cast<unsigned>(now) * 2654435761u + 131u * (outbox_.size() + 7);
  // The sum lies between 100000 and 999999, so the code has six digits without padding.
  outbox_.push_back(SfDigits(100000u + seed % 900000u, 6));
  hasCode_ = true;
  sentAt_ = now;
  *sendResult = 0;
  return 0;
}

int SimSecondFactor::Verify(const tagMfaRecord* record, int* verdict) {
  requests_.push_back("verify method " + std::to_string(record ? record->method : 0));
  if (!pending_ || !record || token_ != SfText(record->requestToken)) return kResultRefused;
  const std::u16string typed = SfText(record->code);
  bool right = false;
  switch (record->method) {
    case 1:
      right = active_.app && !typed.empty() && typed == SfText(active_.authenticatorCode);
      break;
    case 2:
    case 3:
      // Only the newest code counts, whichever of the two methods sent it.
      right = hasCode_ && !outbox_.empty() && typed == outbox_.back() &&
              ::GetTickCount() - sentAt_ <= kLifetimeMs;
      break;
    case 4: {
      if (!active_.recovery || typed.empty()) break;
      // Commas at both ends let the first and last codes match like the others, while a fragment
      // does not: 111 is not found in "1111,2222".
      const std::u16string codes = u"," + SfText(active_.recoveryCodes) + u",";
      bool used = false;
      for (const std::u16string& u : usedRecoveryCodes_) used = used || u == typed;
      if (!used && codes.find(u"," + typed + u",") != std::u16string::npos) {
        usedRecoveryCodes_.push_back(typed);
        right = true;
      }
      break;
    }
    default: break;
  }
  // Success ends the challenge, so its token cannot be verified twice. Wrong tries add up across
  // methods, and reaching the limit ends it too.
  if (right) {
    pending_ = false;
    *verdict = 0;
  } else if (++wrong_ >= kWrongLimit) {
    pending_ = false;
    *verdict = kResultTooManyCodes;
  } else {
    *verdict = kResultCodeWrong;
  }
  return 0;
}

}  // namespace sim
