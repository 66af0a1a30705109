#pragma once
// What the 2D drawing objects are behind their faces, shared by the files that implement
// them: reference counting, resource domains, bitmap pixels, geometry figures and the render
// targets' common drawing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win32/D2D1.h"
#include "win32/gdi/DisplayList.h"
#include "win32/gdi/GdiTable.h"
#include "win32/gdi/RasterSurface.h"
#include "win32/shell/ComObjectBase.h"

namespace pt::d2d {

// Every named operation passes here first: it is recorded when recording is on, and true
// (with the failure in *failure) when the test hook armed a failure for it.
bool FailsNow(const char* operation, HRESULT* failure);
void CountLive(int delta);
void CountOpenPass(int delta);

// The hooks' state, as the test hooks read and set it.
bool ArmFailure(std::string_view operation, HRESULT hr);
void ResetFailures();
int LiveObjects();
int OpenPasses();
void SetRecording(bool on);
std::vector<std::string> RecordedCalls();
void ClearRecordedCalls();

// One COM object of the interface I (a single chain of interfaces, so every face is the
// same pointer); Answers tells which interface ids besides IUnknown it gives.
template <typename I>
class Object : public I, private ComObjectBase {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || Answers(riid)) {
      *ppv = static_cast<I*>(this);
      AddRefImpl();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return AddRefImpl(); }
  ULONG STDMETHODCALLTYPE Release() override { return ReleaseImpl(); }

 protected:
  Object() { CountLive(1); }
  ~Object() override { CountLive(-1); }
  virtual bool Answers(REFIID riid) const = 0;
};

// An owned reference.
template <typename T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  Ref(const Ref& other) : Ref(other.p_) {}
  Ref& operator=(const Ref& other) {
    Ref copy(other);
    std::swap(p_, copy.p_);
    return *this;
  }
  ~Ref() {
    if (p_) p_->Release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // A new reference for an out parameter.
  template <typename U>
  void CopyTo(U** out) const {
    if (p_) p_->AddRef();
    *out = p_;
  }

 private:
  T* p_ = nullptr;
};

class Factory;

// What a render target and the targets made compatible with it share: resources made by one
// may be used on all of them.
struct Domain {};

// A bitmap's pixels: an immutable picture that drawings share, and a raster surface made the
// first time something draws into the bitmap. A write makes the next read take a new picture,
// so what a display list holds never changes under it.
class Pixels {
 public:
  Pixels(int width, int height, int dpi, bool opaque);
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetPicture(std::shared_ptr<const Image> picture);
  std::shared_ptr<const Image> Read();
  RasterSurface& Surface();
  void Changed() { picture_.reset(); }
  const std::vector<DisplayItem>* Items() const {
    return surface_ ? &surface_->List().Items() : nullptr;
  }

 private:
  int width_;
  int height_;
  int dpi_;
  bool opaque_;  // alpha ignored: every pixel reads as opaque
  std::shared_ptr<const Image> picture_;
  std::unique_ptr<RasterSurface> surface_;
};

// The part of a picture inside r (the picture itself when r is all of it).
std::shared_ptr<const Image> Cut(const std::shared_ptr<const Image>& picture, const RECT& r);

class Resource {
 public:
  Resource(Factory* factory, std::shared_ptr<Domain> domain);
  Factory* OwnerFactory() const { return factory_.get(); }
  const std::shared_ptr<Domain>& OwnerDomain() const { return domain_; }
  // GetFactory's answer: a new reference.
  void FactoryTo(ID2D1Factory** factory) const;

 private:
  Ref<Factory> factory_;
  std::shared_ptr<Domain> domain_;
};

class Bitmap final : public Object<ID2D1Bitmap>, public Resource {
 public:
  Bitmap(Factory* factory, std::shared_ptr<Domain> domain, std::shared_ptr<Pixels> pixels,
         D2D1_PIXEL_FORMAT format, FLOAT dpiX, FLOAT dpiY);

