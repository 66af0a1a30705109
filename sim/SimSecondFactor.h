#pragma once
// The simulated app module's second factor: what a user (or a single-sign-on company) must
// give after the first factor, the codes sent to the simulated phone, and the verdicts.
// Codes are never logged.

#include <string>
#include <vector>

#include "host/MfaRecord.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace sim {

// "secondFactor" of a user or company, and "app.SetSecondFactor {...}".
struct SimSecondFactorConfig {
  int app = 0;
  int sms = 0;
  int call = 0;
  int recovery = 0;
  // Nonzero: completed on the web page at webAddress instead of in the client.
  int web = 0;
  Vrel::CStringW phoneText;
  Vrel::CStringW authenticatorCode;
  // Comma-separated; each is accepted once.
  Vrel::CStringW recoveryCodes;
  Vrel::CStringW webAddress;
};

class SimSecondFactor {
 public:
  static constexpr int kResultCodeWrong = 1048;
  static constexpr int kResultTooManyCodes = 1050;
  static constexpr int kResultTooManyRequests = 3088;
  static constexpr int kResultRefused = 1;
  static constexpr DWORD kResendMs = 60 * 1000;
  static constexpr DWORD kLifetimeMs = 5 * 60 * 1000;
  static constexpr int kWrongLimit = 3;

  // Empty config (no method and no web completion): sign-ins need no second factor.
  void Configure(const SimSecondFactorConfig& config);
  bool IsRequired() const { return Asks(config_); }
  // Whether a sign-in under this configuration needs a second factor.
  static bool Asks(const SimSecondFactorConfig& config);
  // A first factor passed: a new token and the record the app module hands the client.
  tagMfaRecord Begin(int loginType);
  // The same for a sign-in whose second factor is another's (a single-sign-on company's):
  // the sends and the verdict of this round follow that configuration.
  tagMfaRecord Begin(int loginType, const SimSecondFactorConfig& config);
  bool IsPending() const { return pending_; }
  int PendingLoginType() const { return loginType_; }
  // 0 when taken; *sendResult is the code of hub 377 (0 sent, 3088 too soon).
  int Send(const WCHAR* token, int method, int* sendResult);
  // 0 when taken; *verdict is the sign-in result (0 signed in, 1048, 1050).
  int Verify(const tagMfaRecord* record, int* verdict);
  // The codes the simulated phone received, oldest first.
  const std::vector<std::u16string>& Outbox() const { return outbox_; }
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  SimSecondFactorConfig config_;
  // What the pending round asks: config_ or the one Begin was given.
  SimSecondFactorConfig active_;
  std::vector<std::u16string> usedRecoveryCodes_;
  std::vector<std::u16string> outbox_;
  std::vector<std::string> requests_;
  std::u16string token_;
  bool pending_ = false;
  bool hasCode_ = false;
  DWORD sentAt_ = 0;
  int loginType_ = 0;
  int wrong_ = 0;
  unsigned issued_ = 0;
};

}  // namespace sim
