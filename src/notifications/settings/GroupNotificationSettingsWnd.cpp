/*
 * Runs the dialog in which the user sets a notification level per group. BuildList reads the
 * groups and their stored levels, then fills reused rows, which call back through the sink
 * methods. Picks gather in m_pendingLevels, which the rows consult on each refill, so a search or
 * refresh does not lose them. Save writes that map and Reset discards it, and both rebuild the
 * list afterwards. A hub notification about changed settings also leads to a rebuild.
 */
#include "notifications/settings/GroupNotificationSettingsWnd.h"

#include <string_view>
#include <utility>

#include "chat/services/ChatSessionService.h"
#include "controls/DialogParts.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "host/INotificationSettingMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "notifications/ResourceIds.h"
#include "notifications/settings/GroupNotificationSettingsItem.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "skarn/DuiLibUtils.h"
#include "win32/Win32.h"

namespace {

using namespace notifications_res;

// Text change of the search box.
constexpr DWORD kGnwSearchEvents = 0x80001;
constexpr int kGnwTipsWidth = 600;
// The reset tips grow by their text and this much more.
constexpr int kGnwResetTipsSlack = 5;

// The level the service stores for a row level: all 2, mentions 1, nothing 3, none 0.
int GnwStoredLevel(int rowLevel) {
  switch (rowLevel) {
    case CGroupNotificationSettingsItem::kLevelAll: return 2;
    case CGroupNotificationSettingsItem::kLevelMentions: return 1;
    case CGroupNotificationSettingsItem::kLevelNothing: return 3;
    // Picks reach the pending map only as row levels 0 to 2, so Save does not get here.
    // ReadStoredLevels skips 0 as no level.
    default: return 0;
  }
}

INotificationSettingMgr* GnwSettings() {
  // Null when either the UI object or its manager is missing; callers then treat the levels as
  // unavailable.
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetNotificationSettingMgr() : nullptr;
}

}  // namespace

CGroupNotificationSettingsWnd::CGroupNotificationSettingsWnd() {
  // The notification arrives in OnHubNotify, possibly while there is no window, which is why
  // RefreshList checks for one.
  Listen(kNotifyGroupNotifySettingsChanged);
}

CGroupNotificationSettingsWnd::~CGroupNotificationSettingsWnd() {
  // After WM_DESTROY this pointer is already null, so the handler is removed only once.
  if (m_pResetTips)
    m_pResetTips->OnSize -=
        DuiLib::MakeDelegate(this, &CGroupNotificationSettingsWnd::FitResetTips);
}

LPCTSTR CGroupNotificationSettingsWnd::GetWindowClassName() const {
  return u"TKGroupNotificationSettingsWndClass";
}

UINT CGroupNotificationSettingsWnd::GetSkinRes() { return kLayoutGroupNotificationSettingsWnd; }

LRESULT CGroupNotificationSettingsWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_CLOSE) OnClose();
  if (uMsg == WM_DESTROY) {
    // The controls go with the window; the object may stay with the container.
    if (m_pResetTips)
      m_pResetTips->OnSize -=
          DuiLib::MakeDelegate(this, &CGroupNotificationSettingsWnd::FitResetTips);
    // Methods that can still be called, such as RefreshList and SearchText, test these pointers,
    // so null keeps them from touching destroyed controls.
    m_pTips = m_pGroupsTitle = m_pTitleAll = m_pTitleMentions = m_pTitleNothing = nullptr;
    m_pResetTitle = m_pResetTips = nullptr;
    m_pSearch = nullptr;
    m_pTitleRow = nullptr;
    m_pTitlePlaceholder = m_pResetPanel = nullptr;
    m_pList = nullptr;
    m_pReset = m_pSave = m_pCancel = m_pConfirmReset = m_pCancelReset = nullptr;
    // WM_DESTROY can come without WM_CLOSE, so the picks are dropped here as well and a reopened
    // dialog starts without them.
    m_pendingLevels.clear();
  }
  return CNotificationDialogFrame::HandleMessage(uMsg, wParam, lParam);
}

LRESULT CGroupNotificationSettingsWnd::OnClose() {
  m_pendingLevels.clear();
  return 0;
}

