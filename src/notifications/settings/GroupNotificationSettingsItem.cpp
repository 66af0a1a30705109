/*
 * Shows one group and its three notification levels as a list row, or a separator line, and the
 * same row object is refilled as the list changes. SetSeparator is the way in: it clears the row,
 * or has FillGroup read the group id, the stored levels and the sink, so those must be set first.
 * A pick by mouse or arrow key comes back through OnRadioNotify, which tells the sink whether it
 * differs from m_savedLevel. The spoken text is read back from the label and radios.
 */
#include "notifications/settings/GroupNotificationSettingsItem.h"

#include <string_view>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "notifications/ResourceIds.h"
#include "notifications/presence/AccNotify.h"
#include "win32/Win32.h"

namespace {

using namespace notifications_res;

// A name wider than this box (design units) cannot be, so the measure is of one line.
constexpr int kGnsNameMeasureBox = 9999;
// The default options as the session service answers them.
constexpr int kGnsDefaultNothing = 0;
constexpr int kGnsDefaultMentions = 1;
constexpr int kGnsDefaultAll = 2;
// The levels as the service stores them.
constexpr int kGnsStoredMentions = 1;
constexpr int kGnsStoredAll = 2;
// The two number sets agree on 1 and 2 only: nothing is 0 as a default but 3 as a stored level, so
// they cannot share constants.
constexpr int kGnsStoredNothing = 3;

template <class T>
T* GnsPart(DuiLib::CContainerUI* root, LPCTSTR name, LPCTSTR face) {
  // Null covers a missing root, a name the layout lacks and a control of another class. T must be
  // the class that `face` names, since the cast itself checks nothing.
  DuiLib::CControlUI* control = root ? root->FindSubControl(name) : nullptr;
  return control ? static_cast<T*>(control->GetInterface(face)) : nullptr;
}

UINT GnsLevelText(int level) {
  switch (level) {
    case CGroupNotificationSettingsItem::kLevelAll: return kStringLevelAll;
    case CGroupNotificationSettingsItem::kLevelMentions: return kStringLevelMentions;
    default: return kStringLevelNothing;
  }
}

}  // namespace

CGroupNotificationSettingsItem::CGroupNotificationSettingsItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* builder) {
  // The row passes itself as the parent, so the layout's controls become its children and
  // FindParts can look them up afterwards. If the layout fails, the parts stay null and the other
  // methods check for that.
  DuiLib::CDialogBuilder dialog;
  if (!dialog.Create(DuiLib::STRINGorID(kLayoutGroupNotificationSettingsItem), u"xml", builder,
                     manager, this))
    ::OutputDebugStringW(u"CGroupNotificationSettingsItem: the row's layout is missing\n");
  SetFixedHeight(kHeight);
  SetBkColor(kPlainColor);
  FindParts();
}

LPCTSTR CGroupNotificationSettingsItem::GetClass() const {
  return u"GroupNotificationSettingsItem";
}

LPVOID CGroupNotificationSettingsItem::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"GroupNotificationSettingsItem") return this;
  return CNotificationDialogRow::GetInterface(name);
}

void CGroupNotificationSettingsItem::FindParts() {
  m_pName = GnsPart<DuiLib::CLabelUI>(this, u"lb_group_name", u"Label");
  m_pAll = GnsPart<DuiLib::COptionUI>(this, u"radiobtn_setting_group_notifications_all_messages",
                                      u"Option");
  m_pMentions = GnsPart<DuiLib::COptionUI>(
      this, u"radiobtn_setting_group_notifications_mention_messages", u"Option");
  m_pNothing =
      GnsPart<DuiLib::COptionUI>(this, u"radiobtn_setting_group_notifications_nothing", u"Option");
  m_pGroupPart = FindSubControl(u"win_group_info");
  m_pSeparatorPart = FindSubControl(u"win_separator");
  const UINT names[] = {kStringLevelAll, kStringLevelMentions, kStringLevelNothing};
  // Same order as names[], so one index pairs a radio with its text.
  DuiLib::COptionUI* radios[] = {m_pAll, m_pMentions, m_pNothing};
  for (int i = 0; i < 3; ++i) {
    if (!radios[i]) continue;
    // Bound once, while the row is built. Binding in FillGroup would add a handler at every refill
    // and report one pick several times.
    radios[i]->OnNotify +=
        DuiLib::MakeDelegate(this, &CGroupNotificationSettingsItem::OnRadioNotify);
    if (DuiLib::CAccProxyObject* acc = radios[i]->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(names[i]));
  }
}

