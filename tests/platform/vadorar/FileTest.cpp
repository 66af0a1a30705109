// The common library's file class: an existing file read in pieces to its end; nothing opens
// for a missing file, a folder or an empty path, nor a read-only file for writing.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/platform/DataRootFixture.h"
#include "vadorar/File.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

using VrelFileTest = pt::test::FreshDataRoot;

TEST_F(VrelFileTest, OpensExistingFilesOnlyAndReadsThemInPieces) {
  std::ofstream(DataRootPath() + "/a.bin", std::ios::binary) << std::string("abc\0de", 6);
  std::ofstream(DataRootPath() + "/ro.bin", std::ios::binary) << "x";
  std::filesystem::create_directory(DataRootPath() + "/folder");
  const std::u16string readOnly = pt::FromNativePath(DataRootPath() + "/ro.bin");
  ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
  struct Row {
    const char* name;
    std::u16string path;
    UINT flags;
    bool opens;
  } rows[] = {
      {"a file to read", pt::FromNativePath(DataRootPath() + "/a.bin"), Vrel::CFile::modeRead,
       true},
      {"a file to read and write", pt::FromNativePath(DataRootPath() + "/a.bin"),
       Vrel::CFile::modeReadWrite, true},
      {"a read-only file to read", readOnly, Vrel::CFile::modeRead, true},
      {"a read-only file to write", readOnly, Vrel::CFile::modeReadWrite, false},
      {"a missing file", pt::FromNativePath(DataRootPath() + "/none.bin"), Vrel::CFile::modeRead,
       false},
      {"a folder", pt::FromNativePath(DataRootPath() + "/folder"), Vrel::CFile::modeRead, false},
      {"an empty path", u"", Vrel::CFile::modeRead, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CFile file;
    EXPECT_EQ(file.Open(row.path.c_str(), row.flags), row.opens);
    EXPECT_EQ(file.IsOpen(), row.opens);
  }
  Vrel::CFile file;
  ASSERT_TRUE(file.Open(pt::FromNativePath(DataRootPath() + "/a.bin").c_str(), 0));
  char piece[4] = {};
  EXPECT_EQ(file.Read(piece, 4), 4u);
  EXPECT_EQ(std::string(piece, 4), std::string("abc\0", 4));
  EXPECT_EQ(file.Read(piece, 4), 2u);
  EXPECT_EQ(file.Read(piece, 4), 0u) << "at the end";
  file.Close();
  EXPECT_EQ(file.Read(piece, 4), 0u) << "closed";
}

}  // namespace
