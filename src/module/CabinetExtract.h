#pragma once
// Cabinet::CExtract unpacks cabinet archives through the file decompression interface of
// "Cabinet.dll", loaded at run time. The interface's callbacks carry no context, so the one
// extractor active on a thread is found through a process-wide thread-local slot; an
// extractor works only on the thread that made it.

#include <atomic>
#include <cstdint>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/Win32.h"

class CabinetExtractTestApi;

namespace Cabinet {

// The process-wide slot that names each thread's active extractor: taken on first use (or
// when the module is loaded), TLS_OUT_OF_INDEXES after FreeThreadSlot until it is taken anew.
DWORD ThreadSlot();
// The slot as it stands, never taking one.
DWORD CurrentThreadSlot();
void FreeThreadSlot();

// What the before-copy hook is told of a file about to be written.
struct tagExtractFileInfo {
  const WCHAR* name;            // file name without folders
  const WCHAR* relativeFolder;  // the archive's folders of the file, with a trailing "\"
  const WCHAR* targetFolder;    // where it goes, with a trailing "\"
  const WCHAR* fullPath;
  DWORD size;
  FILETIME time;  // the archive's date and time, as stored (local unless marked universal)
  DWORD attributes;
  DWORD_PTR user;
};

// 0 skips the file.
typedef int (*BeforeCopyHook)(const tagExtractFileInfo& info);
// memory is the buffer in memory mode, else null.
typedef void (*AfterCopyHook)(const WCHAR* fullPath, const BYTE* memory, uint64_t size,
                              DWORD_PTR user);
typedef void (*ProgressHook)(const WCHAR* fullPath, const WCHAR* name, DWORD size, DWORD written,
                             float percent, DWORD_PTR user);
typedef void (*CabinetInfoHook)(const WCHAR* nextCabinet, const WCHAR* nextDisk,
                                const WCHAR* cabinetPath, USHORT setId, USHORT index,
                                DWORD_PTR user);
typedef void (*NextCabinetHook)(const WCHAR* nextCabinet, const WCHAR* nextDisk,
                                const WCHAR* cabinetPath, DWORD_PTR user);

// Error codes of the extractor (GetError); other values are the interface's own errors.
enum : DWORD {
  kErrorNotCabinet = 2,
  kErrorTarget = 8,
  kErrorLibrary = 1000,
  kErrorPath = 1002,
  kErrorEncrypted = 1008,
  kErrorMemory = 1009,
  kErrorThread = 1011,
  kErrorBusy = 1012,
};

class CExtract {
 public:
  CExtract();
  virtual ~CExtract();
  CExtract(const CExtract&) = delete;
  CExtract& operator=(const CExtract&) = delete;

  virtual void Abort();
  virtual int Read(int handle, void* buffer, UINT count);
  virtual int Write(int handle, const void* buffer, UINT count);
  virtual int Close(int handle);
  virtual LONG Seek(int handle, LONG offset, int origin);
  virtual int Open(const WCHAR* path, int flags, int mode);

  BOOL Create();
  BOOL IsCabinet(const WCHAR* archive, FDICABINETINFO* info = nullptr);
  // target is a folder, or "MEMORY\" for the memory buffer.
  BOOL ExtractFile(const WCHAR* archive, const WCHAR* target);
  BOOL Destroy();

  void SetBeforeCopyHook(BeforeCopyHook hook) { m_pfnBeforeCopy = hook; }
  void SetAfterCopyHook(AfterCopyHook hook) { m_pfnAfterCopy = hook; }
  void SetProgressHook(ProgressHook hook) { m_pfnProgress = hook; }
  void SetCabinetInfoHook(CabinetInfoHook hook) { m_pfnCabinetInfo = hook; }
  void SetNextCabinetHook(NextCabinetHook hook) { m_pfnNextCabinet = hook; }
  void SetReportInterval(DWORD ms) { m_dwReportInterval = ms; }
  void SetUserValue(DWORD_PTR user) { m_user = user; }
  void SetCodePage(UINT codePage) { m_codePage = codePage; }

  // The memory target after an extraction in memory mode: the last file written.
  const BYTE* GetMemory() const { return m_pMemory; }

