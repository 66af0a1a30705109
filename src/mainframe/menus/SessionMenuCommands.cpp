// What a pick in a session menu does: each command works on the id the menu was opened for
// and on the data of the picked item, hands the work to the session service, the
// messenger, the chat manager, the meeting, phone and SIP call managers or the window
// container, and keeps nothing of its own.

#include "mainframe/menus/SessionMenuHelper.h"

#include <string>

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/SessionMenuActions.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "mainframe/ResourceIds.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "phone/IPTUIPhoneManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/DrawMenu.h"

namespace {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessenger;

// The group sub-menu's mode that moves the buddy (item 50); 1 adds through item 49.
constexpr UINT_PTR kSmcModeMove = 2;
constexpr UINT_PTR kSmcModeAddNew = 1;
// The chat list controller under the chat page controller.
constexpr UINT kSmcChatListControllerId = 12;
constexpr int kSmcDeleteChatGroupType = 50;
constexpr const WCHAR* kSmcAutoAccept = u"AutoAccept";

const WCHAR* SmcText(const Vrel::CStringW& text) { return text.GetString(); }

// The template with each "%1" and "%2" replaced by the name. The name is never scanned
// again, so a name holding "%2" stays as written.
Vrel::CStringW SmcFillName(const Vrel::CStringW& pattern, const Vrel::CStringW& name) {
  const std::u16string_view view = pattern.View();
  std::u16string out;
  for (size_t i = 0; i < view.size(); ++i) {
    if (view[i] == u'%' && i + 1 < view.size() && (view[i + 1] == u'1' || view[i + 1] == u'2')) {
      out += name.View();
      ++i;
    } else {
      out += view[i];
    }
  }
  return Vrel::CStringW(out.c_str());
}

// 43 and 44 on success: the contacts group is asked for again and the change is told.
void SmcContactChanged(IKavoMessenger& messenger, const Vrel::CStringW& jid) {
  messenger.GetBuddyGroupByType(kSmcDeleteChatGroupType);
  SendHub<kNotifyContactListChanged>(SmcText(jid), 0);
}

void SmcShowPlain(UINT textId) {
  CYLWndContainer::GetInstance()->ShowPlainMessage(nullptr, module_res::Text(textId), 0);
}

// The message panel of an open page, null for any other host.
CChatMsgPanel* SmcPanelOf(ISessionHost* host) {
  auto* messages = dynamic_cast<CChatMsgController*>(host);
  return messages ? messages->GetPanel() : nullptr;
}

void SmcShowBlockConfirm(const Vrel::CStringW& jid) {
  IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger && !jid.IsEmpty() ? messenger->GetBuddyWithJid(SmcText(jid), 0, 0) : nullptr;
  if (!buddy) return;
  const Vrel::CStringW name(buddy->GetScreenName() ? buddy->GetScreenName() : u"");
  tagSimpleDlgParams params;
  params.caption = module_res::Text(mainframe_res::kStringSessionBlockCaption);
  params.title = module_res::Text(mainframe_res::kStringSessionBlockTitle) + u" " + name;
  // The name is plain text: the description is never read as markup.
  params.description =
      SmcFillName(module_res::Text(mainframe_res::kStringSessionBlockDescription), name);
  params.descriptionIsMarkup = false;
  params.okText = module_res::Text(mainframe_res::kStringSessionBlockButton);
  params.cancelText = module_res::Text(mainframe_res::kStringSessionBlockCancel);
  params.okCode = 24;
  params.callerString = jid;
  params.okStyle = 1;
  CYLWndContainer::GetInstance()->ShowSimpleMessageDialog(params);
}

void SmcRemoveFromCustomGroup(CSessionMenuHelper& helper, const Vrel::CStringW& jid) {
  IKavoMessenger* messenger = GetKavoMessenger();
  const Skarn::CDrawMenuItem* item = helper.GetSessionMenu().GetMenuItem(51);
  const Vrel::CStringW group(item ? item->strData.GetData() : u"");
  if (!messenger || jid.IsEmpty() || group.IsEmpty()) return;
  std::u16string requestId;
  if (!messenger->RemoveBuddiesFromCustomGroup(IdList{jid.GetString()}, SmcText(group), requestId))
    SmcShowPlain(mainframe_res::kStringCustomGroupRemoveFailed);
}

void SmcCreateCustomGroup(CSessionMenuHelper& helper, const Vrel::CStringW& jid) {
  Skarn::CSafeDrawMenu& groups = helper.GetGroupSubMenu();
  const Vrel::CStringW source(groups.GetData() == kSmcModeMove ? groups.GetStringData().GetData()
                                                               : u"");
  SendHub<kNotifyCreateCustomGroup>(SmcText(jid), SmcText(source));
}

void SmcMarkSessionRead(const Vrel::CStringW& sessionId) {
  CChatPageController* pages = GetChatPageController();
  if (!pages || sessionId.IsEmpty()) return;
  if (ISessionHost* host = pages->GetSessionHost(SmcText(sessionId))) {
    host->MarkAllRead();
    return;
  }
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(SmcText(sessionId), 0) : nullptr;
  if (!session) return;
  session->MarkAllRead();
  session->ClearUnreadState();
  SendHub<kNotifyUnreadCountsChanged>(SmcText(sessionId), 0);
}

void SmcMarkSessionUnread(const Vrel::CStringW& sessionId) {
  CChatPageController* pages = GetChatPageController();
  ISessionService* service = GetSessionService();
  if (!pages || !service || sessionId.IsEmpty()) return;
  ns_kavo_messager::IMessengerSession* session = service->GetSession(SmcText(sessionId), 0);
  ns_kavo_messager::IMessengerMessage* last = session ? session->GetLastMessage() : nullptr;
  if (!last || !GetChatUIManager()) return;
  const Vrel::CStringW messageId(last->GetMessageId() ? last->GetMessageId() : u"");
  ISessionHost* host = pages->GetSessionHost(SmcText(sessionId));
  if (host && host == pages->GetCurrentSessionHost()) {
    if (CChatMsgPanel* panel = SmcPanelOf(host)) panel->MarkUnreadFromMessage(messageId);
    return;
  }
  if (!session->MarkUnreadFromMessage(SmcText(messageId))) return;
  SendHub<kNotifyMessageUnreadMarkChanged>(SmcText(sessionId), 0);
  SendHub<kNotifyUnreadCountsChanged>(SmcText(sessionId), 0);
}

void SmcCallNumber(const Vrel::CStringW& contact, const Vrel::CStringW& number) {
  if (!GetPTAppAPI()) return;
  Vrel::CStringW dial = number;
  if (dial.IsEmpty()) {
    IPTUIPhoneManager* phone = GetPTUIPhoneManager();
    std::vector<tagPhoneNumberRecord> numbers;
    if (phone && !contact.IsEmpty()) phone->GetPhoneNumbers(SmcText(contact), numbers);
    if (numbers.size() == 1) dial = Vrel::CStringW(numbers.front().number.c_str());
  }
  dial.TrimRight();
  if (dial.IsEmpty()) return;
  // The contact card's name arrives with the contacts directory: a buddy's screen name,
  // else the name the phone manager knows for the number.
  Vrel::CStringW name;
  IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger && !contact.IsEmpty() ? messenger->GetBuddyWithJid(SmcText(contact), 0, 0)
                                      : nullptr;
  if (buddy && buddy->GetScreenName()) name = buddy->GetScreenName();
  if (name.IsEmpty())
    if (IPTUIPhoneManager* phone = GetPTUIPhoneManager())
      name = Vrel::CStringW(phone->GetNameForNumber(SmcText(dial)).c_str());
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager())
    sip->CallNumber(SmcText(dial), SmcText(name));
}

