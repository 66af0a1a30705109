// What the sign-in window does with the backend's answers: the result table, the special
// refusals, the waiting and error texts, the update page, retry, resuming by login type and
// the hub notifications that drive them.
#include <string>

#include "account/ResourceIds.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "host/ILoginEventReporter.h"
#include "host/ILoginOptions.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/EditionHook.h"
#include "module/MethodInvokeManager.h"
#include "module/NotificationIds.h"
#include "account/IPTUIAccountManager.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr int kMethodPhonePassword = 4;
constexpr int kMethodPhoneCode = 5;
constexpr int kMethodFacebook = 0;
constexpr int kMethodGoogle = 1;
constexpr int kMethodWeChat = 6;
constexpr int kMethodAlipay = 8;
constexpr int kLoginTypeFacebook = 0;
constexpr int kLoginTypeGoogle = 2;
constexpr int kLoginTypePhone = 11;
constexpr int kLoginTypeWeChat = 21;
constexpr int kLoginTypeQQ = 22;
constexpr int kLoginTypeAlipay = 23;
constexpr int kLoginTypeEmailPage = 98;
constexpr int kLoginTypeEmail = 100;
constexpr int kResultUpdateRequired = 407;
constexpr int kResultDomainNotAllowed = 6001;
constexpr UINT kAnnouncementDelayMs = 5000;
// The error label never grows past this; a longer text is read from its tooltip.
constexpr int kErrorInfoMaxHeight = 66;
// The width a label without a place yet is measured at: the window's.
constexpr int kErrorInfoWidth = 600;

bool IsKnownLoginType(int type) {
  switch (type) {
    case kLoginTypeFacebook:
    case kLoginTypeGoogle:
    case kLoginTypePhone:
    case kLoginTypeWeChat:
    case kLoginTypeQQ:
    case kLoginTypeAlipay:
    case kLoginTypeEmailPage:
    case kLoginTypeEmail:
    case CFTEWindowEx::kLoginTypeSso: return true;
    default: return false;
  }
}

// The coded generic text of a result without a text of its own.
Vrel::CStringW CodedFailureText(int result) {
  WCHAR text[512] = {};
  swprintf(text, 512, Skarn::LoadResStringEx(kStringSignInFailedFormat), result);
  return text;
}

}  // namespace

UINT CFTEWindowEx::GetWaitingStringId(int loginType) {
  if (loginType == kLoginTypeFacebook) return kStringWaitingFacebook;
  if (loginType == kLoginTypeGoogle) return kStringWaitingGoogle;
  return IsKnownLoginType(loginType) ? kStringConnecting : 0;
}

UINT CFTEWindowEx::GetDefaultErrorStringId(int loginType) {
  return IsKnownLoginType(loginType) ? kStringDefaultSignInError : 0;
}

int CFTEWindowEx::GetSignInPage() const {
  return m_nPendingMethod == kMethodPhoneCode ? kPhonePage : kEmailPage;
}

void CFTEWindowEx::SetErrorText(UINT id) {
  m_nErrorTextId = id;
  SetErrorInfoText(Res(id));
}

void CFTEWindowEx::SetErrorInfoText(const WCHAR* text) {
  auto* label = As<DuiLib::CLabelUI>(ctl::kLbErrorinfo);
  if (!label) return;
  label->SetText(text ? text : u"");
  // The text wraps at the label's own width, narrower than the window; a label shown just
  // now has its place once the page is laid out.
  m_pm.UpdateLayout();
  int width = DuiLib::RectWidth(label->GetPos());
  if (width <= 0) width = m_pm.ToPixel(kErrorInfoWidth);
  const RECT pad = label->GetTextPadding(true);
  RECT rc = {0, 0, width - pad.left - pad.right, 9999};
  DuiLib::CRenderEngine::DrawText(m_pm.GetPaintDC(), &m_pm, rc, label->GetText(), 0,
                                  label->GetFont(),
                                  label->GetTextStyle() | DT_CALCRECT | DT_WORDBREAK);
  const int height = rc.bottom - rc.top;
  const int limit = m_pm.ToPixel(kErrorInfoMaxHeight);
  if (height > limit) {
    label->SetFixedHeight(limit, true);
    label->SetToolTip(label->GetText());
  } else {
    label->SetFixedHeight(height, true);
    label->SetToolTip(u"");
  }
}

