// The waiting, connecting and privacy-notice windows of the window container: built and kept
// here, closed by the code that opened them.

#include "account/dialogs/CommonConnectingWnd.h"
#include "account/dialogs/ConnectingWnd.h"
#include "host/IYLPTAppAPI.h"
#include "meetings/dialogs/WaitingBOAnimationWnd.h"
#include "meetings/dialogs/WaitingPromoteWndEx.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// Creates, shows and closes topmost windows that have no owner. The promote window and the two
// connecting windows keep their object and get a new window only when the old one is gone; the
// breakout room animation and the privacy notice are built from a new object. The Close methods
// destroy just the window, while the Destroy methods also delete the object and clear the member.
// IsAlive accepts null, so closing something that was never shown does nothing.
constexpr DWORD kResizableTopLevel = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr DWORD kEdgeTopmost = WS_EX_TOPMOST | WS_EX_WINDOWEDGE;
// WS_SYSMENU provides the system menu whose close item two of the show methods grey out.
constexpr DWORD kWaitingTopLevelStyle = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kWaitingDialogStyle = WS_POPUP | kWaitingTopLevelStyle;
constexpr UINT kStringClientName = 2033;
constexpr UINT kStringSignInName = 2032;
constexpr UINT kStringBreakoutRooms = 22509;

// An object can outlast its window, so a set member alone does not prove that there is a window to
// use.
bool IsAlive(const DuiLib::CWindowWnd* window) { return window && IsWindow(window->GetHWND()); }

}  // namespace

void CYLWndContainer::ShowWaitingPromoteWnd(WPARAM) {
  if (!m_pWaitingPromoteWnd) m_pWaitingPromoteWnd = new CWaitingPromoteWndEx();
  // Create runs only when no window is alive. If it fails the object is kept, and the next call
  // tries again with it.
  if (!IsAlive(m_pWaitingPromoteWnd) &&
      !m_pWaitingPromoteWnd->Create(nullptr, Skarn::LoadResStringEx(kStringClientName, -1),
                                    kResizableTopLevel, kEdgeTopmost, 0, 0, 0, 0)) {
    OutputDebugStringW(u"CYLWndContainer::ShowWaitingPromoteWnd - no window\n");
    return;
  }
  Skarn::CenterWindowFromParent(m_pWaitingPromoteWnd->GetHWND(), nullptr);
  m_pWaitingPromoteWnd->ShowWindow(true);
}

// The object stays in its member, so the next show finds a dead handle and creates a window for
// the same object.
void CYLWndContainer::CloseWaitingPromoteWnd() {
  if (IsAlive(m_pWaitingPromoteWnd)) DestroyWindow(m_pWaitingPromoteWnd->GetHWND());
}

