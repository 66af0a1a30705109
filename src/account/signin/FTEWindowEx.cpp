// The sign-in window's frame: construction, the page table, window messages, the dispatch of
// control notifications and link clicks, hub notifications and the announcement timer.
#include "account/signin/FTEWindowEx.h"

#include <string>

#include "account/ResourceIds.h"
#include "account/signin/ButtonUIWithMiddleDot.h"
#include "account/signin/CrashReportProperty.h"
#include "account/signin/CustomizeLabelModeRichEditUI.h"
#include "account/signin/MFAAuthMethodMenuHelper.h"
#include "account/signin/RichEditUIWithSingleCharNode.h"
#include "duilib/UIlib.h"
#include "host/IEmbeddedBrowserEvent.h"
#include "host/ILoginEventReporter.h"
#include "host/ILoginOptions.h"
#include "host/IMeetingItemMgr.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "module/EditionHook.h"
#include "module/NotificationIds.h"
#include "module/ShortcutMgr.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "skarn/LoadResString.h"
#include "skarn/AccHelper.h"
#include "skarn/AnimateWaitingImg.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/Policy.h"
#include "vadorar/Version.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr WCHAR kSignInWindowProperty[] = u"KAVOIMWND";
constexpr int kPolicyRememberMe = 274;
constexpr WPARAM kPowerSuspend = 4;
// The subsystem's waiting picture, turned a step at each tick of the spinner.
constexpr WCHAR kSignInSpinnerImage[] =
    u"res='g_waiting.svg|x1.33|r%d' halign='center' valign='center' restype='tkimgres' "
    u"highcontrast_coloradaptive='true'";

constexpr ctl::Id kPanelIds[CFTEWindowEx::kPanelCount] = {
    ctl::kPanelLoginstart, ctl::kPanelLoginbk,         ctl::kPanelSso,
    ctl::kPanelWaiting,    ctl::kPanelAgeVerification, ctl::kPanelMfaAuthenApp,
};

// Panel and size (logical pixels; 0: the window keeps its size) of each page. The web
// sign-in pages 1 to 3 cover the window with the embedded host and show no panel.
struct PageRow {
  int panel;
  int width;
  int height;
};
constexpr PageRow kPages[CFTEWindowEx::kLastPage + 1] = {
    {CFTEWindowEx::kPanelStart, 600, 400},   {CFTEWindowEx::kPanelCount, 650, 520},
    {CFTEWindowEx::kPanelCount, 650, 650},   {CFTEWindowEx::kPanelCount, 700, 450},
    {CFTEWindowEx::kPanelSignIn, 600, 400},  {CFTEWindowEx::kPanelWaiting, 600, 400},
    {CFTEWindowEx::kPanelWaiting, 600, 400}, {CFTEWindowEx::kPanelSso, 600, 400},
    {CFTEWindowEx::kPanelSignIn, 0, 0},      {CFTEWindowEx::kPanelAge, 0, 0},
    {CFTEWindowEx::kPanelMfa, 0, 0},         {CFTEWindowEx::kPanelMfa, 0, 0},
    {CFTEWindowEx::kPanelMfa, 0, 0},         {CFTEWindowEx::kPanelMfa, 0, 0},
};

// The clicks that record a crash-report property, with its name and word.
struct ClickRow {
  ctl::Id id;
  const WCHAR* property;
  const WCHAR* word;
};
constexpr ClickRow kClickRows[] = {
    {ctl::kBtnJoinmeeting, u"UI_Join", u"Join"},
    {ctl::kBtnStartlogin, u"UI_Host", u"Host"},
    {ctl::kBtnEmaillogin, u"LoginWithEmail", u"LoginWithEmail"},
    {ctl::kBtnLoginback, u"UI_Start", u"Start"},
    {ctl::kBtnWaitingback, u"UI_Goback", u"GoBack"},
    {ctl::kBtnContinue, u"UI_SSOContinue", u"SSOContinue"},
};

}  // namespace