void CFTEWindowEx::HideLoginError() {
  SetVisible(ctl::kLbLoginError, false);
  LayoutMethodErrorSpace();
}

void CFTEWindowEx::ShowLoginError(const WCHAR* text, bool markup, const WCHAR* announcement) {
  auto* label = As<DuiLib::CLabelUI>(ctl::kLbLoginError);
  if (!label) return;
  label->SetShowHtml(markup);
  label->SetText(text ? text : u"");
  label->SetVisible(true);
  LayoutMethodErrorSpace();
  m_strAnnouncement = announcement && *announcement ? announcement : (text ? text : u"");
  DuiLib::CControlUI* user = m_controls[ctl::kEditUsername];
  if (user && user->IsFocused()) {
    // Announced later, so the reader does not talk over the edit it is reading.
    m_announcementTimer.Start(kAnnouncementDelayMs, this, false);
  } else {
    Announce(m_strAnnouncement);
  }
}

void CFTEWindowEx::ShowDefaultErrorPage() {
  IYLPTAppAPI* app = App();
  ShowPage(kErrorPage, 1);
  SetErrorText(GetDefaultErrorStringId(app ? app->GetSignInState() : 102));
}

void CFTEWindowEx::OnLoginResult(int result, LPARAM second) {
  auto loginError = [this](const WCHAR* text) { ShowLoginError(text, false, nullptr); };
  switch (result) {
    case 0:
      m_strPendingPassword.Clear();
      m_strPendingUserName.Empty();
      break;
    case kResultUpdateRequired: ShowUpdateRequired(); break;
    case 1001:
    case 1002:
      ShowPage(GetSignInPage(), 1);
      loginError(Res(kStringWrongCredentials));
      SetInputErrorState(true);
      break;
    case 1019:
      ShowPage(GetSignInPage(), 1);
      loginError(Res(kStringAccountLocked));
      break;
    case 1041:
      ShowPage(kErrorPage, 1);
      SetVisible(ctl::kBtnWaitingback, false);
      SetVisible(ctl::kBtnRetry, true);
      if (m_controls[ctl::kBtnRetry]) m_controls[ctl::kBtnRetry]->SetText(Res(kStringOk));
      SetErrorText(kStringAccountUnusable);
      break;
    case 1042: {
      ShowPage(GetSignInPage(), 1);
      UINT id = 0;
      if (m_nPendingMethod == kMethodPhoneCode) id = kStringPhoneNotRegistered;
      if (m_nPendingMethod == kMethodWeChat) id = kStringWeChatNotLinked;
      if (m_nPendingMethod == kMethodAlipay) id = kStringAlipayNotLinked;
      loginError(id ? Vrel::CStringW(Res(id)) : CodedFailureText(result));
      break;
    }
    case 1048:
    case 1050: OnMfaVerifyRefused(result); break;
    case 1051:
      ShowPage(kEmailPage, 1);
      loginError(Res(kStringSignInTypeRefused));
      break;
    case 1139:
      ShowPage(GetSignInPage(), 1);
      loginError(Res(kStringSignInElsewhere));
      break;
    case 2011:
      // Single sign-on continues as if Continue were clicked.
      if (m_controls[ctl::kBtnContinue])
        m_pm.SendNotify(m_controls[ctl::kBtnContinue], DUI_MSGTYPE_CLICK);
      break;
    case 2012:
      // The backend asks for the Google sign-in; it starts after this result is handled.
      PostMethodInvoke(CLoginMethodMenuHelper::GetInstance(),
                       &CLoginMethodMenuHelper::RunPostedMethod, m_hWnd,
                       static_cast<int>(kMethodKindGoogle));
      break;
    case 2025:
    case 2026:
      ShowPage(GetSignInPage(), 1);
      CYLWndContainer::GetInstance()->ShowPlainMessage(m_hWnd, Res(kStringTooManyAttempts), 0);
      break;
    case 2029:
      ShowPage(GetSignInPage(), 1);
      loginError(Res(kStringAnyInputWrong));
      SetInputErrorState(true);
      break;
    case 3084:
    case 3085:
      ShowPage(kPhonePage, 1);
      loginError(Res(result == 3084 ? kStringCodeWrong : kStringCodeExpired));
      SetEditErrorState(m_controls[ctl::kEditVerficode], true);
      break;
    case 3086:
      ShowPage(GetSignInPage(), 1);
      loginError(Res(kStringPhoneInvalid));
      SetEditErrorState(m_controls[ctl::kEditUsername], true);
      break;
    default:
      if (m_nCurPage == kErrorPage) break;
      ShowPage(GetSignInPage(), 1);
      loginError(CodedFailureText(result));
      break;
  }
  InvokeEditionHook(2, 51, 3, this, result, second);
}

