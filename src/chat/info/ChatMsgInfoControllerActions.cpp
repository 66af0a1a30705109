// The chat info controller's options and actions: which commands the more-options section
// offers a chat and what each does, the member rows' and notification row's actions, the
// member menu's commands, the keys that move between rows, and the presence and contact
// changes that update member rows and the options. Windows that do not exist yet keep their
// option rows disabled; every action does nothing while what it needs is missing.

#include <algorithm>
#include <string>
#include <vector>

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/IPTUIChatManager.h"
#include "chat/SessionMenuActions.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChatMsgInfoClassifiedTagItem.h"
#include "chat/info/items/ChatMsgInfoGroupMemberItem.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"
#include "chat/info/items/ChatMsgInfoNotificationsItem.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IYLPTAppAPI.h"
#include "host/MessengerRecords.h"
#include "mainframe/ResourceIds.h"
#include "mainframe/menus/SessionMenuHelper.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "phone/IPTUIPhoneManager.h"
#include "skarn/NewAvatarUI.h"

namespace {

using Option = CChatMsgInfoMoreOptionItem;

constexpr const WCHAR* kInfoActAutoAcceptGroup = u"AutoAccept";
constexpr int kInfoActBlockDialog = 24;
constexpr int kInfoActKeyLeft = 37;
constexpr int kInfoActKeyUp = 38;
constexpr int kInfoActKeyRight = 39;
constexpr int kInfoActKeyDown = 40;
constexpr int kInfoActContactRequestPrompt = 18;
// A deactivated member's avatar shows no picture over a grey background.
constexpr DWORD kInfoActDeactivatedAvatarBk = 0xB3909096;

// The options whose windows this client does not have yet: their rows stay disabled.
bool InfoActOptionHasNoWindow(int option) {
  return option == Option::kOptionEdit || option == Option::kOptionManageMembers ||
         option == Option::kOptionLeave || option == Option::kOptionDeleteChat;
}

// The buddy the messenger knows for the JID (contacts and others).
ns_kavo_messager::IMessengerBuddy* InfoActBuddy(ns_kavo_messager::IKavoMessenger* messenger,
                                                const Vrel::CStringW& jid) {
  return messenger && !jid.IsEmpty() ? messenger->GetBuddyWithJid(jid.GetString(), 0, 1) : nullptr;
}

// "%1" and then "%2" of the pattern become the name; everything else stays.
Vrel::CStringW InfoActFillName(const Vrel::CStringW& pattern, const Vrel::CStringW& name) {
  std::u16string out(pattern.View());
  for (const char16_t* token : {u"%1", u"%2"}) {
    const size_t at = out.find(token);
    if (at != std::u16string::npos) out.replace(at, 2, name.View());
  }
  return Vrel::CStringW(out.c_str());
}

// The ids the section offers the chat, gathered as the rules read and then sorted.
std::vector<int> InfoActGatherOptions(ISessionService& service,
                                      ns_kavo_messager::IKavoMessenger* messenger,
                                      const Vrel::CStringW& id) {
  std::vector<int> ids;
  const WCHAR* jid = id.GetString();
  const Vrel::CStringW me = service.GetMyJid();
  if (!me.IsEmpty() && me.CompareNoCase(jid) == 0) {
    ids.push_back(Option::kOptionDelete);
    return ids;
  }
  if (service.IsGroup(jid)) {
    if (!service.IsClosedGroup(jid)) {
      const bool manager = service.CanManageGroup(jid) || service.IsMyselfGroupOwner(jid);
      if (manager) ids.push_back(Option::kOptionEdit);
      if (manager && service.GetMemberCount(jid) > 1) {
        ids.push_back(Option::kOptionManageMembers);
        ids.push_back(Option::kOptionPostingPermission);
      }
      ids.push_back(Option::kOptionLeave);
      if (manager) ids.push_back(Option::kOptionDeleteChat);
    }
    ids.push_back(Option::kOptionDelete);
    std::stable_sort(ids.begin(), ids.end());
    return ids;
  }
  auto* chatService = dynamic_cast<CChatSessionService*>(&service);
  const bool ready = messenger && messenger->IsConnected();
  const bool special = service.IsSpecialContact(jid);
  ns_kavo_messager::IMessengerBuddy* buddy = InfoActBuddy(messenger, id);
  if (ready && !special && messenger->HasContactEntry(jid) && buddy &&
      !(buddy->GetKindCode() == 3 && buddy->GetFlagB()) && GetPTUIChatManager())
    ids.push_back(chatService && chatService->IsBuddyAlertOn(jid) ? Option::kOptionAlertOff
                                                                  : Option::kOptionAlertOn);
  if (service.AllowsContactActions(jid) && messenger) {
    IYLPTAppAPI* app = GetPTAppAPI();
    if (app && app->IsAutoAcceptOptionEnabled())
      ids.push_back(messenger->IsAutoAccepted(jid) ? Option::kOptionRemoveContact
                                                   : Option::kOptionAddContact);
    if (!special)
      ids.push_back(messenger->IsBlocked(jid) ? Option::kOptionUnblock : Option::kOptionBlock);
  }
  const bool deactivated = chatService && chatService->IsBuddyDeactivated(jid);
  if (deactivated) ids.clear();
  if (ready && !service.IsContactOptionExcluded(jid)) {
    if (!service.IsContactOptionApplied(jid) && messenger->GetMessengerMode() == 1 && !deactivated)
      ids.push_back(Option::kOptionAcceptContact);
    if (service.OffersSecondContactOption(jid)) ids.push_back(Option::kOptionRemoveThisContact);
  }
  if (chatService && chatService->IsBuddyDisabled(jid)) ids.clear();
  ids.push_back(Option::kOptionDelete);
  std::stable_sort(ids.begin(), ids.end());
  return ids;
}

HWND InfoActOwner(DuiLib::CPaintManagerUI* manager) {
  return manager ? manager->GetPaintWindow() : nullptr;
}

}  // namespace