CFTEWindowEx::CFTEWindowEx() {
  ResetControlPointers();
  InitRegionalFlags();
  BuildLoginMethods();
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kSignInWindowHubIds) hub->AddHandler(id, this);
}

// Leaving the hub is the handler base's own work.
CFTEWindowEx::~CFTEWindowEx() {
  m_announcementTimer.Stop();
  m_codeCountdownTimer.Stop();
  m_ssoDelayTimer.Stop();
  m_mfaCountdownTimer.Stop();
  if (m_hFont) ::DeleteObject(m_hFont);
  m_strPendingPassword.Clear();
}

LPCTSTR CFTEWindowEx::GetWindowClassName() const { return u"TKFTEWndClass"; }

UINT CFTEWindowEx::GetSkinRes() { return kLayoutSignInWindow; }

LPCWSTR CFTEWindowEx::Res(UINT id) { return Skarn::LoadResStringEx(id); }

IYLPTAppAPI* CFTEWindowEx::App() const {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetAppAPI() : nullptr;
}

DuiLib::CControlUI* CFTEWindowEx::CreateControl(LPCTSTR pstrClass) {
  if (DuiLib::CompareNoCase(pstrClass, u"ButtonUIWithMiddleDot") == 0)
    return new CButtonUIWithMiddleDot(true);
  if (DuiLib::CompareNoCase(pstrClass, u"CustomizeLabelModeRichEditUI") == 0)
    return new CCustomizeLabelModeRichEditUI();
  if (DuiLib::CompareNoCase(pstrClass, u"RichEditUIWithSingleCharNode") == 0)
    return new CRichEditUIWithSingleCharNode();
  // The company-domain choosers; their items come with the domain choice.
  if (DuiLib::CompareNoCase(pstrClass, u"TCombo") == 0) return new CCustomizableItemComboUI();
  // The waiting page's spinner is the UI base library's, which the DirectUI builder does not
  // know.
  if (DuiLib::CompareNoCase(pstrClass, u"AnimateWaitingImg") == 0)
    return new Skarn::CAnimateWaitingImg();
  return nullptr;
}

void CFTEWindowEx::InitWindow() {
  ::SetPropW(m_hWnd, kSignInWindowProperty, reinterpret_cast<HANDLE>(1));
  UpdateBirthDatePickerFont();
  m_bRememberMeInitialised = false;
  IYLPTAppAPI* app = App();
  if (app) m_nSsoBrowserChoiceOffered = app->IsSsoBrowserChoiceOffered();
  InitControls();
  CMFAAuthMethodMenuHelper::GetInstance()->Init(m_hWnd, this);
  CreateBirthDatePicker();
  SetBirthDatePickerRange();
  AttachSizeHandler(ctl::kBtnEmaillogin);
  // Continue waits for something typed on page 7.
  if (m_controls[ctl::kBtnContinue]) m_controls[ctl::kBtnContinue]->SetEnabled(false);
  if (auto* spinner = As<Skarn::CAnimateWaitingImg>(ctl::kGifWaiting))
    spinner->SetCustomBkImage(kSignInSpinnerImage);
  RestoreAndCenterWindow();
  if (m_controls[ctl::kLbVersioninfo] || m_controls[ctl::kReVersioninfoonstart]) {
    WCHAR version[256] = {};
    swprintf(version, 256, Res(kStringVersionFormat), Vrel::GetDisplayVersion());
    for (ctl::Id id : {ctl::kLbVersioninfo, ctl::kReVersioninfoonstart})
      if (m_controls[id]) m_controls[id]->SetText(version);
  }
  if (app) {
    if (IMeetingItemMgr* meetings = app->GetMeetingItemMgr()) {
      const UINT* t = kMeetingDefaultTextIds;
      meetings->SetDefaultTexts(Res(t[0]), Res(t[1]), u"", u"", Res(t[4]), Res(t[5]), Res(t[6]));
    }
    ILoginOptions* options = app->GetLoginOptions();
    if (options && options->IsSsoSignInDisabled()) {
      SetVisible(ctl::kBtnLoginwithSSO, false);
      // No other method is left beside the e-mail form unless the regional ones are offered.
      const bool noRegional =
          !m_bRegionalLayout ||
          (m_bWeChatSignInDisabled && m_bQQSignInDisabled && m_bAlipaySignInDisabled);
      if (options->IsGoogleSignInDisabled() && options->IsFacebookSignInDisabled() && noRegional) {
        SetVisible(ctl::kPanelOrDivider, false);
        SetVisible(ctl::kPanelLogin3rd, false);
      }
    }
    SetVisible(ctl::kChkSsoOpenInDefaultBrowser, m_nSsoBrowserChoiceOffered != 0);
  }
  CLoginMethodMenuHelper::GetInstance()->Init(m_hWnd, this);
  ShowPage(0, 0);
}

