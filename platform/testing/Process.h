#pragma once
// Test hooks for what a process knows of itself and its desktop. Each setter holds until it
// is reset; ResetProcessHooks puts every one back to its default.

#include <string>
#include <string_view>

#include "win32/WinTypes.h"

namespace pt::testing {

// The executable GetModuleFileNameW(NULL) answers (and whose folder bare library names are
// looked up in first): a native path, or a Windows one.
void SetExecutablePath(std::string_view nativePath);
void SetExecutablePath(std::u16string_view windowsPath);
void ResetExecutablePath();

void SetCommandLine(std::u16string_view commandLine);
void ResetCommandLine();

// Default Windows 10 (10.0, no service pack).
void SetOsVersion(DWORD major, DWORD minor, WORD servicePackMajor = 0, WORD servicePackMinor = 0);

// Default 1033 for both, geo 244 "US".
void SetUserDefaultUILanguage(LANGID language);
void SetUserDefaultLangID(LANGID language);
void SetUserGeo(GEOID nation, std::u16string_view name);

// Exports of the built-in modules ("kernel32.dll", "LoadLibraryW"); names without case.
void RemoveBuiltinExport(std::string_view module, std::string_view name);
void RestoreBuiltinExport(std::string_view module, std::string_view name);

// File operations on "\\server\..." fail at once with ERROR_BAD_NETPATH while unreachable.
void SetServerReachable(std::u16string_view server, bool reachable);

// The next INI write stops as a crash would: after its temporary file is written and
// before it replaces the file (the call answers FALSE, ERROR_WRITE_FAULT).
void CrashNextIniWrite();

// Desktop state kept by the built-in modules.
std::u16string AppUserModelId();
bool MessageFilterAllows(HWND hwnd, UINT message);

void ResetProcessHooks();

}  // namespace pt::testing