// ---- the more-options section ----

int CChatMsgInfoController::BuildMoreOptions(int index) {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW id = GetSessionId();
  if (!m_pView || !m_pPaintManager || !service || id.IsEmpty()) return index;
  // A channel's own wording for editing, leaving and deleting it; a group chat and a
  // one-to-one chat say "chat".
  const bool channel = service->IsChannelSession(id.GetString());
  for (int option : InfoActGatherOptions(*service, GetKavoMessenger(), id)) {
    auto* row = new CChatMsgInfoMoreOptionItem(m_pPaintManager, this);
    row->SetSink(this);
    row->SetAccEventSink(this);
    row->SetSectionId(kSectionMoreOptions);
    row->SetItemKind(kKindMoreOption);
    row->SetOptionKind(option);
    row->SetChannel(channel);
    if (!m_pView->InsertItem(row, index)) {
      delete row;
      continue;
    }
    row->UpdateText();
    if (DuiLib::CButtonUI* button = row->GetOptionButton()) {
      const bool red =
          option == Option::kOptionRemoveThisContact || option == Option::kOptionDeleteChat;
      button->SetTextColor(red ? Option::kColorDestructiveOption : Option::kColorOption);
      if (InfoActOptionHasNoWindow(option)) button->SetEnabled(false);
    }
    ++index;
  }
  return index;
}

CChatMsgInfoItemBase* CChatMsgInfoController::FindMoreOptionRow(int option) const {
  if (!m_pView) return nullptr;
  for (int i = 0, n = m_pView->GetItemCount(); i < n; ++i) {
    auto* row = dynamic_cast<CChatMsgInfoMoreOptionItem*>(m_pView->GetInfoItemAt(i));
    if (row && row->GetOptionKind() == option) return row;
  }
  return nullptr;
}

void CChatMsgInfoController::OnMoreOptionClicked(int option) {
  const Vrel::CStringW id = GetSessionId();
  if (id.IsEmpty()) return;
  switch (option) {
    case Option::kOptionAlertOn:
    case Option::kOptionAlertOff:
      if (GetPTUIChatManager()) ToggleAvailabilityAlert(id);
      break;
    case Option::kOptionAcceptContact:
      if (ISessionService* service = GetSessionService()) service->RunContactAction(id.GetString());
      break;
    case Option::kOptionAddContact: SetAutoAccept(true); break;
    case Option::kOptionRemoveContact: SetAutoAccept(false); break;
    case Option::kOptionBlock: SetBlocked(true); break;
    case Option::kOptionUnblock: SetBlocked(false); break;
    case Option::kOptionPostingPermission:
      if (m_pPaintManager)
        CYLWndContainer::GetInstance()->ShowManagePostPermissionWnd(InfoActOwner(m_pPaintManager),
                                                                    id);
      break;
    case Option::kOptionDelete:
      if (m_pPaintManager)
        CYLWndContainer::GetInstance()->ShowDeleteChatConfirm(InfoActOwner(m_pPaintManager), id);
      break;
    case Option::kOptionRemoveThisContact:
      if (m_pPaintManager)
        CYLWndContainer::GetInstance()->ShowRemoveBuddyConfirm(InfoActOwner(m_pPaintManager), id);
      break;
    default: break;  // the other options' windows are not in this client yet
  }
}

