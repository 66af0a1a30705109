// The sign-in window's controls: binding with texts, prompts and accessible names, the size
// handlers, the high-contrast link texts, the inactivity notice, the caps-lock hint and the
// password read-out.
#include <string>

#include "account/ResourceIds.h"
#include "account/signin/ButtonUIWithMiddleDot.h"
#include "account/signin/CustomizeLabelModeRichEditUI.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/RichEditUIWithSingleCharNode.h"
#include "duilib/LayoutMath.h"
#include "duilib/UIlib.h"
#include "module/EditionHook.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/AccHelper.h"
#include "skarn/LoadResString.h"
#include "vadorar/AppPropData.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

enum RowFlag : unsigned {
  kChangeEvents = 1,
  kHide = 2,
  kShow = 4,
  kSizeLabel = 8,    // OnControlSize
  kSizeButton = 16,  // FitButtonTextTooltip
  kSizeLink = 32,    // OnInputLinkSize
};

struct BindRow {
  ctl::Id id;
  UINT text = 0;
  UINT highContrastText = 0;  // the text in high-contrast mode, when it differs
  UINT prompt = 0;
  UINT floatingLabel = 0;
  UINT accName = 0;
  UINT accSuffix = 0;
  unsigned flags = 0;
};

// The page controls in binding order; the rows with more to do than this are handled
// after their row in InitControls.
const BindRow kBindRows[] = {
    {.id = ctl::kPanelLoginbk},
    {.id = ctl::kBtnLoginback,
     .text = kStringBack,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = kStringBackName},
    {.id = ctl::kLbVersioninfo},
    {.id = ctl::kReVersioninfoonstart},
    {.id = ctl::kPanelLoginstart},
    {.id = ctl::kBtnJoinmeeting, .text = kStringJoinMeeting},
    {.id = ctl::kBtnKavoLogo,
     .text = 0,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = kStringLogoName},
    {.id = ctl::kBtnStartlogin, .text = kStringSignIn},
    {.id = ctl::kCtrlFrontDis},
    {.id = ctl::kCtrlBackDis},
    {.id = ctl::kPanelLogin3rd},
    {.id = ctl::kPanelOrDivider},
    {.id = ctl::kLbDivLine, .text = kStringDividerLine},
    {.id = ctl::kBtnLoginwithgoogle,
     .text = kStringGoogle,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeButton},
    {.id = ctl::kBtnLoginwithfacebook,
     .text = kStringFacebook,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeButton},
    {.id = ctl::kThirdPanelTopCtrlSpace},
    {.id = ctl::kThirdPanelBottomCtrlSpace},
    {.id = ctl::kThirdPanelErrorCtrlSpace},
    {.id = ctl::kBtnLoginwithSSO,
     .text = kStringSso,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeButton},
    {.id = ctl::kPanelLoginlogo},
    {.id = ctl::kLbCompanyname, .text = kStringCompanyName},
    {.id = ctl::kPanelLogininput},
    {.id = ctl::kLbLogininputLogintitle, .text = kStringSignIn},
    {.id = ctl::kLbLogininputLinkSignup,
     .text = kStringSignUpLink,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = kStringDescriptionLinkSuffix,
     .flags = kSizeLabel},
    {.id = ctl::kEditUsername,
     .text = 0,
     .highContrastText = 0,
     .prompt = kStringEmailPrompt,
     .floatingLabel = kStringEmailLabel,
     .accName = kStringEmailName,
     .accSuffix = 0,
     .flags = kChangeEvents},
    {.id = ctl::kEditExtension, .text = 0, .highContrastText = 0, .prompt = kStringExtensionPrompt},
    {.id = ctl::kEditPassword,
     .text = 0,
     .highContrastText = 0,
     .prompt = kStringPasswordPrompt,
     .floatingLabel = kStringPasswordLabel,
     .accName = kStringPasswordName,
     .accSuffix = 0,
     .flags = kChangeEvents | kSizeLink},
    {.id = ctl::kEditVerficode,
     .text = 0,
     .highContrastText = 0,
     .prompt = kStringCodePrompt,
     .floatingLabel = kStringCodeLabel,
     .accName = kStringCodeLabel,
     .accSuffix = 0,
     .flags = kChangeEvents | kSizeLink},
    {.id = ctl::kLbInactiveLogout,
     .text = 0,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kHide},
    {.id = ctl::kCtlSpaceRememberme},
    {.id = ctl::kCtlSpaceInactive},
    {.id = ctl::kHlayoutLogin},
    {.id = ctl::kChkRememberme, .text = kStringRememberMe},
    {.id = ctl::kBtnEmaillogin, .text = kStringSignIn},
    {.id = ctl::kLbLogininputLinkfogetpwd,
     .text = kStringForgotLink,
     .highContrastText = kStringForgotLinkHighContrast,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = kStringForgotName,
     .accSuffix = kStringDescriptionLinkSuffix,
     .flags = kSizeLink},
    {.id = ctl::kCapsLock},
    {.id = ctl::kLbLoginError},
    {.id = ctl::kPanelSso},
    {.id = ctl::kLbSsotitle,
     .text = kStringSsoTitle,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeLabel},
    {.id = ctl::kEditSso,
     .text = 0,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kChangeEvents | kSizeLabel},
    {.id = ctl::kBtnSsoback,
     .text = kStringBack,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = kStringBackName},
    {.id = ctl::kBtnContinue, .text = kStringContinue},
    {.id = ctl::kLbNotmatchingdomain,
     .text = kStringDomainMismatch,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kHide},
    {.id = ctl::kCtlChangeHeight},
    {.id = ctl::kLbGetcopmanydomain,
     .text = kStringUnknownDomainLink,
     .highContrastText = kStringUnknownDomainLinkHighContrast},
    {.id = ctl::kLbMannuallyenterdomain,
     .text = kStringKnownDomainLink,
     .highContrastText = kStringKnownDomainLinkHighContrast},
    {.id = ctl::kChkSsoOpenInDefaultBrowser, .text = kStringOpenInDefaultBrowser},
    {.id = ctl::kPanelWaiting},
    {.id = ctl::kGifWaiting},
    {.id = ctl::kLbWaitinginfo, .text = kStringConnecting},
    {.id = ctl::kLbErrorinfo},
    {.id = ctl::kBtnWaitingback,
     .text = kStringBack,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = kStringBackName},
    {.id = ctl::kBtnRetry, .text = kStringRetry},
    {.id = ctl::kPanelAgeVerification},
    {.id = ctl::kTextAgeInputtitle,
     .text = kStringAgeTitle,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeLabel},
    {.id = ctl::kWinBirthDate,
     .text = 0,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kShow},
    {.id = ctl::kCalendarBirthDate},
    {.id = ctl::kBtnAgeConfirmContinue, .text = kStringContinue},
    {.id = ctl::kBtnAgeCancel, .text = kStringCancel},
    {.id = ctl::kLbPhonemessageLogin,
     .text = kStringPhoneSignInLink,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeLabel},
    {.id = ctl::kLbPhoneemailLogin,
     .text = kStringEmailSignInLink,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeLabel},
    {.id = ctl::kLbCountryCode,
     .text = 0,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kHide},
    {.id = ctl::kLbLogininputLinksendverifycode,
     .text = kStringSendCodeLink,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = 0,
     .flags = kSizeLink},
    {.id = ctl::kLbPrivacyPolicyAndService,
     .text = kStringPrivacyRow,
     .highContrastText = 0,
     .prompt = 0,
     .floatingLabel = 0,
     .accName = 0,
     .accSuffix = kStringDescriptionLinkSuffix},
    {.id = ctl::kCtrlPrivacyDiv},
};

