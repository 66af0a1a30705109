// The sign-in window's second-factor pages 10 to 13: the record, code entry and sending, the
// resend countdown, errors, the other-method link and menu, and the binding of their
// controls.
#include <string>
#include <vector>

#include "account/ResourceIds.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/MFAAuthMethodMenuHelper.h"
#include "account/signin/RichEditUIWithSingleCharNode.h"
#include "account/signin/WipingText.h"
#include "duilib/UIlib.h"
#include "host/ILoginFlowService.h"
#include "host/IYLPTAppAPI.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr int kMfCountdownTicks = 60;
constexpr UINT kMfCountdownTickMs = 1000;
constexpr UINT kMfAnnounceDelayMs = 2000;
constexpr int kMfRowHeight = 40;
constexpr int kMfLinkWidth = 250;
constexpr int kMfMethodApp = 1;
constexpr int kMfMethodSms = 2;
constexpr int kMfMethodCall = 3;
constexpr int kMfMethodRecovery = 4;

// Shared by every sign-in window of the process: a new window does not restart the wait.
int g_mfCountdown = 0;

constexpr WCHAR kMfCodeImage[] =
    u"res='edit_mfa_auth_code_normal.svg' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kMfCodeFocusImage[] =
    u"res='edit_mfa_auth_code_normal.svg?focus' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kMfCodeErrorImage[] =
    u"res='edit_mfa_auth_code_normal.svg?error' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kMfInputImage[] = u"res='input_box.svg' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kMfInputFocusImage[] =
    u"res='input_box.svg?focus' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kMfInputErrorImage[] =
    u"res='input_box.svg?error' restype='TKIMGRES' corner='10,10,10,10'";

ILoginFlowService* MfFlow(IYLPTAppAPI* app) { return app ? app->GetLoginFlowService() : nullptr; }

// Only a web page leaves the client; anything else in the record is not opened.
bool MfIsWebAddress(const Vrel::CStringW& address) {
  const std::u16string_view text(address.GetString(), address.GetLength());
  auto startsWith = [&](std::u16string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
      char16_t c = text[i];
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  return startsWith(u"https://") || startsWith(u"http://");
}

void MfWipe(Vrel::CStringW& text) {
  const int length = text.GetLength();
  if (length > 0) {
    WCHAR* buffer = text.GetBuffer(length);
    WipeBytes(buffer, static_cast<size_t>(length) * sizeof(WCHAR));
    text.ReleaseBuffer(0);
  }
  text.Empty();
}

}  // namespace

int CFTEWindowEx::GetMfaCountdownCounter() { return g_mfCountdown; }

void CFTEWindowEx::InitMfaControls() {
  struct Row {
    ctl::Id id;
    UINT text;
  };
  static constexpr Row kTexts[] = {
      {ctl::kTextMfaTitle, kStringMfaTitle},
      {ctl::kTextMfaVerifyError, kStringMfaCodeWrong},
      {ctl::kBtnMfaAuthAppVerify, kStringMfaVerify},
      {ctl::kBtnMfaAuthAppBack, kStringBack},
  };
  for (int id = ctl::kTextMfaTitle; id <= ctl::kEditMfaRecoveryCode; ++id)
    m_controls[id] = m_pm.FindControl(ctl::kNames[id]);
  m_controls[ctl::kPanelMfaAuthenApp] = m_pm.FindControl(ctl::kNames[ctl::kPanelMfaAuthenApp]);
  for (const Row& row : kTexts)
    if (m_controls[row.id]) m_controls[row.id]->SetText(Res(row.text));
  SetVisible(ctl::kTextMfaVerifyError, false);
  CRichEditUIWithSingleCharNode* codes[6] = {};
  for (int i = 0; i < 6; ++i)
    codes[i] = As<CRichEditUIWithSingleCharNode>(static_cast<ctl::Id>(ctl::kEditMfaAuthCode1 + i));
  for (int i = 0; i < 6; ++i) {
    if (!codes[i]) continue;
    codes[i]->SetEventMask(codes[i]->GetEventMask() | ENM_CHANGE);
    codes[i]->SetNeighbours(i > 0 ? codes[i - 1] : nullptr, i < 5 ? codes[i + 1] : nullptr);
    if (i > 0) {
      Vrel::CStringW prefix;
      prefix.Format(Res(kStringMfaCodeDigit), i + 1);
      Skarn::CAccHelper::SetAccPrefixName(codes[i], prefix);
    }
  }
  if (DuiLib::CControlUI* back = m_controls[ctl::kBtnMfaAuthAppBack]) {
    Skarn::CAccHelper::SetAccDisplayName(back, Res(kStringBackName));
    back->OnSize += DuiLib::MakeDelegate(this, &CFTEWindowEx::OnMfaSizeEvent);
  }
  if (DuiLib::CControlUI* call = m_controls[ctl::kBtnMfaSendPhonecall])
    call->OnSize += DuiLib::MakeDelegate(this, &CFTEWindowEx::OnMfaSizeEvent);
  if (auto* recovery = As<DuiLib::CRichEditUI>(ctl::kEditMfaRecoveryCode)) {
    recovery->SetPromptText(Res(kStringMfaRecoveryPrompt));
    recovery->SetEventMask(recovery->GetEventMask() | ENM_CHANGE);
    const Vrel::CStringW prefix =
        Vrel::CStringW(Res(kStringMfaTitle)) + u"," + Res(kStringMfaRecoveryDesc);
    Skarn::CAccHelper::SetAccPrefixName(recovery, prefix);
  }
}

