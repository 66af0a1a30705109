// The company-domain choosers: the combos of pages 4 and 7 and the radios of page 7 kept in
// step, the two looks of page 7, and the backend's single-sign-on settings.
#include <string>
#include <vector>

#include "account/ResourceIds.h"
#include "account/signin/FTEWindowEx.h"
#include "account/signin/SsoDomain.h"
#include "duilib/UIlib.h"
#include "host/IDomainService.h"
#include "host/IYLPTAppAPI.h"
#include "module/EditionHook.h"
#include "search/ResourceIds.h"
#include "search/widgets/ComboListItemUI.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "skarn/LoadResString.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr UINT kDmSsoDelayMs = 100;
constexpr DWORD kDmErrorBorder = 0xFFE02828;
constexpr DWORD kDmNormalBorder = 0xFF909096;
constexpr DWORD kDmNormalFocusBorder = 0xFF0E71EB;
constexpr WCHAR kDmArrowImage[] = u"res='combox_arrow.svg' restype='TKIMGRES' dest='%d,20,%d,36'";

std::u16string_view DmView(const Vrel::CStringW& text) {
  return std::u16string_view(text.GetString(), text.GetLength());
}

bool DmStartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
    if (c != prefix[i]) return false;
  }
  return true;
}

bool DmEndsWithNoCase(std::u16string_view text, std::u16string_view suffix) {
  if (suffix.empty() || text.size() < suffix.size()) return false;
  return Vrel::CStringW(std::u16string(text.substr(text.size() - suffix.size())).c_str())
             .CompareNoCase(std::u16string(suffix).c_str()) == 0;
}

std::u16string_view DmTrimmed(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

CCustomizableItemComboUI* DmCombo(DuiLib::CControlUI* control) {
  return dynamic_cast<CCustomizableItemComboUI*>(control);
}

// Selects the first item with the kind in its tag, else item 0; through the list owner's
// select (so "itemselect" follows) when notify is set, silently otherwise.
void SelectComboItemByKind(CCustomizableItemComboUI* combo, int kind, bool notify) {
  if (!combo) return;
  const auto select = [&](int index) {
    if (notify) combo->SelectItem(index, false, false, true);
    else combo->SelectItemSilently(index);
  };
  for (int i = 0; i < combo->GetCount(); ++i) {
    if (static_cast<int>(combo->GetItemAt(i)->GetTag()) == kind) {
      select(i);
      break;
    }
  }
  if (combo->GetCurSel() < 0 && combo->GetCount() > 0) select(0);
}

bool SyncComboSelectionByKind(CCustomizableItemComboUI* from, CCustomizableItemComboUI* to) {
  if (!from || !to || from->GetCurSel() < 0) return false;
  const UINT_PTR kind = from->GetItemAt(from->GetCurSel())->GetTag();
  for (int i = 0; i < to->GetCount(); ++i) {
    if (to->GetItemAt(i)->GetTag() == kind) {
      to->SelectItemSilently(i);
      return true;
    }
  }
  return false;
}

// The combo floats in its parent, which places floats after its other children from their
// float position: the position set here lasts only when that position says the same. Only a
// change asks for another layout pass, so the pass that sizes the edit settles.
void KeepSsoComboFloatPos(DuiLib::CControlUI* combo, const RECT& place) {
  DuiLib::CControlUI* parent = combo->GetParent();
  if (!combo->IsFloat() || !parent || !combo->GetManager()) return;
  auto* dpi = combo->GetManager()->GetDPIObj();
  const RECT origin = parent->GetPos();
  const RECT logical = {
      dpi->ToLogic(place.left - origin.left), dpi->ToLogic(place.top - origin.top),
      dpi->ToLogic(place.right - origin.left), dpi->ToLogic(place.bottom - origin.top)};
  const RECT now = combo->GetFloatPos();
  if (logical.left < 0 || logical.top < 0) return;
  if (now.left != logical.left || now.top != logical.top || now.right != logical.right ||
      now.bottom != logical.bottom)
    combo->SetFloatPos(logical);
}

}  // namespace

