#include "module/SignedLibrary.h"

#include <cstring>
#include <memory>

#include "win32/Utf.h"

#ifndef PTUI_PUBLISHER_NAME
#error "PTUI_PUBLISHER_NAME must name the signing publisher"
#endif

namespace {

HMODULE g_kernel32 = nullptr;
HMODULE g_kernelBase = nullptr;

constexpr DWORD kModulePathChars = 3000;

bool IsRelativeModulePath(std::u16string_view path) {
  if (path.size() >= 2 && path[1] == u':') return false;
  if (!path.empty() && (path[0] == u'\\' || path[0] == u'/')) return false;
  return true;
}

LONG VerifyOnce(const WCHAR* path, HANDLE file, DWORD provFlags, WINTRUST_DATA& data,
                WINTRUST_FILE_INFO& info) {
  std::memset(&info, 0, sizeof(info));
  info.cbStruct = sizeof(info);
  info.pcwszFilePath = path;
  info.hFile = file;
  info.pgKnownSubject = nullptr;
  std::memset(&data, 0, sizeof(data));
  data.cbStruct = sizeof(data);
  data.dwUIChoice = WTD_UI_NONE;
  data.fdwRevocationChecks = WTD_REVOKE_NONE;
  data.dwUnionChoice = WTD_CHOICE_FILE;
  data.pFile = &info;
  data.dwStateAction = WTD_STATEACTION_VERIFY;
  data.dwProvFlags = provFlags;
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  return WinVerifyTrust(nullptr, &action, &data);
}

void CloseState(WINTRUST_DATA& data) {
  data.dwStateAction = WTD_STATEACTION_CLOSE;
  GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
  WinVerifyTrust(nullptr, &action, &data);
}

}  // namespace

// The build names the publisher as narrow text; the check compares wide text.
const WCHAR* GetPublisherName() {
  static const std::u16string name = pt::Utf8ToUtf16(PTUI_PUBLISHER_NAME);
  return name.c_str();
}

LoadLibraryWFn FindLoadLibraryW() {
  if (!g_kernel32) g_kernel32 = GetModuleHandleW(u"kernel32.dll");
  if (g_kernel32)
    if (FARPROC fn = GetProcAddress(g_kernel32, "LoadLibraryW"))
      return reinterpret_cast<LoadLibraryWFn>(fn);
  if (!g_kernelBase) g_kernelBase = GetModuleHandleW(u"Kernelbase.dll");
  if (g_kernelBase)
    if (FARPROC fn = GetProcAddress(g_kernelBase, "LoadLibraryW"))
      return reinterpret_cast<LoadLibraryWFn>(fn);
  return nullptr;
}

bool IsWindowsOlderThanVista() {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  info.dwMajorVersion = 6;
  info.dwMinorVersion = 0;
  info.wServicePackMajor = 0;
  info.wServicePackMinor = 0;
  ULONGLONG mask = 0;
  mask = VerSetConditionMask(mask, VER_MAJORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_MINORVERSION, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMAJOR, VER_GREATER_EQUAL);
  mask = VerSetConditionMask(mask, VER_SERVICEPACKMINOR, VER_GREATER_EQUAL);
  if (VerifyVersionInfoW(
          &info, VER_MAJORVERSION | VER_MINORVERSION | VER_SERVICEPACKMAJOR | VER_SERVICEPACKMINOR,
          mask))
    return false;
  return GetLastError() == ERROR_OLD_WIN_VERSION;
}

std::u16string ResolveLibraryPath(const WCHAR* path) {
  std::u16string given(pt::WideView(path));
  if (!IsRelativeModulePath(given)) return given;
  std::unique_ptr<WCHAR[]> buffer(new WCHAR[kModulePathChars]());
  DWORD n = GetModuleFileNameW(nullptr, buffer.get(), kModulePathChars - 1);
  if (n == 0) return given;
  std::u16string folder(buffer.get(), n);
  size_t slash = folder.find_last_of(u"\\/");
  folder = slash == std::u16string::npos ? std::u16string() : folder.substr(0, slash + 1);
  return folder + given;
}

HMODULE LoadSignedLibrary(const WCHAR* path) {
  if (!path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  LoadLibraryWFn load = FindLoadLibraryW();
  if (!load) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return nullptr;
  }
  // The file that is verified must be the file that is loaded: resolve the name once and
  // load that absolute path, so a search-path lookup can never pick another file, and hold
  // the file open without write or delete sharing from before the check until after the
  // load, so it cannot be written, replaced, renamed or deleted in between.
  std::u16string resolved = ResolveLibraryPath(path);
  HANDLE held = INVALID_HANDLE_VALUE;
  if (!IsWindowsOlderThanVista()) {
    held = CreateFileW(resolved.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE || !VerifyFileSigner(resolved.c_str())) {
      if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
      SetLastError(ERROR_INVALID_IMAGE_HASH);
      return nullptr;
    }
  }
  HMODULE module = load(resolved.c_str());
  DWORD error = GetLastError();
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  SetLastError(error);
  return module;
}

bool VerifyFileSigner(const WCHAR* path) {
  if (!path) return false;
  HANDLE file =
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LONG status = 0;
  bool ok = VerifyEmbeddedSignature(path, file, GetPublisherName(), &status);
  CloseHandle(file);
  return ok;
}

bool VerifyEmbeddedSignature(const WCHAR* path, HANDLE file, const WCHAR* publisher, LONG* status) {
  WINTRUST_DATA data;
  WINTRUST_FILE_INFO info;
  LONG result = VerifyOnce(path, file, WTD_REVOCATION_CHECK_NONE, data, info);
  if (result == CERT_E_REVOCATION_FAILURE) {
    CloseState(data);
    result = VerifyOnce(path, file, WTD_REVOCATION_CHECK_NONE | WTD_CACHE_ONLY_URL_RETRIEVAL, data,
                        info);
  }
  if (status) *status = result;
  bool named = result == 0 && SignerChainContainsName(publisher, data.hWVTStateData);
  CloseState(data);
  return named;
}

bool SignerChainContainsName(const WCHAR* publisher, HANDLE stateData) {
  CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(stateData);
  if (!provider || provider->csSigners == 0) return false;
  std::u16string_view wanted = pt::WideView(publisher);
  for (DWORD s = 0; s < provider->csSigners; ++s) {
    CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, s, FALSE, 0);
    if (!signer) return false;
    for (DWORD c = 0; c < signer->csCertChain; ++c) {
      CRYPT_PROVIDER_CERT* cert = WTHelperGetProvCertFromChain(signer, c);
      if (!cert) break;
      std::unique_ptr<WCHAR[]> name(GetCertificateSimpleName(cert->pCert));
      if (!name || !name[0]) continue;
      if (wanted.empty() || pt::WideView(name.get()).find(wanted) != std::u16string_view::npos)
        return true;
    }
  }
  return false;
}

WCHAR* GetCertificateSimpleName(PCCERT_CONTEXT certificate) {
  if (!certificate) return nullptr;
  DWORD chars =
      CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, nullptr, 0);
  if (chars <= 1) return nullptr;
  WCHAR* name = new (std::nothrow) WCHAR[chars];
  if (!name) return nullptr;
  CertGetNameStringW(certificate, CERT_NAME_SIMPLE_DISPLAY_TYPE, 0, nullptr, name, chars);
  return name;
}
