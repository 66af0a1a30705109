// Desktop state changed through the built-in modules: the process's app user model id and
// the windows' message filters.
#include "win32/base/DesktopState.h"

#include <map>
#include <mutex>
#include <set>

#include "win32/WinBase.h"
#include "win32/WinCore.h"
#include "win32/Utf.h"

namespace pt {
namespace {

// The mutex guards every other member. Each function below that reads or changes one takes the
// lock first and holds it until it returns.
struct SharedDesktopState {
  std::mutex mutex;
  std::u16string appUserModelId;
  // Messages allowed for single windows. An empty set means the same as no entry.
  std::map<HWND, std::set<UINT>> allowed;
  std::set<UINT> processAllowed;
  // One desktop, one power request: the module asks for it from its UI thread only.
  EXECUTION_STATE executionState = ES_CONTINUOUS;
  // How many coming SetThreadExecutionState calls must fail; each failed call takes one off while
  // it is above 0.
  int failExecutionStateCalls = 0;
};

// The object is created on first use and never deleted, so code that runs during program exit can
// still reach it. This function does not lock; the caller does.
SharedDesktopState& SharedState() {
  static auto* desktop = new SharedDesktopState;
  return *desktop;
}

}  // namespace

std::u16string AppUserModelId() {
  std::lock_guard<std::mutex> lock(SharedState().mutex);
  // The string is copied while the lock is held, so the caller's value cannot change under it.
  return SharedState().appUserModelId;
}

bool MessageFilterAllows(HWND hwnd, UINT message) {
  std::lock_guard<std::mutex> lock(SharedState().mutex);
  // find is used rather than the index operator, so that asking about a window adds no entry for
  // it.
  auto it = SharedState().allowed.find(hwnd);
  // Either list is enough. A message allowed for the process passes even after MSGFLT_DISALLOW on
  // the window.
  return SharedState().processAllowed.count(message) ||
         (it != SharedState().allowed.end() && it->second.count(message));
}

void ResetDesktopState() {
  std::lock_guard<std::mutex> lock(SharedState().mutex);
  SharedState().appUserModelId.clear();
  SharedState().allowed.clear();
  SharedState().processAllowed.clear();
  SharedState().executionState = ES_CONTINUOUS;
  SharedState().failExecutionStateCalls = 0;
}

DWORD ExecutionState() {
  std::lock_guard<std::mutex> lock(SharedState().mutex);
  return SharedState().executionState;
}

void FailNextExecutionStateCalls(int count) {
  std::lock_guard<std::mutex> lock(SharedState().mutex);
  // Sets the count rather than adding to it, so 0 cancels failures still pending.
  SharedState().failExecutionStateCalls = count;
}

}  // namespace pt

HRESULT SetCurrentProcessExplicitAppUserModelID(LPCWSTR AppID) {
  auto id = pt::WideView(AppID);
  // The id must have 1 to 128 UTF-16 units. A refused call leaves the earlier id in place.
  if (!AppID || id.empty() || id.size() > 128) return E_INVALIDARG;
  std::lock_guard<std::mutex> lock(pt::SharedState().mutex);
  pt::SharedState().appUserModelId = std::u16string(id);
  return S_OK;
}

BOOL ChangeWindowMessageFilterEx(HWND hwnd, UINT message, DWORD action,
                                 PCHANGEFILTERSTRUCT pChangeFilterStruct) {
  // All arguments are checked before the lock and before the map is touched, so a refused call
  // adds no entry. The null window has its own error code.
  if (!hwnd || action > MSGFLT_DISALLOW ||
      (pChangeFilterStruct && pChangeFilterStruct->cbSize != sizeof(CHANGEFILTERSTRUCT))) {
    SetLastError(hwnd ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(pt::SharedState().mutex);
  auto& allowed = pt::SharedState().allowed[hwnd];
  DWORD status = MSGFLTINFO_NONE;
  if (action == MSGFLT_RESET) {
    // A reset drops every message allowed for this window, not just the one passed in. The
    // process-wide list is untouched.
    allowed.clear();
  } else if (action == MSGFLT_ALLOW) {
    // Asking for what already holds still succeeds; the status alone tells the caller that nothing
    // changed.
    if (!allowed.insert(message).second) status = MSGFLTINFO_ALREADYALLOWED_FORWND;
  } else if (!allowed.erase(message)) {
    status = MSGFLTINFO_ALREADYDISALLOWED_FORWND;
  }
  if (pChangeFilterStruct) pChangeFilterStruct->ExtStatus = status;
  return TRUE;
}

BOOL ChangeWindowMessageFilter(UINT message, DWORD dwFlag) {
  if (dwFlag != MSGFLT_ADD && dwFlag != MSGFLT_REMOVE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(pt::SharedState().mutex);
  // Works on the process-wide set. Adding a message twice or removing an absent one still returns
  // TRUE.
  if (dwFlag == MSGFLT_ADD) pt::SharedState().processAllowed.insert(message);
  else pt::SharedState().processAllowed.erase(message);
  return TRUE;
}

EXECUTION_STATE SetThreadExecutionState(EXECUTION_STATE esFlags) {
  constexpr EXECUTION_STATE known =
      ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED | ES_AWAYMODE_REQUIRED | ES_CONTINUOUS;
  std::lock_guard<std::mutex> lock(pt::SharedState().mutex);
  pt::SharedDesktopState& desktop = pt::SharedState();
  // The user-present flag is not supported, and away mode holds only as a lasting request.
  const bool refused =
      (esFlags & ~known) != 0 || ((esFlags & ES_AWAYMODE_REQUIRED) && !(esFlags & ES_CONTINUOUS));
  if (desktop.failExecutionStateCalls > 0 || refused) {
    // A forced failure is used up even when the flags would have been refused anyway. The return
    // value 0 marks failure.
    if (desktop.failExecutionStateCalls > 0) --desktop.failExecutionStateCalls;
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const EXECUTION_STATE previous = desktop.executionState;
  // Without ES_CONTINUOUS the call answers but stores nothing. From the initial state,
  // ES_CONTINUOUS | ES_SYSTEM_REQUIRED returns ES_CONTINUOUS, and the next successful call returns
  // the two flags together.
  if (esFlags & ES_CONTINUOUS) desktop.executionState = esFlags;
  return previous;
}