void CFTEWindowEx::ReadSsoSettings(Vrel::CStringW* address, int* kind, Vrel::CStringW* company,
                                   Vrel::CStringW* suffix, int* fixed) const {
  if (address) address->Empty();
  if (kind) *kind = -1;
  if (company) company->Empty();
  if (suffix) suffix->Empty();
  if (fixed) *fixed = 0;
  if (IYLPTAppAPI* app = App()) app->GetSsoDomain(address, kind, company, suffix, fixed);
}

int CFTEWindowEx::GetSelectedDomainKind() const {
  CCustomizableItemComboUI* combo = DmCombo(
      m_controls[m_nCurPage == kSsoPage ? ctl::kSsoComboDomains : ctl::kSigninComboDomains]);
  if (!combo || combo->GetCurSel() < 0) return kDomainKindNormal;
  return static_cast<int>(combo->GetItemAt(combo->GetCurSel())->GetTag());
}

Vrel::CStringW CFTEWindowEx::GetSelectedDomainSuffix() {
  DuiLib::CControlUI* combo =
      m_controls[m_nCurPage == kSsoPage ? ctl::kSsoComboDomains : ctl::kSigninComboDomains];
  if (combo && !combo->GetText().IsEmpty()) return Vrel::CStringW(combo->GetText().GetData());
  return GetDefaultDomainSuffix();
}

Vrel::CStringW CFTEWindowEx::GetDefaultDomainSuffix() {
  int kind = -1;
  Vrel::CStringW suffix;
  ReadSsoSettings(nullptr, &kind, nullptr, &suffix, nullptr);
  if (kind == kDomainKindNormal && !suffix.IsEmpty()) {
    m_strDefaultDomainSuffix = suffix;
  } else if (IYLPTAppAPI* app = App()) {
    std::vector<std::u16string> suffixes;
    app->GetSsoDomainSuffixes(suffixes);
    for (const std::u16string& s : suffixes) {
      if (!s.empty() && GetDomainKind(s) == kDomainKindNormal) {
        m_strDefaultDomainSuffix = s.c_str();
        break;
      }
    }
  }
  return m_strDefaultDomainSuffix;
}

Vrel::CStringW CFTEWindowEx::GetSsoCompanyDomain(int* fixed) {
  Vrel::CStringW address;
  Vrel::CStringW company;
  int kind = -1;
  ReadSsoSettings(&address, &kind, &company, nullptr, fixed);
  if (kind == kDomainKindNormal || kind == kDomainKindGovernment) return company;
  std::u16string_view rest = DmTrimmed(DmView(address));
  if (DmStartsWithNoCase(rest, u"https://")) rest.remove_prefix(8);
  else if (DmStartsWithNoCase(rest, u"http://")) rest.remove_prefix(7);
  const Vrel::CStringW suffix = GetDefaultDomainSuffix();
  if (DmEndsWithNoCase(rest, DmView(suffix))) rest.remove_suffix(suffix.GetLength());
  return Vrel::CStringW(std::u16string(DmTrimmed(rest)).c_str());
}

void CFTEWindowEx::FillDomainCombo(DuiLib::CControlUI* control,
                                   const std::vector<std::u16string>& suffixes, int currentKind) {
  CCustomizableItemComboUI* combo = DmCombo(control);
  if (!combo) return;
  combo->RemoveAll();
  int matched = -1;
  for (const std::u16string& suffix : suffixes) {
    if (suffix.empty()) continue;
    auto* item = new TComboListItemUI(combo->GetManager(), u"",
                                      static_cast<WORD>(search_res::kLayoutComboListItem));
    item->SetOptionText(suffix.c_str());
    const int kind = GetDomainKind(suffix);
    item->SetTag(static_cast<UINT_PTR>(kind));
    combo->Add(item);
    if (kind == currentKind) matched = combo->GetCount() - 1;
  }
  int storedKind = -1;
  ReadSsoSettings(nullptr, &storedKind, nullptr, nullptr, nullptr);
  if (matched < 0) {
    SelectComboItemByKind(combo, storedKind, false);
  } else {
    combo->SelectItemSilently(matched);
    if (currentKind != storedKind) ApplySelectedDomainKind();
  }
}

