#pragma once
// The app module's account object: the account the client signs in with.

#include "win32/WinTypes.h"

class IAppAccountObject {
 public:
  virtual ~IAppAccountObject() = default;
  // Takes a text the user gave for the account.
  virtual void SetAccountText(const WCHAR* text) = 0;

  // The account's contact id; never null, empty before a sign-in gave one.
  virtual const WCHAR* GetAccountId() = 0;
};
