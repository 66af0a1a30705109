#pragma once
// What the extractor keeps to itself, for tests: the error fields the last call left, the
// count of entries refused for their names and how much of the memory target was written.
// The product goes by the answers of the extractor's calls.

#include <cstdint>

#include "module/CabinetExtract.h"

class CabinetExtractTestApi {
 public:
  static DWORD GetRefusedEntries(const Cabinet::CExtract& extract) {
    return extract.GetRefusedEntries();
  }
  static DWORD GetError(const Cabinet::CExtract& extract) { return extract.GetError(); }
  static DWORD GetSystemError(const Cabinet::CExtract& extract) { return extract.GetSystemError(); }
  static const ERF& GetInterfaceError(const Cabinet::CExtract& extract) {
    return extract.GetInterfaceError();
  }
  static uint64_t GetMemoryUsed(const Cabinet::CExtract& extract) {
    return extract.GetMemoryUsed();
  }
};