void CFTEWindowEx::FillSsoDomainCombo(const WCHAR* currentDomain, bool skipBinding) {
  if (!skipBinding) {
    if (m_bSsoChooserBound || !HasPaintManager()) return;
    m_bSsoChooserBound = true;
    AttachSizeHandler(ctl::kEditSso);
  }
  DuiLib::CControlUI* combo = m_controls[ctl::kSsoComboDomains];
  auto* kavo = As<DuiLib::COptionUI>(ctl::kRadioKavo);
  auto* gov = As<DuiLib::COptionUI>(ctl::kRadioGov);
  IYLPTAppAPI* app = App();
  if (!m_controls[ctl::kVerSearchDomain] || !kavo || !gov || !combo || !app) return;
  std::vector<std::u16string> suffixes;
  app->GetSsoDomainSuffixes(suffixes);
  FillDomainCombo(combo, suffixes, GetDomainKind(currentDomain ? currentDomain : u""));
  for (const std::u16string& suffix : suffixes) {
    if (suffix.empty()) continue;
    (GetDomainKind(suffix) == kDomainKindGovernment ? gov : kavo)->SetText(suffix.c_str());
  }
  SelectDomainRadio();
}

void CFTEWindowEx::FillSignInDomainCombo(const WCHAR* currentDomain, bool skipBinding) {
  if (m_bRegionalLayout) return;
  DuiLib::CControlUI* combo = m_controls[ctl::kSigninComboDomains];
  if (!skipBinding) {
    if (m_bSignInComboBound || !HasPaintManager()) return;
    m_bSignInComboBound = true;
    if (combo) {
      AttachSizeHandler(ctl::kSigninComboDomains);
      if (DuiLib::CAccProxyObject* acc = combo->GetAccProxyObject())
        acc->SetPrefixName(Res(kStringDomainComboName));
    }
  }
  IYLPTAppAPI* app = App();
  if (!combo || !app) return;
  std::vector<std::u16string> suffixes;
  app->GetSsoDomainSuffixes(suffixes);
  FillDomainCombo(combo, suffixes, GetDomainKind(currentDomain ? currentDomain : u""));
}

bool CFTEWindowEx::IsDomainChoiceEnabled() const {
  IYLPTAppAPI* app = App();
  if (!app || !app->IsDomainChoiceOffered()) return false;
  int fixed = 0;
  ReadSsoSettings(nullptr, nullptr, nullptr, nullptr, &fixed);
  return fixed == 0;
}

void CFTEWindowEx::SaveSelectedDomain() {
  IYLPTAppAPI* app = App();
  if (!app) return;
  int storedKind = -1;
  ReadSsoSettings(nullptr, &storedKind, nullptr, nullptr, nullptr);
  const int kind = GetSelectedDomainKind();
  if (kind == storedKind) return;
  Vrel::CStringW domain = GetSsoCompanyDomain(nullptr);
  domain += GetSelectedDomainSuffix();
  app->SetSsoDomain(domain, kind);
}

void CFTEWindowEx::ApplySelectedDomainKind() {
  IYLPTAppAPI* app = App();
  IDomainService* service = app ? app->GetDomainService() : nullptr;
  if (!service) return;
  SaveSelectedDomain();
  service->SetDomainKind(GetSelectedDomainKind());
}

void CFTEWindowEx::SelectDomainRadio() {
  auto* kavo = As<DuiLib::COptionUI>(ctl::kRadioKavo);
  auto* gov = As<DuiLib::COptionUI>(ctl::kRadioGov);
  if (!kavo || !gov) return;
  // Selected without notification: the radios follow the combo, never the other way here.
  if (GetSelectedDomainKind() == kDomainKindGovernment) gov->Selected(true, false);
  else kavo->Selected(true, false);
}

