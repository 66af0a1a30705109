/*
 * Drives a window with a single button: the control is looked up once the layout is loaded,
 * dressed in the current theme's pictures, and its click is passed to the sink. The button pointer
 * is the state the methods share. It stays null if the layout lacks the control and becomes null
 * again at WM_DESTROY, which turns later theme changes into no-ops.
 */
#include "notifications/toasts/ClearKavoToastWindow.h"

#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "notifications/toasts/KavoToastTheme.h"
#include "win32/Win32.h"

UINT CClearKavoToastWindow::GetSkinRes() { return notifications_res::kLayoutClearAllToastsWnd; }

void CClearKavoToastWindow::InitWindow() {
  DuiLib::CControlUI* control = m_pm.FindControl(u"btn_clear_all");
  m_pClearAll =
      control ? static_cast<DuiLib::CButtonUI*>(control->GetInterface(u"Button")) : nullptr;
  if (!m_pClearAll) {
    ::OutputDebugStringW(u"toast: layout has no control \"btn_clear_all\"\n");
    return;
  }
  const Vrel::CStringW text = module_res::Text(notifications_res::kStringToastClearAll);
  // The round button shows its picture; the text is what screen readers and tooltips say.
  m_pClearAll->SetToolTip(text.GetString());
  if (DuiLib::CAccProxyObject* acc = m_pClearAll->GetAccProxyObject())
    acc->SetDisplayName(text.GetString());
  ApplyTheme(IsKavoToastThemeLight());
}

void CClearKavoToastWindow::ApplyTheme(bool light) {
  if (!m_pClearAll) return;
  const KavoToastTheme& theme = GetKavoToastTheme(light);
  m_pClearAll->SetFocusBorderColor(theme.focusFrame);
  m_pClearAll->SetForeImage(theme.closeNormal);
  m_pClearAll->SetNormalImage(theme.clearAllNormal);
  m_pClearAll->SetHotImage(theme.clearAllHot);
  m_pClearAll->SetPushedImage(theme.clearAllPushed);
  if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CClearKavoToastWindow::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender == m_pClearAll && m_pSink)
    m_pSink->OnClearAllToasts();
}

LRESULT CClearKavoToastWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT lRes = 0;
  CConfPopupWndNavigateMap<CClearKavoToastWindow>::ProcessWindowMessage(m_hWnd, uMsg, wParam,
                                                                        lParam, lRes, 0);
  // The base class handles the activation first and the focus is set afterwards, so the button
  // ends up focused whatever the base did, and a keyboard user can press it at once.
  if (uMsg == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && m_pClearAll &&
      m_pClearAll->IsVisible()) {
    const LRESULT handled = Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
    m_pm.SetNeedFocusIndicator(true);
    m_pClearAll->SetFocus();
    return handled;
  }
  // Cleared before the base class handles the destruction, so a later ApplyTheme does not reach a
  // control that is gone.
  if (uMsg == WM_DESTROY) m_pClearAll = nullptr;
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
