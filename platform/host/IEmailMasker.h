#pragma once
// The app module's e-mail masker: whether addresses show masked to the user, and how.

#include <string>

#include "win32/WinTypes.h"

class IEmailMasker {
 public:
  // True while addresses are shown masked.
  virtual bool IsMaskingOn() = 0;
  // The form of `address` the user sees while masking is on; the address itself when the
  // masker has no masked form of it.
  virtual std::u16string GetMaskedEmail(const WCHAR* address) { return address ? address : u""; }

 protected:
  ~IEmailMasker() = default;
};
