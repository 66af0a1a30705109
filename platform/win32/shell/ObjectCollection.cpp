#include "win32/shell/ObjectCollection.h"

namespace pt {

HRESULT ObjectCollection::Create(REFIID riid, void** ppv) {
  auto* collection = new ObjectCollection();
  const HRESULT hr = collection->QueryInterface(riid, ppv);
  collection->Release();
  return hr;
}

ObjectCollection::~ObjectCollection() {
  for (IUnknown* item : m_items) item->Release();
}

HRESULT ObjectCollection::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IObjectArray || riid == IID_IObjectCollection) {
    *ppv = static_cast<IObjectCollection*>(this);
    AddRefImpl();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG ObjectCollection::AddRef() { return AddRefImpl(); }
ULONG ObjectCollection::Release() { return ReleaseImpl(); }

HRESULT ObjectCollection::GetCount(UINT* pcObjects) {
  if (!pcObjects) return E_POINTER;
  *pcObjects = static_cast<UINT>(m_items.size());
  return S_OK;
}

HRESULT ObjectCollection::GetAt(UINT uiIndex, REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (uiIndex >= m_items.size()) return E_INVALIDARG;
  return m_items[uiIndex]->QueryInterface(riid, ppv);
}

HRESULT ObjectCollection::AddObject(IUnknown* punk) {
  if (!punk) return E_INVALIDARG;
  punk->AddRef();
  m_items.push_back(punk);
  return S_OK;
}

}  // namespace pt
