#pragma once
// Test hooks of PlaySoundW: the sounds the desktop played, in order. ResetDesktop clears them.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::testing {

struct PlayedSound {
  HMODULE module = nullptr;  // the module of a resource sound
  UINT resourceId = 0;       // a resource sound named by id
  std::u16string name;       // a resource or alias named by text; "SystemDefault" for the
                             // default sound played in place of a missing one
  DWORD flags = 0;           // as the caller passed them
  DWORD bytes = 0;           // size of the wave data played (0 for an alias)
};

std::vector<PlayedSound> PlayedSounds();
void ClearPlayedSounds();

}  // namespace pt::testing
