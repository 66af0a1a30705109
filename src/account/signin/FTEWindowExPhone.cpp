// Phone-number sign-in: the regional flags, page 8 with its SMS code and countdown, the
// phone submissions, and the refusals the module object passes on.
#include <string>

#include "account/ResourceIds.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/SsoDomain.h"
#include "duilib/UIlib.h"
#include "host/ILoginOptions.h"
#include "host/IYLPTAppAPI.h"
#include "host/PhoneLoginRequest.h"
#include "module/EditionHook.h"
#include "module/YLPTUI.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/Policy.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr GEOID kPhRegionalGeo = 45;
constexpr int kPhMethodPhoneCode = 5;
constexpr int kPhSettingRememberMe = 274;
constexpr WCHAR kPhCountryCode[] = u"86";
constexpr int kPhCodeLength = 6;
constexpr int kPhCountdownTicks = 60;
constexpr UINT kPhCountdownTickMs = 1000;
constexpr int kPhResultCodeInvalidNumber = 3086;
constexpr int kPhResultCodeTooSoon = 3088;
constexpr int kPhResultSsoOnly = 6005;

// Shared by every sign-in window of the process, so a new window does not restart it.
int g_phCodeCountdown = 0;

bool PhIsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

size_t PhLengthWithoutBlanks(std::u16string_view text) {
  size_t n = 0;
  for (char16_t c : text)
    if (!PhIsBlank(c)) ++n;
  return n;
}

bool PhOnlySsoLeft(ILoginOptions* options) {
  return options && !options->IsSsoSignInDisabled() && options->IsGoogleSignInDisabled() &&
         options->IsFacebookSignInDisabled();
}

}  // namespace

void CFTEWindowEx::InitRegionalFlags() {
  CYLPTUI* ui = GetYLPTUI();
  m_bRegionalLayout = ui && ui->GetRegion() == kPhRegionalGeo;
  IYLPTAppAPI* app = App();
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  m_bPhoneSignInDisabled = !options || options->IsPhoneSignInDisabled();
  m_bWeChatSignInDisabled = !options || options->IsWeChatSignInDisabled();
  m_bQQSignInDisabled = true;
  m_bAlipaySignInDisabled = !options || options->IsAlipaySignInDisabled();
}

void CFTEWindowEx::EmptyInputs() {
  m_bWritingPassword = true;
  for (ctl::Id id : {ctl::kEditUsername, ctl::kEditPassword, ctl::kEditVerficode})
    if (m_controls[id]) m_controls[id]->SetText(u"");
  m_bWritingPassword = false;
}

void CFTEWindowEx::BuildPhonePage() {
  BuildSignInPanel();
  SetVisible(ctl::kLbPhoneemailLogin, IsPhoneSignInOffered());
  SetVisible(ctl::kLbPhonemessageLogin, false);
  SetVisible(ctl::kLbLogininputLinkfogetpwd, false);
  SetVisible(ctl::kLbLogininputLinksendverifycode, true);
  if (auto* user = As<DuiLib::CRichEditUI>(ctl::kEditUsername)) {
    user->SetPromptText(Res(kStringPhonePrompt));
    user->SetFloatingLabel(Res(kStringPhoneLabel));
    if (DuiLib::CAccProxyObject* acc = user->GetAccProxyObject())
      acc->SetDisplayName(Res(kStringPhoneLabel));
    if (m_controls[ctl::kLbCountryCode]) {
      m_controls[ctl::kLbCountryCode]->SetVisible(true);
      user->SetAttribute(u"inset", u"42,14,5,4");
    }
    user->SetFocus();
  }
  SetVisible(ctl::kEditPassword, false);
  SetVisible(ctl::kEditVerficode, true);
  SetVisible(ctl::kBtnLoginback, true);
  IYLPTAppAPI* app = App();
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  ApplyPrivacyRow(options && options->IsEmailSignInDisabled());
  SetInputErrorState(false);
  UpdateSignInButton();
}

void CFTEWindowEx::UpdatePhonePageButton(DuiLib::CControlUI* button) {
  Vrel::CStringW number;
  Vrel::CStringW code;
  ReadEditText(ctl::kEditUsername, number);
  ReadEditText(ctl::kEditVerficode, code);
  const std::u16string_view phone =
      TrimmedBlanks(std::u16string_view(number.GetString(), number.GetLength()));
  const std::u16string_view typed =
      TrimmedBlanks(std::u16string_view(code.GetString(), code.GetLength()));
  const bool valid = IsValidMobileNumber(phone);
  button->SetEnabled(!phone.empty() && !typed.empty() && valid &&
                     PhLengthWithoutBlanks(typed) == kPhCodeLength);
  auto* link = As<DuiLib::CLabelUI>(ctl::kLbLogininputLinksendverifycode);
  if (!link) return;
  if (link->IsShowHtml()) {
    link->SetText(Res(valid ? kStringSendCodeLink : kStringSendCodePlain));
    const UINT_PTR tag = link->GetTag();
    if (tag == kStringResendCodeLink || tag == kStringResendCodeInvalid) {
      link->SetTag(0);
      link->NeedParentUpdate();
    }
  }
  link->SetEnabled(valid && !m_codeCountdownTimer.IsRunning());
}

