// Each kind of session menu in its order, and the three sub-menus.

#include <string>
#include <vector>

#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "contacts/CustomGroupAvailability.h"
#include "host/IKavoBuddyGroup.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/SessionDrawMenu.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "phone/IPTUIPhoneManager.h"
#include "skarn/DrawMenu.h"

namespace {

constexpr int kSmmCustomGroupType = 500;
constexpr int kSmmNotifyThreadsItem = 60;
// Accessibility roles of the notification choices.
constexpr int kSmmRoleCheckButton = 44;
// These are the values of ROLE_SYSTEM_CHECKBUTTON and ROLE_SYSTEM_RADIOBUTTON in Microsoft Active
// Accessibility.
constexpr int kSmmRoleRadioButton = 45;

// Removes each "%s" from a text. The search goes on from the place of the last cut: "a%sb%s" is
// cut at 1 to "ab%s", then at 2 to "ab". Spaces around a placeholder stay.
Vrel::CStringW SmmWithoutPlaceholder(const Vrel::CStringW& text) {
  std::u16string plain(static_cast<const WCHAR*>(text));
  for (size_t at = plain.find(u"%s"); at != std::u16string::npos; at = plain.find(u"%s", at))
    plain.erase(at, 2);
  return Vrel::CStringW(plain.c_str());
}

}  // namespace

// Builds the menu of a one-to-one chat from top to bottom: close, meeting and call, read state and
// alert, profile, star and group, then contact, block and delete. The order of the statements is
// the order on screen, so moving a block moves its items.
BOOL CSessionMenuHelper::ShowSessionMenu(POINT pt, const Vrel::CStringW& jid, BOOL, BOOL,
                                         BOOL openWindow, BOOL dock,
                                         DuiLib::CWindowScalable* scalable) {
  if (!CanShowWithBackend()) return FALSE;
  BeginMenu(jid);
  const BuddyFacts facts = AskBuddyFacts(jid);
  // The refusal comes after BeginMenu, so the old items and the old listener are gone by then even
  // though nothing is shown.
  if (!facts.buddy) return FALSE;
  if (openWindow) {
    // Passing the jid makes AddCloseItem check flag E with the session service as well. The empty
    // string makes it use the menu id, which is the same jid here.
    if (facts.buddy->GetFlagE()) AddCloseItem(mainframe_res::kStringSessionMenuCloseChatFlagE, jid);
    else AddCloseItem(mainframe_res::kStringSessionMenuCloseChat, Vrel::CStringW());
  }
  // The user's own chat gets no meeting, contact or block items, just delete after an optional
  // close item.
  if (facts.own) {
    if (facts.canChat) AddDeleteItem();
    return FinishAndShow(pt, scalable);
  }
  // The messenger's chat state is not part of this test; the items that depend on it check
  // chatUnavailable themselves.
  const bool reachable = !facts.blocked && !facts.deactivated && !facts.disabled && facts.canChat;
  if (reachable) {
    bool readState = false;
    bool alert = false;
    if (!facts.flagE) {
      AddBuddyMeetingItems(jid);
      if (AddCallItem(jid)) AddSeparator(5012);
    }
    if (!facts.chatUnavailable) readState = AddReadStateItem(jid);
    // The alert item adds separator 5004 after itself, so 5013 is needed only for a read state
    // item without an alert. Item 75 with an alert gives 75, 87, 5004; without one it gives 75,
    // 5013.
    if (!facts.flagE && !facts.flagA && facts.alertAllowed) alert = AddAlertItem(jid);
    if (readState && !alert) AddSeparator(5013);
    if (!facts.flagE && !facts.flagA && !facts.chatUnavailable)
      AddItem(40, mainframe_res::kStringSessionMenuAddToChannel);
  }
  if (!facts.group61 && !facts.chatUnavailable) {
    AddItem(81, mainframe_res::kStringSessionMenuViewProfile);
    m_strRememberedSessionId.Empty();
  }
  if (dock) AddItem(96, mainframe_res::kStringSessionMenuDock);
  AddBuddyStarItems(jid, facts);
  // A buddy with flag E gets the group item only when group61 is set as well. The HasCustomGroups
  // test leaves the item out as long as no custom group exists.
  if (reachable && (!facts.flagE || facts.group61) && HasCustomGroups()) AddCustomGroupItem48(jid);
  // Added without knowing whether anything follows; FinishAndShow takes it off again if it ends up
  // last.
  AddSeparator(5009);
  ISessionService* sessions = GetSessionService();
  if (sessions->CanChatWithBuddy(jid, 0))
    AddItem(47, mainframe_res::kStringSessionMenuAskAcceptRequest);
  if (!facts.flagE && facts.canChat) AddContactItem(jid, facts);
  // With canChat set the delete item is added on either branch, so flag A decides only whether a
  // block item may come before it.
  if (!facts.flagA && facts.canChat) {
    if (!facts.deactivated && !facts.disabled) AddBlockItem(facts);
    AddDeleteItem();
  } else if (facts.flagA && facts.canChat) {
    AddDeleteItem();
  }
  if (facts.removalOffered && !facts.flagE && !facts.disabled) {
    AddItem(52, mainframe_res::kStringSessionMenuRedRemove);
    SetRed(52);
  }
  return FinishAndShow(pt, scalable);
}

