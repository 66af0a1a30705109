// Sign-in with outside accounts (Google, Facebook and the regional WeChat, QQ and Alipay),
// joining a meeting without an account, and the sign-in method buttons and menu.
#include <algorithm>
#include <string>

#include "account/ResourceIds.h"
#include "account/signin/CrashReportProperty.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/LoginMethodMenuHelper.h"
#include "duilib/UIlib.h"
#include "host/ILoginEventReporter.h"
#include "host/ILoginFlowService.h"
#include "host/ILoginOptions.h"
#include "host/ISessionState.h"
#include "host/IWebLoginHelper.h"
#include "host/IYLPTAppAPI.h"
#include "module/MethodInvokeManager.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/ClickGuard.h"
#include "vadorar/AppPropData.h"
#include "vadorar/Convert.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr int kMxMethodFacebook = 0;
constexpr int kMxMethodGoogle = 1;
constexpr int kMxMethodWeChat = 6;
constexpr int kMxLoginTypeFacebook = 0;
constexpr int kMxLoginTypeGoogle = 2;
constexpr int kMxLoginTypePhone = 11;
constexpr int kMxLoginTypeWeChat = 21;
constexpr int kMxLoginTypeEmail = 100;
constexpr int kMxLoginTypeNone = 102;
constexpr int kMxPageKindBrowser = 5;
constexpr int kMxReportGoogle = 4;
constexpr int kMxReportOther = 2;
constexpr int kMxReportJoinSource = 2;
constexpr int kMxMenuEvent = 3;
constexpr int kMxButtonCount = 3;
// The menu opens a little left of the "more" button, under it.
constexpr int kMxMenuOffsetX = 9;
constexpr WCHAR kMxMethodImage[] =
    u"res='%s' restype='TKIMGRES' dest='8,8,24,24' highcontrast_coloradaptive='true'";
// Where the edition keeps the regional providers' application ids.
constexpr WCHAR kMxProviderSection[] = u"Edition";
constexpr const WCHAR* kMxProviderIdKeys[] = {u"WeChatAppId", u"QQAppId", u"AlipayAppId"};

struct MethodRow {
  int kind;
  const WCHAR* icon;
  UINT label;
  const WCHAR* property;
  const WCHAR* word;
};
constexpr MethodRow kMxMethods[] = {
    {.kind = CFTEWindowEx::kMethodKindSso,
     .icon = kImageMethodSso,
     .label = kStringSso,
     .property = u"UI_LoginWithSSO",
     .word = u" LoginWithSSO"},
    {.kind = CFTEWindowEx::kMethodKindGoogle,
     .icon = kImageMethodGoogle,
     .label = kStringGoogle,
     .property = u"UI_LoginWithGG",
     .word = u" LoginWithGG"},
    {.kind = CFTEWindowEx::kMethodKindFacebook,
     .icon = kImageMethodFacebook,
     .label = kStringFacebook,
     .property = u"UI_LoginWithFB",
     .word = u" LoginWithFB"},
    {.kind = CFTEWindowEx::kMethodKindWeChat,
     .icon = kImageMethodWeChat,
     .label = kStringWeChat,
     .property = u"UI_LoginWithWechat",
     .word = u" LoginWithWechat"},
    {.kind = CFTEWindowEx::kMethodKindQQ,
     .icon = kImageMethodQQ,
     .label = kStringQQ,
     .property = u"UI_LoginWithQQ",
     .word = u" LoginWithQQ"},
    {.kind = CFTEWindowEx::kMethodKindAlipay,
     .icon = kImageMethodAlipay,
     .label = kStringAlipay,
     .property = u"UI_LoginWithAlipay",
     .word = u" LoginWithAlipay"},
    {.kind = CFTEWindowEx::kMethodKindMore,
     .icon = kImageMethodMore,
     .label = kStringMoreMethods,
     .property = nullptr,
     .word = nullptr},
};

const MethodRow* MxFindMethod(int kind) {
  for (const MethodRow& row : kMxMethods)
    if (row.kind == kind) return &row;
  return nullptr;
}

