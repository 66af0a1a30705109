// Process snapshots: a copy of the desktop's process list, walked entry by entry.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/WinToolhelp.h"
#include "win32/base/KernelObject.h"
#include "win32/base/ProcessState.h"
#include "win32/user/Desktop.h"

namespace {

struct ToolhelpProcess {
  DWORD id = 0;
  DWORD parentId = 0;
  std::u16string exeName;
};

class ProcessSnapshot : public pt::CKernelObject {
 public:
  explicit ProcessSnapshot(std::vector<ToolhelpProcess> processes)
      : processes(std::move(processes)) {}
  const std::vector<ToolhelpProcess> processes;
  size_t next = 0;  // the entry Process32NextW hands out
};

std::u16string ToolhelpFileName(const std::string& nativePath) {
  const size_t slash = nativePath.find_last_of('/');
  const std::string name = slash == std::string::npos ? nativePath : nativePath.substr(slash + 1);
  return pt::Utf8ToUtf16(name);
}

std::vector<ToolhelpProcess> ToolhelpProcessList() {
  std::vector<ToolhelpProcess> list;
  DWORD shell = 0;
  {
    auto lock = pt::user::Lock();
    if (pt::user::ShellTrayLocked()) shell = pt::user::ShellProcessId();
  }
  if (shell) list.push_back({shell, 0, u"explorer.exe"});
  // This process was started from the shell.
  list.push_back({GetCurrentProcessId(), shell, ToolhelpFileName(pt::process::ExecutablePath())});
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  for (const auto& p : pt::process::Get().startedProcesses)
    list.push_back({p.id, p.parentId, p.exeName});
  return list;
}

BOOL ToolhelpFill(const ToolhelpProcess& process, LPPROCESSENTRY32W entry) {
  entry->cntUsage = 0;
  entry->th32ProcessID = process.id;
  entry->th32DefaultHeapID = 0;
  entry->th32ModuleID = 0;
  entry->cntThreads = 1;
  entry->th32ParentProcessID = process.parentId;
  entry->pcPriClassBase = 8;  // normal priority
  entry->dwFlags = 0;
  const size_t n = std::min<size_t>(process.exeName.size(), MAX_PATH - 1);
  std::memcpy(entry->szExeFile, process.exeName.data(), n * sizeof(WCHAR));
  entry->szExeFile[n] = 0;
  return TRUE;
}

BOOL ToolhelpEntry(HANDLE snapshot, LPPROCESSENTRY32W entry, bool first) {
  auto list = pt::FindHandleAs<ProcessSnapshot>(snapshot);
  if (!list) return pt::FailWithLastError(ERROR_INVALID_HANDLE);
  if (!entry || entry->dwSize < sizeof(PROCESSENTRY32W))
    return pt::FailWithLastError(ERROR_BAD_LENGTH);
  std::lock_guard<std::mutex> lock(pt::KernelLock());
  if (first) list->next = 0;
  if (list->next >= list->processes.size()) return pt::FailWithLastError(ERROR_NO_MORE_FILES);
  return ToolhelpFill(list->processes[list->next++], entry);
}

}  // namespace

HANDLE WINAPI CreateToolhelp32Snapshot(DWORD dwFlags, DWORD) {
  if ((dwFlags & ~TH32CS_INHERIT) != TH32CS_SNAPPROCESS) {
    OutputDebugStringA("CreateToolhelp32Snapshot: only process snapshots are served");
    SetLastError(ERROR_NOT_SUPPORTED);
    return INVALID_HANDLE_VALUE;
  }
  return pt::AddHandle(std::make_shared<ProcessSnapshot>(ToolhelpProcessList()));
}

BOOL WINAPI Process32FirstW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe) {
  return ToolhelpEntry(hSnapshot, lppe, true);
}

BOOL WINAPI Process32NextW(HANDLE hSnapshot, LPPROCESSENTRY32W lppe) {
  return ToolhelpEntry(hSnapshot, lppe, false);
}
