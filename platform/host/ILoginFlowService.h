#pragma once
// The app module's sign-in flow as far as the module answers it (role name: the sign-in
// flow service); other operations of the flow join as their callers arrive.

#include "host/ExternalSignInRecords.h"
#include "win32/WinTypes.h"

struct tagMfaRecord;

class ILoginFlowService {
 public:
  // The date of birth the backend asked for before the sign-in completes ("2001-07-04"), or
  // the user's refusal to give one (cancelled 1, empty date). loginType is the request's (11
  // for a phone number with code, 100 otherwise). 0 when the answer was taken (the sign-in
  // then ends with its result), else an error code and nothing was taken.
  virtual int SubmitBirthDate(int cancelled, int loginType, const WCHAR* birthDate) = 0;
  // The user accepted the disclaimer the backend asked for before sign-in.
  virtual void AcceptDisclaimer() = 0;
  // The user declined it; the sign-in does not go on.
  virtual void DeclineDisclaimer() = 0;
  // The second factor (role names: send the code, verify the code). SendMfaCode asks for a
  // code by SMS (method 2) or phone call (3) for the request token; VerifyMfaCode hands back
  // the whole record with the typed code. Both answer 0 when the request was taken; the
  // outcome arrives later (hub 377 for a send, the sign-in result for a verification).
  virtual int SendMfaCode(const WCHAR* requestToken, int method) = 0;
  virtual int VerifyMfaCode(const tagMfaRecord* record) = 0;

  // Completes a WeChat, QQ or Alipay sign-in from the provider's answer: 0 when the request
  // started (the result follows through the sink), else a code.
  virtual int CompleteRegionalSignIn(const tagRegionalSignInRequest& request) = 0;

 protected:
  ~ILoginFlowService() = default;
};
