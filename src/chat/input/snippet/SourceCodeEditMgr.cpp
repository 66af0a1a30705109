/*
 * Finds, checks and holds the editor component's library, reads the base properties and tracks a
 * request for the download address. EnsureLoaded drives the loading: it searches the folders for a
 * signed library, lets AcceptLibraryVersion drop one that is too old, then reads the first
 * property file found. The address comes asynchronously: GetDownloadAddress starts a request and
 * stores its id, and OnDownloadAddressAnswer fills the address when that id comes back. The free
 * functions at the end own the one manager, which frees the library when it is destroyed.
 */
#include "chat/input/snippet/SourceCodeEditMgr.h"

#include <memory>
#include <string>
#include <vector>

#include "chat/input/snippet/ClientDataFolder.h"
#include "host/IAppUtility.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/SignedLibrary.h"
#include "vadorar/FileName.h"

namespace {

constexpr const char16_t* kComponentLibraryName = u"SciLexer.dll";
constexpr const char16_t* kBasePropertiesName = u"Embedded.properties";
constexpr int kSharedProgramFolderId = 11;
constexpr int kDownloadAddressRequestKind = 5;
// The oldest component whose messages and notifications the editor relies on: 4.4.3.0.
constexpr DWORD kMinimumVersionHigh = (4u << 16) | 4u;
constexpr DWORD kMinimumVersionLow = (3u << 16) | 0u;

// An empty result stays empty so that the searches skip this folder; with the suffix added to
// nothing, the path would start at the root of the current drive.
Vrel::CStringW SharedProgramFolder() {
  Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(kSharedProgramFolderId, false);
  if (folder.IsEmpty()) return folder;
  folder += u"\\Kavo\\bin\\";
  return folder;
}

Vrel::CStringW ExecutableFolder() {
  Vrel::CStringW folder = Vrel::CFileName::GetModuleFilePath(nullptr);
  if (!folder.IsEmpty()) folder += u"\\";
  return folder;
}

bool IsRegularFile(const Vrel::CStringW& path) {
  DWORD attributes = GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::unique_ptr<CSourceCodeEditMgr>& SourceCodeEditMgrSlot() {
  static std::unique_ptr<CSourceCodeEditMgr> manager;
  return manager;
}

}  // namespace

CSourceCodeEditMgr::~CSourceCodeEditMgr() {
  if (m_library) FreeLibrary(m_library);
}

// A missing library does not stop the property read, but a refused version returns before it.
// Until both parts are found, each call tries again, keeping a library that is already held but
// checking its version anew.
bool CSourceCodeEditMgr::EnsureLoaded() {
  if (m_loaded == 1) return true;
  bool accepted = m_library != nullptr || LoadLibraryFromFolders();
  if (accepted && !AcceptLibraryVersion()) return false;
  m_baseProperties.Set("PLAT_WIN", "1");
  const bool found = ReadPropertyFile();
  m_loaded = accepted && found ? 1 : 0;
  return m_loaded == 1;
}

// Only a file that the configured publisher signed is loaded, in either folder: folder A is
// writable by the user, so anything else placed there must never run in the client.
bool CSourceCodeEditMgr::LoadLibraryFromFolders() {
  const Vrel::CStringW folders[] = {GetUserDataDir(), SharedProgramFolder()};
  for (const Vrel::CStringW& folder : folders) {
    if (folder.IsEmpty()) continue;
    Vrel::CStringW path = folder;
    path += kComponentLibraryName;
    m_library = LoadSignedLibrary(path.GetString());
    if (m_library) return true;
  }
  return false;
}

bool ReadComponentFileVersion(const WCHAR* path, DWORD& high, DWORD& low) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeW(path, &handle);
  if (size == 0) return false;
  std::vector<BYTE> block(size);
  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoLength = 0;
  if (!GetFileVersionInfoW(path, 0, size, block.data()) ||
      !VerQueryValueW(block.data(), u"\\", reinterpret_cast<void**>(&info), &infoLength) || !info ||
      infoLength < sizeof(VS_FIXEDFILEINFO))
    return false;
  // info points into block, so both halves are copied out before the buffer goes.
  high = info->dwFileVersionMS;
  low = info->dwFileVersionLS;
  return true;
}

bool CSourceCodeEditMgr::AcceptLibraryVersion() {
  WCHAR path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(m_library, path, MAX_PATH);
  DWORD high = 0, low = 0;
  const bool accepted =
      length > 0 && length < MAX_PATH && ReadComponentFileVersion(path, high, low) &&
      (high > kMinimumVersionHigh || (high == kMinimumVersionHigh && low >= kMinimumVersionLow));
  if (!accepted) {
    FreeLibrary(m_library);
    m_library = nullptr;
  }
  return accepted;
}

Vrel::CStringW CSourceCodeEditMgr::FindPropertyFile() {
  // The order is the precedence: a file in the user's folder hides the shared one, and the
  // executable's folder comes last.
  const Vrel::CStringW folders[] = {GetUserDataDir(), SharedProgramFolder(), ExecutableFolder()};
  for (const Vrel::CStringW& folder : folders) {
    if (folder.IsEmpty()) continue;
    Vrel::CStringW path = folder;
    path += kBasePropertiesName;
    if (IsRegularFile(path)) return path;
  }
  return Vrel::CStringW();
}

bool CSourceCodeEditMgr::ReadPropertyFile() {
  const Vrel::CStringW path = FindPropertyFile();
  if (path.IsEmpty()) return false;
  // An existing file counts as read, whatever the reader made of it.
  m_baseProperties.ReadFile(path.GetString(), ModuleFilter());
  return true;
}

const Vrel::CStringW& CSourceCodeEditMgr::GetDownloadAddress() {
  if (!m_downloadAddress.IsEmpty()) return m_downloadAddress;
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return m_downloadAddress;
  IAppUtility* requester = app->GetAppUtility();
  if (!requester) return m_downloadAddress;
  std::u16string requestId;
  requester->RequestComponentDownloadUrl(kDownloadAddressRequestKind, requestId);
  // The answer must match this id. A further call before the answer sends a new request and
  // replaces the id, so an answer to the earlier one is then turned away.
  m_pendingRequestId = requestId.c_str();
  return m_downloadAddress;
}

bool CSourceCodeEditMgr::OnDownloadAddressAnswer(const Vrel::CStringW& requestId,
                                                 const Vrel::CStringW& address, int result) {
  if (m_pendingRequestId.IsEmpty() || m_pendingRequestId.CompareNoCase(requestId) != 0)
    return false;
  // A failed answer also ends the wait but leaves the address empty, so the next
  // GetDownloadAddress sends a new request.
  m_pendingRequestId.Empty();
  if (result == 0) m_downloadAddress = address;
  return true;
}

CSourceCodeEditMgr& GetSourceCodeEditMgr() {
  std::unique_ptr<CSourceCodeEditMgr>& manager = SourceCodeEditMgrSlot();
  if (!manager) manager = std::make_unique<CSourceCodeEditMgr>();
  return *manager;
}

// References handed out by GetSourceCodeEditMgr dangle after this.
void DestroySourceCodeEditMgr() { SourceCodeEditMgrSlot().reset(); }
