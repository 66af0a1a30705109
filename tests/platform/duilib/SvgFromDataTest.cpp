// SVG documents from bytes are held to the image layer's rules before anything is kept.

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "duilib/RenderEngine.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace {

// Feeds SVG text to the render engine from memory and from files, and checks what is accepted,
// what size it reports and how it is drawn. Loading gives either an image object, which the caller
// hands back with SVGFree, or null for a refusal. In the file test the loaded image passes through
// the parameter processor, then becomes a bitmap at a percentage of its size, and its centre pixel
// is read.
TEST(SvgFromDataTest, KeepsDocumentsTheImageLayerWouldRender) {
  struct Row {
    const char* name;
    std::string document;
    bool kept;
    int width;
    int height;
  };
  // Each refused row has its own reason: text that does not parse, 200000 x 200000 = 40000000000
  // pixels, and an image element pointing at a file. The last is only 8 x 8, so it is the
  // reference and not the size that counts.
  const Row rows[] = {
      {.name = "a small picture",
       .document = "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16'><rect width='4' "
                   "height='4'/></svg>",
       .kept = true,
       .width = 24,
       .height = 16},
      {.name = "not a document", .document = "<svg", .kept = false, .width = 0, .height = 0},
      {.name = "beyond the pixel budget",
       .document = "<svg xmlns='http://www.w3.org/2000/svg' width='200000' height='200000'/>",
       .kept = false,
       .width = 0,
       .height = 0},
      {.name = "a picture from elsewhere",
       .document =
           "<svg xmlns='http://www.w3.org/2000/svg' xmlns:x='http://www.w3.org/1999/xlink' "
           "width='8' height='8'><image x:href='file:///etc/passwd' width='8' height='8'/></svg>",
       .kept = false,
       .width = 0,
       .height = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::TSVGImage* svg =
        DuiLib::CRenderEngine::SVGFromData(row.document.data(), row.document.size());
    EXPECT_EQ(svg != nullptr, row.kept);
    if (svg) {
      EXPECT_EQ(svg->width, row.width);
      EXPECT_EQ(svg->height, row.height);
      // The bytes are kept exactly as given, not rewritten.
      EXPECT_EQ(std::string(svg->bytes.begin(), svg->bytes.end()), row.document);
    }
    // Also runs with null for the refused rows.
    DuiLib::CRenderEngine::SVGFree(svg);
  }
  // Null data with a length and real data without one are both refused.
  EXPECT_EQ(DuiLib::CRenderEngine::SVGFromData(nullptr, 10), nullptr);
  EXPECT_EQ(DuiLib::CRenderEngine::SVGFromData("x", 0), nullptr);
}

using SvgFileTest = pt::test::FreshDataRoot;

// 72 x 48 gives whole pixels at a third (24 x 16) and at a half (36 x 24), and the single colour
// makes the centre pixel predictable.
const char kBlueSquareSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='72' height='48'><rect width='72' "
    "height='48' fill='#0000FF'/></svg>";

TEST_F(SvgFileTest, ADocumentFromAFileIsDrawnAtAScaleAndRecoloured) {
  // The temporary stream is destroyed at the end of the statement, which closes the file before it
  // is loaded.
  std::ofstream(DataRootPath() + "/square.svg") << kBlueSquareSvg;
  std::ofstream(DataRootPath() + "/broken.svg") << "<svg";
  const std::u16string path = pt::FromNativePath(DataRootPath() + "/square.svg");
  EXPECT_EQ(DuiLib::CRenderEngine::SVGLoadFromFile(
                pt::FromNativePath(DataRootPath() + "/broken.svg").c_str()),
            nullptr);
  EXPECT_EQ(DuiLib::CRenderEngine::SVGLoadFromFile(
                pt::FromNativePath(DataRootPath() + "/none.svg").c_str()),
            nullptr);
  EXPECT_EQ(DuiLib::CRenderEngine::SVGLoadFromFile(nullptr), nullptr);

  struct Row {
    const char* name;
    std::u16string path;
    float percent;
    int width, height;
    uint32_t centre;  // 0xAARRGGBB, premultiplied
  } rows[] = {
      {"at its own size", path, 100, 72, 48, 0xFF0000FF},
      {"at a third", path, 100.0f / 3, 24, 16, 0xFF0000FF},
      {"tinted by the path's parameter", path + u"|:#FF00FF00", 50, 36, 24, 0xFF00FF00},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::SVGParameterProcessor processor(row.path.c_str());
    // The part from the bar character on is a parameter, not part of the file name.
    EXPECT_EQ(processor.GetFile(), path);
    DuiLib::TSVGImage* svg = DuiLib::CRenderEngine::SVGLoadFromFile(row.path.c_str());
    ASSERT_NE(svg, nullptr);
    EXPECT_EQ(svg->width, 72.0f);
    EXPECT_EQ(svg->height, 48.0f);
    // Has to come before the bitmap is made, as the tint is applied to the image. It succeeds for
    // paths without a parameter as well.
    EXPECT_TRUE(processor.ProcessImage(svg));
    HBITMAP bitmap = DuiLib::CRenderEngine::GpBitmapFromSVG(svg, row.percent);
    DuiLib::CRenderEngine::SVGFree(svg);
    ASSERT_NE(bitmap, nullptr);
    // The image is read from the bitmap before the handle is deleted; the checks below use only
    // this image.
    const pt::Image pixels = pt::ImageFromBitmap(bitmap);
    DeleteObject(bitmap);
    EXPECT_EQ(pixels.Width(), row.width);
    EXPECT_EQ(pixels.Height(), row.height);
    // Row-major index of the centre: at 72 x 48 it is 24 * 72 + 36 = 1764. The expected colours
    // are opaque, so premultiplying leaves them as they are.
    EXPECT_EQ(pixels.Pixels()[(row.height / 2) * row.width + row.width / 2], row.centre);
  }
  DuiLib::TSVGImage* svg = DuiLib::CRenderEngine::SVGLoadFromFile(path.c_str());
  // A scale of zero leaves nothing to draw, and 1e9 percent would make the picture 720000000
  // pixels wide. Both give null instead of a bitmap.
  EXPECT_EQ(DuiLib::CRenderEngine::GpBitmapFromSVG(svg, 0), nullptr);
  EXPECT_EQ(DuiLib::CRenderEngine::GpBitmapFromSVG(svg, 1e9f), nullptr) << "beyond the budget";
  EXPECT_EQ(DuiLib::CRenderEngine::GpBitmapFromSVG(nullptr, 100), nullptr);
  EXPECT_FALSE(DuiLib::SVGParameterProcessor(path.c_str()).ProcessImage(nullptr));
  DuiLib::CRenderEngine::SVGFree(svg);
}

}  // namespace
