#include "win32/res/ModuleResources.h"

#include <algorithm>

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"

namespace pt::res {

namespace {

bool Matches(uint16_t id, const char16_t* text, LPCWSTR wanted) {
  if (IS_INTRESOURCE(wanted)) return !text && id == static_cast<uint16_t>(reinterpret_cast<ULONG_PTR>(wanted));
  if (!text) {
    // "#123" names the number 123, as resource scripts write it.
    std::u16string_view w = pt::WideView(wanted);
    if (w.size() < 2 || w[0] != u'#') return false;
    unsigned value = 0;
    for (char16_t c : w.substr(1)) {
      if (c < u'0' || c > u'9' || value > 0xFFFF) return false;
      value = value * 10 + (c - u'0');
    }
    return value == id;
  }
  return pt::SameTextNoCase(text, pt::WideView(wanted));
}

}  // namespace

// Through the loader, which refuses a handle it did not give out and answers the built-in
// system modules itself (they serve no resources).
const PtResourceTable* TableOf(HMODULE module) {
  if (!module) return nullptr;
  auto proc = reinterpret_cast<PtResourcesProc>(GetProcAddress(module, PT_RESOURCE_EXPORT));
  if (!proc) return nullptr;
  const PtResourceTable* table = proc();
  return table && table->version == PT_RESOURCE_TABLE_VERSION ? table : nullptr;
}

const PtResourceEntry* FindEntry(HMODULE module, LPCWSTR name, LPCWSTR type) {
  const PtResourceTable* table = TableOf(module);
  if (!table) {
    SetLastError(module ? ERROR_INVALID_HANDLE : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  if (!name || !type) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  bool typeSeen = false;
  for (uint32_t i = 0; i < table->resourceCount; ++i) {
    const PtResourceEntry& e = table->resources[i];
    if (!Matches(e.typeId, e.typeName, type)) continue;
    typeSeen = true;
    if (Matches(e.id, e.name, name)) return &e;
  }
  SetLastError(typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
  return nullptr;
}

bool OwnsEntry(HMODULE module, const PtResourceEntry* entry) {
  const PtResourceTable* table = TableOf(module);
  return table && entry >= table->resources && entry < table->resources + table->resourceCount;
}

const PtStringTable* StringTableById(const PtResourceTable* table, uint32_t tableId) {
  if (!table) return nullptr;
  for (uint32_t i = 0; i < table->stringTableCount; ++i)
    if (table->stringTables[i].tableId == tableId) return &table->stringTables[i];
  return nullptr;
}

const PtStringTable* StringTableByLanguage(const PtResourceTable* table, uint16_t langId) {
  if (!table) return nullptr;
  for (uint32_t i = 0; i < table->stringTableCount; ++i)
    if (table->stringTables[i].langId == langId) return &table->stringTables[i];
  return nullptr;
}

const PtStringEntry* FindString(const PtStringTable* table, uint32_t id) {
  if (!table || table->count == 0) return nullptr;
  const PtStringEntry* end = table->strings + table->count;
  const PtStringEntry* it = std::lower_bound(
      table->strings, end, id, [](const PtStringEntry& e, uint32_t v) { return e.id < v; });
  return it != end && it->id == id ? it : nullptr;
}

}  // namespace pt::res
