#pragma once
// What the verification window keeps to itself, for tests: how often its clip played and the
// picture descriptor its image label shows.

#include "account/dialogs/CaptchaCheckWnd.h"

class CaptchaCheckWndTestApi {
 public:
  static int GetPlayCount(const CCaptchaCheckWnd& window) { return window.GetPlayCount(); }
  static const Vrel::CStringW& GetImageDescriptor(const CCaptchaCheckWnd& window) {
    return window.GetImageDescriptor();
  }
};
