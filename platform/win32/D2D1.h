#pragma once
// The hardware-independent 2D drawing interface on the stand-in's one drawing surface. A DC
// render target bound to a DC draws on that DC's surface (window, memory bitmap or recording
// surface), offset to the bound rectangle and clipped to it; a compatible render target draws
// into its own bitmap's raster surface. Every draw is a display item in device pixels
// (images with their exact source and destination, clears, clips, filled and stroked paths),
// painted with cairo where the surface has pixels.
//
// As on the platform, drawing calls return nothing: a failed call or one outside
// BeginDraw/EndDraw puts the target in an error state that the next EndDraw reports, and the
// rest of that pass draws nothing. Resources made by a render target (bitmaps, brushes) may
// be used on it and on the targets made compatible with it; geometries belong to their
// factory. Sizes and coordinates are device-independent pixels (1/96 inch), converted at the
// target's DPI; bitmaps count their pixels against the image pixel budget.

#include "win32/WinCom.h"
#include "win32/WinGdi.h"

typedef unsigned int UINT32;
typedef unsigned long long UINT64;

// Defined by the imaging component's header.
struct IWICBitmapSource;

// ---- results ---------------------------------------------------------------------------
#define D2DERR_WRONG_STATE ((HRESULT)0x88990001L)
#define D2DERR_NOT_INITIALIZED ((HRESULT)0x88990002L)
#define D2DERR_UNSUPPORTED_OPERATION ((HRESULT)0x88990003L)
#define D2DERR_INVALID_CALL ((HRESULT)0x8899000AL)
#define D2DERR_RECREATE_TARGET ((HRESULT)0x8899000CL)
#define D2DERR_MAX_TEXTURE_SIZE_EXCEEDED ((HRESULT)0x8899000FL)
#define D2DERR_BAD_NUMBER ((HRESULT)0x88990011L)
#define D2DERR_WRONG_FACTORY ((HRESULT)0x88990012L)
#define D2DERR_WRONG_RESOURCE_DOMAIN ((HRESULT)0x88990015L)
#define D2DERR_PUSH_POP_UNBALANCED ((HRESULT)0x88990016L)
#define D2DERR_UNSUPPORTED_PIXEL_FORMAT ((HRESULT)0x88982F80L)

// ---- enumerations ----------------------------------------------------------------------
enum D2D1_FACTORY_TYPE : int {
  D2D1_FACTORY_TYPE_SINGLE_THREADED = 0,
  D2D1_FACTORY_TYPE_MULTI_THREADED = 1,
};

enum D2D1_DEBUG_LEVEL : int {
  D2D1_DEBUG_LEVEL_NONE = 0,
  D2D1_DEBUG_LEVEL_ERROR = 1,
  D2D1_DEBUG_LEVEL_WARNING = 2,
  D2D1_DEBUG_LEVEL_INFORMATION = 3,
};

enum DXGI_FORMAT : int {
  DXGI_FORMAT_UNKNOWN = 0,
  DXGI_FORMAT_R8G8B8A8_UNORM = 28,
  DXGI_FORMAT_B8G8R8A8_UNORM = 87,
};

enum D2D1_ALPHA_MODE : int {
  D2D1_ALPHA_MODE_UNKNOWN = 0,
  D2D1_ALPHA_MODE_PREMULTIPLIED = 1,
  D2D1_ALPHA_MODE_STRAIGHT = 2,
  D2D1_ALPHA_MODE_IGNORE = 3,
};

enum D2D1_RENDER_TARGET_TYPE : int {
  D2D1_RENDER_TARGET_TYPE_DEFAULT = 0,
  D2D1_RENDER_TARGET_TYPE_SOFTWARE = 1,
  D2D1_RENDER_TARGET_TYPE_HARDWARE = 2,
};

enum D2D1_RENDER_TARGET_USAGE : int {
  D2D1_RENDER_TARGET_USAGE_NONE = 0,
  D2D1_RENDER_TARGET_USAGE_FORCE_BITMAP_REMOTING = 1,
  D2D1_RENDER_TARGET_USAGE_GDI_COMPATIBLE = 2,
};

enum D2D1_FEATURE_LEVEL : int {
  D2D1_FEATURE_LEVEL_DEFAULT = 0,
  D2D1_FEATURE_LEVEL_9 = 0x9100,
  D2D1_FEATURE_LEVEL_10 = 0xA000,
};

