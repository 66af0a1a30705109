// The item groups that several session menus share, each a small builder, and the facts
// they are chosen by.

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/SessionMenuFacts.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "contacts/CustomGroupAvailability.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "meetings/MeetingTypeTests.h"
#include "module/ModuleAccessors.h"
#include "phone/IPTUIPhoneManager.h"
#include "skarn/DrawMenu.h"

namespace {

// Any other state, and the 0 used when there is no meeting API, is treated as no meeting.
constexpr int kSmiConferenceRunning = 2;
constexpr int kSmiConferencePreparing = 1;
constexpr int kSmiPresenceAvailable = 3;

}  // namespace

// Every fact starts false. Without a messenger or session service the buddy stays null, which the
// callers test before building the normal items. Without the chat service canChat stays false, and
// that alone removes most items.
CSessionMenuHelper::BuddyFacts CSessionMenuHelper::AskBuddyFacts(const Vrel::CStringW& jid) {
  BuddyFacts facts;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* sessions = GetSessionService();
  CChatSessionService* chat = GetChatSessionService();
  if (!messenger || !sessions) return facts;
  facts.buddy = messenger->GetBuddyWithJid(jid, 0, 0);
  // The test for an empty id keeps an empty jid from matching when the user's own jid is empty
  // too.
  facts.own = !jid.IsEmpty() && sessions->GetMyJid() == jid;
  facts.blocked = messenger->IsBuddyBlocked(jid);
  facts.flagE = facts.buddy && facts.buddy->GetFlagE();
  facts.flagA = sessions->IsBuddyFlagA(jid);
  facts.deactivated = chat && chat->IsBuddyDeactivated(jid);
  facts.disabled = chat && chat->IsBuddyDisabled(jid);
  // This is a different test from the messenger's blocked list above. It selects other wordings
  // and decides about the profile and custom group items, while facts.blocked chooses between
  // block and unblock.
  facts.group61 = sessions->IsBuddyBlocked(jid);
  facts.canChat = chat && chat->CanChatWithBuddyJid(jid);
  facts.chatUnavailable = messenger->GetMessengerState() == 2;
  facts.hasSession = sessions->GetSession(jid, 0) != nullptr;
  facts.removalOffered = messenger->IsRemovalOffered(jid);
  facts.alertAllowed = messenger->IsAlertAllowed(jid);
  return facts;
}

// With a running meeting the item is either return (38), when the buddy is in it, or invite (39).
// Otherwise the two start items appear, also when there is no meeting API.
void CSessionMenuHelper::AddBuddyMeetingItems(const Vrel::CStringW& jid) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* conference = app ? app->GetMeetingAPI() : nullptr;
  const int state = conference ? conference->GetMeetingState() : 0;
  // State 2 can only have come from a conference object, so the pointer needs no null test inside
  // this branch.
  if (state == kSmiConferenceRunning) {
    if (conference->IsBuddyInConf(jid)) {
      AddItem(38, mainframe_res::kStringSessionMenuReturnToMeeting);
    } else {
      AddItem(39, mainframe_res::kStringSessionMenuInviteToMeeting);
      if (IsInMeetingOfType16()) m_pSessionMenu->SetMenuEnabled(39, FALSE);
    }
    return;
  }
  AddItem(36, mainframe_res::kStringSessionMenuMeetWithVideo);
  AddItem(37, mainframe_res::kStringSessionMenuMeetWithoutVideo);
  // While a meeting is being prepared the start items stay visible but disabled, so that a second
  // one cannot be started from here.
  if (state == kSmiConferencePreparing) {
    m_pSessionMenu->SetMenuEnabled(36, FALSE);
    m_pSessionMenu->SetMenuEnabled(37, FALSE);
  }
}

// A group has no test for being in the meeting already, so a running meeting gives just the invite
// item. Its ids, 67 to 69, differ from the buddy's 36 to 39. At least one item is added on either
// path, so the separator at the end has something above it.
void CSessionMenuHelper::AddGroupMeetingItems() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* conference = app ? app->GetMeetingAPI() : nullptr;
  const int state = conference ? conference->GetMeetingState() : 0;
  if (state == kSmiConferenceRunning) {
    AddItem(69, mainframe_res::kStringSessionMenuInviteToMeeting);
    if (IsInMeetingOfType16()) m_pSessionMenu->SetMenuEnabled(69, FALSE);
  } else {
    AddItem(67, mainframe_res::kStringSessionMenuMeetWithVideo);
    AddItem(68, mainframe_res::kStringSessionMenuMeetWithoutVideo);
    if (state == kSmiConferencePreparing) {
      m_pSessionMenu->SetMenuEnabled(67, FALSE);
      m_pSessionMenu->SetMenuEnabled(68, FALSE);
    }
  }
  AddSeparator(5001);
}