struct CalendarText {
  const WCHAR* attribute;
  UINT text;
};
const CalendarText kCalendarTexts[] = {
    {u"icon_prefix_day", kStringCalendarDay},        {u"icon_prefix_year", kStringCalendarYear},
    {u"icon_prefix_month", kStringCalendarMonth},    {u"icon_next_tooltip", kStringCalendarNext},
    {u"icon_prev_tooltip", kStringCalendarPrevious}, {u"icon_today_tooltip", kStringCalendarToday},
};

constexpr WCHAR kSsoBrowserChoiceKey[] = u"com.kavo.account.sso.login.open.in.default.browser";
constexpr WCHAR kSsoBrowserChoiceSection[] = u"KavoChat";
constexpr int kMaxPasswordLength = 32767;

// Positions are pixels while paddings and text insets are design units: the placement
// works in pixels and stores only the right inset back, so the other three stay exactly
// as they were at any DPI.
void SetRightTextInset(DuiLib::CRichEditUI* edit, const DuiLib::CHighDpi& dpi, int pixels) {
  RECT inset = edit->GetTextPadding();
  inset.right = dpi.ToLogic(pixels);
  edit->SetTextPadding(inset);
}

}  // namespace

void CFTEWindowEx::SetVisible(ctl::Id id, bool visible) {
  if (m_controls[id]) m_controls[id]->SetVisible(visible);
}

