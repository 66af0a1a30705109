// The session menus' alert and session action, on the chat manager and the messenger.

#include "chat/SessionMenuActions.h"

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/SessionMenuFacts.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

namespace {

constexpr int kSmaTipInfo = 0;
constexpr int kSmaTipMs = 3000;

// The buddy's name as the tip shows it: its display name, else the JID.
Vrel::CStringW SmaBuddyName(const Vrel::CStringW& jid) {
  Vrel::CStringW name;
  ISessionService* service = GetSessionService();
  if (!service || !service->GetSessionDisplayName(jid, name, 0) || name.IsEmpty()) name = jid;
  return name;
}

}  // namespace

void ToggleAvailabilityAlert(const Vrel::CStringW& jid) {
  CChatUIManager* chat = GetChatUIManager();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!chat || !messenger || jid.IsEmpty() || !messenger->GetBuddyWithJid(jid, 0, 0)) return;
  const bool on = chat->IsBuddyAlertOn(jid);
  const bool changed = on ? chat->ClearBuddyAlert(jid) : chat->SetBuddyAlert(jid);
  if (!changed) return;
  const UINT message = on ? chat_res::kStringBuddyAlertOff : chat_res::kStringBuddyAlertOn;
  // The tip is markup: the name is shown as written.
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(
      module_res::Formatted(message, module_res::MarkupEscaped(SmaBuddyName(jid)).GetString()),
      kSmaTipInfo, kSmaTipMs, Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
}

void RunSessionAction(const Vrel::CStringW& sessionId) {
  if (!IsSessionActionOffered(sessionId.GetString())) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!messenger || !chat) return;
  if (CChatSessionService* service = GetChatSessionService()) service->DropKeptChatList();
  messenger->SetInChatList(sessionId.GetString(), true);
  chat->OpenChatSession(sessionId.GetString(), 1, 1);
}