bool CFTEWindowEx::HasPaintManager() const {
  return m_hWnd && m_pm.GetPaintWindow() == m_hWnd && m_pm.GetRoot();
}

DuiLib::CControlUI* CFTEWindowEx::GetPanel(int panel) const {
  return panel >= 0 && panel < kPanelCount ? m_controls[kPanelIds[panel]] : nullptr;
}
DuiLib::CEditUI* CFTEWindowEx::GetSsoEdit() const { return As<DuiLib::CEditUI>(ctl::kEditSso); }
DuiLib::CLabelUI* CFTEWindowEx::GetCompanyDomainLink() const {
  return As<DuiLib::CLabelUI>(ctl::kLbGetcopmanydomain);
}
DuiLib::CLabelUI* CFTEWindowEx::GetPhoneSignInLink() const {
  return As<DuiLib::CLabelUI>(ctl::kLbPhonemessageLogin);
}
DuiLib::CLabelUI* CFTEWindowEx::GetInactiveLogoutLabel() const {
  return As<DuiLib::CLabelUI>(ctl::kLbInactiveLogout);
}

int CFTEWindowEx::GetReturnPage() const {
  DuiLib::CControlUI* panel = m_controls[ctl::kPanelLoginbk];
  return panel ? static_cast<int>(panel->GetTag()) : kEmailPage;
}

void CFTEWindowEx::ShowWindow(int nCmdShow) {
  if (!::IsWindow(m_hWnd)) return;
  IYLPTAppAPI* app = App();
  if (app && app->IsQuitRequested()) {
    ::ShowWindow(m_hWnd, SW_HIDE);
    return;
  }
  FillSsoDomainCombo(u"", true);
  FillSignInDomainCombo(u"", true);
  ::ShowWindow(m_hWnd, nCmdShow);
}

void CFTEWindowEx::RestoreAndCenterWindow() {
  if (!::IsWindow(m_hWnd)) return;
  if (::IsIconic(m_hWnd) || ::IsZoomed(m_hWnd)) ::ShowWindow(m_hWnd, SW_RESTORE);
  Skarn::CenterWindowFromParent(m_hWnd, nullptr);
}

void CFTEWindowEx::ShowPage(int page, int flag) {
  bool handled = false;
  InvokeEditionHook(2, 47, 3, this, page, &handled);
  if (handled) return;
  m_nCurPage = page;
  if (page < 0 || page > kLastPage) return;
  BuildPage(page, flag);
}