void CGroupNotificationSettingsWnd::InitControls() {
  // Controls are looked up by their names in the layout, and each use below checks its pointer, so
  // a part that is absent is skipped.
  const CNamedControlBinder bind(m_pm);
  bind(m_pTips, u"lb_setting_tips", u"Label");
  bind(m_pSearch, u"edit_group_search", u"RichEdit");
  bind(m_pTitleRow, u"hlayout_title", u"Container");
  bind(m_pGroupsTitle, u"lb_title_groups", u"Label");
  bind(m_pTitleAll, u"lb_title_type_all_messages", u"Label");
  bind(m_pTitleMentions, u"lb_itle_type_direct_and_mentions", u"Label");
  bind(m_pTitleNothing, u"lb_itle_type_nothing", u"Label");
  m_pTitlePlaceholder = m_pm.FindControl(u"ctrl_title_placeholder_vscrollbar");
  bind(m_pList, u"list_groups", u"List");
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
    // The text goes in before the label is fitted, since its height depends on the words.
    UpdateSettingTips();
    NdfFitTipsLabel(m_pm, m_pTips, kGnwTipsWidth);
  }
  if (m_pSearch) {
    m_pSearch->SetPromptText(module_res::Text(kStringGroupSearchPrompt));
    // A rich edit control sends only the notifications its event mask allows, and OnControlNotify
    // needs the text change to filter the list.
    m_pSearch->SetEventMask(kGnwSearchEvents);
    Vrel::CStringW prefix = module_res::Text(kStringGroupDialogTitle);
    prefix += u": ";
    if (DuiLib::CAccProxyObject* acc = m_pSearch->GetAccProxyObject())
      acc->SetPrefixName(prefix.GetString());
  }
  if (m_pTitleRow) {
    // This handler captures nothing and works on the row passed to it, so it needs no removal. The
    // FitResetTips handler below is bound to this object and is removed in WM_DESTROY or the
    // destructor.
    m_pTitleRow->OnSize += [](void* param) {
      auto* row = static_cast<DuiLib::CControlUI*>(param);
      auto* container =
          row ? static_cast<DuiLib::CContainerUI*>(row->GetInterface(u"Container")) : nullptr;
      Skarn::CDuiLibUtils::AdjustContainerUIChildItemsHeight(container);
      return true;
    };
  }
  if (m_pGroupsTitle) m_pGroupsTitle->SetText(module_res::Text(kStringGroupsTitle));
  if (m_pTitleAll) m_pTitleAll->SetText(module_res::Text(kStringLevelAll));
  if (m_pTitleMentions) m_pTitleMentions->SetText(module_res::Text(kStringLevelMentions));
  if (m_pTitleNothing) m_pTitleNothing->SetText(module_res::Text(kStringLevelNothing));
  if (m_pList) {
    if (DuiLib::CAccProxyObject* acc = m_pList->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(kStringGroupListName));
  }
  if (m_pReset) m_pReset->SetText(module_res::Text(kStringResetTitle));
  if (m_pResetTitle) m_pResetTitle->SetText(module_res::Text(kStringResetTitle));
  if (m_pResetTips) {
    m_pResetTips->SetText(module_res::Text(kStringGroupResetTips));
    m_pResetTips->OnSize +=
        DuiLib::MakeDelegate(this, &CGroupNotificationSettingsWnd::FitResetTips);
  }
  if (m_pConfirmReset) m_pConfirmReset->SetText(module_res::Text(kStringResetConfirm));
  if (m_pCancelReset) m_pCancelReset->SetText(module_res::Text(kStringDialogCancel));
  if (m_pSave) {
    m_pSave->SetText(module_res::Text(kStringDialogSave));
    // Nothing is pending yet; UpdateSaveButton enables the button after the first real change.
    m_pSave->SetEnabled(false);
  }
  if (m_pCancel) m_pCancel->SetText(module_res::Text(kStringDialogCancel));
  SetCustomAccWindowTitle(module_res::Text(kStringGroupDialogTitle));
}

DuiLib::CControlUI* CGroupNotificationSettingsWnd::GetFocusBox() const { return m_pSearch; }

