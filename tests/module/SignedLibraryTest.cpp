#include "module/SignedLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/platform/DataRootFixture.h"
#include "testing/Process.h"
#include "testing/Trust.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace fs = std::filesystem;

namespace {

// A copy of the resource library in the test's own folder, signed in different ways.
class SignedLibraryTest : public pt::test::FreshDataRoot {
 public:
  void SetUp() override {
    folder = fs::path(DataRootPath()) / "app";
    fs::create_directories(folder);
    library = folder / "kWinRes.dll";
    fs::copy_file(fs::path(PTUI_BIN_DIR) / "kWinRes.dll", library);
    pt::testing::SetExecutablePath((folder / "host").string());
  }
  void TearDown() override { pt::testing::ResetExecutablePath(); }

  std::u16string Path() const { return pt::Utf8ToUtf16(library.string()); }
  void SignWithBuildCertificate() {
    fs::copy_file(fs::path(PTUI_BIN_DIR) / "kWinRes.dll.p7s", library.string() + ".p7s",
                  fs::copy_options::overwrite_existing);
  }
  // A chain of our own: a trusted root, an intermediate and a leaf with the given names.
  void SignWithChain(const std::string& leafName, const std::string& intermediateName) {
    static const pt::testing::TestCert root = pt::testing::MakeRootCert({"Test Root", "", ""});
    pt::testing::TestCert ca = pt::testing::MakeCaCert({intermediateName, "", ""}, root);
    pt::testing::TestCert leaf = pt::testing::MakeLeafCert({leafName, "", ""}, ca);
    ASSERT_TRUE(pt::testing::TrustRoot(DataRootPath(), root, "test-root.pem"));
    ASSERT_TRUE(pt::testing::SignFile(library.string(), leaf, {&ca, &root}));
  }
  void Tamper() {
    std::fstream f(library, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(100);
    f.put('\x5A');
  }
  HMODULE Load() { return LoadSignedLibrary(Path().c_str()); }

  fs::path folder;
  fs::path library;
};

std::string Publisher() { return pt::Utf16ToUtf8(pt::WideView(GetPublisherName())); }

TEST_F(SignedLibraryTest, TrustedSignerWithThePublisherLoads) {
  SignWithBuildCertificate();
  HMODULE module = Load();
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

TEST_F(SignedLibraryTest, RefusedFilesLeave577) {
  struct Row {
    const char* name;
    void (SignedLibraryTest::*prepare)();
  };
  const Row rows[] = {
      {"unsigned", nullptr},
      {"tampered", &SignedLibraryTest::Tamper},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SignWithBuildCertificate();
    if (!row.prepare) fs::remove(library.string() + ".p7s");
    else (this->*row.prepare)();
    SetLastError(0);
    EXPECT_EQ(Load(), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_IMAGE_HASH));
    fs::copy_file(fs::path(PTUI_BIN_DIR) / "kWinRes.dll", library, fs::copy_options::overwrite_existing);
  }
}

TEST_F(SignedLibraryTest, SignerNamesInTheChain) {
  const std::string publisher = Publisher();
  struct Row {
    const char* name;
    std::string leaf;
    std::string intermediate;
    bool loads;
  };
  const Row rows[] = {
      {"another publisher", "Someone Else Ltd", "Someone Else CA", false},
      {"publisher inside the leaf name", "Code " + publisher + " Team", "Plain CA", true},
      {"publisher only in the intermediate", "Build Machine", publisher + " CA", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SignWithChain(row.leaf, row.intermediate);
    SetLastError(0);
    HMODULE module = Load();
    EXPECT_EQ(module != nullptr, row.loads);
    if (module) FreeLibrary(module);
    else EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_IMAGE_HASH));
  }
}

TEST_F(SignedLibraryTest, EmptyPublisherAcceptsAnyTrustedSigner) {
  SignWithChain("Someone Else Ltd", "Someone Else CA");
  HANDLE file = CreateFileW(Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  LONG status = -1;
  EXPECT_TRUE(VerifyEmbeddedSignature(Path().c_str(), file, u"", &status));
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(VerifyEmbeddedSignature(Path().c_str(), file, GetPublisherName(), &status));
  CloseHandle(file);
}

TEST_F(SignedLibraryTest, RevocationOfflineIsRetriedFromTheCache) {
  SignWithBuildCertificate();
  {
    pt::testing::ScopedRevocation offline(pt::testing::Revocation::kOffline);
    HMODULE module = Load();
    ASSERT_NE(module, nullptr);
    FreeLibrary(module);
  }
  pt::testing::ScopedRevocation unreachable(pt::testing::Revocation::kUnreachable);
  EXPECT_EQ(Load(), nullptr);
}

TEST_F(SignedLibraryTest, OlderSystemsLoadWithoutACheck) {
  pt::testing::SetOsVersion(5, 1);
  EXPECT_TRUE(IsWindowsOlderThanVista());
  HMODULE module = Load();  // unsigned
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

TEST_F(SignedLibraryTest, ArgumentAndLoaderFailures) {
  SetLastError(0);
  EXPECT_EQ(LoadSignedLibrary(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  SignWithBuildCertificate();
  pt::testing::RemoveBuiltinExport("kernel32.dll", "LoadLibraryW");
  pt::testing::RemoveBuiltinExport("Kernelbase.dll", "LoadLibraryW");
  SetLastError(0);
  EXPECT_EQ(Load(), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
  pt::testing::RestoreBuiltinExport("Kernelbase.dll", "LoadLibraryW");
  HMODULE module = Load();  // found in the second system module
  EXPECT_NE(module, nullptr);
  if (module) FreeLibrary(module);
  pt::testing::RestoreBuiltinExport("kernel32.dll", "LoadLibraryW");
}

TEST_F(SignedLibraryTest, ARelativeNameIsVerifiedAndLoadedInTheExecutablesFolder) {
  SignWithBuildCertificate();
  WCHAR exe[MAX_PATH] = {};
  DWORD n = GetModuleFileNameW(nullptr, exe, MAX_PATH);
  std::u16string expected(exe, n);
  expected = expected.substr(0, expected.find_last_of(u"\\/") + 1) + u"kWinRes.dll";
  EXPECT_EQ(ResolveLibraryPath(u"kWinRes.dll"), expected);
  HMODULE module = LoadSignedLibrary(u"kWinRes.dll");
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

}  // namespace
