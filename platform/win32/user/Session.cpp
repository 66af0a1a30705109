// The desktop's one Windows session as the built-in "Wtsapi32.dll" serves it: which windows
// hear of its changes, and whether it is locked. A registration is a mark on the window, so
// it goes with the window.

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

#include "win32/WinCore.h"
#include "win32/WinTs.h"
#include "win32/base/BuiltinModules.h"
#include "win32/user/Desktop.h"

using namespace pt::user;

namespace {

// The interactive session's id, as the first user session of a desktop has.
constexpr DWORD kSessionId = 1;

struct Buffers {
  std::mutex mutex;
  std::set<void*> live;
};

Buffers& SessionBuffers() {
  static auto* buffers = new Buffers;
  return *buffers;
}

void* NewBuffer(size_t bytes) {
  void* block = std::calloc(1, bytes);
  if (!block) return nullptr;
  std::lock_guard<std::mutex> lock(SessionBuffers().mutex);
  SessionBuffers().live.insert(block);
  return block;
}

// 100-ns intervals since 1601 (UTC), as the session's times are given.
LARGE_INTEGER FileTimeOf(int64_t wallMs) {
  LARGE_INTEGER t{};
  t.QuadPart = (wallMs + 11'644'473'600'000LL) * 10'000;
  return t;
}

void CopyWideName(WCHAR* out, size_t capacity, std::u16string_view name) {
  size_t n = std::min(name.size(), capacity - 1);
  std::memcpy(out, name.data(), n * sizeof(WCHAR));
  out[n] = 0;
}

BOOL WINAPI RegisterSessionNotification(HWND hWnd, DWORD dwFlags) {
  if (dwFlags != NOTIFY_FOR_THIS_SESSION && dwFlags != NOTIFY_FOR_ALL_SESSIONS) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto lock = Lock();
  Window* w = FindLiveOrFail(hWnd);
  if (!w) return FALSE;
  w->sessionNotify = true;
  ++w->sessionNotifyCalls;
  return TRUE;
}

BOOL WINAPI UnRegisterSessionNotification(HWND hWnd) {
  auto lock = Lock();
  Window* w = FindOrFail(hWnd);
  if (!w) return FALSE;
  w->sessionNotify = false;
  return TRUE;
}

BOOL WINAPI QuerySessionInformationW(HANDLE hServer, DWORD SessionId, WTS_INFO_CLASS WTSInfoClass,
                                     LPWSTR* ppBuffer, DWORD* pBytesReturned) {
  if (!ppBuffer || !pBytesReturned) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *ppBuffer = nullptr;
  *pBytesReturned = 0;
  if (hServer != WTS_CURRENT_SERVER_HANDLE) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (SessionId != WTS_CURRENT_SESSION && SessionId != kSessionId) {
    SetLastError(ERROR_CTX_WINSTATION_NOT_FOUND);
    return FALSE;
  }
  bool locked = false;
  DWORD lastInput = 0;
  {
    auto lock = Lock();
    locked = D().sessionLocked;
    lastInput = D().lastInputTick;
  }
  size_t bytes = 0;
  void* block = nullptr;
  switch (WTSInfoClass) {
    case WTSSessionId: {
      bytes = sizeof(DWORD);
      block = NewBuffer(bytes);
      if (block) *static_cast<DWORD*>(block) = kSessionId;
      break;
    }
    case WTSConnectState: {
      bytes = sizeof(WTS_CONNECTSTATE_CLASS);
      block = NewBuffer(bytes);
      if (block) *static_cast<WTS_CONNECTSTATE_CLASS*>(block) = WTSActive;
      break;
    }
    case WTSSessionInfoEx: {
      bytes = sizeof(WTSINFOEXW);
      block = NewBuffer(bytes);
      if (!block) break;
      auto* info = static_cast<WTSINFOEXW*>(block);
      info->Level = 1;
      WTSINFOEX_LEVEL1_W& one = info->Data.WTSInfoExLevel1;
      one.SessionId = kSessionId;
      one.SessionState = WTSActive;
      one.SessionFlags =
          static_cast<LONG>(locked ? WTS_SESSIONSTATE_LOCK : WTS_SESSIONSTATE_UNLOCK);
      CopyWideName(one.WinStationName, WINSTATIONNAME_LENGTH + 1, u"Console");
      const int64_t wallNow = pt::ClockWallMs();
      const DWORD idle = static_cast<DWORD>(pt::ClockNowMs()) - lastInput;
      one.CurrentTime = FileTimeOf(wallNow);
      one.LastInputTime = FileTimeOf(wallNow - idle);
      break;
    }
    default:
      OutputDebugStringA(
          "WTSQuerySessionInformationW: only the session id, its connect state "
          "and WTSSessionInfoEx are served");
      SetLastError(ERROR_NOT_SUPPORTED);
      return FALSE;
  }
  if (!block) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  *ppBuffer = static_cast<LPWSTR>(block);
  *pBytesReturned = static_cast<DWORD>(bytes);
  return TRUE;
}

void WINAPI FreeMemory(PVOID pMemory) {
  if (!pMemory) return;
  {
    std::lock_guard<std::mutex> lock(SessionBuffers().mutex);
    if (!SessionBuffers().live.erase(pMemory)) {
      OutputDebugStringA("WTSFreeMemory: the block is not one of this module's");
      return;
    }
  }
  std::free(pMemory);
}

// Registered when the platform library is loaded, before the module can ask for them.
const bool kSessionExportsAdded = [] {
  pt::AddBuiltinExport("Wtsapi32.dll", "WTSRegisterSessionNotification",
                       &RegisterSessionNotification);
  pt::AddBuiltinExport("Wtsapi32.dll", "WTSUnRegisterSessionNotification",
                       &UnRegisterSessionNotification);
  pt::AddBuiltinExport("Wtsapi32.dll", "WTSQuerySessionInformationW", &QuerySessionInformationW);
  pt::AddBuiltinExport("Wtsapi32.dll", "WTSFreeMemory", &FreeMemory);
  return true;
}();

}  // namespace

namespace pt::user {

DWORD SessionId() { return kSessionId; }

void SetSessionLocked(bool locked, bool notify) {
  std::vector<HWND> registered;
  {
    auto lock = Lock();
    if (D().sessionLocked == locked) return;
    D().sessionLocked = locked;
    if (!notify) return;
    for (auto& [id, w] : D().windows)
      if (w->sessionNotify && !w->destroying) registered.push_back(w->handle);
  }
  for (HWND hwnd : registered)
    PostMessageW(hwnd, WM_WTSSESSION_CHANGE, locked ? WTS_SESSION_LOCK : WTS_SESSION_UNLOCK,
                 static_cast<LPARAM>(kSessionId));
}

bool SessionLocked() {
  auto lock = Lock();
  return D().sessionLocked;
}

bool SessionNotificationRegistered(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w && w->sessionNotify;
}

int SessionNotificationRegistrations(HWND hwnd) {
  auto lock = Lock();
  Window* w = Find(hwnd);
  return w ? w->sessionNotifyCalls : 0;
}

int LiveSessionBuffers() {
  std::lock_guard<std::mutex> lock(SessionBuffers().mutex);
  return static_cast<int>(SessionBuffers().live.size());
}

}  // namespace pt::user
