#pragma once
// The phone manager.

#include "win32/WinTypes.h"

class IPTUIPhoneManager {
 public:
  virtual ~IPTUIPhoneManager() = default;

  // A phone shortcut fired (259 end, 260 accept, 261 decline, 262 mute, 263 hold).
  virtual void HandlePhoneShortcut(WORD id) { (void)id; }
  // The text the copy hot key copied (empty when the copy timed out), for the SIP-call
  // plug-in when it is available and ready.
  virtual void HandleCopiedText(const WCHAR* /*text*/) {}
};
