#pragma once
// The format a resource library serves: one exported function answers a table of typed
// resources and of string tables. The resource compiler (tools/rescomp) writes it; the
// resource functions read it. Plain data only, so the library needs nothing at run time.

#include <cstdint>

// A type or a name is either a number (text null) or a text (number 0).
struct PtResourceEntry {
  uint16_t typeId;
  const char16_t* typeName;
  uint16_t id;
  const char16_t* name;
  const uint8_t* data;
  uint32_t size;
};

struct PtStringEntry {
  uint32_t id;
  const char16_t* text;  // NUL-terminated
  uint32_t length;       // UTF-16 units, without the NUL
};

// A language's strings, sorted by id.
struct PtStringTable {
  uint32_t tableId;  // the id LoadResXml selects it by
  uint16_t langId;
  uint32_t count;
  const PtStringEntry* strings;
};

struct PtResourceTable {
  uint32_t version;
  uint32_t resourceCount;
  const PtResourceEntry* resources;
  uint32_t stringTableCount;
  const PtStringTable* stringTables;
};

#define PT_RESOURCE_TABLE_VERSION 1u
#define PT_RESOURCE_EXPORT "PtResources"
extern "C" typedef const PtResourceTable* (*PtResourcesProc)();
