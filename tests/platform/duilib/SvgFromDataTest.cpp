// SVG documents from bytes are held to the image layer's rules before anything is kept.

#include <string>

#include <gtest/gtest.h>

#include "duilib/RenderEngine.h"

namespace {

TEST(SvgFromDataTest, KeepsDocumentsTheImageLayerWouldRender) {
  struct Row {
    const char* name;
    std::string document;
    bool kept;
    int width;
    int height;
  };
  const Row rows[] = {
      {"a small picture",
       "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='16'><rect width='4' "
       "height='4'/></svg>",
       true, 24, 16},
      {"not a document", "<svg", false, 0, 0},
      {"beyond the pixel budget",
       "<svg xmlns='http://www.w3.org/2000/svg' width='200000' height='200000'/>", false, 0, 0},
      {"a picture from elsewhere",
       "<svg xmlns='http://www.w3.org/2000/svg' xmlns:x='http://www.w3.org/1999/xlink' "
       "width='8' height='8'><image x:href='file:///etc/passwd' width='8' height='8'/></svg>",
       false, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::TSVGImage* svg =
        DuiLib::CRenderEngine::SVGFromData(row.document.data(), row.document.size());
    EXPECT_EQ(svg != nullptr, row.kept);
    if (svg) {
      EXPECT_EQ(svg->width, row.width);
      EXPECT_EQ(svg->height, row.height);
      EXPECT_EQ(std::string(svg->bytes.begin(), svg->bytes.end()), row.document);
    }
    DuiLib::CRenderEngine::SVGFree(svg);
  }
  EXPECT_EQ(DuiLib::CRenderEngine::SVGFromData(nullptr, 10), nullptr);
  EXPECT_EQ(DuiLib::CRenderEngine::SVGFromData("x", 0), nullptr);
}

}  // namespace
