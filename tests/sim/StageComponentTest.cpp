// The download window's unpacking, as a script stages it: the built code editor component
// with its signature, or a data file, copied into the client's per-user data folder.
#include "sim/SimComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SimHostFixture.h"
#include "support/platform/BuildPaths.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class StageComponentTest : public SimHostTest {
 protected:
  fs::path FolderA() const { return pt::ToNativePath(sim::ClientDataFolder()); }
};

TEST_F(StageComponentTest, TheScriptCopiesTheBuiltComponentWithItsSignatureAndDataFiles) {
  const fs::path built = fs::path(pt::test::BinDir()) / "SciLexer.dll";
  // A component the user placed earlier is replaced whole.
  fs::create_directories(FolderA());
  std::ofstream(FolderA() / "SciLexer.dll") << "older";
  RunScript(
      "files.StageComponent \"SciLexer.dll\"\n"
      "files.StageComponent \"Embedded.properties\"\n");
  // The per-user data folder is the client's special folder 5, under the data root.
  EXPECT_EQ(FolderA(), fs::path(pt::DataRoot()) / "folders" / "Documents" / "");
  EXPECT_EQ(Bytes(FolderA() / "SciLexer.dll"), Bytes(built));
  EXPECT_EQ(Bytes(FolderA() / "SciLexer.dll.p7s"), Bytes(built.string() + ".p7s"));
  EXPECT_FALSE(Bytes(FolderA() / "SciLexer.dll.p7s").empty());
  EXPECT_EQ(Bytes(FolderA() / "Embedded.properties"),
            Bytes(fs::path(pt::test::SourceDir()) / "sim/data/files/Embedded.properties"));
  // A data file has no signature of its own.
  EXPECT_FALSE(fs::exists(FolderA() / "Embedded.properties.p7s"));
}

TEST_F(StageComponentTest, OnlyAPlainNameOfAnExistingFileIsStaged) {
  for (const char16_t* name :
       {u"missing.properties", u"..\\SciLexer.dll", u"files/photo.jpg", u"..", u""}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(name));
    EXPECT_FALSE(host_->Script().StageComponent(name));
  }
  EXPECT_FALSE(fs::exists(FolderA()) && !fs::is_empty(FolderA()));
  EXPECT_FALSE(fs::exists(fs::path(pt::DataRoot()) / "folders" / "SciLexer.dll"));
}

}  // namespace