  void STDMETHODCALLTYPE GetFactory(ID2D1Factory** factory) const override;
  D2D1_SIZE_F STDMETHODCALLTYPE GetSize() const override;
  D2D1_SIZE_U STDMETHODCALLTYPE GetPixelSize() const override;
  D2D1_PIXEL_FORMAT STDMETHODCALLTYPE GetPixelFormat() const override { return format_; }
  void STDMETHODCALLTYPE GetDpi(FLOAT* dpiX, FLOAT* dpiY) const override;
  HRESULT STDMETHODCALLTYPE CopyFromBitmap(const D2D1_POINT_2U* destPoint, ID2D1Bitmap* bitmap,
                                           const D2D1_RECT_U* srcRect) override;
  HRESULT STDMETHODCALLTYPE CopyFromMemory(const D2D1_RECT_U* dstRect, const void* srcData,
                                           UINT32 pitch) override;

  Pixels& Content() const { return *pixels_; }
  FLOAT DpiX() const { return dpiX_; }
  FLOAT DpiY() const { return dpiY_; }

 protected:
  bool Answers(REFIID riid) const override;

 private:
  std::shared_ptr<Pixels> pixels_;
  D2D1_PIXEL_FORMAT format_;
  FLOAT dpiX_;
  FLOAT dpiY_;
};

// The brushes' common part: how a shape is painted with them.
class BrushPaint {
 public:
  virtual ~BrushPaint() = default;
  virtual const Resource& BrushResource() const = 0;
  // Sets the colour or pattern of the shape; (ox, oy, kx, ky) maps the target's space to
  // device pixels.
  virtual void Paint(Shape& shape, double ox, double oy, double kx, double ky) const = 0;
};

HRESULT MakeSolidBrush(Factory* factory, std::shared_ptr<Domain> domain, const D2D1_COLOR_F& color,
                       FLOAT opacity, ID2D1SolidColorBrush** brush);
HRESULT MakeBitmapBrush(Factory* factory, std::shared_ptr<Domain> domain, Bitmap* bitmap,
                        const D2D1_BITMAP_BRUSH_PROPERTIES& properties, FLOAT opacity,
                        ID2D1BitmapBrush** brush);

// The pixel format a bitmap or target gets for a requested one; false when not served.
bool ResolveFormat(D2D1_PIXEL_FORMAT requested, D2D1_PIXEL_FORMAT fallback,
                   D2D1_PIXEL_FORMAT* resolved);
// Straight colour to 0xAARRGGBB, alpha times opacity.
uint32_t ArgbOf(const D2D1_COLOR_F& color, FLOAT opacity);

// A path geometry's figures in the space it was written in, and its state.
struct Figures {
  std::vector<ShapeFigure> figures;
  std::vector<bool> filled;  // per figure: begun filled (hollow figures are only stroked)
  D2D1_FILL_MODE fillMode = D2D1_FILL_MODE_ALTERNATE;
  UINT32 segments = 0;
};

class PathGeometry final : public Object<ID2D1PathGeometry> {
 public:
  enum class State { New, Open, Closed };
  explicit PathGeometry(Factory* factory);

  void STDMETHODCALLTYPE GetFactory(ID2D1Factory** factory) const override;
  HRESULT STDMETHODCALLTYPE GetBounds(const D2D1_MATRIX_3X2_F* worldTransform,
                                      D2D1_RECT_F* bounds) const override;
  HRESULT STDMETHODCALLTYPE Open(ID2D1GeometrySink** geometrySink) override;
  HRESULT STDMETHODCALLTYPE GetSegmentCount(UINT32* count) const override;
  HRESULT STDMETHODCALLTYPE GetFigureCount(UINT32* count) const override;

  Factory* OwnerFactory() const { return factory_.get(); }
  State GetState() const { return state_; }
  void SetClosed(Figures figures);
  const Figures& Written() const { return figures_; }

 protected:
  bool Answers(REFIID riid) const override;

 private:
  Ref<Factory> factory_;
  State state_ = State::New;
  Figures figures_;
};

// The segments of an arc from `from` as the sink takes it: one arc segment (or a line when a
// radius is 0, or line pieces when the ellipse is turned), none when it ends where it starts.
std::vector<ShapeSegment> ArcSegments(const D2D1_POINT_2F& from, const D2D1_ARC_SEGMENT& arc);

class Factory final : public Object<ID2D1Factory> {
 public:
  explicit Factory(D2D1_FACTORY_TYPE type) : type_(type) {}

