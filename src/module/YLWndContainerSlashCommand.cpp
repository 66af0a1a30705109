// The window container's slash-command popup: one popup, kept while its window stands under
// the same parent, refilled and placed for every show.

#include "module/YLWndContainer.h"

#include "chat/input/ChatSlashCommandWnd.h"
#include "duilib/UIlib.h"
#include "module/WindowStyles.h"
#include "win32/Win32.h"

namespace {

// WS_EX_NOACTIVATE with the popups' tool window and window edge: the compose box keeps the
// activation and the focus while the list shows.
constexpr DWORD kSlashPopupExStyle = kExStyleNoActivateTool;
constexpr DWORD kSlashPopupStyle = kStyleBorderlessPopup;

void DestroySlashPopup(CChatSlashCommandWnd*& popup) {
  if (!popup) return;
  popup->DropSink();
  if (HWND hwnd = popup->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete popup;
  popup = nullptr;
}

}  // namespace

void CYLWndContainer::ShowSlashCommandWnd(
    HWND parent, const Vrel::CStringW& sessionId, ISlashCommandWndSink* sink, POINT anchor,
    int minWidth, const std::vector<ns_kavo_messager::tagSlashCommand>& entries, bool showLastUsed,
    HWND dpiWindow) {
  CChatSlashCommandWnd* popup = m_pSlashCommandWnd;
  HWND hwnd = popup ? popup->GetHWND() : nullptr;
  // A popup whose window went with its owner, or that stands under another window, is
  // made anew: it would otherwise show under a window that is no longer the chat's.
  if (popup && (!hwnd || !::IsWindow(hwnd) || ::GetParent(hwnd) != parent))
    DestroySlashPopup(m_pSlashCommandWnd);
  if (m_pSlashCommandWnd) {
    m_pSlashCommandWnd->Reuse(sessionId, sink);
  } else {
    m_pSlashCommandWnd = new CChatSlashCommandWnd(sessionId, sink);
    HWND created =
        m_pSlashCommandWnd->CreateDuiWindow(parent, u"", kSlashPopupStyle, kSlashPopupExStyle, 0,
                                            dpiWindow ? dpiWindow : parent, FALSE);
    if (!created || !::IsWindow(created)) {
      DestroySlashPopup(m_pSlashCommandWnd);
      return;
    }
  }
  if (!entries.empty()) m_pSlashCommandWnd->SetCommands(entries, showLastUsed);
  m_pSlashCommandWnd->ShowAtAnchor(anchor, minWidth);
}

void CYLWndContainer::HideSlashCommandWnd() {
  if (m_pSlashCommandWnd) m_pSlashCommandWnd->HidePopup();
}

BOOL CYLWndContainer::IsSlashCommandWndVisible() {
  HWND hwnd = GetSlashCommandWndHwnd();
  return hwnd && ::IsWindow(hwnd) && ::IsWindowVisible(hwnd);
}

BOOL CYLWndContainer::IsSlashCommandWndActive() {
  return IsSlashCommandWndVisible() && ::GetActiveWindow() == GetSlashCommandWndHwnd();
}

HWND CYLWndContainer::GetSlashCommandWndHwnd() const {
  return m_pSlashCommandWnd ? m_pSlashCommandWnd->GetHWND() : nullptr;
}

void CYLWndContainer::ForgetSlashCommandSink(ISlashCommandWndSink* sink) {
  if (m_pSlashCommandWnd && sink && m_pSlashCommandWnd->GetSink() == sink)
    DestroySlashPopup(m_pSlashCommandWnd);
}