int CFTEWindowEx::MeasureComboText(DuiLib::CControlUI* combo) {
  RECT box = {0, 0, 9999, 9999};
  const SIZE size = DuiLib::CRenderEngine::NewGetTextSize(
      m_pm.GetPaintDC(), &m_pm, combo->GetText(), DmCombo(combo) ? 1 : 0,
      DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, box);
  return size.cx;
}

void CFTEWindowEx::PlaceSsoDomainCombo() {
  CCustomizableItemComboUI* combo = DmCombo(m_controls[ctl::kSsoComboDomains]);
  DuiLib::CControlUI* edit = m_controls[ctl::kEditSso];
  if (!combo || !edit || !HasPaintManager()) return;
  const RECT editRect = edit->GetPos();
  if (DuiLib::RectWidth(editRect) <= 0) return;
  const RECT pad = combo->GetTextPadding(true);
  const int width = MeasureComboText(combo) + pad.left + pad.right + 1;
  if (combo->IsVisible()) {
    const RECT place = {editRect.right - width, editRect.top, editRect.right, editRect.bottom};
    KeepSsoComboFloatPos(combo, place);
    combo->SetPos(place);
    if (IsDomainChoiceEnabled() && combo->IsEnabled()) {
      WCHAR image[160] = {};
      swprintf(image, 160, kDmArrowImage, width - 24, width - 8);
      combo->SetAttribute(u"foreimage", image);
    } else {
      combo->SetAttribute(u"foreimage", u"");
    }
    combo->SetDropDownXOffset(width - combo->GetDropBoxSize().cx + 8);
  }
  if (auto* label = dynamic_cast<DuiLib::CLabelUI*>(edit)) {
    RECT inset = label->GetTextPadding();
    inset.right = combo->IsVisible() ? width : 12;
    label->SetTextPadding(inset);
  }
}

void CFTEWindowEx::FitSignInDomainCombo() {
  CCustomizableItemComboUI* combo = DmCombo(m_controls[ctl::kSigninComboDomains]);
  if (!combo || !HasPaintManager()) return;
  const int text = MeasureComboText(combo);
  const RECT pad = combo->GetTextPadding(true);
  int width = text + pad.left + pad.right + 2;
  if (combo->GetMaxWidth() > 0 && width > combo->GetMaxWidth()) width = combo->GetMaxWidth();
  combo->SetFixedWidth(width, true);
  combo->SetDropDownXOffset((width - combo->GetDropBoxSize().cx) / 2);
  combo->SetToolTip(width - pad.left - pad.right < text ? combo->GetText().GetData() : u"");
}

void CFTEWindowEx::UpdateSsoComboEnabled() {
  CCustomizableItemComboUI* combo = DmCombo(m_controls[ctl::kSsoComboDomains]);
  if (!combo) return;
  const bool enabled = IsDomainChoiceEnabled();
  combo->SetEnabled(enabled);
  combo->SetMouseEnabled(enabled);
  if (!enabled) {
    combo->SetAttribute(u"foreimage", u"");
    combo->SetAttribute(u"textpadding", u"4,8,12,2");
  } else {
    combo->SetAttribute(u"textpadding", u"4,8,30,2");
  }
  combo->SetListEnabled(enabled);
  PlaceSsoDomainCombo();
}

void CFTEWindowEx::SetSsoEditText(const WCHAR* text) {
  m_strRememberedSsoAddress = text ? text : u"";
  if (m_controls[ctl::kEditSso]) m_controls[ctl::kEditSso]->SetText(m_strRememberedSsoAddress);
}