  HRESULT STDMETHODCALLTYPE ReloadSystemMetrics() override { return S_OK; }
  void STDMETHODCALLTYPE GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY) override;
  HRESULT STDMETHODCALLTYPE CreatePathGeometry(ID2D1PathGeometry** pathGeometry) override;
  HRESULT STDMETHODCALLTYPE
  CreateDCRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* renderTargetProperties,
                       ID2D1DCRenderTarget** dcRenderTarget) override;

  D2D1_FACTORY_TYPE Type() const { return type_; }

 protected:
  bool Answers(REFIID riid) const override;

 private:
  D2D1_FACTORY_TYPE type_;
};

// Where a target's drawing goes during a pass.
struct Canvas {
  Surface* surface = nullptr;
  RECT area{};                   // the target's pixels on the surface
  const Region* clip = nullptr;  // the surface's own clip (a DC's), or none
};

// The drawing every render target shares. A pass runs from BeginDraw to EndDraw; the first
// failure inside it stops its drawing and is what EndDraw returns.
template <typename I>
class Target : public Object<I>, public Resource {
 public:
  void STDMETHODCALLTYPE GetFactory(ID2D1Factory** factory) const override;
  HRESULT STDMETHODCALLTYPE CreateBitmap(D2D1_SIZE_U size, const void* srcData, UINT32 pitch,
                                         const D2D1_BITMAP_PROPERTIES* bitmapProperties,
                                         ID2D1Bitmap** bitmap) override;
  HRESULT STDMETHODCALLTYPE CreateBitmapFromWicBitmap(
      IWICBitmapSource* wicBitmapSource, const D2D1_BITMAP_PROPERTIES* bitmapProperties,
      ID2D1Bitmap** bitmap) override;
  HRESULT STDMETHODCALLTYPE CreateBitmapBrush(
      ID2D1Bitmap* bitmap, const D2D1_BITMAP_BRUSH_PROPERTIES* bitmapBrushProperties,
      const D2D1_BRUSH_PROPERTIES* brushProperties, ID2D1BitmapBrush** bitmapBrush) override;
  HRESULT STDMETHODCALLTYPE CreateSolidColorBrush(const D2D1_COLOR_F* color,
                                                  const D2D1_BRUSH_PROPERTIES* brushProperties,
                                                  ID2D1SolidColorBrush** solidColorBrush) override;
  HRESULT STDMETHODCALLTYPE CreateCompatibleRenderTarget(
      const D2D1_SIZE_F* desiredSize, const D2D1_SIZE_U* desiredPixelSize,
      const D2D1_PIXEL_FORMAT* desiredFormat, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS options,
      ID2D1BitmapRenderTarget** bitmapRenderTarget) override;
  void STDMETHODCALLTYPE DrawGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, FLOAT strokeWidth,
                                      ID2D1StrokeStyle* strokeStyle) override;
  void STDMETHODCALLTYPE FillGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush,
                                      ID2D1Brush* opacityBrush) override;
  void STDMETHODCALLTYPE DrawBitmap(ID2D1Bitmap* bitmap, const D2D1_RECT_F* destinationRectangle,
                                    FLOAT opacity, D2D1_BITMAP_INTERPOLATION_MODE interpolationMode,
                                    const D2D1_RECT_F* sourceRectangle) override;
  void STDMETHODCALLTYPE SetTransform(const D2D1_MATRIX_3X2_F* transform) override;
  void STDMETHODCALLTYPE GetTransform(D2D1_MATRIX_3X2_F* transform) const override;
  void STDMETHODCALLTYPE PushAxisAlignedClip(const D2D1_RECT_F* clipRect,
                                             D2D1_ANTIALIAS_MODE antialiasMode) override;
  void STDMETHODCALLTYPE PopAxisAlignedClip() override;
  void STDMETHODCALLTYPE Clear(const D2D1_COLOR_F* clearColor) override;
  void STDMETHODCALLTYPE BeginDraw() override;
  HRESULT STDMETHODCALLTYPE EndDraw(D2D1_TAG* tag1, D2D1_TAG* tag2) override;
  D2D1_PIXEL_FORMAT STDMETHODCALLTYPE GetPixelFormat() const override { return format_; }
  void STDMETHODCALLTYPE SetDpi(FLOAT dpiX, FLOAT dpiY) override;
  void STDMETHODCALLTYPE GetDpi(FLOAT* dpiX, FLOAT* dpiY) const override;
  D2D1_SIZE_F STDMETHODCALLTYPE GetSize() const override;
  D2D1_SIZE_U STDMETHODCALLTYPE GetPixelSize() const override;

  using ID2D1RenderTarget::Clear;
  using ID2D1RenderTarget::CreateBitmap;
  using ID2D1RenderTarget::CreateBitmapBrush;
  using ID2D1RenderTarget::CreateBitmapFromWicBitmap;
  using ID2D1RenderTarget::CreateCompatibleRenderTarget;
  using ID2D1RenderTarget::CreateSolidColorBrush;
  using ID2D1RenderTarget::DrawBitmap;
  using ID2D1RenderTarget::PushAxisAlignedClip;
  using ID2D1RenderTarget::SetTransform;

 protected:
  Target(Factory* factory, std::shared_ptr<Domain> domain, D2D1_PIXEL_FORMAT format, FLOAT dpiX,
         FLOAT dpiY);
  ~Target() override;

  // The target's size in pixels.
  virtual D2D1_SIZE_U PixelSize() const = 0;
  // At BeginDraw: where this pass draws; a failure puts the pass in the error state.
  virtual HRESULT StartPass(Canvas* canvas) = 0;
  virtual void EndPass() {}
  // After each drawing on the canvas.
  virtual void Drew() {}
  // The bitmap the target draws into, which it may not draw.
  virtual const Bitmap* OwnBitmap() const { return nullptr; }
  bool Drawing() const { return drawing_; }

 private:
  // Records the call; false (and the error state set) when it must not draw.
  bool Enter(const char* operation);
  void Fail(HRESULT hr);
  // Target space to device pixels.
  double X(double x) const { return canvas_.area.left + kx_ * (x * m_._11 + m_._31); }
  double Y(double y) const { return canvas_.area.top + ky_ * (y * m_._22 + m_._32); }
  double Kx() const { return kx_ * m_._11; }
  double Ky() const { return ky_ * m_._22; }
  std::optional<Region> ClipInForce() const;
  void Put(DisplayItem item);
  void PaintGeometry(ID2D1Geometry* geometry, ID2D1Brush* brush, bool fill, FLOAT strokeWidth);

  D2D1_PIXEL_FORMAT format_;
  FLOAT dpiX_;
  FLOAT dpiY_;
  double kx_ = 1;  // device pixels per unit, from the DPI
  double ky_ = 1;
  D2D1_MATRIX_3X2_F m_{1, 0, 0, 1, 0, 0};
  bool transformServed_ = true;
  bool drawing_ = false;
  HRESULT error_ = S_OK;
  Canvas canvas_;
  std::vector<RECT> clips_;  // device pixels
};

