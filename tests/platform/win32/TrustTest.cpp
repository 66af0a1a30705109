#include "win32/WinTrust.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/DevRoot.h"
#include "testing/Trust.h"
#include "win32/Utf.h"

namespace {

namespace fs = std::filesystem;
using pt::testing::CertSubject;
using pt::testing::TestCert;

// Chains shared by every test of the binary (their keys are made once).
struct Chains {
  TestCert root, intermediate, leaf, otherLeaf, expiredLeaf, strangerRoot, strangerLeaf;
};

const Chains& TestChains() {
  static const Chains chains = [] {
    Chains c;
    c.root = pt::testing::MakeRootCert({"Trust Test Root", "Trust Tests", ""}, {-1, 3650});
    c.intermediate = pt::testing::MakeCaCert({"Trust Test Issuing CA", "Trust Tests", ""}, c.root);
    c.leaf = pt::testing::MakeLeafCert({"Trust Test Signer", "Trust Tests", ""}, c.intermediate);
    c.otherLeaf = pt::testing::MakeLeafCert({"Other Publisher Ltd", "", ""}, c.root);
    c.expiredLeaf = pt::testing::MakeLeafCert({"Expired Signer", "", ""}, c.root, {-30, -1});
    c.strangerRoot = pt::testing::MakeRootCert({"Stranger Root", "", ""});
    c.strangerLeaf = pt::testing::MakeLeafCert({"Stranger Signer", "", ""}, c.strangerRoot);
    return c;
  }();
  return chains;
}

// A fresh data root per test, with the development root and the test root trusted.
class TrustTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ptui-trust-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
    setenv("PTUI_HOME", m_root.c_str(), 1);
    ASSERT_TRUE(pt::test::InstallDevRoot(m_root));
    ASSERT_TRUE(pt::testing::TrustRoot(m_root, TestChains().root, "trust-test-root.pem"));
  }
  void TearDown() override {
    unsetenv("PTUI_HOME");
    std::error_code ec;
    fs::remove_all(m_root, ec);
  }

  std::string WriteFile(const std::string& name, const std::string& bytes = "library bytes\n") {
    std::string path = m_root + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::string m_root;
};

// Verifies as the module's loader does, keeping the state open for the caller to close.
struct Verification {
  WINTRUST_FILE_INFO file{};
  WINTRUST_DATA data{};
  std::u16string path;
  LONG status = -1;

  explicit Verification(const std::string& nativePath, DWORD provFlags = WTD_REVOCATION_CHECK_NONE)
      : path(pt::Utf8ToUtf16(nativePath)) {
    Run(provFlags);
  }
  ~Verification() { Close(); }

  void Run(DWORD provFlags) {
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path.c_str();
    data.cbStruct = sizeof(data);
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = provFlags;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    status = WinVerifyTrust(nullptr, &action, &data);
  }
  void Close() {
    if (!data.hWVTStateData) return;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(nullptr, &action, &data);
  }

  // Simple display names of the first signer's chain, leaf first.
  std::vector<std::u16string> ChainNames() {
    std::vector<std::u16string> names;
    CRYPT_PROVIDER_DATA* prov = WTHelperProvDataFromStateData(data.hWVTStateData);
    CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(prov, 0, FALSE, 0);
    for (DWORD i = 0; CRYPT_PROVIDER_CERT* cert = WTHelperGetProvCertFromChain(signer, i); ++i) {
      DWORD size =
          CertGetNameStringW(cert->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0);
      std::u16string name(size, u'\0');
      DWORD written = CertGetNameStringW(cert->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr,
                                         name.data(), size);
      name.resize(written ? written - 1 : 0);
      names.push_back(name);
    }
    return names;
  }
};

TEST_F(TrustTest, FileSignedWithTheDevelopmentCertificateVerifies) {
  TestCert dev = pt::testing::LoadCert(pt::test::DevSigningDir() + "/signing.pem",
                                       pt::test::DevSigningDir() + "/signing.key");
  ASSERT_TRUE(dev.IsValid());
  std::string path = WriteFile("component.dll");
  ASSERT_TRUE(pt::testing::SignFile(path, dev));

  Verification v(path);
  EXPECT_EQ(v.status, 0);
  std::vector<std::u16string> names = v.ChainNames();
  ASSERT_EQ(names.size(), 2u);  // leaf and the development root
  EXPECT_EQ(names[0], pt::Utf8ToUtf16(PTUI_PUBLISHER_NAME));
}

