#include "win32/gdi/Font.h"

#include <algorithm>

namespace pt {

LOGFONTW MakeLogFont(std::u16string_view face, int pixelHeight, int weight) {
  LOGFONTW lf{};
  lf.lfHeight = -pixelHeight;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  size_t n = std::min<size_t>(face.size(), LF_FACESIZE - 1);
  std::copy_n(face.data(), n, lf.lfFaceName);
  lf.lfFaceName[n] = 0;
  return lf;
}

LOGFONTW DefaultGuiLogFont() { return MakeLogFont(u"Segoe UI", 12); }

}  // namespace pt
