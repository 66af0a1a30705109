#pragma once
// How the resource functions reach a module's resources, and the lookups on its table.

#include <cstdint>
#include <memory>
#include <span>

#include "win32/WinTypes.h"
#include "win32/res/ParsedResourceTable.h"
#include "win32/res/ResourceTable.h"

namespace pt::res {

// The table the module serves through its export, or null when it serves none. A table
// that points outside the library's memory, or is otherwise damaged, reads as a table of
// no resources (the check is made once per table while no library is unloaded).
const PtResourceTable* TableOf(HMODULE module);

// A table from bytes holding its header at offset 0 and its pointers as offsets from there
// (aligned as in memory), or null when any part is damaged; the lookups below read it.
std::unique_ptr<ParsedResourceTable> ParseResourceTable(std::span<const uint8_t> bytes);

// The entry of a type and id/name (MAKEINTRESOURCE or text, case-insensitive). Sets the last
// error as FindResourceW describes when there is none.
const PtResourceEntry* FindEntry(HMODULE module, LPCWSTR name, LPCWSTR type);
// The same in a table; error receives the reason when there is none.
const PtResourceEntry* FindEntryIn(const PtResourceTable* table, LPCWSTR name, LPCWSTR type,
                                   DWORD* error);

// True when entry belongs to module's table.
bool OwnsEntry(HMODULE module, const PtResourceEntry* entry);

// The string table selected by its table id (4101, ...) or by language, or null.
const PtStringTable* StringTableById(const PtResourceTable* table, uint32_t tableId);
const PtStringTable* StringTableByLanguage(const PtResourceTable* table, uint16_t langId);
// The string of a table, or null.
const PtStringEntry* FindString(const PtStringTable* table, uint32_t id);

}  // namespace pt::res
