#pragma once
// Loads the module's companion libraries only when their signature is trusted and the
// signer chain names the configured publisher.

#include <string>

#include "win32/Win32.h"

typedef HMODULE(WINAPI* LoadLibraryWFn)(LPCWSTR);

// The publisher the signer chain must name; configuration of the build.
const WCHAR* GetPublisherName();

LoadLibraryWFn FindLoadLibraryW();
// Null with last error 87 (null path), 120 (no LoadLibraryW) or 577 (check failed);
// otherwise the result and last error of the load.
HMODULE LoadSignedLibrary(const WCHAR* path);
bool IsWindowsOlderThanVista();
bool VerifyFileSigner(const WCHAR* path);
bool VerifyEmbeddedSignature(const WCHAR* path, HANDLE file, const WCHAR* publisher, LONG* status);
bool SignerChainContainsName(const WCHAR* publisher, HANDLE stateData);
// Heap text the caller frees with delete[]; null when the certificate has no name.
WCHAR* GetCertificateSimpleName(PCCERT_CONTEXT certificate);

// The absolute path that is both verified and loaded: a relative name is resolved once
// against the executable's folder.
std::u16string ResolveLibraryPath(const WCHAR* path);
