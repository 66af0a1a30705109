#include "controls/D2DImageUI.h"

#include <cmath>
#include <cstdint>

#include "duilib/PaintManagerUI.h"
#include "win32/WideCrt.h"
#include "win32/WinBase.h"
#include "win32/WinCom.h"
#include "win32/WinCore.h"

namespace {

// One line in the debug log for a load that failed, with the step and the platform's code;
// false, for the load to return.
bool LogLoadFailure(const char16_t* load, const char16_t* step, const Vrel::CStringW& path,
                    HRESULT hr) {
  Vrel::CStringW line;
  line.Format(u"CD2DImageUI: the %s load of \"%s\" failed at %s (0x%08X)\n", load, path, step,
              static_cast<unsigned>(hr));
  ::OutputDebugStringW(line);
  return false;
}

// A metadata value of one type, or nothing: an absent name and a value of another type both
// answer false, and `present` tells them apart.
template <class T>
bool ReadMetadata(IWICMetadataQueryReader* reader, const char16_t* name, VARTYPE type, T* out,
                  bool* present = nullptr) {
  PROPVARIANT value;
  PropVariantInit(&value);
  const HRESULT hr = reader->GetMetadataByName(name, &value);
  if (present) *present = SUCCEEDED(hr);
  bool ok = SUCCEEDED(hr) && value.vt == type;
  if (ok) {
    if (type == VT_UI1) *out = static_cast<T>(value.bVal);
    else if (type == VT_UI2) *out = static_cast<T>(value.uiVal);
    else if (type == VT_BOOL) *out = static_cast<T>(value.boolVal == VARIANT_TRUE);
    else ok = false;
  }
  PropVariantClear(&value);
  return ok;
}

// The frame's rectangle on the logical screen from its image descriptor; false when a value
// is absent or of another type.
bool ReadFrameRect(IWICMetadataQueryReader* reader, D2D1_RECT_F* rect) {
  USHORT left = 0, top = 0, width = 0, height = 0;
  if (!ReadMetadata(reader, u"/imgdesc/Left", VT_UI2, &left) ||
      !ReadMetadata(reader, u"/imgdesc/Top", VT_UI2, &top) ||
      !ReadMetadata(reader, u"/imgdesc/Width", VT_UI2, &width) ||
      !ReadMetadata(reader, u"/imgdesc/Height", VT_UI2, &height))
    return false;
  *rect = {static_cast<FLOAT>(left), static_cast<FLOAT>(top), static_cast<FLOAT>(left + width),
           static_cast<FLOAT>(top + height)};
  return true;
}

HRESULT ConvertToPbgra(IWICImagingFactory* factory, IWICBitmapSource* source,
                       ComRef<IWICFormatConverter>& converter) {
  HRESULT hr = factory->CreateFormatConverter(converter.Put());
  if (SUCCEEDED(hr))
    hr = converter->Initialize(source, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                               nullptr, 0.0, WICBitmapPaletteTypeCustom);
  return hr;
}

}  // namespace

CD2DImageUI::CD2DImageUI() = default;

CD2DImageUI::~CD2DImageUI() { ReleaseImage(); }

LPCTSTR CD2DImageUI::GetClass() const { return u"D2DImageUI"; }

LPVOID CD2DImageUI::GetInterface(LPCTSTR name) {
  if (name && _wcsicmp(name, u"D2DImage") == 0) return this;
  return CButtonUI::GetInterface(name);
}

// The Direct2D factory comes with DoInit; the loads make it again after a release dropped
// it. The imaging factory is made when a load needs it.
bool CD2DImageUI::EnsureFactories() {
  if (!m_pWICFactory && FAILED(CoCreateInstance(CLSID_WICImagingFactory2, nullptr,
                                                CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                                reinterpret_cast<LPVOID*>(m_pWICFactory.Put()))))
    return false;
  if (!m_pD2DFactory &&
      FAILED(D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, IID_ID2D1Factory, nullptr,
                               reinterpret_cast<void**>(m_pD2DFactory.Put()))))
    return false;
  return true;
}