// The result says whether the item was added, so that the caller can add the separator that
// belongs to it.
bool CSessionMenuHelper::AddCallItem(const Vrel::CStringW& id) {
  IPTUIPhoneManager* phone = GetPTUIPhoneManager();
  if (!phone) return false;
  std::u16string number;
  int flag = 0;
  phone->GetBuddyPhoneNumber(number, id, flag);
  // A nonzero flag from the lookup allows the call even when CanCall says no. With a number, flag
  // 0 and CanCall false there is no item; with flag 1 there is one.
  if (number.empty() || (!flag && !phone->CanCall())) return false;
  AddItem(91, mainframe_res::kStringSessionMenuPhoneCall);
  return true;
}

// One number gives item 77, two or more give item 78 with a sub-menu, and none gives no item.
// Separator 5012 is added in each case, so a caller must not add it again after this.
void CSessionMenuHelper::AddPhoneItems(const Vrel::CStringW& id) {
  if (IPTUIPhoneManager* phone = GetPTUIPhoneManager()) {
    std::vector<tagPhoneNumberRecord> numbers;
    phone->GetPhoneNumbers(id, numbers);
    if (numbers.size() == 1) {
      AddItem(77, mainframe_res::kStringSessionMenuCallNumber);
    } else if (numbers.size() > 1) {
      AddItem(78, mainframe_res::kStringSessionMenuCallNumber);
      SetArrow(78);
      // This also hangs the sub-menu under item 78, so that item has to exist already.
      BuildNumberSubMenu(id);
    }
  }
  AddSeparator(5012);
}

bool CSessionMenuHelper::AddReadStateItem(const Vrel::CStringW& id) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session = messenger ? messenger->FindSession(id) : nullptr;
  if (!session) return false;
  // The two counters are added, so 0 and 2 count as unread and give item 75. Mark unread is
  // offered only when both together are 0, there is a last message and the service allows the
  // action on it.
  if (session->GetUnreadCount() + session->GetSecondUnreadCount() > 0) {
    AddItem(75, mainframe_res::kStringSessionMenuMarkRead);
    return true;
  }
  ns_kavo_messager::IMessengerMessage* last = session->GetLastMessage();
  ISessionService* sessions = GetSessionService();
  if (last && sessions && sessions->IsMessageActionAllowed(id, last->GetMessageId())) {
    AddItem(76, mainframe_res::kStringSessionMenuMarkUnread);
    return true;
  }
  return false;
}

// An added alert item brings its own separator, 5004. Callers use the result to avoid a second
// separator.
bool CSessionMenuHelper::AddAlertItem(const Vrel::CStringW& jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  if (!buddy || !GetPTUIChatManager()) return false;
  AddItem(87, HasAvailabilityAlert(jid) ? mainframe_res::kStringSessionMenuAlertSet
                                        : mainframe_res::kStringSessionMenuAlertNotSet);
  // The item is disabled when there is no connection, or when the buddy is already in state 3 with
  // presence flag B set. State 3 alone does not disable it.
  if (!messenger->IsConnected() ||
      (buddy->GetPresenceState() == kSmiPresenceAvailable && buddy->IsPresenceFlagB()))
    m_pSessionMenu->SetMenuEnabled(87, FALSE);
  AddSeparator(5004);
  return true;
}

// The buddy's jid serves as the session id for the star. group61 changes the wording only; the ids
// stay 41 and 42.
void CSessionMenuHelper::AddBuddyStarItems(const Vrel::CStringW& jid, const BuddyFacts& facts) {
  ISessionService* sessions = GetSessionService();
  if (facts.disabled || !sessions) return;
  if (sessions->IsSessionStarred(jid))
    AddItem(42, facts.group61 ? mainframe_res::kStringSessionMenuUnstarBlocked
                              : mainframe_res::kStringSessionMenuUnstar);
  else
    AddItem(41, facts.group61 ? mainframe_res::kStringSessionMenuStarBlocked
                              : mainframe_res::kStringSessionMenuStar);
}

