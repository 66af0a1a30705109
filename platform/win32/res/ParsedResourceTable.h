#pragma once
// A resource table read from bytes rather than from a loaded library: its arrays copied
// with their pointers resolved into the bytes, which must outlive it.

#include <cstdint>
#include <vector>

#include "win32/res/ResourceTable.h"
#include "win32/res/TableCheck.h"

namespace pt::res {

class ParsedResourceTable {
 public:
  ParsedResourceTable() = default;
  ParsedResourceTable(const ParsedResourceTable&) = delete;
  ParsedResourceTable& operator=(const ParsedResourceTable&) = delete;

  // The table, for the lookups of ModuleResources.h.
  const PtResourceTable* Table() const { return &m_table; }

 private:
  friend bool ReadTable(const uint8_t* at, const TableMemory& memory, ParsedResourceTable* out);

  PtResourceTable m_table{};
  std::vector<PtResourceEntry> m_resources;
  std::vector<PtStringTable> m_stringTables;
  std::vector<std::vector<PtStringEntry>> m_strings;
};

}  // namespace pt::res