// Builds the menu of a group or channel. The BOOL parameters switch single blocks on, while the
// group's own state decides which items and wordings appear inside them. Flag A selects the second
// wording of the star, edit, leave and delete items.
BOOL CSessionMenuHelper::ShowGroupSessionMenu(POINT pt, const Vrel::CStringW& groupId, BOOL chat,
                                              BOOL readState, BOOL openWindow, BOOL dock,
                                              BOOL notify, DuiLib::CWindowScalable* scalable) {
  if (!CanShowWithBackend()) return FALSE;
  BeginMenu(groupId);
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(groupId);
  if (!group) return FALSE;
  ISessionService* sessions = GetSessionService();
  CChatSessionService* chatService = GetChatSessionService();
  // A restricted group loses the meeting items, add to channel, and the edit, member, leave and
  // delete channel items. Star, notifications and deleting the chat do not depend on it.
  const bool restricted = group->IsPostingRestricted();
  const bool canPost = sessions->CanPostAs(groupId, sessions->GetMyJid());
  const bool flagA = sessions->IsGroupFlagA(groupId);
  const bool flagB = sessions->IsGroupFlagB(groupId);
  // Either of the two group flags is enough to get the manager's items.
  const bool manager = sessions->IsGroupFlagG(groupId) || sessions->IsGroupFlagE(groupId);
  const bool chatUnavailable = messenger->GetMessengerState() == 2;
  m_strRememberedSessionId.Empty();

  if (openWindow) AddCloseItem(mainframe_res::kStringSessionMenuCloseChat, Vrel::CStringW());
  if (chat && !chatUnavailable) AddItem(34, mainframe_res::kStringSessionMenuOpenChat);
  // AddGroupMeetingItems ends with its own separator, so none is added here.
  if (!restricted && canPost) AddGroupMeetingItems();
  // The builder runs only when readState is set, and the separator follows only when an item was
  // really added.
  if (readState && AddReadStateItem(groupId)) AddSeparator(5013);
  if (!restricted) AddItem(40, mainframe_res::kStringSessionMenuAddToChannel);
  if (dock) AddItem(96, mainframe_res::kStringSessionMenuDock);
  if (sessions->IsSessionStarred(groupId))
    AddItem(42, flagA ? mainframe_res::kStringSessionMenuUnstarGroupA
                      : mainframe_res::kStringSessionMenuUnstarGroup);
  else
    AddItem(41, flagA ? mainframe_res::kStringSessionMenuStarGroupA
                      : mainframe_res::kStringSessionMenuStarGroup);
  AddSeparator(5005);
  AddItem(54, mainframe_res::kStringSessionMenuNotifications);
  SetArrow(54);
  // The build fails while that sub-menu is shown; item 54 then keeps its arrow but the sub-menu is
  // not hung again.
  if (BuildNotifySubMenu(groupId)) HangSubMenu(54, *m_pNotifyMenu);
  if (notify) {
    // The text names the opposite of the current state: a muted group offers unmute. Without the
    // chat service the group counts as not muted. Flag B chooses the wording, so muted with flag B
    // gives kStringSessionMenuUnmuteB under the same id 79.
    const bool muted = chatService && chatService->IsSessionMuted(groupId);
    const UINT text = muted ? (flagB ? mainframe_res::kStringSessionMenuUnmuteB
                                     : mainframe_res::kStringSessionMenuUnmute)
                            : (flagB ? mainframe_res::kStringSessionMenuMuteB
                                     : mainframe_res::kStringSessionMenuMute);
    AddItem(79, text);
    AddSeparator(5006);
  }
  // Managers get the edit and member items above delete chat and the leave and delete channel
  // items below it. FinishAndShow disables 70 to 74 afterwards, so enabling one of them takes a
  // change there.
  if (manager) {
    if (!restricted) {
      AddItem(70, flagA ? mainframe_res::kStringSessionMenuEditChannelA
                        : mainframe_res::kStringSessionMenuEditChannel);
      AddItem(72, mainframe_res::kStringSessionMenuManageMembers);
      AddItem(71, mainframe_res::kStringSessionMenuPostingPermission);
    }
    AddDeleteItem();
    if (!restricted) {
      AddItem(73, flagA ? mainframe_res::kStringSessionMenuLeaveManageA
                        : mainframe_res::kStringSessionMenuLeave);
      AddItem(74, flagA ? mainframe_res::kStringSessionMenuDeleteChannelA
                        : mainframe_res::kStringSessionMenuDeleteChannel);
      SetRed(74);
    }
  } else {
    // A member's delete item does not depend on the restriction; only leaving the channel does.
    AddDeleteItem();
    if (!restricted)
      AddItem(73, flagA ? mainframe_res::kStringSessionMenuLeaveMemberA
                        : mainframe_res::kStringSessionMenuLeave);
  }
  return FinishAndShow(pt, scalable);
}

