#include "module/CabinetExtract.h"

#include <cstdlib>
#include <cstring>
#include <set>

namespace Cabinet {
namespace {

std::atomic<DWORD> g_slot{TLS_OUT_OF_INDEXES};

constexpr INT_PTR kFirstMemoryHandle = 0xFF000000;
constexpr uint64_t kMaxMemory = 256ull << 20;
constexpr USHORT kNameIsUtf8 = 0x80;
constexpr USHORT kUniversalTime = 0x100;
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
constexpr DWORD kErrorNoPath = 15;
constexpr DWORD kErrorSlot = 14;

Vrel::CStringW FromUtf8(const char* text) {
  Vrel::CStringW out;
  if (!text || !*text) return out;
  int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (length <= 1) return out;
  WCHAR* buffer = out.GetBufferSetLength(length);
  MultiByteToWideChar(CP_UTF8, 0, text, -1, buffer, length);
  out.ReleaseBuffer(length - 1);
  return out;
}

Vrel::CStringA ToUtf8(const Vrel::CStringW& text) {
  Vrel::CStringA out;
  if (text.IsEmpty()) return out;
  int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return out;
  char* buffer = out.GetBufferSetLength(length);
  WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, length, nullptr, nullptr);
  out.ReleaseBuffer(length - 1);
  return out;
}

// A name below the target: not empty, not rooted, no drive or stream, no ".." component.
bool StaysInside(const Vrel::CStringW& name) {
  if (name.IsEmpty() || name[0] == u'\\' || name.Find(u':') >= 0) return false;
  int start = 0;
  while (start <= name.GetLength()) {
    int end = name.Find(u'\\', start);
    if (end < 0) end = name.GetLength();
    if (name.Mid(start, end - start) == Vrel::CStringW(u"..")) return false;
    start = end + 1;
  }
  return true;
}

// A continuing archive lies beside this one.
bool IsPlainFileName(const Vrel::CStringW& name) {
  return !name.IsEmpty() && name.FindOneOf(u"\\/:") < 0 && name != Vrel::CStringW(u".") &&
         name != Vrel::CStringW(u"..");
}

bool IsFolder(const Vrel::CStringW& path) {
  DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Creates the folder and its parents; 0 or the system error.
DWORD CreateFolders(Vrel::CStringW path) {
  if (!path.IsEmpty() && path[path.GetLength() - 1] == u'\\')
    path = path.Left(path.GetLength() - 1);
  if (IsFolder(path)) return 0;
  int cut = path.ReverseFind(u'\\');
  if (cut < 0) return kErrorNoPath;
  if (DWORD parent = CreateFolders(path.Left(cut))) return parent;
  if (CreateDirectoryW(path, nullptr)) return 0;
  DWORD error = GetLastError();
  return error == ERROR_ALREADY_EXISTS ? 0 : error;
}

template <class Function>
Function Lookup(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(GetProcAddress(module, name));
}

}  // namespace

DWORD ThreadSlot() {
  DWORD slot = g_slot.load();
  if (slot != TLS_OUT_OF_INDEXES) return slot;
  DWORD fresh = TlsAlloc();
  if (fresh == TLS_OUT_OF_INDEXES) return fresh;
  if (g_slot.compare_exchange_strong(slot, fresh)) return fresh;
  TlsFree(fresh);  // another thread took it first
  return slot;
}

DWORD CurrentThreadSlot() { return g_slot.load(); }

void FreeThreadSlot() {
  DWORD slot = g_slot.exchange(TLS_OUT_OF_INDEXES);
  if (slot != TLS_OUT_OF_INDEXES) TlsFree(slot);
}

CExtract::CExtract() : m_dwOwnerThread(GetCurrentThreadId()) { m_archives.reserve(4); }

CExtract::~CExtract() {
  if (Destroy()) {
    DWORD slot = CurrentThreadSlot();
    if (slot != TLS_OUT_OF_INDEXES && TlsGetValue(slot) == this) TlsSetValue(slot, nullptr);
  }
  if (m_hLibrary) FreeLibrary(m_hLibrary);
  std::free(m_pMemory);
  std::free(m_pSpare);
}

void CExtract::Abort() { m_stop.store(1); }

int CExtract::Read(int handle, void* buffer, UINT count) { return _read(handle, buffer, count); }

int CExtract::Write(int handle, const void* buffer, UINT count) {
  return _write(handle, buffer, count);
}

int CExtract::Close(int handle) { return _close(handle); }

LONG CExtract::Seek(int handle, LONG offset, int origin) { return _lseek(handle, offset, origin); }

int CExtract::Open(const WCHAR* path, int flags, int mode) {
  // A read-only file left by an earlier extraction would refuse the new one.
  if (flags & _O_CREAT) SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL);
  return _wopen(path, flags, mode);
}

