#pragma once
// Per-thread last error, the debug output log, thread and process ids.

#include <string>
#include <vector>

#include "win32/WinTypes.h"

void SetLastError(DWORD code);
DWORD GetLastError();
void OutputDebugStringW(LPCWSTR text);
void OutputDebugStringA(LPCSTR text);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

namespace pt {

// Where special folders, settings and the trust store live: $PTUI_HOME, else
// $XDG_DATA_HOME/ptui, else ~/.local/share/ptui. Native (Linux) path, no trailing slash.
std::string DataRoot();

// Sets the calling thread's last error and answers FALSE, the failure return of the BOOL
// functions that report why through GetLastError.
inline BOOL FailWithLastError(DWORD code) {
  SetLastError(code);
  return FALSE;
}

// Everything written with OutputDebugString*, oldest first (UTF-8), and a way to clear it.
std::vector<std::string> DebugLog();
void ClearDebugLog();

}  // namespace pt
