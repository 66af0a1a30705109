#pragma once
// A picture file read for handing on as a bitmap, as copying a picture to the clipboard
// does: the picture is kept as decoded, and each bitmap asked for is made anew over the
// background the caller gives.

#include <memory>

#include "win32/WinTypes.h"

namespace pt {
class Image;
}

namespace Skarn {

class CKPImage {
 public:
  CKPImage();
  ~CKPImage();
  CKPImage(const CKPImage&) = delete;
  CKPImage& operator=(const CKPImage&) = delete;

  // Reads a PNG, JPEG, BMP or GIF file (a GIF's first frame) with the image layer CTKImage
  // reads with. What was held before is let go first; FALSE, and empty, when the file is
  // missing, damaged, of another kind or over the pixel budget.
  BOOL Load(LPCWSTR path);
  bool IsNull() const;
  int GetWidth() const;
  int GetHeight() const;
  // A new opaque 32-bit bitmap of the picture blended over `background`, which the caller
  // deletes with DeleteObject; null when empty.
  HBITMAP GetHBITMAP(COLORREF background) const;

 private:
  std::unique_ptr<pt::Image> m_pImage;
};

}  // namespace Skarn