void CExtract::ClearErrors() {
  m_erf = {};
  m_dwError = 0;
  m_dwSystemError = 0;
  m_dwExtra = 0;
}

BOOL CExtract::Create() {
  if (GetCurrentThreadId() != m_dwOwnerThread) {
    m_dwError = kErrorThread;
    return FALSE;
  }
  DWORD slot = ThreadSlot();
  void* active = slot == TLS_OUT_OF_INDEXES ? nullptr : TlsGetValue(slot);
  if (active && active != this) {
    m_dwError = kErrorBusy;
    return FALSE;
  }
  if (slot == TLS_OUT_OF_INDEXES || !TlsSetValue(slot, this)) {
    m_dwError = 0;
    m_dwSystemError = kErrorSlot;
    return FALSE;
  }
  ClearErrors();
  if (m_hContext) return FALSE;
  if (!LoadCabinetLibrary()) {
    m_dwError = kErrorLibrary;
    return FALSE;
  }
  m_hContext = m_pfnFDICreate(&FdiAlloc, &FdiFree, &FdiOpen, &FdiRead, &FdiWrite, &FdiClose,
                              &FdiSeek, cpuUNKNOWN, &m_erf);
  return m_hContext != nullptr;
}

bool CExtract::LoadCabinetLibrary() {
  if (!m_hLibrary) {
    typedef HMODULE (*LoadEx)(LPCWSTR, HANDLE, DWORD);
    typedef HMODULE (*Load)(LPCWSTR);
    LoadEx loadEx = nullptr;
    Load load = nullptr;
    for (const WCHAR* system : {u"kernel32.dll", u"Kernelbase.dll"}) {
      HMODULE module = GetModuleHandleW(system);
      if (!module) continue;
      if (!loadEx) loadEx = Lookup<LoadEx>(module, "LoadLibraryExW");
      if (!load) load = Lookup<Load>(module, "LoadLibraryW");
    }
    if (loadEx) m_hLibrary = loadEx(u"Cabinet.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    else if (load) m_hLibrary = load(u"Cabinet.dll");
    else SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    if (!m_hLibrary) return false;
  }
  m_pfnFDICreate = Lookup<PFN_FDICreate>(m_hLibrary, "FDICreate");
  m_pfnFDICopy = Lookup<PFN_FDICopy>(m_hLibrary, "FDICopy");
  m_pfnFDIIsCabinet = Lookup<PFN_FDIIsCabinet>(m_hLibrary, "FDIIsCabinet");
  m_pfnFDIDestroy = Lookup<PFN_FDIDestroy>(m_hLibrary, "FDIDestroy");
  if (m_pfnFDICreate && m_pfnFDICopy && m_pfnFDIIsCabinet && m_pfnFDIDestroy) return true;
  FreeLibrary(m_hLibrary);
  m_hLibrary = nullptr;
  return false;
}

BOOL CExtract::IsCabinet(const WCHAR* archive, FDICABINETINFO* info) {
  if (GetCurrentThreadId() != m_dwOwnerThread) {
    m_dwError = kErrorThread;
    return FALSE;
  }
  if (!m_hContext || !archive) return FALSE;
  ClearErrors();
  Vrel::CStringA path = ToUtf8(archive);
  INT_PTR handle = FdiOpen(path.GetBuffer(), _O_BINARY | _O_RDONLY, 0);
  if (handle == -1) return FALSE;
  FDICABINETINFO local = {};
  BOOL answer = m_pfnFDIIsCabinet(m_hContext, handle, info ? info : &local);
  FdiClose(handle);
  return answer;
}

BOOL CExtract::ExtractFile(const WCHAR* archive, const WCHAR* target) {
  if (GetCurrentThreadId() != m_dwOwnerThread) {
    m_dwError = kErrorThread;
    return FALSE;
  }
  if (!m_hContext) return FALSE;
  m_stop.store(0);
  ClearOutput();
  m_strNextCabinet.Empty();
  ClearErrors();
  m_refusedEntries = 0;
  m_strTarget = target;
  if (m_strTarget.IsEmpty() || m_strTarget[m_strTarget.GetLength() - 1] != u'\\')
    m_strTarget += u'\\';
  m_bMemoryMode = m_strTarget.CompareNoCase(u"MEMORY\\") == 0;
  Vrel::CStringW path(archive);
  int cut = path.ReverseFind(u'\\');
  Vrel::CStringW folder = cut < 0 ? Vrel::CStringW() : path.Left(cut + 1);
  Vrel::CStringW name = cut < 0 ? path : path.Mid(cut + 1);
  if (Vrel::CStringW(target).GetLength() < 3 || folder.GetLength() < 2 || name.GetLength() < 2) {
    m_dwError = kErrorPath;
    return FALSE;
  }
  Vrel::CStringA folderUtf8 = ToUtf8(folder);
  // Each archive of a set is read once; one naming an earlier one ends the walk.
  std::set<Vrel::CStringW::StringType> seen;
  for (;;) {
    seen.insert(name.Str());
    Vrel::CStringA nameUtf8 = ToUtf8(name);
    if (!m_pfnFDICopy(m_hContext, nameUtf8.GetBuffer(), folderUtf8.GetBuffer(), 0, &FdiNotify,
                      nullptr, nullptr) ||
        m_strNextCabinet.IsEmpty())
      break;
    name = m_strNextCabinet;
    m_strNextCabinet.Empty();
    if (seen.count(name.Str())) {
      m_dwError = FDIERROR_WRONG_CABINET;
      break;
    }
  }
  bool wasOpen = m_hOutput != 0;
  Vrel::CStringW open = m_strOutputPath;
  if (wasOpen && !m_bMemoryMode) Close(static_cast<int>(m_hOutput));
  ClearOutput();
  if (m_stop.load() && wasOpen && !m_bMemoryMode) DeleteFileW(open);
  return !m_erf.fError && m_dwError == 0 && m_dwSystemError == 0;
}

BOOL CExtract::Destroy() {
  std::free(m_pMemory);
  m_pMemory = nullptr;
  m_memoryCapacity = m_memoryLimit = m_memoryUsed = 0;
  if (!m_hContext) return TRUE;
  BOOL done = m_pfnFDIDestroy(m_hContext);
  m_hContext = nullptr;
  return done;
}

CExtract* CExtract::Active() {
  DWORD slot = CurrentThreadSlot();
  return slot == TLS_OUT_OF_INDEXES ? nullptr : static_cast<CExtract*>(TlsGetValue(slot));
}

void* CExtract::FdiAlloc(ULONG size) { return std::malloc(size ? size : 1); }

void CExtract::FdiFree(void* memory) { std::free(memory); }

CExtract::OpenArchive* CExtract::FindArchive(INT_PTR handle) {
  for (auto& archive : m_archives)
    if (archive.handle == handle) return &archive;
  return nullptr;
}

INT_PTR CExtract::FdiOpen(char* path, int flags, int mode) {
  CExtract* self = Active();
  if (!self || !path) return -1;
  int handle = self->Open(FromUtf8(path), flags, mode);
  if (handle == -1) return -1;
  if (!(mode & _S_IWRITE)) self->m_archives.push_back({handle, 0});
  return handle;
}

UINT CExtract::FdiRead(INT_PTR handle, void* buffer, UINT count) {
  CExtract* self = Active();
  return self ? self->OnRead(handle, buffer, count) : static_cast<UINT>(-1);
}

UINT CExtract::OnRead(INT_PTR handle, void* buffer, UINT count) {
  OpenArchive* archive = FindArchive(handle);
  int64_t start = archive ? archive->position : -1;
  int got = Read(static_cast<int>(handle), buffer, count);
  if (got < 0) return static_cast<UINT>(-1);
  if (archive) archive->position += got;
  if (start == 0 && got >= 4) {
    if (std::memcmp(buffer, "CRYP", 4) == 0) {
      m_dwError = kErrorEncrypted;
      return static_cast<UINT>(-1);
    }
    if (std::memcmp(buffer, "MSCF", 4) != 0) {
      m_dwError = kErrorNotCabinet;
      return static_cast<UINT>(-1);
    }
  }
  return static_cast<UINT>(got);
}

UINT CExtract::FdiWrite(INT_PTR handle, void* buffer, UINT count) {
  CExtract* self = Active();
  return self ? self->OnWrite(handle, buffer, count) : static_cast<UINT>(-1);
}

bool CExtract::GrowMemory(uint64_t needed) {
  if (needed <= m_memoryCapacity) return true;
  uint64_t capacity = m_memoryCapacity ? m_memoryCapacity : 4096;
  while (capacity < needed) capacity *= 2;
  if (capacity > m_memoryLimit) capacity = m_memoryLimit;
  void* grown = std::realloc(m_pMemory, static_cast<size_t>(capacity));
  if (!grown) return false;
  m_pMemory = static_cast<BYTE*>(grown);
  m_memoryCapacity = capacity;
  return true;
}

UINT CExtract::OnWrite(INT_PTR handle, const void* buffer, UINT count) {
  if (m_bMemoryMode) {
    if (m_memoryUsed + count > m_memoryLimit || !GrowMemory(m_memoryUsed + count)) {
      m_dwError = kErrorMemory;
      return static_cast<UINT>(-1);
    }
    std::memcpy(m_pMemory + m_memoryUsed, buffer, count);
    m_memoryUsed += count;
  } else {
    int done = Write(static_cast<int>(handle), buffer, count);
    if (done < 0) return static_cast<UINT>(-1);
    count = static_cast<UINT>(done);
  }
  if (handle == m_hOutput && m_pfnProgress) {
    m_dwWritten += count;
    DWORD now = GetTickCount();
    if (m_dwReportInterval == 0 || now - m_dwLastReport >= m_dwReportInterval ||
        m_dwWritten == m_dwSize)
      ReportProgress();
  }
  return count;
}

void CExtract::ReportProgress() {
  m_dwLastReport = GetTickCount();
  float percent = m_dwSize == 0
                      ? 100.0f
                      : static_cast<float>(static_cast<double>(m_dwWritten) * 100.0 / m_dwSize);
  m_pfnProgress(m_strOutputPath, m_strOutputName, m_dwSize, m_dwWritten, percent, m_user);
}

int CExtract::FdiClose(INT_PTR handle) {
  CExtract* self = Active();
  return self ? self->OnClose(handle) : -1;
}

int CExtract::OnClose(INT_PTR handle) {
  int result = Close(static_cast<int>(handle));
  if (handle == m_hOutput) ClearOutput();
  for (size_t i = 0; i < m_archives.size(); ++i) {
    if (m_archives[i].handle == handle) {
      m_archives.erase(m_archives.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  return result;
}

LONG CExtract::FdiSeek(INT_PTR handle, LONG offset, int origin) {
  CExtract* self = Active();
  if (!self) return -1;
  LONG at = self->Seek(static_cast<int>(handle), offset, origin);
  if (OpenArchive* archive = self->FindArchive(handle)) archive->position = at;
  return at;
}

void CExtract::ClearOutput() {
  m_hOutput = 0;
  m_strOutputName.Empty();
  m_strOutputPath.Empty();
  m_dwSize = m_dwWritten = m_dwLastReport = 0;
}

INT_PTR CExtract::Refuse(DWORD error, DWORD systemError) {
  m_dwError = error;
  m_dwSystemError = systemError;
  return -1;
}

INT_PTR CExtract::RecordRefusal(DWORD error, DWORD systemError) {
  m_dwError = error;
  m_dwSystemError = systemError;
  ++m_refusedEntries;
  return 0;
}

bool CExtract::DecodeName(const char* raw, USHORT attributes, Vrel::CStringW* name) const {
  name->Empty();
  if (!raw || !*raw) return false;
  UINT page = (attributes & kNameIsUtf8) ? CP_UTF8 : m_codePage;
  int length = MultiByteToWideChar(page, 0, raw, -1, nullptr, 0);
  if (length <= 1) return false;
  WCHAR* buffer = name->GetBufferSetLength(length);
  MultiByteToWideChar(page, 0, raw, -1, buffer, length);
  name->ReleaseBuffer(length - 1);
  name->Replace(u'/', u'\\');
  return true;
}

INT_PTR CExtract::FdiNotify(FDINOTIFICATIONTYPE type, PFDINOTIFICATION notice) {
  CExtract* self = Active();
  if (!self || !notice || self->m_stop.load()) return -1;
  switch (type) {
    case fdintCABINET_INFO: return self->OnCabinetInfo(*notice);
    case fdintCOPY_FILE: return self->OnCopyFile(*notice);
    case fdintCLOSE_FILE_INFO: return self->OnCloseFile(*notice);
    case fdintNEXT_CABINET: return self->OnNextCabinet(*notice);
    case fdintPARTIAL_FILE:
    case fdintENUMERATE:
    default: return 0;
  }
}

INT_PTR CExtract::OnCabinetInfo(const FDINOTIFICATION& notice) {
  Vrel::CStringW next = FromUtf8(notice.psz1);
  // A continuation named outside this archive's folder is not followed, but the files of
  // this archive are still extracted.
  if (!next.IsEmpty() && !IsPlainFileName(next)) {
    RecordRefusal(kErrorTarget, ERROR_INVALID_NAME);
    next.Empty();
  }
  if (m_strNextCabinet.IsEmpty()) m_strNextCabinet = next;
  if (m_pfnCabinetInfo)
    m_pfnCabinetInfo(next, FromUtf8(notice.psz2), FromUtf8(notice.psz3), notice.setID,
                     notice.iCabinet, m_user);
  return 0;
}

INT_PTR CExtract::OnCopyFile(const FDINOTIFICATION& notice) {
  // An entry whose name would land outside the target is skipped (answer 0) and reported;
  // the entries after it are still extracted.
  Vrel::CStringW relative;
  if (!DecodeName(notice.psz1, notice.attribs, &relative) || !StaysInside(relative))
    return RecordRefusal(kErrorTarget, ERROR_INVALID_NAME);
  int cut = relative.ReverseFind(u'\\');
  Vrel::CStringW folder = cut < 0 ? Vrel::CStringW() : relative.Left(cut + 1);
  Vrel::CStringW name = relative.Mid(cut + 1);
  if (name.IsEmpty()) return RecordRefusal(kErrorTarget, ERROR_INVALID_NAME);
  Vrel::CStringW targetFolder = m_strTarget + folder;
  Vrel::CStringW fullPath = targetFolder + name;
  if (m_pfnBeforeCopy) {
    tagExtractFileInfo info = {
        name, folder,         targetFolder, fullPath, static_cast<DWORD>(notice.cb),
        {},   notice.attribs, m_user};
    DosDateTimeToFileTime(notice.date, notice.time, &info.time);
    if (m_pfnBeforeCopy(info) == 0) return 0;
  }
  DWORD size = static_cast<DWORD>(notice.cb);
  if (m_bMemoryMode) {
    uint64_t limit = static_cast<uint64_t>(size) + 2;
    if (limit > kMaxMemory) return Refuse(kErrorMemory, 0);
    m_memoryLimit = limit;
    m_memoryUsed = 0;
    INT_PTR handle = kFirstMemoryHandle;
    while (FindArchive(handle)) ++handle;
    m_hOutput = handle;
  } else {
    if (DWORD error = CreateFolders(targetFolder)) return Refuse(kErrorTarget, error);
    SetLastError(0);
    int handle = Open(fullPath, _O_BINARY | _O_CREAT | _O_TRUNC | _O_RDWR, _S_IREAD | _S_IWRITE);
    if (handle == -1) return Refuse(kErrorTarget, GetLastError());
    m_hOutput = handle;
  }
  m_strOutputName = name;
  m_strOutputPath = fullPath;
  m_dwSize = size;
  m_dwWritten = 0;
  if (m_pfnProgress) ReportProgress();
  else m_dwLastReport = GetTickCount();
  return m_hOutput;
}

INT_PTR CExtract::OnCloseFile(const FDINOTIFICATION& notice) {
  Vrel::CStringW relative;
  DecodeName(notice.psz1, notice.attribs, &relative);
  Vrel::CStringW fullPath = m_strOutputPath.IsEmpty() ? m_strTarget + relative : m_strOutputPath;
  if (!m_bMemoryMode) {
    OnClose(notice.hf);
    FILETIME local = {}, universal = {};
    if (DosDateTimeToFileTime(notice.date, notice.time, &local)) {
      if (notice.attribs & kUniversalTime) universal = local;
      else LocalFileTimeToFileTime(&local, &universal);
      HANDLE file = CreateFileW(fullPath, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, 0, nullptr);
      if (file != INVALID_HANDLE_VALUE) {
        SetFileTime(file, &universal, &universal, &universal);
        CloseHandle(file);
      }
    }
    DWORD attributes = notice.attribs & kKeptAttributes;
    SetFileAttributesW(fullPath, attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
  } else {
    ClearOutput();
  }
  if (m_pfnAfterCopy)
    m_pfnAfterCopy(fullPath, m_bMemoryMode ? m_pMemory : nullptr, m_bMemoryMode ? m_memoryUsed : 0,
                   m_user);
  return 1;
}

INT_PTR CExtract::OnNextCabinet(const FDINOTIFICATION& notice) {
  Vrel::CStringW next = FromUtf8(notice.psz1);
  if (!IsPlainFileName(next)) return Refuse(kErrorTarget, ERROR_INVALID_NAME);
  m_strNextCabinet = next;
  if (notice.fdie != FDIERROR_NONE) {
    m_dwError = static_cast<DWORD>(notice.fdie);
    return -1;
  }
  if (m_pfnNextCabinet)
    m_pfnNextCabinet(next, FromUtf8(notice.psz2), FromUtf8(notice.psz3), m_user);
  return 0;
}

}  // namespace Cabinet
