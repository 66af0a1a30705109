#include "skarn/TKImage.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinRes.h"
#include "win32/WinStream.h"
#include "win32/gdi/Gif.h"
#include "win32/gdi/GifAnimation.h"
#include "win32/gdi/Image.h"
#include "win32/gdi/Jpeg.h"

namespace Skarn {

namespace {

void LogImage(std::u16string_view what, std::u16string_view name) {
  std::u16string line =
      u"Skarn: picture \"" + std::u16string(name) + u"\" " + std::u16string(what) + u"\n";
  OutputDebugStringW(line.c_str());
}

// Logical units to pixels, to the nearest pixel.
int Scale(int v, int dpi) {
  int64_t n = int64_t{v} * dpi;
  return static_cast<int>(n >= 0 ? (n + 48) / 96 : (n - 48) / 96);
}

RECT ToPixels(const RECT& rc, int dpi) {
  if (dpi == 96) return rc;
  return {Scale(rc.left, dpi), Scale(rc.top, dpi), Scale(rc.right, dpi), Scale(rc.bottom, dpi)};
}

}  // namespace

// A picture read from a GIF: its frames, and whether InitGif made it animated.
struct CTKImage::Animation {
  std::unique_ptr<pt::GifAnimation> gif;
  bool prepared = false;  // InitGif found two frames or more
};

CTKImage::CTKImage() = default;

CTKImage::~CTKImage() { Release(); }

BOOL CTKImage::LoadFromResource(HINSTANCE instance, LPCWSTR name, LPCWSTR type) {
  Release();
  if (!name || !*name || !type) return FALSE;
  HRSRC res = FindResourceW(instance, name, type);
  HGLOBAL global = res ? LoadResource(instance, res) : nullptr;
  const void* data = global ? LockResource(global) : nullptr;
  DWORD size = res ? SizeofResource(instance, res) : 0;
  if (!data || size == 0) return FALSE;
  return LoadFromBytes(pt::WideView(name),
                       std::span<const uint8_t>(static_cast<const uint8_t*>(data), size));
}

BOOL CTKImage::LoadFromFile(LPCWSTR path) {
  Release();
  if (!path || !*path) return FALSE;
  std::vector<uint8_t> bytes;
  if (!pt::ReadPictureFile(pt::WideView(path), &bytes) || bytes.empty()) {
    LogImage(u"cannot be read", pt::WideView(path));
    return FALSE;
  }
  return LoadFromBytes(pt::WideView(path), bytes);
}

BOOL CTKImage::LoadFromStream(IStream* stream) {
  Release();
  if (!stream) return FALSE;
  ULARGE_INTEGER end = {};
  LARGE_INTEGER zero = {};
  if (FAILED(stream->Seek(zero, STREAM_SEEK_END, &end)) || end.QuadPart == 0 ||
      end.QuadPart > ULONG(-1) || FAILED(stream->Seek(zero, STREAM_SEEK_SET, nullptr)))
    return FALSE;
  std::vector<uint8_t> bytes(size_t(end.QuadPart));
  ULONG read = 0;
  if (FAILED(stream->Read(bytes.data(), ULONG(bytes.size()), &read)) || read != bytes.size())
    return FALSE;
  return LoadFromBytes(u"stream", bytes);
}

// A GIF shows its first composed frame until InitGif; anything else is decoded once.
BOOL CTKImage::LoadFromBytes(std::u16string_view name, std::span<const uint8_t> bytes) {
  if (pt::LooksLikeGif(bytes)) {
    auto animation = std::make_unique<Animation>();
    animation->gif = pt::GifAnimation::Create(bytes);
    const pt::Image* first = animation->gif ? &animation->gif->Frame(0) : nullptr;
    if (!first || first->Empty() || !(m_hBitmap = pt::BitmapFromImage(*first))) {
      LogImage(u"cannot be decoded as a GIF", name);
      return FALSE;
    }
    m_nWidth = first->Width();
    m_nHeight = first->Height();
    m_bAlpha = true;
    m_pAnimation = std::move(animation);
    return TRUE;
  }
  pt::Image image = pt::DecodeNamedPicture(name, bytes);
  if (image.Empty() || !(m_hBitmap = pt::BitmapFromImage(image))) {
    LogImage(u"cannot be decoded", name);
    return FALSE;
  }
  m_nWidth = image.Width();
  m_nHeight = image.Height();
  m_bAlpha = image.HasAlpha();
  return TRUE;
}

BOOL CTKImage::InitGif() {
  if (!m_pAnimation || !m_pAnimation->gif) return FALSE;
  m_pAnimation->prepared = m_pAnimation->gif->FrameCount() >= 2;
  m_pAnimation->gif->Stop();
  return m_pAnimation->prepared ? TRUE : FALSE;
}

bool CTKImage::IsGif() const { return m_pAnimation && m_pAnimation->prepared; }

int CTKImage::GetFrameCount() const {
  return IsGif() ? m_pAnimation->gif->FrameCount() : (IsNull() ? 0 : 1);
}

void CTKImage::Play() {
  if (IsGif()) m_pAnimation->gif->Play();
}

int CTKImage::GetAniActiveFrame() const { return IsGif() ? m_pAnimation->gif->Active() : 0; }

void CTKImage::Stop() {
  if (IsGif()) m_pAnimation->gif->Stop();
}

HBITMAP CTKImage::ActiveBitmap() {
  if (IsGif()) {
    if (HBITMAP frame = m_pAnimation->gif->ActiveBitmap()) return frame;
  }
  return m_hBitmap;
}

BOOL CTKImage::Draw(HDC hdc, const RECT& logical, bool smooth) {
  HBITMAP bitmap = ActiveBitmap();
  if (!bitmap || !hdc) return FALSE;
  int dpi = GetDeviceCaps(hdc, LOGPIXELSX);
  RECT rc = ToPixels(logical, dpi > 0 ? dpi : 96);
  if (rc.right <= rc.left || rc.bottom <= rc.top) return FALSE;
  HDC mem = CreateCompatibleDC(hdc);
  if (!mem) return FALSE;
  HGDIOBJ old = SelectObject(mem, bitmap);
  int mode = SetStretchBltMode(hdc, smooth ? HALFTONE : COLORONCOLOR);
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, static_cast<BYTE>(m_bAlpha ? AC_SRC_ALPHA : 0)};
  BOOL ok = AlphaBlend(hdc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, mem, 0, 0,
                       m_nWidth, m_nHeight, blend);
  if (mode) SetStretchBltMode(hdc, mode);
  SelectObject(mem, old);
  DeleteDC(mem);
  return ok;
}

