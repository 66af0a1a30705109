// Processes, tokens and security identifiers. Two processes exist for this desktop: this one
// and, while it runs, the shell's. A token knows whether it is elevated and whether it counts
// as a member of the built-in Administrators group; only an elevated token does (on a
// split-token system the user's other token holds that group for deny only).

#include "win32/base/Security.h"

#include <atomic>
#include <cstring>

#include "win32/WinCore.h"
#include "win32/base/KernelObject.h"
#include "win32/base/ProcessState.h"
#include "win32/shell/Launches.h"
#include "win32/user/Desktop.h"

namespace {

struct SidRecord {
  SID_IDENTIFIER_AUTHORITY authority;
  BYTE count = 0;
  DWORD sub[8] = {};
};

class ProcessObject : public pt::CKernelObject {
 public:
  ProcessObject(DWORD id, DWORD access, bool shell) : id(id), access(access), shell(shell) {}
  const DWORD id;
  const DWORD access;
  const bool shell;
};

class TokenObject : public pt::CKernelObject {
 public:
  TokenObject(bool elevated, DWORD access, TOKEN_TYPE type)
      : elevated(elevated), access(access), type(type) {}
  const bool elevated;
  const DWORD access;
  const TOKEN_TYPE type;
};

// A thread of a started process; it has no code to run here.
class ThreadObject : public pt::CKernelObject {};

bool ThisProcessElevated() {
  std::lock_guard<std::mutex> lock(pt::process::Lock());
  return pt::process::Get().elevatedAdministrator;
}

bool IsAdministratorsSid(const SidRecord* sid) {
  static const BYTE nt[6] = {0, 0, 0, 0, 0, 5};
  return sid && std::memcmp(sid->authority.Value, nt, 6) == 0 && sid->count == 2 &&
         sid->sub[0] == SECURITY_BUILTIN_DOMAIN_RID && sid->sub[1] == DOMAIN_ALIAS_RID_ADMINS;
}

DWORD NextProcessId() {
  static std::atomic<DWORD> next{1000};
  return next.fetch_add(4);
}

}  // namespace

BOOL AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY pIdentifierAuthority,
                              BYTE nSubAuthorityCount, DWORD nSubAuthority0, DWORD nSubAuthority1,
                              DWORD nSubAuthority2, DWORD nSubAuthority3, DWORD nSubAuthority4,
                              DWORD nSubAuthority5, DWORD nSubAuthority6, DWORD nSubAuthority7,
                              PSID* pSid) {
  if (!pIdentifierAuthority || !pSid || nSubAuthorityCount > 8)
    return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  auto* sid = new SidRecord;
  sid->authority = *pIdentifierAuthority;
  sid->count = nSubAuthorityCount;
  const DWORD subs[8] = {nSubAuthority0, nSubAuthority1, nSubAuthority2, nSubAuthority3,
                         nSubAuthority4, nSubAuthority5, nSubAuthority6, nSubAuthority7};
  for (BYTE i = 0; i < nSubAuthorityCount; ++i) sid->sub[i] = subs[i];
  *pSid = sid;
  return TRUE;
}

PVOID FreeSid(PSID pSid) {
  delete static_cast<SidRecord*>(pSid);
  return nullptr;
}

HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL, DWORD dwProcessId) {
  bool shell = false;
  if (dwProcessId != GetCurrentProcessId()) {
    auto lock = pt::user::Lock();
    shell = dwProcessId == pt::user::ShellProcessId() && pt::user::ShellTrayLocked();
    if (!shell) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  return pt::AddHandle(std::make_shared<ProcessObject>(dwProcessId, dwDesiredAccess, shell));
}

BOOL OpenProcessToken(HANDLE ProcessHandle, DWORD DesiredAccess, PHANDLE TokenHandle) {
  if (!TokenHandle) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  *TokenHandle = nullptr;
  auto process = pt::FindHandleAs<ProcessObject>(ProcessHandle);
  if (!process) return pt::FailWithLastError(ERROR_INVALID_HANDLE);
  if (!(process->access & (PROCESS_QUERY_INFORMATION | PROCESS_QUERY_LIMITED_INFORMATION)))
    return pt::FailWithLastError(ERROR_ACCESS_DENIED);
  const bool elevated = !process->shell && ThisProcessElevated();
  *TokenHandle =
      pt::AddHandle(std::make_shared<TokenObject>(elevated, DesiredAccess, TokenPrimary));
  return TRUE;
}

BOOL DuplicateTokenEx(HANDLE hExistingToken, DWORD dwDesiredAccess, LPSECURITY_ATTRIBUTES,
                      SECURITY_IMPERSONATION_LEVEL ImpersonationLevel, TOKEN_TYPE TokenType,
                      PHANDLE phNewToken) {
  if (!phNewToken) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  *phNewToken = nullptr;
  auto token = pt::FindHandleAs<TokenObject>(hExistingToken);
  if (!token) return pt::FailWithLastError(ERROR_INVALID_HANDLE);
  if (!(token->access & TOKEN_DUPLICATE)) return pt::FailWithLastError(ERROR_ACCESS_DENIED);
  if (ImpersonationLevel < SecurityAnonymous || ImpersonationLevel > SecurityDelegation ||
      (TokenType != TokenPrimary && TokenType != TokenImpersonation))
    return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  const DWORD access = (dwDesiredAccess & MAXIMUM_ALLOWED) ? TOKEN_ALL_ACCESS : dwDesiredAccess;
  *phNewToken = pt::AddHandle(std::make_shared<TokenObject>(token->elevated, access, TokenType));
  return TRUE;
}

BOOL CheckTokenMembership(HANDLE TokenHandle, PSID SidToCheck, PBOOL IsMember) {
  if (!SidToCheck || !IsMember) return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  bool elevated = false;
  if (TokenHandle) {
    auto token = pt::FindHandleAs<TokenObject>(TokenHandle);
    if (!token) return pt::FailWithLastError(ERROR_INVALID_HANDLE);
    if (!(token->access & TOKEN_QUERY)) return pt::FailWithLastError(ERROR_ACCESS_DENIED);
    elevated = token->elevated;
  } else {
    elevated = ThisProcessElevated();
  }
  *IsMember = elevated && IsAdministratorsSid(static_cast<const SidRecord*>(SidToCheck));
  return TRUE;
}

BOOL WINAPI CreateProcessWithTokenW(HANDLE hToken, DWORD dwLogonFlags, LPCWSTR lpApplicationName,
                                    LPWSTR lpCommandLine, DWORD, LPVOID, LPCWSTR lpCurrentDirectory,
                                    LPSTARTUPINFOW lpStartupInfo,
                                    LPPROCESS_INFORMATION lpProcessInformation) {
  auto token = pt::FindHandleAs<TokenObject>(hToken);
  if (!token) return pt::FailWithLastError(ERROR_INVALID_HANDLE);
  const DWORD needed = TOKEN_QUERY | TOKEN_DUPLICATE | TOKEN_ASSIGN_PRIMARY;
  if ((token->access & needed) != needed) return pt::FailWithLastError(ERROR_ACCESS_DENIED);
  if ((dwLogonFlags != LOGON_WITH_PROFILE && dwLogonFlags != LOGON_NETCREDENTIALS_ONLY) ||
      (!lpApplicationName && !lpCommandLine) || !lpStartupInfo ||
      lpStartupInfo->cb < sizeof(STARTUPINFOW) || !lpProcessInformation)
    return pt::FailWithLastError(ERROR_INVALID_PARAMETER);
  pt::ShellLaunchRecord launch;
  launch.way = pt::LaunchWay::kUnelevated;
  if (lpApplicationName) launch.file = lpApplicationName;
  if (lpCommandLine) launch.commandLine = lpCommandLine;
  if (lpCurrentDirectory) launch.directory = lpCurrentDirectory;
  launch.show =
      (lpStartupInfo->dwFlags & STARTF_USESHOWWINDOW) ? lpStartupInfo->wShowWindow : SW_SHOWDEFAULT;
  launch.elevated = token->elevated;
  pt::Launches::Instance().Record(std::move(launch));
  const DWORD id = NextProcessId();
  lpProcessInformation->dwProcessId = id;
  lpProcessInformation->dwThreadId = id + 1;
  lpProcessInformation->hProcess =
      pt::AddHandle(std::make_shared<ProcessObject>(id, PROCESS_QUERY_INFORMATION, false));
  lpProcessInformation->hThread = pt::AddHandle(std::make_shared<ThreadObject>());
  return TRUE;
}
