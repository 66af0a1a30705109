/*
 * Holds one decoded picture and flattens it onto a solid colour on request. Pixels are 32-bit
 * words with alpha in the top byte, then red, green and blue, the colours already multiplied by
 * alpha.
 */
#include "skarn/KPImage.h"

#include <cstdint>
#include <vector>

#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/gdi/Image.h"

namespace Skarn {

CKPImage::CKPImage() = default;

CKPImage::~CKPImage() = default;

BOOL CKPImage::Load(LPCWSTR path) {
  m_pImage.reset();
  std::vector<uint8_t> bytes;
  if (!path || !*path || !pt::ReadPictureFile(pt::WideView(path), &bytes) || bytes.empty())
    return FALSE;
  pt::Image image = pt::DecodeImage(bytes);
  if (image.Empty()) {
    OutputDebugStringA("CKPImage: the picture cannot be decoded");
    return FALSE;
  }
  m_pImage = std::make_unique<pt::Image>(std::move(image));
  return TRUE;
}

bool CKPImage::IsNull() const { return !m_pImage; }

int CKPImage::GetWidth() const { return m_pImage ? m_pImage->Width() : 0; }

int CKPImage::GetHeight() const { return m_pImage ? m_pImage->Height() : 0; }

HBITMAP CKPImage::GetHBITMAP(COLORREF background) const {
  if (!m_pImage) return nullptr;
  pt::Image composed(m_pImage->Width(), m_pImage->Height());
  if (composed.Empty()) return nullptr;
  // Unpacked in the order red, green, blue to match the shifts 16, 8 and 0 below; a COLORREF keeps
  // red in its lowest byte.
  const uint32_t under[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
  const size_t count = size_t(composed.Width()) * size_t(composed.Height());
  const uint32_t* from = m_pImage->Pixels();
  uint32_t* to = composed.Pixels();
  for (size_t i = 0; i < count; ++i) {
    // Premultiplied: the picture's channel plus what its alpha leaves of the background.
    const uint32_t p = from[i];
    const uint32_t left = 255 - (p >> 24);
    uint32_t out = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
      const int shift = 16 - 8 * c;
      // Adding 127 rounds the division to the nearest value. For 0x80808080 over white, left is
      // 127 and each channel is 128 + (255 * 127 + 127) / 255 = 128 + 127 = 255.
      const uint32_t v = ((p >> shift) & 0xFF) + (under[c] * left + 127) / 255;
      // The cap matters when a colour exceeds its alpha: a sum above 255 would spill into the next
      // channel.
      out |= (v > 255 ? 255 : v) << shift;
    }
    to[i] = out;
  }
  composed.SetHasAlpha(false);
  return pt::BitmapFromImage(composed);
}

}  // namespace Skarn