void CGroupNotificationSettingsItem::SetSeparator(bool separator) {
  m_separator = separator;
  if (m_pSeparatorPart) m_pSeparatorPart->SetVisible(separator);
  if (m_pGroupPart) m_pGroupPart->SetVisible(!separator);
  if (separator) {
    // With no group id, MoveSelection returns at once, and the group the row showed before cannot
    // be reported.
    m_groupId.Empty();
    m_savedLevel = kLevelNone;
    SetEnabled(false);
    SetVisible(true);
    return;
  }
  FillGroup();
  SetEnabled(true);
  // The row may have been hidden at the end of a shorter list, so it is shown again on reuse.
  SetVisible(true);
}

void CGroupNotificationSettingsItem::FillGroup() {
  // A pooled row shows another group now: nothing of the last one's level stays.
  m_savedLevel = kLevelNone;
  if (m_groupId.IsEmpty() || !m_pAll || !m_pMentions || !m_pNothing) return;
  for (DuiLib::COptionUI* radio : {m_pAll, m_pMentions, m_pNothing}) {
    // The group id doubles as the option group's name. That keeps the radios of different rows
    // independent, and MoveSelection finds its radios by the same id.
    radio->SetGroup(m_groupId.GetString());
    // Cleared without a notification, so that filling a row is not taken for a pick by the user.
    radio->Selected(false, false);
  }
  ShowName();
  bool all = false, mentions = false, nothing = false;
  ReadLevel(all, mentions, nothing);
  // Taken before the pending level is applied, because later picks are compared with what is
  // stored. With all stored and nothing pending, the row shows nothing, yet picking all again
  // counts as no change.
  if (all) m_savedLevel = kLevelAll;
  else if (mentions) m_savedLevel = kLevelMentions;
  else if (nothing) m_savedLevel = kLevelNothing;
  int pending = kLevelNone;
  if (m_pSink && m_pSink->GetPendingLevel(m_groupId, pending)) {
    all = pending == kLevelAll;
    mentions = pending == kLevelMentions;
    nothing = pending == kLevelNothing;
  }
  if (all) m_pAll->Selected(true, false);
  if (mentions) m_pMentions->Selected(true, false);
  if (nothing) m_pNothing->Selected(true, false);
}

void CGroupNotificationSettingsItem::ShowName() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerGroup* group =
      messenger ? messenger->GetGroupById(m_groupId.GetString()) : nullptr;
  DuiLib::CPaintManagerUI* manager = GetManager();
  if (group && m_pName && manager) {
    const WCHAR* name = group->GetGroupName();
    m_pName->SetText(name ? name : u"");
    const SIZE size = m_pName->CalculateControlSize(
        {manager->ToPixel(kGnsNameMeasureBox), manager->ToPixel(kGnsNameMeasureBox)});
    const RECT padding = m_pName->GetTextPadding(true);
    if (size.cx + padding.left + padding.right > m_pName->GetFixedWidth(true))
      m_pName->SetToolTip(name ? name : u"");
  }
  // Must follow SetText, because the prefix is read back from the label.
  UpdateRadioPrefixes();
}

// A label reading "Team" gives "Team, ", the row text and ": ". With the label hidden or missing
// the prefix is empty, which clears an earlier one.
void CGroupNotificationSettingsItem::UpdateRadioPrefixes() {
  Vrel::CStringW prefix;
  if (m_pName && m_pName->IsVisible()) {
    prefix = Vrel::CStringW(m_pName->GetText());
    prefix += u", ";
    prefix += module_res::Text(kStringRowNotifications);
    prefix += u": ";
  }
  for (DuiLib::COptionUI* radio : {m_pAll, m_pMentions, m_pNothing}) {
    if (!radio || !radio->IsVisible()) continue;
    if (DuiLib::CAccProxyObject* acc = radio->GetAccProxyObject())
      acc->SetPrefixName(prefix.GetString());
  }
}

// Sets flags without clearing them first, so the caller passes all three as false. The group's own
// entry wins: 3 gives nothing, and no entry with a default of 1 gives mentions. An entry outside 1
// to 3 selects no level and does not fall back to the default.
void CGroupNotificationSettingsItem::ReadLevel(bool& all, bool& mentions, bool& nothing) {
  if (!m_pStored) return;
  auto it = m_pStored->kinds.find(m_groupId);
  if (it != m_pStored->kinds.end()) {
    all = it->second == kGnsStoredAll;
    mentions = it->second == kGnsStoredMentions;
    nothing = it->second == kGnsStoredNothing;
    return;
  }
  switch (m_pStored->defaultOption) {
    case kGnsDefaultNothing: nothing = true; break;
    case kGnsDefaultMentions: mentions = true; break;
    case kGnsDefaultAll: all = true; break;
    default: break;
  }
}

