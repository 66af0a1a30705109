#include "account/dialogs/LeaveMsgWnd.h"

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/EmailCheck.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

// Text change and selection change.
constexpr DWORD kLmwEditEvents = 0x80001;
constexpr DWORD kLmwPromptColor = 0xFF909096;
constexpr WCHAR kLmwCommentImage[] =
    u"res='g_richedit.svg|#FF909096' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kLmwEmailErrorImage[] =
    u"res='input_box.svg|#FFFF5C5C' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kLmwEmailImage[] =
    u"res='input_box.svg|#FF909096' restype='TKIMGRES' corner='10,10,10,10'";
// Wider than this (design units) the title takes two lines.
constexpr int kLmwTitleWidth = 400;
constexpr int kLmwTwoLineTitleHeight = 64;
constexpr int kLmwTitleGrowth = 32;

Vrel::CStringW LmwTrimmed(DuiLib::CControlUI* control) {
  Vrel::CStringW text(control->GetText().View().data(), control->GetText().GetLength());
  text.Trim();
  return text;
}

}  // namespace

LPCTSTR CleaveMsgWnd::GetWindowClassName() const { return u"TKLeaveMsgWndClass"; }

UINT CleaveMsgWnd::GetSkinRes() { return kLayoutLeaveMsgWnd; }

void CleaveMsgWnd::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  const CNamedControlBinder bind(m_pm);
  bind(m_pMain, u"vl_main", u"VerticalLayout");
  bind(m_pTitleBlock, u"vl_title", u"VerticalLayout");
  bind(m_pTitle, u"lb_title", u"Label");
  bind(m_pContent, u"vl_content", u"VerticalLayout");
  bind(m_pComment, u"rich_comment", u"RichEdit");
  bind(m_pContactMe, u"chk_contact_me", u"CheckBox");
  bind(m_pEmailBlock, u"vl_email", u"VerticalLayout");
  bind(m_pEmail, u"rich_email", u"RichEdit");
  bind(m_pVerifyEmail, u"lb_verify_email", u"Label");
  bind(m_pSubmit, u"btn_submit", u"Button");

  if (m_pTitle) m_pTitle->SetText(module_res::Text(kStringLeaveMsgTitle));
  if (m_pComment) {
    m_pComment->SetEventMask(kLmwEditEvents);
    m_pComment->SetNormalImage(kLmwCommentImage);
    if (DuiLib::CAccProxyObject* acc = m_pComment->GetAccProxyObject())
      acc->SetPrefixName(module_res::Text(kStringLeaveMsgMessageName));
  }
  if (m_pContactMe) m_pContactMe->SetText(module_res::Text(kStringLeaveMsgContactMe));
  if (m_pEmail) {
    m_pEmail->SetEventMask(kLmwEditEvents);
    m_pEmail->SetPromptText(module_res::Text(kStringLeaveMsgEmailPrompt));
    m_pEmail->SetPromptTextColor(kLmwPromptColor);
    m_pEmail->SetNormalImage(kLmwCommentImage);
  }
  if (m_pVerifyEmail) m_pVerifyEmail->SetText(module_res::Text(kStringLeaveMsgVerifyEmail));
  if (m_pSubmit) {
    m_pSubmit->SetText(module_res::Text(kStringLeaveMsgSubmit));
    m_pSubmit->SetEnabled(false);
  }
  SetCustomAccWindowTitle(module_res::Text(kStringLeaveMsgTitle));
}

void CleaveMsgWnd::Start() {
  if (m_pComment) m_pComment->SetFocus();
  FitTitle();
}

