#pragma once
// The imaging component: COM objects over the stand-in's image layer. A decoder is made from a
// file name (PNG, JPEG, BMP and GIF); its frames are bitmap sources that format converters,
// scalers and flip-rotators wrap lazily, so pixels are produced only when CopyPixels asks for
// them and a scaler over a JPEG lets the decoder skip detail it would throw away. Metadata is
// read through query readers with the platform's query names and value types:
//   GIF container: "/logscrdesc/Width|Height" (VT_UI2), "/logscrdesc/GlobalColorTableFlag",
//     "/logscrdesc/SortFlag" (VT_BOOL), "/logscrdesc/ColorResolution",
//     "/logscrdesc/GlobalColorTableSize", "/logscrdesc/BackgroundColorIndex",
//     "/logscrdesc/PixelAspectRatio" (VT_UI1), "/logscrdesc/Signature",
//     "/appext/Application", "/appext/Data" (VT_UI1 | VT_VECTOR);
//   GIF frame: "/imgdesc/Left|Top|Width|Height" (VT_UI2), "/imgdesc/LocalColorTableFlag",
//     "/imgdesc/InterlaceFlag", "/imgdesc/SortFlag" (VT_BOOL), "/imgdesc/LocalColorTableSize"
//     (VT_UI1); with a graphic control extension "/grctlext/Disposal",
//     "/grctlext/TransparentColorIndex" (VT_UI1), "/grctlext/UserInputFlag",
//     "/grctlext/TransparencyFlag" (VT_BOOL), "/grctlext/Delay" (VT_UI2, hundredths);
//   JPEG frame and its fast metadata encoder's writer: "/app1/ifd/{ushort=274}" (VT_UI2).
// A name the picture does not carry answers WINCODEC_ERR_PROPERTYNOTFOUND.

#include "win32/WinBase.h"
#include "win32/WinCom.h"
#include "win32/WinTypes.h"

// ---- error codes ---------------------------------------------------------------------
#define WINCODEC_ERR_WRONGSTATE ((HRESULT)0x88982F04L)
#define WINCODEC_ERR_VALUEOUTOFRANGE ((HRESULT)0x88982F05L)
#define WINCODEC_ERR_UNKNOWNIMAGEFORMAT ((HRESULT)0x88982F07L)
#define WINCODEC_ERR_NOTINITIALIZED ((HRESULT)0x88982F0CL)
#define WINCODEC_ERR_PROPERTYNOTFOUND ((HRESULT)0x88982F40L)
#define WINCODEC_ERR_PALETTEUNAVAILABLE ((HRESULT)0x88982F45L)
#define WINCODEC_ERR_COMPONENTNOTFOUND ((HRESULT)0x88982F50L)
#define WINCODEC_ERR_IMAGESIZEOUTOFRANGE ((HRESULT)0x88982F51L)
#define WINCODEC_ERR_BADIMAGE ((HRESULT)0x88982F60L)
#define WINCODEC_ERR_BADHEADER ((HRESULT)0x88982F61L)
#define WINCODEC_ERR_FRAMEMISSING ((HRESULT)0x88982F62L)
#define WINCODEC_ERR_BADSTREAMDATA ((HRESULT)0x88982F70L)
#define WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT ((HRESULT)0x88982F80L)
#define WINCODEC_ERR_UNSUPPORTEDOPERATION ((HRESULT)0x88982F81L)
#define WINCODEC_ERR_INSUFFICIENTBUFFER ((HRESULT)0x88982F8CL)
#define WINCODEC_ERR_INVALIDQUERYREQUEST ((HRESULT)0x88982F90L)

// ---- class, interface, container and pixel-format ids ----------------------------------
typedef GUID WICPixelFormatGUID;
typedef const GUID& REFWICPixelFormatGUID;
typedef UINT32 WICColor;  // 0xAARRGGBB, not premultiplied

inline constexpr CLSID CLSID_WICImagingFactory = {
    0xCACAF262, 0x9370, 0x4615, {0xA1, 0x3B, 0x9F, 0x55, 0x39, 0xDA, 0x4C, 0x0A}};
inline constexpr CLSID CLSID_WICImagingFactory2 = {
    0x317D06E8, 0x5F24, 0x433D, {0xBD, 0xF7, 0x79, 0xCE, 0x68, 0xD8, 0xAB, 0xC2}};

