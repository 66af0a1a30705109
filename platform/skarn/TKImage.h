#pragma once
// The library's picture object: a picture read from a resource library by name and type
// ("TKIMGRES") or from a file, kept as a bitmap of its own size and drawn into rectangles.
// A GIF read from a file can also animate: InitGif prepares its frames and Play moves the
// active frame on by the time passed on the one clock.
//
// One object is used by one thread at a time (its owner locks around it when a worker
// animates it); different objects may be used on different threads at once.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "win32/WinTypes.h"

struct IStream;

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib

namespace Skarn {

class CTKImage {
 public:
  CTKImage();
  ~CTKImage();
  CTKImage(const CTKImage&) = delete;
  CTKImage& operator=(const CTKImage&) = delete;

  // Reads the named resource of the library `instance` (PNG, JPEG, BMP or SVG). What was
  // held before is released first; FALSE (and an empty picture) when the resource is
  // missing or cannot be decoded.
  BOOL LoadFromResource(HINSTANCE instance, LPCWSTR name, LPCWSTR type);
  // Reads a picture file (PNG, JPEG, BMP, SVG or GIF; a GIF shows its first frame until
  // InitGif). What was held before is released first; FALSE, logged, when the file is
  // missing, empty, damaged or over the pixel budget.
  BOOL LoadFromFile(LPCWSTR path);
  // Reads a picture (PNG, JPEG, BMP or SVG) from the whole stream, from its start; the
  // stream's position ends past what was read. What was held before is released first;
  // FALSE without a stream, for an empty or unreadable one, or bytes that cannot be decoded.
  BOOL LoadFromStream(IStream* stream);
  bool IsNull() const { return m_hBitmap == nullptr; }
  int GetImageWidth() const { return m_nWidth; }
  int GetImageHeight() const { return m_nHeight; }

  // Prepares the frames of a picture read from a GIF file. TRUE when it has two frames or
  // more; then IsGif answers true and frame 0 is active. FALSE for any other picture.
  BOOL InitGif();
  bool IsGif() const;
  int GetFrameCount() const;
  // Moves the active frame on by the time since the previous Play (the first Play after
  // InitGif or Stop only starts the count). A frame stays for its delay; delays under
  // 20 ms count as 100 ms, as viewers show such files. Loops forever.
  void Play();
  int GetAniActiveFrame() const;
  // Back to frame 0; the next Play starts counting again.
  void Stop();

  // Draw the active frame (the still picture when not animated) stretched into rc, given in
  // logical units of the DC (scaled by its DPI), blending by its alpha; FALSE when empty. Both
  // smooth here; callers pick FastRender for large pictures, where a native library trades quality
  // for speed.
  BOOL Render(HDC hdc, const RECT& rc);
  BOOL FastRender(HDC hdc, const RECT& rc);

  // Reduces the picture to width x height, in logical units of the system DPI (a GIF keeps
  // its first frame and stops being animated). FALSE, unchanged, for an empty picture or a
  // size below 1.
  BOOL ThumbnailImage(int width, int height);
  // Reduces a picture larger than width x height logical units of the reference control's
  // DPI (the system DPI without one), keeping its aspect, to the largest size within them
  // (each side at least 1 pixel); one that fits is kept as it is. FALSE, unchanged, for an
  // empty picture, a size below 1 or when the reduction fails.
  BOOL ThumbnailImage(int width, int height, DuiLib::CControlUI* reference);
  // Scales the picture to width x height pixels (mode 1: smoothly; the only mode served, any
  // other is FALSE); a GIF keeps its first frame. FALSE, unchanged, for an empty picture or a
  // size below 1.
  BOOL ResizeImage(int width, int height, int mode);
  // Reduces a picture wider than 1920 or higher than 1080 pixels, keeping its aspect, to the
  // largest size within 1920 x 1080 (each side at least 1 pixel); one that fits is kept as it
  // is. FALSE, unchanged, for an empty picture or when the reduction fails.
  BOOL ResizeToSuit2KVideo();
  // Writes the still picture as a PNG file over what the file held; FALSE for an empty
  // picture or a file that cannot be written.
  BOOL SaveToPngFile(LPCWSTR path);
  // Writes the still picture as a JPEG file of the quality (0 to 100) over what the file
  // held; FALSE for an empty picture or a file that cannot be written.
  BOOL SaveToJpegFile(LPCWSTR path, int quality);

  // Frees the picture; the object may load again.
  void Release();

 private:
  struct Animation;
  BOOL LoadFromBytes(std::u16string_view name, std::span<const uint8_t> bytes);
  BOOL Draw(HDC hdc, const RECT& rc, bool smooth);
  HBITMAP ActiveBitmap();
  // The still picture scaled to width x height pixels in place of what was held.
  BOOL ScaleTo(int width, int height);
  // Reduced to the largest size within maxWidth x maxHeight pixels keeping its aspect; kept
  // when it fits.
  BOOL FitWithin(int maxWidth, int maxHeight);

  HBITMAP m_hBitmap = nullptr;
  int m_nWidth = 0;
  int m_nHeight = 0;
  bool m_bAlpha = true;
  std::unique_ptr<Animation> m_pAnimation;

  // Pictures handed over as bitmaps (the clipboard's)
 public:
  // Keeps a copy of the bitmap, which stays the caller's; what was held before is released
  // first. FALSE (and an empty picture) for a handle that is no bitmap.
  BOOL LoadFromBitmap(HBITMAP bitmap);
  // The picture's own bitmap (its first frame); null when empty. It stays the picture's.
  HBITMAP GetHBitmap() const { return m_hBitmap; }
  // A new bitmap of the picture's size, the caller's to delete: the active frame laid over
  // the background colour (0xAARRGGBB, taken as opaque), so it can be copied without
  // blending onto a surface of that colour. Null when empty.
  HBITMAP GetBitmap(DWORD background);
};

}  // namespace Skarn