BOOL CTKImage::Render(HDC hdc, const RECT& rc) { return Draw(hdc, rc, true); }

BOOL CTKImage::FastRender(HDC hdc, const RECT& rc) { return Draw(hdc, rc, false); }

BOOL CTKImage::ThumbnailImage(int logicalWidth, int logicalHeight) {
  if (IsNull() || logicalWidth < 1 || logicalHeight < 1) return FALSE;
  int dpi = static_cast<int>(GetDpiForSystem());
  return ScaleTo(std::max(1, Scale(logicalWidth, dpi)), std::max(1, Scale(logicalHeight, dpi)));
}

BOOL CTKImage::ResizeImage(int width, int height, int mode) {
  if (IsNull() || width < 1 || height < 1 || mode != 1) return FALSE;
  return ScaleTo(width, height);
}

BOOL CTKImage::ScaleTo(int width, int height) {
  if (!pt::WithinPixelBudget(width, height)) return FALSE;
  HBITMAP still = m_hBitmap;
  HDC src = CreateCompatibleDC(nullptr);
  HDC dst = CreateCompatibleDC(nullptr);
  HBITMAP reduced = dst ? CreateCompatibleBitmap(dst, width, height) : nullptr;
  BOOL ok = FALSE;
  if (src && reduced) {
    HGDIOBJ oldSrc = SelectObject(src, still);
    HGDIOBJ oldDst = SelectObject(dst, reduced);
    SetStretchBltMode(dst, HALFTONE);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ok = AlphaBlend(dst, 0, 0, width, height, src, 0, 0, m_nWidth, m_nHeight, blend);
    SelectObject(dst, oldDst);
    SelectObject(src, oldSrc);
  }
  if (src) DeleteDC(src);
  if (dst) DeleteDC(dst);
  if (!ok) {
    if (reduced) DeleteObject(reduced);
    return FALSE;
  }
  bool alpha = m_bAlpha;
  Release();
  m_hBitmap = reduced;
  m_nWidth = width;
  m_nHeight = height;
  m_bAlpha = alpha;
  return TRUE;
}

