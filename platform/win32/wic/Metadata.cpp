// Query readers, writers and the fast metadata encoder over a metadata store.

#include "win32/wic/Metadata.h"

#include <array>
#include <cstring>

#include "win32/wic/ComObject.h"

namespace pt::wic {

namespace {

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = char16_t(x - u'A' + u'a');
    if (y >= u'A' && y <= u'Z') y = char16_t(y - u'A' + u'a');
    if (x != y) return false;
  }
  return true;
}

HRESULT ToPropVariant(const MetadataValue& value, PROPVARIANT* out) {
  PropVariantInit(out);
  switch (value.vt) {
    case VT_UI1: out->bVal = static_cast<BYTE>(value.scalar); break;
    case VT_UI2: out->uiVal = static_cast<USHORT>(value.scalar); break;
    case VT_UI4: out->ulVal = value.scalar; break;
    case VT_BOOL: out->boolVal = value.scalar ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_VECTOR | VT_UI1: {
      out->caub.cElems = static_cast<ULONG>(value.bytes.size());
      out->caub.pElems = static_cast<BYTE*>(CoTaskMemAlloc(value.bytes.size()));
      if (!out->caub.pElems) return E_OUTOFMEMORY;
      if (!value.bytes.empty())
        std::memcpy(out->caub.pElems, value.bytes.data(), value.bytes.size());
      break;
    }
    default: return E_UNEXPECTED;
  }
  out->vt = value.vt;
  return S_OK;
}

bool FromPropVariant(const PROPVARIANT& in, MetadataValue* out) {
  out->vt = in.vt;
  switch (in.vt) {
    case VT_UI1: out->scalar = in.bVal; return true;
    case VT_UI2: out->scalar = in.uiVal; return true;
    case VT_UI4: out->scalar = in.ulVal; return true;
    case VT_BOOL: out->scalar = in.boolVal ? 1 : 0; return true;
    case VT_VECTOR | VT_UI1:
      if (in.caub.cElems && !in.caub.pElems) return false;
      out->bytes.assign(in.caub.pElems, in.caub.pElems + in.caub.cElems);
      return true;
    default: return false;
  }
}

template <typename Self, typename Face>
class ReaderBase : public ComObject<Self, Face> {
 public:
  HRESULT STDMETHODCALLTYPE GetContainerFormat(GUID* pguidContainerFormat) override {
    if (!pguidContainerFormat) return E_INVALIDARG;
    *pguidContainerFormat = container_;
    return S_OK;
  }
  // A null value asks only whether the name is there.
  HRESULT STDMETHODCALLTYPE GetMetadataByName(LPCWSTR wzName, PROPVARIANT* pvarValue) override {
    if (!wzName) return E_INVALIDARG;
    if (pvarValue) PropVariantInit(pvarValue);
    const MetadataValue* value = Store().Find(wzName);
    if (!value) return WINCODEC_ERR_PROPERTYNOTFOUND;
    return pvarValue ? ToPropVariant(*value, pvarValue) : S_OK;
  }

 protected:
  explicit ReaderBase(const GUID& container) : container_(container) {}
  virtual const MetadataStore& Store() const = 0;

 private:
  GUID container_;
};

class QueryReader final : public ReaderBase<QueryReader, IWICMetadataQueryReader> {
 public:
  QueryReader(const GUID& container, std::shared_ptr<const MetadataStore> store)
      : ReaderBase(container), store_(std::move(store)) {}
  static const std::array<InterfaceEntry, 1>& Interfaces() {
    static const std::array<InterfaceEntry, 1> table = {
        Entry<QueryReader, IWICMetadataQueryReader>(IID_IWICMetadataQueryReader)};
    return table;
  }

 protected:
  const MetadataStore& Store() const override { return *store_; }

 private:
  std::shared_ptr<const MetadataStore> store_;
};

