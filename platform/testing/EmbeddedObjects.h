#pragma once
// An object to embed in a rich text field, as tests make one: its object, storage and site
// interfaces each count their references, so a test sees who holds which. The test owns the
// object; it must outlive every reference it handed out.

#include "duilib/RichEditOle.h"

namespace pt::testing {

template <class Face>
class CountedFace final : public Face {
 public:
  explicit CountedFace(const IID& iid) : m_iid(iid) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (!(riid == IID_IUnknown || riid == m_iid)) return E_NOINTERFACE;
    *ppv = static_cast<Face*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_refs); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--m_refs); }
  // References handed out and not released yet (it may go below 0 on a surplus release).
  long References() const { return m_refs; }

 private:
  IID m_iid;
  long m_refs = 0;
};

struct EmbeddedObject {
  CountedFace<IOleObject> object{IID_IOleObject};
  CountedFace<IStorage> storage{IID_IStorage};
  CountedFace<IOleClientSite> site{IID_IOleClientSite};

  // The record InsertObject takes: the three interfaces, the test's value, at cp.
  REOBJECT Record(DWORD user, LONG cp = REO_CP_SELECTION) {
    REOBJECT r = {};
    r.cbStruct = sizeof(r);
    r.cp = cp;
    r.poleobj = &object;
    r.pstg = &storage;
    r.polesite = &site;
    r.dvaspect = DVASPECT_CONTENT;
    r.dwUser = user;
    return r;
  }
};

}  // namespace pt::testing
