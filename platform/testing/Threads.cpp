#include "testing/Threads.h"

#include "vadorar/ThreadHooks.h"

namespace pt::testing {

void FailNextThreadCreations(int count) { pt::vadorar::FailThreadCreations(count); }

bool WaitForWorkerThreads(unsigned milliseconds) {
  return pt::vadorar::WaitForThreadBodies(milliseconds);
}

}  // namespace pt::testing