Vrel::CStringW CFTEWindowEx::GetAllowedDomainsText() const {
  Vrel::CStringW lines;
  IYLPTAppAPI* app = App();
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  const WCHAR* domains = options ? options->GetAllowedDomains() : nullptr;
  if (!domains) return lines;
  const std::u16string_view all(domains);
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(u'&', start);
    if (end == std::u16string_view::npos) end = all.size();
    const std::u16string_view part = TrimmedBlanks(all.substr(start, end - start));
    if (!part.empty()) {
      lines += std::u16string(part).c_str();
      lines += u"\r\n";
    }
    start = end + 1;
  }
  return lines;
}

bool CFTEWindowEx::ShowSpecialLoginError(int result, bool prefix) {
  Vrel::CStringW text;
  switch (result) {
    case kResultDomainNotAllowed: {
      const Vrel::CStringW domains = GetAllowedDomainsText();
      if (domains.IsEmpty()) return false;
      if (prefix) {
        text += Res(kStringMethodNotAllowed);
        text += u"\r\n";
      }
      text += Res(kStringAllowedDomains);
      text += u"\r\n";
      text += domains;
      break;
    }
    case 6002:
    case 6003: text = Res(kStringMethodNotAllowed); break;
    case kResultSsoOnly: text = Res(kStringSsoRequired); break;
    default: return false;
  }
  CYLWndContainer::GetInstance()->ShowPlainMessage(m_hWnd, text, 0);
  return true;
}

void CFTEWindowEx::ShowUpdateRequired() {
  IYLPTAppAPI* app = App();
  DuiLib::CControlUI* retry = m_controls[ctl::kBtnRetry];
  if (!app || !retry) return;
  m_bUpdateRequested = false;
  ShowPage(kErrorPage, 1);
  const WCHAR* latest = app->GetLatestVersion();
  const bool known = latest && *latest;
  const bool webOnly = app->IsWebUpdateOnly() != FALSE;
  Vrel::CStringW message;
  if (known) {
    WCHAR version[512] = {};
    swprintf(version, 512, Res(kStringVersionRequiredFormat), latest);
    message = version;
    message += u"\n";
    message += Res(webOnly ? kStringUpdateFromWeb : kStringUpdateToContinue);
  } else {
    message = Res(webOnly ? kStringUpdateImpossible : kStringUpdateOffered);
  }
  if (webOnly) {
    retry->SetVisible(false);
  } else {
    retry->SetText(Res(kStringUpdate));
  }
  SetErrorInfoText(message);
  Announce(message);
}

bool CFTEWindowEx::IsUpdateRequiredShown() const {
  DuiLib::CControlUI* retry = m_controls[ctl::kBtnRetry];
  return retry && retry->IsVisible() && retry->GetText().CompareNoCase(Res(kStringUpdate)) == 0;
}

void CFTEWindowEx::RetryLogin() {
  bool handled = false;
  InvokeEditionHook(2, 68, 2, this, &handled);
  IYLPTAppAPI* app = App();
  if (!handled && app) {
    if (m_nPendingMethod == kMethodEmail) {
      if (app->RetryLastLogin() == 0) {
        SetWaitingText(kStringConnecting);
        ShowPage(kWaitingPage, 1);
      } else {
        ShowPage(kEmailPage, 1);
        RefreshRememberedCredentials(true);
        UpdateSignInButton();
      }
    } else if (m_nPendingMethod == kMethodPhonePassword) {
      SubmitSignIn();
    } else if (m_nPendingMethod == kMethodPhoneCode) {
      SignInWithPhoneCode();
    } else if (m_nPendingMethod == kMethodFacebook) {
      SignInWithFacebook();
    } else if (m_nPendingMethod == kMethodGoogle) {
      SignInWithGoogle();
    } else if (m_nPendingMethod >= kMethodWeChat && m_nPendingMethod <= kMethodAlipay) {
      SignInWithRegionalAccount(m_nPendingMethod - kMethodWeChat);
    } else if (m_nPendingMethod == kMethodSso) {
      SignInWithSso(true, false);
    }
  }
  if (ILoginEventReporter* reporter = app ? app->GetLoginEventReporter() : nullptr)
    reporter->ReportEvent(8, u"");
}

