// The JPEG orientation reader over any bytes, as the imaging component reads it from a
// picture file before anything is decoded: it walks the markers and the EXIF directory and
// answers 0 or a value from 1 to 8, reading nothing outside the bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "win32/gdi/Jpeg.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pt::fuzz::DataRoot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int orientation = pt::JpegOrientation(std::span<const uint8_t>(data, size));
  PTUI_FUZZ_CHECK(orientation >= 0 && orientation <= 8,
                  "orientation " + std::to_string(orientation) + " is 0 or an EXIF value");
  pt::fuzz::EndInput();
  return 0;
}