inline constexpr IID IID_IWICImagingFactory = {
    0xEC5EC8A9, 0xC395, 0x4314, {0x9C, 0x77, 0x54, 0xD7, 0xA9, 0x35, 0xFF, 0x70}};
inline constexpr IID IID_IWICBitmapSource = {
    0x00000120, 0xA8F2, 0x4877, {0xBA, 0x0A, 0xFD, 0x2B, 0x66, 0x45, 0xFB, 0x94}};
inline constexpr IID IID_IWICFormatConverter = {
    0x00000301, 0xA8F2, 0x4877, {0xBA, 0x0A, 0xFD, 0x2B, 0x66, 0x45, 0xFB, 0x94}};
inline constexpr IID IID_IWICBitmapScaler = {
    0x00000302, 0xA8F2, 0x4877, {0xBA, 0x0A, 0xFD, 0x2B, 0x66, 0x45, 0xFB, 0x94}};
inline constexpr IID IID_IWICPalette = {
    0x00000040, 0xA8F2, 0x4877, {0xBA, 0x0A, 0xFD, 0x2B, 0x66, 0x45, 0xFB, 0x94}};
inline constexpr IID IID_IWICBitmapFlipRotator = {
    0x5009834F, 0x2D6A, 0x41CE, {0x9E, 0x1B, 0x17, 0xC5, 0xAF, 0xF7, 0xA7, 0x82}};
inline constexpr IID IID_IWICBitmapDecoder = {
    0x9EDDE9E7, 0x8DEE, 0x47EA, {0x99, 0xDF, 0xE6, 0xFA, 0xF2, 0xED, 0x44, 0xBF}};
inline constexpr IID IID_IWICBitmapFrameDecode = {
    0x3B16811B, 0x6A43, 0x4EC9, {0xA8, 0x13, 0x3D, 0x93, 0x0C, 0x13, 0xB9, 0x40}};
inline constexpr IID IID_IWICMetadataQueryReader = {
    0x30989668, 0xE1C9, 0x4597, {0xB3, 0x95, 0x45, 0x8E, 0xED, 0xB8, 0x08, 0xDF}};
inline constexpr IID IID_IWICMetadataQueryWriter = {
    0xA721791A, 0x0DEF, 0x4D06, {0xBD, 0x91, 0x21, 0x18, 0xBF, 0x1D, 0xB1, 0x0B}};
inline constexpr IID IID_IWICFastMetadataEncoder = {
    0xB84E2C09, 0x78C9, 0x4AC4, {0x8B, 0xD3, 0x52, 0x4A, 0xE1, 0x66, 0x3A, 0x2F}};

inline constexpr GUID GUID_ContainerFormatBmp = {
    0x0AF1D87E, 0xFCFE, 0x4188, {0xBD, 0xEB, 0xA7, 0x90, 0x64, 0x71, 0xCB, 0xE3}};
inline constexpr GUID GUID_ContainerFormatPng = {
    0x1B7CFAF4, 0x713F, 0x473C, {0xBB, 0xCD, 0x61, 0x37, 0x42, 0x5F, 0xAE, 0xAF}};
inline constexpr GUID GUID_ContainerFormatJpeg = {
    0x19E4A5AA, 0x5662, 0x4FC5, {0xA0, 0xC0, 0x17, 0x58, 0x02, 0x8E, 0x10, 0x57}};
inline constexpr GUID GUID_ContainerFormatGif = {
    0x1F8A5601, 0x7D4D, 0x4CBD, {0x9C, 0x82, 0x1B, 0xC8, 0xD4, 0xEE, 0xB9, 0xA5}};

