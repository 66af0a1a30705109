/*
 * Runs the signed-library loader on a copy of kWinRes.dll in a folder of the test's own, and
 * checks which signatures let it load and which error a refusal leaves. SetUp places the unsigned
 * copy and moves the executable path beside it; each test then signs or damages the file through
 * the helpers and calls Load. Signatures lie in a .p7s file next to the library, so contents and
 * signature can be changed apart from each other. One test also swaps the LoadLibraryW export for
 * a hook, which acts between the loader's check and the real load. Exports that are replaced or
 * removed must be put back in the same test.
 */
#include "module/SignedLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/platform/DataRootFixture.h"
#include "testing/Process.h"
#include "testing/Trust.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/platform/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// A copy of the resource library in the test's own folder, signed in different ways.
class SignedLibraryTest : public pt::test::FreshDataRoot {
 public:
  // The copy comes without its .p7s, so a test that signs nothing works on an unsigned file.
  // Pointing the executable path at the same folder is what lets a bare library name resolve to
  // this copy.
  void SetUp() override {
    folder = fs::path(DataRootPath()) / "app";
    fs::create_directories(folder);
    library = folder / "kWinRes.dll";
    fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll", library);
    pt::testing::SetExecutablePath((folder / "host").string());
  }
  void TearDown() override { pt::testing::ResetExecutablePath(); }

  std::u16string Path() const { return pt::Utf8ToUtf16(library.string()); }
  // Overwriting is allowed because the table of refused files signs the same library again for
  // each row.
  void SignWithBuildCertificate() {
    fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll.p7s", library.string() + ".p7s",
                  fs::copy_options::overwrite_existing);
  }
  // A chain of our own: a trusted root, an intermediate and a leaf with the given names.
  void SignWithChain(const std::string& leafName, const std::string& intermediateName) {
    // The root is made once per process and shared by later calls, while the intermediate and the
    // leaf are made anew with the names of each call.
    static const pt::testing::TestCert root = pt::testing::MakeRootCert({"Test Root", "", ""});
    pt::testing::TestCert ca = pt::testing::MakeCaCert({intermediateName, "", ""}, root);
    pt::testing::TestCert leaf = pt::testing::MakeLeafCert({leafName, "", ""}, ca);
    // A failed assertion returns from this helper only; the calling test goes on to its load.
    ASSERT_TRUE(pt::testing::TrustRoot(DataRootPath(), root, "test-root.pem"));
    ASSERT_TRUE(pt::testing::SignFile(library.string(), leaf, {&ca, &root}));
  }
  // Opening for both input and output keeps the rest of the file, so only the byte at offset 100
  // changes and the length stays. The .p7s beside it still describes the old contents. This works
  // as long as that byte is not 0x5A already.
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

// Reads in binary mode so that the comparison is byte for byte. A missing or empty file gives an
// empty string.
std::string Contents(const fs::path& file) {
  std::stringstream out;
  out << std::ifstream(file, std::ios::binary).rdbuf();
  return out.str();
}

// What runs inside the loader's LoadLibraryW, before the stand-in's own loads the file.
std::function<void(LPCWSTR)>& DuringLoad() {
  static std::function<void(LPCWSTR)> during;
  return during;
}

// An export can only be replaced by a plain function, which cannot carry captures, so the test's
// own step is reached through DuringLoad. An empty DuringLoad makes this a simple pass-through.
HMODULE WINAPI LoadLibraryWithInterference(LPCWSTR path) {
  if (DuringLoad()) DuringLoad()(path);
  return LoadLibraryW(path);
}

