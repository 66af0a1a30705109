#pragma once
// The search manager; owned by the manager registry.

#include "search/IPTUISearchManager.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CSearchUIManager : public IPTUISearchManager {
 public:
  CSearchUIManager();
  ~CSearchUIManager() override;

  CSearchUIManager(const CSearchUIManager&) = delete;
  CSearchUIManager& operator=(const CSearchUIManager&) = delete;

  int Search(const WCHAR* keyword, const WCHAR* scope,
             std::vector<Vrel::CStringW>& results) override;
  int GetDefaultList(int flag, std::vector<Vrel::CStringW>& results) override;

 private:
  // Three words the registry constructs zeroed; nothing reads them yet.
  [[maybe_unused]] DWORD m_state1 = 0;
  [[maybe_unused]] DWORD m_state2 = 0;
  [[maybe_unused]] DWORD m_state3 = 0;
  Vrel::CStringW m_text;
};