void CChatMsgInfoController::SetAutoAccept(bool on) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const Vrel::CStringW id = GetSessionId();
  if (!m_pView || !messenger || id.IsEmpty()) return;
  const bool accepted =
      on ? messenger->AddBuddyToGroup(id.GetString(), kInfoActAutoAcceptGroup)
         : messenger->RemoveBuddyFromGroup(id.GetString(), kInfoActAutoAcceptGroup);
  if (!accepted) return;
  const int from = on ? Option::kOptionAddContact : Option::kOptionRemoveContact;
  if (auto* row = static_cast<CChatMsgInfoMoreOptionItem*>(FindMoreOptionRow(from))) {
    row->SetOptionKind(on ? Option::kOptionRemoveContact : Option::kOptionAddContact);
    row->UpdateText();
  } else {
    RefreshSection(kSectionMoreOptions);
  }
  // The contacts page and the session menus follow the membership through 312; this panel's
  // row changed already.
  m_sendingOwnAutoAccept = true;
  SendHub<kNotifyContactListChanged>(id.GetString(), 0);
  m_sendingOwnAutoAccept = false;
}

int CChatMsgInfoController::SetBlocked(bool block) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const Vrel::CStringW id = GetSessionId();
  if (!messenger || id.IsEmpty()) return 0;
  if (!block) return messenger->UnblockBuddies(ns_kavo_messager::IdList{id.GetString()}) ? 1 : 0;
  ns_kavo_messager::IMessengerBuddy* buddy = InfoActBuddy(messenger, id);
  if (!buddy) return 0;
  const Vrel::CStringW name(buddy->GetScreenName() ? buddy->GetScreenName() : u"");
  tagSimpleDlgParams params;
  params.caption = module_res::Text(mainframe_res::kStringSessionBlockCaption);
  params.title = module_res::Text(mainframe_res::kStringSessionBlockTitle) + u" " + name;
  params.description =
      InfoActFillName(module_res::Text(mainframe_res::kStringSessionBlockDescription), name);
  params.okText = module_res::Text(mainframe_res::kStringSessionBlockButton);
  params.cancelText = module_res::Text(mainframe_res::kStringSessionBlockCancel);
  params.okCode = kInfoActBlockDialog;
  params.callerString = id;
  params.topmost = true;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
  return 0;
}

// The members' and the shared content's view-all rows open windows this client does not
// have yet (their rows are disabled); the pinned messages page on within their own section.
void CChatMsgInfoController::OnViewAllClicked(int section) {
  if (section == kSectionPinned) ShowMorePinned();
}

// ---- the member rows ----

void CChatMsgInfoController::OnMemberClicked(const Vrel::CStringW& jid) {
  // The add-people row carries the session's own id; its window is not in this client yet.
  if (jid.IsEmpty() || jid.CompareNoCase(GetSessionId().GetString()) == 0) return;
  OpenChatWithMember(jid);
}

void CChatMsgInfoController::OpenChatWithMember(const Vrel::CStringW& jid) {
  ISessionService* service = GetSessionService();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!service || !chat || jid.IsEmpty()) return;
  auto* chatService = dynamic_cast<CChatSessionService*>(service);
  if (service->IsBuddy(jid.GetString()) &&
      (!service->AllowsContactActions(jid.GetString()) ||
       (chatService && (chatService->IsBuddyDeactivated(jid.GetString()) ||
                        chatService->IsBuddyDisabled(jid.GetString())))))
    return;
  chat->OpenChatSession(jid.GetString(), 1, 1);
}

void CChatMsgInfoController::StartMeetingWithMember(const Vrel::CStringW& jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  CMeetingOptionDataModel* options = GetMeetingOptionDataModel();
  if (!m_pView || !messenger || !meetings || !options || jid.IsEmpty()) return;
  const int video = options->IsStartWithVideo();
  messenger->RefreshBuddyInfo(jid.GetString(), 0);
  meetings->StartMeetingWithBuddy(jid.GetString(), 1, video);
}

