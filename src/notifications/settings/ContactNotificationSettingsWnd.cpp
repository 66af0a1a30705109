#include "notifications/settings/ContactNotificationSettingsWnd.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "chat/services/ChatSessionService.h"
#include "contacts/IPTUIContactsManager.h"
#include "controls/DialogParts.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerBuddyStore.h"
#include "host/INotificationSettingMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "notifications/ResourceIds.h"
#include "notifications/settings/ContactNotificationSettingsItem.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "win32/Win32.h"

namespace {

using namespace notifications_res;

// Text change of the search box.
constexpr DWORD kCnwSearchEvents = 0x80001;
constexpr int kCnwLocalSearchLimit = 500;

INotificationSettingMgr* CnwSettings() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetNotificationSettingMgr() : nullptr;
}

ns_kavo_messager::IMessengerBuddy* CnwBuddy(const Vrel::CStringW& jid) {
  CYLPTUI* ui = GetYLPTUI();
  return ui && !jid.IsEmpty() ? ui->GetBuddyByJid(jid.GetString()) : nullptr;
}

bool CnwHolds(const std::vector<Vrel::CStringW>& list, const Vrel::CStringW& jid) {
  return std::find(list.begin(), list.end(), jid) != list.end();
}

bool CnwDrop(std::vector<Vrel::CStringW>& list, const Vrel::CStringW& jid) {
  auto it = std::find(list.begin(), list.end(), jid);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool CnwBlank(const Vrel::CStringW& text) {
  Vrel::CStringW trimmed = text;
  trimmed.Trim();
  return trimmed.IsEmpty();
}

ns_kavo_messager::IdList CnwIds(const std::vector<Vrel::CStringW>& list) {
  ns_kavo_messager::IdList ids;
  ids.reserve(list.size());
  for (const Vrel::CStringW& entry : list) ids.emplace_back(entry.GetString());
  return ids;
}

}  // namespace

CContactNotificationSettingsWnd::CContactNotificationSettingsWnd() {
  for (UINT id : {kNotifyDirectorySearchResult, kNotifyBlockedListChanged, kNotifyBuddyInfoChanged,
                  kNotifyBuddyContactChanged, kNotifyBuddyInfoRefreshed})
    Listen(id);
}

CContactNotificationSettingsWnd::~CContactNotificationSettingsWnd() { m_searchTimer.Stop(); }

LPCTSTR CContactNotificationSettingsWnd::GetWindowClassName() const {
  return u"TKContactNotificationSettingsWndClass";
}

UINT CContactNotificationSettingsWnd::GetSkinRes() { return kLayoutContactNotificationSettingsWnd; }

LRESULT CContactNotificationSettingsWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_DESTROY) {
    m_searchTimer.Stop();
    m_pTips = m_pContactsTitle = m_pResetTitle = m_pResetTips = nullptr;
    m_pSearch = nullptr;
    m_pSearchingPanel = m_pSearchingGif = m_pResetPanel = nullptr;
    m_pList = nullptr;
    m_pReset = m_pSave = m_pCancel = m_pConfirmReset = m_pCancelReset = nullptr;
    m_pendingAdditions.clear();
    m_pendingRemovals.clear();
  }
  return CNotificationDialogFrame::HandleMessage(uMsg, wParam, lParam);
}

void CContactNotificationSettingsWnd::InitWindow() {
  m_pendingAdditions.clear();
  m_pendingRemovals.clear();
  CNotificationDialogFrame::InitWindow();
}

