#pragma once
// Test hooks for the reads (ReadFile) of one file, named by its Windows path. Each holds
// until it is undone or ResetProcessHooks runs.

#include <string_view>

namespace pt::testing {

// While held, every read of the file waits before it touches the file; releasing lets the
// waiting reads go on.
void HoldReads(std::u16string_view path);
void ReleaseReads(std::u16string_view path);
// Waits until a read of the held file waits.
void WaitForHeldRead(std::u16string_view path);

// The next `count` reads of the file fail with ERROR_READ_FAULT and read nothing.
void FailNextReads(std::u16string_view path, int count);

void ResetFileReadHooks();

}  // namespace pt::testing
