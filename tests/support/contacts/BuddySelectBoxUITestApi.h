#pragma once
// What the recipient box keeps to itself, for tests: taking one token out, as a test does to
// stand for the user removing a chosen contact.

#include "contacts/pickers/BuddySelectBoxUI.h"

class BuddySelectBoxUITestApi {
 public:
  static bool RemoveToken(CBuddySelectBoxUI& box, CBuddySelectBoxElementUI* token) {
    return box.RemoveToken(token);
  }
};