void CFTEWindowEx::DetachMfaHandlers() {
  for (ctl::Id id : {ctl::kBtnMfaAuthAppBack, ctl::kBtnMfaSendPhonecall})
    if (m_controls[id])
      m_controls[id]->OnSize -= DuiLib::MakeDelegate(this, &CFTEWindowEx::OnMfaSizeEvent);
  CMFAAuthMethodMenuHelper::GetInstance()->Detach(this);
}

bool CFTEWindowEx::OnMfaSizeEvent(void* param) {
  auto* control = static_cast<DuiLib::CControlUI*>(param);
  if (!control) return true;
  if (control == m_controls[ctl::kBtnMfaAuthAppBack]) {
    if (DuiLib::CControlUI* spacer = m_controls[ctl::kCtrlMfaLinkBackDis])
      spacer->SetFixedWidth(DuiLib::RectWidth(control->GetPos()), true);
  } else if (control == m_controls[ctl::kBtnMfaSendPhonecall]) {
    DuiLib::CControlUI* sms = m_controls[ctl::kBtnMfaSendSms];
    if (!sms || !sms->IsVisible() || !control->IsVisible()) return true;
    const int smsWidth = DuiLib::RectWidth(sms->GetPos());
    const int callWidth = DuiLib::RectWidth(control->GetPos());
    if (smsWidth < callWidth) sms->SetFixedWidth(callWidth, true);
    else if (callWidth < smsWidth) control->SetFixedWidth(smsWidth, true);
  }
  return true;
}

void CFTEWindowEx::OnMfaRequired(const tagMfaRecord& record) {
  MfWipe(m_mfaRecord.code);
  m_mfaRecord = record;
  if (m_mfaRecord.webCompletion) {
    IYLPTAppAPI* app = App();
    if (!m_mfaRecord.webAddress.IsEmpty() && app && MfIsWebAddress(m_mfaRecord.webAddress))
      app->OpenWebPage(5, m_mfaRecord.webAddress);
    ShowPage(kEmailPage, 1);
    return;
  }
  if (m_mfaRecord.appAvailable) ShowPage(kMfaAppPage, 1);
  else if (m_mfaRecord.smsAvailable || m_mfaRecord.callAvailable) ShowPage(kMfaSendPage, 1);
  else if (m_mfaRecord.recoveryAvailable) ShowPage(kMfaRecoveryPage, 1);
}

