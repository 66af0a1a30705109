#include "account/dialogs/FeedbackWnd.h"

#include <map>
#include <string>

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr int kFbFeedbackKind = 1;

}  // namespace

CFeedbackWnd::CFeedbackWnd() = default;

CFeedbackWnd::~CFeedbackWnd() = default;

LPCTSTR CFeedbackWnd::GetWindowClassName() const { return u"kFeedbackWndClass"; }

UINT CFeedbackWnd::GetSkinRes() { return account_res::kLayoutFeedbackWnd; }

void CFeedbackWnd::InitWindow() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pMain, u"vl_main", u"Control");
  bind(m_pClose, u"btn_close", u"Button");
  bind(m_pTitle, u"text_title", u"Label");
  bind(m_pButtons, u"hor_btns", u"Control");
  bind(m_pGood, u"btn_good", u"Button");
  bind(m_pBad, u"btn_bad", u"Button");
  if (m_pClose)
    if (DuiLib::CAccProxyObject* acc = m_pClose->GetAccProxyObject())
      acc->SetPrefixName(module_res::Text(account_res::kStringFeedbackClosePrefix));
  if (m_pTitle) m_pTitle->SetText(module_res::Text(account_res::kStringFeedbackQuestion));
  if (m_pGood) m_pGood->SetText(module_res::Text(account_res::kStringFeedbackGood));
  if (m_pBad) m_pBad->SetText(module_res::Text(account_res::kStringFeedbackBad));
  SetCustomAccWindowTitle(module_res::Text(account_res::kStringFeedbackQuestion));
  Skarn::SetMagicWindowProperty(m_hWnd);
  ::SetTimer(m_hWnd, kAutoCloseTimer, kAutoCloseMs, nullptr);
}

void CFeedbackWnd::FitQuestion() {
  if (!m_pTitle || !m_hWnd || !::IsWindow(m_hWnd)) return;
  const int maxWidth = m_pTitle->GetMaxWidth();
  if (maxWidth <= 0) return;
  const SIZE oneLine = m_pTitle->CalculateControlSize({0, 0});
  if (oneLine.cx <= m_pm.ToPixel(maxWidth)) return;
  const int height = m_pTitle->GetFixedHeight();
  m_pTitle->SetFixedHeight(height * 2);
  RECT rc{};
  ::GetWindowRect(m_hWnd, &rc);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left,
                 rc.bottom - rc.top + m_pm.ToPixel(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CFeedbackWnd::StartsDrag(POINT pt) const {
  return !IsOnShownControl(m_pClose, pt) && !IsOnShownControl(m_pGood, pt) &&
         !IsOnShownControl(m_pBad, pt);
}

LRESULT CFeedbackWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      OnButtonClicked(reinterpret_cast<DuiLib::CControlUI*>(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kAutoCloseTimer) {
        ::KillTimer(m_hWnd, kAutoCloseTimer);
        ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_LBUTTONDOWN: {
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (StartsDrag(pt)) {
        POINT screen = pt;
        ::ClientToScreen(m_hWnd, &screen);
        ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
      }
      break;
    }
    case WM_DESTROY:
      ::KillTimer(m_hWnd, kAutoCloseTimer);
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pMain = m_pButtons = nullptr;
      m_pClose = m_pGood = m_pBad = nullptr;
      m_pTitle = nullptr;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CFeedbackWnd::OnButtonClicked(DuiLib::CControlUI* control) {
  if (!control) return;
  if (control == m_pGood) {
    SendGoodAnswer();
    ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
  } else if (control == m_pBad) {
    OpenBadExperience();
    ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
  } else if (control == m_pClose) {
    ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
  }
}

void CFeedbackWnd::OnDefalutOK() { ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0); }

void CFeedbackWnd::OnDefaultCancel() { ::SendMessageW(m_hWnd, WM_CLOSE, 0, 0); }

void CFeedbackWnd::SendGoodAnswer() {
  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  if (!app) return;
  std::map<std::string, Vrel::CStringW> fields;
  fields["quality"] = u"GOOD";
  AddProfileEmail(fields);
  app->SendFeedback(Vrel::CStringW(u"GOOD  \r\n") + m_meetingText, kFbFeedbackKind, fields);
}

void CFeedbackWnd::AddProfileEmail(std::map<std::string, Vrel::CStringW>& fields) {
  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  IUserProfile* profile = app ? app->GetUserProfile() : nullptr;
  if (!profile) return;
  const WCHAR* email = profile->GetEmail();
  fields["email"] = email ? Vrel::CStringW(email) : Vrel::CStringW();
}

void CFeedbackWnd::OpenBadExperience() {
  RECT rc{};
  ::GetWindowRect(m_hWnd, &rc);
  // The text is copied: closing this window after the call must not take it along.
  const Vrel::CStringW text = m_meetingText;
  CYLWndContainer::GetInstance()->ShowBadExperienceWnd(0, POINT{rc.left, rc.top}, text, this);
}
