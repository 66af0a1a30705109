// The embedded objects of a rich text field. The field's text holds one WCH_EMBEDDING per
// object, and the n-th such character is the n-th object, so positions follow every edit
// without bookkeeping of their own; the field tells this face before it replaces a range.

#include "duilib/RichEditOle.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "duilib/RichEditUI.h"

namespace DuiLib {

class CRichEditOle final : public IRichEditOle {
 public:
  explicit CRichEditOle(CRichEditUI* owner) : m_pOwner(owner) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IRichEditOle) {
      *ppv = static_cast<IRichEditOle*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
  }

  // IRichEditOle
  LONG STDMETHODCALLTYPE GetObjectCount() override {
    return m_pOwner ? static_cast<LONG>(m_objects.size()) : 0;
  }

  HRESULT STDMETHODCALLTYPE GetObject(LONG iob, REOBJECT* reobject, DWORD flags) override {
    if (!m_pOwner) return CO_E_RELEASED;
    if (!reobject || reobject->cbStruct != sizeof(REOBJECT)) return E_INVALIDARG;
    LONG index = iob;
    if (iob == REO_IOB_USE_CP) {
      index = IndexAt(reobject->cp);
    } else if (iob == REO_IOB_SELECTION) {
      long start = 0, end = 0;
      m_pOwner->GetSel(start, end);
      index = end == start + 1 ? IndexAt(start) : -1;
    }
    if (index < 0 || static_cast<size_t>(index) >= m_objects.size()) return E_INVALIDARG;
    const Embedded& object = m_objects[static_cast<size_t>(index)];
    reobject->cp = PositionOf(index);
    reobject->clsid = object.clsid;
    reobject->sizel = object.sizel;
    reobject->dvaspect = object.dvaspect;
    reobject->dwFlags = object.flags;
    reobject->dwUser = object.user;
    reobject->poleobj = (flags & REO_GETOBJ_POLEOBJ) ? AddRefOf(object.oleObject) : nullptr;
    reobject->pstg = (flags & REO_GETOBJ_PSTG) ? AddRefOf(object.storage) : nullptr;
    reobject->polesite = (flags & REO_GETOBJ_POLESITE) ? AddRefOf(object.site) : nullptr;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE InsertObject(REOBJECT* reobject) override {
    if (!m_pOwner) return CO_E_RELEASED;
    if (!reobject || reobject->cbStruct != sizeof(REOBJECT) || !reobject->poleobj)
      return E_INVALIDARG;
    const long length = m_pOwner->GetTextLength();
    long start = 0, end = 0;
    if (reobject->cp == REO_CP_SELECTION) {
      m_pOwner->GetSel(start, end);
    } else {
      if (reobject->cp < 0 || reobject->cp > length) return E_INVALIDARG;
      start = end = reobject->cp;
    }
    if (!m_pOwner->InsertEmbedding(start, end)) return E_FAIL;
    Embedded object;
    object.oleObject = AddRefOf(reobject->poleobj);
    object.storage = AddRefOf(reobject->pstg);
    object.site = AddRefOf(reobject->polesite);
    object.clsid = reobject->clsid;
    object.sizel = reobject->sizel;
    object.dvaspect = reobject->dvaspect;
    object.flags = reobject->dwFlags;
    object.user = reobject->dwUser;
    m_objects.insert(m_objects.begin() + CountBefore(start), object);
    return S_OK;
  }

  // The field is about to replace [start, end) of its text: the objects there leave it.
  void DropRange(long start, long end) {
    const size_t first = static_cast<size_t>(CountBefore(start));
    const size_t last = static_cast<size_t>(CountBefore(end));
    std::vector<Embedded> gone(m_objects.begin() + first, m_objects.begin() + last);
    m_objects.erase(m_objects.begin() + first, m_objects.begin() + last);
    for (Embedded& object : gone) ReleaseAll(object);
  }
  void DropAll() { DropRange(0, m_pOwner ? m_pOwner->GetTextLength() : 0); }

  // The field is going: every object leaves, and later calls find no field.
  void Detach() {
    DropAll();
    m_pOwner = nullptr;
  }

 private:
  struct Embedded {
    IOleObject* oleObject = nullptr;
    IStorage* storage = nullptr;
    IOleClientSite* site = nullptr;
    CLSID clsid = {};
    SIZEL sizel = {};
    DWORD dvaspect = 0;
    DWORD flags = 0;
    DWORD user = 0;
  };

  ~CRichEditOle() = default;

  template <class T>
  static T* AddRefOf(T* face) {
    if (face) face->AddRef();
    return face;
  }
  static void ReleaseAll(Embedded& object) {
    if (object.oleObject) object.oleObject->Release();
    if (object.storage) object.storage->Release();
    if (object.site) object.site->Release();
  }

  const std::u16string& Text() const { return m_pOwner->m_sText.Str(); }
  LONG CountBefore(long cp) const {
    const std::u16string& text = Text();
    const size_t end = std::min(text.size(), static_cast<size_t>(std::max(cp, 0L)));
    return static_cast<LONG>(std::count(text.begin(), text.begin() + end, WCH_EMBEDDING));
  }
  LONG IndexAt(long cp) const {
    const std::u16string& text = Text();
    if (cp < 0 || static_cast<size_t>(cp) >= text.size() ||
        text[static_cast<size_t>(cp)] != WCH_EMBEDDING)
      return -1;
    return CountBefore(cp);
  }
  LONG PositionOf(LONG index) const {
    const std::u16string& text = Text();
    LONG seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == WCH_EMBEDDING && seen++ == index) return static_cast<LONG>(i);
    return -1;
  }

  CRichEditUI* m_pOwner;
  std::atomic<ULONG> m_refs{1};
  std::vector<Embedded> m_objects;  // in text order
};

IRichEditOle* CRichEditUI::GetRichEditOle() {
  if (!m_pOle) m_pOle = new CRichEditOle(this);
  m_pOle->AddRef();
  return m_pOle;
}

void CRichEditUI::DropEmbeddedObjects(long start, long end) {
  if (m_pOle) m_pOle->DropRange(start, end);
}

void CRichEditUI::DetachRichEditOle() {
  if (!m_pOle) return;
  m_pOle->Detach();
  m_pOle->Release();
  m_pOle = nullptr;
}

bool CRichEditUI::InsertEmbedding(long start, long end) {
  const std::u16string embedding(1, WCH_EMBEDDING);
  if (FitToLimit(start, end, embedding).empty()) return false;
  m_bInsertingObject = true;
  ReplaceRange(start, end, embedding, InsertionFormat());
  m_bInsertingObject = false;
  return true;
}

std::u16string CRichEditUI::WithoutEmbeddings(std::u16string text) const {
  // Only an inserted object may put its character in the text; any other would stand for
  // an object that is not there.
  if (!m_bInsertingObject) std::replace(text.begin(), text.end(), WCH_EMBEDDING, u'\uFFFD');
  return text;
}

}  // namespace DuiLib
