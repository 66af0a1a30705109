// The image layer over any bytes, as the paint manager feeds it a picture resource: SVG text
// is rendered, everything else decoded. Bytes give an image within the pixel budget or an
// empty one with a reason; nothing is allocated beyond the budget. The budget is small here
// so that a run spends its time in the decoders rather than in filling large pictures.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "win32/gdi/Image.h"

namespace {

constexpr uint64_t kBudget = 1 << 20;

bool LooksLikeSvg(std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) {
    if (b == ' ' || b == '\t' || b == '\r' || b == '\n') continue;
    return b == '<';
  }
  return false;
}

void CheckImage(const pt::Image& image, pt::ImageError error, const char* what) {
  if (image.Empty()) {
    PTUI_FUZZ_CHECK(error != pt::ImageError::None,
                    std::string(what) + ": an empty image has a reason");
    return;
  }
  PTUI_FUZZ_CHECK(error == pt::ImageError::None,
                  std::string(what) + ": an image comes without an error");
  PTUI_FUZZ_CHECK(
      static_cast<uint64_t>(image.Width()) * static_cast<uint64_t>(image.Height()) <= kBudget,
      std::string(what) + ": the image keeps to the budget");
  // Every pixel is there to read.
  uint32_t sum = 0;
  for (int y = 0; y < image.Height(); y += 7) sum += image.Pixel(image.Width() - 1, y);
  (void)sum;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pt::fuzz::DataRoot();
  pt::SetImagePixelBudget(kBudget);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  std::span<const uint8_t> bytes(data, size);
  pt::ImageError error = pt::ImageError::None;
  if (LooksLikeSvg(bytes)) {
    int width = 0, height = 0;
    pt::SvgSize(bytes, &width, &height);
    pt::Image own = pt::RenderSvg(bytes, 0, 0, &error);
    CheckImage(own, error, "SVG at its own size");
    pt::Image given = pt::RenderSvg(bytes, 64, 48, &error);
    CheckImage(given, error, "SVG at a given size");
  } else {
    pt::Image decoded = pt::DecodeImage(bytes, &error);
    CheckImage(decoded, error, "decoded");
  }
  pt::fuzz::EndInput();
  return 0;
}
