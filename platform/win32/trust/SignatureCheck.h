#pragma once
// The check behind WinVerifyTrust: a detached CMS signature "<file>.p7s" over the file's
// bytes, each signer's chain built to a root of the trust store.

#include <string>

#include "win32/WinTrust.h"
#include "win32/trust/TrustState.h"

namespace pt::trust {

// Answers 0 or a trust status; fills state with the signers and the chains that were built
// (also when the answer is a failure, as far as they could be built).
LONG CheckDetachedSignature(const std::string& nativePath, DWORD provFlags, CTrustState& state);

}  // namespace pt::trust
