// The factory: where targets and geometries come from.

#include "win32/D2D1.h"

HRESULT D2D1CreateFactory(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*,
                          void** ppIFactory) {
  if (ppIFactory) *ppIFactory = nullptr;
  return E_NOTIMPL;
}