bool CD2DImageUI::CreateTarget() {
  D2D1_RENDER_TARGET_PROPERTIES props = {};
  props.type = D2D1_RENDER_TARGET_TYPE_DEFAULT;
  props.pixelFormat = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE};
  props.dpiX = 0;
  props.dpiY = 0;
  props.usage = D2D1_RENDER_TARGET_USAGE_NONE;
  props.minLevel = D2D1_FEATURE_LEVEL_DEFAULT;
  return SUCCEEDED(m_pD2DFactory->CreateDCRenderTarget(&props, m_pRenderTarget.Put()));
}

SIZE CD2DImageUI::GetImageSize() const {
  if (m_uFrameCount != 0) return {static_cast<LONG>(m_cxGifImage), static_cast<LONG>(m_cyGifImage)};
  if (m_pStillBitmap) {
    const D2D1_SIZE_F size = m_pStillBitmap->GetSize();
    return {static_cast<LONG>(size.width * m_dScale), static_cast<LONG>(size.height * m_dScale)};
  }
  return {0, 0};
}

void CD2DImageUI::StartAnimation() {
  if (m_pManager)
    m_pManager->SetTimer(this, kFrameTimerId, m_uFrameDelay ? m_uFrameDelay : kMinFrameDelayMs);
}

void CD2DImageUI::StopAnimation() {
  if (m_pManager) m_pManager->KillTimer(this, kFrameTimerId);
}

void CD2DImageUI::ReloadScaled() {
  if (!m_pStillBitmap || m_strPath.IsEmpty()) return;
  Vrel::CStringW path = m_strPath;
  ReleaseImage();
  LoadScaledFromFile(path);
}

void CD2DImageUI::ReleaseImage() {
  m_pDecoder.Reset();
  m_pConverter.Reset();
  m_pFirstFrame.Reset();
  m_pStillBitmap.Reset();
  m_pRenderTarget.Reset();
  m_pWICFactory.Reset();
  m_pD2DFactory.Reset();
  m_pRawFrame.Reset();
  m_pSavedFrame.Reset();
  m_pFrameComposeRT.Reset();
  m_nLastDecodedFrame = -1;
  m_uNextFrameIndex = 0;
  m_uFrameCount = 0;
  m_uFrameDisposal = 0;
  m_uFrameDelay = 0;
  m_cxGifImage = 0;
  m_cyGifImage = 0;
  m_rcSurface = {0, 0, 0, 0};
  StopAnimation();
}

// ---- The scaled load ----

// A failed load leaves the control empty, whichever step failed.
void CD2DImageUI::LoadScaledFromFile(Vrel::CStringW path) {
  ReleaseImage();
  if (!LoadScaled(path)) ReleaseImage();
}

bool CD2DImageUI::LoadScaled(const Vrel::CStringW& path) {
  if (!EnsureFactories() || !CreateTarget())
    return LogLoadFailure(u"scaled", u"the factories", path, E_FAIL);
  HRESULT hr;
  {
    ComRef<IWICBitmapDecoder> decoder;
    hr = m_pWICFactory->CreateDecoderFromFilename(path, nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, decoder.Put());
    if (FAILED(hr)) return LogLoadFailure(u"scaled", u"the decoder", path, hr);
    // The decoder goes at once: the still bitmap is all the picture keeps.
    hr = decoder->GetFrame(0, m_pFirstFrame.Put());
    if (FAILED(hr)) return LogLoadFailure(u"scaled", u"the first frame", path, hr);
  }
  const UINT orientation = ReadOrientation(m_pFirstFrame.Get());
  hr = ConvertToPbgra(m_pWICFactory.Get(), m_pFirstFrame.Get(), m_pConverter);
  if (FAILED(hr)) return LogLoadFailure(u"scaled", u"the format converter", path, hr);
  if (!m_bSupportHugeMagnify) m_uPixelBudget = kSmallPixelBudget;
  UINT w = 0, h = 0;
  hr = m_pConverter->GetSize(&w, &h);
  if (FAILED(hr)) return LogLoadFailure(u"scaled", u"the picture's size", path, hr);
  ComRef<IWICBitmapSource> source;
  ComRef<IWICBitmapScaler> scaler;
  m_dScale = 1.0;
  const double scale = ScaleForBudget(w, h, m_uPixelBudget);
  if (scale > 1.0) {
    if (SUCCEEDED(m_pWICFactory->CreateBitmapScaler(scaler.Put())) &&
        SUCCEEDED(scaler->Initialize(m_pConverter.Get(), static_cast<UINT>(w / scale),
                                     static_cast<UINT>(h / scale),
                                     WICBitmapInterpolationModeFant))) {
      m_dScale = scale;
      source.Share(scaler.Get());
    }
  }
  if (!source) source.Share(m_pConverter.Get());
  ComRef<IWICBitmapFlipRotator> flip, rotation;
  ApplyOrientation(orientation, source, flip, rotation);

  m_pFirstFrame.Reset();
  m_pWICFactory.Reset();
  hr = m_pRenderTarget->CreateBitmapFromWicBitmap(source.Get(), nullptr, m_pStillBitmap.Put());
  m_pConverter.Reset();
  if (FAILED(hr)) return LogLoadFailure(u"scaled", u"the bitmap", path, hr);
  m_strPath = path;
  return true;
}