Vrel::CStringW CGroupNotificationSettingsWnd::SearchText() const {
  // An empty text makes BuildList show every group, so a missing search box means no filter.
  if (!m_pSearch) return {};
  const DuiLib::CDuiString text = m_pSearch->GetText();
  return Vrel::CStringW(text.GetData());
}

void CGroupNotificationSettingsWnd::OnControlNotify(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString& type = msg.sType;
  if (type == DUI_MSGTYPE_TEXTCHANGED && m_pSearch && msg.pSender == m_pSearch) {
    // Rebuilds on each text change. Picks in rows that drop out of the result stay in
    // m_pendingLevels and show again when the group returns.
    BuildList(SearchText());
  } else if ((type == DUI_MSGTYPE_SETFOCUS || type == DUI_MSGTYPE_KILLFOCUS) && m_pSearch &&
             msg.pSender == m_pSearch) {
    NdfSetSearchBoxImage(m_pSearch, m_pSearch->IsFocused());
  } else if (type == DUI_MSGTYPE_ITEMSELECT && m_pList && msg.pSender == m_pList) {
    OnListItemSelect(msg);
  } else if (type == DUI_MSGTYPE_CLICK) {
    const NdfResetPanel panel{m_pResetPanel, m_pReset, m_pConfirmReset, m_pCancelReset};
    // The reset panel sees the click first, and a true result means it has dealt with it. Reset
    // returns an int, so the lambda turns it into the success flag.
    if (panel.OnClick(msg.pSender, [this] { return Reset() != 0; })) return;
    // Cancel closes without writing. Save closes only on a nonzero result, so after a failed write
    // the dialog stays open with the picks intact.
    if (m_pCancel && msg.pSender == m_pCancel) PostClose();
    else if (m_pSave && msg.pSender == m_pSave && Save()) PostClose();
  }
}

void CGroupNotificationSettingsWnd::OnHubNotify(UINT id, WPARAM, LPARAM) {
  if (id == kNotifyGroupNotifySettingsChanged) RefreshList();
}

void CGroupNotificationSettingsWnd::RefreshList() {
  // Keeps the current search, so a change made elsewhere does not reset the filter.
  if (HasWindow() && m_pSearch) BuildList(SearchText());
}

void CGroupNotificationSettingsWnd::OnListItemSelect(DuiLib::TNotifyUI& msg) {
  if (!m_pList) return;
  // DuiLib sends the new and the previous selection here. Either can be -1 for no row, which gives
  // a null item and is skipped.
  for (const int index : {static_cast<int>(msg.wParam), static_cast<int>(msg.lParam)}) {
    auto* row = static_cast<CGroupNotificationSettingsItem*>(
        m_pList->GetItemAt(index)
            ? m_pList->GetItemAt(index)->GetInterface(u"GroupNotificationSettingsItem")
            : nullptr);
    if (!row) continue;
    row->Select(row->IsSelected());
    // Focus brings the arrow keys to the row's DoEvent. A separator has no radios to move between,
    // so it gets none.
    if (row->IsSelected() && !row->IsSeparator()) row->SetFocus();
  }
}

bool CGroupNotificationSettingsWnd::FitResetTips(void*) {
  if (!m_pResetTips || !m_pResetPanel) return true;
  const int width = m_pResetTips->GetWidth();
  // Before the first layout there is no width to wrap the text in, so a measured height would mean
  // nothing.
  if (width < 1) return true;
  const int height = m_pResetTips->GetFixedHeight();
  const int fit = GetControlFitHeight(m_pResetTips, width);
  // Only grows, never shrinks. With a tips height of 40, a fit of 60 and a panel of 200, the panel
  // becomes 225 and the tips 65. The next size event finds 60 below 65 and stops, so the resizing
  // does not feed itself.
  if (fit > height) {
    m_pResetPanel->SetFixedHeight(m_pResetPanel->GetFixedHeight() + (fit - height) +
                                  kGnwResetTipsSlack);
    m_pResetTips->SetFixedHeight(fit + kGnwResetTipsSlack);
  }
  return true;
}

