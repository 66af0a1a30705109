#pragma once
// Test hooks for signed files: revocation reachability, and throwaway certificate chains
// with EC P-256 keys (made once per process, so a test binary pays for key generation once)
// to sign files with.

#include <initializer_list>
#include <string>

namespace pt::testing {

// Online by default. Offline: a trusted file answers CERT_E_REVOCATION_FAILURE unless the
// caller asks for cached revocation data only (WTD_CACHE_ONLY_URL_RETRIEVAL). Unreachable:
// it answers CERT_E_REVOCATION_FAILURE either way.
enum class Revocation { kOnline, kOffline, kUnreachable };
void SetRevocation(Revocation reach);

// Restores online revocation when it goes out of scope.
class ScopedRevocation {
 public:
  explicit ScopedRevocation(Revocation reach) { SetRevocation(reach); }
  ~ScopedRevocation() { SetRevocation(Revocation::kOnline); }
  ScopedRevocation(const ScopedRevocation&) = delete;
  ScopedRevocation& operator=(const ScopedRevocation&) = delete;
};

// Subject name parts; empty ones are left out of the name.
struct CertSubject {
  std::string cn;
  std::string o;
  std::string ou;
};

// A certificate and its private key, both PEM; empty when making it failed.
struct TestCert {
  std::string certPem;
  std::string keyPem;
  bool IsValid() const { return !certPem.empty() && !keyPem.empty(); }
};

// Validity in days relative to the wall clock now (negative = in the past).
struct Validity {
  int fromDays = -1;
  int toDays = 365;
};

// Extensions of a certificate in the value syntax of OpenSSL's configuration files
// ("critical,digitalSignature", "codeSigning"); an empty one is left out. The defaults are
// those MakeLeafCert gives.
struct CertExtensions {
  std::string basicConstraints = "critical,CA:FALSE";
  std::string keyUsage = "critical,digitalSignature";
  std::string extendedKeyUsage;
};

TestCert MakeRootCert(const CertSubject& subject, Validity validity = {});
TestCert MakeCaCert(const CertSubject& subject, const TestCert& issuer, Validity validity = {});
TestCert MakeLeafCert(const CertSubject& subject, const TestCert& issuer, Validity validity = {});
// A signer certificate with the extensions given, to see which ones a verification refuses.
TestCert MakeSignerCert(const CertSubject& subject, const TestCert& issuer,
                        const CertExtensions& extensions, Validity validity = {});
// A certificate with its key from PEM files (e.g. the development signing certificate).
TestCert LoadCert(const std::string& certPemPath, const std::string& keyPemPath);

// Writes "<nativePath>.p7s": a detached DER CMS signature of the file by signer, carrying
// the signer's certificate and the extra ones given (intermediates, roots).
bool SignFile(const std::string& nativePath, const TestCert& signer,
              std::initializer_list<const TestCert*> extraCerts = {});

// Trusts root in the trust store of dataRoot (native path), under fileName (".pem").
bool TrustRoot(const std::string& dataRoot, const TestCert& root, const std::string& fileName);

}  // namespace pt::testing