double CD2DImageUI::ScaleForBudget(UINT width, UINT height, UINT budget) {
  // The product in 64 bits: a picture of more than 4 gigapixels would otherwise wrap round
  // to a small count and shrink too little.
  const double ratio =
      static_cast<double>(static_cast<uint64_t>(width) * height) / static_cast<double>(budget);
  return ratio > 1.0 ? std::sqrt(ratio) : 1.0;
}

// ---- Orientation ----

UINT CD2DImageUI::ReadOrientation(IWICBitmapFrameDecode* frame) {
  ComRef<IWICFastMetadataEncoder> encoder;
  ComRef<IWICMetadataQueryWriter> writer;
  USHORT value = 1;
  if (FAILED(m_pWICFactory->CreateFastMetadataEncoderFromFrameDecode(frame, encoder.Put())) ||
      FAILED(encoder->GetMetadataQueryWriter(writer.Put())) ||
      !ReadMetadata(writer.Get(), u"/app1/ifd/{ushort=274}", VT_UI2, &value))
    return 1;
  return value;
}

// A flip around the source first, then a rotation around that; a transform that cannot be
// set up is left out and the source before it goes on.
void CD2DImageUI::ApplyOrientation(UINT orientation, ComRef<IWICBitmapSource>& source,
                                   ComRef<IWICBitmapFlipRotator>& flip,
                                   ComRef<IWICBitmapFlipRotator>& rotation) {
  struct Transform {
    WICBitmapTransformOptions flip;
    WICBitmapTransformOptions rotation;
  };
  constexpr WICBitmapTransformOptions kNone = WICBitmapTransformRotate0;
  static constexpr Transform kTable[] = {
      {kNone, kNone},                                                   // 1
      {WICBitmapTransformFlipHorizontal, kNone},                        // 2
      {kNone, WICBitmapTransformRotate180},                             // 3
      {WICBitmapTransformFlipVertical, kNone},                          // 4
      {WICBitmapTransformFlipHorizontal, WICBitmapTransformRotate270},  // 5
      {kNone, WICBitmapTransformRotate90},                              // 6
      {WICBitmapTransformFlipHorizontal, WICBitmapTransformRotate90},   // 7
      {kNone, WICBitmapTransformRotate270},                             // 8
  };
  if (orientation < 1 || orientation > 8) return;
  const Transform& t = kTable[orientation - 1];
  auto wrap = [&](WICBitmapTransformOptions option, ComRef<IWICBitmapFlipRotator>& holder) {
    if (option == kNone || !m_pWICFactory) return;
    if (FAILED(m_pWICFactory->CreateBitmapFlipRotator(holder.Put())) ||
        FAILED(holder->Initialize(source.Get(), option))) {
      holder.Reset();
      return;
    }
    source.Share(holder.Get());
  };
  wrap(t.flip, flip);
  wrap(t.rotation, rotation);
}

// ---- The animated load ----

bool CD2DImageUI::LoadFromFile(Vrel::CStringW path) {
  ReleaseImage();
  if (LoadAnimated(path)) return true;
  ReleaseImage();
  return false;
}