void CFTEWindowEx::ShowSsoPageMode(int mode, bool error) {
  auto* edit = As<DuiLib::CRichEditUI>(ctl::kEditSso);
  DuiLib::CControlUI* search = m_controls[ctl::kVerSearchDomain];
  DuiLib::CControlUI* height = m_controls[ctl::kCtlChangeHeight];
  DuiLib::CControlUI* editControl = m_controls[ctl::kEditSso];
  if (!::IsWindow(m_hWnd) || !editControl || !search || !height) return;
  for (ctl::Id id :
       {ctl::kPanelSso, ctl::kLbSsotitle, ctl::kLbMannuallyenterdomain, ctl::kLbGetcopmanydomain,
        ctl::kChkSsoOpenInDefaultBrowser, ctl::kLbNotmatchingdomain, ctl::kSsoComboDomains})
    if (!m_controls[id]) return;
  int fixed = 0;
  const Vrel::CStringW company = GetSsoCompanyDomain(&fixed);
  const bool emailLook = mode == kSsoModeWorkEmail && fixed == 0;
  const bool domainLook = mode == kSsoModeCompanyDomain || (mode == kSsoModeWorkEmail && fixed);
  if (!emailLook && !domainLook) return;
  m_controls[ctl::kLbSsotitle]->SetText(
      Res(emailLook ? kStringSsoEmailTitle : kStringSsoDomainTitle));
  SetVisible(ctl::kLbMannuallyenterdomain, emailLook);
  SetVisible(ctl::kLbGetcopmanydomain, domainLook && fixed == 0);
  SetVisible(ctl::kSsoComboDomains, domainLook);
  SetVisible(ctl::kChkSsoOpenInDefaultBrowser, domainLook && m_nSsoBrowserChoiceOffered != 0);
  if (emailLook) {
    if (!m_strLastSsoSubmitted.IsEmpty()) {
      editControl->SetText(m_strLastSsoSubmitted);
    } else {
      WipingText password;
      Vrel::CStringW userName;
      GetRememberedCredentials(password, userName);
      editControl->SetText(userName);
    }
  } else {
    SetSsoEditText(company);
  }
  const UINT prompt = emailLook ? kStringSsoEmailPrompt : kStringSsoDomainPrompt;
  if (edit) {
    edit->SetPromptText(Res(prompt));
    edit->SetFloatingLabel(Res(emailLook ? kStringSsoEmailLabel : kStringSsoDomainLabel));
  } else if (auto* plain = As<DuiLib::CEditUI>(ctl::kEditSso)) {
    plain->SetPromptText(Res(prompt));
  }
  // The radios choose the kind for the e-mail look-up; the company domain has its combo.
  search->SetVisible(emailLook && IsDomainChoiceEnabled());
  editControl->SetEnabled(emailLook || fixed == 0);
  if (emailLook) {
    m_bSsoDomainKnown = true;
  } else {
    UpdateSsoComboEnabled();
    InvokeEditionHook(2, 5, 1, this);
    m_bSsoDomainKnown = false;
  }
  const bool searchShown = search->IsVisible();
  SetVisible(ctl::kLbNotmatchingdomain, error);
  if (!error) {
    height->SetFixedHeight(searchShown ? 8 : (m_nSsoBrowserChoiceOffered ? 18 : 48));
    search->SetPadding(RECT{0, 8, 0, 0});
    editControl->SetBorderColor(kDmNormalBorder);
    editControl->SetFocusBorderColor(kDmNormalFocusBorder);
  } else {
    height->SetFixedHeight(searchShown ? 8 : 24);
    search->SetPadding(RECT{0, 0, 0, 0});
    editControl->SetBorderColor(kDmErrorBorder);
    editControl->SetFocusBorderColor(kDmErrorBorder);
  }
  editControl->SetFocus();
  UpdateSsoContinueButton();
}