void CFTEWindowEx::BuildPage(int page, int flag) {
  const PageRow& row = kPages[page];
  ShowPanel(row.panel);
  SetVisible(ctl::kWinBirthDate, page == 9);
  ShowWebSignInHost(page >= 1 && page <= 3);
  if (page != kWaitingPage)
    if (auto* spinner = As<Skarn::CAnimateWaitingImg>(ctl::kGifWaiting)) spinner->Stop();
  switch (page) {
    case 0:
      for (ctl::Id id :
           {ctl::kPanelLogin3rd, ctl::kPanelOrDivider, ctl::kPanelLogininput, ctl::kBtnLoginback})
        SetVisible(id, false);
      SetVisible(ctl::kPanelLoginlogo, true);
      break;
    case kEmailPage: BuildEmailPage(); break;
    case kWaitingPage:
      SetVisible(ctl::kGifWaiting, true);
      if (auto* spinner = As<Skarn::CAnimateWaitingImg>(ctl::kGifWaiting)) spinner->Start();
      SetVisible(ctl::kLbWaitinginfo, true);
      if (m_controls[ctl::kLbWaitinginfo]) Announce(m_controls[ctl::kLbWaitinginfo]->GetText());
      for (ctl::Id id : {ctl::kLbErrorinfo, ctl::kBtnWaitingback, ctl::kBtnRetry})
        SetVisible(id, false);
      break;
    case kErrorPage:
      SetVisible(ctl::kGifWaiting, false);
      SetVisible(ctl::kLbWaitinginfo, false);
      for (ctl::Id id : {ctl::kLbErrorinfo, ctl::kBtnWaitingback, ctl::kBtnRetry})
        SetVisible(id, true);
      if (m_controls[ctl::kBtnRetry]) m_controls[ctl::kBtnRetry]->SetText(Res(kStringRetry));
      break;
    case kSsoPage: BuildSsoPage(); break;
    case kPhonePage:
      BuildPhonePage();
      InvokeEditionHook(2, 71, 1, this);
      break;
    case 9: BuildAgePage(); break;
    case kMfaAppPage:
    case kMfaSendPage:
    case kMfaSentCodePage:
    case kMfaRecoveryPage: BuildMfaPage(page, flag); break;
    default: break;
  }
  if (page == 1 && IsWebHostResizable()) {
    ApplyStoredWindowSize();
    FitWebHostToClient();
  } else if (row.width > 0 && ::IsWindow(m_hWnd)) {
    int width = row.width;
    IYLPTAppAPI* app = App();
    if (page == 1 && app && app->GetSignInState() == kLoginTypeSso) width = 800;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_pm.ToPixel(width), m_pm.ToPixel(row.height),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (page == 1) FitWebHostToClient();
  }
}

void CFTEWindowEx::ShowPanel(int panel) {
  for (int i = 0; i < kPanelCount; ++i) SetVisible(kPanelIds[i], i == panel);
}

void CFTEWindowEx::SetWaitingText(UINT id) {
  m_nWaitingTextId = id;
  if (m_controls[ctl::kLbWaitinginfo]) m_controls[ctl::kLbWaitinginfo]->SetText(Res(id));
}

void CFTEWindowEx::Announce(const WCHAR* text) {
  if (text && *text) NotifyAccText(text);
}

// ---- window messages ------------------------------------------------------------------

