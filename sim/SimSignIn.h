#pragma once
// The app module's e-mail sign-in: the login options, the reporter of the sign-in window's
// events, the password check against the data set's salted digest, the pending request
// (one at a time; cancelling drops its answer) and the credentials kept after a successful
// sign-in with remember-me. A password never outlives the call that brought it, except the
// kept one, which is wiped when replaced or released; none is logged.

#include <string>
#include <vector>

#include "host/ILoginEventReporter.h"
#include "host/ILoginOptions.h"
#include "sim/DataSet.h"

namespace sim {

class SimLoginOptions : public ILoginOptions {
 public:
  BOOL IsSsoSignInDisabled() override { return ssoDisabled; }
  BOOL IsGoogleSignInDisabled() override { return googleDisabled; }
  BOOL IsFacebookSignInDisabled() override { return facebookDisabled; }
  BOOL IsEmailSignInDisabled() override { return emailDisabled; }
  BOOL IsPhoneSignInDisabled() override { return phoneDisabled; }
  BOOL IsWeChatSignInDisabled() override { return weChatDisabled; }
  BOOL IsAlipaySignInDisabled() override { return alipayDisabled; }
  const WCHAR* GetAllowedDomains() override { return allowedDomains.c_str(); }

  bool ssoDisabled = false;
  bool googleDisabled = false;
  bool facebookDisabled = false;
  bool emailDisabled = false;
  bool phoneDisabled = true;
  bool weChatDisabled = true;
  bool alipayDisabled = true;
  std::u16string allowedDomains;
};

class SimLoginEventReporter : public ILoginEventReporter {
 public:
  void ReportEvent(int event, const WCHAR* text) override;
  // (source, text) of each join, in order.
  void ReportJoin(int source, const WCHAR* text) override {
    joins.emplace_back(source, text ? std::u16string(text) : std::u16string());
  }
  std::vector<std::pair<int, std::u16string>> joins;
  // (event, text), in order.
  std::vector<std::pair<int, std::u16string>> events;
};

class SimSignIn {
 public:
  static constexpr int kResultWrongCredentials = 1001;
  static constexpr int kResultDomainNotAllowed = 6001;

  explicit SimSignIn(const DataSet& data);
  ~SimSignIn();

  // The answer at once: 0 when the request started, else a refusal. A started request has
  // its verdict taken now (the password is checked and forgotten); Finish tells it.
  int Begin(const WCHAR* email, const char* password, int remember);
  // The pending request's ticket, 0 when none; a cancelled or finished ticket is stale.
  unsigned Pending() const { return pending_; }
  // The result the pending request will report.
  int PendingResult() const { return pendingResult_; }
  void Cancel() { pending_ = 0; }
  // Ends the pending request with `ticket`: its result code, or -1 when the ticket is stale.
  // On 0 the credentials are kept when remember-me was asked.
  int Finish(unsigned ticket);
  // Copies the kept pair; false (both empty) when none is kept.
  bool CopyKept(WCHAR* userName, int userNameSize, WCHAR* password, int passwordSize) const;
  bool HasKeptCredentials() const { return !keptUser_.empty(); }
  // Repeats the last request with its verdict (the password itself is long forgotten);
  // refused with kResultNothingToRetry when there was none.
  int Retry();
  // A request with the kept pair; refused with kResultWrongCredentials without one. A
  // success keeps the pair as it is.
  int BeginWithKept();
  static constexpr int kResultNothingToRetry = 1;

  SimLoginOptions& Options() { return options_; }
  SimLoginEventReporter& Reporter() { return reporter_; }
  // Scripted answers: the next request is refused at once with `code`, or its result on the
  // next pump is `code` whatever the password.
  void RefuseNext(int code) { nextRefusal_ = code; }
  void ResultNext(int code) { nextResult_ = code; }
  bool quitRequested = false;
  bool hideSignInWindow = false;
  int ssoBrowserChoice = 0;
  // The e-mail addresses of the requests, in order (never a password).
  std::vector<std::u16string> requests;

 private:
  bool PasswordMatches(const char* password) const;
  void ForgetKept();

  std::u16string email_;
  std::string salt_;
  std::string digest_;
  SimLoginOptions options_;
  SimLoginEventReporter reporter_;
  int nextRefusal_ = 0;
  int nextResult_ = -1;
  unsigned pending_ = 0;
  unsigned nextTicket_ = 1;
  int pendingResult_ = 0;
  bool pendingRemember_ = false;
  std::u16string pendingUser_;
  std::u16string pendingPassword_;
  std::u16string keptUser_;
  std::u16string keptPassword_;
  // The last request that started, for Retry: its address, remember-me and verdict.
  bool hasLast_ = false;
  std::u16string lastUser_;
  bool lastRemember_ = false;
  int lastVerdict_ = 0;
  int StartPending(int verdict, const std::u16string& user, bool remember);
  int TakeRefusal();

  // Phone-number sign-in: SMS codes and the requests by code or password.
 public:
  static constexpr int kResultCodeWrong = 3084;
  static constexpr int kResultCodeExpired = 3085;
  static constexpr int kResultCodeInvalidNumber = 3086;
  static constexpr int kResultCodeTooSoon = 3088;
  static constexpr int kResultUnknownNumber = 1042;
  static constexpr DWORD kCodeResendMs = 60 * 1000;
  static constexpr DWORD kCodeLifetimeMs = 5 * 60 * 1000;
  // The answer at once (0 or a refusal of an invalid number); on 0, *result is what app
  // event 78 reports next: 0 with a new code in the outbox, or kResultCodeTooSoon.
  int RequestCode(const WCHAR* country, const WCHAR* number, int* result);
  // Like Begin, for a number with its code (password empty) or its password (code empty).
  int BeginPhone(const WCHAR* number, const char* code, const char* password, int remember);
  // The codes sent, in order (what the phone received).
  const std::vector<std::u16string>& SentCodes() const { return sentCodes_; }

 private:
  std::u16string phone_;
  std::vector<std::u16string> sentCodes_;
  bool hasCode_ = false;
  DWORD codeSentAt_ = 0;
};

// Overwrites the text's characters with zeros, through stores the compiler keeps.
void WipeSimText(std::u16string& text);
void WipeSimBytes(void* p, size_t n);

}  // namespace sim
