// The e-mail sign-in page: building it, the inputs that drive its button, the remembered
// credentials, the submission and its outcome, and the result the backend reports later.
#include <string>

#include "account/ResourceIds.h"
#include "account/signin/EmailAddress.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/SsoDomain.h"
#include "host/PhoneLoginRequest.h"
#include "duilib/UIlib.h"
#include "host/ILoginEventReporter.h"
#include "host/ILoginOptions.h"
#include "host/IYLPTAppAPI.h"
#include "module/EditionHook.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/LoadResString.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr int kSettingRememberMe = 274;
constexpr int kEmMethodPhonePassword = 4;
constexpr WCHAR kPasswordPlaceholder[] = u"******";
constexpr DWORD kErrorBorder = 0xFFE02828;
constexpr DWORD kNormalBorder = 0xFF909096;
constexpr DWORD kNormalFocusBorder = 0xFF0E71EB;
// Room for the remembered pair the app module copies out.
constexpr int kUserNameRoom = 512;
constexpr int kPasswordRoom = 32768;

// With the e-mail page's options, the other sign-in methods the page offers.
int OtherMethodCount(ILoginOptions* options) {
  if (!options) return 3;
  return !options->IsSsoSignInDisabled() + !options->IsGoogleSignInDisabled() +
         !options->IsFacebookSignInDisabled();
}

bool OnlySsoLeft(ILoginOptions* options) {
  return options && !options->IsSsoSignInDisabled() && options->IsGoogleSignInDisabled() &&
         options->IsFacebookSignInDisabled();
}

}  // namespace

void CFTEWindowEx::ReadEditText(ctl::Id id, Vrel::CStringW& out) const {
  out.Empty();
  if (m_controls[id]) out = m_controls[id]->GetText().GetData();
}

void CFTEWindowEx::OpenSignInPage() {
  bool handled = false;
  InvokeEditionHook(2, 45, 2, this, &handled);
  if (handled) return;
  if (GetReturnPage() == kPhonePage) {
    ShowPage(kPhonePage, 1);
  } else {
    ShowPage(kEmailPage, 1);
    RefreshRememberedCredentials(true);
  }
  UpdateSignInButton();
}

void CFTEWindowEx::BuildSignInPanel() {
  SetVisible(ctl::kPanelLoginbk, true);
  for (ctl::Id id : {ctl::kWinBirthDate, ctl::kLbLoginError, ctl::kPanelLoginlogo})
    SetVisible(id, false);
  SetVisible(ctl::kPanelLogin3rd, true);
  SetVisible(ctl::kPanelOrDivider, true);
  SetVisible(ctl::kPanelLogininput, true);
  IYLPTAppAPI* app = App();
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  const bool emailDisabled = options && options->IsEmailSignInDisabled();
  const int methods = OtherMethodCount(options);
  if (emailDisabled) {
    SetVisible(ctl::kPanelLogininput, false);
    SetVisible(ctl::kPanelOrDivider, false);
  } else {
    SetVisible(ctl::kPanelLogininput, true);
    SetVisible(ctl::kPanelOrDivider, methods > 0);
    SetVisible(ctl::kPanelLogin3rd, methods > 0);
  }
  SetVisible(ctl::kCtrlFrontDis, methods == 0 || emailDisabled);
  SetVisible(ctl::kCtrlBackDis, methods == 0 || emailDisabled);
  LayoutLoginMethodButtons();
}

void CFTEWindowEx::BuildEmailPage() {
  BuildSignInPanel();
  IYLPTAppAPI* app = App();
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  const bool emailDisabled = options && options->IsEmailSignInDisabled();
  ApplyEmailPageTexts();
  ApplyPrivacyRow(emailDisabled);
  if (!m_bRegionalLayout) {
    FillSignInDomainCombo(m_strSsoPushDomain, false);
    SetVisible(ctl::kSigninComboDomains, IsDomainChoiceEnabled());
  }
  SetVisible(ctl::kBtnLoginback, true);
  if (m_controls[ctl::kEditUsername]) m_controls[ctl::kEditUsername]->SetFocus();
  SetInputErrorState(false);
  UpdateSignInButton();
}

