#pragma once
// The app module's options for the profile entries of the main menu (role name: the profile
// options object).

class IProfileMenuOptions {
 public:
  // 1 when the menu hides its Help and My profile items.
  virtual int HidesHelpAndProfile() = 0;

 protected:
  ~IProfileMenuOptions() = default;
};
