#pragma once
// Test hooks of hot keys, global atoms and accelerator tables: what is registered and
// alive, combinations another program holds, and failing table creations.

#include <string>
#include <vector>

#include "win32/WinTypes.h"
#include "win32/base/GlobalAtoms.h"

namespace pt::testing {

// Another program holds the combination (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN; a
// MOD_NOREPEAT bit is ignored): RegisterHotKey of it fails, and its key press reaches no
// window of this process. ResetDesktop releases every combination.
void HoldHotKeyElsewhere(UINT modifiers, UINT vk);
void ReleaseHotKeyElsewhere(UINT modifiers, UINT vk);

struct HotKeyRecord {
  HWND hwnd = nullptr;  // null: the thread's own
  DWORD threadId = 0;
  int id = 0;
  UINT modifiers = 0;
  UINT vk = 0;
};
std::vector<HotKeyRecord> HotKeys();  // in registration order

// Global atoms alive, by number (nothing a module added should outlive it).
std::vector<atoms::AtomRecord> LiveAtoms();
void ClearAtoms();

// Accelerator tables not yet destroyed.
int LiveAcceleratorTables();
// The next `count` CreateAcceleratorTableW calls fail (ERROR_NOT_ENOUGH_MEMORY).
void FailNextAcceleratorTables(int count = 1);

}  // namespace pt::testing