void CFTEWindowEx::ApplyEmailPageTexts() {
  SetVisible(ctl::kLbPhoneemailLogin, false);
  // The phone-number switch belongs to the regional layout only.
  const bool phone = IsPhoneSignInOffered();
  SetVisible(ctl::kLbPhonemessageLogin, phone);
  if (auto* user = As<DuiLib::CRichEditUI>(ctl::kEditUsername)) {
    user->SetPromptText(Res(phone ? kStringEmailOrPhonePrompt : kStringEmailPrompt));
    user->SetFloatingLabel(Res(phone ? kStringEmailOrPhoneLabel : kStringEmailLabel));
    if (DuiLib::CAccProxyObject* acc = user->GetAccProxyObject())
      acc->SetDisplayName(Res(phone ? kStringEmailOrPhoneLabel : kStringEmailName));
  }
  DuiLib::CControlUI* country = m_controls[ctl::kLbCountryCode];
  if (country && country->IsVisible()) {
    country->SetVisible(false);
    if (m_controls[ctl::kEditUsername])
      m_controls[ctl::kEditUsername]->SetAttribute(u"inset", u"10,14,5,4");
  }
  SetVisible(ctl::kEditPassword, true);
  SetVisible(ctl::kLbLogininputLinkfogetpwd, true);
  for (ctl::Id id :
       {ctl::kEditVerficode, ctl::kLbLogininputLinksendverifycode, ctl::kEditExtension})
    SetVisible(id, false);
  InvokeEditionHook(2, 59, 2, this, 0);
}

void CFTEWindowEx::ApplyPrivacyRow(bool emailDisabled) {
  // Both privacy controls belong to the regional layout.
  if (DuiLib::CControlUI* privacy = m_controls[ctl::kLbPrivacyPolicyAndService]) {
    privacy->SetVisible(m_bRegionalLayout);
    privacy->SetAttribute(u"padding", emailDisabled ? u"10,10,32,0" : u"10,10,0,0");
  }
  SetVisible(ctl::kCtrlPrivacyDiv, m_bRegionalLayout && !emailDisabled);
  SetVisible(ctl::kLbLogininputLinkSignup, false);
}

void CFTEWindowEx::SubmitSignIn() {
  if (m_nCurPage == kPhonePage) SignInWithPhoneCode();
  else SignInWithEmail();
  IYLPTAppAPI* app = App();
  if (ILoginEventReporter* reporter = app ? app->GetLoginEventReporter() : nullptr)
    reporter->ReportEvent(6, u"");
}

void CFTEWindowEx::GetRememberedCredentials(WipingText& password, Vrel::CStringW& userName) {
  password.Clear();
  userName.Empty();
  if (m_bPendingCredentialsArmed && !m_strPendingPassword.IsEmpty() &&
      !m_strPendingUserName.IsEmpty()) {
    password.Assign(m_strPendingPassword.c_str(), m_strPendingPassword.Length());
    userName = m_strPendingUserName;
    return;
  }
  IYLPTAppAPI* app = App();
  if (!app) return;
  WCHAR user[kUserNameRoom] = {};
  WCHAR* secret = new WCHAR[kPasswordRoom]();
  if (app->GetSavedCredentials(user, kUserNameRoom, secret, kPasswordRoom)) {
    password.Assign(secret);
    userName = user;
  }
  WipeBytes(secret, kPasswordRoom * sizeof(WCHAR));
  delete[] secret;
}

void CFTEWindowEx::RefreshRememberedCredentials(bool checkBox) {
  m_bPasswordFocusedOnce = false;
  m_bPasswordTyped = false;
  WipingText password;
  Vrel::CStringW userName;
  GetRememberedCredentials(password, userName);
  if (DuiLib::CControlUI* edit = m_controls[ctl::kEditPassword]) {
    m_bWritingPassword = true;
    edit->SetText(password.IsEmpty() ? u"" : kPasswordPlaceholder);
    m_bWritingPassword = false;
  }
  if (!userName.IsEmpty() && m_controls[ctl::kEditUsername])
    m_controls[ctl::kEditUsername]->SetText(userName);
  auto* box = As<DuiLib::CCheckBoxUI>(ctl::kChkRememberme);
  if (checkBox && box && box->IsEnabled() && !password.IsEmpty() && !userName.IsEmpty())
    box->SetCheck(true, false);
  // The holder wipes its copy as it goes.
}

void CFTEWindowEx::OnPasswordTextChanged() {
  // Only the window's own writes keep the placeholder standing for the remembered password;
  // any other change (typed, pasted, cut) is the user's.
  if (!m_bWritingPassword) m_bPasswordTyped = true;
  DuiLib::CControlUI* hint = m_controls[ctl::kCapsLock];
  const bool before = hint && hint->IsVisible();
  UpdateCapsLockHint();
  const bool after = hint && hint->IsVisible();
  if (before != after) NotifyAccText(Res(after ? kStringCapsLockOn : kStringCapsLockOff));
}

