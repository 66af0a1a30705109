// The chat info controller's sections: collapsing and expanding them, refreshing the ones an
// event touches, and the hub's dispatch to them.

#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/services/ISessionService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"

namespace {

// A null row or one of another type gives null, so the result of a panel lookup can be passed in
// unchecked.
CChatMsgInfoClassifiedTagItem* InfoSecAsHeader(CChatMsgInfoItemBase* row) {
  return dynamic_cast<CChatMsgInfoClassifiedTagItem*>(row);
}

}  // namespace

// Null covers three cases: no panel, no such section in this list, or a collapsed one. Callers
// should use the index only when a header comes back.
CChatMsgInfoItemBase* CChatMsgInfoController::FindExpandedHeader(int section, int* index) const {
  if (!m_pView) return nullptr;
  CChatMsgInfoClassifiedTagItem* header =
      InfoSecAsHeader(m_pView->FindSectionHeader(section, index));
  return header && header->GetCollapsed() == 0 ? header : nullptr;
}

// Starts one past the header, so the header itself stays and keeps its position.
void CChatMsgInfoController::RemoveSectionContent(int section, int headerIndex) {
  if (m_pView) m_pView->RemoveSectionItems(section, headerIndex + 1);
}

// Rebuilds an open section from data already held, without running its loader. A collapsed section
// is skipped: its rows do not exist and are built from current data when it is opened.
void CChatMsgInfoController::RefreshSection(int section) {
  int index = -1;
  CChatMsgInfoItemBase* header = FindExpandedHeader(section, &index);
  if (!header) return;
  if (section == kSectionNotifications) {
    // A check box the user is working stays under the keyboard: the setting it changed comes
    // back as this refresh.
    CChatMsgInfoItemBase* row = m_pView->GetInfoItemAt(index + 1);
    if (row && row->GetItemKind() == kKindNotifications && row->HasFocusedChild()) return;
  }
  // The old rows have to go before the new ones are built, or the section would list everything
  // twice. The header does not move, so its index holds for both steps.
  RemoveSectionContent(section, index);
  BuildSectionRows(section, index + 1, false);
  // The rows just removed may have held the focus, so in these two sections it is given to the
  // header, which survives the rebuild.
  if (section == kSectionMembers || section == kSectionImages) header->TakeFocus(true);
}

// Like RefreshSection, but it runs the section's loader first, does not spare a focused check box
// and renews the spoken name.
void CChatMsgInfoController::ReloadSection(int section) {
  int index = -1;
  if (!FindExpandedHeader(section, &index)) return;
  RemoveSectionContent(section, index);
  BuildSectionRows(section, index + 1, true);
  // Comes after the rows, because the expanded spoken name includes how many there are.
  UpdateSectionAccName(section);
}

void CChatMsgInfoController::ReloadStarredSection() { ReloadSection(kSectionStarred); }

void CChatMsgInfoController::OnClassifiedTagClicked(int section) {
  if (!m_pView) return;
  int index = -1;
  CChatMsgInfoClassifiedTagItem* header =
      InfoSecAsHeader(m_pView->FindSectionHeader(section, &index));
  if (!header) return;
  // Toggled before the test, so the branches below act on the new state: collapsed now means the
  // rows have to go.
  header->ToggleCollapsed();
  if (header->GetCollapsed() != 0) {
    RemoveSectionContent(section, index);
  } else {
    // Must be set before the rows are built, since BuildMemberRows reads and clears it. This is
    // what makes a user's opening, unlike a refresh, ask the backend for the members.
    if (section == kSectionMembers) m_membersRequested = 1;
    BuildSectionRows(section, index + 1, true);
  }
  UpdateSectionAccName(section);
}

// Returns the header's position, or -1 when the list has no such section. The position stays right
// after opening, as the new rows go in below the header. A section already open is not touched.
int CChatMsgInfoController::ExpandSection(int section) {
  if (!m_pView) return -1;
  int index = -1;
  CChatMsgInfoClassifiedTagItem* header =
      InfoSecAsHeader(m_pView->FindSectionHeader(section, &index));
  if (!header) return -1;
  if (header->GetCollapsed() != 0) OnClassifiedTagClicked(section);
  return index;
}

