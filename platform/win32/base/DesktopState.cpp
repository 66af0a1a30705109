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

struct Desktop {
  std::mutex mutex;
  std::u16string appUserModelId;
  std::map<HWND, std::set<UINT>> allowed;
  std::set<UINT> processAllowed;
};

Desktop& State() {
  static auto* desktop = new Desktop;
  return *desktop;
}

}  // namespace

std::u16string AppUserModelId() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().appUserModelId;
}

bool MessageFilterAllows(HWND hwnd, UINT message) {
  std::lock_guard<std::mutex> lock(State().mutex);
  auto it = State().allowed.find(hwnd);
  return State().processAllowed.count(message) ||
         (it != State().allowed.end() && it->second.count(message));
}

void ResetDesktopState() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().appUserModelId.clear();
  State().allowed.clear();
  State().processAllowed.clear();
}

}  // namespace pt

HRESULT SetCurrentProcessExplicitAppUserModelID(LPCWSTR AppID) {
  auto id = pt::WideView(AppID);
  if (!AppID || id.empty() || id.size() > 128) return E_INVALIDARG;
  std::lock_guard<std::mutex> lock(pt::State().mutex);
  pt::State().appUserModelId = std::u16string(id);
  return S_OK;
}

BOOL ChangeWindowMessageFilterEx(HWND hwnd, UINT message, DWORD action,
                                 PCHANGEFILTERSTRUCT pChangeFilterStruct) {
  if (!hwnd || action > MSGFLT_DISALLOW ||
      (pChangeFilterStruct && pChangeFilterStruct->cbSize != sizeof(CHANGEFILTERSTRUCT))) {
    SetLastError(hwnd ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(pt::State().mutex);
  auto& allowed = pt::State().allowed[hwnd];
  DWORD status = MSGFLTINFO_NONE;
  if (action == MSGFLT_RESET) {
    allowed.clear();
  } else if (action == MSGFLT_ALLOW) {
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
  std::lock_guard<std::mutex> lock(pt::State().mutex);
  if (dwFlag == MSGFLT_ADD) pt::State().processAllowed.insert(message);
  else pt::State().processAllowed.erase(message);
  return TRUE;
}
