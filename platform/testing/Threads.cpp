#include "testing/Threads.h"

#include "vadorar/ThreadHooks.h"

namespace pt::testing {

void FailNextThreadCreations(int count) { pt::vadorar::FailThreadCreations(count); }

}  // namespace pt::testing
