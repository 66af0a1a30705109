/*
 * Parses an SVG directly from the global memory block behind a COM stream.
 */
#include "chat/input/SvgStream.h"

#include "win32/Win32.h"
#include "win32/WinStream.h"

DuiLib::TSVGImage* LoadSvgFromStream(IStream* stream) {
  if (!stream) return nullptr;
  HGLOBAL memory = nullptr;
  // The handle stays the stream's own, so it is locked and unlocked here but not freed.
  if (FAILED(::GetHGlobalFromStream(stream, &memory)) || !memory) return nullptr;
  const SIZE_T size = ::GlobalSize(memory);
  if (size == 0) return nullptr;
  const void* bytes = ::GlobalLock(memory);
  if (!bytes) return nullptr;
  DuiLib::TSVGImage* svg = DuiLib::CRenderEngine::SVGFromData(bytes, size);
  ::GlobalUnlock(memory);
  return svg;
}
