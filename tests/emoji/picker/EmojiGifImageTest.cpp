// The emoji picture control: where its picture comes from (SVG in any letter case, the PNG
// beside a broken SVG), how it is fitted and centred without growing, how a GIF steps at its
// delays, and how a change of scale draws the SVG again.

#include <string>

#include <gtest/gtest.h>

#include "EmojiGifImageTestApi.h"
#include "emoji/picker/EmojiGifImageUI.h"
#include "emoji/picker/PickerFixture.h"
#include "support/module/LayoutTestWindow.h"
#include "support/platform/UiSnapshot.h"
#include "testing/Desktop.h"

namespace emoji_gif_image_test {

// Opaque green in ARGB order, easy to tell from the white window behind the control; the pixel
// checks leave the alpha byte out.
constexpr uint32_t kGreen = 0xFF20A040;

// A test writes its picture files first, then calls OpenImage() for the window and loads them into
// the control, which has no picture until then.
class EmojiGifImageTest : public pt::test::PickerFixture {
 protected:
  // A window of one 32 x 32 image control at (10, 10).
  CEmojiGifImageUI* OpenImage(const char16_t* attributes = u"") {
    // The inset of 10 on each side puts the 32 x 32 control at (10, 10)-(42, 42), the box from
    // which the drawing test's rectangles are worked out.
    const std::u16string layout =
        u"<Window size=\"60,60\"><VerticalLayout inset=\"10,10,10,10\" bkcolor=\"#FFFFFFFF\">"
        u"<EmojiGifImage name=\"img\" width=\"32\" height=\"32\" " +
        std::u16string(attributes) + u"/></VerticalLayout></Window>";
    window = pt::test::CLayoutTestWindow::Open(layout, {0, 0, 60, 60});
    if (!window) return nullptr;
    window->Layout();
    // An unchecked cast: it relies on "img" naming the EmojiGifImage in the layout above. A test
    // gets null if the window did not open, hence its ASSERT.
    return static_cast<CEmojiGifImageUI*>(window->Find(u"img"));
  }
  void TearDown() override {
    // Still null if the test did not open a window or opening it failed.
    if (window) DestroyWindow(window->GetHWND());
    window = nullptr;
    pt::test::PickerFixture::TearDown();
  }
  // The painted window's pixels, in window coordinates.
  pt::Image Shot() {
    // Marks the whole window for painting, so the shot shows the picture loaded last and not an
    // earlier paint.
    InvalidateRect(window->GetHWND(), nullptr, FALSE);
    return pt::test::UiImage(window->GetHWND());
  }
  pt::test::CLayoutTestWindow* window = nullptr;
};

TEST_F(EmojiGifImageTest, ThePictureComesFromTheSvgOrThePngBesideIt) {
  // Each file gets a width of its own (24, 10, 12 and 14), so the width in a row tells which file
  // was really loaded.
  WriteSvg("Emojis/caps.SVG", 24, 24);
  WritePng("Emojis/caps.png", 10, 10, kGreen);
  WritePng("Emojis/missing.png", 12, 12, kGreen);
  WriteText("Emojis/broken.svg", "<svg width='10'");
  WritePng("Emojis/broken.png", 14, 14, kGreen);
  WriteGif("Emojis/moving.gif", {10, 10, 10});
  struct Row {
    const char* name;
    const char* file;
    int result;
    bool svg;
    int width;
    size_t frames;
  } rows[] = {
      {"an extension in capitals is still an SVG", "Emojis/caps.SVG", 1, true, 24, 0},
      {"a missing SVG shows its PNG", "Emojis/missing.svg", 1, false, 12, 0},
      {"an unparsable SVG shows its PNG", "Emojis/broken.svg", 1, false, 14, 0},
      {"a GIF keeps its frames", "Emojis/moving.gif", 1, false, 4, 3},
      {"neither file", "Emojis/none.svg", 0, false, 0, 0},
  };
  CEmojiGifImageUI* image = OpenImage();
  ASSERT_NE(image, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one control, so their order counts: the last row fails right after the GIF
    // was loaded, and its zero width and zero frames show that a failed load drops the previous
    // picture.
    EXPECT_EQ(image->LoadImage(Windows(row.file).c_str(), nullptr), row.result);
    EXPECT_EQ(EmojiGifImageTestApi::IsSvgImage(*image), row.svg);
    EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, row.width);
    EXPECT_EQ(image->GetFrameCount(), row.frames);
  }
}

TEST_F(EmojiGifImageTest, APictureIsCentredInsideItsBoxAndNeverDrawnLarger) {
  WritePng("wide.png", 64, 32, kGreen);
  WritePng("small.png", 16, 16, kGreen);
  struct Row {
    const char* name;
    const char* file;
    // 64 x 32 is halved to 32 x 16 and starts at 10 + (32 - 16) / 2 = 18. 16 x 16 keeps its size
    // and starts at 18 both ways. Right and bottom lie one past the last drawn pixel.
    RECT drawn;  // window coordinates; the box is (10, 10)-(42, 42)
  } rows[] = {
      {"64 x 32 is drawn 32 x 16, centred vertically", "wide.png", {10, 18, 42, 34}},
      {"16 x 16 stays 16 x 16 in the centre", "small.png", {18, 18, 34, 34}},
  };
  CEmojiGifImageUI* image = OpenImage();
  ASSERT_NE(image, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(image->LoadImage(Windows(row.file).c_str(), nullptr), 1);
    pt::Image shot = Shot();
    ASSERT_FALSE(shot.Empty());
    // Compares red, green and blue only, as the alpha of a window's pixels need not match the
    // file's.
    auto inked = [&](int x, int y) { return (shot.Pixel(x, y) & 0xFFFFFF) == (kGreen & 0xFFFFFF); };
    EXPECT_TRUE(inked(row.drawn.left, row.drawn.top));
    EXPECT_TRUE(inked(row.drawn.right - 1, row.drawn.bottom - 1));
    // Each of these four points lies one pixel outside a corner already found green, so a picture
    // drawn even one pixel larger would be caught.
    EXPECT_FALSE(inked(row.drawn.left - 1, row.drawn.top)) << "left of the picture";
    EXPECT_FALSE(inked(row.drawn.left, row.drawn.top - 1)) << "above the picture";
    EXPECT_FALSE(inked(row.drawn.right, row.drawn.bottom - 1)) << "right of the picture";
    EXPECT_FALSE(inked(row.drawn.right - 1, row.drawn.bottom)) << "below the picture";
  }
}