void CContactNotificationSettingsWnd::InitControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pTips, u"lb_setting_tips", u"Label");
  bind(m_pSearch, u"edit_contact_search", u"RichEdit");
  bind(m_pContactsTitle, u"lb_title_contacts", u"Label");
  m_pSearchingPanel = m_pm.FindControl(u"panel_web_searching");
  m_pSearchingGif = m_pm.FindControl(u"gif_web_searching");
  bind(m_pList, u"list_contacts", u"List");
  bind(m_pReset, u"btn_reset", u"Button");
  bind(m_pSave, u"btn_save", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
  m_pResetPanel = m_pm.FindControl(u"win_reset");
  bind(m_pResetTitle, u"lb_reset_title", u"Label");
  bind(m_pResetTips, u"lb_reset_tips", u"Label");
  bind(m_pConfirmReset, u"btn_confirm_reset", u"Button");
  bind(m_pCancelReset, u"btn_cancel_reset", u"Button");

  if (m_pTips) {
    m_pTips->SetTabStop(true);
    m_pTips->SetText(module_res::Text(kStringContactDialogTips));
    NdfFitTipsLabel(m_pm, m_pTips, kTipsWidth);
  }
  if (m_pSearch) {
    m_pSearch->SetPromptText(module_res::Text(kStringContactSearchPrompt));
    m_pSearch->SetEventMask(kCnwSearchEvents);
    Vrel::CStringW prefix = module_res::Text(kStringContactDialogTitle);
    prefix += u": ";
    if (DuiLib::CAccProxyObject* acc = m_pSearch->GetAccProxyObject())
      acc->SetPrefixName(prefix.GetString());
  }
  if (m_pContactsTitle) m_pContactsTitle->SetText(module_res::Text(kStringContactsTitle));
  if (m_pList) {
    if (DuiLib::CAccProxyObject* acc = m_pList->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(kStringContactListName));
  }
  if (m_pReset) m_pReset->SetText(module_res::Text(kStringResetTitle));
  if (m_pResetTitle) m_pResetTitle->SetText(module_res::Text(kStringResetTitle));
  if (m_pResetTips) m_pResetTips->SetText(module_res::Text(kStringContactResetTips));
  if (m_pConfirmReset) m_pConfirmReset->SetText(module_res::Text(kStringResetConfirm));
  if (m_pCancelReset) m_pCancelReset->SetText(module_res::Text(kStringDialogCancel));
  if (m_pSave) m_pSave->SetText(module_res::Text(kStringDialogSave));
  if (m_pCancel) m_pCancel->SetText(module_res::Text(kStringDialogCancel));
  SetCustomAccWindowTitle(module_res::Text(kStringContactDialogTitle));
}

DuiLib::CControlUI* CContactNotificationSettingsWnd::GetFocusBox() const { return m_pSearch; }

Vrel::CStringW CContactNotificationSettingsWnd::SearchText() const {
  if (!m_pSearch) return {};
  return Vrel::CStringW(m_pSearch->GetText().GetData());
}

void CContactNotificationSettingsWnd::OnControlNotify(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString& type = msg.sType;
  if (type == DUI_MSGTYPE_TEXTCHANGED && m_pSearch && msg.pSender == m_pSearch) {
    OnSearchTextChanged();
  } else if (type == DUI_MSGTYPE_SETFOCUS || type == DUI_MSGTYPE_KILLFOCUS) {
    if (m_pSearch) NdfSetSearchBoxImage(m_pSearch, m_pSearch->IsFocused());
  } else if (type == DUI_MSGTYPE_CLICK) {
    const NdfResetPanel panel{m_pResetPanel, m_pReset, m_pConfirmReset, m_pCancelReset};
    if (panel.OnClick(msg.pSender, [this] { return Reset() != 0; })) return;
    if (m_pCancel && msg.pSender == m_pCancel) PostClose();
    else if (m_pSave && msg.pSender == m_pSave && Save()) PostClose();
  }
}

void CContactNotificationSettingsWnd::OnHubNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyBuddyInfoRefreshed:
      if (const tagStringQuad* record = HubValue2<kNotifyBuddyInfoRefreshed>(value2))
        RefreshRowByJid(record->first);
      break;
    case kNotifyDirectorySearchResult: {
      const auto [result, answer] = HubRead<kNotifyDirectorySearchResult>(value1, value2);
      OnDirectorySearchDone(result, answer);
      break;
    }
    case kNotifyBuddyContactChanged:
    case kNotifyBuddyInfoChanged:
    case kNotifyBlockedListChanged:
      if (HasWindow()) RefreshList();
      break;
    default: break;
  }
}

void CContactNotificationSettingsWnd::RefreshList() { BuildList(SearchText()); }

void CContactNotificationSettingsWnd::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_searchTimer) return;
  m_searchTimer.Stop();
  StartDirectorySearch();
}

bool CContactNotificationSettingsWnd::IsEligibleContact(const Vrel::CStringW& jid) const {
  ns_kavo_messager::IMessengerBuddy* buddy = CnwBuddy(jid);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIContactsManager* contacts = GetPTUIContactsManager();
  if (!buddy || !messenger || !contacts) return false;
  if (buddy->IsRestricted()) return false;
  if (messenger->IsBlocked(jid.GetString()) || messenger->IsJidExcluded(jid.GetString()))
    return false;
  if (contacts->IsSpecialContact(jid.GetString())) return false;
  return buddy->IsSelectable();
}

std::vector<Vrel::CStringW> CContactNotificationSettingsWnd::GetCurrentExceptions() const {
  std::vector<Vrel::CStringW> jids;
  INotificationSettingMgr* settings = CnwSettings();
  ns_kavo_messager::IdList stored;
  if (!settings || !settings->GetContactExceptions(stored)) return jids;
  for (const std::u16string& jid : stored)
    if (!jid.empty() && CnwBuddy(Vrel::CStringW(jid.c_str()))) jids.emplace_back(jid.c_str());
  return jids;
}