bool CFTEWindowEx::IsOnlySsoLeft() const {
  IYLPTAppAPI* app = App();
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  return options && !options->IsSsoSignInDisabled() && options->IsGoogleSignInDisabled() &&
         options->IsFacebookSignInDisabled();
}

void CFTEWindowEx::ResumeLoginByType(int page) {
  IYLPTAppAPI* app = App();
  const int type = app ? app->GetSignInState() : 102;
  if (type == kLoginTypeEmail || type == kLoginTypePhone) {
    SignInWithLoginType(type);
    return;
  }
  if (type == kLoginTypeSso) {
    SignInWithSso(true, true);
  } else if (type == kLoginTypeFacebook) {
    SignInWithFacebook();
  } else if (type == kLoginTypeGoogle) {
    SignInWithGoogle();
  } else if (type >= kLoginTypeWeChat && type <= kLoginTypeAlipay) {
    SignInWithRegionalAccount(type - kLoginTypeWeChat);
  } else {
    ShowPage(page, 1);
  }
}

void CFTEWindowEx::SignInWithLoginType(int loginType) {
  m_nPendingMethod = loginType == kLoginTypePhone ? kMethodPhonePassword : kMethodEmail;
  IYLPTAppAPI* app = App();
  if (!app) return;
  const int answer = app->LoginByType(loginType);
  if (answer == 0) {
    SetWaitingText(kStringConnecting);
    ShowPage(kWaitingPage, 1);
  } else if (answer == kResultSsoOnly && IsOnlySsoLeft()) {
    ShowPage(kSsoPage, 1);
  } else if (!ShowSpecialLoginError(answer, false)) {
    ShowDefaultErrorPage();
  }
}

void CFTEWindowEx::OnPendingCredentialsReady() {
  const bool fill = m_bPendingCredentialsArmed &&
                    (m_nPendingMethod == kMethodEmail || m_nPendingMethod == kMethodPhonePassword ||
                     m_nPendingMethod == kMethodPhoneCode);
  if (!fill) {
    if (DuiLib::CControlUI* password = m_controls[ctl::kEditPassword]) {
      m_bWritingPassword = true;
      password->SetText(u"");
      m_bWritingPassword = false;
    }
    return;
  }
  RefreshRememberedCredentials(false);
  // The pair the app module holds now replaces the one the window kept.
  IYLPTAppAPI* app = App();
  m_strPendingPassword.Clear();
  m_strPendingUserName.Empty();
  if (!app) return;
  constexpr int kUserRoom = 512;
  constexpr int kSecretRoom = 32768;
  WCHAR user[kUserRoom] = {};
  WCHAR* secret = new WCHAR[kSecretRoom]();
  if (app->GetSavedCredentials(user, kUserRoom, secret, kSecretRoom)) {
    m_strPendingPassword.Assign(secret);
    m_strPendingUserName = user;
  }
  WipeBytes(secret, kSecretRoom * sizeof(WCHAR));
  delete[] secret;
}

bool CFTEWindowEx::IsSignedOutForRetry() const {
  CYLPTUI* ui = GetYLPTUI();
  IPTUIAccountManager* accounts = ui ? ui->GetAccountManager() : nullptr;
  return accounts && !accounts->IsLoggedIn();
}