void CFTEWindowEx::InitControls() {
  if (!HasPaintManager()) return;
  const bool highContrast = DuiLib::HighContrastSupportAndModeON();
  for (const BindRow& row : kBindRows) {
    DuiLib::CControlUI* control = m_pm.FindControl(ctl::kNames[row.id]);
    m_controls[row.id] = control;
    if (!control) {
      std::u16string line = u"Sign-in window: control \"" + std::u16string(ctl::kNames[row.id]) +
                            u"\" missing from the layout\n";
      ::OutputDebugStringW(line.c_str());
    } else {
      const UINT text = highContrast && row.highContrastText ? row.highContrastText : row.text;
      if (text) control->SetText(Res(text));
      auto* richEdit = dynamic_cast<DuiLib::CRichEditUI*>(control);
      auto* edit = dynamic_cast<DuiLib::CEditUI*>(control);
      if (row.prompt && richEdit) richEdit->SetPromptText(Res(row.prompt));
      if (row.prompt && edit) edit->SetPromptText(Res(row.prompt));
      if (row.floatingLabel && richEdit) richEdit->SetFloatingLabel(Res(row.floatingLabel));
      if (row.accName) Skarn::CAccHelper::SetAccDisplayName(control, Res(row.accName));
      if (row.accSuffix) Skarn::CAccHelper::SetAccSuffixName(control, Res(row.accSuffix));
      if ((row.flags & kChangeEvents) && richEdit)
        richEdit->SetEventMask(richEdit->GetEventMask() | ENM_CHANGE);
      if (row.flags & kHide) control->SetVisible(false);
      if (row.flags & kShow) control->SetVisible(true);
      if (row.flags & (kSizeLabel | kSizeButton | kSizeLink)) AttachSizeHandler(row.id);
    }
    switch (row.id) {
      case ctl::kPanelLoginbk:
        if (control) control->SetTag(kEmailPage);
        break;
      case ctl::kEditUsername:
        // The floating label starts where the text starts.
        if (auto* user = dynamic_cast<CCustomizeLabelModeRichEditUI*>(control))
          user->SetCustomFloatingLabelPadding(user->GetTextPadding().left);
        break;
      case ctl::kCapsLock:
        if (control) control->SetToolTip(Res(kStringCapsLockOn));
        break;
      case ctl::kChkSsoOpenInDefaultBrowser:
        if (auto* box = dynamic_cast<DuiLib::CCheckBoxUI*>(control)) {
          box->SetCheck(false, false);
          int stored = 0;
          Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData();
          if (props &&
              props->GetIntProperty(kSsoBrowserChoiceKey, stored, kSsoBrowserChoiceSection))
            box->SetCheck(stored != 0, false);
          box->SetVisible(m_nSsoBrowserChoiceOffered != 0);
        }
        break;
      case ctl::kCalendarBirthDate:
        if (control) {
          for (const CalendarText& t : kCalendarTexts)
            control->SetAttribute(t.attribute, Res(t.text));
          control->SetVisible(false);
        }
        break;
      case ctl::kBtnAgeCancel:
        InvokeEditionHook(2, 48, 1, this);
        m_hSavedInputContext = nullptr;
        break;
      default: break;
    }
  }
  InitMfaControls();
  // The rest (the company-domain choosers) are bound with the page controls; their own flows
  // fill and place them.
  for (int id = 0; id < ctl::kCount; ++id)
    if (!m_controls[id]) m_controls[id] = m_pm.FindControl(ctl::kNames[id]);
}

void CFTEWindowEx::ResetControlPointers() {
  for (DuiLib::CControlUI*& control : m_controls) control = nullptr;
  m_inputLinkPlaced = {};
}

void CFTEWindowEx::AttachSizeHandler(ctl::Id id) {
  if (m_controls[id])
    m_controls[id]->OnSize += DuiLib::MakeDelegate(this, &CFTEWindowEx::OnSizeEvent);
}