BOOL CTKImage::SaveToJpegFile(LPCWSTR path, int quality) {
  if (IsNull() || !path || !*path) return FALSE;
  const pt::Image image = pt::ImageFromBitmap(m_hBitmap);
  const std::vector<uint8_t> bytes = pt::EncodeJpeg(image, quality);
  if (bytes.empty()) return FALSE;
  return pt::WritePictureFile(pt::WideView(path), bytes) ? TRUE : FALSE;
}

BOOL CTKImage::ResizeToSuit2KVideo() {
  if (IsNull()) return FALSE;
  return FitWithin(1920, 1080);
}

BOOL CTKImage::ThumbnailImage(int logicalWidth, int logicalHeight, DuiLib::CControlUI* reference) {
  if (IsNull() || logicalWidth < 1 || logicalHeight < 1) return FALSE;
  const DuiLib::CPaintManagerUI* manager = reference ? reference->GetManager() : nullptr;
  const int dpi = manager ? manager->GetDPIObj()->GetDPI() : static_cast<int>(GetDpiForSystem());
  return FitWithin(std::max(1, Scale(logicalWidth, dpi)), std::max(1, Scale(logicalHeight, dpi)));
}

BOOL CTKImage::FitWithin(int maxWidth, int maxHeight) {
  if (m_nWidth <= maxWidth && m_nHeight <= maxHeight) return TRUE;
  // Whichever side is further over its limit sets the scale.
  int width = maxWidth, height = maxHeight;
  if (int64_t(m_nWidth) * maxHeight >= int64_t(m_nHeight) * maxWidth)
    height = int(std::max<int64_t>(1, int64_t(m_nHeight) * maxWidth / m_nWidth));
  else width = int(std::max<int64_t>(1, int64_t(m_nWidth) * maxHeight / m_nHeight));
  return ScaleTo(width, height);
}

BOOL CTKImage::SaveToPngFile(LPCWSTR path) {
  if (IsNull() || !path || !*path) return FALSE;
  const pt::Image image = pt::ImageFromBitmap(m_hBitmap);
  const std::vector<uint8_t> bytes = pt::EncodePng(image);
  if (bytes.empty()) return FALSE;
  return pt::WritePictureFile(pt::WideView(path), bytes) ? TRUE : FALSE;
}

BOOL CTKImage::LoadFromBitmap(HBITMAP bitmap) {
  Release();
  pt::Image image = pt::ImageFromBitmap(bitmap);
  if (image.Empty() || !(m_hBitmap = pt::BitmapFromImage(image))) return FALSE;
  m_nWidth = image.Width();
  m_nHeight = image.Height();
  m_bAlpha = image.HasAlpha();
  return TRUE;
}

HBITMAP CTKImage::GetBitmap(DWORD background) {
  HBITMAP source = ActiveBitmap();
  if (!source) return nullptr;
  pt::Image image = pt::ImageFromBitmap(source);
  if (image.Empty()) return nullptr;
  const uint32_t r = (background >> 16) & 0xFFu, g = (background >> 8) & 0xFFu,
                 b = background & 0xFFu;
  // The pixels are premultiplied: each channel is its own plus the background's share left.
  uint32_t* px = image.Pixels();
  const size_t count = static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height());
  for (size_t i = 0; i < count; ++i) {
    const uint32_t p = px[i], left = image.HasAlpha() ? 255 - (p >> 24) : 0;
    auto channel = [&](int shift, uint32_t under) {
      return std::min<uint32_t>(255, ((p >> shift) & 0xFFu) + (under * left + 127) / 255);
    };
    px[i] = 0xFF000000u | (channel(16, r) << 16) | (channel(8, g) << 8) | channel(0, b);
  }
  image.SetHasAlpha(false);
  return pt::BitmapFromImage(image);
}

void CTKImage::Release() {
  m_pAnimation.reset();
  if (m_hBitmap) DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
  m_nWidth = m_nHeight = 0;
  m_bAlpha = true;
}

}  // namespace Skarn