bool CD2DImageUI::LoadAnimated(const Vrel::CStringW& path) {
  if (!EnsureFactories() || !CreateTarget())
    return LogLoadFailure(u"animated", u"the factories", path, E_FAIL);
  HRESULT hr = m_pWICFactory->CreateDecoderFromFilename(
      path, nullptr, GENERIC_READ, WICDecodeMetadataCacheOnLoad, m_pDecoder.Put());
  if (SUCCEEDED(hr)) hr = m_pDecoder->GetFrame(0, m_pFirstFrame.Put());
  if (FAILED(hr)) return LogLoadFailure(u"animated", u"the decoder", path, hr);
  if (!ReadGlobalMetadata())
    return LogLoadFailure(u"animated", u"the global metadata", path, E_FAIL);
  if (!FramesWithinBudget())
    return LogLoadFailure(u"animated", u"the pixel budget", path, E_OUTOFMEMORY);
  const D2D1_SIZE_F size = {m_rcSurface.right - m_rcSurface.left,
                            m_rcSurface.bottom - m_rcSurface.top};
  hr = m_pRenderTarget->CreateCompatibleRenderTarget(size, m_pFrameComposeRT.Put());
  if (FAILED(hr)) return LogLoadFailure(u"animated", u"the composition surface", path, hr);
  ComposeNextFrame();
  StartAnimation();
  m_strPath = path;
  return true;
}

bool CD2DImageUI::ReadGlobalMetadata() {
  if (FAILED(m_pDecoder->GetFrameCount(&m_uFrameCount))) return false;
  ComRef<IWICMetadataQueryReader> reader;
  // Still formats have no container reader: they end the animated load here.
  if (FAILED(m_pDecoder->GetMetadataQueryReader(reader.Put())) || !reader) return false;
  if (!ReadBackgroundColor(reader.Get())) m_clrBackground = {0, 0, 0, 0};
  USHORT width = 0, height = 0;
  if (ReadMetadata(reader.Get(), u"/logscrdesc/Width", VT_UI2, &width)) {
    m_cxGifImage = width;
    if (ReadMetadata(reader.Get(), u"/logscrdesc/Height", VT_UI2, &height)) m_cyGifImage = height;
  }
  return true;
}

bool CD2DImageUI::ReadBackgroundColor(IWICMetadataQueryReader* reader) {
  bool globalTable = false;
  BYTE index = 0;
  if (!ReadMetadata(reader, u"/logscrdesc/GlobalColorTableFlag", VT_BOOL, &globalTable) ||
      !globalTable || !ReadMetadata(reader, u"/logscrdesc/BackgroundColorIndex", VT_UI1, &index))
    return false;
  ComRef<IWICPalette> palette;
  if (FAILED(m_pWICFactory->CreatePalette(palette.Put())) ||
      FAILED(m_pDecoder->CopyPalette(palette.Get())))
    return false;
  WICColor colors[256] = {};
  UINT count = 0;
  if (FAILED(palette->GetColors(256, colors, &count))) return false;
  if (index < count) {
    const WICColor c = colors[index];
    m_clrBackground = {
        static_cast<FLOAT>((c >> 16) & 0xFF) / 255.0f, static_cast<FLOAT>((c >> 8) & 0xFF) / 255.0f,
        static_cast<FLOAT>(c & 0xFF) / 255.0f, static_cast<FLOAT>((c >> 24) & 0xFF) / 255.0f};
  }
  return true;
}