void CFTEWindowEx::BuildMfaPage(int page, int flag) {
  const ctl::Id subPanels[] = {ctl::kHlMfaSubPanelApp, ctl::kVlMfaSubPanelPresms,
                               ctl::kVlMfaSubPanelRecoveryCode};
  const ctl::Id shown = page == kMfaSendPage       ? ctl::kVlMfaSubPanelPresms
                        : page == kMfaRecoveryPage ? ctl::kVlMfaSubPanelRecoveryCode
                                                   : ctl::kHlMfaSubPanelApp;
  for (ctl::Id id : subPanels) SetVisible(id, id == shown);
  if (page == kMfaAppPage) m_mfaRecord.method = kMfMethodApp;
  if (page == kMfaRecoveryPage) m_mfaRecord.method = kMfMethodRecovery;
  // Page 11 has no code to verify: its verify row, the button with it, is hidden.
  SetVisible(ctl::kBtnMfaAuthAppVerify, page != kMfaSendPage);
  if (page != kMfaSendPage) {
    SetVisible(ctl::kHlMfaVerifyParent, true);
    SetVisible(ctl::kTextMfaSmsPhoneLink, page == kMfaSentCodePage);
    SetVisible(ctl::kCtrlMfaVerifyBackDis, page != kMfaSentCodePage);
  } else {
    SetVisible(ctl::kHlMfaVerifyParent, false);
    SetVisible(ctl::kBtnMfaSendSms, m_mfaRecord.smsAvailable != 0);
    SetVisible(ctl::kBtnMfaSendPhonecall, m_mfaRecord.callAvailable != 0);
  }
  UpdateMfaOtherMethodLink(page == kMfaSendPage ? true : flag != 0);
  UpdateMfaVerifyButton();
  DuiLib::CControlUI* first = m_controls[ctl::kEditMfaAuthCode1];
  if (page == kMfaAppPage || page == kMfaSentCodePage) {
    if (flag == 1 && first) {
      Vrel::CStringW prefix(Res(kStringMfaTitle));
      prefix += u",";
      if (page == kMfaAppPage) prefix += Res(kStringMfaAppDesc);
      else if (m_controls[ctl::kTextMfaInputDesc])
        prefix += m_controls[ctl::kTextMfaInputDesc]->GetText().GetData();
      prefix += u",";
      prefix += Res(kStringMfaCodeFirstDigit);
      Skarn::CAccHelper::SetAccPrefixName(first, prefix);
    }
    DuiLib::CControlUI* focus = flag == 1 ? first : m_controls[ctl::kEditMfaAuthCode6];
    if (focus) focus->SetFocus();
  } else if (page == kMfaRecoveryPage) {
    if (m_controls[ctl::kEditMfaRecoveryCode]) m_controls[ctl::kEditMfaRecoveryCode]->SetFocus();
  } else {
    Vrel::CStringW text(Res(kStringMfaTitle));
    text += u",";
    if (m_controls[ctl::kTextMfaInputDesc])
      text += m_controls[ctl::kTextMfaInputDesc]->GetText().GetData();
    DuiLib::CControlUI* error = m_controls[ctl::kTextMfaVerifyError];
    if (error && error->IsVisible()) {
      text += u",";
      text += error->GetText().GetData();
    }
    m_strAnnouncement = text;
    m_announcementTimer.Start(kMfAnnounceDelayMs, this, false);
  }
}