CContactNotificationSettingsItem* CContactNotificationSettingsWnd::RowAt(int index) {
  return NdfRowAt<CContactNotificationSettingsItem>(
      m_pList, index, [this] { return new CContactNotificationSettingsItem(&m_pm, this); });
}

void CContactNotificationSettingsWnd::FillRows(const std::vector<Vrel::CStringW>& jids,
                                               int& index) {
  int shown = 0;
  for (const Vrel::CStringW& jid : jids) {
    if (shown >= kBlockLimit) break;
    CContactNotificationSettingsItem* row = RowAt(index);
    if (!row) continue;
    row->SetSink(this);
    row->SetJid(jid);
    row->SetItemMode(CContactNotificationSettingsItem::kModeContact);
    ++index;
    ++shown;
  }
}

int CContactNotificationSettingsWnd::BuildList(const Vrel::CStringW& filter) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* myself = messenger ? messenger->GetMyself() : nullptr;
  if (!HasWindow() || !service || !messenger || !myself || !m_pList) return 0;
  const WCHAR* ownJid = myself->GetJid();

  std::vector<Vrel::CStringW> candidates;
  std::set<Vrel::CStringW> candidateSet;
  auto addCandidate = [&](const Vrel::CStringW& jid) {
    if (candidateSet.insert(jid).second) candidates.push_back(jid);
  };
  ns_kavo_messager::IdList found;
  if (filter.IsEmpty()) {
    if (!service->GetLocalContacts(found, 0)) return 0;
  } else {
    messenger->SearchBuddies(filter.GetString(), kCnwLocalSearchLimit, found);
  }
  for (const std::u16string& jid : found) {
    Vrel::CStringW id(jid.c_str());
    if (IsEligibleContact(id)) addCandidate(id);
  }
  for (const Vrel::CStringW& jid : m_directoryResults) {
    if (jid.IsEmpty() || (ownJid && jid.CompareNoCase(ownJid) == 0)) continue;
    if (!candidateSet.count(jid) && IsEligibleContact(jid)) addCandidate(jid);
  }

  const std::vector<Vrel::CStringW> current = GetCurrentExceptions();
  const std::set<Vrel::CStringW> currentSet(current.begin(), current.end());
  Vrel::CStringW lowered = filter;
  lowered.MakeLower();
  std::vector<Vrel::CStringW> exceptions, others;
  for (const Vrel::CStringW& jid : current) {
    if (lowered.IsEmpty()) {
      exceptions.push_back(jid);
      continue;
    }
    Vrel::CStringW name;
    int isSelf = 0;
    service->GetScreenNameByJid(jid.GetString(), name, isSelf);
    name.MakeLower();
    if (name.Find(lowered.GetString()) >= 0) exceptions.push_back(jid);
  }
  for (const Vrel::CStringW& jid : candidates)
    if (!currentSet.count(jid)) others.push_back(jid);

  if (exceptions.empty() && others.empty()) {
    if (m_searching) {
      m_pList->SetVisible(false);
      return 0;
    }
    m_pList->RemoveAll();
    m_pList->SetVisible(true);
    CContactNotificationSettingsItem* row = RowAt(0);
    if (!row) return 0;
    row->SetSink(this);
    row->SetJid(Vrel::CStringW());
    row->SetItemMode(filter.IsEmpty() ? CContactNotificationSettingsItem::kModeNoContacts
                                      : CContactNotificationSettingsItem::kModeNoMatches);
    return 1;
  }
  m_pList->SetVisible(true);
  auto nameOf = [service](const Vrel::CStringW& jid, Vrel::CStringW& name) {
    int isSelf = 0;
    return service->GetScreenNameByJid(jid.GetString(), name, isSelf);
  };
  int index = 0;
  if (!exceptions.empty()) {
    NdfSortByName(exceptions, nameOf);
    FillRows(exceptions, index);
    if (!others.empty()) {
      if (CContactNotificationSettingsItem* row = RowAt(index)) {
        row->SetSink(this);
        row->SetJid(Vrel::CStringW());
        row->SetItemMode(CContactNotificationSettingsItem::kModeSeparator);
        ++index;
      }
    }
  }
  if (!others.empty()) {
    NdfSortByName(others, nameOf);
    FillRows(others, index);
  }
  NdfHideRowsFrom(m_pList, index);
  return index;
}