// A file may claim a logical screen far larger than anything its frames draw, so the
// composition surface (and the saved frame, its copy) covers only the part of the screen
// that the frames cover. That part and each raw frame must keep to the animated budget; a
// load past it fails, and the caller can take the scaled load instead.
bool CD2DImageUI::FramesWithinBudget() {
  const FLOAT screenW = static_cast<FLOAT>(m_cxGifImage);
  const FLOAT screenH = static_cast<FLOAT>(m_cyGifImage);
  D2D1_RECT_F covered = {screenW, screenH, 0, 0};
  for (UINT i = 0; i < m_uFrameCount; ++i) {
    ComRef<IWICBitmapFrameDecode> frame;
    UINT w = 0, h = 0;
    if (FAILED(m_pDecoder->GetFrame(i, frame.Put())) || FAILED(frame->GetSize(&w, &h)))
      continue;  // a frame that cannot be read is skipped while the animation runs
    if (static_cast<uint64_t>(w) * h > kAnimatedPixelBudget) return false;
    // A frame without its descriptor draws where the one before it did.
    ComRef<IWICMetadataQueryReader> reader;
    D2D1_RECT_F rc;
    if (FAILED(frame->GetMetadataQueryReader(reader.Put())) || !reader ||
        !ReadFrameRect(reader.Get(), &rc))
      continue;
    rc = {std::fmax(rc.left, 0.0f), std::fmax(rc.top, 0.0f), std::fmin(rc.right, screenW),
          std::fmin(rc.bottom, screenH)};
    if (rc.right <= rc.left || rc.bottom <= rc.top) continue;
    covered = {std::fmin(covered.left, rc.left), std::fmin(covered.top, rc.top),
               std::fmax(covered.right, rc.right), std::fmax(covered.bottom, rc.bottom)};
  }
  // Nothing falls on the screen: a one-pixel surface that stays empty.
  if (covered.right <= covered.left || covered.bottom <= covered.top) covered = {0, 0, 1, 1};
  const uint64_t area = static_cast<uint64_t>(covered.right - covered.left) *
                        static_cast<uint64_t>(covered.bottom - covered.top);
  if (area > kAnimatedPixelBudget) return false;
  m_rcSurface = covered;
  return true;
}

// ---- Composing the frames ----

void CD2DImageUI::ComposeNextFrame() {
  if (!m_pRenderTarget) return;
  if (m_pManager) m_pManager->KillTimer(this, kFrameTimerId);
  // Frames without a delay are shown together with the next one, up to the end of a round.
  do {
    if (FAILED(DisposeCurrentFrame()) || FAILED(OverlayNextFrame())) break;
  } while (m_uFrameDelay == 0 && m_uNextFrameIndex != 0);
  StartAnimation();
}

HRESULT CD2DImageUI::DisposeCurrentFrame() {
  switch (m_uFrameDisposal) {
    case 0:
    case 1: return S_OK;
    case 2: return ClearCurrentFrameArea();
    case 3: return RestoreSavedFrame();
    default: return E_FAIL;
  }
}