bool CFTEWindowEx::OnSizeEvent(void* param) {
  auto* control = static_cast<DuiLib::CControlUI*>(param);
  if (!control) return true;
  if (control == m_controls[ctl::kBtnLoginwithgoogle] ||
      control == m_controls[ctl::kBtnLoginwithfacebook] ||
      control == m_controls[ctl::kBtnLoginwithSSO])
    FitButtonTextTooltip(control);
  else if (control == m_controls[ctl::kLbLogininputLinkfogetpwd] ||
           control == m_controls[ctl::kLbLogininputLinksendverifycode] ||
           control == m_controls[ctl::kEditPassword] || control == m_controls[ctl::kEditVerficode])
    OnInputLinkSize(control);
  else OnControlSize(control);
  return true;
}

void CFTEWindowEx::DetachSizeHandlers() {
  for (const BindRow& row : kBindRows)
    if ((row.flags & (kSizeLabel | kSizeButton | kSizeLink)) && m_controls[row.id])
      m_controls[row.id]->OnSize -= DuiLib::MakeDelegate(this, &CFTEWindowEx::OnSizeEvent);
}

int CFTEWindowEx::MeasureMarkupWidth(DuiLib::CLabelUI* label) {
  RECT rc = {0, 0, 9999, 100};
  DuiLib::CRenderEngine::DrawHtmlText(m_pm.GetPaintDC(), &m_pm, rc, label->GetText(), 0, nullptr,
                                      nullptr, nullptr, label->GetFont(),
                                      label->GetTextStyle() | DT_CALCRECT);
  return DuiLib::RectWidth(rc);
}

void CFTEWindowEx::FitLabelWidthToText(DuiLib::CLabelUI* label) {
  if (!label || !label->IsShowHtml() || !label->GetManager()) return;
  label->SetFixedWidth(MeasureMarkupWidth(label), true);
}

void CFTEWindowEx::OnControlSize(DuiLib::CControlUI* control) {
  struct LabelTooltip {
    ctl::Id id;
    UINT tooltip;
  };
  static const LabelTooltip kTooltips[] = {
      {ctl::kLbPhonemessageLogin, kStringPhoneSignInTooltip},
      {ctl::kLbPhoneemailLogin, kStringEmailSignInTooltip},
      {ctl::kLbLogininputLinkSignup, kStringSignUpTooltip},
  };
  for (const LabelTooltip& t : kTooltips) {
    if (control != m_controls[t.id]) continue;
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(control);
    if (!label || !label->GetManager()) return;
    const RECT pad = label->GetTextPadding(true);
    const int room = DuiLib::RectWidth(label->GetPos()) - pad.left - pad.right;
    label->SetToolTip(MeasureMarkupWidth(label) <= room ? u"" : Res(t.tooltip));
    return;
  }
  if (control == m_controls[ctl::kBtnEmaillogin]) {
    LayoutSignInRow();
    return;
  }
  if (control == m_controls[ctl::kEditSso]) {
    if (DuiLib::RectWidth(control->GetPos()) > 0) PlaceSsoDomainCombo();
    return;
  }
  if (control == m_controls[ctl::kSigninComboDomains]) {
    FitSignInDomainCombo();
    return;
  }
  if (control == m_controls[ctl::kTextAgeInputtitle]) {
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(control);
    if (!label || !label->IsShowHtml() || !label->GetManager()) return;
    RECT rc = {0, 0, DuiLib::RectWidth(label->GetPos()), 9999};
    DuiLib::CRenderEngine::DrawHtmlText(m_pm.GetPaintDC(), &m_pm, rc, label->GetText(), 0, nullptr,
                                        nullptr, nullptr, label->GetFont(),
                                        label->GetTextStyle() | DT_CALCRECT | DT_WORDBREAK);
    const int height = rc.bottom - rc.top;
    if (height != label->GetFixedHeight(true)) label->SetFixedHeight(height, true);
    return;
  }
  // The company-domain controls re-place themselves with their flow.
  if (control == m_controls[ctl::kEditSso] || control == m_controls[ctl::kSigninComboDomains])
    return;
  Skarn::CAccHelper::AutoToolTipLabel(dynamic_cast<DuiLib::CLabelUI*>(control));
}

