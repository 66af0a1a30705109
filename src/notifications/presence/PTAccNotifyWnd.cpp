/*
 * Has sentences spoken by placing them on a label of a skinned window and raising an accessibility
 * alert for that label. CreateAccNotifyWnd has to make the window and InitWindow has to find the
 * label before AnnounceText has any effect.
 */
#include "notifications/presence/PTAccNotifyWnd.h"

#include <new>

#include "duilib/UIlib.h"
#include "notifications/ResourceIds.h"
#include "win32/Win32.h"

CPTAccNotifyWnd::CPTAccNotifyWnd() = default;
CPTAccNotifyWnd::~CPTAccNotifyWnd() = default;

LPCTSTR CPTAccNotifyWnd::GetWindowClassName() const { return u"kavo_acc_notify_wnd"; }

UINT CPTAccNotifyWnd::GetSkinRes() { return notifications_res::kLayoutAccNotifyWnd; }

void CPTAccNotifyWnd::InitWindow() {
  m_pAlertLabel = dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(u"alert_info"));
  m_pTextLabel = dynamic_cast<DuiLib::CLabelUI*>(m_pm.FindControl(u"text_info"));
  if (m_pAlertLabel) m_pAlertLabel->SetAccLabelProxyType(DuiLib::CLabelUI::kAccLabelAlert);
  else OutputDebugStringW(u"CPTAccNotifyWnd::InitWindow - no alert_info\n");
  if (m_pTextLabel) m_pTextLabel->SetAccLabelProxyType(DuiLib::CLabelUI::kAccLabelText);
}

LRESULT CPTAccNotifyWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_DESTROY:
      // The labels go away with the window while this object may live on; with the pointers
      // cleared, AnnounceText returns FALSE instead of using a dead label.
      m_pAlertLabel = nullptr;
      m_pTextLabel = nullptr;
      break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

BOOL CPTAccNotifyWnd::AnnounceText(LPCWSTR text) {
  if (!DuiLib::IsAccessibilitySupportOn() || !m_pAlertLabel) return FALSE;
  // The text goes in before the alert, because a listener reads the label when the event arrives.
  m_pAlertLabel->SetText(text);
  m_pAlertLabel->RaiseAccAlert();
  return TRUE;
}

BOOL CreateAccNotifyWnd(CPTAccNotifyWnd** wnd) {
  if (!wnd) return FALSE;
  // An existing object is kept, so a repeated call only makes up for a window that is missing.
  if (!*wnd) *wnd = new (std::nothrow) CPTAccNotifyWnd();
  if (!*wnd) return FALSE;
  CPTAccNotifyWnd* window = *wnd;
  if (!IsWindow(window->GetHWND()) &&
      window->Create(nullptr, u"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, 0, 0, 0, 0))
    ::ShowWindow(window->GetHWND(), SW_SHOWNOACTIVATE);
  return TRUE;
}
