#pragma once
// The code editor component: finds and loads its library (signed by the configured
// publisher, version 4.4.3.0 or later), reads the base property set every code edit control
// copies, and asks the backend where the library can be downloaded from. One object for the
// life of the module; UI thread only.

#include "chat/input/snippet/PropSetFile.h"
#include "vadorar/StringT.h"
#include "win32/Win32.h"

class CSourceCodeEditMgr {
 public:
  CSourceCodeEditMgr() = default;
  virtual ~CSourceCodeEditMgr();
  CSourceCodeEditMgr(const CSourceCodeEditMgr&) = delete;
  CSourceCodeEditMgr& operator=(const CSourceCodeEditMgr&) = delete;

  // Loads what is missing; true once both the library and a property file were found.
  bool EnsureLoaded();
  // The address the backend answered; empty while unknown, when a request of it starts.
  const Vrel::CStringW& GetDownloadAddress();
  // A request of the address went to the backend and its answer has not come yet.
  bool HasPendingAddressRequest() const { return !m_pendingRequestId.IsEmpty(); }

  // The backend's answer to a download-address request; false (and nothing changes) when it
  // is not the answer to the pending request.
  bool OnDownloadAddressAnswer(const Vrel::CStringW& requestId, const Vrel::CStringW& address,
                               int result);

  // What every code edit control copies when it initialises.
  const PropSetFile& BaseProperties() const { return m_baseProperties; }
  // The accepted library; null until one was accepted.
  HMODULE GetLibrary() const { return m_library; }
  // The property file a search of the three folders finds now; empty when none exists.
  static Vrel::CStringW FindPropertyFile();

 private:
  friend class SourceCodeEditMgrTestApi;

  bool LoadLibraryFromFolders();
  bool AcceptLibraryVersion();
  bool ReadPropertyFile();

  HMODULE m_library = nullptr;
  PropSetFile m_baseProperties;
  int m_loaded = 0;
  Vrel::CStringW m_pendingRequestId;
  Vrel::CStringW m_downloadAddress;
};

// The file version of a component file, from its fixed version record (read without
// loading the file); false when the file has none.
bool ReadComponentFileVersion(const WCHAR* path, DWORD& high, DWORD& low);

// The module's manager, made on first use.
CSourceCodeEditMgr& GetSourceCodeEditMgr();
// Ends the manager with the module: the library is freed and the next module starts afresh.
void DestroySourceCodeEditMgr();