void CFTEWindowEx::FitButtonTextTooltip(DuiLib::CControlUI* control) {
  auto* button = dynamic_cast<CButtonUIWithMiddleDot*>(control);
  if (!button || !button->GetManager()) return;
  RECT rc = button->GetPos();
  CButtonUIWithMiddleDot::DrawGdiplusText(m_pm.GetPaintDC(), &m_pm, rc, button->GetText(),
                                          button->GetTextColor(), button->GetFont(),
                                          button->GetTextStyle() | DT_CALCRECT, true);
  const RECT pad = button->GetTextPadding(true);
  const int room = DuiLib::RectWidth(button->GetPos()) - pad.left - pad.right;
  button->SetToolTip(room < DuiLib::RectWidth(rc) ? button->GetText().GetData() : u"");
}

// A layout that resizes either the link or its edit undoes what the last placement did, so
// both are watched: the link keeps its size when only the edit changed (the send-code link is
// never moved), and the edit keeps its size when only the link did.
void CFTEWindowEx::OnInputLinkSize(DuiLib::CControlUI* control) {
  // Placing the link sizes it again; that size event is this placement's own.
  if (m_bPlacingInputLink) return;
  DuiLib::CControlUI* link = control;
  if (control == m_controls[ctl::kEditPassword] || control == m_controls[ctl::kEditVerficode]) {
    DuiLib::CControlUI* forgot = m_controls[ctl::kLbLogininputLinkfogetpwd];
    link =
        forgot && forgot->IsVisible() ? forgot : m_controls[ctl::kLbLogininputLinksendverifycode];
  }
  m_bPlacingInputLink = true;
  PlaceInputLink(link);
  m_bPlacingInputLink = false;
}

void CFTEWindowEx::PlaceInputLink(DuiLib::CControlUI* link) {
  DuiLib::CControlUI* codeLink = m_controls[ctl::kLbLogininputLinksendverifycode];
  DuiLib::CControlUI* forgot = m_controls[ctl::kLbLogininputLinkfogetpwd];
  auto* host = (forgot && forgot->IsVisible())       ? As<DuiLib::CRichEditUI>(ctl::kEditPassword)
               : (codeLink && codeLink->IsVisible()) ? As<DuiLib::CRichEditUI>(ctl::kEditVerficode)
                                                     : nullptr;
  if (!host || !link || !link->IsVisible()) return;
  const DuiLib::CHighDpi& dpi = *m_pm.GetDPIObj();
  // Where the layout put them: a rectangle this placement set stands for the one it came from,
  // so placing again, from the edit's event or the link's, gives the same result.
  InputLinkPlacement& placed = m_inputLinkPlaced;
  const bool same = placed.host == host && placed.link == link;
  auto layoutRect = [same](DuiLib::CControlUI* control, const RECT& set, const RECT& from) {
    const RECT pos = control->GetPos();
    return same && ::EqualRect(&pos, &set) ? from : pos;
  };
  RECT editPos = layoutRect(host, placed.edit, placed.editFrom);
  RECT linkPos = layoutRect(link, placed.linkRect, placed.linkFrom);
  placed = {host, link, editPos, editPos, linkPos, linkPos};
  const RECT linkPad = dpi.ToPixel(link->GetPadding());
  const bool beyond = linkPos.right > editPos.right;
  if (beyond) {
    editPos.right = linkPos.right + linkPad.right;
    if (link == forgot) linkPos.left -= m_pm.ToPixel(2);
  }
  placed.edit = editPos;
  placed.linkRect = linkPos;
  auto place = [](DuiLib::CControlUI* control, const RECT& rc) {
    const RECT pos = control->GetPos();
    if (!::EqualRect(&pos, &rc)) control->SetPos(rc, false);
  };
  place(link, linkPos);
  place(host, editPos);
  if (beyond) SetRightTextInset(host, dpi, DuiLib::RectWidth(linkPos) + 2 * linkPad.right);
  DuiLib::CControlUI* hint = m_controls[ctl::kCapsLock];
  if (!hint) return;
  const RECT hintPad = dpi.ToPixel(hint->GetPadding());
  RECT square;
  square.top = editPos.top + hintPad.top;
  square.bottom = editPos.bottom - hintPad.bottom;
  square.right = linkPos.left - hintPad.right - linkPad.left;
  square.left = square.right - (square.bottom - square.top);
  hint->SetPos(square, false);
  if (hint->IsVisible()) {
    if (auto* password = As<DuiLib::CRichEditUI>(ctl::kEditPassword))
      SetRightTextInset(password, dpi,
                        (linkPos.right - square.left) + hintPad.right - hintPad.left -
                            linkPad.left + linkPad.right);
  }
}

