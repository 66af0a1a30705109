#pragma once
// What the stand-in's bitmap sources share behind their COM faces: each renders its whole
// picture as premultiplied ARGB on demand, and may render it smaller when the caller needs no
// more detail (a JPEG frame decodes at a reduced DCT scale), so a chain of wrappers does its
// work once, at the last CopyPixels, at the size the chain ends with.

#include "win32/WinCodec.h"
#include "win32/gdi/Image.h"
#include "win32/wic/ComObject.h"

namespace pt::wic {

class Source {
 public:
  // The picture at its own size, or, when atLeastWidth and atLeastHeight are not 0, at any
  // size between those and its own that it can make for less (proportions kept).
  virtual HRESULT Render(UINT atLeastWidth, UINT atLeastHeight, Image* out) = 0;

 protected:
  ~Source() = default;
};

// The private face of the stand-in's sources; a source made elsewhere has none.
inline constexpr IID IID_PtWicSource = {
    0x5D1F0C2A, 0x6B3E, 0x4C11, {0x9A, 0x7E, 0x2F, 0x41, 0x0B, 0x83, 0xD6, 0x10}};

// Renders any source: the stand-in's own through Render, others through CopyPixels when they
// give 32bpp BGRA or PBGRA.
HRESULT RenderSource(IWICBitmapSource* source, UINT atLeastWidth, UINT atLeastHeight, Image* out);

// Copies a rectangle of a premultiplied picture into a caller's buffer as 32bpp PBGRA, or as
// BGRA with the alpha taken out.
HRESULT CopyImagePixels(const Image& image, bool premultiplied, const WICRect* prc, UINT cbStride,
                        UINT cbBufferSize, BYTE* pbBuffer);

// The checks every CopyPixels makes: a rectangle inside width x height (the whole when null),
// a stride holding a row of bytesPerPixel pixels and a buffer holding every row.
HRESULT CheckCopy(UINT width, UINT height, UINT bytesPerPixel, const WICRect* prc, UINT cbStride,
                  UINT cbBufferSize, const BYTE* pbBuffer, WICRect* rect);

// Makes palettes and a palette from a colour list.
HRESULT CreatePalette(IWICPalette** ppIPalette);
HRESULT FillPalette(IWICPalette* palette, const std::vector<uint32_t>& colors);

// Bitmap-source objects of the factory.
HRESULT CreateFormatConverter(IWICFormatConverter** pp);
HRESULT CreateBitmapScaler(IWICBitmapScaler** pp);
HRESULT CreateBitmapFlipRotator(IWICBitmapFlipRotator** pp);

// Decoding (Decoder.cpp).
HRESULT CreateDecoderFromFilename(LPCWSTR wzFilename, DWORD dwDesiredAccess,
                                  WICDecodeOptions metadataOptions, IWICBitmapDecoder** ppIDecoder);
HRESULT CreateFastMetadataEncoder(IWICBitmapFrameDecode* frame, IWICFastMetadataEncoder** pp);

}  // namespace pt::wic