// Ids whose actions belong to the list building, the shared content, starred and pinned
// messages, and the options' actions are followed here as those arrive; the ones below act
// on the sections already.
void CChatMsgInfoController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyContactRequestChanged: ReloadSection(kSectionMoreOptions); break;
    case kNotifyGroupInfoChanged: {
      const auto values = HubRead<kNotifyGroupInfoChanged>(value1, value2);
      // A rebuild closes every open section, so it is kept to events with a zero second value and
      // a record that names this panel's session.
      if (values.value2 == 0 && values.value1 && IsOwnSession(values.value1->g3.GetString()) &&
          GetSessionService()) {
        UpdateHeader();
        BuildList();
      }
      break;
    }
    case kNotifyGroupRemoved: {
      const tagGroupEventInfo* record = HubRead<kNotifyGroupRemoved>(value1, value2).value2;
      // The title is renewed without a rebuild, so the rows on show stay as they are.
      if (record && IsOwnSession(record->g3.GetString())) UpdateMembersTitle(record->g3, false);
      break;
    }
    case kNotifyGroupMembersRead:
      // The reader's answer names the load it answers: the one the members title asked for.
      if (m_membersReadRequest != 0 &&
          HubRead<kNotifyGroupMembersRead>(value1, value2).value1 == m_membersReadRequest) {
        // Cleared before the title is asked for, because GetSectionTitle may start a new load and
        // store its number here; clearing afterwards would lose that number and its answer would
        // be ignored.
        m_membersReadRequest = 0;
        UpdateMembersTitle(GetSessionId(), false);
      }
      break;
    case kNotifyPresenceCollect:
      OnPresenceCollect(HubRead<kNotifyPresenceCollect>(value1, value2).value1);
      break;
    case kNotifyAddContactResultCode:
    case kNotifyConnectionStateChanged: RefreshSection(kSectionMoreOptions); break;
    case kNotifyBuddyDetailResult: {
      const auto* record = HubRead<kNotifyBuddyDetailResult>(value1, value2).value2;
      // The record names the contact exactly as the server spells it.
      if (record && m_pView && !m_pView->GetSessionId().IsEmpty() &&
          m_pView->GetSessionId().Compare(record->jid.c_str()) == 0)
        RefreshSection(kSectionProfile);
      break;
    }
    case kNotifySessionReset: {
      const auto values = HubRead<kNotifySessionReset>(value1, value2);
      // The event itself names the section to renew. If that section is collapsed or not in the
      // list, RefreshSection does nothing.
      if (IsOwnSession(values.value1)) RefreshSection(values.value2);
      break;
    }
    case kNotifyAlertWatchSet:
      if (m_pView) RefreshSection(kSectionMoreOptions);
      break;
    case kNotifyBuddyInfoChanged:
      if (IsOwnSession(HubRead<kNotifyBuddyInfoChanged>(value1, value2).value1))
        RefreshSection(kSectionMoreOptions);
      break;
    case kNotifyContactListChanged:
      if (!m_sendingOwnAutoAccept &&
          IsOwnSession(HubRead<kNotifyContactListChanged>(value1, value2).value1))
        RefreshSection(kSectionMoreOptions);
      break;
    case kNotifyNotifyKindsChanged: {
      ISessionService* service = GetSessionService();
      if (!service) break;
      // A zero first value refreshes in any case. Otherwise the refresh is for a session without a
      // setting of its own, because GetNotifyOption shows the user's default for exactly those.
      if (HubRead<kNotifyNotifyKindsChanged>(value1, value2).value1 == 0 ||
          !service->HasOwnNotifyOption(GetSessionId().GetString()))
        RefreshSection(kSectionNotifications);
      break;
    }
    case kNotifyUnreadBadgeSettingChanged: RefreshSection(kSectionNotifications); break;
    // The options and their actions.
    case kNotifyAppStatePost:
    case kNotifyMyPresenceChanged: {
      ISessionService* service = GetSessionService();
      if (!service) break;
      // Both events concern the user and share the service check; the id decides which of the two
      // handlers gets the user's own JID.
      if (id == kNotifyAppStatePost) OnContactChanged(service->GetMyJid());
      else OnPresenceChanged(service->GetMyJid());
      break;
    }
    case kNotifyBuddyPresenceChanged: {
      const WCHAR* jid = HubRead<kNotifyBuddyPresenceChanged>(value1, value2).value1;
      if (jid) OnPresenceChanged(Vrel::CStringW(jid));
      break;
    }
    case kNotifySessionMuteChanged:
      OnMuteChanged(HubRead<kNotifySessionMuteChanged>(value1, value2).value1);
      break;
    case kNotifyListHeaderRedraw: {
      const WCHAR* jid = HubRead<kNotifyListHeaderRedraw>(value1, value2).value1;
      if (jid) OnContactChanged(Vrel::CStringW(jid));
      break;
    }
    // The shared content, starred and pinned messages.
    case kNotifyFileEvent: {
      const auto v = HubRead<kNotifyFileEvent>(value1, value2);
      OnSharedFileEvent(v.value1, v.value2);
      break;
    }
    case kNotifyFileStatus: {
      const auto v = HubRead<kNotifyFileStatus>(value1, value2);
      OnSharedFileQueryResult(static_cast<int>(v.value1), v.value2);
      break;
    }
    case kNotifyFileTextAnswer: {
      const auto v = HubRead<kNotifyFileTextAnswer>(value1, value2);
      // The two text answers share one handler; the last argument, 2 here and 3 in the next case,
      // tells it which one arrived.
      OnFileStateChanged(v.value1, v.value2, 2);
      break;
    }
    case kNotifyFileTextAnswerAlt: {
      const auto v = HubRead<kNotifyFileTextAnswerAlt>(value1, value2);
      OnFileStateChanged(v.value1, v.value2, 3);
      break;
    }
    case kNotifyMessagePinned:
      OnPinHistoryChanged(HubRead<kNotifyMessagePinned>(value1, value2).value1);
      break;
    case kNotifyPinRemoved: OnPinRemoved(HubRead<kNotifyPinRemoved>(value1, value2).value1); break;
    case kNotifyPinHistorySynced: {
      const auto v = HubRead<kNotifyPinHistorySynced>(value1, value2);
      OnPinHistorySynced(v.value1, v.value2);
      break;
    }
    case kNotifyStarredMessagesChanged:
      OnStarredChanged(HubRead<kNotifyStarredMessagesChanged>(value1, value2).value1);
      break;
    case kNotifyStarredMessagesResult: {
      const auto v = HubRead<kNotifyStarredMessagesResult>(value1, value2);
      OnStarredResult(v.value1, v.value2);
      break;
    }
    case kNotifyListFilesOutdated: {
      // The second value points at the first of two times. It is stepped on only when it is not
      // null, so a missing range reaches the handler as null.
      const auto v = HubRead<kNotifyListFilesOutdated>(value1, value2);
      // The range's end, the second of the two times.
      OnOutdatedContent(v.value1, v.value2 ? v.value2 + 1 : nullptr);
      break;
    }
    default: break;
  }
}