bool CFTEWindowEx::CheckPhoneNumberForCode() {
  IYLPTAppAPI* app = App();
  if (!m_controls[ctl::kEditUsername] || !app) return false;
  Vrel::CStringW number;
  ReadEditText(ctl::kEditUsername, number);
  const std::u16string phone(
      TrimmedBlanks(std::u16string_view(number.GetString(), number.GetLength())));
  if (app->RequestPhoneVerificationCode(kPhCountryCode, phone.c_str()) != 0) {
    ShowLoginError(Res(kStringCodeNotSent), false, nullptr);
    return false;
  }
  return true;
}

void CFTEWindowEx::OnPhoneCodeResult(int result) {
  SetEditErrorState(m_controls[ctl::kEditUsername], false);
  switch (result) {
    case 0: break;
    case kPhResultCodeInvalidNumber:
      ShowLoginError(Res(kStringPhoneInvalid), false, nullptr);
      SetEditErrorState(m_controls[ctl::kEditUsername], true);
      break;
    case kPhResultCodeTooSoon: ShowLoginError(Res(kStringCodeTooSoon), false, nullptr); break;
    default: ShowLoginError(Res(kStringCodeNotSent), false, nullptr); break;
  }
}

void CFTEWindowEx::OnSendCodeLink() {
  SetEditErrorState(m_controls[ctl::kEditVerficode], false);
  HideLoginError();
  if (!CheckPhoneNumberForCode()) return;
  if (auto* link = As<DuiLib::CLabelUI>(ctl::kLbLogininputLinksendverifycode)) {
    link->SetEnabled(false);
    link->SetShowHtml(false);
    WCHAR text[128] = {};
    swprintf(text, 128, Res(kStringResendCodeCountdown), kPhCountdownTicks);
    link->SetText(text);
  }
  if (m_controls[ctl::kEditVerficode]) m_controls[ctl::kEditVerficode]->SetFocus();
  m_codeCountdownTimer.Start(kPhCountdownTickMs, this, true);
}

void CFTEWindowEx::OnCodeCountdownTick() {
  auto* link = As<DuiLib::CLabelUI>(ctl::kLbLogininputLinksendverifycode);
  ++g_phCodeCountdown;
  if (g_phCodeCountdown < kPhCountdownTicks) {
    if (link) {
      WCHAR text[128] = {};
      swprintf(text, 128, Res(kStringResendCodeCountdown), kPhCountdownTicks - g_phCodeCountdown);
      link->SetText(text);
    }
    return;
  }
  g_phCodeCountdown = 0;
  m_codeCountdownTimer.Stop();
  if (!link) return;
  Vrel::CStringW number;
  ReadEditText(ctl::kEditUsername, number);
  const bool valid = IsValidMobileNumber(
      TrimmedBlanks(std::u16string_view(number.GetString(), number.GetLength())));
  const UINT id = valid ? kStringResendCodeLink : kStringResendCodeInvalid;
  link->SetShowHtml(true);
  link->SetText(Res(id));
  link->SetEnabled(valid);
  link->SetTag(id);
  link->NeedParentUpdate();
}

void CFTEWindowEx::SignInWithPhoneCode() {
  m_nPendingMethod = kPhMethodPhoneCode;
  auto* box = As<DuiLib::CCheckBoxUI>(ctl::kChkRememberme);
  if (!m_controls[ctl::kEditUsername] || !m_controls[ctl::kEditVerficode] ||
      !m_controls[ctl::kLbLoginError] || !box)
    return;
  Vrel::CStringW number;
  Vrel::CStringW code;
  ReadEditText(ctl::kEditUsername, number);
  ReadEditText(ctl::kEditVerficode, code);
  const std::u16string_view phone =
      TrimmedBlanks(std::u16string_view(number.GetString(), number.GetLength()));
  const std::u16string_view typed =
      TrimmedBlanks(std::u16string_view(code.GetString(), code.GetLength()));
  if (phone.empty() || typed.empty()) return;
  HideLoginError();
  IYLPTAppAPI* app = App();
  if (!app) return;
  const bool remember = box->GetCheck();
  if (box->IsEnabled())
    Vrel::UpdateUserSettingAsBoolean(kPhSettingRememberMe, remember, 1, nullptr);
  PhoneLoginRequest request;
  request.rememberMe = remember ? 1 : 0;
  request.code = pt::Utf16ToUtf8(typed);
  request.phoneNumber = Vrel::CStringW(std::u16string(phone).c_str());
  request.countryCode = kPhCountryCode;
  const int answer = app->LoginWithPhoneNumber(request);
  request.Wipe();
  WipeBytes(code.GetBuffer(), code.GetLength() * sizeof(WCHAR));
  if (answer == 0) {
    SetWaitingText(kStringConnecting);
    ShowPage(kWaitingPage, 1);
  } else if (answer == kPhResultSsoOnly && PhOnlySsoLeft(app->GetLoginOptions())) {
    ShowPage(kSsoPage, 1);
  } else if (!ShowSpecialLoginError(answer, false)) {
    ShowPage(kPhonePage, 1);
    SetInputErrorState(true);
    UpdateSignInButton();
  }
}