TEST_F(TrustTest, EachFaultHasItsOwnStatus) {
  const Chains& c = TestChains();
  struct Row {
    const char* name;
    const TestCert* signer;  // null: no signature
    std::string tamperWith;  // bytes written over the file after signing
    const char* signature;   // when set, bytes written as the signature instead
    LONG status;
  };
  const Row rows[] = {
      {.name = "trusted", .signer = &c.leaf, .tamperWith = "", .signature = nullptr, .status = 0},
      {.name = "tampered",
       .signer = &c.leaf,
       .tamperWith = "library bytes!\n",
       .signature = nullptr,
       .status = TRUST_E_BAD_DIGEST},
      {.name = "unsigned",
       .signer = nullptr,
       .tamperWith = "",
       .signature = nullptr,
       .status = TRUST_E_NOSIGNATURE},
      {.name = "empty signature",
       .signer = nullptr,
       .tamperWith = "",
       .signature = "",
       .status = TRUST_E_NOSIGNATURE},
      {.name = "garbage signature",
       .signer = nullptr,
       .tamperWith = "",
       .signature = "not a signature",
       .status = TRUST_E_NOSIGNATURE},
      {.name = "untrusted root",
       .signer = &c.strangerLeaf,
       .tamperWith = "",
       .signature = nullptr,
       .status = CERT_E_UNTRUSTEDROOT},
      {.name = "expired",
       .signer = &c.expiredLeaf,
       .tamperWith = "",
       .signature = nullptr,
       .status = CERT_E_EXPIRED},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path = WriteFile("file" + std::to_string(n++) + ".dll");
    if (row.signer) {
      ASSERT_TRUE(pt::testing::SignFile(path, *row.signer, {&c.intermediate}));
    }
    if (row.signature) WriteFile(fs::path(path).filename().string() + ".p7s", row.signature);
    if (!row.tamperWith.empty()) WriteFile(fs::path(path).filename().string(), row.tamperWith);
    Verification v(path);
    EXPECT_EQ(v.status, row.status);
    EXPECT_NE(v.data.hWVTStateData, nullptr);  // open whatever the result, until closed
  }
}

// The platform signs code only with an end entity certificate meant for it: code signing
// among its extended usages (and its issuers'), when it states them, and the digital
// signature key usage, when it states key usages.
TEST_F(TrustTest, SignersNotMeantForCodeAreRefused) {
  const Chains& c = TestChains();
  using pt::testing::CertExtensions;
  CertExtensions serverCa;
  serverCa.basicConstraints = "critical,CA:TRUE";
  serverCa.keyUsage = "critical,keyCertSign";
  serverCa.extendedKeyUsage = "serverAuth";
  const TestCert limitedCa =
      pt::testing::MakeSignerCert({"Server Only CA", "", ""}, c.root, serverCa);
  struct Row {
    const char* name;
    TestCert signer;
    const TestCert* issuer;  // sent along with the signer's certificate
    LONG status;
  };
  auto withUsages = [&](const char* cn, const char* keyUsage, const char* extendedKeyUsage) {
    CertExtensions extensions;
    extensions.keyUsage = keyUsage;
    extensions.extendedKeyUsage = extendedKeyUsage;
    return pt::testing::MakeSignerCert({cn, "", ""}, c.intermediate, extensions);
  };
  const char* kSigning = "critical,digitalSignature";
  const Row rows[] = {
      {"code signing", withUsages("Code", kSigning, "codeSigning"), &c.intermediate, 0},
      {"code signing among others", withUsages("Several", kSigning, "serverAuth,codeSigning"),
       &c.intermediate, 0},
      {"no extended usages", c.leaf, &c.intermediate, 0},
      {"no key usages", withUsages("Any key", "", ""), &c.intermediate, 0},
      {"server authentication only", withUsages("Server", kSigning, "serverAuth"), &c.intermediate,
       CERT_E_WRONG_USAGE},
      {"key encipherment only", withUsages("Encipher", "critical,keyEncipherment", ""),
       &c.intermediate, CERT_E_WRONG_USAGE},
      {"issuer limited to server authentication",
       pt::testing::MakeLeafCert({"Under Server CA", "", ""}, limitedCa), &limitedCa,
       CERT_E_WRONG_USAGE},
      {"issuing CA signs directly", c.intermediate, nullptr, TRUST_E_BASIC_CONSTRAINTS},
      {"root signs directly", c.root, nullptr, TRUST_E_BASIC_CONSTRAINTS},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.signer.IsValid());
    std::string path = WriteFile("usage" + std::to_string(n++) + ".dll");
    ASSERT_TRUE(pt::testing::SignFile(path, row.signer, {row.issuer}));
    Verification v(path);
    EXPECT_EQ(v.status, row.status);
  }
}

