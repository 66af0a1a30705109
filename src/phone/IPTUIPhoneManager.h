#pragma once
// The phone manager.

#include "win32/WinTypes.h"

class IPTUIPhoneManager {
 public:
  virtual ~IPTUIPhoneManager() = default;

  // A phone shortcut fired (259 end, 260 accept, 261 decline, 262 mute, 263 hold).
  virtual void HandlePhoneShortcut(WORD id) { (void)id; }
};