LRESULT CFTEWindowEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_ACTIVATE:
      // A required update stays in front of the sign-in window.
      if ((LOWORD(wParam) == WA_ACTIVE || LOWORD(wParam) == WA_CLICKACTIVE) &&
          CYLWndContainer::GetInstance()->IsForceUpdateWndVisible()) {
        CYLWndContainer::GetInstance()->BringForceUpdateWndToTop();
        return 0;
      }
      break;
    case WM_DESTROY:
      DestroyBirthDatePicker();
      DestroyWebHostWindow();
      DetachSizeHandlers();
      DetachDomainSizeHandlers();
      DetachMfaHandlers();
      CLoginMethodMenuHelper::GetInstance()->Detach(this);
      ResetControlPointers();
      break;
    case WM_CLOSE: {
      IYLPTAppAPI* app = App();
      if (app && m_nCurPage != 0 && m_nCurPage != kEmailPage) app->CancelLogin();
      // The client ends through the module object, which destroys this window in turn.
      if (CYLPTUI* ui = GetYLPTUI()) ui->QuitClient(0, 3);
      if (app)
        if (ILoginEventReporter* reporter = app->GetLoginEventReporter())
          reporter->ReportEvent(3, u"");
      return 0;
    }
    case WM_SIZE: OnWebHostSize(wParam); break;
    case WM_SHOWWINDOW:
      if (wParam) OnShowWindowMessage(true);
      break;
    case kMsgHideIfAsked: CYLWndContainer::GetInstance()->HideSignInWindow(); return 0;
    case WM_ENTERSIZEMOVE: m_nPageAtMoveStart = m_nCurPage; break;
    case WM_EXITSIZEMOVE:
      if (m_nCurPage != m_nPageAtMoveStart) ShowPage(m_nCurPage, 0);
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_RESTORE) {
        ::PostMessageW(m_hWnd, kMsgHideIfAsked, 0, 0);
        if (::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONULL) == nullptr) {
          RestoreAndCenterWindow();
          return 0;
        }
      }
      break;
    case WM_KEYDOWN:
      if (m_controls[ctl::kEditPassword] && m_controls[ctl::kEditPassword]->IsFocused())
        m_bPasswordFocusedOnce = true;
      if (wParam == VK_RETURN) {
        if (m_nCurPage == kMfaAppPage || m_nCurPage == kMfaSentCodePage ||
            m_nCurPage == kMfaRecoveryPage)
          OnMfaReturnKey();
        else OnReturnKey();
      }
      if (wParam == VK_CAPITAL) UpdateCapsLockHint();
      break;
    case kMsgRefreshPage: {
      RefreshRememberedCredentials(true);
      IYLPTAppAPI* app = App();
      if (app && !app->IsSignedIn())
        ResumeLoginByType(static_cast<int>(static_cast<INT_PTR>(wParam)));
      return 0;
    }
    case WM_CHAR:
      if (m_controls[ctl::kEditPassword] && m_controls[ctl::kEditPassword]->IsFocused())
        m_bPasswordTyped = true;
      break;
    case UIMSG_LINKCLICK:
      if (HasPaintManager() && wParam) OnLinkClicked(wParam, lParam);
      return 0;
    case WM_POWERBROADCAST:
      if (wParam == kPowerSuspend)
        if (IYLPTAppAPI* app = App())
          if (IYLPTAppMeetingAPI* meeting = app->GetMeetingAPI()) meeting->OnSystemSuspend();
      break;
    case WM_HOTKEY: CShortcutMgr::GetInstance()->OnHotKey(uMsg, wParam, lParam); return 0;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CFTEWindowEx::OnShowWindowMessage(bool shown) {
  if (!shown) return;
  ::PostMessageW(m_hWnd, kMsgHideIfAsked, 0, 0);
  if (m_bRememberMeInitialised) return;
  m_bRememberMeInitialised = true;
  auto* box = As<DuiLib::CCheckBoxUI>(ctl::kChkRememberme);
  if (!box) return;
  bool value = false;
  bool fixed = false;
  if (Vrel::QueryBooleanPolicyValueFromMemory(kPolicyRememberMe, value, fixed))
    box->SetCheck(value, false);
  box->SetEnabled(!fixed);
}

void CFTEWindowEx::OnFinalMessage(HWND hWnd) {
  CKUIWindowBaseImpl::OnFinalMessage(hWnd);
  // The container holds a plain pointer to this object; it must not outlive the object.
  CYLWndContainer::GetInstance()->OnSignInWindowDestroyed(this);
  delete this;
}

// ---- control notifications ----------------------------------------------------------

