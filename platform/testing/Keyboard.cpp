/*
 * Scripts and reads the keyboard state the desktop keeps: hot keys are touched under the user
 * lock, while atoms and accelerator tables are forwarded to their own modules.
 */
#include "testing/Keyboard.h"

#include "win32/user/AcceleratorTables.h"
#include "win32/user/Desktop.h"

namespace pt::testing {

namespace {
// Masking on both hold and release lets them match whatever other bits are passed: MOD_CONTROL
// with MOD_NOREPEAT is stored as MOD_CONTROL.
constexpr UINT kCombination = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;
}

void HoldHotKeyElsewhere(UINT modifiers, UINT vk) {
  auto lock = user::Lock();
  user::D().hotKeysHeldElsewhere.insert({modifiers & kCombination, vk});
}

void ReleaseHotKeyElsewhere(UINT modifiers, UINT vk) {
  auto lock = user::Lock();
  user::D().hotKeysHeldElsewhere.erase({modifiers & kCombination, vk});
}

std::vector<HotKeyRecord> HotKeys() {
  auto lock = user::Lock();
  std::vector<HotKeyRecord> out;
  for (const user::HotKey& k : user::D().hotKeys)
    out.push_back({k.hwnd, k.threadId, k.id, k.modifiers, k.vk});
  return out;
}

std::vector<atoms::AtomRecord> LiveAtoms() { return atoms::Live(); }
void ClearAtoms() { atoms::Clear(); }

int LiveAcceleratorTables() { return accel::LiveTables(); }
void FailNextAcceleratorTables(int count) { accel::FailNextCreations(count); }

}  // namespace pt::testing