HRESULT CD2DImageUI::ClearCurrentFrameArea() {
  if (!m_pFrameComposeRT) return S_OK;
  const D2D1_RECT_F area = {m_rcFrame.left - m_rcSurface.left, m_rcFrame.top - m_rcSurface.top,
                            m_rcFrame.right - m_rcSurface.left, m_rcFrame.bottom - m_rcSurface.top};
  m_pFrameComposeRT->BeginDraw();
  m_pFrameComposeRT->PushAxisAlignedClip(&area, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
  m_pFrameComposeRT->Clear(&m_clrBackground);
  m_pFrameComposeRT->PopAxisAlignedClip();
  return m_pFrameComposeRT->EndDraw(nullptr, nullptr);
}

HRESULT CD2DImageUI::RestoreSavedFrame() {
  if (!m_pSavedFrame || !m_pFrameComposeRT) return E_FAIL;
  ComRef<ID2D1Bitmap> surface;
  HRESULT hr = m_pFrameComposeRT->GetBitmap(surface.Put());
  if (SUCCEEDED(hr)) hr = surface->CopyFromBitmap(nullptr, m_pSavedFrame.Get(), nullptr);
  return hr;
}

HRESULT CD2DImageUI::SaveComposedFrame() {
  ComRef<ID2D1Bitmap> surface;
  HRESULT hr = m_pFrameComposeRT->GetBitmap(surface.Put());
  if (FAILED(hr)) return hr;
  if (!m_pSavedFrame) {
    D2D1_BITMAP_PROPERTIES props = {};
    props.pixelFormat = surface->GetPixelFormat();
    surface->GetDpi(&props.dpiX, &props.dpiY);
    hr = m_pFrameComposeRT->CreateBitmap(surface->GetPixelSize(), nullptr, 0, &props,
                                         m_pSavedFrame.Put());
    if (FAILED(hr)) return hr;
  }
  return m_pSavedFrame->CopyFromBitmap(nullptr, surface.Get(), nullptr);
}

HRESULT CD2DImageUI::OverlayNextFrame() {
  if (!m_pRenderTarget || !m_pFrameComposeRT) return E_FAIL;
  HRESULT hr = GetRawFrame(m_uNextFrameIndex);
  if (SUCCEEDED(hr) && m_uFrameDisposal == 3) hr = SaveComposedFrame();
  if (SUCCEEDED(hr) && m_pRawFrame) {
    m_pFrameComposeRT->BeginDraw();
    if (m_uNextFrameIndex == 0) m_pFrameComposeRT->Clear(&m_clrBackground);
    // The frame is clipped to the surface, which lies within the logical screen: the part
    // of the raw frame that falls inside it is drawn at its own scale, the rest is dropped.
    const D2D1_RECT_F& S = m_rcSurface;
    const D2D1_RECT_F on = {std::fmax(m_rcFrame.left, S.left), std::fmax(m_rcFrame.top, S.top),
                            std::fmin(m_rcFrame.right, S.right),
                            std::fmin(m_rcFrame.bottom, S.bottom)};
    if (on.right > on.left && on.bottom > on.top) {
      const D2D1_RECT_F dest = {on.left - S.left, on.top - S.top, on.right - S.left,
                                on.bottom - S.top};
      const D2D1_RECT_F source = {on.left - m_rcFrame.left, on.top - m_rcFrame.top,
                                  on.right - m_rcFrame.left, on.bottom - m_rcFrame.top};
      m_pFrameComposeRT->DrawBitmap(m_pRawFrame.Get(), &dest, 1.0f,
                                    D2D1_BITMAP_INTERPOLATION_MODE_LINEAR, &source);
    }
    hr = m_pFrameComposeRT->EndDraw(nullptr, nullptr);
  }
  if (m_uFrameCount != 0) m_uNextFrameIndex = (m_uNextFrameIndex + 1) % m_uFrameCount;
  return hr;
}

HRESULT CD2DImageUI::GetRawFrame(UINT index) {
  if (static_cast<int>(index) == m_nLastDecodedFrame) return S_OK;
  ComRef<IWICBitmapFrameDecode> frame;
  ComRef<IWICFormatConverter> converter;
  ComRef<IWICMetadataQueryReader> reader;
  HRESULT hr = m_pDecoder->GetFrame(index, frame.Put());
  if (SUCCEEDED(hr)) hr = ConvertToPbgra(m_pWICFactory.Get(), frame.Get(), converter);
  if (SUCCEEDED(hr)) {
    m_pRawFrame.Reset();
    hr = m_pRenderTarget->CreateBitmapFromWicBitmap(converter.Get(), nullptr, m_pRawFrame.Put());
  }
  if (SUCCEEDED(hr)) hr = frame->GetMetadataQueryReader(reader.Put());
  // A frame without metadata is drawn where the last one was, and read again next time.
  if (FAILED(hr) || !reader) return S_OK;

  hr = ReadFrameRect(reader.Get(), &m_rcFrame) ? S_OK : E_FAIL;
  bool present = false;
  USHORT delay = 0;
  if (SUCCEEDED(hr)) {
    if (ReadMetadata(reader.Get(), u"/grctlext/Delay", VT_UI2, &delay, &present))
      m_uFrameDelay = static_cast<UINT>(delay) * 10;
    else if (!present) m_uFrameDelay = 0;
    else hr = E_FAIL;
  }
  if (SUCCEEDED(hr)) {
    if (m_uFrameDelay < kMinFrameDelayMs) m_uFrameDelay = kMinFrameDelayMs;
    BYTE disposal = 0;
    if (ReadMetadata(reader.Get(), u"/grctlext/Disposal", VT_UI1, &disposal, &present))
      m_uFrameDisposal = disposal;
    else if (!present) m_uFrameDisposal = 0;
    else hr = E_FAIL;
  }
  m_nLastDecodedFrame = static_cast<int>(index);
  return hr;
}