std::u16string_view CFTEWindowEx::TrimmedBlanks(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

void CFTEWindowEx::UpdateSignInButton() {
  DuiLib::CControlUI* button = m_controls[ctl::kBtnEmaillogin];
  if (!button) return;
  if (m_nCurPage == kPhonePage) {
    UpdatePhonePageButton(button);
    return;
  }
  if (m_nCurPage != kEmailPage) return;
  Vrel::CStringW user;
  ReadEditText(ctl::kEditUsername, user);
  const std::u16string_view name =
      TrimmedBlanks(std::u16string_view(user.GetString(), user.GetLength()));
  WipingUtf8 password;
  GetPasswordUtf8(password);
  const bool nameValid =
      IsValidEmailAddress(name) || (IsPhoneSignInOffered() && IsValidMobileNumber(name));
  button->SetEnabled(!name.empty() && !password.IsBlank() && nameValid);
}

void CFTEWindowEx::SignInWithEmail() {
  m_nPendingMethod = kMethodEmail;
  auto* box = As<DuiLib::CCheckBoxUI>(ctl::kChkRememberme);
  if (!m_controls[ctl::kEditUsername] || !m_controls[ctl::kEditExtension] ||
      !m_controls[ctl::kEditPassword] || !m_controls[ctl::kLbLoginError] || !box)
    return;
  Vrel::CStringW user;
  ReadEditText(ctl::kEditUsername, user);
  const std::u16string userName(
      TrimmedBlanks(std::u16string_view(user.GetString(), user.GetLength())));
  if (userName.empty()) return;
  const bool byPhone = IsPhoneSignInOffered() && IsValidMobileNumber(userName);
  if (byPhone) m_nPendingMethod = kEmMethodPhonePassword;
  HideLoginError();
  WipingUtf8 password;
  GetPasswordUtf8(password);
  if (password.IsEmpty()) return;
  const bool remember = box->GetCheck();
  if (box->IsEnabled()) Vrel::UpdateUserSettingAsBoolean(kSettingRememberMe, remember, 1, nullptr);
  if (!m_bPasswordTyped) {
    WipingText remembered;
    Vrel::CStringW rememberedUser;
    GetRememberedCredentials(remembered, rememberedUser);
    std::string utf8 =
        pt::Utf16ToUtf8(std::u16string_view(remembered.c_str(), remembered.Length()));
    password.Assign(utf8.data(), utf8.size());
    WipeBytes(utf8.data(), utf8.capacity());
  }
  IYLPTAppAPI* app = App();
  if (!app) return;
  int answer = 0;
  if (byPhone) {
    PhoneLoginRequest request;
    request.rememberMe = remember ? 1 : 0;
    request.password.assign(password.c_str(), password.Length());
    request.phoneNumber = userName.c_str();
    request.countryCode = u"86";
    answer = app->LoginWithPhoneNumber(request);
    request.Wipe();
  } else {
    answer = app->LoginWithEmail(userName.c_str(), password.c_str(), remember ? 1 : 0);
  }
  if (answer == 0) {
    SetWaitingText(kStringConnecting);
    ShowPage(kWaitingPage, 1);
  } else if (answer == kResultSsoOnly && OnlySsoLeft(app->GetLoginOptions())) {
    ShowPage(kSsoPage, 1);
  } else if (!ShowSpecialLoginError(answer, false)) {
    // A policy's refusal has its own message; only a refusal of what was typed marks the
    // inputs.
    ShowPage(kEmailPage, 1);
    if (password.IsEmpty() && m_controls[ctl::kEditPassword]) {
      m_bWritingPassword = true;
      m_controls[ctl::kEditPassword]->SetText(u"");
      m_bWritingPassword = false;
    }
    SetInputErrorState(true);
    UpdateSignInButton();
  }
  password.Clear();
}

void CFTEWindowEx::SetEditErrorState(DuiLib::CControlUI* edit, bool on) {
  if (!edit) return;
  edit->SetBorderColor(on ? kErrorBorder : kNormalBorder);
  edit->SetFocusBorderColor(on ? kErrorBorder : kNormalFocusBorder);
}

void CFTEWindowEx::SetInputErrorState(bool on) {
  DuiLib::CControlUI* user = m_controls[ctl::kEditUsername];
  DuiLib::CControlUI* password = m_controls[ctl::kEditPassword];
  DuiLib::CControlUI* code = m_controls[ctl::kEditVerficode];
  if (!user || !password || !code) return;
  for (DuiLib::CControlUI* edit : {user, password, code}) SetEditErrorState(edit, on);
}

void CFTEWindowEx::OnReturnKey() {
  if (m_nCurPage == kPhonePage) {
    OnPhoneReturnKey();
    return;
  }
  if (m_nCurPage == kSsoPage) {
    OnSsoReturnKey();
    return;
  }
  if (m_nCurPage != kEmailPage) return;
  DuiLib::CControlUI* button = m_controls[ctl::kBtnEmaillogin];
  if (!button || !button->IsEnabled()) return;
  const DuiLib::CControlUI* focus = m_pm.GetFocus();
  if (!focus) return;
  if (focus != button && focus != m_controls[ctl::kEditUsername] &&
      focus != m_controls[ctl::kEditPassword] && focus != m_controls[ctl::kEditExtension])
    return;
  ShowInactiveLogoutNotice(false);
  SignInWithEmail();
}