// Only a web address goes to the browser: the helper's answer is outside input.
bool MxIsWebAddress(const Vrel::CStringW& address) {
  const std::u16string_view text(address.GetString(), address.GetLength());
  for (std::u16string_view scheme :
       {std::u16string_view(u"https://"), std::u16string_view(u"http://")}) {
    if (text.size() <= scheme.size()) continue;
    bool same = true;
    for (size_t i = 0; i < scheme.size() && same; ++i) {
      char16_t c = text[i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      same = c == scheme[i];
    }
    if (same) return true;
  }
  return false;
}

Vrel::CStringW MxProviderApplicationId(int index) {
  Vrel::CStringW id;
  if (index < 0 || index > 2) return id;
  if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
    props->GetProperty(kMxProviderIdKeys[index], id, kMxProviderSection, 0, 0);
  return id;
}

bool MxIsEmpty(const Vrel::CStringW& text) { return text.IsEmpty(); }

}  // namespace

// ---- outside accounts -------------------------------------------------------------------

void CFTEWindowEx::StartGoogleSignIn() {
  SignInWithGoogle();
  if (IYLPTAppAPI* app = App())
    if (ILoginEventReporter* reporter = app->GetLoginEventReporter())
      reporter->ReportEvent(kMxReportGoogle, u"");
}

void CFTEWindowEx::StartFacebookSignIn() {
  SignInWithFacebook();
  if (IYLPTAppAPI* app = App())
    if (ILoginEventReporter* reporter = app->GetLoginEventReporter())
      reporter->ReportEvent(kMxReportOther, u"");
}

void CFTEWindowEx::StartWeChatSignIn() {
  SignInWithRegionalAccount(0);
  if (IYLPTAppAPI* app = App())
    if (ILoginEventReporter* reporter = app->GetLoginEventReporter())
      reporter->ReportEvent(kMxReportOther, u"");
}

void CFTEWindowEx::StartQQSignIn() {
  SignInWithRegionalAccount(1);
  if (IYLPTAppAPI* app = App())
    if (ILoginEventReporter* reporter = app->GetLoginEventReporter())
      reporter->ReportEvent(kMxReportOther, u"");
}

void CFTEWindowEx::StartAlipaySignIn() {
  SignInWithRegionalAccount(2);
  if (IYLPTAppAPI* app = App())
    if (ILoginEventReporter* reporter = app->GetLoginEventReporter())
      reporter->ReportEvent(kMxReportOther, u"");
}

void CFTEWindowEx::OpenProviderAddress(const std::string& address) {
  IYLPTAppAPI* app = App();
  if (!app) return;
  const Vrel::CStringW wide = Vrel::A2W_UTF8(address);
  if (MxIsWebAddress(wide)) app->OpenWebPage(kMxPageKindBrowser, wide);
}

void CFTEWindowEx::OpenProviderPageAfterRefusal(int answer, int loginType,
                                                const WCHAR* applicationId) {
  if (ShowSpecialLoginError(answer, false)) {
    ShowPage(GetReturnPage(), 1);
    return;
  }
  IYLPTAppAPI* app = App();
  IWebLoginHelper* helper = app ? app->GetWebLoginHelper() : nullptr;
  if (!helper) return;
  std::string address;
  bool known = false;
  if (loginType == kMxLoginTypeGoogle) known = helper->GetGoogleLoginUrl(address, 1);
  else if (loginType == kMxLoginTypeFacebook) known = helper->GetFacebookLoginUrl(address, 1);
  else known = helper->GetThirdPartyLoginUrl(loginType, address, applicationId);
  if (known) OpenProviderAddress(address);
}

void CFTEWindowEx::SignInWithGoogle() {
  IYLPTAppAPI* app = App();
  if (!::IsWindow(m_hWnd) || !app) return;
  m_nPendingMethod = kMxMethodGoogle;
  const int answer = app->StartGoogleLogin(0, 0);
  if (answer == 0) {
    SetWaitingText(kStringWaitingGoogle);
    ShowPage(kWaitingPage, 1);
    return;
  }
  OpenProviderPageAfterRefusal(answer, kMxLoginTypeGoogle, nullptr);
}

