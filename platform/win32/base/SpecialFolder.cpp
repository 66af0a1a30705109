// Special folders: all of them live under "<data root>/folders/<name>" and answer C:\ paths.
#include <cstring>
#include <string>

#include "win32/Path.h"
#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/base/FileObject.h"

namespace {

const char* FolderName(int csidl) {
  switch (csidl) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: return "Desktop";
    case CSIDL_PROGRAMS: return "Programs";
    case CSIDL_PERSONAL: return "Documents";
    case CSIDL_STARTMENU: return "StartMenu";
    case CSIDL_COMMON_PROGRAMS: return "CommonPrograms";
    case CSIDL_APPDATA: return "AppData";
    case CSIDL_LOCAL_APPDATA: return "LocalAppData";
    case CSIDL_COMMON_APPDATA: return "CommonAppData";
    case CSIDL_WINDOWS: return "Windows";
    case CSIDL_SYSTEM: return "Windows/System32";
    case CSIDL_PROGRAM_FILES: return "ProgramFiles";
    case CSIDL_PROGRAM_FILESX86: return "ProgramFilesX86";
    default: return nullptr;
  }
}

}  // namespace

// The folders exist as they would on a real desktop: each is made when first asked for,
// with or without CSIDL_FLAG_CREATE.
HRESULT SHGetFolderPathW(HWND, int csidl, HANDLE, DWORD, LPWSTR pszPath) {
  if (!pszPath) return E_INVALIDARG;
  pszPath[0] = 0;
  const char* name = FolderName(csidl & ~CSIDL_FLAG_MASK);
  if (!name) return E_INVALIDARG;
  std::string native = pt::DataRoot() + "/folders/" + name;
  if (!pt::MakeFolders(native)) return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
  std::u16string path = pt::FromNativePath(native);
  if (path.size() >= MAX_PATH) return HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(pszPath, path.c_str(), (path.size() + 1) * sizeof(WCHAR));
  return S_OK;
}

BOOL SHGetSpecialFolderPathW(HWND hwnd, LPWSTR pszPath, int csidl, BOOL fCreate) {
  return SUCCEEDED(SHGetFolderPathW(hwnd, csidl | (fCreate ? CSIDL_FLAG_CREATE : 0), nullptr,
                                    SHGFP_TYPE_CURRENT, pszPath))
             ? TRUE
             : FALSE;
}

UINT GetSystemDirectoryW(LPWSTR lpBuffer, UINT uSize) {
  std::string native = pt::DataRoot() + "/folders/Windows/System32";
  pt::MakeFolders(native);
  std::u16string path = pt::FromNativePath(native);
  if (!lpBuffer || uSize <= path.size()) return static_cast<UINT>(path.size() + 1);
  std::memcpy(lpBuffer, path.c_str(), (path.size() + 1) * sizeof(WCHAR));
  return static_cast<UINT>(path.size());
}
