// Decoders and frames over the image layer. The file is read once when the decoder is made
// and its format told from its bytes, never from its name; a GIF is decoded whole at once
// (frames, descriptors and extensions; the layer bounds them by the pixel budget), other
// formats when pixels are first asked for. Frames share the decoded file, so a frame stays
// usable after its decoder is released.

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <mutex>

#include "win32/Path.h"
#include "win32/WinCore.h"
#include "win32/WinBase.h"
#include "win32/gdi/Gif.h"
#include "win32/gdi/Jpeg.h"
#include "win32/wic/Metadata.h"
#include "win32/wic/Source.h"

namespace pt::wic {

namespace {

// Files beyond this are refused before they are read: no picture the budget admits needs it.
constexpr uint64_t kLargestFile = 1ull << 30;

struct Container {
  ImageFormat format = ImageFormat::Unknown;
  std::vector<uint8_t> bytes;
  std::shared_ptr<const GifPicture> gif;
  std::shared_ptr<const MetadataStore> globalMetadata;  // GIF only
  std::vector<std::shared_ptr<const MetadataStore>> frameMetadata;
  int width = 0;  // still formats: the stored size
  int height = 0;

  // The decoded still picture, made once on first use.
  std::mutex mutex;
  bool decoded = false;
  ImageError decodeError = ImageError::None;
  Image still;
  // The last reduced JPEG rendition and the request it answered.
  UINT reducedWidth = 0, reducedHeight = 0;
  Image reduced;
};

const GUID& ContainerGuid(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png: return GUID_ContainerFormatPng;
    case ImageFormat::Jpeg: return GUID_ContainerFormatJpeg;
    case ImageFormat::Bmp: return GUID_ContainerFormatBmp;
    default: return GUID_ContainerFormatGif;
  }
}

HRESULT FromImageError(ImageError error) {
  switch (error) {
    case ImageError::None: return S_OK;
    case ImageError::OverBudget: return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
    case ImageError::Unsupported: return WINCODEC_ERR_COMPONENTNOTFOUND;
    default: return WINCODEC_ERR_BADIMAGE;
  }
}

std::shared_ptr<const MetadataStore> GifGlobalMetadata(const GifPicture& gif) {
  auto store = std::make_shared<MetadataStore>();
  std::vector<uint8_t> signature = {'G', 'I', 'F'};
  signature.insert(signature.end(), gif.version, gif.version + 3);
  store->AddBytes(u"/logscrdesc/Signature", std::move(signature));
  store->Add(u"/logscrdesc/Width", VT_UI2, gif.screenWidth);
  store->Add(u"/logscrdesc/Height", VT_UI2, gif.screenHeight);
  store->Add(u"/logscrdesc/GlobalColorTableFlag", VT_BOOL, gif.hasGlobalColorTable);
  store->Add(u"/logscrdesc/ColorResolution", VT_UI1, gif.colorResolution);
  store->Add(u"/logscrdesc/SortFlag", VT_BOOL, gif.globalTableSorted);
  store->Add(u"/logscrdesc/GlobalColorTableSize", VT_UI1, gif.globalTableSizeField);
  store->Add(u"/logscrdesc/BackgroundColorIndex", VT_UI1, gif.backgroundIndex);
  store->Add(u"/logscrdesc/PixelAspectRatio", VT_UI1, gif.aspectRatio);
  if (!gif.applicationId.empty()) {
    store->AddBytes(u"/appext/Application", gif.applicationId);
    store->AddBytes(u"/appext/Data", gif.applicationData);
  }
  return store;
}

std::shared_ptr<const MetadataStore> GifFrameMetadata(const GifFrame& frame) {
  auto store = std::make_shared<MetadataStore>();
  store->Add(u"/imgdesc/Left", VT_UI2, frame.left);
  store->Add(u"/imgdesc/Top", VT_UI2, frame.top);
  store->Add(u"/imgdesc/Width", VT_UI2, frame.width);
  store->Add(u"/imgdesc/Height", VT_UI2, frame.height);
  store->Add(u"/imgdesc/LocalColorTableFlag", VT_BOOL, frame.hasLocalColorTable);
  store->Add(u"/imgdesc/InterlaceFlag", VT_BOOL, frame.interlaced);
  store->Add(u"/imgdesc/SortFlag", VT_BOOL, frame.localTableSorted);
  store->Add(u"/imgdesc/LocalColorTableSize", VT_UI1, frame.localTableSizeField);
  if (frame.hasControl) {
    store->Add(u"/grctlext/Disposal", VT_UI1, frame.disposal);
    store->Add(u"/grctlext/UserInputFlag", VT_BOOL, frame.userInput);
    store->Add(u"/grctlext/TransparencyFlag", VT_BOOL, frame.hasTransparency);
    store->Add(u"/grctlext/Delay", VT_UI2, frame.delay);
    store->Add(u"/grctlext/TransparentColorIndex", VT_UI1, frame.transparentIndex);
  }
  return store;
}

HRESULT ReadFileBytes(LPCWSTR name, std::vector<uint8_t>* bytes) {
  std::string native;
  if (!ResolvePath(name, &native)) return HRESULT_FROM_WIN32(GetLastError());
  std::ifstream in(native, std::ios::binary | std::ios::ate);
  if (!in) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  const std::streamoff size = in.tellg();
  if (size < 0) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
  if (uint64_t(size) > kLargestFile) return WINCODEC_ERR_IMAGESIZEOUTOFRANGE;
  bytes->resize(size_t(size));
  in.seekg(0);
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data()), size))
    return HRESULT_FROM_WIN32(ERROR_READ_FAULT);
  return S_OK;
}

