// Single sign-on of page 7: the Continue button's state, the look-up of the company address by
// work e-mail, the request through the default browser or the embedded web sign-in host, and
// the completion the browser hands back.
#include <string>
#include <string_view>

#include "account/ResourceIds.h"
#include "account/signin/EmailAddress.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/SsoDomain.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/EditionHook.h"
#include "module/SignOnAddress.h"
#include "module/SinkRecords.h"
#include "vadorar/AppPropData.h"
#include "vadorar/CommandLine.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr int kSoResultNoCompany = 2014;
constexpr int kSoResumeNotStored = 11;
constexpr WCHAR kSoBrowserChoiceKey[] = u"com.kavo.account.sso.login.open.in.default.browser";
constexpr WCHAR kSoBrowserChoiceSection[] = u"KavoChat";

bool SoStartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

Vrel::CStringW CFTEWindowEx::ReadSsoEditText() const {
  Vrel::CStringW text;
  ReadEditText(ctl::kEditSso, text);
  return Vrel::CStringW(std::u16string(TrimmedBlanks(text.View())));
}

bool CFTEWindowEx::IsSsoEmailLookup() const { return m_bSsoDomainKnown; }

void CFTEWindowEx::ShowSsoErrorPage() {
  IYLPTAppAPI* app = App();
  UINT id = app ? GetDefaultErrorStringId(app->GetSignInState()) : 0;
  if (!id) id = GetDefaultErrorStringId(kLoginTypeSso);
  ShowPage(kErrorPage, 1);
  SetErrorText(id);
}

UINT CFTEWindowEx::GetSsoWaitingStringId() const {
  IYLPTAppAPI* app = App();
  const UINT id = app ? GetWaitingStringId(app->GetSignInState()) : 0;
  return id ? id : GetWaitingStringId(kLoginTypeSso);
}

void CFTEWindowEx::BuildSsoPage() {
  if (IYLPTAppAPI* app = App()) m_nSsoBrowserChoiceOffered = app->IsSsoBrowserChoiceOffered();
  SetVisible(ctl::kChkSsoOpenInDefaultBrowser, m_nSsoBrowserChoiceOffered != 0);
  FillSsoDomainCombo(m_strSsoDomainText, false);
  InvokeEditionHook(2, 6, 1, this);
  if (m_controls[ctl::kEditSso]) m_controls[ctl::kEditSso]->SetFocus();
  // A pre-filled address can be continued at once.
  UpdateSsoContinueButton();
}

void CFTEWindowEx::UpdateSsoContinueButton() {
  DuiLib::CControlUI* button = m_controls[ctl::kBtnContinue];
  if (!button) return;
  const Vrel::CStringW text = ReadSsoEditText();
  std::u16string_view rest = text.View();
  if (IsSsoEmailLookup()) {
    button->SetEnabled(IsValidEmailAddress(rest));
    return;
  }
  if (SoStartsWithNoCase(rest, u"https://")) rest.remove_prefix(8);
  else if (SoStartsWithNoCase(rest, u"http://")) rest.remove_prefix(7);
  button->SetEnabled(!TrimmedBlanks(rest).empty());
}

void CFTEWindowEx::OnSsoContinue() {
  if (IsSsoEmailLookup()) QuerySsoVanityUrl();
  else SignInWithSso(false, false);
}

void CFTEWindowEx::OnSsoReturnKey() {
  DuiLib::CControlUI* button = m_controls[ctl::kBtnContinue];
  if (!button || !button->IsEnabled()) return;
  const DuiLib::CControlUI* focus = m_pm.GetFocus();
  if (!focus || (focus != button && focus != m_controls[ctl::kEditSso])) return;
  OnSsoContinue();
}

void CFTEWindowEx::QuerySsoVanityUrl() {
  IYLPTAppAPI* app = App();
  if (!app || !m_controls[ctl::kEditSso]) return;
  m_nPendingMethod = kMethodSso;
  const Vrel::CStringW text = ReadSsoEditText();
  if (text.IsEmpty()) return;
  SaveSelectedDomain();
  m_strSsoDomainText = text;
  m_strLastSsoSubmitted = text;
  app->QuerySsoVanityUrl(text, m_strSsoRequestId, GetSelectedDomainKind());
  SetWaitingText(kStringConnecting);
  ShowPage(kWaitingPage, 1);
}

