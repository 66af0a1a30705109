#include "skarn/TKImage.h"

#include <cstdint>
#include <span>
#include <string>

#include "win32/Win32.h"
#include "win32/WinRes.h"
#include "win32/gdi/Image.h"
#include "win32/Utf.h"

namespace Skarn {

CTKImage::~CTKImage() { Release(); }

BOOL CTKImage::LoadFromResource(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
  Release();
  if (!name || !*name || !type) return FALSE;
  HRSRC res = FindResourceW(instance, name, type);
  HGLOBAL global = res ? LoadResource(instance, res) : nullptr;
  const void* data = global ? LockResource(global) : nullptr;
  DWORD size = res ? SizeofResource(instance, res) : 0;
  if (!data || size == 0) return FALSE;
  std::span<const uint8_t> bytes(static_cast<const uint8_t*>(data), size);
  pt::Image image = pt::DecodeNamedPicture(pt::WideView(name), bytes);
  if (image.Empty()) {
    std::u16string line =
        u"Skarn: picture \"" + std::u16string(pt::WideView(name)) + u"\" cannot be decoded\n";
    OutputDebugStringW(line.c_str());
    return FALSE;
  }
  m_hBitmap = pt::BitmapFromImage(image);
  if (!m_hBitmap) return FALSE;
  m_nWidth = image.Width();
  m_nHeight = image.Height();
  m_bAlpha = image.HasAlpha();
  return TRUE;
}

BOOL CTKImage::FastRender(HDC hdc, const RECT& rc) const {
  if (!m_hBitmap || !hdc || rc.right <= rc.left || rc.bottom <= rc.top) return FALSE;
  HDC mem = CreateCompatibleDC(hdc);
  if (!mem) return FALSE;
  HGDIOBJ old = SelectObject(mem, m_hBitmap);
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, static_cast<BYTE>(m_bAlpha ? AC_SRC_ALPHA : 0)};
  BOOL ok = AlphaBlend(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, mem, 0, 0,
                       m_nWidth, m_nHeight, blend);
  SelectObject(mem, old);
  DeleteDC(mem);
  return ok;
}

void CTKImage::Release() {
  if (m_hBitmap) DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
  m_nWidth = m_nHeight = 0;
  m_bAlpha = true;
}

}  // namespace Skarn