void CFTEWindowEx::OnSsoSettings(int loginType, const WCHAR* editText, const WCHAR* domain,
                                 const WCHAR* address, bool apply) {
  if (m_bRegionalLayout) return;
  m_nSsoPushLoginType = loginType;
  m_bContinueAfterPush = loginType == kLoginTypeSso;
  m_strSsoPushEditText = editText ? editText : u"";
  m_strSsoPushDomain = domain ? domain : u"";
  m_strSsoPushAddress = address ? address : u"";
  FillSignInDomainCombo(m_strSsoPushDomain, true);
  if (m_bSsoChooserBound) FillSsoDomainCombo(m_strSsoPushDomain, true);
  IYLPTAppAPI* app = App();
  if (apply && app) {
    int kind = GetDomainKind(DmView(m_strSsoPushDomain));
    if (kind == kDomainKindEmpty) kind = kDomainKindGovernment;
    if (loginType == kLoginTypeSso) {
      app->SetSsoDomain(m_strSsoPushAddress, kind);
    } else {
      Vrel::CStringW company = GetSsoCompanyDomain(nullptr);
      company += GetSelectedDomainSuffix();
      app->SetSsoDomain(company, kind);
    }
    if (IDomainService* service = app->GetDomainService()) service->SetDomainKind(kind);
  }
  if (m_bContinueAfterPush) m_ssoDelayTimer.Start(kDmSsoDelayMs, this, false);
}

void CFTEWindowEx::OnSsoDelayTimer() {
  m_ssoDelayTimer.Stop();
  if (m_bSsoDomainKnown) ShowSsoPageMode(kSsoModeCompanyDomain, false);
  SetSsoEditText(m_strSsoPushEditText);
  if (m_controls[ctl::kBtnContinue]) m_controls[ctl::kBtnContinue]->SetEnabled(false);
  SignInWithSso(false, false);
}

bool CFTEWindowEx::OnDomainNotify(DuiLib::TNotifyUI& msg) {
  DuiLib::CControlUI* sender = msg.pSender;
  if (!sender) return false;
  CCustomizableItemComboUI* ssoCombo = DmCombo(m_controls[ctl::kSsoComboDomains]);
  CCustomizableItemComboUI* signInCombo = DmCombo(m_controls[ctl::kSigninComboDomains]);
  if (msg.sType == DUI_MSGTYPE_ITEMSELECT) {
    if (ssoCombo && sender == ssoCombo) {
      PlaceSsoDomainCombo();
      SelectDomainRadio();
      SyncComboSelectionByKind(ssoCombo, signInCombo);
      ApplySelectedDomainKind();
      return true;
    }
    if (signInCombo && sender == signInCombo) {
      FitSignInDomainCombo();
      SelectDomainRadio();
      SyncComboSelectionByKind(signInCombo, ssoCombo);
      ApplySelectedDomainKind();
      return true;
    }
  } else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED) {
    auto* option = dynamic_cast<DuiLib::COptionUI*>(sender);
    if (!option || !option->IsSelected()) return false;
    if (sender == m_controls[ctl::kRadioKavo]) {
      SelectComboItemByKind(ssoCombo, kDomainKindNormal, true);
      return true;
    }
    if (sender == m_controls[ctl::kRadioGov]) {
      SelectComboItemByKind(ssoCombo, kDomainKindGovernment, true);
      return true;
    }
  }
  return false;
}

void CFTEWindowEx::DetachDomainSizeHandlers() {
  const auto detach = [&](ctl::Id id) {
    if (m_controls[id])
      m_controls[id]->OnSize -= DuiLib::MakeDelegate(this, &CFTEWindowEx::OnSizeEvent);
  };
  detach(ctl::kBtnEmaillogin);
  if (m_bSsoChooserBound) detach(ctl::kEditSso);
  if (m_bSignInComboBound) detach(ctl::kSigninComboDomains);
  m_bSsoChooserBound = false;
  m_bSignInComboBound = false;
  m_ssoDelayTimer.Stop();
}

void CFTEWindowEx::RefreshSsoTitleTooltip() {
  auto* title = As<DuiLib::CLabelUI>(ctl::kLbSsotitle);
  if (!title || !title->GetManager()) return;
  const RECT pad = title->GetTextPadding(true);
  const int room = DuiLib::RectWidth(title->GetPos()) - pad.left - pad.right;
  title->SetToolTip(MeasureMarkupWidth(title) <= room ? u"" : title->GetText().GetData());
}
