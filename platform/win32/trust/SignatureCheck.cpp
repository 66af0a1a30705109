#include "win32/trust/SignatureCheck.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "win32/WinCore.h"
#include "win32/trust/OpenSslPtr.h"
#include "win32/trust/Revocation.h"
#include "win32/trust/TrustFiles.h"

namespace pt::trust {

namespace {

void LogTrust(const std::string& text) { OutputDebugStringA(("trust: " + text).c_str()); }

// Every certificate of every *.pem file of the trusted roots folder.
StorePtr LoadTrustedRoots() {
  StorePtr store(X509_STORE_new());
  if (!store) return store;
  std::error_code ec;
  std::filesystem::directory_iterator it(TrustedRootsFolder(), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".pem") continue;
    std::optional<std::string> pem = ReadWholeFile(it->path().string());
    if (!pem) continue;
    BioPtr bio(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())));
    while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
      X509_STORE_add_cert(store.get(), cert);
      X509_free(cert);
    }
  }
  ERR_clear_error();  // the end of each PEM file reads as an error
  return store;
}

LONG StatusOfChainError(int error) {
  switch (error) {
    case X509_V_OK: return 0;
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_CERT_NOT_YET_VALID: return CERT_E_EXPIRED;
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED: return CERT_E_UNTRUSTEDROOT;
    case X509_V_ERR_CERT_SIGNATURE_FAILURE: return TRUST_E_CERT_SIGNATURE;
    default: return CERT_E_CHAINING;
  }
}

std::vector<BYTE> DerOf(X509* cert) {
  int len = i2d_X509(cert, nullptr);
  if (len <= 0) return {};
  std::vector<BYTE> der(static_cast<size_t>(len));
  BYTE* out = der.data();
  i2d_X509(cert, &out);
  return der;
}

bool IsSelfSigned(X509* cert) { return X509_check_issued(cert, cert) == X509_V_OK; }

// What the platform requires of a code signer once its chain is trusted: an end entity, not
// a CA; the digital-signature key usage when it states key usages; and code signing among
// the extended usages of every certificate of the chain that states extended usages, since
// an issuer's extended usages limit what it vouches for. The chain is leaf first.
LONG CheckSignerUsage(STACK_OF(X509) * chain) {
  X509* signer = sk_X509_value(chain, 0);
  uint32_t flags = X509_get_extension_flags(signer);
  if (flags & EXFLAG_CA) return TRUST_E_BASIC_CONSTRAINTS;
  if ((flags & EXFLAG_KUSAGE) && !(X509_get_key_usage(signer) & KU_DIGITAL_SIGNATURE))
    return CERT_E_WRONG_USAGE;
  for (int i = 0; i < sk_X509_num(chain); ++i) {
    X509* cert = sk_X509_value(chain, i);
    if ((X509_get_extension_flags(cert) & EXFLAG_XKUSAGE) &&
        !(X509_get_extended_key_usage(cert) & XKU_CODE_SIGN))
      return CERT_E_WRONG_USAGE;
  }
  return 0;
}

bool IsKnownDigest(const ASN1_OBJECT* algorithm) {
  switch (OBJ_obj2nid(algorithm)) {
    case NID_sha1:
    case NID_sha256:
    case NID_sha384:
    case NID_sha512: return true;
    default: return false;
  }
}

// One DER element after another inside a span of bytes.
struct DerCursor {
  const unsigned char* at = nullptr;
  long left = 0;

  // Steps over the next element when it has that tag and class; contents (may be null)
  // receives its inside. Definite lengths only, as DER has.
  bool Take(int tag, int tagClass, DerCursor* contents) {
    const unsigned char* inside = at;
    long length = 0;
    int gotTag = 0, gotClass = 0;
    int info = ASN1_get_object(&inside, &length, &gotTag, &gotClass, left);
    if ((info & 0x80) || (info & 0x01) || gotTag != tag || gotClass != tagClass) return false;
    if (contents) *contents = DerCursor{inside, length};
    left -= static_cast<long>(inside - at) + length;
    at = inside + length;
    return true;
  }
};

