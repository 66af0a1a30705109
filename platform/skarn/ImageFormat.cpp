/*
 * Judges a file by its first bytes through the image layer's signature test. Nothing is decoded,
 * so a picture damaged further on still passes.
 */
#include "skarn/ImageFormat.h"

#include <cstdint>
#include <span>

#include "win32/Win32.h"
#include "win32/gdi/Image.h"

namespace Skarn {

namespace {

// Enough for the longest signature (PNG's eight bytes) with room to spare.
constexpr DWORD kHeadBytes = 16;

}  // namespace

BOOL IsImageFileFormatSupported(LPCWSTR path) {
  if (!path || !*path) return FALSE;
  // Sharing writes lets this open a file that another program still has open for writing.
  HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  uint8_t head[kHeadBytes] = {};
  DWORD read = 0;
  const BOOL ok = ::ReadFile(file, head, kHeadBytes, &read, nullptr);
  ::CloseHandle(file);
  if (!ok) return FALSE;
  // Only the bytes actually read count; an empty file gives an empty span.
  return pt::SniffImageFormat(std::span<const uint8_t>(head, read)) != pt::ImageFormat::Unknown
             ? TRUE
             : FALSE;
}

}  // namespace Skarn
