// GIF frames as the file holds them, their composition, the budget over all of them, and JPEG
// orientation and reduced decoding, on files the test encoders write.

#include <gtest/gtest.h>

#include "testing/Drawing.h"
#include "testing/ImageFiles.h"
#include "win32/gdi/Gif.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/Jpeg.h"

namespace {

using Bytes = std::vector<uint8_t>;
using pt::testing::GifFrameSpec;
using pt::testing::GifSpec;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

GifSpec FourColourScreen(int width, int height) {
  GifSpec spec;
  spec.width = width;
  spec.height = height;
  spec.globalColors = {kRed, kGreen, kBlue, kWhite};
  return spec;
}

GifFrameSpec Frame(int left, int top, int width, int height, int fill) {
  GifFrameSpec f;
  f.left = left;
  f.top = top;
  f.width = width;
  f.height = height;
  f.fill = fill;
  return f;
}

// Restores the layer's budget whatever a test set.
class BudgetScope {
 public:
  explicit BudgetScope(uint64_t pixels) : old_(pt::testing::ImagePixelBudget()) {
    pt::testing::SetImagePixelBudget(pixels);
  }
  ~BudgetScope() { pt::testing::SetImagePixelBudget(old_); }

 private:
  uint64_t old_;
};

TEST(GifDecode, KeepsEveryFramesDescriptorAndControlExtension) {
  GifSpec spec = FourColourScreen(20, 10);
  spec.backgroundIndex = 3;
  spec.loopCount = 1;
  GifFrameSpec first = Frame(0, 0, 20, 10, 0);
  first.delay = 2;
  first.disposal = 1;
  GifFrameSpec second = Frame(5, 2, 4, 3, 1);
  second.localColors = {kBlue, kGreen, kWhite};
  second.delay = 10;
  second.disposal = 3;
  second.transparentIndex = 0;
  second.interlaced = true;
  second.indices = {0, 1, 2, 1, 1, 2, 0, 0, 2, 2, 1, 1};
  GifFrameSpec third = Frame(18, 8, 6, 4, 2);  // reaches past the screen
  third.control = false;
  spec.frames = {first, second, third};

  pt::ImageError error = pt::ImageError::None;
  auto gif = pt::DecodeGif(pt::testing::GifBytes(spec), &error);
  ASSERT_TRUE(gif);
  EXPECT_EQ(error, pt::ImageError::None);
  EXPECT_EQ(std::string(gif->version), "89a");
  EXPECT_EQ(gif->screenWidth, 20);
  EXPECT_EQ(gif->screenHeight, 10);
  EXPECT_TRUE(gif->hasGlobalColorTable);
  EXPECT_EQ(gif->globalColors.size(), 4u);
  EXPECT_EQ(gif->globalColors[2], 0xFF0000FFu);
  EXPECT_EQ(gif->backgroundIndex, 3);
  EXPECT_TRUE(gif->hasLoop);
  EXPECT_EQ(gif->loopCount, 1);
  ASSERT_EQ(gif->frames.size(), 3u);

  struct Row {
    const char* name;
    int left, top, width, height;
    bool control;
    int delay, disposal;
    bool transparency;
    int transparentIndex;
    bool local, interlaced;
  } rows[] = {
      {"whole screen", 0, 0, 20, 10, true, 2, 1, false, 0, false, false},
      {"local table, interlaced", 5, 2, 4, 3, true, 10, 3, true, 0, true, true},
      {"past the screen, no extension", 18, 8, 6, 4, false, 0, 0, false, 0, false, false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    const pt::GifFrame& f = gif->frames[i];
    EXPECT_EQ(f.left, row.left);
    EXPECT_EQ(f.top, row.top);
    EXPECT_EQ(f.width, row.width);
    EXPECT_EQ(f.height, row.height);
    EXPECT_EQ(f.hasControl, row.control);
    EXPECT_EQ(f.delay, row.delay);
    EXPECT_EQ(f.disposal, row.disposal);
    EXPECT_EQ(f.hasTransparency, row.transparency);
    EXPECT_EQ(f.transparentIndex, row.transparentIndex);
    EXPECT_EQ(f.hasLocalColorTable, row.local);
    EXPECT_EQ(f.interlaced, row.interlaced);
    EXPECT_EQ(f.indices.size(), size_t(row.width * row.height));
  }
  // Interlaced rows come back in picture order.
  EXPECT_EQ(gif->frames[1].indices, second.indices);
  EXPECT_EQ(gif->ColorsOf(gif->frames[1])[0], 0xFF0000FFu);
}

TEST(GifDecode, FramePixelsMakeTheTransparentIndexClear) {
  GifSpec spec = FourColourScreen(2, 1);
  GifFrameSpec f = Frame(0, 0, 2, 1, 0);
  f.indices = {0, 2};
  f.transparentIndex = 0;
  spec.frames = {f};
  auto gif = pt::DecodeGif(pt::testing::GifBytes(spec));
  ASSERT_TRUE(gif);
  pt::Image pixels = pt::GifFramePixels(*gif, 0);
  ASSERT_EQ(pixels.Width(), 2);
  EXPECT_EQ(pixels.Pixel(0, 0), 0u);
  EXPECT_EQ(pixels.Pixel(1, 0), 0xFF0000FFu);
}

TEST(GifDecode, LoopExtensionIsOptional) {
  GifSpec spec = FourColourScreen(1, 1);
  spec.frames = {Frame(0, 0, 1, 1, 0)};
  auto gif = pt::DecodeGif(pt::testing::GifBytes(spec));
  ASSERT_TRUE(gif);
  EXPECT_FALSE(gif->hasLoop);
  spec.loopCount = 0;
  gif = pt::DecodeGif(pt::testing::GifBytes(spec));
  ASSERT_TRUE(gif);
  EXPECT_TRUE(gif->hasLoop);
  EXPECT_EQ(gif->loopCount, 0);
  EXPECT_EQ(gif->applicationId, Bytes({'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'}));
}

TEST(GifDecode, BudgetCoversTheScreenEachFrameAndAllFrames) {
  struct Row {
    const char* name;
    int screenW, screenH;
    std::vector<std::pair<int, int>> frames;
    bool ok;
  } rows[] = {
      {"all within", 100, 100, {{100, 100}, {100, 100}}, true},
      {"screen over", 200, 151, {{10, 10}}, false},
      {"one frame over", 100, 100, {{200, 151}}, false},
      {"frames together over", 100, 100, {{100, 100}, {100, 100}, {100, 100}, {10, 10}}, false},
      {"frames together exactly", 100, 100, {{100, 100}, {100, 100}, {100, 100}}, true},
  };
  BudgetScope budget(30'000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GifSpec spec = FourColourScreen(row.screenW, row.screenH);
    for (auto [w, h] : row.frames) spec.frames.push_back(Frame(0, 0, w, h, 1));
    Bytes bytes;
    {
      BudgetScope encoding(1'000'000);
      bytes = pt::testing::GifBytes(spec);
    }
    ASSERT_FALSE(bytes.empty());
    pt::ImageError error = pt::ImageError::None;
    auto gif = pt::DecodeGif(bytes, &error);
    EXPECT_EQ(gif != nullptr, row.ok);
    EXPECT_EQ(error, row.ok ? pt::ImageError::None : pt::ImageError::OverBudget);
    // The general decoder refuses it the same way.
    EXPECT_EQ(pt::DecodeImage(bytes, &error).Empty(), !row.ok);
  }
}

TEST(GifDecode, BadBytesFailClearly) {
  GifSpec spec = FourColourScreen(8, 8);
  GifFrameSpec noise = Frame(0, 0, 8, 8, 0);
  for (int i = 0; i < 64; ++i) noise.indices.push_back(uint8_t((i * 7) % 4));
  spec.frames = {noise, Frame(0, 0, 8, 8, 2)};
  const Bytes whole = pt::testing::GifBytes(spec);
  const Bytes oneFrame = [&] {
    GifSpec single = spec;
    single.frames.resize(1);
    return pt::testing::GifBytes(single);
  }();
  const Bytes png = pt::EncodePng(pt::testing::QuarteredPicture(4, 4));

  struct Row {
    const char* name;
    Bytes bytes;
    pt::ImageError error;
    size_t frames;
  } rows[] = {
      {"empty", {}, pt::ImageError::Malformed, 0},
      {"signature only", Bytes(whole.begin(), whole.begin() + 6), pt::ImageError::Malformed, 0},
      {"cut in the screen descriptor", Bytes(whole.begin(), whole.begin() + 10),
       pt::ImageError::Malformed, 0},
      {"cut in the first frame", Bytes(whole.begin(), whole.begin() + oneFrame.size() - 6),
       pt::ImageError::Malformed, 0},
      {"cut after the first frame", Bytes(whole.begin(), whole.begin() + oneFrame.size() - 1),
       pt::ImageError::None, 1},
      {"no trailer", Bytes(whole.begin(), whole.end() - 1), pt::ImageError::None, 2},
      {"PNG bytes", png, pt::ImageError::Unsupported, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::ImageError error = pt::ImageError::None;
    auto gif = pt::DecodeGif(row.bytes, &error);
    EXPECT_EQ(error, row.error);
    EXPECT_EQ(gif ? gif->frames.size() : 0u, row.frames);
  }
}

// Pixels of the composed screen after each frame.
TEST(GifCompose, FollowsEachDisposalMethodAndClipsToTheScreen) {
  GifSpec spec = FourColourScreen(4, 1);
  GifFrameSpec base = Frame(0, 0, 4, 1, 0);  // red everywhere
  GifFrameSpec over = Frame(1, 0, 2, 1, 1);  // green in the middle
  GifFrameSpec past = Frame(3, 0, 3, 1, 2);  // blue, two pixels past the right edge
  past.control = false;
  struct Row {
    const char* name;
    int disposal;                     // of the middle frame
    std::vector<uint32_t> afterPast;  // the screen while the last frame shows
  } rows[] = {
      {"unspecified keeps", 0, {0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFF0000FF}},
      {"keep", 1, {0xFFFF0000, 0xFF00FF00, 0xFF00FF00, 0xFF0000FF}},
      {"restore to background clears", 2, {0xFFFF0000, 0, 0, 0xFF0000FF}},
      {"restore previous", 3, {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFF0000FF}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    over.disposal = row.disposal;
    spec.frames = {base, over, past};
    auto gif = pt::DecodeGif(pt::testing::GifBytes(spec));
    ASSERT_TRUE(gif);
    pt::GifComposer composer(gif);
    EXPECT_EQ(composer.Frame(1).Pixel(1, 0), 0xFF00FF00u);
    const pt::Image& screen = composer.Frame(2);
    ASSERT_EQ(screen.Width(), 4);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(screen.Pixel(x, 0), row.afterPast[x]) << x;
    // Going back starts again from frame 0.
    EXPECT_EQ(composer.Frame(0).Pixel(2, 0), 0xFFFF0000u);
  }
}

TEST(JpegOrientation, ReadsTheExifTagWithoutDecoding) {
  for (int orientation = 0; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    EXPECT_EQ(pt::JpegOrientation(pt::testing::JpegBytes(16, 8, orientation)), orientation);
  }
  pt::testing::ClearJpegDecodeSizes();
  pt::JpegOrientation(pt::testing::JpegBytes(16, 8, 6));
  EXPECT_TRUE(pt::testing::RecentJpegDecodeSizes().empty());
}

TEST(JpegOrientation, DamagedOrOddBlocksGiveNone) {
  const Bytes good = pt::testing::JpegBytes(8, 8, 6);
  // The EXIF block follows SOI and the JFIF marker; find its value.
  size_t app1 = 0;
  for (size_t i = 2; i + 1 < good.size(); ++i)
    if (good[i] == 0xFF && good[i + 1] == 0xE1) {
      app1 = i;
      break;
    }
  ASSERT_NE(app1, 0u);
  const size_t tiff = app1 + 4 + 6, entry = tiff + 10;
  auto with = [&](size_t at, uint8_t value) {
    Bytes b = good;
    b[at] = value;
    return b;
  };
  struct Row {
    const char* name;
    Bytes bytes;
  } rows[] = {
      {"value 9", with(entry + 8, 9)},
      {"value 0", with(entry + 8, 0)},
      {"type LONG", with(entry + 2, 4)},
      {"bad byte order", with(tiff, 'X')},
      {"directory past the block", with(tiff + 4, 0xF0)},
      {"APP1 length past the file", with(app1 + 2, 0xFF)},
      {"cut inside the block", Bytes(good.begin(), good.begin() + entry + 4)},
      {"not a JPEG", Bytes{0x89, 'P', 'N', 'G'}},
      {"empty", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pt::JpegOrientation(row.bytes), 0);
  }
}

TEST(JpegDecode, SmallestDctScaleThatCoversTheRequest) {
  const Bytes jpeg = pt::testing::JpegBytes(1600, 1200);
  struct Row {
    const char* name;
    int minW, minH, w, h;
  } rows[] = {
      {"full when nothing is asked", 0, 0, 1600, 1200},
      {"an eighth", 200, 150, 200, 150},
      {"a quarter when an eighth is short", 201, 150, 400, 300},
      {"a half", 700, 100, 800, 600},
      {"full when nearly full", 1000, 1000, 1600, 1200},
      {"full when larger is asked", 3200, 2400, 1600, 1200},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int w = 0, h = 0;
    ASSERT_TRUE(pt::JpegScaledSize(jpeg, row.minW, row.minH, &w, &h));
    EXPECT_EQ(w, row.w);
    EXPECT_EQ(h, row.h);
    pt::Image image = pt::DecodeJpeg(jpeg, row.minW, row.minH);
    EXPECT_EQ(image.Width(), row.w);
    EXPECT_EQ(image.Height(), row.h);
    if (image.Empty()) continue;
    // The quarters survive the reduction.
    EXPECT_EQ(image.Pixel(w / 4, h / 4) & 0xFFE0E0E0u, 0xFFE00000u);
    EXPECT_EQ(image.Pixel(3 * w / 4, 3 * h / 4) & 0xFFE0E0E0u, 0xFFE0E0E0u);
  }
}

TEST(JpegDecode, DamagedOrOversizedFailsClearly) {
  const Bytes jpeg = pt::testing::JpegBytes(64, 64);
  struct Row {
    const char* name;
    Bytes bytes;
    uint64_t budget;
    pt::ImageError error;
  } rows[] = {
      {"cut in the scan", Bytes(jpeg.begin(), jpeg.end() - 20), 1'000'000,
       pt::ImageError::Malformed},
      {"cut in the header", Bytes(jpeg.begin(), jpeg.begin() + 40), 1'000'000,
       pt::ImageError::Malformed},
      {"empty", {}, 1'000'000, pt::ImageError::Malformed},
      {"over the budget", jpeg, 64 * 63, pt::ImageError::OverBudget},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    BudgetScope budget(row.budget);
    pt::ImageError error = pt::ImageError::None;
    EXPECT_TRUE(pt::DecodeJpeg(row.bytes, 0, 0, &error).Empty());
    EXPECT_EQ(error, row.error);
  }
}

}  // namespace
