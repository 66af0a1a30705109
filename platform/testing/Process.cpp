/*
 * Sets what the process appears to know of itself, its servers, disks and other processes. Most
 * setters change the shared process::State under its lock through Update, and the code that
 * answers the platform calls reads it from there. Started processes are entries in that state,
 * while the windows given to them live in the desktop under the separate user lock. Functions that
 * need both release the process lock before they look at or destroy windows. ResetProcessHooks
 * destroys those windows and then clears the state and the hooks kept elsewhere.
 */
#include "testing/Process.h"

#include <algorithm>

#include "testing/FileReads.h"
#include "testing/Threads.h"
#include "win32/CaseMap.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/base/BuiltinModules.h"
#include "win32/base/DesktopState.h"
#include "win32/base/ProcessState.h"
#include "win32/Win32.h"
#include "win32/user/Desktop.h"

namespace pt::testing {
namespace {

// Server names compare without case and without the leading backslashes.
std::u16string ServerKey(std::u16string_view server) {
  // Every server hook must build its key here, or entries would not match: "\\Files" and "files"
  // both become "files".
  std::u16string key(server);
  while (!key.empty() && key.front() == u'\\') key.erase(key.begin());
  return pt::LowerCase(key);
}

// Runs the change with the process lock held. The mutex is not recursive, so the change must not
// call anything that takes it again. It wakes no waiters, so state that a thread waits on needs
// its own notify.
template <class Change>
void Update(Change change) {
  std::lock_guard<std::mutex> lock(process::Lock());
  change(process::Get());
}

}  // namespace

void SetExecutablePath(std::string_view nativePath) {
  Update([&](process::State& s) { s.executablePath = std::string(nativePath); });
}

void SetExecutablePath(std::u16string_view windowsPath) {
  SetExecutablePath(ToNativePath(windowsPath));
}

void ResetExecutablePath() {
  Update([](process::State& s) { s.executablePath.clear(); });
}

void SetCommandLine(std::u16string_view commandLine) {
  Update([&](process::State& s) {
    // The flag tells a command line set to empty text from one that was not set.
    s.commandLineSet = true;
    s.commandLine = std::u16string(commandLine);
  });
}

void ResetCommandLine() {
  Update([](process::State& s) {
    s.commandLineSet = false;
    s.commandLine.clear();
  });
}

void SetOsVersion(DWORD major, DWORD minor, WORD servicePackMajor, WORD servicePackMinor) {
  Update([&](process::State& s) {
    s.osMajor = major;
    s.osMinor = minor;
    s.servicePackMajor = servicePackMajor;
    s.servicePackMinor = servicePackMinor;
  });
}

void SetUserDefaultUILanguage(LANGID language) {
  Update([&](process::State& s) { s.uiLanguage = language; });
}

void SetUserDefaultLangID(LANGID language) {
  Update([&](process::State& s) { s.userLanguage = language; });
}

void SetUserGeo(GEOID nation, std::u16string_view name) {
  Update([&](process::State& s) {
    s.geoId = nation;
    s.geoName = std::u16string(name);
  });
}

void SetOutlookInstallationPath(std::u16string_view path) {
  Update([&](process::State& s) { s.outlookInstallationPath = std::u16string(path); });
}

void SetElevatedAdministrator(bool elevated) {
  Update([&](process::State& s) { s.elevatedAdministrator = elevated; });
}

void RemoveBuiltinExport(std::string_view module, std::string_view name) {
  SetBuiltinExportRemoved(module, name, true);
}

void ReplaceBuiltinExport(std::string_view module, std::string_view name, FARPROC proc) {
  SetBuiltinExportReplaced(module, name, proc);
}

void RestoreBuiltinExport(std::string_view module, std::string_view name) {
  SetBuiltinExportRemoved(module, name, false);
}

void SetServerReachable(std::u16string_view server, bool reachable) {
  std::u16string key = ServerKey(server);
  Update([&](process::State& s) {
    if (reachable) s.unreachableServers.erase(key);
    else s.unreachableServers.insert(key);
  });
}

void SetServerSlow(std::u16string_view server, bool slow) {
  std::u16string key = ServerKey(server);
  std::lock_guard<std::mutex> lock(process::Lock());
  if (slow) process::Get().slowServers.insert(key);
  else process::Get().slowServers.erase(key);
  // Wakes the threads waiting on this condition so that they look at the set again; Update would
  // change the set without waking them.
  process::Changed().notify_all();
}

DWORD WaitForCallAtSlowServer(std::u16string_view server) {
  std::u16string key = ServerKey(server);
  std::unique_lock<std::mutex> lock(process::Lock());
  DWORD thread = 0;
  // The wait gives up the lock while it sleeps, so other threads can still record a held call. It
  // has no timeout: if no call reaches the server, the test hangs. With several calls held there,
  // the last one in the list is answered.
  process::Changed().wait(lock, [&] {
    for (const auto& [held, id] : process::Get().heldAtServers)
      if (held == key) thread = id;
    return thread != 0;
  });
  return thread;
}

void CrashNextIniWrite() {
  Update([](process::State& s) { s.crashNextIniWrite = true; });
}

void FailNextCreateEvents(int count) {
  // The count replaces what was left of an earlier one, so 0 cancels pending failures.
  Update([count](process::State& s) { s.failCreateEvents = count; });
}

void SetDiskFreeSpace(ULONGLONG bytes) {
  Update([bytes](process::State& s) {
    // The flag lets 0 free bytes be a real answer and not mean unset.
    s.diskFreeSet = true;
    s.diskFree = bytes;
  });
}

void FailDiskFreeSpaceQueries(DWORD error) {
  Update([error](process::State& s) { s.diskFreeError = error; });
}

void SetInternetConnected(bool connected) {
  Update([connected](process::State& s) { s.internetConnected = connected; });
}

std::u16string AppUserModelId() { return pt::AppUserModelId(); }

EXECUTION_STATE ThreadExecutionState() { return pt::ExecutionState(); }

void FailNextExecutionStateCalls(int count) { pt::FailNextExecutionStateCalls(count); }

bool MessageFilterAllows(HWND hwnd, UINT message) { return pt::MessageFilterAllows(hwnd, message); }

DWORD StartProcess(std::u16string_view exeName, DWORD parentId) {
  const DWORD self = GetCurrentProcessId();
  std::lock_guard<std::mutex> lock(process::Lock());
  process::State& s = process::Get();
  // A parent must be this process or a started one that has not ended; otherwise 0 is returned and
  // nothing is added.
  if (parentId && parentId != self &&
      std::none_of(s.startedProcesses.begin(), s.startedProcesses.end(),
                   [&](const auto& p) { return p.id == parentId; }))
    return 0;
  // Ids advance in steps of 4 and skip this process and the shell. With the next id at 1000, this
  // process 1000 and the shell 1004, the new process gets 1008 and the next id becomes 1012.
  DWORD id = s.nextProcessId;
  while (id == self || id == user::ShellProcessId()) id += 4;
  s.nextProcessId = id + 4;
  s.startedProcesses.push_back({id, parentId ? parentId : self, std::u16string(exeName)});
  return id;
}

namespace {

// The windows given to one of the started processes (all of them for 0).
std::vector<HWND> WindowsOfStartedProcess(DWORD processId) {
  // Collects only handles, so that callers destroy the windows after the user lock is released and
  // the loop over the map is over.
  std::vector<HWND> windows;
  auto lock = user::Lock();
  // A window whose processId is 0 was given to no started process and is left out, also when all
  // are asked for.
  for (const auto& [key, w] : user::D().windows)
    if (!w->foreign && w->processId && (!processId || w->processId == processId))
      windows.push_back(w->handle);
  return windows;
}

}  // namespace

bool EndProcess(DWORD processId) {
  {
    // The block ends the process lock before any window is destroyed, since DestroyWindow runs
    // window procedures that may call back into code taking it. With the entry gone first,
    // GiveWindowToProcess already refuses this id.
    std::lock_guard<std::mutex> lock(process::Lock());
    auto& list = process::Get().startedProcesses;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.id == processId; });
    if (it == list.end()) return false;
    list.erase(it);
  }
  for (HWND hwnd : WindowsOfStartedProcess(processId)) DestroyWindow(hwnd);
  return true;
}

bool GiveWindowToProcess(HWND hwnd, DWORD processId) {
  {
    std::lock_guard<std::mutex> lock(process::Lock());
    const auto& list = process::Get().startedProcesses;
    if (std::none_of(list.begin(), list.end(), [&](const auto& p) { return p.id == processId; }))
      return false;
  }
  auto lock = user::Lock();
  user::Window* w = user::Find(hwnd);
  // Foreign windows and the desktop window cannot be given away, so ending a process does not
  // destroy them.
  if (!w || w->foreign || w->desktop) return false;
  w->processId = processId;
  return true;
}

void ResetProcessHooks() {
  // Passing 0 takes the windows of all started processes, including those given to different ones.
  for (HWND hwnd : WindowsOfStartedProcess(0)) DestroyWindow(hwnd);
  process::Reset();
  RestoreBuiltinExports();
  ResetDesktopState();

  // Held or failing reads of a file and failing worker-thread creations.
  ResetFileReadHooks();
  FailNextThreadCreations(0);
}

}  // namespace pt::testing
