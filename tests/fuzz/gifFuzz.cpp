// The GIF decoder over any bytes, as a decoder made from a chat picture's file feeds it: it
// gives frames within the pixel budget, each with as many indices as its rectangle holds, or
// nothing with a reason. Each frame is then made into pixels and composed on the screen,
// which must hold for any rectangle, disposal and transparency the file claims.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "win32/gdi/Gif.h"
#include "win32/gdi/Image.h"

namespace {

constexpr uint64_t kBudget = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pt::fuzz::DataRoot();
  pt::SetImagePixelBudget(kBudget);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  pt::ImageError error = pt::ImageError::None;
  auto gif = pt::DecodeGif(std::span<const uint8_t>(data, size), &error);
  if (!gif) {
    PTUI_FUZZ_CHECK(error != pt::ImageError::None, "a refused GIF has a reason");
    pt::fuzz::EndInput();
    return 0;
  }
  PTUI_FUZZ_CHECK(error == pt::ImageError::None, "a decoded GIF comes without an error");
  PTUI_FUZZ_CHECK(!gif->frames.empty(), "a decoded GIF has a frame");
  PTUI_FUZZ_CHECK(pt::WithinPixelBudget(gif->screenWidth, gif->screenHeight),
                  "the screen keeps to the budget");
  uint64_t total = 0;
  for (const pt::GifFrame& frame : gif->frames) {
    const uint64_t area = uint64_t(frame.width) * uint64_t(frame.height);
    PTUI_FUZZ_CHECK(frame.indices.size() == area, "a frame holds one index per pixel");
    PTUI_FUZZ_CHECK(frame.disposal >= 0 && frame.disposal <= 7, "disposal is a 3-bit field");
    total += area;
  }
  PTUI_FUZZ_CHECK(total <= kBudget, "all frames together keep to the budget");
  pt::GifComposer composer(gif);
  for (size_t i = 0; i < gif->frames.size(); ++i) {
    pt::Image pixels = pt::GifFramePixels(*gif, i);
    PTUI_FUZZ_CHECK(pixels.Width() == gif->frames[i].width, "frame pixels have its width");
    const pt::Image& screen = composer.Frame(i);
    PTUI_FUZZ_CHECK(screen.Width() == gif->screenWidth, "the composed screen has its width");
  }
  composer.Frame(0);
  pt::fuzz::EndInput();
  return 0;
}