void CFTEWindowEx::OnSsoVanityUrlAnswer(const tagSignInNoticeRecord* answer) {
  IYLPTAppAPI* app = App();
  if (!answer || !app) return;
  // An answer to an earlier look-up, or one nobody asked for, changes nothing: the look-up
  // in flight still waits for its own.
  if (m_strSsoRequestId.IsEmpty() || answer->second != m_strSsoRequestId) return;
  m_strSsoRequestId.Empty();
  m_nPendingMethod = kMethodSso;
  if (answer->value == 0 && !answer->first.IsEmpty()) {
    app->SetSsoDomain(answer->first, GetSelectedDomainKind());
    SignInWithSso(true, false);
    ShowPage(kSsoPage, 1);
  } else if (answer->value == 0 || answer->value == kSoResultNoCompany) {
    ShowPage(kSsoPage, 1);
    ShowSsoPageMode(kSsoModeWorkEmail, true);
  } else {
    ShowPage(kErrorPage, 1);
    SetErrorText(kStringDefaultSignInError);
  }
}

void CFTEWindowEx::SignInWithSso(bool useStoredAddress, bool enforcementCheck) {
  IYLPTAppAPI* app = App();
  if (!app || !m_controls[ctl::kEditSso]) return;
  m_nPendingMethod = kMethodSso;
  const Vrel::CStringW typed = ReadSsoEditText();
  int code = kSoResumeNotStored;
  if (!m_strRememberedSsoAddress.IsEmpty() &&
      typed.CompareNoCase(m_strRememberedSsoAddress.GetString()) == 0) {
    code = app->ResumeSsoSession();
    if (code == 0) {
      SetWaitingText(kStringConnecting);
      ShowPage(kWaitingPage, 1);
      return;
    }
  }
  if (enforcementCheck) {
    const Vrel::CommandLine* line = Vrel::CommandLine::ForCurrentProcess();
    if (line && line->GetSwitchValueASCII("background") == "true") {
      ShowPage(kSsoPage, 1);
      return;
    }
  }
  if (ShowSpecialLoginError(code, false)) {
    ShowPage(kSsoPage, 1);
    return;
  }
  Vrel::CStringW address;
  if (useStoredAddress || typed.IsEmpty()) {
    app->GetSsoDomain(&address, nullptr, nullptr, nullptr, nullptr);
  } else {
    DuiLib::CDuiString edited = typed.GetString();
    edited += GetSelectedDomainSuffix().GetString();
    InvokeEditionHook(2, 50, 2, this, &edited);
    address = edited.GetData();
    // Only a plain host name may become the browser's address: a company typed with a path,
    // a query, blanks or an "@" would send the user elsewhere.
    if (!IsValidSignOnDomain(address)) {
      ShowPage(kSsoPage, 1);
      ShowSsoPageMode(kSsoModeCompanyDomain, true);
      return;
    }
    app->SetSsoDomain(address, GetSelectedDomainKind());
  }
  if (address.IsEmpty()) {
    ShowPage(kSsoPage, 1);
    return;
  }
  auto* box = As<DuiLib::CCheckBoxUI>(ctl::kChkSsoOpenInDefaultBrowser);
  const bool defaultBrowser = (box && box->GetCheck()) || m_nSsoBrowserChoiceOffered == 0;
  if (defaultBrowser) {
    // A stored address is checked the same way before a browser is sent to it.
    if (IsValidSignOnDomain(address)) {
      const Vrel::CStringW link = SignOnAddress(address, app->GetClientIdentifier());
      app->OpenWebPage(5, link);
    } else {
      ShowPage(kSsoPage, 1);
      ShowSsoPageMode(kSsoModeCompanyDomain, true);
    }
  } else {
    SetWaitingText(GetSsoWaitingStringId());
    ShowPage(kWaitingPage, 1);
    OpenEmbeddedSsoPage();
  }
  if (m_nSsoBrowserChoiceOffered != 0)
    if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
      props->SetIntProperty(kSoBrowserChoiceKey, defaultBrowser ? 1 : 0, kSoBrowserChoiceSection);
}

void CFTEWindowEx::OpenEmbeddedSsoPage() {
  if (!::IsWindow(m_hWnd) || !m_pWebHost) return;
  DestroyWebHostWindow();
  m_pWebHost->Create(m_hWnd, RECT{});
  if (!m_pWebHost->IsWindow()) return;
  FitWebHostToClient();
  ShowWebSignInHost(false);
  if (!m_pWebHost->PrepareBrowser()) {
    ShowSsoErrorPage();
    return;
  }
  m_pWebHost->ActivateBrowser();
}

void CFTEWindowEx::OnSsoCompletion(const tagStringQuad* ids) {
  IYLPTAppAPI* app = App();
  if (!ids || !app) return;
  const int code = app->CompleteSsoSignIn(ids->first, ids->second, ids->third, ids->fourth);
  if (code == 0) {
    SetWaitingText(GetSsoWaitingStringId());
    ShowPage(kWaitingPage, 1);
  } else if (ShowSpecialLoginError(code, false)) {
    ShowPage(kSsoPage, 1);
  } else {
    ShowSsoErrorPage();
  }
}
