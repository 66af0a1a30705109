#pragma once
// How the module's Windows paths meet the Linux file system. Drive C: is the root
// ("C:\home\u\x" is "/home/u/x"); "\\server\share\x" lives under "<data root>/unc/server/
// share/x"; other drives live under "<data root>/drives/<letter>". Every path is first made
// full as the platform makes it: against the current folder, with "." and ".." folded and
// trailing periods and blanks dropped, so ".." never climbs above "C:\", a drive's folder or
// a share, and no path of any form maps outside those folders. Opening falls back to a
// case-insensitive match of each component when the exact name is missing; files keep the
// case they were created with.

#include <string>
#include <string_view>

#include "win32/WinTypes.h"

namespace pt {

// Pure mappings (no file-system access but the current folder, no case fallback). Any
// text is accepted; only what comes before a NUL counts.
std::string ToNativePath(std::u16string_view windowsPath);
std::u16string FromNativePath(std::string_view nativePath);

// The full Windows path, as GetFullPathNameW answers it ("D:\..\x" is "D:\x", "\\s\share\.."
// is "\\s\share\").
std::u16string FullWindowsPath(std::u16string_view windowsPath);

// The native path to use for a file operation: mapped, with each missing component matched
// case-insensitively against what is on disk (the rest kept as given). Fails, with the last
// error set, on an empty path (ERROR_PATH_NOT_FOUND), a server or share that cannot be named
// ("\\..\x": ERROR_BAD_NETPATH, ERROR_BAD_NET_NAME) or a server a test marked unreachable
// (ERROR_BAD_NETPATH), without touching the disk. A call on a server a test made slow waits
// until the test lets it go.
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