HRESULT OpenContainer(std::vector<uint8_t> bytes, std::shared_ptr<Container>* out) {
  auto c = std::make_shared<Container>();
  c->bytes = std::move(bytes);
  c->format = SniffImageFormat(c->bytes);
  switch (c->format) {
    case ImageFormat::Unknown: return WINCODEC_ERR_COMPONENTNOTFOUND;
    case ImageFormat::Gif: {
      ImageError error = ImageError::None;
      c->gif = DecodeGif(c->bytes, &error);
      if (!c->gif)
        return error == ImageError::OverBudget ? WINCODEC_ERR_IMAGESIZEOUTOFRANGE
                                               : WINCODEC_ERR_BADHEADER;
      c->globalMetadata = GifGlobalMetadata(*c->gif);
      for (const GifFrame& frame : c->gif->frames)
        c->frameMetadata.push_back(GifFrameMetadata(frame));
      break;
    }
    case ImageFormat::Jpeg: {
      if (!JpegSize(c->bytes, &c->width, &c->height)) return WINCODEC_ERR_BADHEADER;
      auto store = std::make_shared<MetadataStore>();
      if (int orientation = JpegOrientation(c->bytes))
        store->Add(u"/app1/ifd/{ushort=274}", VT_UI2, orientation);
      c->frameMetadata.push_back(store);
      break;
    }
    default: {
      // PNG and BMP decode at once: their size is known only to the decoder.
      ImageError error = ImageError::None;
      c->still = DecodeImage(c->bytes, &error);
      if (c->still.Empty())
        return FromImageError(error == ImageError::None ? ImageError::Malformed : error);
      c->decoded = true;
      c->width = c->still.Width();
      c->height = c->still.Height();
      c->frameMetadata.push_back(c->format == ImageFormat::Png ? std::make_shared<MetadataStore>()
                                                               : nullptr);
      break;
    }
  }
  *out = std::move(c);
  return S_OK;
}

// ---- frame -------------------------------------------------------------------------------

inline constexpr IID IID_PtWicFrame = {
    0x5D1F0C2B, 0x6B3E, 0x4C11, {0x9A, 0x7E, 0x2F, 0x41, 0x0B, 0x83, 0xD6, 0x11}};

class FrameDecode final : public ComObject<FrameDecode, IWICBitmapFrameDecode>, public Source {
 public:
  FrameDecode(std::shared_ptr<Container> container, UINT index)
      : container_(std::move(container)), index_(index) {}

  static const std::array<InterfaceEntry, 4>& Interfaces() {
    static const std::array<InterfaceEntry, 4> table = {
        Entry<FrameDecode, IWICBitmapFrameDecode>(IID_IWICBitmapFrameDecode),
        Entry<FrameDecode, IWICBitmapSource>(IID_IWICBitmapSource),
        InterfaceEntry{&IID_PtWicSource,
                       [](void* self) -> void* {
                         return static_cast<Source*>(static_cast<FrameDecode*>(self));
                       }},
        InterfaceEntry{&IID_PtWicFrame, [](void* self) -> void* { return self; }}};
    return table;
  }

  const Container& Data() const { return *container_; }
  UINT Index() const { return index_; }

