// Pictures read from a stream over global memory and picture files handed out by the
// picture manager: decoded from the whole stream or file, kept by path until reloaded, and
// nothing for what cannot be read or decoded.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skarn/TKImage.h"
#include "skarn/TKPictureMgr.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/WinStream.h"
#include "win32/gdi/Image.h"

namespace {

std::vector<uint8_t> PngOfSize(int width, int height) {
  pt::Image image(width, height);
  for (int i = 0; i < width * height; ++i) image.Pixels()[i] = 0xFF2060A0;
  return pt::EncodePng(image);
}

// A stream over a block holding the bytes, at its end as a writer leaves it.
IStream* StreamOf(const std::string& bytes) {
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return nullptr;
  ULONG written = 0;
  stream->Write(bytes.data(), ULONG(bytes.size()), &written);
  return stream;
}

TEST(TKImageStreamTest, ReadsThePictureFromTheWholeStream) {
  const std::vector<uint8_t> png = PngOfSize(12, 7);
  struct Row {
    const char* name;
    std::string bytes;
    BOOL loaded;
    int width, height;
  } rows[] = {
      {"a PNG", std::string(png.begin(), png.end()), TRUE, 12, 7},
      {"an SVG document",
       "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='5'><rect width='9' "
       "height='5'/></svg>",
       TRUE, 9, 5},
      {"a PNG followed by a zero byte", std::string(png.begin(), png.end()) + '\0', TRUE, 12, 7},
      {"bytes of no picture", "not a picture", FALSE, 0, 0},
      {"an empty stream", "", FALSE, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IStream* stream = StreamOf(row.bytes);
    ASSERT_NE(stream, nullptr);
    Skarn::CTKImage image;
    EXPECT_EQ(image.LoadFromStream(stream), row.loaded);
    EXPECT_EQ(image.GetImageWidth(), row.width);
    EXPECT_EQ(image.GetImageHeight(), row.height);
    // A second read of the same stream starts from its beginning again.
    if (row.loaded) {
      EXPECT_TRUE(image.LoadFromStream(stream));
    }
    stream->Release();
  }
  Skarn::CTKImage image;
  EXPECT_FALSE(image.LoadFromStream(nullptr));
}

using PictureFileTest = pt::test::FreshDataRoot;

TEST_F(PictureFileTest, ThePictureManagerKeepsAFilesPictureUntilItIsReloaded) {
  const std::vector<uint8_t> small = PngOfSize(6, 6), large = PngOfSize(10, 4);
  const std::string native = DataRootPath() + "/picture.png";
  std::ofstream(native, std::ios::binary)
      .write(reinterpret_cast<const char*>(small.data()), std::streamsize(small.size()));
  std::ofstream(DataRootPath() + "/broken.png") << "no picture";
  const std::u16string path = pt::FromNativePath(native);
  Skarn::CTKPictureMgr manager;
  auto sizeOf = [](Skarn::ITKUIPicEx* picture) {
    SIZE size = {};
    picture->GetSize(&size);
    return std::vector<LONG>{size.cx, size.cy};
  };

  Skarn::ITKUIPicEx* first = manager.GetPicFromFile(path.c_str(), 1, 5, 5, 5, 5);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(sizeOf(first), (std::vector<LONG>{6, 6}));
  std::ofstream(native, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(large.data()), std::streamsize(large.size()));
  Skarn::ITKUIPicEx* kept = manager.GetPicFromFile(path.c_str(), 1, 5, 5, 5, 5);
  EXPECT_EQ(sizeOf(kept), (std::vector<LONG>{6, 6})) << "kept until it is reloaded";
  manager.ReloadPic(path.c_str(), 0);
  Skarn::ITKUIPicEx* reread = manager.GetPicFromFile(path.c_str(), 1, 5, 5, 5, 5);
  EXPECT_EQ(sizeOf(reread), (std::vector<LONG>{10, 4}));
  EXPECT_EQ(manager.GetLivePicCount(), 3);
  for (Skarn::ITKUIPicEx* picture : {first, kept, reread}) picture->Release();
  EXPECT_EQ(manager.GetLivePicCount(), 0);

  EXPECT_EQ(manager.GetPicFromFile(pt::FromNativePath(DataRootPath() + "/broken.png").c_str(), 1, 5,
                                   5, 5, 5),
            nullptr);
  EXPECT_EQ(manager.GetPicFromFile(pt::FromNativePath(DataRootPath() + "/none.png").c_str(), 1, 5,
                                   5, 5, 5),
            nullptr);
  EXPECT_EQ(manager.GetPicFromFile(u"", 1, 5, 5, 5, 5), nullptr);
  EXPECT_EQ(manager.GetLivePicCount(), 0);
}

}  // namespace