void CFTEWindowEx::SignInWithFacebook() {
  IYLPTAppAPI* app = App();
  if (!::IsWindow(m_hWnd) || !app) return;
  m_nPendingMethod = kMxMethodFacebook;
  const int answer = app->StartFacebookLogin(0, 0);
  if (answer == 0) {
    SetWaitingText(kStringWaitingFacebook);
    ShowPage(kWaitingPage, 1);
    return;
  }
  OpenProviderPageAfterRefusal(answer, kMxLoginTypeFacebook, nullptr);
}

void CFTEWindowEx::SignInWithRegionalAccount(int index) {
  IYLPTAppAPI* app = App();
  if (!::IsWindow(m_hWnd) || !app || index < 0 || index > 2) return;
  const int loginType = kMxLoginTypeWeChat + index;
  m_nPendingMethod = kMxMethodWeChat + index;
  const Vrel::CStringW applicationId = MxProviderApplicationId(index);
  const int answer = app->LoginByType(loginType);
  if (answer == 0) {
    SetWaitingText(kStringConnecting);
    ShowPage(kWaitingPage, 1);
    return;
  }
  OpenProviderPageAfterRefusal(answer, loginType, applicationId);
}

void CFTEWindowEx::ShowProviderError() {
  ShowPage(kErrorPage, 1);
  SetErrorText(kStringProviderSignInFailed);
}

void CFTEWindowEx::OnCompletionAnswer(int answer, UINT waitingText) {
  if (answer == 0) {
    SetWaitingText(waitingText);
    ShowPage(kWaitingPage, 1);
  } else if (!ShowSpecialLoginError(answer, false)) {
    ShowDefaultErrorPage();
  }
}

void CFTEWindowEx::OnFacebookAnswer(const tagSignInProgressRecord& record) {
  IYLPTAppAPI* app = App();
  if (!app) return;
  const int type = app->GetSignInState();
  if (type != kMxLoginTypeFacebook && type != kMxLoginTypeNone) return;
  if (record.valueB != 0 || !MxIsEmpty(record.second)) {
    ShowProviderError();
    return;
  }
  Vrel::CStringW dropped;
  OnCompletionAnswer(app->CompleteFacebookSignIn(dropped, record.first, record.valueA, 0),
                     kStringWaitingFacebook);
}

void CFTEWindowEx::OnGoogleAnswer(int error, const WCHAR* errorText, const WCHAR* token,
                                  const tagSignInAccountEvent* account) {
  IYLPTAppAPI* app = App();
  if (!app) return;
  const int type = app->GetSignInState();
  if (type != kMxLoginTypeGoogle && type != kMxLoginTypeNone) return;
  if (error != 0 || (errorText && *errorText)) {
    ShowProviderError();
    return;
  }
  int answer = 0;
  if (account) {
    tagGoogleSignInRecord record;
    record.first = account->first;
    record.second = account->second;
    answer = app->CompleteGoogleSignInEx(record, 0);
  } else {
    answer = app->CompleteGoogleSignIn(token ? token : u"", 0);
  }
  OnCompletionAnswer(answer, kStringWaitingGoogle);
}

// ---- joining without an account --------------------------------------------------------

void CFTEWindowEx::JoinMeeting() {
  if (m_controls[ctl::kBtnJoinmeeting]) m_controls[ctl::kBtnJoinmeeting]->SetEnabled(false);
  if (IYLPTAppAPI* app = App())
    if (ILoginEventReporter* reporter = app->GetLoginEventReporter())
      reporter->ReportJoin(kMxReportJoinSource, u"From Login window button");
  if (CYLPTUI* ui = GetYLPTUI()) ui->StartJoinMeeting();
}

// ---- the method list, buttons and menu --------------------------------------------------

void CFTEWindowEx::BuildLoginMethods() {
  m_loginMethods.clear();
  IYLPTAppAPI* app = App();
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  if (!options) return;
  std::vector<int> kinds;
  if (m_bRegionalLayout) {
    if (!m_bWeChatSignInDisabled) kinds.push_back(kMethodKindWeChat);
    if (!m_bQQSignInDisabled) kinds.push_back(kMethodKindQQ);
    if (!m_bAlipaySignInDisabled) kinds.push_back(kMethodKindAlipay);
  }
  if (!options->IsSsoSignInDisabled()) kinds.push_back(kMethodKindSso);
  if (!options->IsGoogleSignInDisabled()) kinds.push_back(kMethodKindGoogle);
  if (!options->IsFacebookSignInDisabled()) kinds.push_back(kMethodKindFacebook);
  if (kinds.size() > kMxButtonCount) kinds.insert(kinds.begin() + 2, kMethodKindMore);
  for (int kind : kinds) {
    const MethodRow* row = MxFindMethod(kind);
    tagLoginMethodEntry entry;
    entry.kind = kind;
    entry.icon = row->icon;
    entry.label = Res(row->label);
    m_loginMethods.push_back(entry);
  }
}

