#include "win32/trust/Revocation.h"

#include <atomic>

namespace pt::trust {

namespace {
std::atomic<RevocationReach> g_reach{RevocationReach::kOnline};
}

void SetRevocationReach(RevocationReach reach) { g_reach.store(reach); }
RevocationReach GetRevocationReach() { return g_reach.load(); }

}  // namespace pt::trust