TEST_F(SignedLibraryTest, TrustedSignerWithThePublisherLoads) {
  SignWithBuildCertificate();
  HMODULE module = Load();
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

// Between the signer check and the load, another party tries to put an unsigned file in
// place of the verified one, or to write, rename or delete it: each attempt fails while the
// loader holds the file, the verified file is what gets loaded, and the hold ends with the
// load.
TEST_F(SignedLibraryTest, TheVerifiedFileCannotBeReplacedBeforeItIsLoaded) {
  SignWithBuildCertificate();
  const std::string signedBytes = Contents(library);
  const fs::path unsignedCopy = folder / "unsigned.dll";
  fs::copy_file(library, unsignedCopy);
  {
    // One changed byte makes the copy differ from the signed file, so the comparison of contents
    // at the end would notice if it had taken the library's place.
    std::fstream f(unsignedCopy, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(100);
    f.put('\x5A');
  }
  const std::u16string target = Path();
  const std::u16string replacement = pt::Utf8ToUtf16(unsignedCopy.string());
  const std::u16string moved = pt::Utf8ToUtf16((folder / "moved.dll").string());
  struct Attempt {
    const char* name;
    std::function<BOOL()> run;
  };
  const Attempt attempts[] = {
      {"rename over it",
       [&] { return MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING); }},
      {"replace it",
       [&] {
         return ReplaceFileW(target.c_str(), replacement.c_str(), nullptr, 0, nullptr, nullptr);
       }},
      {"copy over it", [&] { return CopyFileW(replacement.c_str(), target.c_str(), FALSE); }},
      {"rename it away", [&] { return MoveFileExW(target.c_str(), moved.c_str(), 0); }},
      {"delete it", [&] { return DeleteFileW(target.c_str()); }},
      {"open it to write",
       [&] {
         // The open itself shares everything, so a sharing violation here can only come from the
         // way the loader holds the file.
         HANDLE h = CreateFileW(target.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
         // Returns with no further call, so the error CreateFileW left is still there for the hook
         // to record.
         if (h == INVALID_HANDLE_VALUE) return FALSE;
         CloseHandle(h);
         return TRUE;
       }},
  };
  std::vector<std::pair<BOOL, DWORD>> results;
  std::u16string loadedPath;
  // The lambda captures the test's locals by reference, so DuringLoad has to be cleared before
  // they go out of scope.
  DuringLoad() = [&](LPCWSTR path) {
    loadedPath = path;
    for (const auto& attempt : attempts) {
      // Clearing the error first keeps a code left by the previous attempt from passing as this
      // one's.
      SetLastError(0);
      BOOL done = attempt.run();
      results.emplace_back(done, GetLastError());
    }
  };
  pt::testing::ReplaceBuiltinExport("kernel32.dll", "LoadLibraryW",
                                    reinterpret_cast<FARPROC>(&LoadLibraryWithInterference));
  HMODULE module = Load();
  pt::testing::RestoreBuiltinExport("kernel32.dll", "LoadLibraryW");
  DuringLoad() = nullptr;

  EXPECT_NE(module, nullptr);
  EXPECT_EQ(loadedPath, target);
  // Without this check a hook that never ran would leave results empty, and the loop below would
  // pass without testing anything.
  ASSERT_EQ(results.size(), std::size(attempts));
  for (size_t i = 0; i < results.size(); ++i) {
    SCOPED_TRACE(attempts[i].name);
    EXPECT_FALSE(results[i].first);
    EXPECT_EQ(results[i].second, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  }
  EXPECT_EQ(Contents(library), signedBytes);
  EXPECT_FALSE(fs::exists(folder / "moved.dll"));
  if (module) FreeLibrary(module);
  // The loader holds the file no longer.
  EXPECT_TRUE(MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING));
}

// Each row starts from a valid signature and spoils one thing, so the refusal can be traced to
// that. ERROR_INVALID_IMAGE_HASH is 577.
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
    // A null prepare stands for the unsigned row: the signature is removed and the library's bytes
    // stay whole.
    if (!row.prepare) fs::remove(library.string() + ".p7s");
    else (this->*row.prepare)();
    SetLastError(0);
    EXPECT_EQ(Load(), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_IMAGE_HASH));
    // Puts the original bytes back, so damage from the tampered row cannot reach a row added after
    // it.
    fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll", library,
                  fs::copy_options::overwrite_existing);
  }
}

// The publisher's name may stand anywhere inside a certificate's name, and the leaf or the
// intermediate may carry it. "Build Machine" under an intermediate named after the publisher
// loads, while a chain with the name in neither certificate is refused although its root is
// trusted.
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
  HANDLE file = CreateFileW(Path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Starts at a value other than 0, so the check for 0 below shows that the call wrote the status.
  LONG status = -1;
  EXPECT_TRUE(VerifyEmbeddedSignature(Path().c_str(), file, u"", &status));
  EXPECT_EQ(status, 0);
  // Same file, handle and signature as before; only the name asked for differs, so the name alone
  // causes the refusal.
  EXPECT_FALSE(VerifyEmbeddedSignature(Path().c_str(), file, GetPublisherName(), &status));
  CloseHandle(file);
}

// Two kinds of revocation trouble end differently: offline still loads the library, unreachable
// refuses it. The inner scope ends the offline setting before the other one begins.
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
  // Version 5.1 lies below 6.0, which is Vista, so the unsigned copy from SetUp is loaded.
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

  // Signed first, so that the failure below comes from the missing function and not from the
  // signature check.
  SignWithBuildCertificate();
  pt::testing::RemoveBuiltinExport("kernel32.dll", "LoadLibraryW");
  // Both exports have to go, because the loader falls back to Kernelbase.dll when kernel32.dll
  // lacks the function.
  pt::testing::RemoveBuiltinExport("Kernelbase.dll", "LoadLibraryW");
  SetLastError(0);
  EXPECT_EQ(Load(), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED));
  // Only this one is restored before the next load; with kernel32.dll still lacking the function,
  // a successful load proves the fallback.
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
  // Keeps everything up to and including the last separator, so a path ending in "app/host"
  // becomes "app/kWinRes.dll". Both kinds of slash are accepted.
  expected = expected.substr(0, expected.find_last_of(u"\\/") + 1) + u"kWinRes.dll";
  EXPECT_EQ(ResolveLibraryPath(u"kWinRes.dll"), expected);
  HMODULE module = LoadSignedLibrary(u"kWinRes.dll");
  ASSERT_NE(module, nullptr);
  FreeLibrary(module);
}

}  // namespace
