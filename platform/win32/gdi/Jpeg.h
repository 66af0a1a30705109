#pragma once
// JPEG beside the general decoder: the EXIF orientation read from the markers without
// decoding a pixel, and decoding at a reduced DCT scale (1/2, 1/4, 1/8) when the caller needs
// no more than a given size, which costs a fraction of a full decode.

#include <cstdint>
#include <span>
#include <vector>

#include "win32/gdi/Image.h"

namespace pt {

// The EXIF orientation (tag 274 of the first image directory), 1 to 8; 0 when the bytes are
// no JPEG, carry no EXIF block or no such tag, or the block is damaged.
int JpegOrientation(std::span<const uint8_t> bytes);

// The picture's stored size from its frame header; false when it cannot be read.
bool JpegSize(std::span<const uint8_t> bytes, int* width, int* height);

// The size a decode at the smallest DCT scale whose result still covers minWidth x minHeight
// gives (the full size when either is 0 or the full size is needed).
bool JpegScaledSize(std::span<const uint8_t> bytes, int minWidth, int minHeight, int* width,
                    int* height);

// Decodes the stored pixels (no orientation applied) at that scale, opaque. Empty with the
// reason when the bytes are damaged or the decoded size is over the budget.
Image DecodeJpeg(std::span<const uint8_t> bytes, int minWidth = 0, int minHeight = 0,
                 ImageError* error = nullptr);

// The image as a baseline JPEG (colour, 4:2:0) at a quality of 0 to 100 (clamped; 0 counts
// as 1); transparent pixels lose their alpha and keep their straight colour. Empty for an
// empty image.
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality);

// The sizes of the most recent pixel decodes (the last 16, oldest first), so tests can tell a
// reduced decode from a full one; the hooks in testing/ImageFiles.h read and clear it.
struct JpegDecodeSize {
  int width;
  int height;
};
std::vector<JpegDecodeSize> RecentJpegDecodes();
void ClearRecentJpegDecodes();

}  // namespace pt