void CChatMsgInfoController::CallMember(const Vrel::CStringW& jid) {
  if (IPTUIPhoneManager* phone = GetPTUIPhoneManager(); phone && !jid.IsEmpty())
    phone->CallBuddy(jid.GetString());
}

void CChatMsgInfoController::RunContactAction(const Vrel::CStringW& jid, int confirm) {
  ISessionService* service = GetSessionService();
  if (!service || jid.IsEmpty()) return;
  if (confirm) CYLWndContainer::GetInstance()->ShowPrompt18(0, jid, kInfoActContactRequestPrompt);
  else service->RunContactAction(jid.GetString());
}

// The panel is no window of its own: the menus take the scale of the window they open over.
void CChatMsgInfoController::ShowMemberMenu(const Vrel::CStringW& jid, POINT point, int moreMenu) {
  CSessionMenuHelper* menus = CSessionMenuHelper::GetInstance();
  if (!menus || jid.IsEmpty()) return;
  if (moreMenu) {
    menus->ShowBuddyMoreMenu(point, jid, GetSessionId(), nullptr);
    return;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  if (!m_pView || !service || !InfoActBuddy(messenger, jid)) return;
  ns_kavo_messager::IMessengerBuddy* me = messenger->GetMyself();
  if (me && me->GetJid() && jid.CompareNoCase(me->GetJid()) == 0) return;
  const Vrel::CStringW id = GetSessionId();
  menus->ShowBuddyMenu(point, jid, 0, service->CanManageGroup(id.GetString()), id, nullptr);
}

bool CChatMsgInfoController::IsMemberMenuShown() {
  CSessionMenuHelper* menus = CSessionMenuHelper::GetInstance();
  return menus && menus->IsSessionMenuShown();
}

void CChatMsgInfoController::OnMenuCommand(int command) {
  ISessionService* service = GetSessionService();
  if (!service || !m_pView) return;
  const Vrel::CStringW jid = m_pView->GetMenuMemberJid();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  switch (command) {
    case 1:
    case 2:
    case 4:
      if (!messenger || !meetings || jid.IsEmpty()) return;
      messenger->RefreshBuddyInfo(jid.GetString(), 0);
      meetings->StartMeetingWithBuddy(jid.GetString(), 1, command == 2 ? 0 : 1);
      break;
    case 3: service->ReturnToMeeting(); break;
    case 6: service->UpdateGroupMember(GetSessionId().GetString(), jid.GetString()); break;
    default: break;
  }
}

// ---- the notifications row ----

void CChatMsgInfoController::OnNotifyOptionChosen(int option) {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW id = GetSessionId();
  if (!service || id.IsEmpty()) return;
  switch (option) {
    case 1: service->AddSessionNotifyAll(id.GetString()); break;
    case 2: service->AddSessionNotifyMentions(id.GetString()); break;
    case 3: service->AddSessionNotifyNone(id.GetString()); break;
    default: break;
  }
}

void CChatMsgInfoController::OnUnreadBadgeChanged(bool on) {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW id = GetSessionId();
  if (service && !id.IsEmpty()) service->SetSessionNotifySetting(id.GetString(), on ? 1 : 0);
}

void CChatMsgInfoController::OnMuteClicked() {
  CChatSessionService* service = GetChatSessionService();
  const Vrel::CStringW id = GetSessionId();
  if (service && !id.IsEmpty())
    service->SetSessionMuted(id.GetString(), !service->IsSessionMuted(id.GetString()));
}

void CChatMsgInfoController::OnMuteChanged(const WCHAR* sessionId) {
  if (!IsOwnSession(sessionId)) return;
  int index = -1;
  if (FindExpandedHeader(kSectionNotifications, &index)) {
    auto* row = dynamic_cast<CChatMsgInfoNotificationsItem*>(m_pView->GetInfoItemAt(index + 1));
    CChatSessionService* service = GetChatSessionService();
    if (row && service)
      row->SetMuteState(service->IsChannelSession(sessionId), service->IsSessionMuted(sessionId));
  }
  RefreshSection(kSectionNotifications);
}

// ---- the keys ----

int CChatMsgInfoController::OnItemKeyDown(int keyCode, int index) {
  if (!m_pView) return 0;
  if (keyCode == kInfoActKeyLeft || keyCode == kInfoActKeyRight) {
    auto* header = dynamic_cast<CChatMsgInfoClassifiedTagItem*>(m_pView->GetInfoItemAt(index));
    if (header && header->GetItemKind() == kKindHeader &&
        (header->GetCollapsed() != 0) == (keyCode == kInfoActKeyRight))
      OnClassifiedTagClicked(header->GetSectionId());
    return 1;
  }
  if (keyCode != kInfoActKeyUp && keyCode != kInfoActKeyDown) return 1;
  const int count = m_pView->GetItemCount();
  if (index < 0 || index >= count || !m_pView->GetInfoItemAt(index)) return 0;
  const bool down = keyCode == kInfoActKeyDown;
  int target = down ? index + 1 : index - 1;
  CListUIEx* list = m_pView->GetList();
  if (list && list->IsWrapAround()) {
    if (target < 0) target = count - 1;
    else if (target >= count) target = 0;
  }
  // Bottom lines take no focus: the search goes on past them in the key's direction.
  for (; target >= 0 && target < count; target += down ? 1 : -1) {
    CChatMsgInfoItemBase* row = m_pView->GetInfoItemAt(target);
    if (row && row->GetItemKind() != kKindBottomLine) {
      row->TakeFocus(down);
      break;
    }
  }
  return 1;
}

// ---- presence and contact changes ----

CChatMsgInfoGroupMemberItem* CChatMsgInfoController::FindMemberRow(
    const Vrel::CStringW& jid) const {
  if (!m_pView || jid.IsEmpty()) return nullptr;
  for (int i = 0, n = m_pView->GetItemCount(); i < n; ++i) {
    auto* row = dynamic_cast<CChatMsgInfoGroupMemberItem*>(m_pView->GetInfoItemAt(i));
    if (row && row->GetItemKind() == kKindMember &&
        row->GetMemberId().CompareNoCase(jid.GetString()) == 0)
      return row;
  }
  return nullptr;
}

void CChatMsgInfoController::OnPresenceChanged(const Vrel::CStringW& jid) {
  if (!m_pView || jid.IsEmpty()) return;
  if (IsOwnSession(jid.GetString())) RefreshSection(kSectionMoreOptions);
  // The hub may spell the JID otherwise; the messenger knows the buddy as the row does.
  CChatMsgInfoGroupMemberItem* row = FindMemberRow(jid);
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  ns_kavo_messager::IMessengerBuddy* buddy =
      row ? InfoActBuddy(GetKavoMessenger(), row->GetMemberId()) : nullptr;
  if (presence && buddy) row->SetMemberPresence(presence->GetBuddyPresenceState(buddy));
}

void CChatMsgInfoController::OnContactChanged(const Vrel::CStringW& jid) {
  if (!m_pView || jid.IsEmpty()) return;
  const Vrel::CStringW& own = m_pView->GetSessionId();
  if (!own.IsEmpty() && own.Compare(jid.GetString()) == 0) RefreshSection(kSectionProfile);
  CChatSessionService* service = GetChatSessionService();
  CChatMsgInfoGroupMemberItem* row = FindMemberRow(jid);
  ns_kavo_messager::IMessengerBuddy* buddy =
      row ? InfoActBuddy(GetKavoMessenger(), row->GetMemberId()) : nullptr;
  if (!service || !buddy) return;
  const int state = buddy->GetAccountStatus();
  if ((!row->IsDeactivated() && state == ns_kavo_messager::BuddyAccount_Deactivated) ||
      (row->IsDeactivated() && state == 0)) {
    // The member moves in the order and its row is made anew from current data.
    RefreshSection(kSectionMembers);
    return;
  }
  const Vrel::CStringW name(buddy->GetScreenName() ? buddy->GetScreenName() : u"");
  row->SetMemberName(name);
  if (state == ns_kavo_messager::BuddyAccount_Deactivated)
    row->SetMemberAvatar(Vrel::CStringW(), kInfoActDeactivatedAvatarBk, name, false,
                         Vrel::CStringW());
  else
    row->SetMemberAvatar(
        Vrel::CStringW(buddy->GetLocalPicturePath() ? buddy->GetLocalPicturePath() : u""),
        Skarn::GetAvatarBkColor(row->GetMemberId().GetString()), name, false, Vrel::CStringW());
  row->SetDeactivated(service->IsBuddyDeactivated(row->GetMemberId().GetString()), true);
}
