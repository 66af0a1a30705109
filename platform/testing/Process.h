#pragma once
// Test hooks for what a process knows of itself and its desktop. Each setter holds until it
// is reset; ResetProcessHooks puts every one back to its default.

#include <string>
#include <string_view>

#include "win32/WinBase.h"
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

// The user is an administrator and this process runs elevated: its token is the full one,
// a member of the built-in Administrators group. Default: not elevated.
void SetElevatedAdministrator(bool elevated);

// Where the mail and calendar client is installed (Skarn::GetOutlookInstallationPath);
// default empty, not installed.
void SetOutlookInstallationPath(std::u16string_view path);

// Exports of the built-in modules ("kernel32.dll", "LoadLibraryW"); module names without
// case. A replaced export answers the test's function (which may call the stand-in's own)
// until it is restored; restoring also undoes a removal.
void RemoveBuiltinExport(std::string_view module, std::string_view name);
void ReplaceBuiltinExport(std::string_view module, std::string_view name, FARPROC proc);
void RestoreBuiltinExport(std::string_view module, std::string_view name);
// An export of a loaded library file ("kToastNotification.dll", "RemoveAllToast") that
// GetProcAddress does not find, as if the file had been built without it; file names
// without case.
void HideLibraryExport(std::u16string_view file, std::string_view name);
void RestoreLibraryExports();

// File operations on "\\server\..." fail at once with ERROR_BAD_NETPATH while unreachable.
void SetServerReachable(std::u16string_view server, bool reachable);

// While a server is slow, every file operation on "\\server\..." waits, as on a server that
// does not answer; making it fast again (or ResetProcessHooks) lets the waiting calls go on.
void SetServerSlow(std::u16string_view server, bool slow);
// Waits until a call is held at the slow server and answers the id of its thread.
DWORD WaitForCallAtSlowServer(std::u16string_view server);

// The next INI write stops as a crash would: after its temporary file is written and
// before it replaces the file (the call answers FALSE, ERROR_WRITE_FAULT).
void CrashNextIniWrite();

// The next `count` CreateEventW calls fail with ERROR_NOT_ENOUGH_MEMORY.
void FailNextCreateEvents(int count);

// Every disk reports `bytes` free (to the caller and in all) to GetDiskFreeSpaceExA; its
// size is at least that. ResetProcessHooks goes back to the file system's own figures.
void SetDiskFreeSpace(ULONGLONG bytes);
// Disk-space queries fail with `error` until it is set back to 0.
void FailDiskFreeSpaceQueries(DWORD error);

// What InternetGetConnectedState answers (default connected).
void SetInternetConnected(bool connected);

// Desktop state kept by the built-in modules.
std::u16string AppUserModelId();
bool MessageFilterAllows(HWND hwnd, UINT message);
// What SetThreadExecutionState keeps (ES_CONTINUOUS at first), and its next `count` calls
// refused (answering 0, nothing changed).
EXECUTION_STATE ThreadExecutionState();
void FailNextExecutionStateCalls(int count);

// Processes the test starts, as the process snapshot lists them: StartProcess answers the
// new process's id, its parent this process unless another started process is named. A
// window the test made stands for a window of such a process once it is given to it:
// GetWindowThreadProcessId then answers that process. Ending a process destroys the
// windows it was given and takes it out of the snapshot (its children keep their parent's
// id, as they do on the platform). ResetProcessHooks ends them all.
DWORD StartProcess(std::u16string_view exeName, DWORD parentId = 0);
bool EndProcess(DWORD processId);
bool GiveWindowToProcess(HWND hwnd, DWORD processId);

void ResetProcessHooks();

}  // namespace pt::testing