// The id is not looked up as a buddy or a group, so an unknown id does not lead to a refusal. The
// row offers closing and the star only.
BOOL CSessionMenuHelper::ShowContactRequestMenu(POINT pt, const Vrel::CStringW& id, BOOL, BOOL,
                                                BOOL openWindow,
                                                DuiLib::CWindowScalable* scalable) {
  if (!CanShowWithBackend()) return FALSE;
  BeginMenu(id);
  m_strRememberedSessionId.Empty();
  if (openWindow) AddCloseItem(mainframe_res::kStringSessionMenuCloseRequest, Vrel::CStringW());
  if (GetSessionService()->IsSessionStarred(id))
    AddItem(42, mainframe_res::kStringSessionMenuUnstarRequest);
  else AddItem(41, mainframe_res::kStringSessionMenuStarRequest);
  return FinishAndShow(pt, scalable);
}

// Like the contact request menu, this one makes no buddy lookup. The profile item is added in
// every case, so the menu has at least one entry.
BOOL CSessionMenuHelper::ShowPlainSessionMenu(POINT pt, const Vrel::CStringW& sessionId, BOOL, BOOL,
                                              BOOL openWindow, DuiLib::CWindowScalable* scalable) {
  if (!CanShowWithBackend()) return FALSE;
  BeginMenu(sessionId);
  m_strRememberedSessionId.Empty();
  if (openWindow) AddCloseItem(mainframe_res::kStringSessionMenuCloseChat, Vrel::CStringW());
  if (AddCallItem(sessionId)) AddSeparator(5012);
  AddItem(81, mainframe_res::kStringSessionMenuViewProfile);
  return FinishAndShow(pt, scalable);
}

