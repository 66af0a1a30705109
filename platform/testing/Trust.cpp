#include "testing/Trust.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <utility>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "win32/trust/OpenSslPtr.h"
#include "win32/trust/Revocation.h"
#include "win32/trust/TrustFiles.h"

namespace pt::testing {

namespace {

using trust::BioPtr;
using trust::CmsPtr;
using trust::X509Ptr;
using KeyPtr = std::unique_ptr<EVP_PKEY, trust::OsslDeleter<EVP_PKEY, EVP_PKEY_free>>;

enum KeySlot { kRootKey, kCaKey, kLeafKey, kKeyCount };

// One key per role for the whole process: certificates are cheap, key generation is not.
EVP_PKEY* SharedKey(KeySlot slot) {
  static std::once_flag once;
  static EVP_PKEY* keys[kKeyCount] = {};
  std::call_once(once, [] {
    for (EVP_PKEY*& key : keys) key = EVP_EC_gen("P-256");
  });
  return keys[slot];
}

std::string PemOfKey(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)) return {};
  char* data = nullptr;
  long len = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(len));
}

std::string PemOfCert(X509* cert) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!PEM_write_bio_X509(bio.get(), cert)) return {};
  char* data = nullptr;
  long len = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(len));
}

X509Ptr CertFromPem(const std::string& pem) {
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  return X509Ptr(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

KeyPtr KeyFromPem(const std::string& pem) {
  BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  return KeyPtr(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

bool AddNamePart(X509_NAME* name, const char* field, const std::string& value) {
  if (value.empty()) return true;
  return X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8,
                                    reinterpret_cast<const unsigned char*>(value.data()),
                                    static_cast<int>(value.size()), -1, 0) == 1;
}

bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) return false;
  bool ok = X509_add_ext(cert, ext, -1) == 1;
  X509_EXTENSION_free(ext);
  return ok;
}

const CertExtensions kCaExtensions{"critical,CA:TRUE", "critical,keyCertSign,cRLSign", ""};
const CertExtensions kLeafExtensions{};

// issuer null: self-signed with the slot's key.
TestCert MakeCert(const CertSubject& subject, const TestCert* issuer, KeySlot slot,
                  const CertExtensions& extensions, Validity validity) {
  static std::atomic<long> serial{1000};
  EVP_PKEY* key = SharedKey(slot);
  if (!key) return {};
  X509Ptr cert(X509_new());
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
  std::time_t now = std::time(nullptr);
  X509_time_adj_ex(X509_getm_notBefore(cert.get()), validity.fromDays, 0, &now);
  X509_time_adj_ex(X509_getm_notAfter(cert.get()), validity.toDays, 0, &now);
  X509_NAME* name = X509_get_subject_name(cert.get());
  if (!AddNamePart(name, "CN", subject.cn) || !AddNamePart(name, "O", subject.o) ||
      !AddNamePart(name, "OU", subject.ou))
    return {};
  X509_set_pubkey(cert.get(), key);

  X509Ptr issuerCert;
  KeyPtr issuerKey;
  if (issuer) {
    issuerCert = CertFromPem(issuer->certPem);
    issuerKey = KeyFromPem(issuer->keyPem);
    if (!issuerCert || !issuerKey) return {};
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert.get()));
  } else {
    X509_set_issuer_name(cert.get(), name);
  }
  X509* signingCert = issuer ? issuerCert.get() : cert.get();
  const std::pair<int, const std::string*> wanted[] = {
      {NID_basic_constraints, &extensions.basicConstraints},
      {NID_key_usage, &extensions.keyUsage},
      {NID_ext_key_usage, &extensions.extendedKeyUsage},
  };
  for (const auto& [nid, value] : wanted) {
    if (!value->empty() && !AddExtension(cert.get(), signingCert, nid, value->c_str())) return {};
  }
  if (!X509_sign(cert.get(), issuer ? issuerKey.get() : key, EVP_sha256())) return {};
  return TestCert{PemOfCert(cert.get()), PemOfKey(key)};
}

}  // namespace

void SetRevocation(Revocation reach) {
  switch (reach) {
    case Revocation::kOnline: trust::SetRevocationReach(trust::RevocationReach::kOnline); break;
    case Revocation::kOffline: trust::SetRevocationReach(trust::RevocationReach::kOffline); break;
    case Revocation::kUnreachable:
      trust::SetRevocationReach(trust::RevocationReach::kUnreachable);
      break;
  }
}

TestCert MakeRootCert(const CertSubject& subject, Validity validity) {
  return MakeCert(subject, nullptr, kRootKey, kCaExtensions, validity);
}

TestCert MakeCaCert(const CertSubject& subject, const TestCert& issuer, Validity validity) {
  return MakeCert(subject, &issuer, kCaKey, kCaExtensions, validity);
}

TestCert MakeLeafCert(const CertSubject& subject, const TestCert& issuer, Validity validity) {
  return MakeCert(subject, &issuer, kLeafKey, kLeafExtensions, validity);
}

TestCert MakeSignerCert(const CertSubject& subject, const TestCert& issuer,
                        const CertExtensions& extensions, Validity validity) {
  return MakeCert(subject, &issuer, kLeafKey, extensions, validity);
}

TestCert LoadCert(const std::string& certPemPath, const std::string& keyPemPath) {
  auto cert = trust::ReadWholeFile(certPemPath);
  auto key = trust::ReadWholeFile(keyPemPath);
  if (!cert || !key) return {};
  return TestCert{*cert, *key};
}

bool SignFile(const std::string& nativePath, const TestCert& signer,
              std::initializer_list<const TestCert*> extraCerts) {
  auto content = trust::ReadWholeFile(nativePath);
  X509Ptr cert = CertFromPem(signer.certPem);
  KeyPtr key = KeyFromPem(signer.keyPem);
  if (!content || !cert || !key) return false;
  trust::X509StackPtr extra(sk_X509_new_null());
  for (const TestCert* other : extraCerts) {
    if (!other) continue;
    X509Ptr x = CertFromPem(other->certPem);
    if (!x || !sk_X509_push(extra.get(), x.get())) return false;
    x.release();
  }
  BioPtr in(BIO_new_mem_buf(content->data(), static_cast<int>(content->size())));
  CmsPtr cms(CMS_sign(cert.get(), key.get(), extra.get(), in.get(),
                      CMS_BINARY | CMS_DETACHED | CMS_NOSMIMECAP));
  if (!cms) return false;
  BioPtr out(BIO_new_file((nativePath + ".p7s").c_str(), "wb"));
  return out && i2d_CMS_bio(out.get(), cms.get()) == 1;
}

bool TrustRoot(const std::string& dataRoot, const TestCert& root, const std::string& fileName) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::path(dataRoot) / "trust" / "roots";
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  std::ofstream out(folder / fileName, std::ios::binary | std::ios::trunc);
  out << root.certPem;
  return static_cast<bool>(out);
}

}  // namespace pt::testing
