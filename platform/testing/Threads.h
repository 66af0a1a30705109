#pragma once
// Test hooks for the common library's worker threads (Vrel::CThread).

namespace pt::testing {

// The next `count` Vrel::CThread::Create calls fail (ERROR_NOT_ENOUGH_MEMORY); 0 undoes it.
void FailNextThreadCreations(int count);
// Waits until every Vrel::CThread started has returned from its body, so that what the body
// posted to its owner is in that owner's queue; false when one still runs after
// `milliseconds`. A host driving the manual clock calls it before moving the clock on.
bool WaitForWorkerThreads(unsigned milliseconds);

}  // namespace pt::testing
