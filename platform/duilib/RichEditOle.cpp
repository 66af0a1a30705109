// The embedded objects of a rich text field. The field's text holds one WCH_EMBEDDING per
// object, and the n-th such character is the n-th object, so positions follow every edit
// without bookkeeping of their own; the field tells this face before it replaces a range.

#include "duilib/RichEditOle.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "duilib/HighDpi.h"
#include "duilib/RichEditUI.h"
#include "win32/gdi/Image.h"

namespace DuiLib {

TEmbeddedObject& TEmbeddedObject::operator=(TEmbeddedObject&& other) noexcept {
  if (this == &other) return *this;
  Release();
  oleObject = std::exchange(other.oleObject, nullptr);
  storage = std::exchange(other.storage, nullptr);
  site = std::exchange(other.site, nullptr);
  clsid = other.clsid;
  sizel = other.sizel;
  dvaspect = other.dvaspect;
  flags = other.flags;
  user = other.user;
  picture = std::exchange(other.picture, nullptr);
  return *this;
}

void TEmbeddedObject::Release() {
  if (IOleObject* o = std::exchange(oleObject, nullptr)) o->Release();
  if (IStorage* s = std::exchange(storage, nullptr)) s->Release();
  if (IOleClientSite* c = std::exchange(site, nullptr)) c->Release();
  if (HBITMAP p = std::exchange(picture, nullptr)) DeleteObject(p);
}

namespace {

// A picture embedded by the field itself: its object face and its data face are one object.
class CRichEditBitmapObject final : public IOleObject, public IDataObject {
 public:
  explicit CRichEditBitmapObject(HBITMAP bitmap) : m_image(pt::ImageFromBitmap(bitmap)) {}
  bool IsValid() const { return m_image.Width() > 0 && m_image.Height() > 0; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IOleObject) {
      *ppv = static_cast<IOleObject*>(this);
    } else if (riid == IID_IDataObject) {
      *ppv = static_cast<IDataObject*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --m_refs;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!format || !medium) return E_INVALIDARG;
    if (format->cfFormat != CF_BITMAP) return DV_E_FORMATETC;
    if (!(format->tymed & TYMED_GDI)) return DV_E_TYMED;
    HBITMAP copy = pt::BitmapFromImage(m_image);
    if (!copy) return E_OUTOFMEMORY;
    medium->tymed = TYMED_GDI;
    medium->hBitmap = copy;
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }

 private:
  ~CRichEditBitmapObject() = default;
  pt::Image m_image;
  std::atomic<ULONG> m_refs{1};
};

// The picture an object shows, when its data face answers one as a bitmap; the caller's.
HBITMAP PictureOf(IOleObject* object) {
  IDataObject* data = nullptr;
  if (!object || FAILED(object->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data))) ||
      !data)
    return nullptr;
  FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
  STGMEDIUM medium = {};
  HBITMAP picture = nullptr;
  if (SUCCEEDED(data->GetData(&format, &medium)) && medium.tymed == TYMED_GDI)
    picture = medium.hBitmap;
  data->Release();
  return picture;
}

// A picture's extent in HIMETRIC units (0.01 mm) at the screen's resolution.
SIZEL HimetricExtentOf(HBITMAP picture) {
  BITMAP bm = {};
  if (!picture || !GetObjectW(picture, sizeof(bm), &bm)) return {0, 0};
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  const int perInch = dpi > 0 ? dpi : 96;
  constexpr int kHimetricPerInch = 2540;
  return {CHighDpi::MulDivRound(bm.bmWidth, kHimetricPerInch, perInch),
          CHighDpi::MulDivRound(bm.bmHeight, kHimetricPerInch, perInch)};
}

}  // namespace