// Builds the menu of a buddy seen outside its own chat row. sessionOrGroupId has two uses: it is
// remembered as the session for the profile item, and it becomes the string datum of item 53 when
// groupAction is set.
BOOL CSessionMenuHelper::ShowBuddyMenu(POINT pt, const Vrel::CStringW& jid, BOOL chat,
                                       BOOL groupAction, const Vrel::CStringW& sessionOrGroupId,
                                       DuiLib::CWindowScalable* scalable) {
  if (!CanShowWithBackend()) return FALSE;
  BeginMenu(jid);
  const BuddyFacts facts = AskBuddyFacts(jid);
  if (!facts.buddy) return FALSE;
  if (facts.own) {
    m_strRememberedSessionId.Empty();
    // Here the existence of a session decides about delete, not canChat, and the same holds for
    // other buddies further down.
    if (!facts.flagA && facts.hasSession) AddDeleteItem();
    return FinishAndShow(pt, scalable);
  }
  if (chat && !facts.flagA && !facts.chatUnavailable && facts.canChat)
    AddItem(34, mainframe_res::kStringSessionMenuOpenChat);
  if (!facts.blocked && !facts.flagE && !facts.deactivated && !facts.disabled && facts.canChat) {
    AddBuddyMeetingItems(jid);
    if (AddCallItem(jid)) AddSeparator(5012);
    // The result is not needed, because the alert item brings its own separator.
    if (!facts.flagA && facts.alertAllowed) AddAlertItem(jid);
    if (!facts.chatUnavailable && !facts.flagA)
      AddItem(40, mainframe_res::kStringSessionMenuAddToChannel);
  }
  if (!facts.group61 && !facts.flagA && !facts.chatUnavailable) {
    AddItem(81, mainframe_res::kStringSessionMenuViewProfile);
    // The id is remembered only together with the profile item. The other branch clears it, so
    // that no id from an earlier menu remains.
    m_strRememberedSessionId = sessionOrGroupId;
  } else {
    m_strRememberedSessionId.Empty();
  }
  if (facts.canChat) AddBuddyStarItems(jid, facts);
  // This repeats the test above without flag E, because a buddy with flag E may still go into a
  // custom group when group61 is set.
  const bool reachable = !facts.blocked && !facts.deactivated && !facts.disabled && facts.canChat;
  if (reachable && (!facts.flagE || facts.group61) && HasCustomGroups()) AddCustomGroupItem48(jid);
  AddSeparator(5009);
  ISessionService* sessions = GetSessionService();
  // The request item needs both answers: the check with 1 must fail and the check with 0 must
  // pass. If the first one passes, the item is left out.
  if (!facts.disabled && !sessions->CanChatWithBuddy(jid, 1) && sessions->CanChatWithBuddy(jid, 0))
    AddItem(47, mainframe_res::kStringSessionMenuAskAcceptRequest);
  if (!facts.flagE && facts.canChat && !facts.disabled && !facts.deactivated)
    AddContactItem(jid, facts);
  if (!facts.flagA && facts.canChat && !facts.deactivated && !facts.disabled) AddBlockItem(facts);
  if (!facts.flagA && facts.hasSession) AddDeleteItem();
  if (facts.removalOffered && !facts.flagE && (facts.canChat || facts.hasSession)) {
    AddItem(52, mainframe_res::kStringSessionMenuRedRemove);
    SetRed(52);
  }
  if (groupAction) {
    AddItem(53, mainframe_res::kStringSessionMenuForwardToGroup);
    // The target travels with the item itself, since the main menu's own string datum already
    // holds the jid.
    m_pSessionMenu->SetMenuStringData(53, sessionOrGroupId);
    m_pSessionMenu->SetMenuBoldFont(53, FALSE);
    m_pSessionMenu->SetMenuIconVisible(53, FALSE);
  }
  return FinishAndShow(pt, scalable);
}