void CFTEWindowEx::OnNotify(DuiLib::TNotifyUI& msg) {
  DuiLib::CControlUI* sender = msg.pSender;
  auto is = [&](ctl::Id id) { return sender && sender == m_controls[id]; };
  const DuiLib::CDuiString& type = msg.sType;
  if (OnMfaNotify(msg)) {
    // The second-factor pages' buttons and edits.
  } else if (OnDomainNotify(msg)) {
    // The company-domain choosers keep themselves in step.
  } else if (type == DUI_MSGTYPE_CLICK) {
    for (const ClickRow& row : kClickRows) {
      if (!is(row.id)) continue;
      const Vrel::CStringW value = CrashReportTimeStamp() + u" " + row.word;
      AddCrashReportProperty(row.property, value.GetString());
      OnDispatchClick(row.id);
    }
    if (is(ctl::kBtnRetry)) OnDispatchClick(ctl::kBtnRetry);
    if (is(ctl::kBtnLoginwithSSO) || is(ctl::kBtnLoginwithgoogle) || is(ctl::kBtnLoginwithfacebook))
      OnLoginMethodButton(sender);
    if (is(ctl::kBtnSsoback)) ShowPage(GetReturnPage(), 1);
    if (is(ctl::kBtnMfaAuthAppBack)) ShowPage(kEmailPage, 1);
    if (is(ctl::kBtnAgeConfirmContinue)) OnDispatchClick(ctl::kBtnAgeConfirmContinue);
    if (is(ctl::kBtnAgeCancel)) OnDispatchClick(ctl::kBtnAgeCancel);
  } else if (type == DUI_MSGTYPE_TEXTCHANGED) {
    if (is(ctl::kEditPassword)) OnPasswordTextChanged();
    if (is(ctl::kEditUsername) || is(ctl::kEditPassword) || is(ctl::kEditVerficode))
      UpdateSignInButton();
    if (is(ctl::kEditSso)) UpdateSsoContinueButton();
  } else if (type == DUI_MSGTYPE_SETFOCUS) {
    if (is(ctl::kEditPassword)) {
      AnnounceCapsLock();
    } else if (is(ctl::kCapsLock)) {
      NotifyAccText(Res(kStringCapsLockOn));
    } else {
      SetVisible(ctl::kCapsLock, false);
      UpdateCapsLockHint();
    }
  } else if (type == u"high_contrast_mode_changed") {
    ApplyHighContrastLinkTexts();
  } else if (type == DUI_MSGTYPE_DPICHANGED) {
    UpdateBirthDatePickerFont();
  }
  KeepInputMethodFromPassword();
  CKUIWindowBaseImpl::OnNotify(msg);
}

void CFTEWindowEx::OnDispatchClick(ctl::Id id) {
  switch (id) {
    case ctl::kBtnJoinmeeting: JoinMeeting(); break;
    case ctl::kBtnStartlogin: OpenSignInPage(); break;
    case ctl::kBtnEmaillogin:
      ShowInactiveLogoutNotice(false);
      SubmitSignIn();
      break;
    case ctl::kBtnLoginback: ShowPage(0, 1); break;
    case ctl::kBtnWaitingback: ShowPage(GetReturnPage(), 1); break;
    case ctl::kBtnAgeConfirmContinue: ConfirmBirthDate(); break;
    case ctl::kBtnAgeCancel: CancelBirthDate(); break;
    case ctl::kBtnContinue: OnSsoContinue(); break;
    case ctl::kBtnRetry: {
      DuiLib::CControlUI* retry = m_controls[ctl::kBtnRetry];
      const DuiLib::CDuiString text = retry->GetText();
      if (text == Res(kStringUpdate)) {
        m_bUpdateRequested = true;
        if (CYLPTUI* ui = GetYLPTUI()) ui->CheckForUpdateAgain();
      } else if (text == Res(kStringOk)) {
        ShowPage(GetReturnPage(), 1);
      } else {
        RetryLogin();
      }
      break;
    }
    default: break;
  }
}

void CFTEWindowEx::KeepInputMethodFromPassword() {
  if (!::IsWindow(m_hWnd)) return;
  DuiLib::CControlUI* password = m_controls[ctl::kEditPassword];
  if (password && password->IsFocused()) {
    if (!m_hSavedInputContext) m_hSavedInputContext = ::ImmAssociateContext(m_hWnd, nullptr);
  } else if (m_hSavedInputContext) {
    ::ImmAssociateContext(m_hWnd, m_hSavedInputContext);
    m_hSavedInputContext = nullptr;
  }
}

