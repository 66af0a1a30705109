#include "win32/trust/TrustState.h"

#include <map>
#include <mutex>

namespace pt::trust {

namespace {

struct TrustRegistry {
  std::mutex lock;
  std::map<uintptr_t, std::unique_ptr<CTrustState>> open;
  uintptr_t next = 0x7A000001;
};

TrustRegistry& States() {
  static TrustRegistry* registry =
      new TrustRegistry;  // outlives every static that may close a state
  return *registry;
}

}  // namespace

CTrustState::CTrustState() { m_data.cbStruct = sizeof(m_data); }

void CTrustState::AddSigner(std::vector<Cert> chain, DWORD error) {
  Signer signer;
  signer.certs = std::move(chain);
  signer.error = error;
  m_signers.push_back(std::move(signer));
}

void CTrustState::Seal(WINTRUST_DATA* data, DWORD finalError) {
  m_signerRecords.clear();
  for (Signer& signer : m_signers) {
    signer.contexts.clear();
    signer.records.clear();
    signer.contexts.reserve(signer.certs.size());
    for (Cert& cert : signer.certs) {
      CERT_CONTEXT ctx{};
      ctx.dwCertEncodingType = X509_ASN_ENCODING | PKCS_7_ASN_ENCODING;
      ctx.pbCertEncoded = cert.der.data();
      ctx.cbCertEncoded = static_cast<DWORD>(cert.der.size());
      signer.contexts.push_back(ctx);
    }
    for (size_t i = 0; i < signer.certs.size(); ++i) {
      CRYPT_PROVIDER_CERT rec{};
      rec.cbStruct = sizeof(rec);
      rec.pCert = &signer.contexts[i];
      rec.fTrustedRoot = signer.certs[i].trustedRoot;
      rec.fSelfSigned = signer.certs[i].selfSigned;
      rec.dwError = signer.certs[i].error;
      signer.records.push_back(rec);
    }
    CRYPT_PROVIDER_SGNR rec{};
    rec.cbStruct = sizeof(rec);
    rec.csCertChain = static_cast<DWORD>(signer.records.size());
    rec.pasCertChain = signer.records.empty() ? nullptr : signer.records.data();
    rec.dwError = signer.error;
    m_signerRecords.push_back(rec);
  }
  m_data.pWintrustData = data;
  m_data.pgActionID = nullptr;
  m_data.csSigners = static_cast<DWORD>(m_signerRecords.size());
  m_data.pasSigners = m_signerRecords.empty() ? nullptr : m_signerRecords.data();
  m_data.dwFinalError = finalError;
  m_data.dwProvFlags = data ? data->dwProvFlags : 0;
}

HANDLE CTrustState::Open(std::unique_ptr<CTrustState> state) {
  TrustRegistry& r = States();
  std::lock_guard<std::mutex> guard(r.lock);
  uintptr_t id = r.next++;
  r.open.emplace(id, std::move(state));
  return reinterpret_cast<HANDLE>(id);
}

CTrustState* CTrustState::Find(HANDLE handle) {
  TrustRegistry& r = States();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.open.find(reinterpret_cast<uintptr_t>(handle));
  return it == r.open.end() ? nullptr : it->second.get();
}

bool CTrustState::Close(HANDLE handle) {
  std::unique_ptr<CTrustState> closing;
  TrustRegistry& r = States();
  std::lock_guard<std::mutex> guard(r.lock);
  auto it = r.open.find(reinterpret_cast<uintptr_t>(handle));
  if (it == r.open.end()) return false;
  closing = std::move(it->second);
  r.open.erase(it);
  return true;
}

}  // namespace pt::trust