// The pixel formats the stand-in's sources produce or convert to.
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat8bppIndexed = {
    0x6FDDC324, 0x4E03, 0x4BFE, {0xB1, 0x85, 0x3D, 0x77, 0x76, 0x8D, 0xC9, 0x04}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat24bppBGR = {
    0x6FDDC324, 0x4E03, 0x4BFE, {0xB1, 0x85, 0x3D, 0x77, 0x76, 0x8D, 0xC9, 0x0C}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppBGR = {
    0x6FDDC324, 0x4E03, 0x4BFE, {0xB1, 0x85, 0x3D, 0x77, 0x76, 0x8D, 0xC9, 0x0E}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppBGRA = {
    0x6FDDC324, 0x4E03, 0x4BFE, {0xB1, 0x85, 0x3D, 0x77, 0x76, 0x8D, 0xC9, 0x0F}};
inline constexpr WICPixelFormatGUID GUID_WICPixelFormat32bppPBGRA = {
    0x6FDDC324, 0x4E03, 0x4BFE, {0xB1, 0x85, 0x3D, 0x77, 0x76, 0x8D, 0xC9, 0x10}};

// ---- enumerations ----------------------------------------------------------------------
enum WICDecodeOptions : int {
  WICDecodeMetadataCacheOnDemand = 0,
  WICDecodeMetadataCacheOnLoad = 1,
};

enum WICBitmapDitherType : int {
  WICBitmapDitherTypeNone = 0,
  WICBitmapDitherTypeSolid = 0,
  WICBitmapDitherTypeOrdered4x4 = 1,
  WICBitmapDitherTypeOrdered8x8 = 2,
  WICBitmapDitherTypeOrdered16x16 = 3,
  WICBitmapDitherTypeSpiral4x4 = 4,
  WICBitmapDitherTypeSpiral8x8 = 5,
  WICBitmapDitherTypeDualSpiral4x4 = 6,
  WICBitmapDitherTypeDualSpiral8x8 = 7,
  WICBitmapDitherTypeErrorDiffusion = 8,
};

enum WICBitmapPaletteType : int {
  WICBitmapPaletteTypeCustom = 0,
  WICBitmapPaletteTypeMedianCut = 1,
  WICBitmapPaletteTypeFixedBW = 2,
  WICBitmapPaletteTypeFixedGray256 = 0x0B,
};

enum WICBitmapInterpolationMode : int {
  WICBitmapInterpolationModeNearestNeighbor = 0,
  WICBitmapInterpolationModeLinear = 1,
  WICBitmapInterpolationModeCubic = 2,
  WICBitmapInterpolationModeFant = 3,
  WICBitmapInterpolationModeHighQualityCubic = 4,
};

// Rotations are clockwise; a flip applies before the rotation when both are asked for.
enum WICBitmapTransformOptions : int {
  WICBitmapTransformRotate0 = 0,
  WICBitmapTransformRotate90 = 0x1,
  WICBitmapTransformRotate180 = 0x2,
  WICBitmapTransformRotate270 = 0x3,
  WICBitmapTransformFlipHorizontal = 0x8,
  WICBitmapTransformFlipVertical = 0x10,
};

typedef struct WICRect {
  INT X;
  INT Y;
  INT Width;
  INT Height;
} WICRect;

// ---- interfaces ------------------------------------------------------------------------
struct IWICPalette : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE InitializeCustom(WICColor* pColors, UINT cCount) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetColorCount(UINT* pcCount) = 0;
  // Copies up to cCount colours; *pcActualColors tells how many the palette holds.
  virtual HRESULT STDMETHODCALLTYPE GetColors(UINT cCount, WICColor* pColors,
                                              UINT* pcActualColors) = 0;
  virtual HRESULT STDMETHODCALLTYPE HasAlpha(BOOL* pfHasAlpha) = 0;

 protected:
  ~IWICPalette() = default;
};

struct IWICBitmapSource : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetSize(UINT* puiWidth, UINT* puiHeight) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPixelFormat(WICPixelFormatGUID* pPixelFormat) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetResolution(double* pDpiX, double* pDpiY) = 0;
  virtual HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette* pIPalette) = 0;
  // Rows top down; prc null means the whole source. cbStride must hold a row of the
  // rectangle and cbBufferSize every row of it.
  virtual HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize,
                                               BYTE* pbBuffer) = 0;

 protected:
  ~IWICBitmapSource() = default;
};

struct IWICMetadataQueryReader : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetContainerFormat(GUID* pguidContainerFormat) = 0;
  // The value under a query name; the caller clears it with PropVariantClear.
  virtual HRESULT STDMETHODCALLTYPE GetMetadataByName(LPCWSTR wzName, PROPVARIANT* pvarValue) = 0;

 protected:
  ~IWICMetadataQueryReader() = default;
};

