// Palettes and the lazy bitmap sources: format converter, scaler and flip-rotator. None of
// them touches a pixel before CopyPixels; the scaler asks its source for no more detail than
// its own size needs and keeps what it made.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "win32/wic/Source.h"

namespace pt::wic {

namespace {

uint32_t Unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

uint32_t Premultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) | pre(p & 0xFF);
}

// ---- palette ---------------------------------------------------------------------------

class Palette final : public ComObject<Palette, IWICPalette> {
 public:
  static const std::array<InterfaceEntry, 1>& Interfaces() {
    static const std::array<InterfaceEntry, 1> table = {
        Entry<Palette, IWICPalette>(IID_IWICPalette)};
    return table;
  }
  HRESULT STDMETHODCALLTYPE InitializeCustom(WICColor* pColors, UINT cCount) override {
    if ((!pColors && cCount) || cCount > 256) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(mutex_);
    colors_.assign(pColors, pColors + cCount);
    initialized_ = true;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetColorCount(UINT* pcCount) override {
    if (!pcCount) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!initialized_) return WINCODEC_ERR_PALETTEUNAVAILABLE;
    *pcCount = static_cast<UINT>(colors_.size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetColors(UINT cCount, WICColor* pColors,
                                      UINT* pcActualColors) override {
    if (!pcActualColors || (!pColors && cCount)) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!initialized_) return WINCODEC_ERR_PALETTEUNAVAILABLE;
    const UINT n = std::min<UINT>(cCount, static_cast<UINT>(colors_.size()));
    if (n) std::memcpy(pColors, colors_.data(), n * sizeof(WICColor));
    *pcActualColors = n;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE HasAlpha(BOOL* pfHasAlpha) override {
    if (!pfHasAlpha) return E_INVALIDARG;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!initialized_) return WINCODEC_ERR_PALETTEUNAVAILABLE;
    *pfHasAlpha = FALSE;
    for (WICColor c : colors_)
      if ((c >> 24) != 0xFF) *pfHasAlpha = TRUE;
    return S_OK;
  }

 private:
  std::mutex mutex_;
  bool initialized_ = false;
  std::vector<WICColor> colors_;
};

// ---- the shared part of the wrapping sources -------------------------------------------

template <typename Self, typename Face>
class Wrapper : public ComObject<Self, Face>, public Source {
 public:
  HRESULT STDMETHODCALLTYPE GetResolution(double* pDpiX, double* pDpiY) override {
    if (!pDpiX || !pDpiY) return E_INVALIDARG;
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    return source_->GetResolution(pDpiX, pDpiY);
  }
  HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette*) override {
    return WINCODEC_ERR_PALETTEUNAVAILABLE;
  }
  HRESULT STDMETHODCALLTYPE GetPixelFormat(WICPixelFormatGUID* pPixelFormat) override {
    if (!pPixelFormat) return E_INVALIDARG;
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    *pPixelFormat = premultiplied_ ? GUID_WICPixelFormat32bppPBGRA : GUID_WICPixelFormat32bppBGRA;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize,
                                       BYTE* pbBuffer) override {
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    Image image;
    if (HRESULT hr = Render(0, 0, &image); FAILED(hr)) return hr;
    return CopyImagePixels(image, premultiplied_, prc, cbStride, cbBufferSize, pbBuffer);
  }

 protected:
  ~Wrapper() override {
    if (source_) source_->Release();
  }
  // Takes the source once; a second Initialize fails as on the platform.
  HRESULT Adopt(IWICBitmapSource* source) {
    if (!source) return E_INVALIDARG;
    if (source_) return WINCODEC_ERR_WRONGSTATE;
    source->AddRef();
    source_ = source;
    return S_OK;
  }
  IWICBitmapSource* source_ = nullptr;
  bool premultiplied_ = true;
};