void CGroupNotificationSettingsWnd::UpdateSettingTips() {
  CChatSessionService* service = GetChatSessionService();
  if (!m_pTips || !service) return;
  Vrel::CStringW level;
  // These are default option numbers, where nothing is 0, not the stored levels, where it is 3. An
  // unknown value leaves the level empty in the sentence.
  switch (service->GetGlobalNotifyKind()) {
    case 0: level = module_res::Text(kStringLevelNothing); break;
    case 1: level = module_res::Text(kStringLevelMentions); break;
    case 2: level = module_res::Text(kStringLevelAll); break;
    default: break;
  }
  Vrel::CStringW tips;
  // The resource text is itself the format string, so it has to take exactly one string argument.
  tips.Format(module_res::Text(kStringGroupDialogTips).GetString(), level.GetString());
  m_pTips->SetText(tips.GetString());
}

void CGroupNotificationSettingsWnd::ReadStoredLevels() {
  m_storedLevels.kinds.clear();
  CChatSessionService* service = GetChatSessionService();
  // Lets FillRows tell a missing service from a service without entries: the first gives rows no
  // stored level, the second gives them the default.
  m_hasStoredLevels = service != nullptr;
  if (!service) return;
  m_storedLevels.defaultOption = service->GetGlobalNotifyKind();
  INotificationSettingMgr* settings = GnwSettings();
  NotifySessionList levels;
  if (!settings || !settings->GetGroupLevels(levels)) return;
  // Entries of kind 0 are left out, so ReadLevel finds nothing for those groups and uses the
  // default option.
  for (const NotifySessionEntry& entry : levels)
    if (!entry.sessionId.empty() && entry.kind != 0)
      m_storedLevels.kinds[Vrel::CStringW(entry.sessionId.c_str())] = entry.kind;
}

std::vector<Vrel::CStringW> CGroupNotificationSettingsWnd::GetGroupsWithOwnLevel() const {
  std::vector<Vrel::CStringW> ids;
  INotificationSettingMgr* settings = GnwSettings();
  NotifySessionList levels;
  if (!settings || !settings->GetGroupLevels(levels)) return ids;
  for (const NotifySessionEntry& entry : levels)
    if (!entry.sessionId.empty()) ids.emplace_back(entry.sessionId.c_str());
  return ids;
}

CGroupNotificationSettingsItem* CGroupNotificationSettingsWnd::RowAt(int index) {
  // The lambda is the factory for a new row. It passes this dialog's paint manager, and the dialog
  // itself as the callback for building the layout.
  return NdfRowAt<CGroupNotificationSettingsItem>(
      m_pList, index, [this] { return new CGroupNotificationSettingsItem(&m_pm, this); });
}

void CGroupNotificationSettingsWnd::FillRows(const std::vector<Vrel::CStringW>& ids, int& index) {
  for (const Vrel::CStringW& id : ids) {
    CGroupNotificationSettingsItem* row = RowAt(index);
    if (!row) continue;
    row->SetSink(this);
    // The row keeps this pointer, so the levels live in a member of the dialog and not in a local
    // of BuildList.
    row->SetStoredLevels(m_hasStoredLevels ? &m_storedLevels : nullptr);
    row->SetGroupId(id);
    // Comes last because it fills the row at once from the sink, levels and id set above. The
    // index moves only for a row that was really filled.
    row->SetSeparator(false);
    ++index;
  }
}

