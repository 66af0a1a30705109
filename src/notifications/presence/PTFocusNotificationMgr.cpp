/*
 * Shows short notices one at a time in a single reused window, centred on an anchor and also sent
 * to the screen reader window. The first notice starts the timer and creates the window; later
 * ones replace its text or wait in the queue. A timer tick after the minimum time, or a click,
 * moves on to the next queued text, and when none is left GoIdle takes down timer, queue and
 * window. A destroyed window deletes its own object, so m_pWnd must never outlast the destruction.
 */
#include "notifications/presence/PTFocusNotificationMgr.h"

#include <new>

#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "notifications/presence/PTFocusNotificationWnd.h"
#include "win32/Win32.h"

CPTFocusNotificationMgr* CPTFocusNotificationMgr::GetInstance() {
  static CPTFocusNotificationMgr instance;
  return &instance;
}

CPTFocusNotificationMgr::CPTFocusNotificationMgr() = default;

CPTFocusNotificationMgr::~CPTFocusNotificationMgr() { GoIdle(); }

void CPTFocusNotificationMgr::ShowNotification(const Vrel::CStringW& text, bool queue, HWND anchor,
                                               int widthMode) {
  // The first notice is shown at once, whatever the queue flag says, as there is nothing to wait
  // for.
  if (!m_bActive) {
    m_bActive = true;
    if (!m_timer.IsRunning()) m_timer.Start(kCheckMs, this);
    if (!m_pWnd) {
      m_pWnd = new (std::nothrow) CPTFocusNotificationWnd(this);
      if (m_pWnd) {
        m_pWnd->SetShowClose(false);
        m_pWnd->SetWidthMode(widthMode);
        // A window refused while being created has deleted its object and told us so.
        if (!m_pWnd->Create(nullptr, u"", WS_POPUP, WS_EX_NOACTIVATE | WS_EX_TOPMOST, 0, 0, 0, 0) &&
            m_pWnd) {
          // A pointer still set here means no destruction callback came during Create, so the
          // object is still ours to delete; deleting without that test could free it twice.
          delete m_pWnd;
          m_pWnd = nullptr;
        }
      }
    }
    ShowTextNow(text, anchor, widthMode);
    return;
  }
  if (queue) {
    // The anchor is kept as a bare handle and may be gone by the time the entry is shown;
    // PlaceOnAnchor tests it then.
    auto entry = std::make_unique<Entry>();
    entry->text = text;
    entry->anchor = anchor;
    entry->widthMode = widthMode;
    m_queue.push_back(std::move(entry));
    return;
  }
  ShowTextNow(text, anchor, widthMode);
}

void CPTFocusNotificationMgr::ShowTextNow(const Vrel::CStringW& text, HWND anchor, int widthMode) {
  if (!m_pWnd) return;
  const bool modeChanged = m_pWnd->GetWidthMode() != widthMode;
  m_pWnd->SetWidthMode(widthMode);
  // A new width mode sizes the window again even for the same text.
  if (text != m_pWnd->GetText()) m_pWnd->SetText(text);
  else if (modeChanged) m_pWnd->ResizeToText();
  // Placed only after the width mode and text are set, since centring uses the window's resulting
  // size.
  PlaceOnAnchor(anchor);
  NotifyAccText(text.GetString());
  m_shownAt = ::GetTickCount();
}

bool CPTFocusNotificationMgr::ShowNextQueued() {
  if (m_queue.empty() || !m_pWnd) return false;
  std::unique_ptr<Entry> entry = std::move(m_queue.front());
  m_queue.pop_front();
  m_pWnd->SetWidthMode(entry->widthMode);
  m_pWnd->SetText(entry->text);
  PlaceOnAnchor(entry->anchor);
  NotifyAccText(entry->text.GetString());
  m_shownAt = ::GetTickCount();
  return true;
}

void CPTFocusNotificationMgr::GoIdle() {
  m_bActive = false;
  m_timer.Stop();
  m_queue.clear();
  if (CPTFocusNotificationWnd* wnd = m_pWnd) {
    // Cleared before DestroyWindow, whose callback to OnFocusNotificationWndDestroyed then finds
    // no match and returns, so GoIdle is not entered a second time.
    m_pWnd = nullptr;
    if (::IsWindow(wnd->GetHWND())) ::DestroyWindow(wnd->GetHWND());
    else delete wnd;
  }
}

void CPTFocusNotificationMgr::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_timer || !m_pWnd) return;
  // Unsigned subtraction stays right when the tick count wraps: shown at 0xFFFFFF00 and checked at
  // 0x100, the difference is 0x200, or 512 ms.
  if (::GetTickCount() - m_shownAt <= kMinShowMs) return;
  if (!ShowNextQueued()) GoIdle();
}

void CPTFocusNotificationMgr::Dismiss() {
  // A click does not wait for the minimum display time that OnTimer respects.
  if (!ShowNextQueued()) GoIdle();
}

void CPTFocusNotificationMgr::OnFocusNotificationCloseClicked(CPTFocusNotificationWnd* wnd) {
  if (wnd && wnd == m_pWnd) Dismiss();
}

void CPTFocusNotificationMgr::OnFocusNotificationClicked(CPTFocusNotificationWnd* wnd) {
  if (wnd && wnd == m_pWnd) Dismiss();
}

void CPTFocusNotificationMgr::OnFocusNotificationWndDestroyed(CPTFocusNotificationWnd* wnd) {
  // A window destroyed elsewhere ends the notices: nothing is kept for a window that is gone.
  if (!wnd || wnd != m_pWnd) return;
  m_pWnd = nullptr;
  // With the pointer already null, this only stops the timer and drops the waiting notices.
  GoIdle();
}

void CPTFocusNotificationMgr::PlaceOnAnchor(HWND anchor) {
  if (!m_pWnd || !::IsWindow(m_pWnd->GetHWND())) return;
  RECT rc = {0, 0, 0, 0};
  // A hidden or minimised anchor has no useful place on screen, so the work area of the main
  // window's monitor stands in for it, or the primary screen when the main window is not visible
  // either.
  if (anchor && ::IsWindow(anchor) && ::IsWindowVisible(anchor) && !::IsIconic(anchor)) {
    ::GetWindowRect(anchor, &rc);
  } else {
    const HWND main = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
    if (main && ::IsWindowVisible(main)) {
      MONITORINFO info{};
      info.cbSize = sizeof(info);
      if (::GetMonitorInfoW(::MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &info))
        rc = info.rcWork;
    } else {
      rc = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    }
    const int scale = GetMainFrameScaleFactor();
    if (scale > 0) {
      rc.left = rc.left * scale / 100;
      rc.top = rc.top * scale / 100;
      rc.right = rc.right * scale / 100;
      rc.bottom = rc.bottom * scale / 100;
    }
  }
  RECT own = {0, 0, 0, 0};
  ::GetWindowRect(m_pWnd->GetHWND(), &own);
  // An anchor from 100 to 900 and a notice 300 wide give 100 + (800 - 300) / 2 = 350. A notice
  // wider than the anchor sticks out equally on both sides.
  const int x = rc.left + ((rc.right - rc.left) - (own.right - own.left)) / 2;
  const int y = rc.top + ((rc.bottom - rc.top) - (own.bottom - own.top)) / 2;
  ::SetWindowPos(m_pWnd->GetHWND(), nullptr, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
