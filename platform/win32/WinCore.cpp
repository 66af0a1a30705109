#include "win32/WinCore.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "win32/Utf.h"

namespace {

thread_local DWORD t_lastError = 0;
// Asking the system costs a call each time, and the message functions ask on every call.
// A forked child keeps its parent's thread's copy, so the fork clears it.
thread_local DWORD t_threadId = 0;

std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}

std::vector<std::string>& DebugLines() {
  static std::vector<std::string> log;
  return log;
}

void AppendLog(std::string line) {
  if (std::getenv("PTUI_DEBUG_OUTPUT")) std::fprintf(stderr, "[debug] %s\n", line.c_str());
  std::lock_guard<std::mutex> lock(LogMutex());
  DebugLines().push_back(std::move(line));
}

}  // namespace

void SetLastError(DWORD code) { t_lastError = code; }
DWORD GetLastError() { return t_lastError; }

void OutputDebugStringW(LPCWSTR text) { AppendLog(pt::Utf16ToUtf8(pt::WideView(text))); }
void OutputDebugStringA(LPCSTR text) { AppendLog(text ? text : ""); }

DWORD GetCurrentThreadId() {
  if (t_threadId == 0) {
    static const bool forgetsAtFork = pthread_atfork(nullptr, nullptr, [] { t_threadId = 0; }) == 0;
    (void)forgetsAtFork;
    t_threadId = static_cast<DWORD>(syscall(SYS_gettid));
  }
  return t_threadId;
}
DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

namespace pt {

std::string DataRoot() {
  if (const char* home = std::getenv("PTUI_HOME"); home && *home) return home;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::string(xdg) + "/ptui";
  const char* user = std::getenv("HOME");
  return std::string(user && *user ? user : "/tmp") + "/.local/share/ptui";
}

std::vector<std::string> DebugLog() {
  std::lock_guard<std::mutex> lock(LogMutex());
  return DebugLines();
}

void ClearDebugLog() {
  std::lock_guard<std::mutex> lock(LogMutex());
  DebugLines().clear();
}

}  // namespace pt
