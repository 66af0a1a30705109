#pragma once
// Metadata behind the query readers and writers: a list of query names with typed values,
// filled by the decoder from what the image layer read.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "win32/WinCodec.h"

namespace pt::wic {

struct MetadataValue {
  VARTYPE vt = VT_EMPTY;  // VT_UI1, VT_UI2, VT_UI4, VT_BOOL or VT_VECTOR | VT_UI1
  uint32_t scalar = 0;
  std::vector<uint8_t> bytes;
};

class MetadataStore {
 public:
  void Add(std::u16string name, VARTYPE vt, uint32_t scalar);
  void AddBytes(std::u16string name, std::vector<uint8_t> bytes);
  // Query names compare without regard to case, as the platform's query language does.
  const MetadataValue* Find(std::u16string_view name) const;
  void Set(std::u16string_view name, MetadataValue value);
  bool Remove(std::u16string_view name);

 private:
  std::vector<std::pair<std::u16string, MetadataValue>> values_;
};

HRESULT CreateQueryReader(const GUID& container, std::shared_ptr<const MetadataStore> store,
                          IWICMetadataQueryReader** pp);
HRESULT CreateQueryWriter(const GUID& container, MetadataStore store, IWICMetadataQueryWriter** pp);
HRESULT CreateFastEncoder(const GUID& container, MetadataStore store, IWICFastMetadataEncoder** pp);

}  // namespace pt::wic
