// The emoji pictures: the built-in ones from the resource library, and catalogue pictures
// read from their files, the SVG falling back to the PNG of the same name, at the size
// asked.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "skarn/TKImage.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Drawing.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace emoji_image_test {

class EmojiImageTest : public pt::test::ModuleFixture {
 protected:
  // A file under the data root, by its native and its Windows path.
  std::string Native(const char* name) { return DataRootPath() + "/emoji-pictures/" + name; }
  Vrel::CStringW Windows(const char* name) {
    return Vrel::CStringW(pt::FromNativePath(Native(name)));
  }
  void WriteSvg(const char* name, int size) {
    std::filesystem::create_directories(DataRootPath() + "/emoji-pictures");
    std::ofstream(Native(name)) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size
                                << "\" height=\"" << size << "\"><rect width=\"" << size
                                << "\" height=\"" << size << "\" fill=\"#3366CC\"/></svg>";
  }
  void WritePng(const char* name, int size) {
    std::filesystem::create_directories(DataRootPath() + "/emoji-pictures");
    HBITMAP bitmap = pt::test::SolidBitmap(size, size, 0xFF20A040);
    ASSERT_TRUE(pt::testing::WritePng(bitmap, Native(name)));
    DeleteObject(bitmap);
  }
};

TEST_F(EmojiImageTest, TheBuiltinPicturesAreInTheResourceLibrary) {
  CEmojiHelper helper;
  for (int n = 0; n < CEmojiHelper::kBuiltinEmojiCount; ++n) {
    SCOPED_TRACE(n);
    Skarn::CTKImage image;
    const Vrel::CStringW name = helper.GetEmojiItem(0, n)->GetImageName();
    ASSERT_TRUE(image.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(), name.GetString(),
                                       kEmojiImageResourceType));
    EXPECT_EQ(image.GetImageWidth(), 32);
  }
}

TEST_F(EmojiImageTest, CataloguePicturesLoadAtTheSizeAsked) {
  WriteSvg("both.svg", 64);
  WritePng("both.png", 16);
  WritePng("fallback.png", 48);
  WriteSvg("natural.svg", 24);
  WriteSvg("large.svg", 72);
  std::ofstream(Native("broken.svg")) << "<svg width='10'";
  WritePng("broken.png", 40);
  struct Row {
    const char* name;
    const char* file;
    int width, height;
    int result;
    int shownWidth;
  };
  const Row rows[] = {
      {.name = "an SVG at the size asked",
       .file = "both.svg",
       .width = 20,
       .height = 20,
       .result = 1,
       .shownWidth = 20},
      {.name = "a missing SVG falls back to its PNG",
       .file = "fallback.svg",
       .width = 30,
       .height = 30,
       .result = 1,
       .shownWidth = 30},
      {.name = "a PNG without a size keeps its own",
       .file = "fallback.png",
       .width = 0,
       .height = 0,
       .result = 1,
       .shownWidth = 48},
      {.name = "an SVG without a size keeps its own",
       .file = "natural.svg",
       .width = 0,
       .height = 20,
       .result = 1,
       .shownWidth = 24},
      {.name = "a 72 x 72 SVG at 32 x 32",
       .file = "large.svg",
       .width = 32,
       .height = 32,
       .result = 1,
       .shownWidth = 32},
      {.name = "a broken SVG gives the PNG beside it",
       .file = "broken.svg",
       .width = 24,
       .height = 24,
       .result = 1,
       .shownWidth = 24},
      {.name = "neither file",
       .file = "missing.svg",
       .width = 20,
       .height = 20,
       .result = 0,
       .shownWidth = 0},
      {.name = "no PNG",
       .file = "missing.png",
       .width = 20,
       .height = 20,
       .result = 0,
       .shownWidth = 0},
  };
  CEmojiHelper helper;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Skarn::CTKImage image;
    EXPECT_EQ(helper.LoadEmojiImage(&image, Windows(row.file), row.width, row.height), row.result);
    EXPECT_EQ(image.GetImageWidth(), row.shownWidth);
    if (row.result) {
      EXPECT_EQ(image.GetImageHeight(), row.shownWidth);
    }
  }
  EXPECT_EQ(helper.LoadEmojiImage(nullptr, Windows("both.svg"), 20, 20), 0);
}

}  // namespace emoji_image_test