#define PT_WIC_SOURCE_ENTRIES(Self, Face, iid)                                       \
  static const std::array<InterfaceEntry, 3>& Interfaces() {                         \
    static const std::array<InterfaceEntry, 3> table = {                             \
        Entry<Self, Face>(iid), Entry<Self, IWICBitmapSource>(IID_IWICBitmapSource), \
        InterfaceEntry{&IID_PtWicSource, [](void* self) -> void* {                   \
                         return static_cast<Source*>(static_cast<Self*>(self));      \
                       }}};                                                          \
    return table;                                                                    \
  }

// ---- format converter ------------------------------------------------------------------

bool ConvertibleFrom(REFWICPixelFormatGUID f) {
  return f == GUID_WICPixelFormat8bppIndexed || f == GUID_WICPixelFormat24bppBGR ||
         f == GUID_WICPixelFormat32bppBGR || f == GUID_WICPixelFormat32bppBGRA ||
         f == GUID_WICPixelFormat32bppPBGRA;
}

bool ConvertibleTo(REFWICPixelFormatGUID f) {
  return f == GUID_WICPixelFormat32bppBGRA || f == GUID_WICPixelFormat32bppPBGRA;
}

class FormatConverter final : public Wrapper<FormatConverter, IWICFormatConverter> {
 public:
  PT_WIC_SOURCE_ENTRIES(FormatConverter, IWICFormatConverter, IID_IWICFormatConverter)