// Whether every algorithm of the signed data's digest algorithm set is one we know. The
// message is encoded again, so the walk sees definite lengths whatever the file used.
bool DigestSetIsKnown(CMS_ContentInfo* cms) {
  unsigned char* der = nullptr;
  int length = i2d_CMS_ContentInfo(cms, &der);
  if (length <= 0) return false;
  std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(
      der, [](unsigned char* p) { OPENSSL_free(p); });
  DerCursor message{der, length}, contentInfo, explicitContent, signedData, set;
  if (!message.Take(V_ASN1_SEQUENCE, V_ASN1_UNIVERSAL, &contentInfo) ||
      !contentInfo.Take(V_ASN1_OBJECT, V_ASN1_UNIVERSAL, nullptr) ||
      !contentInfo.Take(0, V_ASN1_CONTEXT_SPECIFIC, &explicitContent) ||
      !explicitContent.Take(V_ASN1_SEQUENCE, V_ASN1_UNIVERSAL, &signedData) ||
      !signedData.Take(V_ASN1_INTEGER, V_ASN1_UNIVERSAL, nullptr) ||
      !signedData.Take(V_ASN1_SET, V_ASN1_UNIVERSAL, &set))
    return false;
  while (set.left > 0) {
    DerCursor algorithm;
    if (!set.Take(V_ASN1_SEQUENCE, V_ASN1_UNIVERSAL, &algorithm)) return false;
    const unsigned char* oid = algorithm.at;
    ASN1_OBJECT* object = d2i_ASN1_OBJECT(nullptr, &oid, algorithm.left);
    bool known = object && IsKnownDigest(object);
    ASN1_OBJECT_free(object);
    if (!known) return false;
  }
  return true;
}

// Every digest algorithm the message names, in its set and in each signer, is known. The
// verification is never asked about another: it leaves what it set up for the content
// unfreed when it cannot fetch an algorithm of the set.
bool DigestsAreKnown(CMS_ContentInfo* cms, STACK_OF(CMS_SignerInfo) * signers) {
  for (int i = 0; i < sk_CMS_SignerInfo_num(signers); ++i) {
    X509_ALGOR* digest = nullptr;
    CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(signers, i), nullptr, nullptr, &digest,
                             nullptr);
    const ASN1_OBJECT* algorithm = nullptr;
    if (digest) X509_ALGOR_get0(&algorithm, nullptr, nullptr, digest);
    if (!algorithm || !IsKnownDigest(algorithm)) return false;
  }
  bool known = DigestSetIsKnown(cms);
  ERR_clear_error();
  return known;
}

// The revocation check of a chain that is otherwise trusted. Nothing is ever revoked; only
// reachability, which tests control, can make it fail.
LONG CheckRevocation(DWORD provFlags) {
  switch (GetRevocationReach()) {
    case RevocationReach::kOnline: return 0;
    case RevocationReach::kOffline:
      return (provFlags & WTD_CACHE_ONLY_URL_RETRIEVAL) ? 0 : CERT_E_REVOCATION_FAILURE;
    case RevocationReach::kUnreachable: return CERT_E_REVOCATION_FAILURE;
  }
  return 0;
}

