#include "win32/res/TableCheck.h"

#include "win32/res/ParsedResourceTable.h"
#include "win32/res/ResourceTable.h"

#include <link.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace pt::res {

namespace {

// A name longer than this is damage. The bound also keeps the check linear: many entries
// pointing into one long run without a terminator cost at most this much each.
constexpr size_t kLongestName = 1024;

template <class T>
uintptr_t ValueOf(const T* pointer) {
  return std::bit_cast<uintptr_t>(pointer);
}

// Copies, since nothing read from the table is trusted to be aligned before it is checked.
template <class T>
T LoadUnaligned(const uint8_t* at) {
  T value;
  std::memcpy(&value, at, sizeof(T));
  return value;
}

class TableReader {
 public:
  explicit TableReader(const TableMemory& memory) : m_memory(memory) {}

  // Bytes left from `at` to the end of the range holding it; -1 when no range holds it.
  intptr_t Room(uintptr_t at) const {
    for (const auto& [begin, end] : m_memory.ranges)
      if (at >= begin && at <= end) return static_cast<intptr_t>(end - at);
    return -1;
  }

  const uint8_t* At(uintptr_t at, uint64_t bytes, size_t alignment) const {
    if (at % alignment != 0) return nullptr;
    intptr_t room = Room(at);
    if (room < 0 || bytes > static_cast<uint64_t>(room)) return nullptr;
    return reinterpret_cast<const uint8_t*>(at);
  }

  // The address of `bytes` bytes a pointer value names, or null when the value is null,
  // misaligned, or the bytes are not all inside one range.
  const uint8_t* Resolve(uintptr_t value, uint64_t bytes, size_t alignment) const {
    if (value == 0 || value > UINTPTR_MAX - m_memory.bias) return nullptr;
    return At(value + m_memory.bias, bytes, alignment);
  }

  const uint8_t* Array(uintptr_t value, uint64_t count, size_t size, size_t alignment) const {
    if (count > UINT64_MAX / size) return nullptr;
    return Resolve(value, count * size, alignment);
  }

  // A NUL-terminated name, or null when it does not end inside its range soon enough.
  const char16_t* Name(uintptr_t value) const {
    const uint8_t* at = Resolve(value, sizeof(char16_t), alignof(char16_t));
    if (!at) return nullptr;
    size_t units = std::min<size_t>(static_cast<size_t>(Room(ValueOf(at))) / sizeof(char16_t),
                                    kLongestName + 1);
    for (size_t i = 0; i < units; ++i) {
      if (LoadUnaligned<char16_t>(at + i * sizeof(char16_t)) == 0)
        return reinterpret_cast<const char16_t*>(at);
    }
    return nullptr;
  }

  // A string's text: length units and a terminator.
  const char16_t* Text(uintptr_t value, uint32_t length) const {
    uint64_t bytes = (uint64_t(length) + 1) * sizeof(char16_t);
    const uint8_t* at = Resolve(value, bytes, alignof(char16_t));
    if (!at || LoadUnaligned<char16_t>(at + bytes - sizeof(char16_t)) != 0) return nullptr;
    return reinterpret_cast<const char16_t*>(at);
  }

 private:
  const TableMemory& m_memory;
};

bool ReadEntry(const TableReader& reader, const uint8_t* at, PtResourceEntry* out) {
  PtResourceEntry entry = LoadUnaligned<PtResourceEntry>(at);
  if (entry.typeName) {
    entry.typeName = reader.Name(ValueOf(entry.typeName));
    if (!entry.typeName) return false;
  }
  if (entry.name) {
    entry.name = reader.Name(ValueOf(entry.name));
    if (!entry.name) return false;
  }
  entry.data = reader.Resolve(ValueOf(entry.data), entry.size, 1);
  if (!entry.data) return false;
  *out = entry;
  return true;
}

bool ReadStrings(const TableReader& reader, const PtStringTable& table,
                 std::vector<PtStringEntry>* out) {
  if (table.count == 0) return true;
  const uint8_t* strings = reader.Array(ValueOf(table.strings), table.count, sizeof(PtStringEntry),
                                        alignof(PtStringEntry));
  if (!strings) return false;
  if (out) out->reserve(table.count);
  uint32_t previous = 0;
  for (uint32_t i = 0; i < table.count; ++i) {
    PtStringEntry entry = LoadUnaligned<PtStringEntry>(strings + size_t(i) * sizeof(PtStringEntry));
    // Lookups search by id.
    if (i > 0 && entry.id <= previous) return false;
    previous = entry.id;
    entry.text = reader.Text(ValueOf(entry.text), entry.length);
    if (!entry.text) return false;
    if (out) out->push_back(entry);
  }
  return true;
}

}  // namespace

TableMemory LibraryMemoryAt(const void* address) {
  struct Search {
    uintptr_t at;
    TableMemory memory;
  } search{ValueOf(address), {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) -> int {
        auto* s = static_cast<Search*>(data);
        std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
        bool holds = false;
        for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_R)) continue;
          uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
          uintptr_t end = begin + segment.p_memsz;
          ranges.emplace_back(begin, end);
          holds = holds || (s->at >= begin && s->at < end);
        }
        if (!holds) return 0;
        s->memory.ranges = std::move(ranges);
        return 1;
      },
      &search);
  return search.memory;
}

bool ReadTable(const uint8_t* at, const TableMemory& memory, ParsedResourceTable* out) {
  TableReader reader(memory);
  if (!reader.At(ValueOf(at), sizeof(PtResourceTable), alignof(PtResourceTable))) return false;
  PtResourceTable header = LoadUnaligned<PtResourceTable>(at);
  if (header.version != PT_RESOURCE_TABLE_VERSION) return false;

  if (header.resourceCount > 0) {
    const uint8_t* entries = reader.Array(ValueOf(header.resources), header.resourceCount,
                                          sizeof(PtResourceEntry), alignof(PtResourceEntry));
    if (!entries) return false;
    if (out) out->m_resources.resize(header.resourceCount);
    for (uint32_t i = 0; i < header.resourceCount; ++i) {
      PtResourceEntry entry;
      if (!ReadEntry(reader, entries + size_t(i) * sizeof(PtResourceEntry), &entry)) return false;
      if (out) out->m_resources[i] = entry;
    }
  }

  if (header.stringTableCount > 0) {
    const uint8_t* tables = reader.Array(ValueOf(header.stringTables), header.stringTableCount,
                                         sizeof(PtStringTable), alignof(PtStringTable));
    if (!tables) return false;
    if (out) {
      out->m_stringTables.resize(header.stringTableCount);
      out->m_strings.resize(header.stringTableCount);
    }
    for (uint32_t i = 0; i < header.stringTableCount; ++i) {
      PtStringTable table =
          LoadUnaligned<PtStringTable>(tables + size_t(i) * sizeof(PtStringTable));
      if (!ReadStrings(reader, table, out ? &out->m_strings[i] : nullptr)) return false;
      if (out) out->m_stringTables[i] = table;
    }
  }

  if (out) {
    // Only now that no array grows any more do the copies point at each other.
    for (size_t i = 0; i < out->m_stringTables.size(); ++i)
      out->m_stringTables[i].strings = out->m_strings[i].data();
    out->m_table = header;
    out->m_table.resources = out->m_resources.data();
    out->m_table.stringTables = out->m_stringTables.data();
  }
  return true;
}

}  // namespace pt::res