// Only the window is checked, so this menu also opens without a connection. FinishAndShow disables
// item 81, which leaves 8152 as the entry that can be picked. That id lies outside 34 to 96 and
// has its own test in OnMenuCommand.
BOOL CSessionMenuHelper::ShowBuddyMoreMenu(POINT pt, const Vrel::CStringW& jid,
                                           const Vrel::CStringW& sessionId,
                                           DuiLib::CWindowScalable* scalable) {
  if (!CanShowPlain()) return FALSE;
  BeginMenu(jid);
  m_strRememberedSessionId = sessionId;
  AddItem(81, mainframe_res::kStringSessionMenuViewProfile);
  AddSeparator(5014);
  AddItem(8152, mainframe_res::kStringSessionMenuMore);
  return FinishAndShow(pt, scalable);
}

// Builds the menu of a row in the contacts. Unlike the other buddy menus it can appear without a
// buddy object, and it offers copying and moving between custom groups. currentGroupId is the
// group that the remove and move items refer to.
BOOL CSessionMenuHelper::ShowContactsBuddyMenu(POINT pt, const Vrel::CStringW& jid, BOOL chat,
                                               BOOL groupMove, BOOL phone,
                                               const Vrel::CStringW& currentGroupId,
                                               DuiLib::CWindowScalable* scalable) {
  if (!CanShowWithBackend()) return FALSE;
  BeginMenu(jid);
  m_strRememberedSessionId.Empty();
  const BuddyFacts facts = AskBuddyFacts(jid);
  if (!facts.buddy) {
    // A contact the backend removes without asking keeps its removal even without a buddy.
    ns_kavo_messager::IdSet direct;
    if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
      messenger->GetDirectRemovalSet(direct);
    // Without a buddy the menu is refused unless the jid is in the direct removal set; then item
    // 52 is its single entry.
    if (!direct.count(std::u16string(jid.GetString()))) return FALSE;
    AddItem(52, mainframe_res::kStringSessionMenuRedRemove);
    SetRed(52);
    return FinishAndShow(pt, scalable);
  }
  // A buddy that can only be removed gets that one item, and none of the tests below run for it.
  if (facts.removalOffered && facts.buddy->IsRemovalOnly()) {
    AddItem(52, mainframe_res::kStringSessionMenuRedRemove);
    SetRed(52);
    return FinishAndShow(pt, scalable);
  }
  if (facts.own) return FinishAndShow(pt, scalable);
  if (chat && !facts.flagA && !facts.chatUnavailable && facts.canChat)
    AddItem(34, mainframe_res::kStringSessionMenuOpenChat);
  if (!facts.blocked && !facts.flagE && !facts.deactivated && facts.canChat) {
    AddBuddyMeetingItems(jid);
    // Separator 5012 must appear at most once. A call item without phone adds it here; with phone
    // set, AddPhoneItems adds it below whatever numbers it finds, whether or not there was a call
    // item.
    const bool call = AddCallItem(jid);
    if (call && !phone) AddSeparator(5012);
    else if (phone) AddPhoneItems(jid);
    if (!facts.flagA && facts.alertAllowed) AddAlertItem(jid);
    if (!facts.chatUnavailable && !facts.flagA)
      AddItem(40, mainframe_res::kStringSessionMenuAddToChannel);
    AddBuddyStarItems(jid, facts);
  } else if (facts.canChat) {
    // The star items depend on canChat alone. They are written in both branches so that they
    // follow the meeting and channel items when those exist.
    AddBuddyStarItems(jid, facts);
  }
  // RemoveTrailingSeparator looks only at the end of the list, so a separator at the top has to be
  // prevented here.
  if (m_pSessionMenu->GetMenuItemCount() > 0) AddSeparator(5005);
  if (!facts.flagE || facts.group61) {
    // A deactivated buddy cannot be copied or moved to another group. What remains is removal from
    // the current one, and only when groupMove is set.
    if (!facts.deactivated) {
      AddCustomGroupItems(jid, groupMove, currentGroupId);
    } else if (groupMove && IsCustomGroupAvailable()) {
      AddItem(51, mainframe_res::kStringSessionMenuRemoveFromCustomGroup);
      m_pSessionMenu->SetMenuStringData(51, currentGroupId);
    }
  }
  ISessionService* sessions = GetSessionService();
  if (!sessions->CanChatWithBuddy(jid, 1) && sessions->CanChatWithBuddy(jid, 0))
    AddItem(47, mainframe_res::kStringSessionMenuAskAcceptRequest);
  if (!facts.flagE && facts.canChat) AddContactItem(jid, facts);
  if (facts.canChat) {
    // Flag A or a deactivated buddy removes the block item, while delete chat stays for anyone who
    // can be chatted with.
    if (!facts.flagA && !facts.deactivated) AddBlockItem(facts);
    AddDeleteItem();
  }
  if (facts.removalOffered && !facts.flagE) {
    AddItem(52, mainframe_res::kStringSessionMenuRedRemove);
    SetRed(52);
  }
  return FinishAndShow(pt, scalable);
}

