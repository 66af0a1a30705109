// The factory: where DC targets and geometries come from.

#include <cmath>

#include "win32/WinUser.h"
#include "win32/d2d/D2DObjects.h"

namespace pt::d2d {

bool Factory::Answers(REFIID riid) const { return riid == IID_ID2D1Factory; }

void Factory::GetDesktopDpi(FLOAT* dpiX, FLOAT* dpiY) {
  FLOAT dpi = FLOAT(PrimaryDpi());
  if (dpiX) *dpiX = dpi;
  if (dpiY) *dpiY = dpi;
}

HRESULT Factory::CreatePathGeometry(ID2D1PathGeometry** pathGeometry) {
  HRESULT failure;
  if (FailsNow("CreatePathGeometry", &failure)) return failure;
  if (!pathGeometry) return E_POINTER;
  *pathGeometry = new PathGeometry(this);
  return S_OK;
}

HRESULT Factory::CreateDCRenderTarget(const D2D1_RENDER_TARGET_PROPERTIES* properties,
                                      ID2D1DCRenderTarget** dcRenderTarget) {
  HRESULT failure;
  if (FailsNow("CreateDCRenderTarget", &failure)) return failure;
  if (!dcRenderTarget) return E_POINTER;
  *dcRenderTarget = nullptr;
  if (!properties) return E_INVALIDARG;
  // A DC target names its format: nothing to take an unknown one from.
  D2D1_PIXEL_FORMAT format;
  if (!ResolveFormat(properties->pixelFormat, D2D1::PixelFormat(), &format))
    return D2DERR_UNSUPPORTED_PIXEL_FORMAT;
  FLOAT dpiX = properties->dpiX, dpiY = properties->dpiY;
  if (dpiX == 0 && dpiY == 0) dpiX = dpiY = FLOAT(PrimaryDpi());
  if (!std::isfinite(dpiX) || !std::isfinite(dpiY) || dpiX <= 0 || dpiY <= 0) return E_INVALIDARG;
  *dcRenderTarget = new DcTarget(this, format, dpiX, dpiY);
  return S_OK;
}

}  // namespace pt::d2d

HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE factoryType, REFIID riid,
                          const D2D1_FACTORY_OPTIONS* pFactoryOptions, void** ppIFactory) {
  HRESULT failure;
  if (pt::d2d::FailsNow("D2D1CreateFactory", &failure)) {
    if (ppIFactory) *ppIFactory = nullptr;
    return failure;
  }
  if (!ppIFactory) return E_POINTER;
  *ppIFactory = nullptr;
  if (factoryType != D2D1_FACTORY_TYPE_SINGLE_THREADED &&
      factoryType != D2D1_FACTORY_TYPE_MULTI_THREADED)
    return E_INVALIDARG;
  if (pFactoryOptions && (pFactoryOptions->debugLevel < D2D1_DEBUG_LEVEL_NONE ||
                          pFactoryOptions->debugLevel > D2D1_DEBUG_LEVEL_INFORMATION))
    return E_INVALIDARG;
  auto* factory = new pt::d2d::Factory(factoryType);
  HRESULT hr = factory->QueryInterface(riid, ppIFactory);
  factory->Release();
  return hr;
}
