#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/platform/PictureFixtures.h"
#include "testing/Drawing.h"
#include "win32/gdi/Image.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string DataUrl(const char* type, const Bytes& bytes) {
  return std::string("data:") + type + ";base64," + pt::test::Base64(bytes);
}

// A 100 x 100 document around body.
std::string Document(const std::string& body,
                     const std::string& size = "width='100' height='100'") {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' " +
         size + ">" + body + "</svg>";
}

std::string ImageOf(const std::string& href, const char* attribute = "xlink:href") {
  return std::string("<image width='100' height='100' ") + attribute + "='" + href + "'/>";
}

// A GIF header (screen and first frame) claiming width x height.
Bytes GifClaiming(uint16_t width, uint16_t height) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  auto le16 = [&](uint16_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); };
  le16(width);
  le16(height);
  b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});  // two-colour global table
  b.push_back(',');
  le16(0);
  le16(0);
  le16(width);
  le16(height);
  b.insert(b.end(), {0, 2, 2, 0x4C, 0x01, 0, ';'});
  return b;
}

// A BMP header claiming width x height at 24 bits.
Bytes BmpClaiming(int32_t width, int32_t height) {
  Bytes b(54, 0);
  auto le32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  le32(2, 54 + 64);
  le32(10, 54);
  le32(14, 40);
  le32(18, static_cast<uint32_t>(width));
  le32(22, static_cast<uint32_t>(height));
  b[26] = 1;
  b[28] = 24;
  b.resize(54 + 64, 0);
  return b;
}

