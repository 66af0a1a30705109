// Sign-in with outside accounts: the provider pages of the simulated browser, their answers
// and the completions.
#include <string>

#include "host/AppSinkRecords.h"
#include "host/IYLPTAppSink.h"
#include "sim/SimAppModule.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"

namespace sim {

namespace {

constexpr char16_t kSxProviderRoot[] = u"https://accounts.sim.local/";
constexpr int kSxLoginTypeFacebook = 0;
constexpr int kSxLoginTypeGoogle = 2;
constexpr int kSxOpenProviderPage = 1;

const char* SxProviderName(int loginType) {
  switch (loginType) {
    case kSxLoginTypeFacebook: return "facebook";
    case kSxLoginTypeGoogle: return "google";
    case 21: return "wechat";
    case 22: return "qq";
    case 23: return "alipay";
    default: return "";
  }
}

// Inverts SxProviderName by trying each listed type, so a provider added there must be added here
// too. The match is exact, case included; an unknown or empty name gives -1.
int SxLoginTypeOf(const std::u16string& provider) {
  for (int type : {kSxLoginTypeFacebook, kSxLoginTypeGoogle, 21, 22, 23})
    if (provider == pt::Utf8ToUtf16(SxProviderName(type))) return type;
  return -1;
}

}  // namespace

// A refusal set beforehand counts for one call: it is cleared before it is judged, and only a
// value above 1 is returned. With 0 or 1 the login type is stored and the answer is 1, the code
// for opening the provider page.
int SimAppModule::StartExternal(const char* op, int loginType) {
  externalCalls_.Add(op, loginType);
  const int refusal = externalRefusal_;
  externalRefusal_ = 0;
  if (refusal > 1) return refusal;
  issuedLoginType_ = loginType;
  return kSxOpenProviderPage;
}

// Logs two entries, the call with its flags and then "Start" with the login type; the flags have
// no further effect.
int SimAppModule::StartGoogleLogin(int flagA, int flagB) {
  externalCalls_.Add("StartGoogleLogin", flagA, flagB);
  return StartExternal("Start", kSxLoginTypeGoogle);
}

int SimAppModule::StartFacebookLogin(int flagA, int flagB) {
  externalCalls_.Add("StartFacebookLogin", flagA, flagB);
  return StartExternal("Start", kSxLoginTypeFacebook);
}

// Plays the provider's answer to its page: the address names the provider, a token is issued for
// it, and the sink call that fits the login type is posted. When it returns false, no state has
// changed.
bool SimAppModule::HandOffProviderPage(const std::u16string& address) {
  const std::u16string root = kSxProviderRoot;
  if (address.compare(0, root.size(), root) != 0) return false;
  std::u16string provider = address.substr(root.size());
  const size_t end = provider.find_first_of(u"/?#");
  // What follows the name is cut off, so "google/done?x=1" is looked up as "google".
  if (end != std::u16string::npos) provider.resize(end);
  const int loginType = SxLoginTypeOf(provider);
  if (loginType < 0) return false;
  const bool linked = linkedProviders_.count(SxProviderName(loginType)) != 0;
  // A new token replaces the last one, so only the newest can be completed. The counter keeps them
  // distinct: "sim-token-google-1", then "sim-token-qq-2".
  issuedToken_ = u"sim-token-" + provider + u"-" + pt::Utf8ToUtf16(std::to_string(++tokenCount_));
  issuedLoginType_ = loginType;
  externalPending_ = true;
  const std::u16string token = issuedToken_;
  const int error = linked ? 0 : 1;
  const std::u16string errorText = linked ? u"" : u"This account is not linked to a user.";
  if (loginType == kSxLoginTypeFacebook) {
    PostSinkCall("IYLPTAppSink::OnSignInProgressRecord",
                 [token, error, errorText](IYLPTAppSink* sink) {
                   sink->OnSignInProgressRecord(token.c_str(), 0, error, errorText.c_str());
                 });
  } else if (loginType == kSxLoginTypeGoogle) {
    PostSinkCall("IYLPTAppSink::OnSignInString", [token, error, errorText](IYLPTAppSink* sink) {
      sink->OnSignInString(token.c_str(), error, errorText.c_str());
    });
  } else {
    PostSinkCall("IYLPTAppSink::OnSignInResultRecord",
                 [token, error, errorText, loginType](IYLPTAppSink* sink) {
                   // The record points at the captured strings, so its text is good only during
                   // this sink call.
                   tagAppSignInResult record;
                   record.code = loginType;
                   record.first = token.c_str();
                   record.second = u"sim-state";
                   record.valueA = 0;
                   record.valueB = error;
                   record.third = errorText.c_str();
                   record.fourth = u"sim-code";
                   sink->OnSignInResultRecord(&record);
                 });
  }
  return true;
}

// Token and login type must both match what was issued last. Otherwise the answer is 1 and the
// token stays open for another try.
int SimAppModule::CompleteExternal(const char* op, const std::u16string& token, int loginType) {
  externalCalls_.Add(op, token);
  if (issuedToken_.empty() || token != issuedToken_ || loginType != issuedLoginType_) return 1;
  // Cleared at once, so a repeat with the same token gets 1.
  issuedToken_.clear();
  PostSinkCall("IYLPTAppSink::OnAppEvent", [this, loginType](IYLPTAppSink* sink) {
    // State changes before the sink hears the event, so a handler finds it up to date. The result
    // is posted only after OnAppEvent returns, which fixes their order.
    externalPending_ = false;
    signInState_ = loginType;
    sink->OnAppEvent(7, 0);
    PostSinkCall("IYLPTAppSink::OnSignInResult",
                 [](IYLPTAppSink* next) { next->OnSignInResult(0); });
  });
  return 0;
}

int SimAppModule::CompleteFacebookSignIn(Vrel::CStringW& out, const WCHAR* token, int value,
                                         int flag) {
  out.Empty();
  (void)value;
  (void)flag;
  // A null token becomes the empty string, which CompleteExternal never accepts.
  return CompleteExternal("CompleteFacebookSignIn", token ? token : u"", kSxLoginTypeFacebook);
}

int SimAppModule::CompleteGoogleSignIn(const WCHAR* token, int flag) {
  (void)flag;
  return CompleteExternal("CompleteGoogleSignIn", token ? token : u"", kSxLoginTypeGoogle);
}

int SimAppModule::CompleteGoogleSignInEx(const tagGoogleSignInRecord& record, int flag) {
  (void)flag;
  externalCalls_.Add("GoogleSignInRecord", record.first.GetString(), record.second.GetString(),
                     record.third.GetString(), record.value, record.fourth.GetString(),
                     record.fifth.GetString());
  return CompleteExternal("CompleteGoogleSignInEx", record.first.GetString(), kSxLoginTypeGoogle);
}

int SimAppModule::CompleteRegionalSignIn(const tagRegionalSignInRequest& request) {
  externalCalls_.Add("RegionalSignInRequest", request.code.GetString(), request.flag,
                     request.state.GetString(), request.authCode, request.loginType);
  // Here authCode is the token, and the request itself brings the login type to be matched.
  return CompleteExternal("CompleteRegionalSignIn", pt::Utf8ToUtf16(request.authCode),
                          request.loginType);
}

}  // namespace sim