enum D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS : int {
  D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE = 0,
  D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_GDI_COMPATIBLE = 1,
};

enum D2D1_BITMAP_INTERPOLATION_MODE : int {
  D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR = 0,
  D2D1_BITMAP_INTERPOLATION_MODE_LINEAR = 1,
};

enum D2D1_ANTIALIAS_MODE : int {
  D2D1_ANTIALIAS_MODE_PER_PRIMITIVE = 0,
  D2D1_ANTIALIAS_MODE_ALIASED = 1,
};

enum D2D1_EXTEND_MODE : int {
  D2D1_EXTEND_MODE_CLAMP = 0,
  D2D1_EXTEND_MODE_WRAP = 1,
  D2D1_EXTEND_MODE_MIRROR = 2,
};

enum D2D1_FILL_MODE : int {
  D2D1_FILL_MODE_ALTERNATE = 0,
  D2D1_FILL_MODE_WINDING = 1,
};

enum D2D1_FIGURE_BEGIN : int {
  D2D1_FIGURE_BEGIN_FILLED = 0,
  D2D1_FIGURE_BEGIN_HOLLOW = 1,
};

enum D2D1_FIGURE_END : int {
  D2D1_FIGURE_END_OPEN = 0,
  D2D1_FIGURE_END_CLOSED = 1,
};

enum D2D1_SWEEP_DIRECTION : int {
  D2D1_SWEEP_DIRECTION_COUNTER_CLOCKWISE = 0,
  D2D1_SWEEP_DIRECTION_CLOCKWISE = 1,
};

enum D2D1_ARC_SIZE : int {
  D2D1_ARC_SIZE_SMALL = 0,
  D2D1_ARC_SIZE_LARGE = 1,
};

// ---- records ---------------------------------------------------------------------------
typedef UINT64 D2D1_TAG;

struct D2D1_FACTORY_OPTIONS {
  D2D1_DEBUG_LEVEL debugLevel;
};

struct D2D1_PIXEL_FORMAT {
  DXGI_FORMAT format;
  D2D1_ALPHA_MODE alphaMode;
};

struct D2D1_POINT_2F {
  FLOAT x;
  FLOAT y;
};

struct D2D1_POINT_2U {
  UINT32 x;
  UINT32 y;
};

struct D2D1_SIZE_F {
  FLOAT width;
  FLOAT height;
};

struct D2D1_SIZE_U {
  UINT32 width;
  UINT32 height;
};

struct D2D1_RECT_F {
  FLOAT left;
  FLOAT top;
  FLOAT right;
  FLOAT bottom;
};

struct D2D1_RECT_U {
  UINT32 left;
  UINT32 top;
  UINT32 right;
  UINT32 bottom;
};

// Straight (not premultiplied) colour, each component 0..1.
struct D2D1_COLOR_F {
  FLOAT r;
  FLOAT g;
  FLOAT b;
  FLOAT a;
};

struct D2D1_MATRIX_3X2_F {
  FLOAT _11, _12;
  FLOAT _21, _22;
  FLOAT _31, _32;
};

struct D2D1_RENDER_TARGET_PROPERTIES {
  D2D1_RENDER_TARGET_TYPE type;
  D2D1_PIXEL_FORMAT pixelFormat;
  FLOAT dpiX;  // 0 and 0: the primary screen's DPI
  FLOAT dpiY;
  D2D1_RENDER_TARGET_USAGE usage;
  D2D1_FEATURE_LEVEL minLevel;
};

struct D2D1_BITMAP_PROPERTIES {
  D2D1_PIXEL_FORMAT pixelFormat;
  FLOAT dpiX;  // 0 and 0: 96
  FLOAT dpiY;
};

struct D2D1_BRUSH_PROPERTIES {
  FLOAT opacity;
  D2D1_MATRIX_3X2_F transform;
};

struct D2D1_BITMAP_BRUSH_PROPERTIES {
  D2D1_EXTEND_MODE extendModeX;
  D2D1_EXTEND_MODE extendModeY;
  D2D1_BITMAP_INTERPOLATION_MODE interpolationMode;
};

