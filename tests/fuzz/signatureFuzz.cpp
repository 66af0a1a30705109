// The signature check of a signed file over any detached signature (the file's ".p7s"). A
// signature verifies or is refused with a trust status, and leaves nothing behind either way;
// the verification state reads as a chain of certificates whose names can be asked for.
//
// The data root trusts one root of its own, so the corpus holds signatures that verify and
// ones that fail only at the signer's usages (the seeds are signatures of kContent by
// certificates under that root). The root's key is not kept anywhere: new signed seeds need
// a new root here.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "FuzzSupport.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/WinTrust.h"

namespace {

constexpr char kContent[] = "The file a signature in this corpus is checked against.\n";

constexpr char kRootPem[] = R"(-----BEGIN CERTIFICATE-----
MIIByjCCAXGgAwIBAgIUW3936a1rQqebCaYdtU9nE+30yP0wCgYIKoZIzj0EAwIw
MjEZMBcGA1UEAwwQRnV6eiBDb3JwdXMgUm9vdDEVMBMGA1UECgwMcHR1aSBmdXp6
aW5nMCAXDTI2MTIxNjAwNTYzMFoYDzIwNTYxMjA4MDA1NjMwWjAyMRkwFwYDVQQD
DBBGdXp6IENvcnB1cyBSb290MRUwEwYDVQQKDAxwdHVpIGZ1enppbmcwWTATBgcq
hkjOPQIBBggqhkjOPQMBBwNCAATerW4CBxjxVowjTE+GSlWkP3j9wqoDyt3+jZcQ
fkT5/LjrGCVLL99uAxE0iRst/aCWMA0V7/xIfbBajQ2Rtq4Ko2MwYTAdBgNVHQ4E
FgQUD5kuwOtqQLBXQjQ4U4qLt7Yhd4EwHwYDVR0jBBgwFoAUD5kuwOtqQLBXQjQ4
U4qLt7Yhd4EwDwYDVR0TAQH/BAUwAwEB/zAOBgNVHQ8BAf8EBAMCAQYwCgYIKoZI
zj0EAwIDRwAwRAIgZUYi50kjV1y0Gk56bLsZZ/4sL58gh3LG6geQh5fWsvUCIAZm
kQohkfVjxPsrCnWAjjXXIC0UXynme108H0jyxIpK
-----END CERTIFICATE-----
)";

std::string g_file;

void CheckCertificate(PCCERT_CONTEXT cert) {
  PTUI_FUZZ_CHECK(cert && cert->pbCertEncoded && cert->cbCertEncoded > 0,
                  "a chain entry has its certificate");
  for (DWORD type : {CERT_NAME_SIMPLE_DISPLAY_TYPE, CERT_NAME_RDN_TYPE, CERT_NAME_ATTR_TYPE}) {
    for (DWORD flags : {0u, static_cast<DWORD>(CERT_NAME_ISSUER_FLAG)}) {
      DWORD needed = CertGetNameStringW(cert, type, flags, nullptr, nullptr, 0);
      PTUI_FUZZ_CHECK(needed >= 1, "a name's size counts its NUL");
      std::u16string name(needed + 1, u'\x7777');
      DWORD got = CertGetNameStringW(cert, type, flags, nullptr, name.data(), needed);
      PTUI_FUZZ_CHECK(got == needed && name[got - 1] == 0 && name[needed] == u'\x7777',
                      "a name fills the size it asked for");
    }
  }
}

