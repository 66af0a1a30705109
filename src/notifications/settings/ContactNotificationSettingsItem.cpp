#include "notifications/settings/ContactNotificationSettingsItem.h"

#include <string_view>

#include "chat/services/ChatSessionService.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "win32/Win32.h"

namespace {

using namespace notifications_res;

template <class T>
T* CnsPart(DuiLib::CContainerUI* root, LPCTSTR name, LPCTSTR face) {
  DuiLib::CControlUI* control = root ? root->FindSubControl(name) : nullptr;
  return control ? static_cast<T*>(control->GetInterface(face)) : nullptr;
}

}  // namespace

CContactNotificationSettingsItem::CContactNotificationSettingsItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* builder) {
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutContactNotificationSettingsItem), u"xml", builder,
                     manager, this))
    ::OutputDebugStringW(u"CContactNotificationSettingsItem: the row's layout is missing\n");
  SetFixedHeight(kHeight);
  SetBkColor(kPlainColor);
  m_pContactPart = FindSubControl(u"win_contact_info");
  m_pCheck = CnsPart<DuiLib::CCheckBoxUI>(this, u"chk_contact", u"CheckBox");
  m_pName = CnsPart<DuiLib::CLabelUI>(this, u"lb_contact_name", u"Label");
  m_pExternal = CnsPart<DuiLib::CLabelUI>(this, u"lb_external_sign", u"Label");
  m_pSeparatorPart = FindSubControl(u"win_contact_separator");
  m_pInfoPart = FindSubControl(u"win_contact_list_info");
  m_pInfo = CnsPart<DuiLib::CLabelUI>(this, u"lb_list_result", u"Label");
  if (m_pCheck)
    m_pCheck->OnNotify +=
        DuiLib::MakeDelegate(this, &CContactNotificationSettingsItem::OnCheckNotify);
  if (m_pExternal) m_pExternal->SetText(module_res::Text(kStringContactExternal));
}

LPCTSTR CContactNotificationSettingsItem::GetClass() const {
  return u"ContactNotificationSettingsItem";
}

LPVOID CContactNotificationSettingsItem::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"ContactNotificationSettingsItem") return this;
  return CNotificationDialogRow::GetInterface(name);
}

bool CContactNotificationSettingsItem::IsChecked() const {
  return m_pCheck && m_pCheck->GetCheck();
}

void CContactNotificationSettingsItem::SetItemMode(int mode) {
  m_mode = mode;
  if (mode == kModeContact) {
    if (!m_pContactPart || !m_pSeparatorPart || !m_pInfoPart || !m_pInfo) return;
    FillContact();
    SetEnabled(true);
    SetVisible(true);
    return;
  }
  if (m_pContactPart) m_pContactPart->SetVisible(false);
  if (m_pSeparatorPart) m_pSeparatorPart->SetVisible(mode == kModeSeparator);
  if (m_pInfoPart) m_pInfoPart->SetVisible(mode != kModeSeparator);
  if (m_pInfo && mode != kModeSeparator)
    m_pInfo->SetText(module_res::Text(mode == kModeNoContacts ? kStringContactNoContacts
                                                              : kStringContactNoMatches));
  SetFixedHeight(kHeight);
  SetEnabled(false);
  SetVisible(true);
}

void CContactNotificationSettingsItem::FillContact() {
  m_pContactPart->SetVisible(true);
  m_pSeparatorPart->SetVisible(false);
  m_pInfoPart->SetVisible(false);
  SetFixedHeight(kHeight);
  CChatSessionService* service = GetChatSessionService();
  if (!m_pName || !m_pCheck || !service) return;
  Vrel::CStringW name;
  int isSelf = 0;
  service->GetScreenNameByJid(m_jid.GetString(), name, isSelf);
  m_pName->SetText(name.GetString());
  bool checked = service->IsInNotifyListA(m_jid.GetString());
  int pending = 0;
  if (m_pSink && m_pSink->GetPendingCheck(m_jid, pending)) checked = pending != 0;
  m_pCheck->SetCheck(checked, false);
  if (m_pExternal) m_pExternal->SetVisible(service->IsBuddyExternal(m_jid.GetString()));
}

bool CContactNotificationSettingsItem::OnCheckNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_SELECTCHANGED || !m_pSink || !m_pCheck) return true;
  m_pSink->OnContactCheckChanged(m_jid, m_pCheck->GetCheck());
  return true;
}

void CContactNotificationSettingsItem::Toggle() {
  if (m_mode == kModeContact && m_pCheck && IsEnabled())
    m_pCheck->SetCheck(!m_pCheck->GetCheck(), true);
}

void CContactNotificationSettingsItem::DoEvent(DuiLib::TEventUI& event) {
  // A click on the box itself toggles it already; anywhere else on the row toggles it too.
  if (event.Type == DuiLib::UIEVENT_BUTTONUP && m_pCheck &&
      !::PtInRect(&m_pCheck->GetPos(), event.ptMouse)) {
    CNotificationDialogRow::DoEvent(event);
    Toggle();
    return;
  }
  CNotificationDialogRow::DoEvent(event);
}

bool CContactNotificationSettingsItem::Activate() {
  if (!CNotificationDialogRow::Activate()) return false;
  Toggle();
  return true;
}