 private:
  // What the last call left behind; callers go by the answers of the calls themselves.
  // An entry refused for its name (or a continuation refused for its name) leaves error 8
  // with ERROR_INVALID_NAME and makes ExtractFile answer false, though the other entries
  // are extracted; this counts the refusals of the last extraction.
  DWORD GetRefusedEntries() const { return m_refusedEntries; }
  DWORD GetError() const { return m_dwError; }
  DWORD GetSystemError() const { return m_dwSystemError; }
  const ERF& GetInterfaceError() const { return m_erf; }
  uint64_t GetMemoryUsed() const { return m_memoryUsed; }
  friend class ::CabinetExtractTestApi;

 private:
  struct OpenArchive {
    INT_PTR handle;
    int64_t position;
  };

  static void* FdiAlloc(ULONG size);
  static void FdiFree(void* memory);
  static INT_PTR FdiOpen(char* path, int flags, int mode);
  static UINT FdiRead(INT_PTR handle, void* buffer, UINT count);
  static UINT FdiWrite(INT_PTR handle, void* buffer, UINT count);
  static int FdiClose(INT_PTR handle);
  static LONG FdiSeek(INT_PTR handle, LONG offset, int origin);
  static INT_PTR FdiNotify(FDINOTIFICATIONTYPE type, PFDINOTIFICATION notice);
  static CExtract* Active();

  bool LoadCabinetLibrary();
  void ClearErrors();
  OpenArchive* FindArchive(INT_PTR handle);
  UINT OnRead(INT_PTR handle, void* buffer, UINT count);
  UINT OnWrite(INT_PTR handle, const void* buffer, UINT count);
  int OnClose(INT_PTR handle);
  INT_PTR OnCabinetInfo(const FDINOTIFICATION& notice);
  INT_PTR OnCopyFile(const FDINOTIFICATION& notice);
  INT_PTR OnCloseFile(const FDINOTIFICATION& notice);
  INT_PTR OnNextCabinet(const FDINOTIFICATION& notice);
  INT_PTR Refuse(DWORD error, DWORD systemError);
  // Records the error and answers 0, so the interface skips the entry and goes on.
  INT_PTR RecordRefusal(DWORD error, DWORD systemError);
  bool DecodeName(const char* raw, USHORT attributes, Vrel::CStringW* name) const;
  bool GrowMemory(uint64_t needed);
  void ReportProgress();
  void ClearOutput();

  INT_PTR m_hOutput = 0;
  Vrel::CStringW m_strOutputName;
  Vrel::CStringW m_strOutputPath;
  DWORD m_dwSize = 0;
  DWORD m_dwWritten = 0;
  DWORD m_dwLastReport = 0;
  BeforeCopyHook m_pfnBeforeCopy = nullptr;
  AfterCopyHook m_pfnAfterCopy = nullptr;
  ProgressHook m_pfnProgress = nullptr;
  CabinetInfoHook m_pfnCabinetInfo = nullptr;
  NextCabinetHook m_pfnNextCabinet = nullptr;
  [[maybe_unused]] void* m_pReserved1 = nullptr;
  [[maybe_unused]] void* m_pReserved2 = nullptr;
  DWORD m_dwReportInterval = 200;
  std::vector<OpenArchive> m_archives;
  Vrel::CStringW m_strTarget;
  Vrel::CStringW m_strNextCabinet;
  // The memory target: the claimed size + 2 bounds what a file may write.
  BYTE* m_pMemory = nullptr;
  uint64_t m_memoryCapacity = 0;
  uint64_t m_memoryLimit = 0;
  uint64_t m_memoryUsed = 0;
  ERF m_erf = {};
  Vrel::CStringW m_strText;
  DWORD m_dwError = 0;
  DWORD m_dwSystemError = 0;
  DWORD m_dwExtra = 0;
  DWORD m_refusedEntries = 0;
  HFDI m_hContext = nullptr;
  // Read by Abort from any thread.
  std::atomic<LONG> m_stop{0};
  BOOL m_bMemoryMode = FALSE;
  void* m_pSpare = nullptr;
  UINT m_codePage = 1252;
  DWORD_PTR m_user = 0;
  DWORD m_dwOwnerThread = 0;
  HMODULE m_hLibrary = nullptr;
  PFN_FDICreate m_pfnFDICreate = nullptr;
  PFN_FDICopy m_pfnFDICopy = nullptr;
  PFN_FDIIsCabinet m_pfnFDIIsCabinet = nullptr;
  PFN_FDIDestroy m_pfnFDIDestroy = nullptr;
};

}  // namespace Cabinet