// This menu needs the window but no messenger connection. The numbers take the ids 8072 to 8099 in
// the main menu, which is how OnMenuCommand knows them from those of the sub-menu.
BOOL CSessionMenuHelper::ShowPhoneNumbersMenu(POINT pt, const Vrel::CStringW& contactId,
                                              DuiLib::CWindowScalable* scalable) {
  if (!CanShowPlain()) return FALSE;
  BeginMenu(contactId);
  m_strRememberedSessionId.Empty();
  AddPhoneNumberItems(*m_pSessionMenu, contactId, kFirstMenuNumberId - 1, kLastMenuNumberId + 1);
  return FinishAndShow(pt, scalable);
}

// ---- sub-menus ----------------------------------------------------------------------------

bool CSessionMenuHelper::HasCustomGroups() const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return false;
  const int count = messenger->GetBuddyGroupCount();
  // One custom group is enough. A group that already holds the buddy counts too, so the sub-menu
  // behind item 48 may offer nothing but creating a new group.
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IKavoBuddyGroup* group = messenger->GetBuddyGroupAt(i);
    if (group && group->GetType() == kSmmCustomGroupType) return true;
  }
  return false;
}

// Refuses while the sub-menu is shown, because a rebuild would take the items away from an open
// popup. Item 63 comes last and is added in every case, so the sub-menu is never empty. Its id
// lies within 34 to 96, so a pick of it runs as a single command.
BOOL CSessionMenuHelper::BuildGroupSubMenu(const Vrel::CStringW& jid) {
  if (m_pGroupMenu->IsMenuShown()) return FALSE;
  m_pGroupMenu->RemoveAllMenus();
  AddCustomGroupEntries(jid);
  m_pGroupMenu->AddMenuItem(63,
                            module_res::Text(mainframe_res::kStringSessionMenuCreateCustomGroup),
                            nullptr, 0, 0, FALSE, kItemHeight, 0);
  m_pGroupMenu->SetMenuIcon(63, mainframe_res::kImageSessionMenuCreateCustomGroup);
  m_pGroupMenu->SetMenuIconVisible(63, TRUE);
  m_pGroupMenu->SetMenuIconHightlight(63, mainframe_res::kImageSessionMenuCreateCustomGroupHover);
  return TRUE;
}

void CSessionMenuHelper::AddCustomGroupEntries(const Vrel::CStringW& jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // With an empty jid or no messenger no groups are listed, and the sub-menu has just the create
  // item.
  if (jid.IsEmpty() || !messenger) return;
  const int count = messenger->GetBuddyGroupCount();
  int taken = 0;
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IKavoBuddyGroup* group = messenger->GetBuddyGroupAt(i);
    // Skips groups of another type and groups that already contain the buddy, whatever the case of
    // the jid.
    if (!group || group->GetType() != kSmmCustomGroupType || group->HasBuddyNoCase(jid)) continue;
    // The id counts the groups taken, not the loop index, so the ids have no gaps. If groups 0 and
    // 1 are skipped, groups 2 and 3 become 8001 and 8002. At most 20 fit: the 21st would be 8021
    // and ends the loop.
    const int id = kFirstGroupItemId + taken;
    if (id > kLastGroupItemId) break;
    ++taken;
    // The item carries two data: the group's key as the string, and its own id as the number that
    // OnMenuCommand compares before it accepts a group pick.
    std::u16string key;
    group->GetGroupKeyOut(key);
    // The name is shown as written: the menu draws plain text.
    m_pGroupMenu->AddMenuItem(static_cast<UINT>(id), group->GetName(), nullptr, 0, 0, FALSE,
                              kItemHeight, static_cast<UINT_PTR>(id), key.c_str());
  }
  // The separator stands between the groups and the create item, so it is needed only when there
  // is a group.
  if (taken > 0) m_pGroupMenu->AddMenuItem(5010, u"", u"", 0, 0, TRUE, kSeparatorHeight, 0);
}