void SmcCloseChatRow(const Vrel::CStringW& sessionId) {
  CChatPageController* pages = GetChatPageController();
  auto* list =
      pages
          ? dynamic_cast<CChatListController*>(pages->FindChildController(kSmcChatListControllerId))
          : nullptr;
  CChatListPanel* panel = list ? list->GetPanel() : nullptr;
  CChatListItem* row =
      panel && !sessionId.IsEmpty() ? panel->FindItemForSession(SmcText(sessionId)) : nullptr;
  if (row) list->CloseSessionRow(row);
}

}  // namespace

void CSessionMenuHelper::RunSingleCommand(int id) {
  const Vrel::CStringW menuId = GetMenuId();
  IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  switch (id) {
    case 34:
      if (IPTUIChatManager* chat = GetPTUIChatManager(); chat && !menuId.IsEmpty())
        chat->OpenChatSession(SmcText(menuId), 1, 1);
      return;
    case 36:
    case 37:
    case 39:
      if (!messenger || menuId.IsEmpty()) return;
      messenger->PrepareMeetingWith(SmcText(menuId), 0);
      if (meetings) meetings->MeetWithSession(SmcText(menuId), 1, id == 37 ? 0 : 1);
      return;
    case 38:
      if (service) service->ReturnToMeeting();
      return;
    case 41:
      if (service && !menuId.IsEmpty()) service->StarSession(SmcText(menuId));
      return;
    case 42:
      if (service && !menuId.IsEmpty()) service->UnstarSession(SmcText(menuId), 0);
      return;
    case 43:
      if (messenger && !menuId.IsEmpty() &&
          messenger->AddBuddy(SmcText(menuId), u"", kSmcAutoAccept, u""))
        SmcContactChanged(*messenger, menuId);
      return;
    case 44:
      if (messenger && !menuId.IsEmpty() && messenger->RemoveBuddy(SmcText(menuId), kSmcAutoAccept))
        SmcContactChanged(*messenger, menuId);
      return;
    case 45: SmcShowBlockConfirm(menuId); return;
    case 46:
      if (messenger && !menuId.IsEmpty()) messenger->UnblockBuddies(IdList{menuId.GetString()});
      return;
    case 47:
      if (service && !menuId.IsEmpty()) service->AskAcceptContactRequest(SmcText(menuId));
      return;
    case 51: SmcRemoveFromCustomGroup(*this, menuId); return;
    case 52: {
      if (!messenger || menuId.IsEmpty()) return;
      ns_kavo_messager::IdSet direct;
      messenger->GetDirectRemovalSet(direct);
      if (direct.count(menuId.GetString())) messenger->RemoveBuddyDirectly(SmcText(menuId));
      else CYLWndContainer::GetInstance()->ShowRemoveBuddyConfirm(nullptr, menuId);
      return;
    }
    case 53: {
      // The forward reads the id even when it is empty.
      const Skarn::CDrawMenuItem* item = GetSessionMenu().GetMenuItem(53);
      if (service && item) service->ForwardGroupJidList(item->strData.GetData(), SmcText(menuId));
      return;
    }
    case 56:
      if (service && !menuId.IsEmpty()) service->AddSessionNotifyMentions(SmcText(menuId));
      return;
    case 57:
      if (service && !menuId.IsEmpty()) service->AddSessionNotifyAll(SmcText(menuId));
      return;
    case 58:
      if (service && !menuId.IsEmpty()) service->AddSessionNotifyNone(SmcText(menuId));
      return;
    case 60:
      if (service && !menuId.IsEmpty())
        service->SetSessionNotifySetting(SmcText(menuId),
                                         service->GetSessionNotifySetting(SmcText(menuId)) ? 0 : 1);
      return;
    case 63: SmcCreateCustomGroup(*this, menuId); return;
    case 67:
    case 68:
    case 69:
      if (meetings && !menuId.IsEmpty())
        meetings->MeetWithSession(SmcText(menuId), 1, id == 68 ? 0 : 1);
      return;
    case 75: SmcMarkSessionRead(menuId); return;
    case 76: SmcMarkSessionUnread(menuId); return;
    case 77: SmcCallNumber(menuId, Vrel::CStringW()); return;
    case 79:
      if (auto* chatService = dynamic_cast<CChatSessionService*>(service);
          chatService && !menuId.IsEmpty())
        chatService->SetSessionMuted(SmcText(menuId),
                                     !chatService->IsSessionMuted(SmcText(menuId)));
      return;
    case 82:
      if (!menuId.IsEmpty())
        CYLWndContainer::GetInstance()->ShowDeleteChatConfirm(GetParentWindow(), menuId);
      return;
    case 83: SmcCloseChatRow(menuId); return;
    case 87:
      if (GetChatUIManager() && !menuId.IsEmpty()) ToggleAvailabilityAlert(menuId);
      return;
    case 96:
      if (GetChatUIManager() && !menuId.IsEmpty()) RunSessionAction(menuId);
      return;
    case 91:
      if (IPTUIPhoneManager* phone = GetPTUIPhoneManager(); phone && !menuId.IsEmpty())
        phone->CallBuddy(SmcText(menuId));
      return;
    case 8152:
      if (!menuId.IsEmpty())
        CYLWndContainer::GetInstance()->ShowBuddyMoreConfirm(menuId, GetRememberedSessionId());
      return;
    default: return;
  }
}