void CFTEWindowEx::UpdateMfaOtherMethodLink(bool clear) {
  auto* desc = As<DuiLib::CLabelUI>(ctl::kTextMfaInputDesc);
  DuiLib::CControlUI* link = m_controls[ctl::kBtnMfaOtherAuthLink];
  if (!desc || !link) return;
  const tagMfaRecord& r = m_mfaRecord;
  const bool phone = r.smsAvailable || r.callAvailable;
  // The phone text is the backend's, shown as written.
  const Vrel::CStringW phoneText =
      desc->IsShowHtml() ? module_res::MarkupEscaped(r.phoneText) : r.phoneText;
  Vrel::CStringW description;
  UINT linkText = 0;
  int tag = 0;
  auto pick = [&](bool both, bool first, UINT firstText, int firstTag, bool second, UINT secondText,
                  int secondTag) {
    if (both) {
      linkText = kStringMfaOtherWays;
      tag = 4;
    } else if (first) {
      linkText = firstText;
      tag = firstTag;
    } else if (second) {
      linkText = secondText;
      tag = secondTag;
    }
  };
  auto clearCodes = [&] {
    for (int i = 0; i < 6; ++i)
      if (DuiLib::CControlUI* edit = m_controls[ctl::kEditMfaAuthCode1 + i]) edit->SetText(u"");
  };
  switch (m_nCurPage) {
    case kMfaAppPage:
      description = Res(kStringMfaAppDesc);
      if (clear) clearCodes();
      pick(phone && r.recoveryAvailable, phone, kStringMfaUsePhone, 2, r.recoveryAvailable != 0,
           kStringMfaUseRecoveryInstead, 3);
      break;
    case kMfaSendPage:
    case kMfaSentCodePage:
      if (m_nCurPage == kMfaSendPage) {
        const bool both = r.smsAvailable && r.callAvailable;
        description.Format(Res(both ? kStringMfaSendBothDesc : kStringMfaSendDesc),
                           phoneText.GetString());
        if (m_controls[ctl::kBtnMfaSendSms])
          m_controls[ctl::kBtnMfaSendSms]->SetText(Res(both ? kStringMfaSendSms : kStringMfaSend));
        if (m_controls[ctl::kBtnMfaSendPhonecall])
          m_controls[ctl::kBtnMfaSendPhonecall]->SetText(
              Res(both ? kStringMfaSendCall : kStringMfaSend));
      } else {
        description.Format(Res(kStringMfaSentDesc), phoneText.GetString());
        if (clear) clearCodes();
      }
      pick(r.appAvailable && r.recoveryAvailable, r.appAvailable != 0, kStringMfaUseApp, 1,
           r.recoveryAvailable != 0, kStringMfaUseRecoveryInstead, 3);
      break;
    case kMfaRecoveryPage:
      description = Res(kStringMfaRecoveryDesc);
      if (clear && m_controls[ctl::kEditMfaRecoveryCode])
        m_controls[ctl::kEditMfaRecoveryCode]->SetText(u"");
      pick(r.appAvailable && phone, r.appAvailable != 0, kStringMfaUseApp, 1, phone,
           kStringMfaUsePhone, 2);
      break;
    default: return;
  }
  desc->SetText(description);
  link->SetText(linkText ? Res(linkText) : u"");
  link->SetTag(static_cast<UINT_PTR>(tag));
  ShowMfaError(u"", false, false);
  link->SetVisible(linkText != 0);
  UpdateMfaResendState(true);
}

void CFTEWindowEx::UpdateMfaVerifyButton() {
  DuiLib::CControlUI* verify = m_controls[ctl::kBtnMfaAuthAppVerify];
  if (!verify) return;
  bool enabled = false;
  if (m_nCurPage == kMfaAppPage || m_nCurPage == kMfaSentCodePage) {
    enabled = true;
    for (int i = 0; i < 6; ++i) {
      DuiLib::CControlUI* edit = m_controls[ctl::kEditMfaAuthCode1 + i];
      if (!edit || edit->GetText().IsEmpty()) enabled = false;
    }
  } else if (m_nCurPage == kMfaSendPage) {
    enabled = !m_mfaCountdownTimer.IsRunning();
  } else if (m_nCurPage == kMfaRecoveryPage) {
    DuiLib::CControlUI* edit = m_controls[ctl::kEditMfaRecoveryCode];
    enabled = edit && !edit->GetText().IsEmpty();
  }
  verify->SetEnabled(enabled);
}

Vrel::CStringW CFTEWindowEx::GetMfaCode() const {
  Vrel::CStringW code;
  if (m_nCurPage == kMfaAppPage || m_nCurPage == kMfaSentCodePage) {
    for (int i = 0; i < 6; ++i)
      if (DuiLib::CControlUI* edit = m_controls[ctl::kEditMfaAuthCode1 + i])
        code += edit->GetText().GetData();
  } else if (m_nCurPage == kMfaRecoveryPage) {
    if (DuiLib::CControlUI* edit = m_controls[ctl::kEditMfaRecoveryCode])
      code = edit->GetText().GetData();
  }
  return code;
}