// Rebuilds the sub-menu from the group's current settings: a checkbox for threads and three radio
// items for the kind of notification. It is refused while shown or without the session service.
BOOL CSessionMenuHelper::BuildNotifySubMenu(const Vrel::CStringW& groupId) {
  ISessionService* sessions = GetSessionService();
  if (!sessions || m_pNotifyMenu->IsMenuShown()) return FALSE;
  CSessionDrawMenu& menu = *m_pNotifyMenu;
  menu.RemoveAllMenus();
  const Vrel::CStringW threadsHeader =
      module_res::Text(mainframe_res::kStringSessionMenuNotifyThreadsHeader);
  const Vrel::CStringW kindHeader =
      module_res::Text(mainframe_res::kStringSessionMenuNotifyKindHeader);
  // A heading is an ordinary item that is bold and display only; it gets its colour and font size
  // from Init.
  auto addHeader = [&menu](UINT id, const Vrel::CStringW& text) {
    menu.AddMenuItem(id, text, nullptr, 0, 0, FALSE, kItemHeight, 0);
    menu.SetMenuBoldFont(id, TRUE);
    menu.SetMenuOnlyDisplay(id, TRUE);
    menu.SetMenuEnabled(id, TRUE);
  };
  addHeader(59, threadsHeader);

  const int setting = sessions->GetSessionNotifySetting(groupId);
  const Vrel::CStringW threads =
      module_res::Text(mainframe_res::kStringSessionMenuNotifyThreadsReplies);
  menu.AddMenuItem(kSmmNotifyThreadsItem, threads, nullptr, 0, 0, FALSE, kItemHeight, 0);
  // The item keeps the text with its placeholder and gets a second, plain text without it.
  if (Skarn::CDrawMenuItem* item = menu.GetMenuItem(kSmmNotifyThreadsItem))
    item->SetPlainText(SmmWithoutPlaceholder(threads));
  // Any nonzero setting counts as on. The picture and the checked state are set by separate calls,
  // so both must follow the same value.
  menu.SetMenuIcon(kSmmNotifyThreadsItem, setting
                                              ? mainframe_res::kImageSessionMenuCheckboxChecked
                                              : mainframe_res::kImageSessionMenuCheckboxUnchecked);
  menu.SetMenuChecked(kSmmNotifyThreadsItem, setting != 0);
  menu.SetMenuHasCheckbox(kSmmNotifyThreadsItem, TRUE);
  menu.SetMenuRightIcon(kSmmNotifyThreadsItem, mainframe_res::kImageSessionMenuCheckboxChecked, 0);
  menu.SetMenuEnabled(kSmmNotifyThreadsItem, TRUE);
  menu.SetMenuCustomizeAccRole(kSmmNotifyThreadsItem, kSmmRoleCheckButton);
  // The heading is passed as a prefix of the accessible name, so that the choice is not announced
  // without its context.
  menu.SetMenuAccPrefixName(kSmmNotifyThreadsItem, threadsHeader);

  addHeader(55, kindHeader);
  // The kinds used here are 1 for mentions, 2 for all and 3 for none. 0 matches no radio item, so
  // none of them is marked.
  int kind = 0;
  // A group with its own exception ignores the global setting. If none of the three tests holds
  // for it, the kind stays 0.
  if (sessions->IsSessionInNotifyExceptions(groupId)) {
    if (sessions->IsSessionNotifyMentions(groupId)) kind = 1;
    else if (sessions->IsSessionNotifyAll(groupId)) kind = 2;
    else if (sessions->IsSessionNotifyNone(groupId)) kind = 3;
  } else {
    // The global setting counts the other way round: a global 2 becomes kind 1 and marks item 56,
    // a global 0 becomes kind 3 and marks item 58.
    switch (sessions->GetGlobalNotifyKind()) {
      case 2: kind = 1; break;
      case 1: kind = 2; break;
      case 0: kind = 3; break;
      default: kind = 0; break;
    }
  }
  const struct {
    UINT id;
    UINT text;
    int kind;
  } radios[] = {{56, mainframe_res::kStringSessionMenuNotifyMentions, 1},
                {57, mainframe_res::kStringSessionMenuNotifyAll, 2},
                {58, mainframe_res::kStringSessionMenuNotifyNone, 3}};
  // The kinds in the table differ, so at most one radio item is marked.
  for (const auto& radio : radios) {
    const bool current = radio.kind == kind;
    menu.AddMenuItem(radio.id, module_res::Text(radio.text), nullptr, 0, 0, FALSE, kItemHeight, 0);
    menu.SetMenuIcon(radio.id, current ? mainframe_res::kImageSessionMenuRadioChecked
                                       : mainframe_res::kImageSessionMenuRadioUnchecked);
    menu.SetMenuIconVisible(radio.id, TRUE);
    menu.SetMenuChecked(radio.id, current);
    menu.SetMenuEnabled(radio.id, TRUE);
    menu.SetMenuCustomizeAccRole(radio.id, kSmmRoleRadioButton);
    menu.SetMenuAccPrefixName(radio.id, kindHeader);
  }
  return TRUE;
}