void CGroupNotificationSettingsWnd::BuildList(const Vrel::CStringW& filter) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!HasWindow() || !messenger || !m_pList) return;
  const std::vector<Vrel::CStringW> own = GetGroupsWithOwnLevel();
  // Must run before any row is filled, since the rows read m_storedLevels while filling.
  ReadStoredLevels();
  const std::set<Vrel::CStringW> withLevel(own.begin(), own.end());
  std::vector<Vrel::CStringW> first, others;
  // Sorts each group into one of the two blocks by whether it has an entry of its own; a null or
  // empty id is dropped.
  auto place = [&](const WCHAR* id) {
    if (!id || !*id) return;
    Vrel::CStringW groupId(id);
    (withLevel.count(groupId) ? first : others).push_back(std::move(groupId));
  };
  if (filter.IsEmpty()) {
    const int count = messenger->GetGroupCount();
    // Indexes run to count - 1: the messenger has no group at count.
    for (int i = 0; i < count; ++i)
      if (ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupAt(i))
        place(group->GetGroupId());
  } else {
    ns_kavo_messager::IdList found;
    // A failed search leaves both blocks empty, so all rows end up hidden.
    if (messenger->SearchGroups(filter.GetString(), found, u"")) {
      if (CChatSessionService* service = GetChatSessionService())
        service->MoveMostRecentGroupFirst(found);
      for (const std::u16string& id : found)
        if (ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(id.c_str()))
          place(group->GetGroupId());
    }
  }
  auto nameOf = [messenger](const Vrel::CStringW& id, Vrel::CStringW& name) {
    ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(id.GetString());
    if (!group) return false;
    const WCHAR* text = group->GetGroupName();
    // A group without a name sorts as an empty string; false is kept for a group that cannot be
    // found.
    name = text ? text : u"";
    return true;
  };
  int index = 0;
  if (!first.empty()) {
    NdfSortByName(first, nameOf);
    FillRows(first, index);
    // The separator appears only between two filled blocks. With 2 groups in the first and 3 in
    // the other, rows 0 and 1 are groups, 2 is the separator, 3 to 5 are groups, and hiding starts
    // at 6.
    if (!others.empty()) {
      if (CGroupNotificationSettingsItem* row = RowAt(index)) {
        row->SetSink(this);
        row->SetSeparator(true);
        ++index;
      }
    }
  }
  if (!others.empty()) {
    NdfSortByName(others, nameOf);
    FillRows(others, index);
  }
  NdfHideRowsFrom(m_pList, index);
}

void CGroupNotificationSettingsWnd::OnGroupLevelChanged(const Vrel::CStringW& groupId, int rowLevel,
                                                        bool changed) {
  // Holds only real differences. With mentions stored, picking all adds an entry; picking mentions
  // again removes it, and Save is disabled if no other group is pending.
  if (changed) m_pendingLevels[groupId] = rowLevel;
  else m_pendingLevels.erase(groupId);
  UpdateSaveButton();
}

bool CGroupNotificationSettingsWnd::GetPendingLevel(const Vrel::CStringW& groupId, int& rowLevel) {
  auto it = m_pendingLevels.find(groupId);
  // The row's value stays untouched when nothing is pending, so it goes on showing the stored
  // level.
  if (it == m_pendingLevels.end()) return false;
  rowLevel = it->second;
  return true;
}

void CGroupNotificationSettingsWnd::UpdateSaveButton() {
  if (m_pSave) m_pSave->SetEnabled(!m_pendingLevels.empty());
}

int CGroupNotificationSettingsWnd::Save() {
  INotificationSettingMgr* settings = GnwSettings();
  if (!settings || m_pendingLevels.empty()) return 0;
  NotifySessionList levels;
  std::vector<Vrel::CStringW> groupIds;
  for (const auto& [groupId, rowLevel] : m_pendingLevels) {
    levels.push_back({std::u16string(groupId.GetString()), GnwStoredLevel(rowLevel)});
    // The ids are copied because the map is cleared before the mute rules need them.
    groupIds.push_back(groupId);
  }
  // On failure the map is left as it was, so the user can try again.
  if (!settings->ApplyGroupLevels(levels)) return 0;
  // Cleared before the rebuild; otherwise the rows would ask GetPendingLevel and take the picks as
  // still unsaved.
  m_pendingLevels.clear();
  UpdateSaveButton();
  BuildList(SearchText());
  CNotificationSettingsHelper* helper = CNotificationSettingsHelper::GetInstance();
  helper->SyncSettings();
  // This dialog listens for the same notification, so it can rebuild its own list once more. With
  // the map already empty, that changes no picks.
  PostHub<kNotifyGroupNotifySettingsChanged>(0, 0);
  helper->ApplySessionMuteRules(groupIds);
  return 1;
}

int CGroupNotificationSettingsWnd::Reset() {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return 0;
  // A failed reset returns before anything is cleared, so the user's picks survive it.
  if (!service->ResetSessionExceptions()) return 0;
  // Picks made against the old levels no longer apply, and they have to go before BuildList or the
  // rows would still show them.
  m_pendingLevels.clear();
  BuildList(SearchText());
  UpdateSaveButton();
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  return 1;
}