void CleaveMsgWnd::FitTitle() {
  // Once per window: a window shown again for a second request keeps its size.
  if (!m_pTitle || !m_pTitleBlock || m_titleFitted) return;
  if (m_pTitle->CalculateControlSize({0, 0}).cx <= m_pm.ToPixel(kLmwTitleWidth)) return;
  m_titleFitted = true;
  m_pTitle->SetFixedHeight(kLmwTwoLineTitleHeight);
  m_pTitleBlock->SetFixedHeight(kLmwTwoLineTitleHeight);
  RECT rc{};
  ::GetWindowRect(m_hWnd, &rc);
  ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left,
                 rc.bottom - rc.top + m_pm.ToPixel(kLmwTitleGrowth),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CleaveMsgWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      if (m_pSubmit && reinterpret_cast<DuiLib::CControlUI*>(wParam) == m_pSubmit) Submit();
      return 0;
    case WM_TIMER:
      if (wParam == kCloseTimerId) {
        ::KillTimer(m_hWnd, kCloseTimerId);
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_DESTROY:
      ::KillTimer(m_hWnd, kCloseTimerId);
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pMain = m_pTitleBlock = m_pContent = m_pEmailBlock = nullptr;
      m_pTitle = m_pVerifyEmail = nullptr;
      m_pComment = m_pEmail = nullptr;
      m_pContactMe = nullptr;
      m_pSubmit = nullptr;
      m_emailValid = false;
      m_titleFitted = false;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CleaveMsgWnd::OnDefaultCancel() { ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0); }

void CleaveMsgWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString& type = msg.sType;
  if (type == DUI_MSGTYPE_SELECTCHANGED && msg.pSender == m_pContactMe && m_pContactMe) {
    OnContactMeChanged();
  } else if (type == DUI_MSGTYPE_KILLFOCUS && msg.pSender == m_pEmail && m_pEmail) {
    CheckEmail();
  } else if (type == DUI_MSGTYPE_TEXTCHANGED && msg.pSender == m_pComment && m_pComment) {
    UpdateSubmitButton();
  }
}

void CleaveMsgWnd::OnContactMeChanged() {
  if (!m_pEmail || !m_pEmailBlock || !m_pVerifyEmail) return;
  if (m_pContactMe->GetCheck()) {
    m_pEmail->SetVisible(true);
    IYLPTAppAPI* app = GetPTAppAPI();
    if (IUserProfile* profile = app ? app->GetUserProfile() : nullptr) {
      m_pEmail->SetText(profile->GetEmail());
      CheckEmail();
    }
  } else {
    m_pEmail->SetVisible(false);
    m_pVerifyEmail->SetVisible(false);
  }
  UpdateSubmitButton();
}

void CleaveMsgWnd::CheckEmail() {
  if (!m_pVerifyEmail || !m_pEmail || !m_pEmail->IsVisible()) return;
  const Vrel::CStringW address = LmwTrimmed(m_pEmail);
  if (!address.IsEmpty() && !Skarn::IsValidEmail(address.GetString())) {
    m_pVerifyEmail->SetVisible(true);
    m_emailValid = false;
    m_pEmail->SetNormalImage(kLmwEmailErrorImage);
    Vrel::CStringW spoken(m_pEmail->GetText().View().data(), m_pEmail->GetText().GetLength());
    spoken += u" ";
    spoken += module_res::Text(kStringLeaveMsgInvalidEmail);
    spoken += u" ";
    spoken += Vrel::CStringW(m_pVerifyEmail->GetText());
    NotifyAccText(spoken.GetString());
  } else {
    m_pVerifyEmail->SetVisible(false);
    m_emailValid = true;
    m_pEmail->SetNormalImage(kLmwEmailImage);
  }
  UpdateSubmitButton();
}

void CleaveMsgWnd::UpdateSubmitButton() {
  if (!m_pSubmit || !m_pComment) return;
  bool enabled = !LmwTrimmed(m_pComment).IsEmpty();
  if (enabled && m_pContactMe && m_pContactMe->GetCheck()) enabled = m_emailValid;
  if (m_pSubmit->IsEnabled() != enabled) m_pSubmit->SetEnabled(enabled);
}

void CleaveMsgWnd::Submit() {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app || !m_pComment) return;
  const Vrel::CStringW message = LmwTrimmed(m_pComment);
  if (message.IsEmpty()) return;
  std::map<std::string, Vrel::CStringW> fields;
  fields["quality"] = message;
  if (m_pEmail && m_pEmail->IsVisible()) fields["email"] = LmwTrimmed(m_pEmail);
  Vrel::CStringW text = message;
  text += u"  \r\n";
  text += m_meetingText;
  app->SendFeedback(text, 1, fields);
  ShowThanks();
}

void CleaveMsgWnd::ShowThanks() {
  ::SetTimer(m_hWnd, kCloseTimerId, kCloseDelayMs, nullptr);
  if (!m_pContent || !m_pTitle || !m_pTitleBlock || !m_pMain) return;
  m_pTitleBlock->SetFixedHeight(m_pMain->GetHeight(), true);
  RECT inset = m_pTitleBlock->GetInset();
  inset.top = inset.bottom = 0;
  m_pTitleBlock->SetInset(inset);
  m_pContent->SetVisible(false);
  const Vrel::CStringW thanks = module_res::Text(kStringLeaveMsgThanks);
  m_pTitle->SetText(thanks);
  NotifyAccText(thanks.GetString());
}
