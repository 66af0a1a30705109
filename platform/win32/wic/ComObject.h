#pragma once
// Reference counting and interface lookup shared by the imaging objects: an object answers
// IUnknown and each interface id in its table, and deletes itself with its last reference.
// Counts are atomic so that objects one thread hands to another stay sound.

#include <atomic>

#include "win32/WinCom.h"

namespace pt::wic {

struct InterfaceEntry {
  const IID* iid;
  void* (*cast)(void* self);
};

template <typename Self, typename Primary>
class ComObject : public Primary {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete static_cast<Self*>(this);
    return left;
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown) {
      *ppv = static_cast<IUnknown*>(static_cast<Primary*>(this));
    } else {
      for (const InterfaceEntry& entry : Self::Interfaces())
        if (*entry.iid == riid) *ppv = entry.cast(static_cast<Self*>(this));
    }
    if (!*ppv) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;

 private:
  std::atomic<ULONG> refs_{1};
};

// A table row answering `iid` with `Self` seen as `Face`.
template <typename Self, typename Face>
InterfaceEntry Entry(const IID& iid) {
  return {&iid, [](void* self) -> void* { return static_cast<Face*>(static_cast<Self*>(self)); }};
}

// The object behind CLSID_WICImagingFactory and CLSID_WICImagingFactory2.
HRESULT CreateImagingFactory(REFIID riid, void** ppv);

}  // namespace pt::wic