IOleObject* CreateBitmapObject(HBITMAP bitmap) {
  if (!bitmap) return nullptr;
  auto* object = new CRichEditBitmapObject(bitmap);
  if (!object->IsValid()) {
    static_cast<IOleObject*>(object)->Release();
    return nullptr;
  }
  return object;
}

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
    const TEmbeddedObject& object = m_objects[static_cast<size_t>(index)];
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
    TEmbeddedObject object;
    object.oleObject = AddRefOf(reobject->poleobj);
    object.storage = AddRefOf(reobject->pstg);
    object.site = AddRefOf(reobject->polesite);
    object.clsid = reobject->clsid;
    object.sizel = reobject->sizel;
    object.dvaspect = reobject->dvaspect;
    object.flags = reobject->dwFlags;
    object.user = reobject->dwUser;
    // An object given without a size takes its natural one, the extent of its picture; the
    // picture is kept as what the field draws for it.
    if (object.sizel.cx == 0 && object.sizel.cy == 0) {
      object.picture = PictureOf(object.oleObject);
      object.sizel = HimetricExtentOf(object.picture);
    }
    // The object is in place before the field tells of its change.
    if (!m_pOwner->InsertEmbedding(start, end, std::move(object))) return E_FAIL;
    return S_OK;
  }

  // The field is about to replace [start, end) of its text: the objects there leave it, with
  // their references, to the caller.
  std::vector<TEmbeddedObject> TakeRange(long start, long end) {
    const size_t first = static_cast<size_t>(CountBefore(start));
    const size_t last = static_cast<size_t>(CountBefore(end));
    std::vector<TEmbeddedObject> gone(std::make_move_iterator(m_objects.begin() + first),
                                      std::make_move_iterator(m_objects.begin() + last));
    m_objects.erase(m_objects.begin() + first, m_objects.begin() + last);
    return gone;
  }
  // The field has just put the characters of these objects in its text from start on.
  void PutBack(long start, std::vector<TEmbeddedObject> objects) {
    const auto at = m_objects.begin() + CountBefore(start);
    m_objects.insert(at, std::make_move_iterator(objects.begin()),
                     std::make_move_iterator(objects.end()));
  }
  void DropAll() { TakeRange(0, m_pOwner ? m_pOwner->GetTextLength() : 0); }

  // The field is going: every object leaves, and later calls find no field.
  void Detach() {
    DropAll();
    m_pOwner = nullptr;
  }

 private:
  ~CRichEditOle() = default;

  template <class T>
  static T* AddRefOf(T* face) {
    if (face) face->AddRef();
    return face;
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
  // The objects' places come from one scan of the text, kept until the text changes: an
  // owner walking the objects by index pays for one scan, not one per object.
  LONG PositionOf(LONG index) const {
    if (!m_bPositionsKept || m_nPositionsVersion != m_pOwner->m_nTextVersion) {
      const std::u16string& text = Text();
      m_aPositions.clear();
      for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == WCH_EMBEDDING) m_aPositions.push_back(static_cast<LONG>(i));
      m_nPositionsVersion = m_pOwner->m_nTextVersion;
      m_bPositionsKept = true;
    }
    return index >= 0 && static_cast<size_t>(index) < m_aPositions.size()
               ? m_aPositions[static_cast<size_t>(index)]
               : -1;
  }

  CRichEditUI* m_pOwner;
  std::atomic<ULONG> m_refs{1};
  std::vector<TEmbeddedObject> m_objects;  // in text order
  mutable std::vector<LONG> m_aPositions;
  mutable unsigned m_nPositionsVersion = 0;
  mutable bool m_bPositionsKept = false;

 public:
  TEmbeddedObject* At(size_t index) {
    return index < m_objects.size() ? &m_objects[index] : nullptr;
  }
};

IRichEditOle* CRichEditUI::GetRichEditOle() {
  if (!m_pOle) m_pOle = new CRichEditOle(this);
  m_pOle->AddRef();
  return m_pOle;
}

HBITMAP CRichEditUI::EmbeddedPicture(size_t index) const {
  TEmbeddedObject* object = m_pOle ? m_pOle->At(index) : nullptr;
  if (!object || !object->oleObject) return nullptr;
  if (!object->picture) object->picture = PictureOf(object->oleObject);
  return object->picture;
}

std::vector<TEmbeddedObject> CRichEditUI::TakeEmbeddedObjects(long start, long end) {
  if (!m_pOle) return {};
  return m_pOle->TakeRange(start, end);
}

void CRichEditUI::PutEmbeddedObjects(long start, std::vector<TEmbeddedObject> objects) {
  if (objects.empty()) return;
  if (!m_pOle) m_pOle = new CRichEditOle(this);
  m_pOle->PutBack(start, std::move(objects));
}

void CRichEditUI::DetachRichEditOle() {
  if (!m_pOle) return;
  m_pOle->Detach();
  m_pOle->Release();
  m_pOle = nullptr;
}

bool CRichEditUI::InsertEmbedding(long start, long end, TEmbeddedObject object) {
  const std::u16string embedding(1, WCH_EMBEDDING);
  if (FitToLimit(start, end, embedding).empty()) return false;
  TRangeContent content;
  content.text = embedding;
  content.formats.assign(1, InsertionFormat());
  content.objects.push_back(std::move(object));
  RecordEdit(start, end, std::move(content), EditKind::Programmatic);
  return true;
}

bool CRichEditUI::InsertBitmapWithID(HBITMAP bitmap, DWORD id) {
  IOleObject* object = CreateBitmapObject(bitmap);
  if (!object) return false;
  REOBJECT record = {};
  record.cbStruct = sizeof(record);
  record.cp = REO_CP_SELECTION;
  record.poleobj = object;
  record.dvaspect = DVASPECT_CONTENT;
  record.dwUser = id;
  IRichEditOle* ole = GetRichEditOle();
  const HRESULT hr = ole->InsertObject(&record);
  ole->Release();
  object->Release();
  return hr == S_OK;
}

std::u16string CRichEditUI::WithoutEmbeddings(std::u16string text) {
  // Only an inserted object may put its character in the text; any other would stand for
  // an object that is not there.
  std::replace(text.begin(), text.end(), WCH_EMBEDDING, u'\uFFFD');
  return text;
}

}  // namespace DuiLib
