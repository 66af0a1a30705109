#pragma once
// The app module's e-mail masker: whether addresses show masked to the user.

class IEmailMasker {
 public:
  // True while addresses are shown masked.
  virtual bool IsMaskingOn() = 0;

 protected:
  ~IEmailMasker() = default;
};
