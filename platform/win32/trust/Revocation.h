#pragma once
// Whether revocation servers can be reached. Always reachable unless a test says otherwise
// (platform/testing/Trust.h): the stand-in never goes to the network.

namespace pt::trust {

enum class RevocationReach {
  kOnline,       // revocation information is available
  kOffline,      // only cached information: fails unless the caller asks for cache only
  kUnreachable,  // fails even when the caller asks for cache only
};

void SetRevocationReach(RevocationReach reach);
RevocationReach GetRevocationReach();

}  // namespace pt::trust
