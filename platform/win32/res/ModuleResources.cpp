#include "win32/res/ModuleResources.h"

#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/res/TableCheck.h"

#include <link.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <mutex>

namespace pt::res {

namespace {

bool MatchesResourceName(uint16_t id, const char16_t* text, LPCWSTR wanted) {
  if (IS_INTRESOURCE(wanted))
    return !text && id == static_cast<uint16_t>(reinterpret_cast<ULONG_PTR>(wanted));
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

// What a damaged table reads as.
const PtResourceTable kNoResources{PT_RESOURCE_TABLE_VERSION, 0, nullptr, 0, nullptr};

// The libraries unloaded so far: an address may hold another library's table after that.
unsigned long long UnloadCount() {
  unsigned long long count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t size, void* data) -> int {
        if (size >= offsetof(dl_phdr_info, dlpi_subs) + sizeof(info->dlpi_subs))
          *static_cast<unsigned long long*>(data) = info->dlpi_subs;
        return 1;
      },
      &count);
  return count;
}

// Tables already checked, forgotten whenever a library is unloaded. Never destroyed, so a
// lookup made while the process exits still finds it.
struct CheckedTables {
  std::mutex mutex;
  unsigned long long unloads = 0;
  std::map<const PtResourceTable*, bool> whole;
};

CheckedTables& Checked() {
  static auto* checked = new CheckedTables;
  return *checked;
}

bool IsWholeLibraryTable(const PtResourceTable* table) {
  CheckedTables& checked = Checked();
  unsigned long long unloads = UnloadCount();
  {
    std::lock_guard<std::mutex> lock(checked.mutex);
    if (checked.unloads != unloads) {
      checked.whole.clear();
      checked.unloads = unloads;
    }
    auto it = checked.whole.find(table);
    if (it != checked.whole.end()) return it->second;
  }
  // Outside the lock: the walk over the loaded libraries takes the loader's own.
  const auto* at = reinterpret_cast<const uint8_t*>(table);
  bool whole = ReadTable(at, LibraryMemoryAt(at), nullptr);
  if (!whole) OutputDebugStringA("resources: the library's resource table is damaged");
  std::lock_guard<std::mutex> lock(checked.mutex);
  if (checked.unloads == unloads) checked.whole[table] = whole;
  return whole;
}

}  // namespace

// Through the loader, which refuses a handle it did not give out and answers the built-in
// system modules itself (they serve no resources).
const PtResourceTable* TableOf(HMODULE module) {
  if (!module) return nullptr;
  auto proc = reinterpret_cast<PtResourcesProc>(GetProcAddress(module, PT_RESOURCE_EXPORT));
  if (!proc) return nullptr;
  const PtResourceTable* table = proc();
  if (!table) return nullptr;
  return IsWholeLibraryTable(table) ? table : &kNoResources;
}

std::unique_ptr<ParsedResourceTable> ParseResourceTable(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return nullptr;
  TableMemory memory;
  memory.bias = reinterpret_cast<uintptr_t>(bytes.data());
  memory.ranges.emplace_back(memory.bias, memory.bias + bytes.size());
  auto parsed = std::make_unique<ParsedResourceTable>();
  if (!ReadTable(bytes.data(), memory, parsed.get())) return nullptr;
  return parsed;
}

const PtResourceEntry* FindEntryIn(const PtResourceTable* table, LPCWSTR name, LPCWSTR type,
                                   DWORD* error) {
  if (!name || !type) {
    *error = ERROR_INVALID_PARAMETER;
    return nullptr;
  }
  bool typeSeen = false;
  for (uint32_t i = 0; i < table->resourceCount; ++i) {
    const PtResourceEntry& e = table->resources[i];
    if (!MatchesResourceName(e.typeId, e.typeName, type)) continue;
    typeSeen = true;
    if (MatchesResourceName(e.id, e.name, name)) return &e;
  }
  *error = typeSeen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
  return nullptr;
}

const PtResourceEntry* FindEntry(HMODULE module, LPCWSTR name, LPCWSTR type) {
  const PtResourceTable* table = TableOf(module);
  if (!table) {
    SetLastError(module ? ERROR_INVALID_HANDLE : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  DWORD error = ERROR_SUCCESS;
  const PtResourceEntry* entry = FindEntryIn(table, name, type, &error);
  if (!entry) SetLastError(error);
  return entry;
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
