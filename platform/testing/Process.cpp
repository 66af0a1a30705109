#include "testing/Process.h"

#include "win32/CaseMap.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"
#include "win32/base/BuiltinModules.h"
#include "win32/base/DesktopState.h"
#include "win32/base/ProcessState.h"

namespace pt::testing {
namespace {

template <class Change>
void Update(Change change) {
  std::lock_guard<std::mutex> lock(process::Lock());
  change(process::Get());
}

}  // namespace

void SetExecutablePath(std::string_view nativePath) {
  Update([&](process::State& s) { s.executablePath = std::string(nativePath); });
}

void SetExecutablePath(std::u16string_view windowsPath) { SetExecutablePath(ToNativePath(windowsPath)); }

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

void RemoveBuiltinExport(std::string_view module, std::string_view name) {
  SetBuiltinExportRemoved(module, name, true);
}

void RestoreBuiltinExport(std::string_view module, std::string_view name) {
  SetBuiltinExportRemoved(module, name, false);
}

void SetServerReachable(std::u16string_view server, bool reachable) {
  std::u16string key(server);
  while (!key.empty() && key.front() == u'\\') key.erase(key.begin());
  key = pt::LowerCase(key);
  Update([&](process::State& s) {
    if (reachable)
      s.unreachableServers.erase(key);
    else
      s.unreachableServers.insert(key);
  });
}

void CrashNextIniWrite() {
  Update([](process::State& s) { s.crashNextIniWrite = true; });
}

std::u16string AppUserModelId() { return pt::AppUserModelId(); }

bool MessageFilterAllows(HWND hwnd, UINT message) { return pt::MessageFilterAllows(hwnd, message); }

void ResetProcessHooks() {
  process::Reset();
  RestoreBuiltinExports();
  ResetDesktopState();
}

}  // namespace pt::testing
