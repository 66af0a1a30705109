/*
 * Styles a tip that lives only briefly: showing it sets a timer on its window, and the timer's
 * message ends in HidePopup, which another caller may also use earlier.
 */
#include "emoji/picker/EmojiNotificationWnd.h"

#include "duilib/UIlib.h"
#include "win32/Win32.h"

// The small dark bubble of the chat pages, white text.
CEmojiNotificationWnd::CEmojiNotificationWnd()
    : CNewTooltipWnd(RECT{8, 6, 8, 6}, 10, 0xFF39394D, static_cast<DWORD>(-1)) {}

CEmojiNotificationWnd::~CEmojiNotificationWnd() = default;

LPCTSTR CEmojiNotificationWnd::GetWindowClassName() const { return u"TKNewTooltipWndClass"; }

void CEmojiNotificationWnd::ShowAtButton(DuiLib::CControlUI* anchor, const Vrel::CStringW& text) {
  ShowTip(anchor, text, kMaxWidth, 0, false, Vrel::CStringW(), nullptr, false);
  // The timer belongs to the window, so it is set only after ShowTip and only if a window exists.
  if (m_hWnd && ::IsWindow(m_hWnd)) ::SetTimer(m_hWnd, kCloseTimerId, kCloseDelayMs, nullptr);
}

// False means there was no window to close.
bool CEmojiNotificationWnd::HidePopup() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  ::KillTimer(m_hWnd, kCloseTimerId);
  ClosePopup(this);
  return true;
}

LRESULT CEmojiNotificationWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg != WM_TIMER) return CNewTooltipWnd::HandleMessage(uMsg, wParam, lParam);
  // The high-DPI handling sees every message first, timers too.
  LRESULT lRes = 0;
  if (ProcessWindowMessage(m_hWnd, uMsg, wParam, lParam, lRes)) return lRes;
  // A window timer repeats until killed, which HidePopup does before closing.
  if (wParam == kCloseTimerId) HidePopup();
  return 0;
}