void CFTEWindowEx::OnPhoneReturnKey() {
  DuiLib::CControlUI* button = m_controls[ctl::kBtnEmaillogin];
  if (!button || !button->IsEnabled()) return;
  const DuiLib::CControlUI* focus = m_pm.GetFocus();
  if (!focus || (focus != button && focus != m_controls[ctl::kEditUsername] &&
                 focus != m_controls[ctl::kEditVerficode]))
    return;
  ShowInactiveLogoutNotice(false);
  SignInWithPhoneCode();
}

void CFTEWindowEx::ShowSignInLinkError(const WCHAR* address) {
  if (!::IsWindow(m_hWnd)) return;
  // Only a web address is kept: the error's link opens nothing else.
  const std::u16string_view given(address ? address : u"");
  const auto startsWith = [&](std::u16string_view prefix) {
    if (given.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if ((given[i] >= u'A' && given[i] <= u'Z' ? given[i] + 32 : given[i]) != prefix[i])
        return false;
    return true;
  };
  m_strErrorLinkAddress.Empty();
  if (startsWith(u"http://") || startsWith(u"https://"))
    m_strErrorLinkAddress = std::u16string(given).c_str();
  ShowPage(GetSignInPage(), 1);
  ShowLoginError(Res(kStringSignInLinkError), true, Res(kStringSignInLinkErrorSpoken));
  SetInputErrorState(true);
  Skarn::ActiveWindowToTop(m_hWnd, TRUE);
}

void CFTEWindowEx::SetUserNameText(const WCHAR* text) {
  if (DuiLib::CControlUI* user = m_controls[ctl::kEditUsername]) user->SetText(text ? text : u"");
}

void CFTEWindowEx::LayoutSignInRow() {
  DuiLib::CControlUI* row = m_controls[ctl::kHlayoutLogin];
  auto* box = As<DuiLib::CCheckBoxUI>(ctl::kChkRememberme);
  DuiLib::CControlUI* button = m_controls[ctl::kBtnEmaillogin];
  if (!HasPaintManager() || !row || !box || !button) return;
  RECT limit = {0, 0, 9999, 9999};
  const SIZE size = DuiLib::CRenderEngine::NewGetTextSize(
      m_pm.GetPaintDC(), &m_pm, box->GetText(), box->GetFont(), box->GetTextStyle(), limit);
  const RECT pad = box->GetTextPadding(true);
  const int text = size.cx + pad.left + pad.right;
  const int room =
      DuiLib::RectWidth(row->GetPos()) - m_pm.ToPixel(6) - DuiLib::RectWidth(button->GetPos());
  RECT focus = box->GetFocusPadding();
  if (text > room) {
    focus.top = 0;
    focus.bottom = 0;
    box->SetAttribute(u"align", u"left,multiline");
  } else {
    focus.top = m_pm.ToPixel(6);
    focus.bottom = m_pm.ToPixel(4);
    box->SetAttribute(u"align", u"left,singleline");
  }
  box->SetFocusPadding(focus);
  const int wanted = text + m_pm.ToPixel(6);
  box->SetFixedWidth(wanted <= room ? wanted : room, true);
  for (ctl::Id id : {ctl::kPanelOrDivider, ctl::kPanelLogin3rd}) {
    DuiLib::CControlUI* panel = m_controls[id];
    DuiLib::CControlUI* parent = panel ? panel->GetParent() : nullptr;
    if (!panel || !panel->IsVisible() || !parent) continue;
    RECT padding = panel->GetPadding();
    padding.bottom = parent->GetPos().bottom - button->GetPos().bottom;
    panel->SetPadding(padding);
  }
  LayoutMethodErrorSpace();
}

// With a single other sign-in method the method panel sits beside the inputs, so the line
// under them (the sign-in error, else the inactivity notice) is matched by a spacer in the
// panel, whose own gaps close up meanwhile.
void CFTEWindowEx::LayoutMethodErrorSpace() {
  DuiLib::CControlUI* error = m_controls[ctl::kLbLoginError];
  DuiLib::CControlUI* notice = m_controls[ctl::kLbInactiveLogout];
  DuiLib::CControlUI* spacer = m_controls[ctl::kThirdPanelErrorCtrlSpace];
  DuiLib::CControlUI* methods = m_controls[ctl::kPanelLogin3rd];
  auto lineHeight = [](DuiLib::CControlUI* line) {
    const RECT pad = line->GetPadding();
    return line->GetFixedHeight(true) + pad.top + pad.bottom;
  };
  int height = -1;
  if (error && notice && spacer && m_loginMethods.size() == 1) {
    if (error->IsVisible()) height = lineHeight(error);
    else if (notice->IsVisible()) height = lineHeight(notice) - m_pm.ToPixel(4);
  }
  if (height >= 0) {
    spacer->SetFixedHeight(height, true);
    spacer->SetVisible(true);
  } else if (spacer) {
    spacer->SetVisible(false);
  }
  if (methods) methods->SetAttribute(u"childpadding", height >= 0 ? u"0" : u"20");
}