void CFTEWindowEx::ShowMfaError(const WCHAR* text, bool errorLook, bool announce) {
  const bool any = text && *text;
  if (DuiLib::CControlUI* error = m_controls[ctl::kTextMfaVerifyError]) {
    error->SetText(any ? text : u"");
    error->SetVisible(any);
  }
  if (announce && any) NotifyAccText(text);
  if (m_nCurPage == kMfaAppPage || m_nCurPage == kMfaSentCodePage) {
    for (int i = 0; i < 6; ++i) {
      if (auto* edit = As<DuiLib::CRichEditUI>(static_cast<ctl::Id>(ctl::kEditMfaAuthCode1 + i))) {
        edit->SetNormalImage(errorLook ? kMfCodeErrorImage : kMfCodeImage);
        edit->SetFocusedImage(errorLook ? kMfCodeErrorImage : kMfCodeFocusImage);
      }
    }
  } else if (m_nCurPage == kMfaRecoveryPage) {
    if (auto* edit = As<DuiLib::CRichEditUI>(ctl::kEditMfaRecoveryCode)) {
      edit->SetNormalImage(errorLook ? kMfInputErrorImage : kMfInputImage);
      edit->SetFocusedImage(errorLook ? kMfInputErrorImage : kMfInputFocusImage);
    }
  }
  LayoutMfaVerifyRow();
}

void CFTEWindowEx::ShowMfaWaitError(bool announce) {
  Vrel::CStringW text;
  text.Format(Res(kStringMfaWait), kMfCountdownTicks - g_mfCountdown);
  ShowMfaError(text, true, announce);
}

void CFTEWindowEx::UpdateMfaResendState(bool announce) {
  auto* link = As<DuiLib::CLabelUI>(ctl::kTextMfaSmsPhoneLink);
  if (!link) return;
  const bool running = m_mfaCountdownTimer.IsRunning();
  if (m_nCurPage == kMfaSendPage) {
    if (running) ShowMfaWaitError(announce);
    else ShowMfaError(u"", false, false);
    return;  // ShowMfaError laid the row out
  }
  if (m_nCurPage == kMfaSentCodePage) {
    link->SetEnabled(!running);
    if (!running) {
      if (!(link->IsShowHtml() && !link->GetText().IsEmpty())) {
        link->SetShowHtml(true);
        const bool both = m_mfaRecord.smsAvailable && m_mfaRecord.callAvailable;
        link->SetText(Res(both ? kStringMfaResendBoth : kStringMfaResendOne));
      }
      link->SetAttribute(u"width", u"250");
    } else {
      link->SetShowHtml(false);
      Vrel::CStringW text;
      text.Format(Res(kStringResendCodeCountdown), kMfCountdownTicks - g_mfCountdown);
      link->SetText(text);
    }
  }
  LayoutMfaVerifyRow();
}

void CFTEWindowEx::LayoutMfaVerifyRow() {
  DuiLib::CControlUI* error = m_controls[ctl::kTextMfaVerifyError];
  DuiLib::CControlUI* row = m_controls[ctl::kHlMfaVerifyParent];
  auto* link = As<DuiLib::CLabelUI>(ctl::kTextMfaSmsPhoneLink);
  if (!error || !row || !link) return;
  row->SetAttribute(u"padding", error->IsVisible() ? u"116,8,116,0" : u"116,32,116,0");
  if (m_nCurPage == kMfaSentCodePage && link->IsShowHtml() && !m_mfaCountdownTimer.IsRunning() &&
      m_pm.GetPaintDC()) {
    RECT rc = {0, 0, m_pm.ToPixel(kMfLinkWidth), 9999};
    DuiLib::CRenderEngine::DrawHtmlText(m_pm.GetPaintDC(), &m_pm, rc, link->GetText(), 0, nullptr,
                                        nullptr, nullptr, link->GetFont(),
                                        DT_WORDBREAK | DT_CALCRECT);
    const int height = m_pm.ToLogic(DuiLib::RectHeight(rc));
    link->SetAttribute(u"textpadding", height < 41 ? u"0,5,0,0" : u"0,0,0,0");
    row->SetFixedHeight(height > kMfRowHeight ? height : kMfRowHeight);
    return;
  }
  row->SetFixedHeight(kMfRowHeight);
}