class QueryWriter final : public ReaderBase<QueryWriter, IWICMetadataQueryWriter> {
 public:
  QueryWriter(const GUID& container, MetadataStore store)
      : ReaderBase(container), store_(std::move(store)) {}
  static const std::array<InterfaceEntry, 2>& Interfaces() {
    static const std::array<InterfaceEntry, 2> table = {
        Entry<QueryWriter, IWICMetadataQueryWriter>(IID_IWICMetadataQueryWriter),
        Entry<QueryWriter, IWICMetadataQueryReader>(IID_IWICMetadataQueryReader)};
    return table;
  }
  HRESULT STDMETHODCALLTYPE SetMetadataByName(LPCWSTR wzName,
                                              const PROPVARIANT* pvarValue) override {
    if (!wzName || !pvarValue) return E_INVALIDARG;
    MetadataValue value;
    if (!FromPropVariant(*pvarValue, &value)) return WINCODEC_ERR_UNSUPPORTEDOPERATION;
    store_.Set(wzName, std::move(value));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RemoveMetadataByName(LPCWSTR wzName) override {
    if (!wzName) return E_INVALIDARG;
    return store_.Remove(wzName) ? S_OK : WINCODEC_ERR_PROPERTYNOTFOUND;
  }

 protected:
  const MetadataStore& Store() const override { return store_; }

 private:
  MetadataStore store_;
};

class FastEncoder final : public ComObject<FastEncoder, IWICFastMetadataEncoder> {
 public:
  FastEncoder(const GUID& container, MetadataStore store)
      : container_(container), store_(std::move(store)) {}
  static const std::array<InterfaceEntry, 1>& Interfaces() {
    static const std::array<InterfaceEntry, 1> table = {
        Entry<FastEncoder, IWICFastMetadataEncoder>(IID_IWICFastMetadataEncoder)};
    return table;
  }
  HRESULT STDMETHODCALLTYPE Commit() override { return WINCODEC_ERR_UNSUPPORTEDOPERATION; }
  HRESULT STDMETHODCALLTYPE GetMetadataQueryWriter(IWICMetadataQueryWriter** pp) override {
    return CreateQueryWriter(container_, store_, pp);
  }

 private:
  GUID container_;
  MetadataStore store_;
};

}  // namespace

void MetadataStore::Add(std::u16string name, VARTYPE vt, uint32_t scalar) {
  values_.emplace_back(std::move(name), MetadataValue{vt, scalar, {}});
}

void MetadataStore::AddBytes(std::u16string name, std::vector<uint8_t> bytes) {
  values_.emplace_back(std::move(name), MetadataValue{VT_VECTOR | VT_UI1, 0, std::move(bytes)});
}

const MetadataValue* MetadataStore::Find(std::u16string_view name) const {
  for (const auto& [key, value] : values_)
    if (SameName(key, name)) return &value;
  return nullptr;
}

void MetadataStore::Set(std::u16string_view name, MetadataValue value) {
  for (auto& [key, old] : values_)
    if (SameName(key, name)) {
      old = std::move(value);
      return;
    }
  values_.emplace_back(std::u16string(name), std::move(value));
}

bool MetadataStore::Remove(std::u16string_view name) {
  for (auto it = values_.begin(); it != values_.end(); ++it)
    if (SameName(it->first, name)) {
      values_.erase(it);
      return true;
    }
  return false;
}

HRESULT CreateQueryReader(const GUID& container, std::shared_ptr<const MetadataStore> store,
                          IWICMetadataQueryReader** pp) {
  if (!pp) return E_INVALIDARG;
  *pp = new QueryReader(container, std::move(store));
  return S_OK;
}

HRESULT CreateQueryWriter(const GUID& container, MetadataStore store,
                          IWICMetadataQueryWriter** pp) {
  if (!pp) return E_INVALIDARG;
  *pp = new QueryWriter(container, std::move(store));
  return S_OK;
}

HRESULT CreateFastEncoder(const GUID& container, MetadataStore store,
                          IWICFastMetadataEncoder** pp) {
  if (!pp) return E_INVALIDARG;
  *pp = new FastEncoder(container, std::move(store));
  return S_OK;
}

}  // namespace pt::wic
