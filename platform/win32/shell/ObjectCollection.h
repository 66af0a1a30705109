#pragma once
// The object collection (CLSID_EnumerableObjectCollection): holds a reference to each
// object added until the collection itself goes away.

#include <vector>

#include "win32/WinShell.h"
#include "win32/shell/ComObjectBase.h"

namespace pt {

class ObjectCollection final : public IObjectCollection, private ComObjectBase {
 public:
  static HRESULT Create(REFIID riid, void** ppv);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetCount(UINT* pcObjects) override;
  HRESULT STDMETHODCALLTYPE GetAt(UINT uiIndex, REFIID riid, void** ppv) override;
  HRESULT STDMETHODCALLTYPE AddObject(IUnknown* punk) override;

 private:
  ObjectCollection() = default;
  ~ObjectCollection() override;

  std::vector<IUnknown*> m_items;
};

}  // namespace pt
