#pragma once
// Reads and sets what the code editor component's manager holds, for tests.

#include "chat/input/snippet/SourceCodeEditMgr.h"

class SourceCodeEditMgrTestApi {
 public:
  static HMODULE Library(const CSourceCodeEditMgr& m) { return m.m_library; }
  static const Vrel::CStringW& PendingRequestId(const CSourceCodeEditMgr& m) {
    return m.m_pendingRequestId;
  }
  static void SetPendingRequestId(CSourceCodeEditMgr& m, const WCHAR* id) {
    m.m_pendingRequestId = id;
  }
  static const Vrel::CStringW& DownloadAddress(const CSourceCodeEditMgr& m) {
    return m.m_downloadAddress;
  }
};
