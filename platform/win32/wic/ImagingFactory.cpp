// The imaging factory: decoders from files, palettes, converters, scalers, flip-rotators and
// fast metadata encoders.

#include <array>

#include "win32/WinCodec.h"
#include "win32/wic/Source.h"

namespace pt::wic {

namespace {

class ImagingFactory final : public ComObject<ImagingFactory, IWICImagingFactory> {
 public:
  static const std::array<InterfaceEntry, 1>& Interfaces() {
    static const std::array<InterfaceEntry, 1> table = {
        Entry<ImagingFactory, IWICImagingFactory>(IID_IWICImagingFactory)};
    return table;
  }

  HRESULT STDMETHODCALLTYPE CreateDecoderFromFilename(LPCWSTR wzFilename, const GUID*,
                                                      DWORD dwDesiredAccess,
                                                      WICDecodeOptions metadataOptions,
                                                      IWICBitmapDecoder** ppIDecoder) override {
    return wic::CreateDecoderFromFilename(wzFilename, dwDesiredAccess, metadataOptions, ppIDecoder);
  }
  HRESULT STDMETHODCALLTYPE CreatePalette(IWICPalette** pp) override {
    return wic::CreatePalette(pp);
  }
  HRESULT STDMETHODCALLTYPE CreateFormatConverter(IWICFormatConverter** pp) override {
    return wic::CreateFormatConverter(pp);
  }
  HRESULT STDMETHODCALLTYPE CreateBitmapScaler(IWICBitmapScaler** pp) override {
    return wic::CreateBitmapScaler(pp);
  }
  HRESULT STDMETHODCALLTYPE CreateBitmapFlipRotator(IWICBitmapFlipRotator** pp) override {
    return wic::CreateBitmapFlipRotator(pp);
  }
  HRESULT STDMETHODCALLTYPE CreateFastMetadataEncoderFromFrameDecode(
      IWICBitmapFrameDecode* pIFrameDecoder, IWICFastMetadataEncoder** pp) override {
    return wic::CreateFastMetadataEncoder(pIFrameDecoder, pp);
  }
};

}  // namespace

HRESULT CreateImagingFactory(REFIID riid, void** ppv) {
  auto* factory = new ImagingFactory();
  HRESULT hr = factory->QueryInterface(riid, ppv);
  factory->Release();
  return hr;
}

}  // namespace pt::wic
