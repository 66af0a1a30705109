#pragma once
// Picture files for tests, written by real encoders: JPEGs with an EXIF orientation in an
// APP1 marker, and GIFs built frame by frame from a description (rectangles, colours, delays,
// disposal, transparency, the loop extension). Damaged files are made by cutting these.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "win32/gdi/Image.h"

namespace pt::testing {

// A picture whose four quarters tell every flip and rotation apart: red top left, green top
// right, blue bottom left, white bottom right (opaque).
Image QuarteredPicture(int width, int height);

// The picture as a JPEG (opaque; alpha ignored) of the given quality; with an EXIF block
// holding the orientation when it is not 0. Empty when encoding fails.
std::vector<uint8_t> JpegBytes(const Image& picture, int orientation = 0, int quality = 90);
// A quartered picture of that size as a JPEG.
std::vector<uint8_t> JpegBytes(int width, int height, int orientation = 0, int quality = 90);

struct GifFrameSpec {
  int left = 0;
  int top = 0;
  int width = 1;
  int height = 1;
  std::vector<uint32_t> localColors;  // 0xRRGGBB; empty: the frame uses the global table
  std::vector<uint8_t> indices;       // width x height; empty: every pixel is `fill`
  int fill = 0;
  bool interlaced = false;
  // The graphic control extension before the frame.
  bool control = true;
  int delay = 0;  // hundredths of a second
  int disposal = 0;
  int transparentIndex = -1;  // -1: no transparency
};

struct GifSpec {
  int width = 1;
  int height = 1;
  std::vector<uint32_t> globalColors;  // 0xRRGGBB; empty: no global table
  int backgroundIndex = 0;
  int loopCount = -1;  // -1: no loop extension; 0 loops forever
  std::vector<GifFrameSpec> frames;
};

// The GIF the description gives; empty when the encoder refuses it. A frame may reach past
// the logical screen (the descriptor is written as given).
std::vector<uint8_t> GifBytes(const GifSpec& spec);

// The sizes JPEG pixels were decoded at lately (the last 16, oldest first), and forgetting
// them: a scaler over a JPEG shows here whether it asked for a reduced decode.
std::vector<std::pair<int, int>> RecentJpegDecodeSizes();
void ClearJpegDecodeSizes();

// Writes bytes to a native path; false on failure.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace pt::testing