// Item 78 must already be in the main menu, because the sub-menu is hung under it here. The
// contact's id is kept as the sub-menu's own string datum.
BOOL CSessionMenuHelper::BuildNumberSubMenu(const Vrel::CStringW& contactId) {
  if (m_pNumberMenu->IsMenuShown()) return FALSE;
  m_pNumberMenu->RemoveAllMenus();
  // The bounds passed are 8101 and 8130, so the items take the ids 8102 to 8129.
  AddPhoneNumberItems(*m_pNumberMenu, contactId, kFirstSubMenuNumberId - 1,
                      kLastSubMenuNumberId + 1);
  HangSubMenu(78, *m_pNumberMenu);
  m_pNumberMenu->SetStringData(contactId);
  return TRUE;
}

BOOL CSessionMenuHelper::AddPhoneNumberItems(Skarn::CSafeDrawMenu& menu,
                                             const Vrel::CStringW& contactId, int idBeforeFirst,
                                             int limit) {
  IPTUIPhoneManager* phone = GetPTUIPhoneManager();
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!phone || !app || !app->IsPhoneNumbersEnabled()) return FALSE;
  std::vector<tagPhoneNumberRecord> numbers;
  phone->GetPhoneNumbers(contactId, numbers);
  // A single number needs no list: AddPhoneItems offers it directly as item 77.
  if (numbers.size() <= 1) return FALSE;
  int id = idBeforeFirst;
  for (const tagPhoneNumberRecord& number : numbers) {
    // The id is raised before the test and limit itself is not used. Starting from 8071 with limit
    // 8100, the first number gets 8072 and the 28th gets 8099; a 29th would reach 8100 and ends
    // the loop.
    if (++id >= limit) break;
    const UINT item = static_cast<UINT>(id);
    // Labels are plain text: the menu never renders markup.
    menu.AddMenuItem(item, number.label.c_str(), nullptr, 0, 0, FALSE, kItemHeight, 0,
                     number.number.c_str(), number.rightText.c_str());
    menu.SetMenuItemTextColor(item, 0x000000, 0xFFFFFF, 0x808080);
    menu.SetMenuItemRightTextColor(item, 0x877474, 0xFFFFFF, 0x808080);
    // A number that may not be called is still listed, but disabled.
    menu.SetMenuEnabled(item, number.enabled ? TRUE : FALSE);
  }
  return TRUE;
}
