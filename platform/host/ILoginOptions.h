#pragma once
// The sign-in methods the app module allows, and the e-mail domains it accepts.

#include "win32/WinTypes.h"

class ILoginOptions {
 public:
  virtual ~ILoginOptions() = default;
  virtual BOOL IsSsoSignInDisabled() = 0;
  virtual BOOL IsGoogleSignInDisabled() = 0;
  virtual BOOL IsFacebookSignInDisabled() = 0;
  virtual BOOL IsEmailSignInDisabled() = 0;
  // The domains an e-mail sign-in may use, joined by "&"; empty when any domain may.
  virtual const WCHAR* GetAllowedDomains() = 0;

  // The regional sign-in methods (phone number, and the two regional wallets' accounts);
  // an app module without them disables them all.
  virtual BOOL IsPhoneSignInDisabled() { return TRUE; }
  virtual BOOL IsWeChatSignInDisabled() { return TRUE; }
  virtual BOOL IsAlipaySignInDisabled() { return TRUE; }
};
