#pragma once
// What a process knows about itself and its desktop that tests may change: the executable's
// path, the command line, the OS version, the user's language and geo, unreachable and slow
// servers, removed exports of the built-in modules. Read and written under Lock().

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "win32/WinTypes.h"

namespace pt::process {

struct State {
  std::string executablePath;  // native; empty: the real executable
  bool commandLineSet = false;
  std::u16string commandLine;
  DWORD osMajor = 10, osMinor = 0, osBuild = 19045;
  WORD servicePackMajor = 0, servicePackMinor = 0;
  LANGID uiLanguage = 1033;
  LANGID userLanguage = 1033;
  GEOID geoId = 244;
  std::u16string geoName = u"US";
  // The user's clock shows 24 hours (else 12 with AM and PM, as the default US locale does).
  bool clock24Hour = false;
  std::set<std::u16string> unreachableServers;                  // lower-case
  std::set<std::u16string> slowServers;                         // lower-case
  std::vector<std::pair<std::u16string, DWORD>> heldAtServers;  // server, thread id
  bool crashNextIniWrite = false;
  int failCreateEvents = 0;  // the next this many CreateEventW calls fail
  // The user is an administrator and this process runs elevated (its token is the full one).
  bool elevatedAdministrator = false;
  // Where the mail and calendar client is installed; empty: not installed.
  std::u16string outlookInstallationPath;
  // The free space every disk reports when set, and the error disk-space queries fail with
  // while it is not 0.
  bool diskFreeSet = false;
  ULONGLONG diskFree = 0;
  DWORD diskFreeError = 0;
  bool internetConnected = true;
  // The processes tests started, oldest first, and the id the next one gets.
  struct StartedProcess {
    DWORD id = 0;
    DWORD parentId = 0;
    std::u16string exeName;
  };
  std::vector<StartedProcess> startedProcesses;
  DWORD nextProcessId = 0x4000;
};

std::mutex& Lock();
State& Get();
void Reset();
// Notified under Lock() whenever the slow servers or the callers held at them change.
std::condition_variable& Changed();

// The executable's native path: the test's choice, else the real one.
std::string ExecutablePath();

}  // namespace pt::process