void CFTEWindowEx::ApplyHighContrastLinkTexts() {
  const bool on = DuiLib::HighContrastSupportAndModeON();
  struct LinkText {
    ctl::Id id;
    UINT normal;
    UINT highContrast;
  };
  static const LinkText kLinks[] = {
      {ctl::kLbLogininputLinkfogetpwd, kStringForgotLink, kStringForgotLinkHighContrast},
      {ctl::kLbGetcopmanydomain, kStringUnknownDomainLink, kStringUnknownDomainLinkHighContrast},
      {ctl::kLbMannuallyenterdomain, kStringKnownDomainLink, kStringKnownDomainLinkHighContrast},
  };
  for (const LinkText& link : kLinks)
    if (m_controls[link.id])
      m_controls[link.id]->SetText(Res(on ? link.highContrast : link.normal));
}

void CFTEWindowEx::ShowInactiveLogoutNotice(bool show) {
  DuiLib::CControlUI* notice = m_controls[ctl::kLbInactiveLogout];
  DuiLib::CControlUI* spaceRemember = m_controls[ctl::kCtlSpaceRememberme];
  // The spacers around the notice: tight above a shown notice, the usual gap without one.
  auto space = [&](bool noticeShown) {
    if (spaceRemember) {
      spaceRemember->SetVisible(true);
      spaceRemember->SetFixedHeight(noticeShown ? 2 : 8);
    }
    SetVisible(ctl::kCtlSpaceInactive, noticeShown);
  };
  if (show && !m_strInactiveLogoutMsg.IsEmpty() && notice) {
    notice->SetText(m_strInactiveLogoutMsg);
    notice->SetVisible(true);
    space(true);
  } else if (!show) {
    if (notice) {
      notice->SetText(u"");
      notice->SetVisible(false);
    }
    space(false);
  }
  LayoutMethodErrorSpace();
  // Shown at most once per message.
  m_strInactiveLogoutMsg.Empty();
}

void CFTEWindowEx::UpdateCapsLockHint() {
  auto* password = As<DuiLib::CRichEditUI>(ctl::kEditPassword);
  DuiLib::CControlUI* link = m_controls[ctl::kLbLogininputLinkfogetpwd];
  DuiLib::CControlUI* hint = m_controls[ctl::kCapsLock];
  if (!password || !link || !link->IsVisible() || !hint) return;
  const DuiLib::CHighDpi& dpi = *m_pm.GetDPIObj();
  const RECT linkPos = link->GetPos();
  const RECT linkPad = dpi.ToPixel(link->GetPadding());
  const RECT hintPad = dpi.ToPixel(hint->GetPadding());
  int right = 0;
  if (::GetKeyState(VK_CAPITAL) & 1) {
    if (password->IsFocused()) hint->SetVisible(true);
    right = (linkPos.right - hint->GetPos().left) + linkPad.right - linkPad.left + hintPad.right -
            hintPad.left;
  } else {
    if (hint->IsVisible() && hint->IsFocused()) link->SetFocus();
    hint->SetVisible(false);
    right = DuiLib::RectWidth(linkPos) + 2 * linkPad.right;
  }
  SetRightTextInset(password, dpi, right);
}

void CFTEWindowEx::AnnounceCapsLock() {
  UpdateCapsLockHint();
  DuiLib::CControlUI* hint = m_controls[ctl::kCapsLock];
  if (hint && hint->IsVisible()) NotifyAccText(Res(kStringCapsLockOn));
}

void CFTEWindowEx::GetPasswordUtf8(WipingUtf8& out) {
  auto* edit = As<DuiLib::CRichEditUI>(ctl::kEditPassword);
  if (!edit) return;
  WipingText text;
  ReadEditSecret(edit, kMaxPasswordLength, text);
  // The conversion's own string is wiped as soon as the holder has its copy.
  std::string utf8 = pt::Utf16ToUtf8(std::u16string_view(text.c_str(), text.Length()));
  out.Assign(utf8.data(), utf8.size());
  WipeBytes(utf8.data(), utf8.capacity());
}