// An elliptic arc from the current point to point, on an ellipse of radii size turned by
// rotationAngle degrees.
struct D2D1_ARC_SEGMENT {
  D2D1_POINT_2F point;
  D2D1_SIZE_F size;
  FLOAT rotationAngle;
  D2D1_SWEEP_DIRECTION sweepDirection;
  D2D1_ARC_SIZE arcSize;
};

// ---- interface ids ---------------------------------------------------------------------
inline constexpr IID IID_ID2D1Factory = {
    0x06152247, 0x6f50, 0x465a, {0x92, 0x45, 0x11, 0x8b, 0xfd, 0x3b, 0x60, 0x07}};
inline constexpr IID IID_ID2D1Resource = {
    0x2cd90691, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1Image = {
    0x65019f75, 0x8da2, 0x497c, {0xb3, 0x2c, 0xdf, 0xa3, 0x4e, 0x48, 0xed, 0xe6}};
inline constexpr IID IID_ID2D1Bitmap = {
    0xa2296057, 0xea42, 0x4099, {0x98, 0x3b, 0x53, 0x9f, 0xb6, 0x50, 0x54, 0x26}};
inline constexpr IID IID_ID2D1Brush = {
    0x2cd906a8, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1SolidColorBrush = {
    0x2cd906a9, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1BitmapBrush = {
    0x2cd906aa, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1StrokeStyle = {
    0x2cd9069d, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1Geometry = {
    0x2cd906a1, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1PathGeometry = {
    0x2cd906a5, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1SimplifiedGeometrySink = {
    0x2cd9069e, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1GeometrySink = {
    0x2cd9069f, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1RenderTarget = {
    0x2cd90694, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1BitmapRenderTarget = {
    0x2cd90695, 0x12e2, 0x11dc, {0x9f, 0xed, 0x00, 0x11, 0x43, 0xa0, 0x55, 0xf9}};
inline constexpr IID IID_ID2D1DCRenderTarget = {
    0x1c51bc64, 0xde61, 0x46fd, {0x98, 0x99, 0x63, 0xa5, 0xd8, 0xf0, 0x39, 0x50}};

// ---- interfaces ------------------------------------------------------------------------
struct ID2D1Factory;

struct ID2D1Resource : IUnknown {
  virtual void STDMETHODCALLTYPE GetFactory(ID2D1Factory** factory) const = 0;

 protected:
  ~ID2D1Resource() = default;
};

struct ID2D1Image : ID2D1Resource {
 protected:
  ~ID2D1Image() = default;
};

struct ID2D1Bitmap : ID2D1Image {
  virtual D2D1_SIZE_F STDMETHODCALLTYPE GetSize() const = 0;
  virtual D2D1_SIZE_U STDMETHODCALLTYPE GetPixelSize() const = 0;
  virtual D2D1_PIXEL_FORMAT STDMETHODCALLTYPE GetPixelFormat() const = 0;
  virtual void STDMETHODCALLTYPE GetDpi(FLOAT* dpiX, FLOAT* dpiY) const = 0;
  // Copies a rectangle of pixels (null: all) to destPoint (null: 0, 0). The bitmaps must have
  // the same format; the rectangle must lie inside both.
  virtual HRESULT STDMETHODCALLTYPE CopyFromBitmap(const D2D1_POINT_2U* destPoint,
                                                   ID2D1Bitmap* bitmap,
                                                   const D2D1_RECT_U* srcRect) = 0;
  // Rows of premultiplied 32-bit pixels, pitch bytes apart, into dstRect (null: all).
  virtual HRESULT STDMETHODCALLTYPE CopyFromMemory(const D2D1_RECT_U* dstRect, const void* srcData,
                                                   UINT32 pitch) = 0;

 protected:
  ~ID2D1Bitmap() = default;
};

struct ID2D1Brush : ID2D1Resource {
  virtual void STDMETHODCALLTYPE SetOpacity(FLOAT opacity) = 0;
  virtual FLOAT STDMETHODCALLTYPE GetOpacity() const = 0;

 protected:
  ~ID2D1Brush() = default;
};

struct ID2D1SolidColorBrush : ID2D1Brush {
  virtual void STDMETHODCALLTYPE SetColor(const D2D1_COLOR_F* color) = 0;
  virtual D2D1_COLOR_F STDMETHODCALLTYPE GetColor() const = 0;
  void SetColor(const D2D1_COLOR_F& color) { SetColor(&color); }

 protected:
  ~ID2D1SolidColorBrush() = default;
};

// Paints its bitmap with the bitmap's top-left at the target's origin, repeated or extended
// beyond the bitmap as the extend modes say.
struct ID2D1BitmapBrush : ID2D1Brush {
  virtual void STDMETHODCALLTYPE SetExtendModeX(D2D1_EXTEND_MODE extendModeX) = 0;
  virtual void STDMETHODCALLTYPE SetExtendModeY(D2D1_EXTEND_MODE extendModeY) = 0;
  virtual void STDMETHODCALLTYPE
  SetInterpolationMode(D2D1_BITMAP_INTERPOLATION_MODE interpolationMode) = 0;
  virtual void STDMETHODCALLTYPE SetBitmap(ID2D1Bitmap* bitmap) = 0;
  virtual D2D1_EXTEND_MODE STDMETHODCALLTYPE GetExtendModeX() const = 0;
  virtual D2D1_EXTEND_MODE STDMETHODCALLTYPE GetExtendModeY() const = 0;
  virtual D2D1_BITMAP_INTERPOLATION_MODE STDMETHODCALLTYPE GetInterpolationMode() const = 0;
  virtual void STDMETHODCALLTYPE GetBitmap(ID2D1Bitmap** bitmap) const = 0;

 protected:
  ~ID2D1BitmapBrush() = default;
};

// Not made by this subset; drawing calls take null.
struct ID2D1StrokeStyle : ID2D1Resource {
 protected:
  ~ID2D1StrokeStyle() = default;
};

struct ID2D1Geometry : ID2D1Resource {
  // The rectangle around the geometry's points (worldTransform must be null).
  virtual HRESULT STDMETHODCALLTYPE GetBounds(const D2D1_MATRIX_3X2_F* worldTransform,
                                              D2D1_RECT_F* bounds) const = 0;

 protected:
  ~ID2D1Geometry() = default;
};

struct ID2D1SimplifiedGeometrySink : IUnknown {
  virtual void STDMETHODCALLTYPE SetFillMode(D2D1_FILL_MODE fillMode) = 0;
  virtual void STDMETHODCALLTYPE BeginFigure(D2D1_POINT_2F startPoint,
                                             D2D1_FIGURE_BEGIN figureBegin) = 0;
  virtual void STDMETHODCALLTYPE AddLines(const D2D1_POINT_2F* points, UINT32 pointsCount) = 0;
  virtual void STDMETHODCALLTYPE EndFigure(D2D1_FIGURE_END figureEnd) = 0;
  // Ends the writing: the geometry is usable from here on. Fails when a figure is still open
  // or a call before was out of order.
  virtual HRESULT STDMETHODCALLTYPE Close() = 0;

 protected:
  ~ID2D1SimplifiedGeometrySink() = default;
};

struct ID2D1GeometrySink : ID2D1SimplifiedGeometrySink {
  virtual void STDMETHODCALLTYPE AddLine(D2D1_POINT_2F point) = 0;
  virtual void STDMETHODCALLTYPE AddArc(const D2D1_ARC_SEGMENT* arc) = 0;
  void AddArc(const D2D1_ARC_SEGMENT& arc) { AddArc(&arc); }

 protected:
  ~ID2D1GeometrySink() = default;
};

struct ID2D1PathGeometry : ID2D1Geometry {
  // Once per geometry: a second call fails with D2DERR_WRONG_STATE.
  virtual HRESULT STDMETHODCALLTYPE Open(ID2D1GeometrySink** geometrySink) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSegmentCount(UINT32* count) const = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFigureCount(UINT32* count) const = 0;

 protected:
  ~ID2D1PathGeometry() = default;
};

struct ID2D1BitmapRenderTarget;

struct ID2D1RenderTarget : ID2D1Resource {
  virtual HRESULT STDMETHODCALLTYPE CreateBitmap(D2D1_SIZE_U size, const void* srcData,
                                                 UINT32 pitch,
                                                 const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                                 ID2D1Bitmap** bitmap) = 0;
  // The source's pixels, which must be 32bppPBGRA (or 32bppBGR, alpha ignored); null
  // properties take the source's format and 96 DPI.
  virtual HRESULT STDMETHODCALLTYPE CreateBitmapFromWicBitmap(
      IWICBitmapSource* wicBitmapSource, const D2D1_BITMAP_PROPERTIES* bitmapProperties,
      ID2D1Bitmap** bitmap) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreateBitmapBrush(
      ID2D1Bitmap* bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES* bitmapBrushProperties,
      const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1BitmapBrush** bitmapBrush) = 0;
  virtual HRESULT STDMETHODCALLTYPE
  CreateSolidColorBrush(const D2D1_COLOR_F* color, const D2D1_BRUSH_PROPERTIES* brushProperties,
                        ID2D1SolidColorBrush** solidColorBrush) = 0;
  // A target of desiredSize (null: this target's size) at this target's DPI, sharing this
  // target's resources; its pixels count against the image pixel budget.
  virtual HRESULT STDMETHODCALLTYPE CreateCompatibleRenderTarget(
      const D2D1_SIZE_F* desiredSize, const D2D1_SIZE_U* desiredPixelSize,
      const D2D1_PIXEL_FORMAT* desiredFormat, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options,
      ID2D1BitmapRenderTarget** bitmapRenderTarget) = 0;
  virtual void STDMETHODCALLTYPE DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush,
                                              FLOAT strokeWidth = 1.0f,
                                              ID2D1StrokeStyle* strokeStyle = nullptr) = 0;
  virtual void STDMETHODCALLTYPE FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush,
                                              ID2D1Brush* opacityBrush = nullptr) = 0;
  // destinationRectangle null: the bitmap's size at the origin; sourceRectangle null: the
  // whole bitmap (in the bitmap's device-independent pixels).
  virtual void STDMETHODCALLTYPE DrawBitmap(
      ID2D1Bitmap* bitmap, const D2D1_RECT_F* destinationRectangle = nullptr, FLOAT opacity = 1.0f,
      D2D1_BITMAP_INTERPOLATION_MODE interpolationMode = D2D1_BITMAP_INTERPOLATION_MODE_LINEAR,
      const D2D1_RECT_F* sourceRectangle = nullptr) = 0;
  // Translations and positive scales; a turned, skewed or mirrored transform is not served
  // (the next draw fails with D2DERR_UNSUPPORTED_OPERATION).
  virtual void STDMETHODCALLTYPE SetTransform(const D2D1_MATRIX_3X2_F* transform) = 0;
  virtual void STDMETHODCALLTYPE GetTransform(D2D1_MATRIX_3X2_F* transform) const = 0;
  virtual void STDMETHODCALLTYPE PushAxisAlignedClip(const D2D1_RECT_F* clipRect,
                                                     D2D1_ANTIALIAS_MODE antialiasMode) = 0;
  virtual void STDMETHODCALLTYPE PopAxisAlignedClip() = 0;
  // Every pixel inside the clips in force to the colour (null: transparent black).
  virtual void STDMETHODCALLTYPE Clear(const D2D1_COLOR_F* clearColor = nullptr) = 0;
  virtual void STDMETHODCALLTYPE BeginDraw() = 0;
  // Ends the pass (also when it fails) and reports the first failure inside it.
  virtual HRESULT STDMETHODCALLTYPE EndDraw(D2D1_TAG* tag1 = nullptr, D2D1_TAG* tag2 = nullptr) = 0;
  virtual D2D1_PIXEL_FORMAT STDMETHODCALLTYPE GetPixelFormat() const = 0;
  virtual void STDMETHODCALLTYPE SetDpi(FLOAT dpiX, FLOAT dpiY) = 0;
  virtual void STDMETHODCALLTYPE GetDpi(FLOAT* dpiX, FLOAT* dpiY) const = 0;
  virtual D2D1_SIZE_F STDMETHODCALLTYPE GetSize() const = 0;
  virtual D2D1_SIZE_U STDMETHODCALLTYPE GetPixelSize() const = 0;

  // The platform's convenience forms.
  HRESULT CreateBitmap(D2D1_SIZE_U size, const void* srcData, UINT32 pitch,
                       const D2D1_BITMAP_PROPERTIES& bitmapProperties, ID2D1Bitmap** bitmap) {
    return CreateBitmap(size, srcData, pitch, &bitmapProperties, bitmap);
  }
  HRESULT CreateBitmap(D2D1_SIZE_U size, const D2D1_BITMAP_PROPERTIES& bitmapProperties,
                       ID2D1Bitmap** bitmap) {
    return CreateBitmap(size, nullptr, 0, &bitmapProperties, bitmap);
  }
  HRESULT CreateBitmapFromWicBitmap(IWICBitmapSource* wicBitmapSource,
                                    const D2D1_BITMAP_PROPERTIES& bitmapProperties,
                                    ID2D1Bitmap** bitmap) {
    return CreateBitmapFromWicBitmap(wicBitmapSource, &bitmapProperties, bitmap);
  }
  HRESULT CreateBitmapFromWicBitmap(IWICBitmapSource* wicBitmapSource, ID2D1Bitmap** bitmap) {
    return CreateBitmapFromWicBitmap(wicBitmapSource, nullptr, bitmap);
  }
  HRESULT CreateBitmapBrush(ID2D1Bitmap* bitmap, ID2D1BitmapBrush** bitmapBrush) {
    return CreateBitmapBrush(bitmap, nullptr, nullptr, bitmapBrush);
  }
  HRESULT CreateBitmapBrush(ID2D1Bitmap* bitmap,
                            const D2D1_BITMAP_BRUSH_PROPERTIES& bitmapBrushProperties,
                            ID2D1BitmapBrush** bitmapBrush) {
    return CreateBitmapBrush(bitmap, &bitmapBrushProperties, nullptr, bitmapBrush);
  }
  HRESULT CreateBitmapBrush(ID2D1Bitmap* bitmap,
                            const D2D1_BITMAP_BRUSH_PROPERTIES& bitmapBrushProperties,
                            const D2D1_BRUSH_PROPERTIES& brushProperties,
                            ID2D1BitmapBrush** bitmapBrush) {
    return CreateBitmapBrush(bitmap, &bitmapBrushProperties, &brushProperties, bitmapBrush);
  }
  HRESULT CreateSolidColorBrush(const D2D1_COLOR_F& color, ID2D1SolidColorBrush** brush) {
    return CreateSolidColorBrush(&color, nullptr, brush);
  }
  HRESULT CreateSolidColorBrush(const D2D1_COLOR_F& color,
                                const D2D1_BRUSH_PROPERTIES& brushProperties,
                                ID2D1SolidColorBrush** brush) {
    return CreateSolidColorBrush(&color, &brushProperties, brush);
  }
  HRESULT CreateCompatibleRenderTarget(ID2D1BitmapRenderTarget** target) {
    return CreateCompatibleRenderTarget(nullptr, nullptr, nullptr,
                                        D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE, target);
  }
  HRESULT CreateCompatibleRenderTarget(D2D1_SIZE_F desiredSize, ID2D1BitmapRenderTarget** target) {
    return CreateCompatibleRenderTarget(&desiredSize, nullptr, nullptr,
                                        D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE, target);
  }
  HRESULT CreateCompatibleRenderTarget(D2D1_SIZE_F desiredSize, D2D1_SIZE_U desiredPixelSize,
                                       ID2D1BitmapRenderTarget** target) {
    return CreateCompatibleRenderTarget(&desiredSize, &desiredPixelSize, nullptr,
                                        D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE, target);
  }
  HRESULT CreateCompatibleRenderTarget(D2D1_SIZE_F desiredSize, D2D1_SIZE_U desiredPixelSize,
                                       D2D1_PIXEL_FORMAT desiredFormat,
                                       ID2D1BitmapRenderTarget** target) {
    return CreateCompatibleRenderTarget(&desiredSize, &desiredPixelSize, &desiredFormat,
                                        D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_NONE, target);
  }
  void DrawBitmap(
      ID2D1Bitmap* bitmap, const D2D1_RECT_F& destinationRectangle, FLOAT opacity = 1.0f,
      D2D1_BITMAP_INTERPOLATION_MODE interpolationMode = D2D1_BITMAP_INTERPOLATION_MODE_LINEAR,
      const D2D1_RECT_F* sourceRectangle = nullptr) {
    DrawBitmap(bitmap, &destinationRectangle, opacity, interpolationMode, sourceRectangle);
  }
  void DrawBitmap(ID2D1Bitmap* bitmap, const D2D1_RECT_F& destinationRectangle, FLOAT opacity,
                  D2D1_BITMAP_INTERPOLATION_MODE interpolationMode,
                  const D2D1_RECT_F& sourceRectangle) {
    DrawBitmap(bitmap, &destinationRectangle, opacity, interpolationMode, &sourceRectangle);
  }
  void SetTransform(const D2D1_MATRIX_3X2_F& transform) { SetTransform(&transform); }
  void PushAxisAlignedClip(const D2D1_RECT_F& clipRect, D2D1_ANTIALIAS_MODE antialiasMode) {
    PushAxisAlignedClip(&clipRect, antialiasMode);
  }
  void Clear(const D2D1_COLOR_F& clearColor) { Clear(&clearColor); }

 protected:
  ~ID2D1RenderTarget() = default;
};

struct ID2D1BitmapRenderTarget : ID2D1RenderTarget {
  // The bitmap the target draws into (the same object at every call, with a reference added).
  virtual HRESULT STDMETHODCALLTYPE GetBitmap(ID2D1Bitmap** bitmap) = 0;

 protected:
  ~ID2D1BitmapRenderTarget() = default;
};

struct ID2D1DCRenderTarget : ID2D1RenderTarget {
  // Draws from the next BeginDraw on onto the DC, with the target's origin at subRect's
  // top-left and nothing outside subRect; the DC's clip applies too.
  virtual HRESULT STDMETHODCALLTYPE BindDC(HDC hDC, const RECT* pSubRect) = 0;

 protected:
  ~ID2D1DCRenderTarget() = default;
};

struct ID2D1Factory : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE ReloadSystemMetrics() = 0;
  // The primary screen's DPI.
  virtual void STDMETHODCALLTYPE GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY) = 0;
  virtual HRESULT STDMETHODCALLTYPE CreatePathGeometry(ID2D1PathGeometry** pathGeometry) = 0;
  // Format B8G8R8A8_UNORM with alpha premultiplied or ignored; other formats fail with
  // D2DERR_UNSUPPORTED_PIXEL_FORMAT.
  virtual HRESULT STDMETHODCALLTYPE
  CreateDCRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                       ID2D1DCRenderTarget** dcRenderTarget) = 0;

  HRESULT CreateDCRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES& renderTargetProperties,
                               ID2D1DCRenderTarget** dcRenderTarget) {
    return CreateDCRenderTarget(&renderTargetProperties, dcRenderTarget);
  }

 protected:
  ~ID2D1Factory() = default;
};

HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid,
                          const D2D1_FACTORY_OPTIONS* pFactoryOptions, void** ppIFactory);

inline HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, ID2D1Factory** factory) {
  return D2D1CreateFactory(factoryType, IID_ID2D1Factory, nullptr,
                           reinterpret_cast<void**>(factory));
}

inline HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType,
                                 const D2D1_FACTORY_OPTIONS& factoryOptions,
                                 ID2D1Factory** factory) {
  return D2D1CreateFactory(factoryType, IID_ID2D1Factory, &factoryOptions,
                           reinterpret_cast<void**>(factory));
}

// ---- helpers ---------------------------------------------------------------------------
namespace D2D1 {

inline constexpr FLOAT FloatMax() { return 3.402823466e+38f; }

inline D2D1_POINT_2F Point2F(FLOAT x = 0.f, FLOAT y = 0.f) { return {x, y}; }
inline D2D1_POINT_2U Point2U(UINT32 x = 0, UINT32 y = 0) { return {x, y}; }
inline D2D1_SIZE_F SizeF(FLOAT width = 0.f, FLOAT height = 0.f) { return {width, height}; }
inline D2D1_SIZE_U SizeU(UINT32 width = 0, UINT32 height = 0) { return {width, height}; }
inline D2D1_RECT_F RectF(FLOAT left = 0.f, FLOAT top = 0.f, FLOAT right = 0.f, FLOAT bottom = 0.f) {
  return {left, top, right, bottom};
}
inline D2D1_RECT_U RectU(UINT32 left = 0, UINT32 top = 0, UINT32 right = 0, UINT32 bottom = 0) {
  return {left, top, right, bottom};
}
inline D2D1_RECT_F InfiniteRect() { return {-FloatMax(), -FloatMax(), FloatMax(), FloatMax()}; }

inline D2D1_PIXEL_FORMAT PixelFormat(DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN,
                                     D2D1_ALPHA_MODE alphaMode = D2D1_ALPHA_MODE_UNKNOWN) {
  return {format, alphaMode};
}

inline D2D1_RENDER_TARGET_PROPERTIES RenderTargetProperties(
    D2D1_RENDER_TARGET_TYPE type = D2D1_RENDER_TARGET_TYPE_DEFAULT,
    const D2D1_PIXEL_FORMAT& pixelFormat = PixelFormat(), FLOAT dpiX = 0.0f, FLOAT dpiY = 0.0f,
    D2D1_RENDER_TARGET_USAGE usage = D2D1_RENDER_TARGET_USAGE_NONE,
    D2D1_FEATURE_LEVEL minLevel = D2D1_FEATURE_LEVEL_DEFAULT) {
  return {type, pixelFormat, dpiX, dpiY, usage, minLevel};
}

inline D2D1_BITMAP_PROPERTIES BitmapProperties(const D2D1_PIXEL_FORMAT& pixelFormat = PixelFormat(),
                                               FLOAT dpiX = 96.0f, FLOAT dpiY = 96.0f) {
  return {pixelFormat, dpiX, dpiY};
}

class Matrix3x2F : public D2D1_MATRIX_3X2_F {
 public:
  Matrix3x2F() : D2D1_MATRIX_3X2_F{1, 0, 0, 1, 0, 0} {}
  Matrix3x2F(FLOAT m11, FLOAT m12, FLOAT m21, FLOAT m22, FLOAT dx, FLOAT dy)
      : D2D1_MATRIX_3X2_F{m11, m12, m21, m22, dx, dy} {}
  static Matrix3x2F Identity() { return Matrix3x2F(); }
  bool IsIdentity() const {
    return _11 == 1 && _12 == 0 && _21 == 0 && _22 == 1 && _31 == 0 && _32 == 0;
  }
};

inline D2D1_MATRIX_3X2_F IdentityMatrix() { return Matrix3x2F::Identity(); }

inline D2D1_BRUSH_PROPERTIES BrushProperties(
    FLOAT opacity = 1.0f, const D2D1_MATRIX_3X2_F& transform = IdentityMatrix()) {
  return {opacity, transform};
}

inline D2D1_BITMAP_BRUSH_PROPERTIES BitmapBrushProperties(
    D2D1_EXTEND_MODE extendModeX = D2D1_EXTEND_MODE_CLAMP,
    D2D1_EXTEND_MODE extendModeY = D2D1_EXTEND_MODE_CLAMP,
    D2D1_BITMAP_INTERPOLATION_MODE interpolationMode = D2D1_BITMAP_INTERPOLATION_MODE_LINEAR) {
  return {extendModeX, extendModeY, interpolationMode};
}

inline D2D1_ARC_SEGMENT ArcSegment(const D2D1_POINT_2F& point, const D2D1_SIZE_F& size,
                                   FLOAT rotationAngle, D2D1_SWEEP_DIRECTION sweepDirection,
                                   D2D1_ARC_SIZE arcSize) {
  return {point, size, rotationAngle, sweepDirection, arcSize};
}

// A colour from components, or from 0xRRGGBB and an alpha.
class ColorF : public D2D1_COLOR_F {
 public:
  enum Enum : UINT32 {
    Black = 0x000000,
    Blue = 0x0000FF,
    Gray = 0x808080,
    Green = 0x008000,
    Red = 0xFF0000,
    White = 0xFFFFFF,
  };
  ColorF(UINT32 rgb, FLOAT a = 1.0f) : D2D1_COLOR_F{Part(rgb, 16), Part(rgb, 8), Part(rgb, 0), a} {}
  ColorF(Enum knownColor, FLOAT a = 1.0f) : ColorF(static_cast<UINT32>(knownColor), a) {}
  ColorF(FLOAT red, FLOAT green, FLOAT blue, FLOAT alpha = 1.0f)
      : D2D1_COLOR_F{red, green, blue, alpha} {}

 private:
  static FLOAT Part(UINT32 rgb, int shift) { return FLOAT((rgb >> shift) & 0xFF) / 255.f; }
};

}  // namespace D2D1
