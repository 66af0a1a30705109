#pragma once
// Test hooks for the common library's worker threads (Vrel::CThread).

namespace pt::testing {

// The next `count` Vrel::CThread::Create calls fail (ERROR_NOT_ENOUGH_MEMORY); 0 undoes it.
void FailNextThreadCreations(int count);

}  // namespace pt::testing