void CFTEWindowEx::OnLinkClicked(WPARAM label, LPARAM index) {
  auto* sender = reinterpret_cast<DuiLib::CControlUI*>(label);
  IYLPTAppAPI* app = App();
  if (sender == m_controls[ctl::kLbLogininputLinkSignup]) {
    if (app) app->OpenWebPage(6, u"");
  } else if (sender == m_controls[ctl::kLbLogininputLinkfogetpwd]) {
    if (app) app->OpenWebPage(7, u"");
  } else if (sender == m_controls[ctl::kLbPhoneemailLogin]) {
    for (ctl::Id id : {ctl::kEditUsername, ctl::kEditPassword})
      if (m_controls[id]) m_controls[id]->SetText(u"");
    if (m_controls[ctl::kPanelLoginbk]) m_controls[ctl::kPanelLoginbk]->SetTag(kEmailPage);
    ShowPage(kEmailPage, 1);
  } else if (sender == m_controls[ctl::kLbPhonemessageLogin]) {
    EmptyInputs();
    if (m_controls[ctl::kPanelLoginbk]) m_controls[ctl::kPanelLoginbk]->SetTag(kPhonePage);
    ShowPage(kPhonePage, 1);
  } else if (sender == m_controls[ctl::kTextMfaSmsPhoneLink]) {
    OnMfaResendLink(index);
  } else if (sender == m_controls[ctl::kLbLogininputLinksendverifycode]) {
    OnSendCodeLink();
  } else if (sender == m_controls[ctl::kLbGetcopmanydomain] ||
             sender == m_controls[ctl::kLbMannuallyenterdomain]) {
    ShowSsoPageMode(
        sender == m_controls[ctl::kLbGetcopmanydomain] ? kSsoModeWorkEmail : kSsoModeCompanyDomain,
        false);
    RefreshSsoTitleTooltip();
  } else if (sender == m_controls[ctl::kLbPrivacyPolicyAndService]) {
    Vrel::CStringW url;
    CYLPTUI* ui = GetYLPTUI();
    if (ui && ui->GetLanguageWebUrl(url, index == 0 ? 1 : 0) && !url.IsEmpty() && app)
      app->OpenWebPage(5, url);
  } else if (sender == m_controls[ctl::kLbLoginError]) {
    if (!m_strErrorLinkAddress.IsEmpty() && app) {
      if (m_controls[ctl::kEditPassword]) m_controls[ctl::kEditPassword]->SetText(u"");
      app->OpenWebPage(5, m_strErrorLinkAddress);
    }
  }
}

// ---- hub notifications and timers --------------------------------------------------------

void CFTEWindowEx::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  if (!::IsWindow(m_hWnd)) return;
  OnSignInHubNotify(id, value1, value2);
}

void CFTEWindowEx::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_codeCountdownTimer) {
    OnCodeCountdownTick();
    return;
  }
  if (timer == &m_mfaCountdownTimer) {
    OnMfaCountdownTick();
    return;
  }
  if (timer == &m_ssoDelayTimer) {
    OnSsoDelayTimer();
    return;
  }
  if (timer != &m_announcementTimer) return;
  m_announcementTimer.Stop();
  Announce(m_strAnnouncement);
}

void CFTEWindowEx::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT*) {
  // Event 3 is a pick in one of the sign-in window's menus: a sign-in method or a second
  // factor.
  if (code != 3) return;
  if (value1 >= CLoginMethodMenuHelper::kFirstCommand &&
      value1 <= CLoginMethodMenuHelper::kLastCommand)
    StartLoginMethod(static_cast<int>(value2));
  else OnMfaMenuCommand(static_cast<int>(value1), static_cast<int>(value2));
}
LRESULT CFTEWindowEx::OnUIEventEx(int, WPARAM, LPARAM, LPARAM) { return 0; }
