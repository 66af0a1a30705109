#include "chat/services/OutdatedMessagesTipsWnd.h"

#include "chat/ResourceIds.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kTextControl[] = u"text_outdated_tips_info";
constexpr WCHAR kShellExecute[] = u"asyncop_shellexecute";
// The tip stands centred a little right of the anchor, its bottom this far above it.
constexpr int kAnchorOffsetX = 5;
constexpr int kAnchorGapY = 20;

}  // namespace

COutdatedMessagesTipsWnd::~COutdatedMessagesTipsWnd() {
  m_showTimer.Stop();
  m_autoCloseTimer.Stop();
}

UINT COutdatedMessagesTipsWnd::GetSkinRes() { return chat_res::kLayoutOutdatedMessagesTip; }

LPCWSTR COutdatedMessagesTipsWnd::GetShadowImage(RECT* corners, RECT* margins) {
  *corners = RECT{12, 12, 12, 24};
  *margins = *corners;
  return chat_res::kImageOutdatedTipBubble;
}

void COutdatedMessagesTipsWnd::RestartShowTimer() { m_showTimer.Start(kShowDelayMs, this); }

void COutdatedMessagesTipsWnd::RestartAutoCloseTimer() {
  m_autoCloseTimer.Start(kAutoCloseMs, this);
}

void COutdatedMessagesTipsWnd::StopAutoCloseTimer() { m_autoCloseTimer.Stop(); }

LRESULT COutdatedMessagesTipsWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  ProcessShadowMessage(m_hWnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_DESTROY:
      m_pText = nullptr;
      m_showTimer.Stop();
      m_autoCloseTimer.Stop();
      break;
    case WM_MOUSEMOVE: TrackPointer(); break;
    case WM_MOUSEHOVER:
      m_bTracking = false;
      m_autoCloseTimer.Stop();
      break;
    case WM_MOUSELEAVE:
      m_bTracking = false;
      ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
      break;
    default: break;
  }
  return Skarn::CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void COutdatedMessagesTipsWnd::TrackPointer() {
  // The tip hears of the pointer resting on it and leaving it from its first move on.
  if (m_bTracking) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_HOVER | TME_LEAVE;
  track.hwndTrack = m_hWnd;
  track.dwHoverTime = HOVER_DEFAULT;
  m_bTracking = ::TrackMouseEvent(&track) != FALSE;
}

void COutdatedMessagesTipsWnd::InitWindow() {
  DuiLib::CControlUI* control = m_pm.FindControl(kTextControl);
  m_pText = control ? static_cast<DuiLib::CLabelUI*>(control->GetInterface(u"Label")) : nullptr;
  if (m_pText) {
    const Vrel::CStringW text = module_res::Text(chat_res::kStringOutdatedMessagesTip);
    m_pText->SetText((u"{f 0}" + text + u"{/f}").GetString());
    m_pText->SetCustomizeAccRole(u"link");
    if (DuiLib::CAccProxyObject* acc = m_pText->GetAccProxyObject()) {
      // Read out as words, with the help page the link leads to after them.
      const DuiLib::CDuiString plain = DuiLib::CRenderEngine::GetHtmlPlainText(text.GetString());
      acc->SetDisplayName((Vrel::CStringW(plain.GetData()) + u" " +
                           module_res::Text(chat_res::kWebAddressOutdatedMessagesHelp))
                              .GetString());
      acc->SetSuffixName(module_res::Text(chat_res::kStringOutdatedTipLinkSuffix));
    }
  }
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
}

void COutdatedMessagesTipsWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString& type = msg.sType;
  if (type == DUI_MSGTYPE_LINK && msg.pSender && msg.pSender == m_pText) {
    OpenHelpLink();
  } else if (type == kShellExecute) {
    RunPendingLaunch(msg.wParam, msg.lParam);
  }
}

void COutdatedMessagesTipsWnd::OpenHelpLink() {
  IYLPTAppAPI* app = GetPTAppAPI();
  const WCHAR* address =
      app ? app->GetWebAddress(chat_res::kWebAddressOutdatedMessagesHelp) : nullptr;
  if (!address || !*address) return;
  // Opened outside the click: the shell may take its time, and the tip may be gone by then.
  m_pPendingLaunch = std::make_unique<Vrel::CStringW>(address);
  m_pm.SendNotify(nullptr, kShellExecute, reinterpret_cast<WPARAM>(m_pPendingLaunch.get()),
                  SW_SHOWNORMAL, true);
}

void COutdatedMessagesTipsWnd::RunPendingLaunch(WPARAM request, LPARAM show) {
  if (!m_pPendingLaunch || reinterpret_cast<WPARAM>(m_pPendingLaunch.get()) != request) return;
  const std::unique_ptr<Vrel::CStringW> address = std::move(m_pPendingLaunch);
  // A failed open leaves the tip as it was.
  OpenWithShell(kShellOpenWebLink, m_hWnd, u"open", address->GetString(), nullptr, nullptr,
                static_cast<int>(show));
}

void COutdatedMessagesTipsWnd::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_showTimer) {
    m_showTimer.Stop();
    PlaceAndShow();
  } else if (timer == &m_autoCloseTimer) {
    m_autoCloseTimer.Stop();
    if (m_hWnd && ::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  }
}

void COutdatedMessagesTipsWnd::PlaceAndShow() {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  SIZE size = {0, 0};
  if (m_pText) {
    const SIZE estimate = m_pText->EstimateSize(SIZE{0, 0});
    const RECT pad = m_pText->GetPadding();
    const DuiLib::CHighDpi* dpi = m_pm.GetDPIObj();
    size.cx = estimate.cx + dpi->ToPixel(pad.left + pad.right);
    size.cy = estimate.cy + dpi->ToPixel(pad.top + pad.bottom);
  }
  const DuiLib::CHighDpi* dpi = m_pm.GetDPIObj();
  const int left = m_ptAnchor.x + dpi->ToPixel(kAnchorOffsetX) - size.cx / 2;
  const int top = m_ptAnchor.y - dpi->ToPixel(kAnchorGapY) - size.cy;
  UINT flags = SWP_NOZORDER;
  if (!m_nKeyboard) flags |= SWP_NOACTIVATE;
  ::SetWindowPos(m_hWnd, nullptr, left, top, size.cx, size.cy, flags);
  ::ShowWindow(m_hWnd, SW_SHOWNA);
  if (m_nKeyboard && m_pText) m_pText->SetFocus();
}