class BitmapTarget;

class DcTarget final : public Target<ID2D1DCRenderTarget> {
 public:
  DcTarget(Factory* factory, D2D1_PIXEL_FORMAT format, FLOAT dpiX, FLOAT dpiY);
  HRESULT STDMETHODCALLTYPE BindDC(HDC hDC, const RECT* pSubRect) override;

 protected:
  bool Answers(REFIID riid) const override;
  D2D1_SIZE_U PixelSize() const override;
  HRESULT StartPass(Canvas* canvas) override;
  void EndPass() override { dc_.reset(); }

 private:
  HDC hdc_ = nullptr;
  RECT rect_{};
  std::shared_ptr<DcObject> dc_;  // during a pass
};

class BitmapTarget final : public Target<ID2D1BitmapRenderTarget> {
 public:
  BitmapTarget(Factory* factory, std::shared_ptr<Domain> domain, Bitmap* bitmap);
  ~BitmapTarget() override;
  HRESULT STDMETHODCALLTYPE GetBitmap(ID2D1Bitmap** bitmap) override;

 protected:
  bool Answers(REFIID riid) const override;
  D2D1_SIZE_U PixelSize() const override;
  HRESULT StartPass(Canvas* canvas) override;
  void Drew() override { bitmap_->Content().Changed(); }
  const Bitmap* OwnBitmap() const override { return bitmap_; }

 private:
  Bitmap* bitmap_;  // owned reference
};

}  // namespace pt::d2d
