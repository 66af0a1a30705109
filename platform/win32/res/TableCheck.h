#pragma once
// The check of a resource table before anything reads it. A library's table is outside
// input (a damaged or hostile file), so every array, text and data block it points to must
// lie whole, aligned, inside the memory the table comes from; a table that fails is read as
// no table at all.

#include <cstdint>
#include <utility>
#include <vector>

namespace pt::res {

class ParsedResourceTable;

// Where a table's pointers may point: a pointer value p names the bytes at p + bias, and
// they must lie inside one of the ranges [first, second). A value of 0 is a null pointer.
struct TableMemory {
  uintptr_t bias = 0;
  std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
};

// The readable segments of the loaded library whose image holds address (no ranges when
// none does), for a table whose pointers the loader has relocated.
TableMemory LibraryMemoryAt(const void* address);

// Whether the table whose header is at `at` is whole: its version is known, its arrays lie
// in memory, every name ends inside it within a name's longest length, every data block and
// string lies in it with its terminator, and each language's strings are sorted by id.
// When it is, out (if given) receives a copy of its arrays with every pointer resolved.
bool ReadTable(const uint8_t* at, const TableMemory& memory, ParsedResourceTable* out);

}  // namespace pt::res