void CFTEWindowEx::LayoutLoginMethodButtons() {
  const ctl::Id buttons[kMxButtonCount] = {ctl::kBtnLoginwithSSO, ctl::kBtnLoginwithgoogle,
                                           ctl::kBtnLoginwithfacebook};
  if (!m_controls[ctl::kThirdPanelTopCtrlSpace] || !m_controls[ctl::kThirdPanelBottomCtrlSpace])
    return;
  for (ctl::Id id : buttons)
    if (!m_controls[id]) return;
  const size_t n = m_loginMethods.size();
  for (size_t i = 0; i < kMxButtonCount; ++i) SetVisible(buttons[i], n >= i + 1);
  SetVisible(ctl::kThirdPanelTopCtrlSpace, n == 1);
  SetVisible(ctl::kThirdPanelBottomCtrlSpace, n == 1);
  for (size_t i = 0; i < std::min<size_t>(n, kMxButtonCount); ++i) {
    auto* button = As<DuiLib::CButtonUI>(buttons[i]);
    const tagLoginMethodEntry& entry = m_loginMethods[i];
    button->SetTag(static_cast<UINT_PTR>(entry.kind));
    WCHAR image[512] = {};
    swprintf(image, 512, kMxMethodImage, entry.icon.GetString());
    button->SetForeImage(image);
    button->SetText(entry.label);
  }
  LayoutMethodErrorSpace();
}

void CFTEWindowEx::OnLoginMethodButton(DuiLib::CControlUI* button) {
  if (!button || Skarn::ButtonJustClicked()) return;
  const int kind = static_cast<int>(button->GetTag());
  if (kind != kMethodKindMore) {
    StartLoginMethod(kind);
    return;
  }
  if (m_loginMethods.size() <= kMxButtonCount) return;
  const std::vector<tagLoginMethodEntry> rest(m_loginMethods.begin() + kMxButtonCount,
                                              m_loginMethods.end());
  const RECT& pos = button->GetPos();
  POINT anchor = {pos.left - m_pm.ToPixel(kMxMenuOffsetX), pos.bottom};
  ::ClientToScreen(m_pm.GetPaintWindow(), &anchor);
  CLoginMethodMenuHelper::GetInstance()->Show(anchor, rest, m_hWnd);
}

void CFTEWindowEx::StartLoginMethod(int kind) {
  const MethodRow* row = MxFindMethod(kind);
  if (!row || !row->property) return;
  const Vrel::CStringW value = CrashReportTimeStamp() + row->word;
  AddCrashReportProperty(row->property, value.GetString());
  switch (kind) {
    case kMethodKindSso: ShowPage(kSsoPage, 1); break;
    case kMethodKindGoogle: StartGoogleSignIn(); break;
    case kMethodKindFacebook: StartFacebookSignIn(); break;
    case kMethodKindWeChat: StartWeChatSignIn(); break;
    case kMethodKindQQ: StartQQSignIn(); break;
    case kMethodKindAlipay: StartAlipaySignIn(); break;
    default: break;
  }
}

// ---- reopening and completing by login type ---------------------------------------------

