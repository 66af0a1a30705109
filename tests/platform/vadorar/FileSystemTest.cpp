// Whole-file reads of the common library: every byte of the file, NULs included; nothing for
// a missing file, a folder or an empty path.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "vadorar/FileSystem.h"
#include "win32/Path.h"

namespace {

using VrelFsReadTest = pt::test::FreshDataRoot;

TEST_F(VrelFsReadTest, ReadsEveryByteOrNothing) {
  const std::string content("ab\0cd\xff", 6);
  std::ofstream(DataRootPath() + "/blob.bin", std::ios::binary) << content;
  std::ofstream(DataRootPath() + "/empty.bin", std::ios::binary);
  std::filesystem::create_directory(DataRootPath() + "/folder");
  struct Row {
    const char* name;
    std::u16string path;
    int result;
    std::string bytes;
  } rows[] = {
      {"a file", pt::FromNativePath(DataRootPath() + "/blob.bin"), 1, content},
      {"an empty file", pt::FromNativePath(DataRootPath() + "/empty.bin"), 1, ""},
      {"a missing file", pt::FromNativePath(DataRootPath() + "/none.bin"), 0, ""},
      {"a folder", pt::FromNativePath(DataRootPath() + "/folder"), 0, ""},
      {"an empty path", u"", 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringA bytes("left over");
    EXPECT_EQ(vrel_fs_read(row.path.c_str(), bytes), row.result);
    EXPECT_EQ(bytes.Str(), row.bytes);
  }
}

}  // namespace