void CFTEWindowEx::VerifyMfaCode() {
  ILoginFlowService* flow = MfFlow(App());
  if (!flow) return;
  m_mfaRecord.code = GetMfaCode();
  const int result = flow->VerifyMfaCode(&m_mfaRecord);
  // The backend has taken its copy: none stays in the window.
  MfWipe(m_mfaRecord.code);
  if (result == 0) ShowPage(kWaitingPage, 1);
  else ShowMfaError(Res(kStringMfaVerifyFailed), true, true);
}

void CFTEWindowEx::SendMfaCode(int method) {
  if (m_mfaCountdownTimer.IsRunning()) {
    ShowMfaWaitError(true);
    return;
  }
  ILoginFlowService* flow = MfFlow(App());
  if (!flow) return;
  m_mfaRecord.method = method;
  if (flow->SendMfaCode(m_mfaRecord.requestToken, method) != 0) {
    ShowMfaError(Res(kStringMfaRequestFailed), true, true);
    return;
  }
  m_mfaCountdownTimer.Start(kMfCountdownTickMs, this, true);
  ShowPage(kMfaSentCodePage, 1);
}

void CFTEWindowEx::OnMfaResendLink(LPARAM index) {
  if (m_mfaCountdownTimer.IsRunning()) return;
  ILoginFlowService* flow = MfFlow(App());
  if (!flow) return;
  // The one-link text offers whichever phone method there is.
  int method = index == 0 ? kMfMethodSms : kMfMethodCall;
  if (!(m_mfaRecord.smsAvailable && m_mfaRecord.callAvailable))
    method = m_mfaRecord.smsAvailable ? kMfMethodSms : kMfMethodCall;
  m_mfaRecord.method = method;
  if (flow->SendMfaCode(m_mfaRecord.requestToken, method) != 0) {
    ShowMfaError(Res(kStringMfaRequestFailed), true, true);
    return;
  }
  m_mfaCountdownTimer.Start(kMfCountdownTickMs, this, true);
  UpdateMfaResendState(true);
}

void CFTEWindowEx::OnMfaCountdownTick() {
  ++g_mfCountdown;
  if (g_mfCountdown > kMfCountdownTicks - 1) {
    m_mfaCountdownTimer.Stop();
    g_mfCountdown = 0;
    UpdateMfaVerifyButton();
  }
  UpdateMfaResendState(false);
}

void CFTEWindowEx::OnMfaSendResult(int result) {
  if (result == 0) return;
  ShowMfaError(Res(result == 3088 ? kStringMfaTooManyRequests : kStringCodeNotSent), false, true);
}

void CFTEWindowEx::OnMfaVerifyRefused(int result) {
  const int method = m_mfaRecord.method;
  const int page = method == kMfMethodApp                              ? kMfaAppPage
                   : method == kMfMethodSms || method == kMfMethodCall ? kMfaSentCodePage
                   : method == kMfMethodRecovery                       ? kMfaRecoveryPage
                                                                       : -1;
  if (page >= 0) ShowPage(page, 0);
  UINT text = kStringMfaTooManyCodes;
  if (result != 1050)
    text = method == kMfMethodRecovery ? kStringMfaRecoveryCodeWrong : kStringMfaCodeWrong;
  ShowMfaError(Res(text), true, true);
}

std::vector<CFTEWindowEx::MfaMenuEntry> CFTEWindowEx::BuildMfaMethodMenu() const {
  const tagMfaRecord& r = m_mfaRecord;
  const bool phone = r.smsAvailable || r.callAvailable;
  std::vector<MfaMenuEntry> entries;
  const bool app = m_nCurPage != kMfaAppPage && r.appAvailable;
  if (app) entries.push_back({1, kStringMfaUseApp});
  if (m_nCurPage != kMfaSendPage && m_nCurPage != kMfaSentCodePage && phone)
    entries.push_back({2, kStringMfaUsePhone});
  if (m_nCurPage != kMfaRecoveryPage && r.recoveryAvailable)
    entries.push_back({3, kStringMfaUseRecovery});
  return entries;
}