void CFTEWindowEx::OnReopenLoginType(int loginType) {
  IYLPTAppAPI* app = App();
  IWebLoginHelper* helper = app ? app->GetWebLoginHelper() : nullptr;
  ILoginOptions* options = app ? app->GetLoginOptions() : nullptr;
  std::string address;
  switch (loginType) {
    case kMxLoginTypeFacebook:
    case kMxLoginTypeGoogle: {
      ShowPage(GetReturnPage(), 1);
      if (!helper || !options) break;
      bool known = false;
      if (loginType == kMxLoginTypeGoogle && !options->IsGoogleSignInDisabled())
        known = helper->GetGoogleLoginUrl(address, 1);
      if (loginType == kMxLoginTypeFacebook && !options->IsFacebookSignInDisabled())
        known = helper->GetFacebookLoginUrl(address, 1);
      if (known) OpenProviderAddress(address);
      break;
    }
    case kMxLoginTypePhone:
    case kMxLoginTypeEmail:
      ShowPage(GetSignInPage(), 1);
      m_bWritingPassword = true;
      for (ctl::Id id : {ctl::kEditUsername, ctl::kEditPassword})
        if (m_controls[id]) m_controls[id]->SetText(u"");
      m_bWritingPassword = false;
      if (m_controls[ctl::kEditUsername]) m_controls[ctl::kEditUsername]->SetFocus();
      break;
    case kMxLoginTypeWeChat:
    case kMxLoginTypeWeChat + 1:
    case kMxLoginTypeWeChat + 2:
      ShowPage(GetReturnPage(), 1);
      if (helper && helper->GetThirdPartyLoginUrl(loginType, address, u""))
        OpenProviderAddress(address);
      break;
    case kLoginTypeSso:
      ShowPage(GetReturnPage(), 1);
      if (options && !options->IsSsoSignInDisabled()) ShowPage(kSsoPage, 1);
      break;
    default: break;
  }
}

void CFTEWindowEx::OnRegionalSignInRecord(const tagAppSignInResult& record) {
  IYLPTAppAPI* app = App();
  if (!app) return;
  const int type = app->GetSignInState();
  const bool regional = type >= kMxLoginTypeWeChat && type <= kMxLoginTypeWeChat + 2;
  if (!regional && type != kMxLoginTypeNone) return;
  if (record.valueB != 0 || !record.third.IsEmpty()) {
    ShowPage(kErrorPage, 1);
    SetErrorText(kStringProviderSignInFailed);
    return;
  }
  ILoginFlowService* flow = app->GetLoginFlowService();
  if (!flow) return;
  tagRegionalSignInRequest request;
  request.code = record.fourth;
  request.flag = 1;
  request.state = record.second;
  const Vrel::CStringA narrow = Vrel::W2A_UTF8(record.first);
  request.authCode.assign(narrow.GetString(), narrow.GetLength());
  request.loginType = record.code;
  const int answer = flow->CompleteRegionalSignIn(request);
  if (answer == 0) {
    SetWaitingText(kStringConnecting);
    ShowPage(kWaitingPage, 1);
  } else if (!ShowSpecialLoginError(answer, false)) {
    ShowPage(kErrorPage, 1);
    SetErrorText(GetDefaultErrorStringId(type));
  }
}

bool CFTEWindowEx::OnMethodHubNotify(UINT id, WPARAM value1, LPARAM value2) {
  (void)value2;
  switch (id) {
    case kNotifyStartFacebookSignIn: {
      IYLPTAppAPI* app = App();
      ISessionState* session = app ? app->GetSessionState() : nullptr;
      if (!session || session->IsSigningIn() || session->IsSignedIn()) return true;
      ::BringWindowToTop(m_hWnd);
      SignInWithFacebook();
      return true;
    }
    case kNotifySignInProgressRecord:
      if (const tagSignInProgressRecord* record = HubValue1<kNotifySignInProgressRecord>(value1))
        OnFacebookAnswer(*record);
      return true;
    case kNotifySignInStringEvent:
      if (const tagSignInStringEvent* record = HubValue1<kNotifySignInStringEvent>(value1))
        OnGoogleAnswer(record->value, record->second, record->first, nullptr);
      return true;
    case kNotifySignInAccountEvent:
      if (const tagSignInAccountEvent* record = HubValue1<kNotifySignInAccountEvent>(value1))
        OnGoogleAnswer(record->value, record->third, nullptr, record);
      return true;
    case kNotifyEntryState: OnReopenLoginType(HubValue1<kNotifyEntryState>(value1)); return true;
    case kNotifySignInResultRecord:
      if (const tagSignInResultRecord* record = HubValue1<kNotifySignInResultRecord>(value1))
        OnRegionalSignInRecord(*record);
      return true;
    default: return false;
  }
}