// Replaces the last arc of the nth SHA-256 identifier of a signature file (0: the message's
// digest algorithm set, 1: the signer's) with one no one has assigned.
bool MakeDigestUnknown(const std::string& signaturePath, int nth) {
  std::ifstream in(signaturePath, std::ios::binary);
  std::string der((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string sha256("\x06\x09\x60\x86\x48\x01\x65\x03\x04\x02\x01", 11);
  size_t at = der.find(sha256);
  for (int i = 0; i < nth && at != std::string::npos; ++i) at = der.find(sha256, at + 1);
  if (at == std::string::npos) return false;
  der[at + 10] = '\x7F';
  std::ofstream out(signaturePath, std::ios::binary | std::ios::trunc);
  out << der;
  return static_cast<bool>(out);
}

// Refused before the signature is checked, so nothing set up for the check is left behind
// (the sanitizer build's leak check sees it).
TEST_F(TrustTest, UnknownDigestAlgorithmIsRefused) {
  const struct {
    const char* name;
    int nth;
  } rows[] = {{"in the message's set", 0}, {"of the signer", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path = WriteFile(std::string("digest") + std::to_string(row.nth) + ".dll");
    ASSERT_TRUE(pt::testing::SignFile(path, TestChains().otherLeaf));
    ASSERT_TRUE(MakeDigestUnknown(path + ".p7s", row.nth));
    Verification v(path);
    EXPECT_EQ(v.status, CRYPT_E_UNKNOWN_ALGO);
  }
}

TEST_F(TrustTest, AnotherPublishersFileVerifiesAndNamesThatPublisher) {
  std::string path = WriteFile("other.dll");
  ASSERT_TRUE(pt::testing::SignFile(path, TestChains().otherLeaf));
  Verification v(path);
  EXPECT_EQ(v.status, 0);
  std::vector<std::u16string> names = v.ChainNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0], u"Other Publisher Ltd");
}

TEST_F(TrustTest, IntermediateNameIsReachableThroughTheChain) {
  const Chains& c = TestChains();
  std::string path = WriteFile("chained.dll");
  ASSERT_TRUE(pt::testing::SignFile(path, c.leaf, {&c.intermediate}));
  Verification v(path);
  ASSERT_EQ(v.status, 0);
  EXPECT_EQ(v.ChainNames(),
            (std::vector<std::u16string>{u"Trust Test Signer", u"Trust Test Issuing CA",
                                         u"Trust Test Root"}));
  CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(
      WTHelperProvDataFromStateData(v.data.hWVTStateData), 0, FALSE, 0);
  ASSERT_NE(signer, nullptr);
  EXPECT_TRUE(signer->pasCertChain[2].fTrustedRoot);
  EXPECT_EQ(WTHelperGetProvCertFromChain(signer, 3), nullptr);
  EXPECT_EQ(WTHelperGetProvSignerFromChain(WTHelperProvDataFromStateData(v.data.hWVTStateData), 1,
                                           FALSE, 0),
            nullptr);
}

TEST_F(TrustTest, SimpleDisplayNameFallsBackFromCommonNameToOrganisationToUnit) {
  const Chains& c = TestChains();
  struct Row {
    const char* name;
    CertSubject subject;
    std::u16string expected;
  };
  const Row rows[] = {
      {"common name first", {"Signer CN", "Signer O", "Signer OU"}, u"Signer CN"},
      {"organisation next", {"", "Signer O", "Signer OU"}, u"Signer O"},
      {"unit last", {"", "", "Signer OU"}, u"Signer OU"},
      {"non-ASCII", {"\xE4\xB8\xAD\xE6\x96\x87 Signer", "", ""}, u"\u4E2D\u6587 Signer"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path = WriteFile("names.dll");
    ASSERT_TRUE(pt::testing::SignFile(path, pt::testing::MakeLeafCert(row.subject, c.root)));
    Verification v(path);
    ASSERT_EQ(v.status, 0);
    EXPECT_EQ(v.ChainNames().at(0), row.expected);
  }
}

TEST_F(TrustTest, CertGetNameStringWTruncatesToTheBuffer) {
  std::string path = WriteFile("trunc.dll");
  ASSERT_TRUE(pt::testing::SignFile(path, TestChains().otherLeaf));
  Verification v(path);
  CRYPT_PROVIDER_CERT* cert = WTHelperGetProvCertFromChain(
      WTHelperGetProvSignerFromChain(WTHelperProvDataFromStateData(v.data.hWVTStateData), 0, FALSE,
                                     0),
      0);
  ASSERT_NE(cert, nullptr);
  WCHAR small[6];
  EXPECT_EQ(CertGetNameStringW(cert->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, small, 6),
            6u);
  EXPECT_EQ(std::u16string(small), u"Other");
  WCHAR issuer[64];
  CertGetNameStringW(cert->pCert, CERT_NAME_SIMPLE_DISPLAY_TYPE, CERT_NAME_ISSUER_FLAG, nullptr,
                     issuer, 64);
  EXPECT_EQ(std::u16string(issuer), u"Trust Test Root");
  EXPECT_EQ(CertGetNameStringW(nullptr, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, issuer, 64), 1u);
  EXPECT_EQ(issuer[0], 0);
}

// The loader's path: revocation fails, the state is closed, and one retry with cached data
// only decides.
TEST_F(TrustTest, OfflineRevocationFailsUntilRetriedCacheOnly) {
  std::string path = WriteFile("revocation.dll");
  ASSERT_TRUE(pt::testing::SignFile(path, TestChains().otherLeaf));
  struct Row {
    const char* name;
    pt::testing::Revocation reach;
    LONG first, retry;
  };
  const Row rows[] = {
      {"online", pt::testing::Revocation::kOnline, 0, 0},
      {"offline", pt::testing::Revocation::kOffline, CERT_E_REVOCATION_FAILURE, 0},
      {"unreachable", pt::testing::Revocation::kUnreachable, CERT_E_REVOCATION_FAILURE,
       CERT_E_REVOCATION_FAILURE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::ScopedRevocation reach(row.reach);
    Verification v(path);
    EXPECT_EQ(v.status, row.first);
    HANDLE first = v.data.hWVTStateData;
    v.Close();
    EXPECT_EQ(v.data.hWVTStateData, nullptr);
    EXPECT_EQ(WTHelperProvDataFromStateData(first), nullptr);
    v.Run(WTD_REVOCATION_CHECK_NONE | WTD_CACHE_ONLY_URL_RETRIEVAL);
    EXPECT_EQ(v.status, row.retry);
    EXPECT_NE(v.data.hWVTStateData, first);  // state handles are not reused
  }
}

TEST_F(TrustTest, RefusesUnknownActionsAndSubjects) {
  WINTRUST_DATA data{};
  data.cbStruct = sizeof(data);
  data.dwUnionChoice = WTD_CHOICE_FILE;
  GUID unknown{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  EXPECT_EQ(WinVerifyTrust(nullptr, &unknown, &data), TRUST_E_PROVIDER_UNKNOWN);
  EXPECT_EQ(WinVerifyTrust(nullptr, &action, nullptr), E_INVALIDARG);
  EXPECT_EQ(WinVerifyTrust(nullptr, &action, &data), TRUST_E_SUBJECT_FORM_UNKNOWN);
  EXPECT_EQ(data.hWVTStateData, nullptr);
}

TEST_F(TrustTest, WindowsPathsReachTheFile) {
  auto backslashed = [](std::string path) {
    for (char& ch : path)
      if (ch == '/') ch = '\\';
    return path;
  };
  fs::create_directories(m_root + "/unc/fileserver/share");
  fs::create_directories(m_root + "/drives/D");
  struct Row {
    const char* name;
    std::string file;     // under the data root
    std::string windows;  // how the caller names it
  };
  const Row rows[] = {
      {"drive C", "c.dll", backslashed("C:" + m_root + "/c.dll")},
      {"long-path prefix", "long.dll", backslashed("\\\\?\\C:" + m_root + "/long.dll")},
      {"UNC share", "unc/fileserver/share/unc.dll", "\\\\FileServer\\share\\unc.dll"},
      {"other drive", "drives/D/d.dll", "D:\\d.dll"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string path = WriteFile(row.file);
    ASSERT_TRUE(pt::testing::SignFile(path, TestChains().otherLeaf));
    Verification v(row.windows);
    EXPECT_EQ(v.status, 0);
  }
}

}  // namespace