  HRESULT STDMETHODCALLTYPE Initialize(IWICBitmapSource* pISource, REFWICPixelFormatGUID dstFormat,
                                       WICBitmapDitherType dither, IWICPalette*,
                                       double alphaThresholdPercent,
                                       WICBitmapPaletteType) override {
    if (!pISource || alphaThresholdPercent < 0 || alphaThresholdPercent > 100 || dither < 0 ||
        dither > WICBitmapDitherTypeErrorDiffusion)
      return E_INVALIDARG;
    WICPixelFormatGUID from{};
    if (HRESULT hr = pISource->GetPixelFormat(&from); FAILED(hr)) return hr;
    if (!ConvertibleFrom(from) || !ConvertibleTo(dstFormat))
      return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
    if (HRESULT hr = Adopt(pISource); FAILED(hr)) return hr;
    premultiplied_ = dstFormat == GUID_WICPixelFormat32bppPBGRA;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CanConvert(REFWICPixelFormatGUID srcPixelFormat,
                                       REFWICPixelFormatGUID dstPixelFormat,
                                       BOOL* pfCanConvert) override {
    if (!pfCanConvert) return E_INVALIDARG;
    *pfCanConvert = ConvertibleFrom(srcPixelFormat) && ConvertibleTo(dstPixelFormat);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetSize(UINT* puiWidth, UINT* puiHeight) override {
    if (!puiWidth || !puiHeight) return E_INVALIDARG;
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    return source_->GetSize(puiWidth, puiHeight);
  }
  HRESULT Render(UINT atLeastWidth, UINT atLeastHeight, Image* out) override {
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    return RenderSource(source_, atLeastWidth, atLeastHeight, out);
  }
};

// ---- scaler ----------------------------------------------------------------------------

struct Tap {
  int index;
  float weight;
};

// For each destination pixel, the source pixels it covers and how much of each: the area
// average of Fant's resampling, which also widens pixels evenly when enlarging.
std::vector<std::vector<Tap>> Coverage(int from, int to) {
  std::vector<std::vector<Tap>> taps(to);
  const double step = double(from) / to;
  for (int d = 0; d < to; ++d) {
    const double begin = d * step, end = std::min<double>(from, (d + 1) * step);
    for (int s = int(begin); s < from && s < end; ++s) {
      const double w = std::min<double>(end, s + 1) - std::max<double>(begin, s);
      if (w > 1e-9) taps[d].push_back({s, float(w / (end - begin))});
    }
    if (taps[d].empty()) taps[d].push_back({std::min(from - 1, int(begin)), 1.0f});
  }
  return taps;
}

Image AreaScale(const Image& src, int width, int height) {
  Image out(width, height);
  if (out.Empty() || src.Empty()) return out;
  out.SetHasAlpha(src.HasAlpha());
  const auto across = Coverage(src.Width(), width), down = Coverage(src.Height(), height);
  // Source rows scaled across, kept while the next destination row may still need them.
  std::vector<float> rows[2];
  int rowOf[2] = {-1, -1};
  auto scaledRow = [&](int y) -> const std::vector<float>& {
    for (int k = 0; k < 2; ++k)
      if (rowOf[k] == y) return rows[k];
    const int k = rowOf[0] < rowOf[1] ? 0 : 1;
    rows[k].assign(size_t(width) * 4, 0.0f);
    const uint32_t* line = src.Pixels() + size_t(y) * src.Width();
    for (int x = 0; x < width; ++x)
      for (const Tap& t : across[x]) {
        const uint32_t p = line[t.index];
        float* c = &rows[k][size_t(x) * 4];
        c[0] += t.weight * (p >> 24);
        c[1] += t.weight * ((p >> 16) & 0xFF);
        c[2] += t.weight * ((p >> 8) & 0xFF);
        c[3] += t.weight * (p & 0xFF);
      }
    rowOf[k] = y;
    return rows[k];
  };
  std::vector<float> sum(size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (const Tap& t : down[y]) {
      const std::vector<float>& row = scaledRow(t.index);
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += t.weight * row[i];
    }
    uint32_t* dst = out.Pixels() + size_t(y) * width;
    for (int x = 0; x < width; ++x) {
      auto channel = [&](int i) {
        return uint32_t(std::clamp(std::lround(sum[size_t(x) * 4 + i]), 0L, 255L));
      };
      const uint32_t a = channel(0);
      // Premultiplied colour never exceeds its alpha.
      dst[x] = (a << 24) | (std::min(a, channel(1)) << 16) | (std::min(a, channel(2)) << 8) |
               std::min(a, channel(3));
    }
  }
  return out;
}

class BitmapScaler final : public Wrapper<BitmapScaler, IWICBitmapScaler> {
 public:
  PT_WIC_SOURCE_ENTRIES(BitmapScaler, IWICBitmapScaler, IID_IWICBitmapScaler)

  HRESULT STDMETHODCALLTYPE Initialize(IWICBitmapSource* pISource, UINT uiWidth, UINT uiHeight,
                                       WICBitmapInterpolationMode mode) override {
    if (!pISource || uiWidth == 0 || uiHeight == 0 || mode < 0 ||
        mode > WICBitmapInterpolationModeHighQualityCubic)
      return E_INVALIDARG;
    if (!WithinPixelBudget(uiWidth, uiHeight)) return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
    if (HRESULT hr = Adopt(pISource); FAILED(hr)) return hr;
    width_ = uiWidth;
    height_ = uiHeight;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetSize(UINT* puiWidth, UINT* puiHeight) override {
    if (!puiWidth || !puiHeight) return E_INVALIDARG;
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    *puiWidth = width_;
    *puiHeight = height_;
    return S_OK;
  }
  HRESULT Render(UINT, UINT, Image* out) override {
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    std::lock_guard<std::mutex> lock(mutex_);
    if (scaled_.Empty()) {
      Image detail;
      if (HRESULT hr = RenderSource(source_, width_, height_, &detail); FAILED(hr)) return hr;
      if (detail.Width() == int(width_) && detail.Height() == int(height_))
        scaled_ = std::move(detail);
      else scaled_ = AreaScale(detail, int(width_), int(height_));
      if (scaled_.Empty()) return E_OUTOFMEMORY;
    }
    *out = scaled_;
    return S_OK;
  }

 private:
  UINT width_ = 0;
  UINT height_ = 0;
  std::mutex mutex_;
  Image scaled_;
};

// ---- flip-rotator ----------------------------------------------------------------------

Image Transform(const Image& src, WICBitmapTransformOptions options) {
  const int w = src.Width(), h = src.Height();
  const int rotation = options & 0x3;
  const bool flipX = options & WICBitmapTransformFlipHorizontal;
  const bool flipY = options & WICBitmapTransformFlipVertical;
  const bool swap =
      rotation == WICBitmapTransformRotate90 || rotation == WICBitmapTransformRotate270;
  Image out(swap ? h : w, swap ? w : h);
  if (out.Empty()) return out;
  out.SetHasAlpha(src.HasAlpha());
  const int ow = out.Width();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The flip first, then the clockwise rotation.
      const int fx = flipX ? w - 1 - x : x, fy = flipY ? h - 1 - y : y;
      int tx = fx, ty = fy;
      switch (rotation) {
        case WICBitmapTransformRotate90: tx = h - 1 - fy, ty = fx; break;
        case WICBitmapTransformRotate180: tx = w - 1 - fx, ty = h - 1 - fy; break;
        case WICBitmapTransformRotate270: tx = fy, ty = w - 1 - fx; break;
        default: break;
      }
      out.Pixels()[size_t(ty) * ow + tx] = src.Pixel(x, y);
    }
  return out;
}

class FlipRotator final : public Wrapper<FlipRotator, IWICBitmapFlipRotator> {
 public:
  PT_WIC_SOURCE_ENTRIES(FlipRotator, IWICBitmapFlipRotator, IID_IWICBitmapFlipRotator)

  HRESULT STDMETHODCALLTYPE Initialize(IWICBitmapSource* pISource,
                                       WICBitmapTransformOptions options) override {
    const unsigned known = 0x3 | WICBitmapTransformFlipHorizontal | WICBitmapTransformFlipVertical;
    if (!pISource || (unsigned(options) & ~known)) return E_INVALIDARG;
    if (HRESULT hr = Adopt(pISource); FAILED(hr)) return hr;
    options_ = options;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetSize(UINT* puiWidth, UINT* puiHeight) override {
    if (!puiWidth || !puiHeight) return E_INVALIDARG;
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    UINT w = 0, h = 0;
    if (HRESULT hr = source_->GetSize(&w, &h); FAILED(hr)) return hr;
    const bool swap = (options_ & 0x1) != 0;
    *puiWidth = swap ? h : w;
    *puiHeight = swap ? w : h;
    return S_OK;
  }
  HRESULT Render(UINT atLeastWidth, UINT atLeastHeight, Image* out) override {
    if (!source_) return WINCODEC_ERR_NOTINITIALIZED;
    const bool swap = (options_ & 0x1) != 0;
    Image image;
    HRESULT hr = swap ? RenderSource(source_, atLeastHeight, atLeastWidth, &image)
                      : RenderSource(source_, atLeastWidth, atLeastHeight, &image);
    if (FAILED(hr)) return hr;
    *out = Transform(image, options_);
    return out->Empty() ? E_OUTOFMEMORY : S_OK;
  }

 private:
  WICBitmapTransformOptions options_ = WICBitmapTransformRotate0;
};

template <typename T, typename Face>
HRESULT Make(Face** pp) {
  if (!pp) return E_INVALIDARG;
  *pp = new T();
  return S_OK;
}

}  // namespace

HRESULT RenderSource(IWICBitmapSource* source, UINT atLeastWidth, UINT atLeastHeight, Image* out) {
  if (!source || !out) return E_INVALIDARG;
  void* own = nullptr;
  if (SUCCEEDED(source->QueryInterface(IID_PtWicSource, &own))) {
    // The caller holds the source; the reference the lookup added is given back at once.
    source->Release();
    return static_cast<Source*>(own)->Render(atLeastWidth, atLeastHeight, out);
  }
  UINT w = 0, h = 0;
  WICPixelFormatGUID format{};
  if (HRESULT hr = source->GetSize(&w, &h); FAILED(hr)) return hr;
  if (HRESULT hr = source->GetPixelFormat(&format); FAILED(hr)) return hr;
  const bool premultiplied = format == GUID_WICPixelFormat32bppPBGRA;
  if (!premultiplied && format != GUID_WICPixelFormat32bppBGRA)
    return WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;
  Image image(static_cast<int>(std::min<UINT>(w, INT32_MAX)),
              static_cast<int>(std::min<UINT>(h, INT32_MAX)));
  if (image.Empty()) return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
  HRESULT hr =
      source->CopyPixels(nullptr, w * 4, w * 4 * h, reinterpret_cast<BYTE*>(image.Pixels()));
  if (FAILED(hr)) return hr;
  if (!premultiplied)
    for (size_t i = 0; i < size_t(w) * h; ++i) image.Pixels()[i] = Premultiply(image.Pixels()[i]);
  *out = std::move(image);
  return S_OK;
}

HRESULT CheckCopy(UINT width, UINT height, UINT bytesPerPixel, const WICRect* prc, UINT cbStride,
                  UINT cbBufferSize, const BYTE* pbBuffer, WICRect* rect) {
  WICRect whole{0, 0, static_cast<INT>(width), static_cast<INT>(height)};
  *rect = prc ? *prc : whole;
  if (rect->X < 0 || rect->Y < 0 || rect->Width < 0 || rect->Height < 0 ||
      int64_t(rect->X) + rect->Width > int64_t(width) ||
      int64_t(rect->Y) + rect->Height > int64_t(height))
    return E_INVALIDARG;
  if (rect->Width == 0 || rect->Height == 0) return S_OK;
  if (!pbBuffer) return E_INVALIDARG;
  const uint64_t row = uint64_t(rect->Width) * bytesPerPixel;
  if (cbStride < row) return E_INVALIDARG;
  if (uint64_t(cbStride) * (rect->Height - 1) + row > cbBufferSize)
    return WINCODEC_ERR_INSUFFICIENTBUFFER;
  return S_OK;
}

HRESULT CopyImagePixels(const Image& image, bool premultiplied, const WICRect* prc, UINT cbStride,
                        UINT cbBufferSize, BYTE* pbBuffer) {
  WICRect r{};
  HRESULT hr =
      CheckCopy(image.Width(), image.Height(), 4, prc, cbStride, cbBufferSize, pbBuffer, &r);
  if (FAILED(hr) || r.Width == 0 || r.Height == 0) return hr;
  for (int y = 0; y < r.Height; ++y) {
    const uint32_t* from = image.Pixels() + size_t(r.Y + y) * image.Width() + r.X;
    BYTE* to = pbBuffer + size_t(y) * cbStride;
    for (int x = 0; x < r.Width; ++x) {
      // 0xAARRGGBB in memory order is B, G, R, A.
      const uint32_t p = premultiplied ? from[x] : Unpremultiply(from[x]);
      to[x * 4 + 0] = p & 0xFF;
      to[x * 4 + 1] = (p >> 8) & 0xFF;
      to[x * 4 + 2] = (p >> 16) & 0xFF;
      to[x * 4 + 3] = p >> 24;
    }
  }
  return S_OK;
}

HRESULT CreatePalette(IWICPalette** pp) { return Make<Palette>(pp); }

HRESULT FillPalette(IWICPalette* palette, const std::vector<uint32_t>& colors) {
  if (!palette) return E_INVALIDARG;
  std::vector<WICColor> copy(colors.begin(), colors.end());
  return palette->InitializeCustom(copy.data(), static_cast<UINT>(copy.size()));
}

HRESULT CreateFormatConverter(IWICFormatConverter** pp) { return Make<FormatConverter>(pp); }
HRESULT CreateBitmapScaler(IWICBitmapScaler** pp) { return Make<BitmapScaler>(pp); }
HRESULT CreateBitmapFlipRotator(IWICBitmapFlipRotator** pp) { return Make<FlipRotator>(pp); }

}  // namespace pt::wic
