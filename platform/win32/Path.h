#pragma once
// How the module's Windows paths meet the Linux file system. Drive C: is the root
// ("C:\home\u\x" is "/home/u/x"); "\\server\share\x" lives under "<data root>/unc/server/
// share/x"; other drives live under "<data root>/drives/<letter>". A path without a drive
// is relative to the current folder. Opening falls back to a case-insensitive match of each
// component when the exact name is missing; files keep the case they were created with.

#include <string>
#include <string_view>

#include "win32/WinTypes.h"

namespace pt {

// Pure mappings (no file-system access, no case fallback).
std::string ToNativePath(std::u16string_view windowsPath);
std::u16string FromNativePath(std::string_view nativePath);

// The native path to use for a file operation: mapped, with each missing component matched
// case-insensitively against what is on disk (the rest kept as given). Fails, with the last
// error set, on an empty path (ERROR_PATH_NOT_FOUND) or a server a test marked unreachable
// (ERROR_BAD_NETPATH), without touching the disk.
bool ResolvePath(std::u16string_view windowsPath, std::string* nativePath);
bool ResolvePathA(const char* utf8WindowsPath, std::string* nativePath);

// The server of a UNC path ("\\server\share\..."), lower-cased; empty for other paths.
std::u16string UncServer(std::u16string_view windowsPath);

// Case-insensitive comparison of file names and other platform names, through the
// platform's one full case map (win32/CaseMap.h).
bool SameTextNoCase(std::u16string_view a, std::u16string_view b);

// The Win32 error that matches an errno value of a file operation.
DWORD ErrorFromErrno(int error);

}  // namespace pt