void CSessionMenuHelper::AddCustomGroupItem48(const Vrel::CStringW& jid) {
  if (!IsCustomGroupAvailable()) return;
  AddItem(48, mainframe_res::kStringSessionMenuAddToCustomGroup);
  SetArrow(48);
  // The build fails while the group sub-menu is shown; item 48 then stays without having the
  // sub-menu hung again.
  if (BuildGroupSubMenu(jid)) HangSubMenu(48, *m_pGroupMenu);
}

void CSessionMenuHelper::AddContactItem(const Vrel::CStringW& jid, const BuddyFacts& facts) {
  IYLPTAppAPI* app = GetPTAppAPI();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!app || !messenger || !app->IsContactsEditable()) return;
  // An existing contact can be removed even when deactivated or disabled, but such a buddy is not
  // offered for adding.
  if (messenger->IsMyContact(jid)) AddItem(44, mainframe_res::kStringSessionMenuRemoveContact);
  else if (!facts.deactivated && !facts.disabled)
    AddItem(43, mainframe_res::kStringSessionMenuAddContact);
}

// Four texts share two ids: facts.blocked picks 45 or 46 and group61 picks the wording.
void CSessionMenuHelper::AddBlockItem(const BuddyFacts& facts) {
  if (!facts.blocked)
    AddItem(45, facts.group61 ? mainframe_res::kStringSessionMenuBlockBlocked
                              : mainframe_res::kStringSessionMenuBlock);
  else
    AddItem(46, facts.group61 ? mainframe_res::kStringSessionMenuUnblockBlocked
                              : mainframe_res::kStringSessionMenuUnblock);
}

void CSessionMenuHelper::AddDeleteItem() {
  ISessionService* sessions = GetSessionService();
  if (sessions && sessions->IsChatAvailable())
    AddItem(82, mainframe_res::kStringSessionMenuDeleteChat);
}

// An empty flagEJid means the id the menu was opened for; a given one must also pass the flag E
// test below. The separator is added only together with the item, so a menu never starts with a
// lone 5008.
void CSessionMenuHelper::AddCloseItem(UINT textId, const Vrel::CStringW& flagEJid) {
  const Vrel::CStringW id = flagEJid.IsEmpty() ? GetMenuId() : flagEJid;
  CChatPageController* page = GetChatPageController();
  CChatListController* list = page ? page->GetChatList() : nullptr;
  CChatListPanel* panel = list ? list->GetPanel() : nullptr;
  CChatListItem* row = panel ? panel->FindItemForSession(id, false) : nullptr;
  ISessionService* sessions = GetSessionService();
  // A missing controller, list or panel ends up as a null row. The chat can be closed only from a
  // row in the list that has no unread messages: one unread message is enough to leave the item
  // out.
  if (!row || !sessions || row->GetTotalUnread() > 0 || !sessions->IsChatAvailable()) return;
  if (!flagEJid.IsEmpty() && !sessions->IsBuddyFlagE(flagEJid)) return;
  AddItem(83, textId, m_strCloseChatShortcut);
  m_pSessionMenu->SetMenuItemTextColor(83, 0x000000, 0xFFFFFF, 0x808080);
  m_pSessionMenu->SetMenuItemRightTextColor(83, 0x877474, 0xFFFFFF, 0x808080);
  AddSeparator(5008);
}

void CSessionMenuHelper::AddCustomGroupItems(const Vrel::CStringW& jid, BOOL groupMove,
                                             const Vrel::CStringW& currentGroupId) {
  if (!IsCustomGroupAvailable()) return;
  AddItem(49, mainframe_res::kStringSessionMenuCopyToCustomGroup);
  SetArrow(49);
  // The sub-menu is built once and then hung under both the copy and the move item.
  // OnMenuItemSelected later records which of the two was used.
  const BOOL filled = BuildGroupSubMenu(jid);
  if (filled) HangSubMenu(49, *m_pGroupMenu);
  if (groupMove) {
    AddItem(50, mainframe_res::kStringSessionMenuMoveToCustomGroup);
    SetArrow(50);
    if (filled) {
      // The sub-menu carries the current group's id for the move; item 51 below carries the same
      // id as its own string datum.
      m_pGroupMenu->SetStringData(currentGroupId);
      HangSubMenu(50, *m_pGroupMenu);
    }
  }
  AddItem(51, mainframe_res::kStringSessionMenuRemoveFromCustomGroup);
  m_pSessionMenu->SetMenuStringData(51, currentGroupId);
  AddSeparator(5011);
}