// What the platform asks of the certificate that signs code: not a certificate authority,
// the digital-signature key usage where it states key usages, and the code-signing usage
// where it states extended usages.
void CheckTrustedSigner(PCCERT_CONTEXT cert) {
  const unsigned char* der = cert->pbCertEncoded;
  X509* x = d2i_X509(nullptr, &der, static_cast<long>(cert->cbCertEncoded));
  PTUI_FUZZ_CHECK(x, "the signer's certificate is DER");
  uint32_t flags = X509_get_extension_flags(x);
  uint32_t usage = X509_get_key_usage(x);
  uint32_t extended = X509_get_extended_key_usage(x);
  X509_free(x);
  PTUI_FUZZ_CHECK(!(flags & EXFLAG_CA), "a certificate authority does not sign code itself");
  PTUI_FUZZ_CHECK(!(flags & EXFLAG_KUSAGE) || (usage & KU_DIGITAL_SIGNATURE),
                  "a trusted signer may make digital signatures");
  PTUI_FUZZ_CHECK(!(flags & EXFLAG_XKUSAGE) || (extended & XKU_CODE_SIGN),
                  "a trusted signer may sign code");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string& root = pt::fuzz::DataRoot();
  std::filesystem::create_directories(root + "/trust/roots");
  if (!pt::fuzz::WriteFile(root + "/trust/roots/fuzz-root.pem", kRootPem) ||
      !pt::fuzz::WriteFile(root + "/content.bin", kContent)) {
    std::fprintf(stderr, "signature fuzz: cannot prepare %s\n", root.c_str());
    std::abort();
  }
  g_file = root + "/content.bin";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  if (g_file.empty()) LLVMFuzzerInitialize(nullptr, nullptr);
  PTUI_FUZZ_CHECK(pt::fuzz::WriteFile(g_file + ".p7s",
                                      std::string_view(reinterpret_cast<const char*>(data), size)),
                  g_file);
  std::u16string path = pt::FromNativePath(g_file);

  WINTRUST_FILE_INFO info{};
  info.cbStruct = sizeof(info);
  info.pcwszFilePath = path.c_str();
  WINTRUST_DATA trust{};
  trust.cbStruct = sizeof(trust);
  trust.dwUIChoice = WTD_UI_NONE;
  trust.fdwRevocationChecks = WTD_REVOKE_NONE;
  trust.dwUnionChoice = WTD_CHOICE_FILE;
  trust.pFile = &info;
  trust.dwStateAction = WTD_STATEACTION_VERIFY;
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  LONG status = WinVerifyTrust(nullptr, &action, &trust);
  PTUI_FUZZ_CHECK(status == 0 || status < 0, "a refusal is a failure status");

  CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(trust.hWVTStateData);
  PTUI_FUZZ_CHECK(provider, "the state of a verification stays open until it is closed");
  if (status == 0) PTUI_FUZZ_CHECK(provider->csSigners > 0, "a trusted file has a signer");
  for (DWORD s = 0; s < provider->csSigners; ++s) {
    CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, s, FALSE, 0);
    PTUI_FUZZ_CHECK(signer, "every signer counted is there");
    if (status == 0) {
      PTUI_FUZZ_CHECK(signer->csCertChain > 0, "a trusted signer has a chain");
      CheckTrustedSigner(signer->pasCertChain[0].pCert);
    }
    for (DWORD c = 0; c < signer->csCertChain; ++c) {
      CRYPT_PROVIDER_CERT* cert = WTHelperGetProvCertFromChain(signer, c);
      PTUI_FUZZ_CHECK(cert, "every certificate counted is there");
      CheckCertificate(cert->pCert);
    }
    PTUI_FUZZ_CHECK(!WTHelperGetProvCertFromChain(signer, signer->csCertChain),
                    "nothing past the chain");
  }
  PTUI_FUZZ_CHECK(!WTHelperGetProvSignerFromChain(provider, provider->csSigners, FALSE, 0),
                  "nothing past the signers");

  HANDLE state = trust.hWVTStateData;
  trust.dwStateAction = WTD_STATEACTION_CLOSE;
  WinVerifyTrust(nullptr, &action, &trust);
  PTUI_FUZZ_CHECK(!WTHelperProvDataFromStateData(state), "a closed state is gone");
  pt::fuzz::EndInput();
  return 0;
}
