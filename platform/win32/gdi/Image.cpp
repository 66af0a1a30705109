/*
 * Stores pixels, reads and writes picture files and keeps the pixel budget. The budget is one
 * process-wide atomic value; the Image constructor checks it before allocating and leaves the
 * image empty when the size is refused.
 */
#include "win32/gdi/Image.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "win32/Path.h"

namespace pt {

namespace {
std::atomic<uint64_t> g_budget{100'000'000};
}

uint64_t ImagePixelBudget() { return g_budget.load(); }
void SetImagePixelBudget(uint64_t pixels) { g_budget.store(pixels); }

bool ReadPictureFile(std::u16string_view path, std::vector<uint8_t>* bytes) {
  std::string native;
  if (!ResolvePath(path, &native)) return false;
  std::ifstream in(native, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WritePictureFile(std::u16string_view path, std::span<const uint8_t> bytes) {
  std::string native;
  if (!ResolvePath(path, &native)) return false;
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closed before the test so that an error in flushing the last bytes is seen too.
  out.close();
  return !out.fail();
}

bool WithinPixelBudget(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return false;
  // Divided rather than multiplied: two sides near the largest value would wrap.
  return static_cast<uint64_t>(width) <= ImagePixelBudget() / static_cast<uint64_t>(height);
}

Image::Image(int width, int height) {
  if (!WithinPixelBudget(width, height)) return;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, 0);
}

void Image::FindInk() {
  // Starts inside out so the first row with ink sets every edge; if none does, the result is an
  // empty rectangle.
  RECT ink{width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
    int left = 0;
    while (left < width_ && row[left] == 0) ++left;
    if (left == width_) continue;
    // No bound is needed, as the row is known to hold a nonzero pixel. A row 0, 5, 7, 0 gives left
    // 1 and right 3, the right edge being exclusive.
    int right = width_;
    while (row[right - 1] == 0) --right;
    ink.left = std::min<LONG>(ink.left, left);
    ink.right = std::max<LONG>(ink.right, right);
    ink.top = std::min<LONG>(ink.top, y);
    ink.bottom = y + 1;
  }
  ink_ = ink.left < ink.right ? ink : RECT{0, 0, 0, 0};
  inkKnown_ = true;
}

}  // namespace pt