void CSessionMenuHelper::RunGroupPick(int id) {
  Skarn::CSafeDrawMenu& groups = GetGroupSubMenu();
  const Skarn::CDrawMenuItem* item = groups.GetMenuItem(static_cast<UINT>(id));
  // Ids 8001-8020 also name items of other menus: only the group sub-menu's own count.
  if (!item || item->nData != static_cast<UINT_PTR>(id)) return;
  IKavoMessenger* messenger = GetKavoMessenger();
  const Vrel::CStringW buddy = GetMenuId();
  const Vrel::CStringW target(item->strData.GetData());
  if (!messenger || buddy.IsEmpty() || target.IsEmpty()) return;
  std::u16string requestId;
  const UINT_PTR mode = groups.GetData();
  if (mode == kSmcModeMove) {
    const Vrel::CStringW source(groups.GetStringData().GetData());
    if (source.IsEmpty()) return;
    if (!messenger->MoveBuddiesToCustomGroup(IdList{buddy.GetString()}, SmcText(source),
                                             SmcText(target), requestId))
      SmcShowPlain(mainframe_res::kStringCustomGroupMoveFailed);
    return;
  }
  if (!messenger->AddBuddiesToCustomGroup(IdList{buddy.GetString()}, SmcText(target), requestId)) {
    SmcShowPlain(mainframe_res::kStringCustomGroupAddFailed);
    return;
  }
  if (!requestId.empty() && mode == kSmcModeAddNew)
    SendHub<kNotifyCustomGroupJoined>(requestId.c_str(), 2);
}

void CSessionMenuHelper::RunNumberPick(Skarn::CSafeDrawMenu& menu, int id) {
  const Skarn::CDrawMenuItem* item = menu.GetMenuItem(static_cast<UINT>(id));
  if (!item) return;
  const Vrel::CStringW contact(&menu == &GetNumberSubMenu() ? menu.GetStringData().GetData()
                                                            : GetMenuId().GetString());
  SmcCallNumber(contact, Vrel::CStringW(item->strData.GetData()));
}