void CFTEWindowEx::OnMfaOtherMethodLink() {
  DuiLib::CControlUI* link = m_controls[ctl::kBtnMfaOtherAuthLink];
  if (!link) return;
  switch (link->GetTag()) {
    case 1: ShowPage(kMfaAppPage, 1); return;
    case 2: ShowPage(kMfaSendPage, 1); return;
    case 3: ShowPage(kMfaRecoveryPage, 1); return;
    case 4: break;
    default: return;
  }
  const std::vector<MfaMenuEntry> entries = BuildMfaMethodMenu();
  if (entries.empty()) return;
  std::vector<CMFAAuthMethodMenuHelper::Entry> items;
  for (const MfaMenuEntry& entry : entries) items.push_back({entry.method, Res(entry.text)});
  const RECT& pos = link->GetPos();
  POINT anchor = {(pos.left + pos.right) / 2 - 9, pos.bottom + 10};
  ::ClientToScreen(m_hWnd, &anchor);
  CMFAAuthMethodMenuHelper::GetInstance()->Show(anchor, items, m_hWnd);
}

void CFTEWindowEx::OnMfaMenuCommand(int command, int method) {
  if (command < static_cast<int>(CMFAAuthMethodMenuHelper::kFirstCommand) ||
      command > static_cast<int>(CMFAAuthMethodMenuHelper::kLastCommand))
    return;
  if (method == 1) ShowPage(kMfaAppPage, 1);
  else if (method == 2) ShowPage(kMfaSendPage, 1);
  else if (method == 3) ShowPage(kMfaRecoveryPage, 1);
}

bool CFTEWindowEx::IsMfaCodeEdit(const DuiLib::CControlUI* control) const {
  if (!control) return false;
  for (int i = 0; i < 6; ++i)
    if (control == m_controls[ctl::kEditMfaAuthCode1 + i]) return true;
  return false;
}

void CFTEWindowEx::OnMfaCodeFocusLost() {
  if (DuiLib::CControlUI* first = m_controls[ctl::kEditMfaAuthCode1])
    Skarn::CAccHelper::SetAccPrefixName(first, Res(kStringMfaCodeFirstDigit));
}

bool CFTEWindowEx::OnMfaNotify(DuiLib::TNotifyUI& msg) {
  DuiLib::CControlUI* sender = msg.pSender;
  if (!sender) return false;
  auto is = [&](ctl::Id id) { return sender == m_controls[id]; };
  const DuiLib::CDuiString& type = msg.sType;
  if (type == DUI_MSGTYPE_CLICK) {
    if (is(ctl::kBtnMfaAuthAppVerify)) VerifyMfaCode();
    else if (is(ctl::kBtnMfaSendSms)) SendMfaCode(kMfMethodSms);
    else if (is(ctl::kBtnMfaSendPhonecall)) SendMfaCode(kMfMethodCall);
    else if (is(ctl::kBtnMfaOtherAuthLink)) OnMfaOtherMethodLink();
    else return false;
    return true;
  }
  if (type == DUI_MSGTYPE_TEXTCHANGED) {
    if (!IsMfaCodeEdit(sender) && !is(ctl::kEditMfaRecoveryCode)) return false;
    UpdateMfaVerifyButton();
    return true;
  }
  if (type == DUI_MSGTYPE_KILLFOCUS && is(ctl::kEditMfaAuthCode1)) {
    OnMfaCodeFocusLost();
    return false;  // the frame's own focus rows still run
  }
  return false;
}

void CFTEWindowEx::OnMfaReturnKey() {
  DuiLib::CControlUI* verify = m_controls[ctl::kBtnMfaAuthAppVerify];
  if (!verify || !verify->IsEnabled()) return;
  const DuiLib::CControlUI* focus = m_pm.GetFocus();
  const bool codePage = m_nCurPage == kMfaAppPage || m_nCurPage == kMfaSentCodePage;
  if ((codePage && IsMfaCodeEdit(focus)) ||
      (m_nCurPage == kMfaRecoveryPage && focus && focus == m_controls[ctl::kEditMfaRecoveryCode]))
    VerifyMfaCode();
}
