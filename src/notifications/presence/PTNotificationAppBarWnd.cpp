/*
 * Listens for full-screen programs through a window registered with the shell as an application
 * bar, and holds back chat alerts during a slide show. CreateNotificationAppBarWnd makes and
 * registers the window. The shell's callback then arrives in HandleMessage, and OnFullScreenApp
 * sets or clears the chat data manager's flag according to IsSlideShowRunning.
 */
#include "notifications/presence/PTNotificationAppBarWnd.h"

#include <new>

#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/ToastTypes.h"
#include "notifications/toasts/ToasterMgr.h"
#include "win32/Win32.h"

namespace {

// The shell knows a bar by its window handle, so registering and removing use the same record.
APPBARDATA AppBarRecordFor(HWND hwnd) {
  APPBARDATA data{};
  data.cbSize = APPBARDATA_SIZE_32;
  data.hWnd = hwnd;
  data.uCallbackMessage = CPTNotificationAppBarWnd::kAppBarCallbackMessage;
  return data;
}

}  // namespace

// Returned by reference so that the creator can fill the pointer and the owner can reset it.
CPTNotificationAppBarWnd*& NotificationAppBarWnd() {
  static CPTNotificationAppBarWnd* wnd = nullptr;
  return wnd;
}

CPTNotificationAppBarWnd::CPTNotificationAppBarWnd() = default;
CPTNotificationAppBarWnd::~CPTNotificationAppBarWnd() = default;

LPCTSTR CPTNotificationAppBarWnd::GetWindowClassName() const {
  return u"kavo_pt_notification_app_bar_wnd";
}

UINT CPTNotificationAppBarWnd::GetSkinRes() { return notifications_res::kLayoutAccNotifyWnd; }

LRESULT CPTNotificationAppBarWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == kAppBarCallbackMessage) {
    // A nonzero lParam means a full-screen program opened, zero that it closed. Other bar notices
    // are swallowed.
    if (wParam == ABN_FULLSCREENAPP) OnFullScreenApp(lParam != 0);
    return 0;
  }
  if (uMsg == WM_DESTROY) {
    // A bar that goes leaves the shell's list, so the shell never calls a dead window.
    APPBARDATA data = AppBarRecordFor(m_hWnd);
    SHAppBarMessage(ABM_REMOVE, &data);
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

bool CPTNotificationAppBarWnd::IsSlideShowRunning() {
  HWND show = ::FindWindowW(u"screenClass", nullptr);
  if (!show) return false;
  RECT rc = {0, 0, 0, 0};
  if (!::GetWindowRect(show, &rc)) return false;
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!::GetMonitorInfoW(::MonitorFromWindow(show, MONITOR_DEFAULTTONEAREST), &info)) return false;
  // The whole monitor counts, taskbar area included: a 1920 by 1040 window on a 1920 by 1080
  // monitor is no running show.
  return ::EqualRect(&rc, &info.rcMonitor) != FALSE;
}

void CPTNotificationAppBarWnd::OnFullScreenApp(bool opened) {
  CChatDataManager* data = GetChatDataManager();
  if (!opened) {
    if (data) data->SetFullScreenFlag(0);
    return;
  }
  if (data) data->SetFullScreenFlag(0);
  const bool slideShow = IsSlideShowRunning();
  // Another full-screen program, such as a video player, leaves the flag at 0 and the toasts on
  // screen.
  if (data) data->SetFullScreenFlag(slideShow ? 1 : 0);
  if (!slideShow) return;
  if (CToastNotifier* notifier = CToasterMgr::GetInstance()->GetNotifier())
    notifier->RemoveAllToast();
}

BOOL CreateNotificationAppBarWnd(CPTNotificationAppBarWnd** wnd) {
  if (!wnd) return FALSE;
  // If Create fails, the object stays in *wnd and a later call tries again with it.
  if (!*wnd) *wnd = new (std::nothrow) CPTNotificationAppBarWnd();
  if (!*wnd) return FALSE;
  CPTNotificationAppBarWnd* window = *wnd;
  if (IsWindow(window->GetHWND())) return TRUE;
  if (!window->Create(nullptr, u"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, 0, 0, 0, 0))
    return FALSE;
  const HWND hwnd = window->GetHWND();
  ::SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  APPBARDATA data = AppBarRecordFor(hwnd);
  return SHAppBarMessage(ABM_NEW, &data) ? TRUE : FALSE;
}
