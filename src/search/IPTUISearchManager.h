#pragma once
// The search manager.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUISearchManager {
 public:
  virtual ~IPTUISearchManager() = default;
  // People for the keyword: with an empty scope the messenger's people search (at most 500
  // JIDs). 1 when anything was found, else 0; 0 without a messenger.
  virtual int Search(const WCHAR* keyword, const WCHAR* scope,
                     std::vector<Vrel::CStringW>& results) = 0;
  // With the flag set: the search for an empty keyword into the list, answering 1.
  virtual int GetDefaultList(int flag, std::vector<Vrel::CStringW>& results) = 0;
};