struct IWICMetadataQueryWriter : IWICMetadataQueryReader {
  virtual HRESULT STDMETHODCALLTYPE SetMetadataByName(LPCWSTR wzName,
                                                      const PROPVARIANT* pvarValue) = 0;
  virtual HRESULT STDMETHODCALLTYPE RemoveMetadataByName(LPCWSTR wzName) = 0;

 protected:
  ~IWICMetadataQueryWriter() = default;
};

struct IWICFastMetadataEncoder : IUnknown {
  // The stand-in writes no file back: Commit fails with WINCODEC_ERR_UNSUPPORTEDOPERATION.
  virtual HRESULT STDMETHODCALLTYPE Commit() = 0;
  virtual HRESULT STDMETHODCALLTYPE
  GetMetadataQueryWriter(IWICMetadataQueryWriter** ppIMetadataQueryWriter) = 0;

 protected:
  ~IWICFastMetadataEncoder() = default;
};

struct IWICBitmapFrameDecode : IWICBitmapSource {
  virtual HRESULT STDMETHODCALLTYPE
  GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader) = 0;

 protected:
  ~IWICBitmapFrameDecode() = default;
};

struct IWICBitmapDecoder : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetContainerFormat(GUID* pguidContainerFormat) = 0;
  // The global colour table of a GIF; other formats have no palette.
  virtual HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette* pIPalette) = 0;
  // Only a GIF has a container reader; other formats answer
  // WINCODEC_ERR_UNSUPPORTEDOPERATION.
  virtual HRESULT STDMETHODCALLTYPE
  GetMetadataQueryReader(IWICMetadataQueryReader** ppIMetadataQueryReader) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFrameCount(UINT* pCount) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFrame(UINT index,
                                             IWICBitmapFrameDecode** ppIBitmapFrame) = 0;

 protected:
  ~IWICBitmapDecoder() = default;
};

struct IWICFormatConverter : IWICBitmapSource {
  virtual HRESULT STDMETHODCALLTYPE Initialize(IWICBitmapSource* pISource,
                                               REFWICPixelFormatGUID dstFormat,
                                               WICBitmapDitherType dither, IWICPalette* pIPalette,
                                               double alphaThresholdPercent,
                                               WICBitmapPaletteType paletteTranslate) = 0;
  virtual HRESULT STDMETHODCALLTYPE CanConvert(REFWICPixelFormatGUID srcPixelFormat,
                                               REFWICPixelFormatGUID dstPixelFormat,
                                               BOOL* pfCanConvert) = 0;

 protected:
  ~IWICFormatConverter() = default;
};

struct IWICBitmapScaler : IWICBitmapSource {
  virtual HRESULT STDMETHODCALLTYPE Initialize(IWICBitmapSource* pISource, UINT uiWidth,
                                               UINT uiHeight, WICBitmapInterpolationMode mode) = 0;

 protected:
  ~IWICBitmapScaler() = default;
};

struct IWICBitmapFlipRotator : IWICBitmapSource {
  virtual HRESULT STDMETHODCALLTYPE Initialize(IWICBitmapSource* pISource,
                                               WICBitmapTransformOptions options) = 0;

 protected:
  ~IWICBitmapFlipRotator() = default;
};

struct IWICImagingFactory : IUnknown {
  // pguidVendor is a preference only (null: none); dwDesiredAccess must include GENERIC_READ.
  virtual HRESULT STDMETHODCALLTYPE CreateDecoderFromFilename(LPCWSTR wzFilename,
                                                              const GUID* pguidVendor,
                                                              DWORD dwDesiredAccess,
                                                              WICDecodeOptions metadataOptions,
                                                              IWICBitmapDecoder** ppIDecoder) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreatePalette(IWICPalette** ppIPalette) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateFormatConverter(IWICFormatConverter** ppIFormatConverter) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateBitmapScaler(IWICBitmapScaler** ppIBitmapScaler) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateBitmapFlipRotator(IWICBitmapFlipRotator** ppIBitmapFlipRotator) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateFastMetadataEncoderFromFrameDecode(
      IWICBitmapFrameDecode* pIFrameDecoder, IWICFastMetadataEncoder** ppIFastEncoder) = 0;

 protected:
  ~IWICImagingFactory() = default;
};