int CGroupNotificationSettingsItem::LevelOfRadio(DuiLib::CControlUI* radio) const {
  // A part the layout lacks is null too, so without the null check a null sender would match it.
  if (radio && radio == m_pAll) return kLevelAll;
  if (radio && radio == m_pMentions) return kLevelMentions;
  if (radio && radio == m_pNothing) return kLevelNothing;
  return kLevelNone;
}

DuiLib::COptionUI* CGroupNotificationSettingsItem::RadioOfLevel(int level) const {
  switch (level) {
    case kLevelAll: return m_pAll;
    case kLevelMentions: return m_pMentions;
    case kLevelNothing: return m_pNothing;
    default: return nullptr;
  }
}

bool CGroupNotificationSettingsItem::OnRadioNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_SELECTCHANGED || !m_pSink) return true;
  const int level = LevelOfRadio(msg->pSender);
  // The radio the selection left reports too; only the one now selected decides.
  DuiLib::COptionUI* radio = RadioOfLevel(level);
  if (!radio || !radio->IsSelected()) return true;
  // The last argument compares with the stored level, not with the previous pick, so returning to
  // the stored level lets the sink drop its entry.
  m_pSink->OnGroupLevelChanged(m_groupId, level, level != m_savedLevel);
  return true;
}

void CGroupNotificationSettingsItem::DoEvent(DuiLib::TEventUI& event) {
  if (event.Type == DuiLib::UIEVENT_KEYDOWN &&
      (event.chKey == VK_LEFT || event.chKey == VK_RIGHT)) {
    // Left and right end here even when no move is possible; the base row does not see them.
    MoveSelection(event.chKey == VK_LEFT ? -1 : 1);
    return;
  }
  CNotificationDialogRow::DoEvent(event);
}

void CGroupNotificationSettingsItem::MoveSelection(int direction) {
  DuiLib::CPaintManagerUI* manager = GetManager();
  if (!manager || m_groupId.IsEmpty()) return;
  std::vector<DuiLib::CControlUI*>* group = manager->GetOptionGroup(m_groupId.GetString());
  if (!group || group->empty()) return;
  int selected = -1;
  for (size_t i = 0; i < group->size(); ++i) {
    auto* option = static_cast<DuiLib::COptionUI*>((*group)[i]->GetInterface(u"Option"));
    if (option && option->IsSelected()) selected = static_cast<int>(i);
  }
  if (selected < 0) return;
  const int target = selected + (direction < 0 ? -1 : 1);
  // The selection stops at the ends and does not wrap: from index 0, right gives 1, while left
  // gives -1 and changes nothing.
  if (target < 0 || target >= static_cast<int>(group->size())) return;
  auto* option = static_cast<DuiLib::COptionUI*>((*group)[target]->GetInterface(u"Option"));
  if (!option || !option->IsEnabled() || !option->IsVisible()) return;
  // Unlike in FillGroup, the notification is wanted here: it takes the pick through OnRadioNotify
  // to the sink. GetAccText below then already reads the new radio.
  option->Selected(true, true);
  Vrel::CStringW spoken = module_res::Text(kStringLevelChangedLeadIn);
  spoken += u", ";
  spoken += Vrel::CStringW(GetAccText());
  NotifyAccText(spoken.GetString());
}

DuiLib::CDuiString CGroupNotificationSettingsItem::GetAccText() const {
  Vrel::CStringW text;
  if (m_pName && m_pName->IsVisible()) {
    text = Vrel::CStringW(m_pName->GetText());
    text += u", ";
    text += module_res::Text(kStringRowNotifications);
    text += u": ";
  }
  const DuiLib::COptionUI* radios[] = {m_pAll, m_pMentions, m_pNothing};
  // The loop index serves as both position in radios[] and row level, so the array must keep the
  // order 0 all, 1 mentions, 2 nothing.
  for (int level = 0; level < 3; ++level)
    if (radios[level] && radios[level]->IsVisible() && radios[level]->IsSelected())
      text += module_res::Text(GnsLevelText(level));
  m_accText = text.GetString();
  return m_accText;
}
