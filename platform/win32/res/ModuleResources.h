#pragma once
// How the resource functions reach a module's resources, and the lookups on its table.

#include "win32/WinTypes.h"
#include "win32/res/ResourceTable.h"

namespace pt::res {

// The table the module serves through its export, or null.
const PtResourceTable* TableOf(HMODULE module);

// The entry of a type and id/name (MAKEINTRESOURCE or text, case-insensitive). Sets the last
// error as FindResourceW describes when there is none.
const PtResourceEntry* FindEntry(HMODULE module, LPCWSTR name, LPCWSTR type);

// True when entry belongs to module's table.
bool OwnsEntry(HMODULE module, const PtResourceEntry* entry);

// The string table selected by its table id (4101, ...) or by language, or null.
const PtStringTable* StringTableById(const PtResourceTable* table, uint32_t tableId);
const PtStringTable* StringTableByLanguage(const PtResourceTable* table, uint16_t langId);
// The string of a table, or null.
const PtStringEntry* FindString(const PtStringTable* table, uint32_t id);

}  // namespace pt::res