  HRESULT STDMETHODCALLTYPE GetSize(UINT* puiWidth, UINT* puiHeight) override {
    if (!puiWidth || !puiHeight) return E_INVALIDARG;
    if (container_->gif) {
      const GifFrame& frame = container_->gif->frames[index_];
      *puiWidth = frame.width;
      *puiHeight = frame.height;
    } else {
      *puiWidth = container_->width;
      *puiHeight = container_->height;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPixelFormat(WICPixelFormatGUID* pPixelFormat) override {
    if (!pPixelFormat) return E_INVALIDARG;
    switch (container_->format) {
      case ImageFormat::Gif: *pPixelFormat = GUID_WICPixelFormat8bppIndexed; break;
      case ImageFormat::Jpeg: *pPixelFormat = GUID_WICPixelFormat24bppBGR; break;
      default: *pPixelFormat = GUID_WICPixelFormat32bppBGRA; break;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetResolution(double* pDpiX, double* pDpiY) override {
    if (!pDpiX || !pDpiY) return E_INVALIDARG;
    *pDpiX = *pDpiY = 96.0;
    return S_OK;
  }
  // A GIF frame's colours (its local table, else the global one); its transparent index
  // has alpha 0.
  HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette* pIPalette) override {
    if (!pIPalette) return E_INVALIDARG;
    if (!container_->gif) return WINCODEC_ERR_PALETTEUNAVAILABLE;
    const GifFrame& frame = container_->gif->frames[index_];
    std::vector<uint32_t> colors = container_->gif->ColorsOf(frame);
    if (colors.empty()) return WINCODEC_ERR_PALETTEUNAVAILABLE;
    if (frame.hasTransparency && size_t(frame.transparentIndex) < colors.size())
      colors[frame.transparentIndex] &= 0x00FFFFFFu;
    return FillPalette(pIPalette, colors);
  }
  HRESULT STDMETHODCALLTYPE CopyPixels(const WICRect* prc, UINT cbStride, UINT cbBufferSize,
                                       BYTE* pbBuffer) override {
    if (container_->gif) return CopyIndices(prc, cbStride, cbBufferSize, pbBuffer);
    Image image;
    if (HRESULT hr = Render(0, 0, &image); FAILED(hr)) return hr;
    if (container_->format != ImageFormat::Jpeg)
      return CopyImagePixels(image, false, prc, cbStride, cbBufferSize, pbBuffer);
    WICRect r{};
    HRESULT hr =
        CheckCopy(image.Width(), image.Height(), 3, prc, cbStride, cbBufferSize, pbBuffer, &r);
    if (FAILED(hr)) return hr;
    for (int y = 0; y < r.Height; ++y) {
      const uint32_t* from = image.Pixels() + size_t(r.Y + y) * image.Width() + r.X;
      BYTE* to = pbBuffer + size_t(y) * cbStride;
      for (int x = 0; x < r.Width; ++x) {
        to[x * 3 + 0] = from[x] & 0xFF;
        to[x * 3 + 1] = (from[x] >> 8) & 0xFF;
        to[x * 3 + 2] = (from[x] >> 16) & 0xFF;
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetMetadataQueryReader(IWICMetadataQueryReader** pp) override {
    if (!pp) return E_INVALIDARG;
    *pp = nullptr;
    const auto& store = container_->frameMetadata[index_];
    if (!store) return WINCODEC_ERR_UNSUPPORTEDOPERATION;
    return CreateQueryReader(ContainerGuid(container_->format), store, pp);
  }

  HRESULT Render(UINT atLeastWidth, UINT atLeastHeight, Image* out) override {
    Container& c = *container_;
    if (c.gif) {
      *out = GifFramePixels(*c.gif, index_);
      return out->Empty() ? E_OUTOFMEMORY : S_OK;
    }
    std::lock_guard<std::mutex> lock(c.mutex);
    if (c.format == ImageFormat::Jpeg && !c.decoded && atLeastWidth && atLeastHeight) {
      // A reduced decode is kept for the next request of the same size.
      if (c.reduced.Empty() || c.reducedWidth != atLeastWidth || c.reducedHeight != atLeastHeight) {
        ImageError error = ImageError::None;
        c.reduced = DecodeJpeg(c.bytes, int(std::min<UINT>(atLeastWidth, INT32_MAX)),
                               int(std::min<UINT>(atLeastHeight, INT32_MAX)), &error);
        if (c.reduced.Empty()) return FromImageError(error);
        c.reducedWidth = atLeastWidth;
        c.reducedHeight = atLeastHeight;
      }
      *out = c.reduced;
      return S_OK;
    }
    if (!c.decoded) {
      c.still = DecodeJpeg(c.bytes, 0, 0, &c.decodeError);
      c.decoded = true;
    }
    if (c.still.Empty())
      return FromImageError(c.decodeError == ImageError::None ? ImageError::Malformed
                                                              : c.decodeError);
    *out = c.still;
    return S_OK;
  }

 private:
  HRESULT CopyIndices(const WICRect* prc, UINT cbStride, UINT cbBufferSize, BYTE* pbBuffer) {
    const GifFrame& frame = container_->gif->frames[index_];
    WICRect r{};
    HRESULT hr = CheckCopy(frame.width, frame.height, 1, prc, cbStride, cbBufferSize, pbBuffer, &r);
    if (FAILED(hr)) return hr;
    for (int y = 0; y < r.Height; ++y)
      std::copy_n(frame.indices.data() + size_t(r.Y + y) * frame.width + r.X, r.Width,
                  pbBuffer + size_t(y) * cbStride);
    return S_OK;
  }

  std::shared_ptr<Container> container_;
  UINT index_;
};

// ---- decoder -------------------------------------------------------------------------------

class BitmapDecoder final : public ComObject<BitmapDecoder, IWICBitmapDecoder> {
 public:
  explicit BitmapDecoder(std::shared_ptr<Container> container) : container_(std::move(container)) {}

  static const std::array<InterfaceEntry, 1>& Interfaces() {
    static const std::array<InterfaceEntry, 1> table = {
        Entry<BitmapDecoder, IWICBitmapDecoder>(IID_IWICBitmapDecoder)};
    return table;
  }

  HRESULT STDMETHODCALLTYPE GetContainerFormat(GUID* pguidContainerFormat) override {
    if (!pguidContainerFormat) return E_INVALIDARG;
    *pguidContainerFormat = ContainerGuid(container_->format);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CopyPalette(IWICPalette* pIPalette) override {
    if (!pIPalette) return E_INVALIDARG;
    if (!container_->gif || !container_->gif->hasGlobalColorTable)
      return WINCODEC_ERR_PALETTEUNAVAILABLE;
    return FillPalette(pIPalette, container_->gif->globalColors);
  }
  HRESULT STDMETHODCALLTYPE GetMetadataQueryReader(IWICMetadataQueryReader** pp) override {
    if (!pp) return E_INVALIDARG;
    *pp = nullptr;
    if (!container_->globalMetadata) return WINCODEC_ERR_UNSUPPORTEDOPERATION;
    return CreateQueryReader(GUID_ContainerFormatGif, container_->globalMetadata, pp);
  }
  HRESULT STDMETHODCALLTYPE GetFrameCount(UINT* pCount) override {
    if (!pCount) return E_INVALIDARG;
    *pCount = container_->gif ? static_cast<UINT>(container_->gif->frames.size()) : 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetFrame(UINT index, IWICBitmapFrameDecode** pp) override {
    if (!pp) return E_INVALIDARG;
    *pp = nullptr;
    UINT count = 0;
    GetFrameCount(&count);
    if (index >= count) return WINCODEC_ERR_FRAMEMISSING;
    *pp = new FrameDecode(container_, index);
    return S_OK;
  }

 private:
  std::shared_ptr<Container> container_;
};

}  // namespace

HRESULT CreateDecoderFromFilename(LPCWSTR wzFilename, DWORD dwDesiredAccess,
                                  WICDecodeOptions metadataOptions,
                                  IWICBitmapDecoder** ppIDecoder) {
  if (!ppIDecoder) return E_INVALIDARG;
  *ppIDecoder = nullptr;
  if (!wzFilename || !(dwDesiredAccess & GENERIC_READ) ||
      (metadataOptions != WICDecodeMetadataCacheOnDemand &&
       metadataOptions != WICDecodeMetadataCacheOnLoad))
    return E_INVALIDARG;
  std::vector<uint8_t> bytes;
  if (HRESULT hr = ReadFileBytes(wzFilename, &bytes); FAILED(hr)) return hr;
  std::shared_ptr<Container> container;
  if (HRESULT hr = OpenContainer(std::move(bytes), &container); FAILED(hr)) return hr;
  *ppIDecoder = new BitmapDecoder(std::move(container));
  return S_OK;
}

HRESULT CreateFastMetadataEncoder(IWICBitmapFrameDecode* frame, IWICFastMetadataEncoder** pp) {
  if (!pp) return E_INVALIDARG;
  *pp = nullptr;
  if (!frame) return E_INVALIDARG;
  void* own = nullptr;
  if (FAILED(frame->QueryInterface(IID_PtWicFrame, &own))) return WINCODEC_ERR_UNSUPPORTEDOPERATION;
  auto* ours = static_cast<FrameDecode*>(own);
  HRESULT hr = WINCODEC_ERR_UNSUPPORTEDOPERATION;
  // Only JPEG carries metadata that can be rewritten in place.
  if (ours->Data().format == ImageFormat::Jpeg)
    hr =
        CreateFastEncoder(GUID_ContainerFormatJpeg, *ours->Data().frameMetadata[ours->Index()], pp);
  ours->Release();
  return hr;
}

}  // namespace pt::wic
