#pragma once
// Reads what the download manager holds, for tests.

#include "module/DownloadFileByUrlMgr.h"

class DownloadFileByUrlMgrTestApi {
 public:
  static size_t AddressCount(const CDownloadFileByUrlMgr& m) { return m.m_byAddress.size(); }
  static size_t RequestCount(const CDownloadFileByUrlMgr& m) { return m.m_byRequest.size(); }
  // The waiters of the address's record; 0 without a record.
  static size_t WaiterCount(const CDownloadFileByUrlMgr& m, const Vrel::CStringW& address) {
    auto it = m.m_byAddress.find(address);
    return it == m.m_byAddress.end() ? 0 : it->second->waiters.size();
  }
};