void CYLWndContainer::ShowWaitingBOAnimationWnd(WPARAM, int joining) {
  // The previous run's window and object go first, so the mode is always applied to a new one.
  DestroyWaitingBOAnimationWnd();
  auto* window = new CWaitingBOAnimationWnd();
  m_pWaitingBOAnimationWnd = window;
  if (!window->Create(nullptr, Skarn::LoadResStringEx(kStringBreakoutRooms, -1),
                      kWaitingTopLevelStyle, kEdgeTopmost, 0, 0, 0, 0)) {
    OutputDebugStringW(u"CYLWndContainer::ShowWaitingBOAnimationWnd - no window\n");
    // No live window is left after a failed Create, so this just deletes the object and clears the
    // member.
    DestroyWaitingBOAnimationWnd();
    return;
  }
  // The move ends it, not the user.
  EnableMenuItem(GetSystemMenu(window->GetHWND(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  window->ShowForMode(joining);
  window->LayoutArrow();
  Skarn::ActiveWindowToTop(window->GetHWND(), FALSE);
}

void CYLWndContainer::CloseWaitingBOAnimationWnd() {
  if (IsAlive(m_pWaitingBOAnimationWnd)) DestroyWindow(m_pWaitingBOAnimationWnd->GetHWND());
}

void CYLWndContainer::DestroyWaitingBOAnimationWnd() {
  // The window goes before its object, because its last messages may still be handled by that
  // object.
  CloseWaitingBOAnimationWnd();
  delete m_pWaitingBOAnimationWnd;
  m_pWaitingBOAnimationWnd = nullptr;
}

void CYLWndContainer::ShowCommonConnectingWnd(const Vrel::CStringW& text) {
  if (!m_pCommonConnectingWnd) m_pCommonConnectingWnd = new CCommonConnectingWnd();
  CCommonConnectingWnd* window = m_pCommonConnectingWnd;
  if (!IsAlive(window)) {
    // The text serves only as the name of a window being created; one that is still alive keeps
    // the name it has. An empty text falls back to the client name.
    const Vrel::CStringW name =
        text.IsEmpty() ? Vrel::CStringW(Skarn::LoadResStringEx(kStringClientName, -1)) : text;
    if (!window->Create(nullptr, name, kWaitingDialogStyle, kEdgeTopmost, 0, 0, 0, 0)) {
      OutputDebugStringW(u"CYLWndContainer::ShowCommonConnectingWnd - no window\n");
      return;
    }
  }
  HWND hwnd = window->GetHWND();
  // Repeating this for a window that is already up is harmless, since it sets the greyed state and
  // does not toggle it. Greying SC_CLOSE also disables the close button in the caption.
  EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  Skarn::CenterWindowFromParent(hwnd, nullptr);
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, TRUE);
}

void CYLWndContainer::ShowConnectingWnd() {
  if (!m_pConnectingWnd) m_pConnectingWnd = new CConnectingWnd();
  CConnectingWnd* window = m_pConnectingWnd;
  // A window that is still alive skips Create and is only centred and shown again.
  if (!IsAlive(window) &&
      !window->Create(nullptr, u"", kWaitingTopLevelStyle, kEdgeTopmost, 0, 0, 0, 0)) {
    OutputDebugStringW(u"CYLWndContainer::ShowConnectingWnd - no window\n");
    return;
  }
  Skarn::CenterWindowFromParent(window->GetHWND(), nullptr);
  ::ShowWindow(window->GetHWND(), SW_SHOW);
}

void CYLWndContainer::CloseConnectingWnd() {
  if (IsAlive(m_pConnectingWnd)) DestroyWindow(m_pConnectingWnd->GetHWND());
}

void CYLWndContainer::ShowPrivacyNoticeWnd(const Vrel::CStringW& first,
                                           const Vrel::CStringW& second) {
  // Another part of the client shows its notice already.
  if (FindWindowW(Skarn::CGDPRWnd::kClassName, nullptr)) return;
  if (IsAlive(m_pPrivacyNoticeWnd) && IsWindowVisible(m_pPrivacyNoticeWnd->GetHWND())) return;
  // The old notice is dropped before the confirmer is looked up, so the member is null if the
  // method returns for want of one. The confirmer is given only to the constructor, hence a new
  // object.
  DestroyPrivacyNoticeWnd();
  IYLPTAppAPI* app = GetPTAppAPI();
  IVrelGDPRConfirmer* confirmer = app ? app->GetGDPRConfirmer() : nullptr;
  if (!confirmer) return;
  m_pPrivacyNoticeWnd = new Skarn::CGDPRWnd(confirmer);
  Skarn::CGDPRWnd* window = m_pPrivacyNoticeWnd;
  // The addresses are set before Create, so they are in place while the window is being built.
  window->SetUrls(first, second);
  if (!IsAlive(window) && !window->Create(nullptr, Skarn::LoadResStringEx(kStringSignInName, -1),
                                          kWaitingDialogStyle, kEdgeTopmost, 0, 0, 0, 0)) {
    OutputDebugStringW(u"CYLWndContainer::ShowPrivacyNoticeWnd - no window\n");
    DestroyPrivacyNoticeWnd();
    return;
  }
  window->SetGDPRMsgType(1);
  HWND hwnd = window->GetHWND();
  Skarn::CenterWindowFromParent(hwnd, nullptr);
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, FALSE);
}

void CYLWndContainer::DestroyPrivacyNoticeWnd() {
  if (IsAlive(m_pPrivacyNoticeWnd)) DestroyWindow(m_pPrivacyNoticeWnd->GetHWND());
  delete m_pPrivacyNoticeWnd;
  m_pPrivacyNoticeWnd = nullptr;
}

// Hiding keeps both window and object, unlike DestroyPrivacyNoticeWnd.
void CYLWndContainer::HideVisiblePrivacyNoticeWnd() {
  if (IsAlive(m_pPrivacyNoticeWnd) && IsWindowVisible(m_pPrivacyNoticeWnd->GetHWND()))
    ::ShowWindow(m_pPrivacyNoticeWnd->GetHWND(), SW_HIDE);
}
