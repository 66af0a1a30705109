#pragma once
// The action handler lives for the process: tests that register callbacks take them away.

#include "notifications/toasts/ToastActionHandler.h"

class CToastActionTestApi {
 public:
  static void ClearCallbacks() { CToastActionHandler::GetInstance()->m_callbacks.clear(); }
};
