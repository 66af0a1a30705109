// The update window of the window container: the one place a chosen update request reaches
// the window, and the answer whether it was shown.

#include "account/dialogs/UpdateWndEx.h"
#include "account/signin/FTEWindowEx.h"
#include "module/UpdatePrompts.h"
#include "module/YLWndContainer.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

// Decides whether an update request may be shown, packs it into one structure and hands it to the
// update window, answering TRUE only when it was handed on. Calls go through m_pUpdateWnd, while
// m_pUpdateWndObj is the object created and deleted here; the two may differ, so the teardown
// treats them separately.
constexpr int kUcSettingNoRemind = 268;
constexpr int kUcModeModule = 1;

}  // namespace

BOOL CYLWndContainer::ShowUpdateWnd(int, const Vrel::CStringW& releaseNote, BOOL important,
                                    int mode, const Vrel::CStringW& errorText, int,
                                    BOOL errorIsMarkup, const Vrel::CStringW& linkAddress) {
  // The policy counts only for mode 1 without the important flag; mode 1 with it, or another mode,
  // skips the query. noRemind starts as false, so a query that leaves it alone lets the request
  // through.
  if (mode == kUcModeModule && !important) {
    bool noRemind = false;
    QueryBooleanPolicyValueFromMemory(kUcSettingNoRemind, noRemind);
    if (noRemind) return FALSE;
  }
  if (IsForceUpdateWndVisible()) return FALSE;
  if (m_pSignInWnd && m_pSignInWnd->IsUpdateRequiredShown() && !m_pSignInWnd->IsUpdateRequested())
    return FALSE;
  // A window already set in m_pUpdateWnd is used as it is, and no object is created here.
  if (!m_pUpdateWnd) {
    if (!m_pUpdateWndObj) m_pUpdateWndObj = new CUpdateWndEx();
    m_pUpdateWnd = m_pUpdateWndObj;
  }
  tagUpdateWndRequest request;
  request.notes = releaseNote;
  request.forced = important ? 1 : 0;
  request.kind = mode;
  request.message = errorText;
  request.data = errorIsMarkup ? 1 : 0;
  request.text = linkAddress;
  m_pUpdateWnd->Show(request);
  return TRUE;
}

// The flags become plain yes or no on the way: forced = 5 reaches the window as 1.
BOOL CYLWndContainer::ShowUpdateWnd(const tagUpdateWndRequest& request) {
  return ShowUpdateWnd(0, request.notes, request.forced != 0, request.kind, request.message, 0,
                       request.data != 0, request.text);
}

BOOL CYLWndContainer::IsUpdateWndVisible() { return m_pUpdateWnd && m_pUpdateWnd->IsVisible(); }

BOOL CYLWndContainer::IsUpdatePromptVisible() {
  if (!IsUpdateWndVisible()) return FALSE;
  // Only the window itself knows the flag; a test's window counts as a plain one.
  return m_pUpdateWndObj && m_pUpdateWnd == m_pUpdateWndObj && m_pUpdateWndObj->IsImportant();
}

void CYLWndContainer::SetUpdateWndProgress(int kind, int value) {
  if (m_pUpdateWnd) m_pUpdateWnd->SetProgress(kind, value);
}

void CYLWndContainer::DestroyUpdateWnd() {
  // A window that was not created here stays in m_pUpdateWnd and is not deleted.
  if (m_pUpdateWnd == m_pUpdateWndObj) m_pUpdateWnd = nullptr;
  CUpdateWndEx* window = m_pUpdateWndObj;
  m_pUpdateWndObj = nullptr;
  if (!window) return;
  if (HWND hwnd = window->GetHWND(); hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
  delete window;
}
