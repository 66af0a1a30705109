#pragma once
// What one verification leaves for the caller to inspect until it closes the state: the
// provider data with its signers and their certificate chains, all owned here so that the
// records' pointers stay valid while the state is open.

#include <memory>
#include <vector>

#include "win32/WinTrust.h"

namespace pt::trust {

class CTrustState {
 public:
  // One certificate of a signer's chain, leaf first, as DER.
  struct Cert {
    std::vector<BYTE> der;
    bool trustedRoot = false;
    bool selfSigned = false;
    DWORD error = 0;
  };

  CTrustState();
  CTrustState(const CTrustState&) = delete;
  CTrustState& operator=(const CTrustState&) = delete;

  // Adds a signer with its chain; call Seal once every signer is in.
  void AddSigner(std::vector<Cert> chain, DWORD error);
  // Links the records; the provider data is valid from here on.
  void Seal(WINTRUST_DATA* data, DWORD finalError);

  CRYPT_PROVIDER_DATA* ProviderData() { return &m_data; }

  // Open states by handle; handle values are never reused within the process.
  static HANDLE Open(std::unique_ptr<CTrustState> state);
  static CTrustState* Find(HANDLE handle);
  static bool Close(HANDLE handle);

 private:
  struct Signer {
    std::vector<Cert> certs;
    std::vector<CERT_CONTEXT> contexts;
    std::vector<CRYPT_PROVIDER_CERT> records;
    DWORD error = 0;
  };

  CRYPT_PROVIDER_DATA m_data{};
  std::vector<Signer> m_signers;
  std::vector<CRYPT_PROVIDER_SGNR> m_signerRecords;
};

}  // namespace pt::trust