// The picture alone and inside an SVG get the same answer: what the budget refuses in a
// file, it refuses embedded, before anything is decoded.
TEST(SvgBudget, EmbeddedPictureOverTheBudgetIsRefusedAsThePictureIs) {
  const Bytes huge = pt::test::SolidPng(12000, 12000);
  pt::ImageError alone{};
  EXPECT_TRUE(pt::DecodeImage(huge, &alone).Empty());
  ASSERT_EQ(alone, pt::ImageError::OverBudget);

  const std::string url = DataUrl("image/png", huge);
  struct Row {
    const char* name;
    std::string svg;
  };
  const Row rows[] = {
      {"xlink:href", Document(ImageOf(url))},
      {"href", Document(ImageOf(url, "href"))},
      {"padded and upper-case scheme", Document(ImageOf("  DATA:" + url.substr(5) + " "))},
      {"prefixed image element",
       "<s:svg xmlns:s='http://www.w3.org/2000/svg' xmlns:x='http://www.w3.org/1999/xlink' "
       "width='10' height='10'><s:g><s:image width='10' height='10' x:href='" +
           url + "'/></s:g></s:svg>"},
      {"inside a pattern",
       Document("<defs><pattern id='p' width='10' height='10'>" + ImageOf(url) +
                "</pattern></defs><rect width='100' height='100' fill='url(#p)'/>")},
      {"inside an embedded SVG",
       Document(ImageOf(DataUrl("image/svg+xml", BytesOf(Document(ImageOf(url))))))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::ImageError error{};
    EXPECT_TRUE(pt::RenderSvg(BytesOf(row.svg), 0, 0, &error).Empty());
    EXPECT_EQ(error, alone);
  }
}

TEST(SvgBudget, EachEmbeddedPictureAndAllTogetherStayWithinTheBudget) {
  const uint64_t saved = pt::testing::ImagePixelBudget();
  // The 100 x 100 document and each 80 x 80 picture fit; two such pictures do not.
  pt::testing::SetImagePixelBudget(2 * 80 * 80 - 1);
  const std::string small = DataUrl("image/png", pt::test::SolidPng(80, 80));
  struct Row {
    const char* name;
    std::string body;
    pt::ImageError error;
  };
  const Row rows[] = {
      {"one picture within", ImageOf(small), pt::ImageError::None},
      {"one picture over", ImageOf(DataUrl("image/png", pt::test::SolidPng(200, 200))),
       pt::ImageError::OverBudget},
      {"two within, together over", ImageOf(small) + ImageOf(small), pt::ImageError::OverBudget},
      {"GIF claiming more", ImageOf(DataUrl("image/gif", GifClaiming(60000, 60000))),
       pt::ImageError::OverBudget},
      {"BMP claiming more", ImageOf(DataUrl("image/bmp", BmpClaiming(60000, 60000))),
       pt::ImageError::OverBudget},
      {"embedded SVG stating a size over",
       ImageOf(DataUrl("image/svg+xml", BytesOf(Document("", "width='20000' height='20000'")))),
       pt::ImageError::OverBudget},
      {"embedded SVG stating a size that fits no integer",
       ImageOf(DataUrl("image/svg+xml", BytesOf(Document("", "width='1e30' height='10'")))),
       pt::ImageError::OverBudget},
      {"embedded SVG, percent-encoded",
       ImageOf("data:image/svg+xml,%3Csvg xmlns=%22http://www.w3.org/2000/svg%22 "
               "width=%2220000%22 height=%2220000%22/%3E"),
       pt::ImageError::OverBudget},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::ImageError error{};
    pt::Image image = pt::RenderSvg(BytesOf(Document(row.body)), 0, 0, &error);
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(image.Empty(), row.error != pt::ImageError::None);
  }
  pt::testing::SetImagePixelBudget(saved);
}

// Only the document's own elements and data: URLs may be referred to: nothing is loaded
// from anywhere else, whatever spelling the reference takes.
TEST(SvgBudget, ReferencesOutsideTheDocumentAreRefused) {
  const std::string picture = DataUrl("image/png", pt::test::SolidPng(4, 4));
  struct Row {
    const char* name;
    std::string svg;
    pt::ImageError error;
  };
  const Row rows[] = {
      {"file URL", Document(ImageOf("file:///etc/hostname")), pt::ImageError::Unsupported},
      {"relative file", Document(ImageOf("picture.png", "href")), pt::ImageError::Unsupported},
      {"web address", Document(ImageOf("https://example.com/a.png")), pt::ImageError::Unsupported},
      {"element of another document", Document("<use href='other.svg#shape'/>"),
       pt::ImageError::Unsupported},
      {"paint of another document", Document("<rect width='9' height='9' fill='url(o.svg#g)'/>"),
       pt::ImageError::Unsupported},
      {"paint in a data URL", Document("<rect width='9' height='9' fill='url(" + picture + ")'/>"),
       pt::ImageError::Unsupported},
      {"style attribute with an escape",
       Document("<rect width='9' height='9' style='fill: u\\72l(o.svg#g)'/>"),
       pt::ImageError::Unsupported},
      {"style sheet import", Document("<style>@import url(more.css);</style>"),
       pt::ImageError::Unsupported},
      {"style sheet to load", "<?xml-stylesheet type='text/css' href='s.css'?>" + Document(""),
       pt::ImageError::Unsupported},
      {"entity declaration",
       "<!DOCTYPE svg [<!ENTITY e '" + ImageOf(picture) + "'>]>" + Document("&e;"),
       pt::ImageError::Unsupported},
      {"picture of an unknown kind", Document(ImageOf("data:image/webp;base64,UklGRgAAAABXRUJQ")),
       pt::ImageError::Unsupported},
      {"broken base64", Document(ImageOf("data:image/png;base64,iVBOR*w0K")),
       pt::ImageError::Malformed},
      {"not XML", "<svg", pt::ImageError::Malformed},
      {"own elements, links and embedded pictures",
       Document("<defs><linearGradient id='g'/><rect id='r' width='9' height='9'/></defs>"
                "<use xlink:href='#r'/><rect width='9' height='9' style=\"fill:url('#g')\"/>"
                "<a href='https://example.com/'><text>x</text></a>" +
                ImageOf(picture)),
       pt::ImageError::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::ImageError error{};
    pt::RenderSvg(BytesOf(row.svg), 0, 0, &error);
    EXPECT_EQ(error, row.error);
  }
}

// SvgSize answers whole pixels only for a size an int holds; rendering refuses any size
// over the budget, those included, as it refuses an over-budget picture.
TEST(SvgBudget, OwnSizeThatFitsNoIntegerIsRefused) {
  struct Row {
    const char* name;
    std::string size;
    bool wholeSize;  // SvgSize answers it
  };
  const Row rows[] = {
      {"1e30 wide", "width='1e30' height='10'", false},
      {"1e30 high by the view box", "viewBox='0 0 10 1e30'", false},
      {"over the budget", "width='100000' height='100000'", true},
      // Lengths are read as single floats: 2147483647 would be read as 2^31.
      {"near the largest int wide", "width='2000000000' height='1'", true},
      {"the largest int wide, as read", "width='2147483647' height='1'", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Bytes svg = BytesOf(Document("", row.size));
    int width = -1, height = -1;
    EXPECT_EQ(pt::SvgSize(svg, &width, &height), row.wholeSize);
    if (row.wholeSize) {
      EXPECT_GT(width, 0);
    }
    pt::ImageError error{};
    EXPECT_TRUE(pt::RenderSvg(svg, 0, 0, &error).Empty());
    EXPECT_EQ(error, pt::ImageError::OverBudget);
  }
}

}  // namespace
