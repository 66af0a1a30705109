#pragma once

namespace pt {

// Posts the registered "TaskbarCreated" message to every top-level window, as a shell
// that has just started does so that programs put their icons back.
void BroadcastTaskbarCreated();

}  // namespace pt