void CContactNotificationSettingsWnd::RefreshRowByJid(const Vrel::CStringW& jid) {
  if (jid.IsEmpty() || !m_pList || m_pList->GetCount() == 0) return;
  for (int i = 0; i < m_pList->GetCount(); ++i) {
    DuiLib::CControlUI* control = m_pList->GetItemAt(i);
    auto* row = control ? static_cast<CContactNotificationSettingsItem*>(
                              control->GetInterface(u"ContactNotificationSettingsItem"))
                        : nullptr;
    if (!row || !row->IsVisible() || !row->IsEnabled() || row->GetJid().CompareNoCase(jid) != 0)
      continue;
    row->SetItemMode(CContactNotificationSettingsItem::kModeContact);
    return;
  }
}

void CContactNotificationSettingsWnd::OnContactCheckChanged(const Vrel::CStringW& jid,
                                                            bool checked) {
  if (jid.IsEmpty()) return;
  if (checked) {
    if (!CnwDrop(m_pendingRemovals, jid)) m_pendingAdditions.push_back(jid);
  } else {
    if (!CnwDrop(m_pendingAdditions, jid)) m_pendingRemovals.push_back(jid);
  }
  UpdateSaveButton();
}

bool CContactNotificationSettingsWnd::GetPendingCheck(const Vrel::CStringW& jid, int& checked) {
  if (m_pendingAdditions.empty() && m_pendingRemovals.empty()) return false;
  if (CnwHolds(m_pendingAdditions, jid)) {
    checked = 1;
    return true;
  }
  if (CnwHolds(m_pendingRemovals, jid)) {
    checked = 0;
    return true;
  }
  return false;
}

void CContactNotificationSettingsWnd::UpdateSaveButton() {
  if (m_pSave) m_pSave->SetEnabled(!m_pendingAdditions.empty() || !m_pendingRemovals.empty());
}

void CContactNotificationSettingsWnd::ShowSearching(bool searching) {
  if (!m_pSearchingPanel || m_pSearchingPanel->IsVisible() == searching) return;
  if (auto* gif = m_pSearchingGif ? static_cast<DuiLib::CGifImageUI*>(
                                        m_pSearchingGif->GetInterface(u"GifImage"))
                                  : nullptr) {
    if (searching) gif->Play();
    else gif->Stop();
  }
  m_pSearchingPanel->SetVisible(searching);
}

void CContactNotificationSettingsWnd::OnSearchTextChanged() {
  if (!m_pSearch || !GetKavoMessenger()) return;
  const Vrel::CStringW text = SearchText();
  const bool changed = text.Compare(m_searchText) != 0;
  if (CnwBlank(text)) return;
  m_searchText = text;
  if (!changed) return;
  m_directoryResults.clear();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (text.GetLength() >= messenger->GetDirectorySearchMinLength()) {
    m_searchTimer.Start(kSearchDelayMs, this, false);
    m_searching = 1;
  } else {
    m_searchTimer.Stop();
    m_searching = 0;
  }
  BuildList(text);
  ShowSearching(m_searching != 0);
}

void CContactNotificationSettingsWnd::StartDirectorySearch() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (messenger && !m_searchText.IsEmpty()) messenger->SearchDirectory(m_searchText.GetString());
}

void CContactNotificationSettingsWnd::OnDirectorySearchDone(int result,
                                                            const tagStringQuad* answer) {
  if (!HasWindow() || !answer || result != 0 || !m_pSearch) return;
  const Vrel::CStringW current = SearchText();
  if (answer->third.CompareNoCase(current) != 0) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddyStore* store =
      messenger ? messenger->GetSecondBuddyStore() : nullptr;
  if (store) {
    for (int i = 0; i < store->GetCount(); ++i) {
      ns_kavo_messager::IMessengerBuddy* buddy = store->GetAt(i);
      const WCHAR* jid = buddy ? buddy->GetJid() : nullptr;
      if (jid && *jid) m_directoryResults.emplace_back(jid);
    }
  }
  m_searching = 0;
  ShowSearching(false);
  BuildList(current);
}

int CContactNotificationSettingsWnd::Save() {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return 0;
  NotifyListChanges changes{CnwIds(m_pendingAdditions), CnwIds(m_pendingRemovals)};
  if (!service->ApplyContactExceptionChanges(std::move(changes))) return 0;
  m_pendingAdditions.clear();
  m_pendingRemovals.clear();
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  UpdateSaveButton();
  return 1;
}

int CContactNotificationSettingsWnd::Reset() {
  if (!CnwSettings()) return 0;
  const std::vector<Vrel::CStringW> current = GetCurrentExceptions();
  if (current.empty()) return 1;
  CChatSessionService* service = GetChatSessionService();
  if (!service) return 0;
  NotifyListChanges changes{{}, CnwIds(current)};
  if (!service->ApplyContactExceptionChanges(std::move(changes))) return 0;
  m_pendingAdditions.clear();
  m_pendingRemovals.clear();
  BuildList(SearchText());
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  UpdateSaveButton();
  return 1;
}