void CFTEWindowEx::OnSignInHubNotify(UINT id, WPARAM value1, LPARAM value2) {
  IYLPTAppAPI* app = App();
  switch (id) {
    case kNotifySignInResult: OnLoginResult(HubValue1<kNotifySignInResult>(value1), value2); break;
    case kNotifyAppEvent15:
      if (HubValue1<kNotifyAppEvent15>(value1) != 0) {
        ShowDefaultErrorPage();
      } else {
        ShowPage(1, 1);
      }
      break;
    case kNotifyAppEvent6: ShowPage(3, 1); break;
    case kNotifyAppEvent7:
      ShowPage(GetReturnPage(), 1);
      RefreshWebHostAfterHub(kNotifyAppEvent7, value1);
      CYLWndContainer::GetInstance()->OpenMainFrame();
      break;
    case kNotifyAppEvent16:
      if (m_nCurPage != 0 && m_nCurPage != kEmailPage) ShowPage(kEmailPage, 1);
      break;
    case kNotifyAppEvent35:
      if (app && app->GetSignInState() == kLoginTypeGoogle) {
        ShowPage(kWaitingPage, 1);
        SetWaitingText(kStringWaitingGoogle);
      }
      break;
    case kNotifyAppEvent36: ShowPage(GetReturnPage(), 1); break;
    case kNotifyAppEvent37:
      if (app) ShowDefaultErrorPage();
      break;
    case kNotifyAppStateNotice: {
      const int state = HubValue1<kNotifyAppStateNotice>(value1);
      if (state == 2 && app) {
        const int type = app->GetSignInState();
        if (type == kLoginTypeEmail || type == kLoginTypePhone || type == kLoginTypeEmailPage)
          ShowPage(GetSignInPage(), 1);
        else if (type == kLoginTypeWeChat || type == kLoginTypeQQ || type == kLoginTypeAlipay)
          ShowPage(GetReturnPage(), 1);
        else if (type == kLoginTypeSso) ShowPage(kSsoPage, 1);
      } else if (state == 3) {
        if (CYLPTUI* ui = GetYLPTUI()) ui->SignOut();
      }
      break;
    }
    case kNotifySignInPair: {
      const int code = HubValue2<kNotifySignInPair>(value2);
      if (code == kResultSsoOnly && IsOnlySsoLeft()) ShowPage(kSsoPage, 1);
      else ShowSpecialLoginError(code, true);
      break;
    }
    case kNotifySignInCredentialsReady:
      OnPendingCredentialsReady();
      FillSsoDomainCombo(u"", true);
      FillSignInDomainCombo(u"", true);
      break;
    case kNotifyAppEvent84:
      OnMfaSendResult(static_cast<int>(HubValue1<kNotifyAppEvent84>(value1)));
      break;
    case kNotifySignInHeapRecord:
      OnSsoVanityUrlAnswer(HubValue1<kNotifySignInHeapRecord>(value1));
      break;
    case kNotifySignInHeapQuad: OnSsoCompletion(HubValue1<kNotifySignInHeapQuad>(value1)); break;
    case kNotifyAppEvent78:
      OnPhoneCodeResult(static_cast<int>(HubValue1<kNotifyAppEvent78>(value1)));
      break;
    case kNotifySignInPendingCredentials:
      m_bPendingCredentialsArmed = HubValue1<kNotifySignInPendingCredentials>(value1) == 1;
      break;
    case kNotifyAppEvent22:
      if (app)
        if (IYLPTAppMeetingAPI* meeting = app->GetMeetingAPI())
          if (meeting->GetMeetingState() == 0)
            if (m_controls[ctl::kBtnJoinmeeting])
              m_controls[ctl::kBtnJoinmeeting]->SetEnabled(true);
      break;
    case kNotifyResumeLoginByType:
      ResumeLoginByType(HubValue1<kNotifyResumeLoginByType>(value1));
      break;
    case kNotifySignInState:
      if (HubValue1<kNotifySignInState>(value1) == 0 && IsSignedOutForRetry() &&
          m_nCurPage == kErrorPage && m_controls[ctl::kBtnRetry] &&
          m_controls[ctl::kBtnRetry]->IsVisible() &&
          m_controls[ctl::kBtnRetry]->GetText().CompareNoCase(Res(kStringRetry)) == 0)
        RetryLogin();
      break;
    default: OnMethodHubNotify(id, value1, value2); break;
  }
  if (id != kNotifyAppEvent7) RefreshWebHostAfterHub(id, value1);
}
