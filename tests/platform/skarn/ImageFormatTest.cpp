// The picture loader's format check: the bytes a file opens with decide, never its name.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skarn/ImageFormat.h"
#include "support/platform/DataRootFixture.h"
#include "testing/ImageFiles.h"
#include "win32/Path.h"

namespace {

class ImageFormatTest : public pt::test::FreshDataRoot {
 protected:
  std::u16string Write(const char* name, const std::vector<uint8_t>& bytes) {
    std::string path = DataRootPath() + "/" + name;
    EXPECT_TRUE(pt::testing::WriteBytes(path, bytes));
    return pt::FromNativePath(path);
  }
};

std::vector<uint8_t> Bytes(const char* text, size_t size) {
  return std::vector<uint8_t>(text, text + size);
}

}  // namespace

TEST_F(ImageFormatTest, TheFileHeadDecidesWhateverTheName) {
  struct Row {
    const char* name;
    const char* file;
    std::vector<uint8_t> bytes;
    BOOL supported;
  } rows[] = {
      {"png", "a.txt", Bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), TRUE},
      {"jpeg", "b.dat", Bytes("\xFF\xD8\xFF\xE0\0\x10JFIF", 10), TRUE},
      {"gif", "c.png", Bytes("GIF89a\x01\0\x01\0", 10), TRUE},
      {"bmp", "d", Bytes("BM\0\0\0\0", 6), TRUE},
      {"pdf named as a picture", "e.jpg", Bytes("%PDF-1.7\n", 9), FALSE},
      {"svg", "f.svg", Bytes("<svg xmlns='x'/>", 16), FALSE},
      {"truncated png", "g.png", Bytes("\x89PN", 3), FALSE},
      {"empty", "h.png", {}, FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Skarn::IsImageFileFormatSupported(Write(row.file, row.bytes).c_str()), row.supported);
  }
}

TEST_F(ImageFormatTest, NoPathOrNoFileIsNotSupported) {
  EXPECT_FALSE(Skarn::IsImageFileFormatSupported(nullptr));
  EXPECT_FALSE(Skarn::IsImageFileFormatSupported(u""));
  const std::u16string missing = pt::FromNativePath(DataRootPath() + "/missing.png");
  EXPECT_FALSE(Skarn::IsImageFileFormatSupported(missing.c_str()));
}
