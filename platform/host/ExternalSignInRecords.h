#pragma once
// The requests that complete a sign-in with an outside account (Google, and the regional
// providers) from the provider's answer.

#include "vadorar/StringT.h"

#include <string>

// The completion of a Google sign-in from the provider's two texts.
struct tagGoogleSignInRecord {
  Vrel::CStringW first;
  Vrel::CStringW second;
  Vrel::CStringW third;
  int value = 0;
  Vrel::CStringW fourth;
  Vrel::CStringW fifth;
};

// The completion of a WeChat, QQ or Alipay sign-in (nine fields, in the app module's order).
struct tagRegionalSignInRequest {
  Vrel::CStringW code;
  int flag = 1;
  Vrel::CStringW state;
  std::string authCode;
  int loginType = 0;
  Vrel::CStringW extraA;
  Vrel::CStringW extraB;
  Vrel::CStringW extraC;
  Vrel::CStringW extraD;
};