TEST_F(EmojiGifImageTest, FittingKeepsTheProportionsAndFailsWithoutAPicture) {
  WritePng("wide.png", 64, 32, kGreen);
  WriteSvg("square.svg", 72, 72);
  CEmojiGifImageUI* image = OpenImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->SetImageSize(32, 32), 0) << "no picture yet";
  ASSERT_EQ(image->LoadImage(Windows("wide.png").c_str(), nullptr), 1);
  // The smaller of the two scales counts: 32/64 is 0.5 and 32/32 is 1, so 64 x 32 becomes 32 x 16.
  EXPECT_EQ(image->SetImageSize(32, 32), 1);
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, 32);
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cy, 16);
  // With false the proportions are given up and the picture takes exactly 20 x 30.
  EXPECT_EQ(image->FitImageToSize(20, 30, false), 1);
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, 20);
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cy, 30);
  // An SVG is drawn again at the size, not stretched from its first rendering.
  ASSERT_EQ(image->LoadImage(Windows("square.svg").c_str(), nullptr), 1);
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, 72);
  EXPECT_EQ(image->SetImageSize(32, 32), 1);
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, 32);
  EXPECT_TRUE(EmojiGifImageTestApi::IsSvgImage(*image));
}

TEST_F(EmojiGifImageTest, GifFramesOfVeryShortDelaysShowATenthOfASecond) {
  WriteGif("zero.gif", {0, 1, 0});
  CEmojiGifImageUI* image = OpenImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->LoadImage(Windows("zero.gif").c_str(), nullptr), 1);
  pt::testing::AdvanceClock(500);
  EXPECT_EQ(image->GetCurrentFrame(), 0u) << "still until played";
  image->Play();
  // Time is added step by step: 99 ms is still frame 0 and 100 ms frame 1, 199 ms still frame 1
  // and 200 ms frame 2, and at 300 ms the picture starts over at frame 0. Stopping 1 ms short pins
  // each change to the full tenth of a second.
  struct Step {
    unsigned ms;
    size_t frame;
  } steps[] = {{99, 0}, {1, 1}, {99, 1}, {1, 2}, {100, 0}};
  for (const Step& step : steps) {
    pt::testing::AdvanceClock(step.ms);
    EXPECT_EQ(image->GetCurrentFrame(), step.frame) << "after " << step.ms << " ms more";
  }
  image->Stop();
  EXPECT_EQ(image->GetCurrentFrame(), 0u);
}

TEST_F(EmojiGifImageTest, AButtonBehaviourNeverAnimates) {
  WriteGif("moving.gif", {10, 10});
  CEmojiGifImageUI* image = OpenImage(u"buttonbehavior=\"true\"");
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(EmojiGifImageTestApi::HasButtonBehavior(*image));
  ASSERT_EQ(image->LoadImage(Windows("moving.gif").c_str(), nullptr), 1);
  // Play() is called all the same, so it is the button behaviour that keeps frame 0 for the half
  // second.
  image->Play();
  pt::testing::AdvanceClock(500);
  EXPECT_EQ(image->GetCurrentFrame(), 0u);
  // Only the exact value turns it on.
  image->SetAttribute(u"buttonbehavior", u"TRUE");
  EXPECT_FALSE(EmojiGifImageTestApi::HasButtonBehavior(*image));
}

TEST_F(EmojiGifImageTest, ANewScaleDrawsTheSvgAgainAndAHiddenOneWaitsForItsPaint) {
  WriteSvg("square.svg", 72, 72);
  CEmojiGifImageUI* image = OpenImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->LoadImage(Windows("square.svg").c_str(), nullptr), 1);
  ASSERT_EQ(image->SetImageSize(32, 32), 1);
  // 144 is one and a half times 96, so the size of 32 set above becomes 48. The visible control
  // draws the SVG again at once and leaves nothing pending.
  window->pm.SetDPI(144);
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, 48) << "32 logical pixels at 150 %";
  EXPECT_FALSE(EmojiGifImageTestApi::IsReloadPending(*image));

  image->SetVisible(false);
  window->pm.SetDPI(96);
  EXPECT_TRUE(EmojiGifImageTestApi::IsReloadPending(*image));
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, 48)
      << "nothing drawn again while hidden";
  image->SetVisible(true);
  window->Layout();
  // Called for the painting it causes, its picture unused: the paint carries out the reload put
  // off while hidden, back to 32 pixels at 96.
  Shot();
  EXPECT_FALSE(EmojiGifImageTestApi::IsReloadPending(*image));
  EXPECT_EQ(EmojiGifImageTestApi::GetImagePixelSize(*image).cx, 32);
}

}  // namespace emoji_gif_image_test
