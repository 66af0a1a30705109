#pragma once
// Pictures made at test time: a PNG of any size that stays small as a file, so a test can
// hand the image layer a picture claiming far more pixels than its budget.

#include <cstdint>
#include <string>
#include <vector>

namespace pt::test {

// A complete, valid PNG of width x height pixels of one colour (1-bit grey). A picture of
// 12000 x 12000 is some 20 KB.
std::vector<uint8_t> SolidPng(uint32_t width, uint32_t height);

// A GIF of width x height whose two frames, red then green, show 100 ms each.
std::vector<uint8_t> TwoFrameGif(int width, int height);

// Standard base64 of bytes, as a data: URL carries them.
std::string Base64(const std::vector<uint8_t>& bytes);

}  // namespace pt::test
