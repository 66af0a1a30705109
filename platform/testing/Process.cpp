#include "testing/Process.h"

#include "testing/FileReads.h"
#include "testing/Threads.h"
#include "win32/CaseMap.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/base/BuiltinModules.h"
#include "win32/base/DesktopState.h"
#include "win32/base/ProcessState.h"

namespace pt::testing {
namespace {

// Server names compare without case and without the leading backslashes.
std::u16string ServerKey(std::u16string_view server) {
  std::u16string key(server);
  while (!key.empty() && key.front() == u'\\') key.erase(key.begin());
  return pt::LowerCase(key);
}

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
  process::Changed().notify_all();
}

DWORD WaitForCallAtSlowServer(std::u16string_view server) {
  std::u16string key = ServerKey(server);
  std::unique_lock<std::mutex> lock(process::Lock());
  DWORD thread = 0;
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
  Update([count](process::State& s) { s.failCreateEvents = count; });
}

void SetDiskFreeSpace(ULONGLONG bytes) {
  Update([bytes](process::State& s) {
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

void ResetProcessHooks() {
  process::Reset();
  RestoreBuiltinExports();
  ResetDesktopState();

  // Held or failing reads of a file and failing worker-thread creations.
  ResetFileReadHooks();
  FailNextThreadCreations(0);
}

}  // namespace pt::testing
