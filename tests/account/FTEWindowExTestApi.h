#pragma once
// Test access to the sign-in window's state that no control shows.

#include "account/signin/FTEWindowEx.h"

class CFTEWindowExTestApi {
 public:
  static const Vrel::CStringW& InactiveLogoutMessage(const CFTEWindowEx* window) {
    return window->m_strInactiveLogoutMsg;
  }
  static bool IsUpdateRequested(const CFTEWindowEx* window) { return window->m_bUpdateRequested; }
};
