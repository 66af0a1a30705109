#pragma once
// What the update window keeps to itself, for tests: the state it shows.

#include "account/dialogs/UpdateWndEx.h"

class CUpdateWndExTestApi {
 public:
  static int GetState(const CUpdateWndEx& window) { return window.GetState(); }
};