// Builds the signer's chain from the signature's certificates to a trusted root. The
// validity periods are checked against the system's wall clock, which the tests' manual
// clock does not move.
LONG CheckSignerChain(X509_STORE* roots, X509* signer, STACK_OF(X509) * untrusted,
                      std::vector<CTrustState::Cert>& chainOut) {
  StoreCtxPtr ctx(X509_STORE_CTX_new());
  if (!ctx || !X509_STORE_CTX_init(ctx.get(), roots, signer, untrusted)) return CERT_E_CHAINING;
  int verified = X509_verify_cert(ctx.get());
  LONG status = verified == 1 ? 0 : StatusOfChainError(X509_STORE_CTX_get_error(ctx.get()));
  if (status != 0) {
    LogTrust(std::string("chain: ") +
             X509_verify_cert_error_string(X509_STORE_CTX_get_error(ctx.get())));
  }
  X509StackPtr chain(X509_STORE_CTX_get1_chain(ctx.get()));
  int depth = chain ? sk_X509_num(chain.get()) : 0;
  if (status == 0 && depth > 0) {
    status = CheckSignerUsage(chain.get());
    if (status != 0) LogTrust("the signer's certificate is not for signing code");
  }
  if (depth == 0) {
    CTrustState::Cert leaf;
    leaf.der = DerOf(signer);
    leaf.selfSigned = IsSelfSigned(signer);
    leaf.error = static_cast<DWORD>(status);
    chainOut.push_back(std::move(leaf));
    return status;
  }
  for (int i = 0; i < depth; ++i) {
    X509* cert = sk_X509_value(chain.get(), i);
    CTrustState::Cert entry;
    entry.der = DerOf(cert);
    entry.selfSigned = IsSelfSigned(cert);
    entry.trustedRoot = status == 0 && i == depth - 1 && entry.selfSigned;
    if (i == 0 && (status == TRUST_E_BASIC_CONSTRAINTS || status == CERT_E_WRONG_USAGE))
      entry.error = static_cast<DWORD>(status);
    chainOut.push_back(std::move(entry));
  }
  ERR_clear_error();
  return status;
}

}  // namespace

LONG CheckDetachedSignature(const std::string& nativePath, DWORD provFlags, CTrustState& state) {
  std::optional<std::string> content = ReadWholeFile(nativePath);
  if (!content) {
    LogTrust("cannot read " + nativePath);
    return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  }
  std::optional<std::string> signature = ReadWholeFile(nativePath + ".p7s");
  if (!signature || signature->empty()) return TRUST_E_NOSIGNATURE;

  BioPtr sigBio(BIO_new_mem_buf(signature->data(), static_cast<int>(signature->size())));
  CmsPtr cms(d2i_CMS_bio(sigBio.get(), nullptr));
  if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) {
    ERR_clear_error();
    LogTrust("no signed data in " + nativePath + ".p7s");
    return TRUST_E_NOSIGNATURE;
  }
  STACK_OF(CMS_SignerInfo)* signers = CMS_get0_SignerInfos(cms.get());
  if (!signers || sk_CMS_SignerInfo_num(signers) == 0) return TRUST_E_NOSIGNATURE;
  if (!DigestsAreKnown(cms.get(), signers)) {
    LogTrust("unknown digest algorithm in " + nativePath + ".p7s");
    return CRYPT_E_UNKNOWN_ALGO;
  }

  // First the signatures over the content (with their signed attributes), then the chains.
  BioPtr contentBio(BIO_new_mem_buf(content->data(), static_cast<int>(content->size())));
  if (CMS_verify(cms.get(), nullptr, nullptr, contentBio.get(), nullptr,
                 CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) != 1) {
    unsigned long err = ERR_peek_last_error();
    ERR_clear_error();
    if (ERR_GET_REASON(err) == CMS_R_SIGNER_CERTIFICATE_NOT_FOUND) return TRUST_E_NO_SIGNER_CERT;
    LogTrust("content digest or signature mismatch: " + nativePath);
    return TRUST_E_BAD_DIGEST;
  }

  StorePtr roots = LoadTrustedRoots();
  if (!roots) return CERT_E_CHAINING;
  X509StackPtr certs(CMS_get1_certs(cms.get()));
  LONG status = 0;
  for (int i = 0; i < sk_CMS_SignerInfo_num(signers); ++i) {
    X509* signerCert = nullptr;
    CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(signers, i), nullptr, &signerCert, nullptr,
                             nullptr);
    if (!signerCert) return TRUST_E_NO_SIGNER_CERT;
    std::vector<CTrustState::Cert> chain;
    LONG signerStatus = CheckSignerChain(roots.get(), signerCert, certs.get(), chain);
    if (signerStatus == 0) signerStatus = CheckRevocation(provFlags);
    state.AddSigner(std::move(chain), static_cast<DWORD>(signerStatus));
    if (status == 0) status = signerStatus;
  }
  return status;
}

}  // namespace pt::trust
