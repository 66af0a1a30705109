/*
 * Answers two yes-or-no questions for the session menus by asking the messenger and the session
 * service afresh on each call, keeping no state of its own.
 */
#include "chat/SessionMenuFacts.h"

#include "chat/ChatUIManager.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"

bool HasAvailabilityAlert(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !jid || !*jid) return false;
  ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
  return buddy && buddy->IsAlertOn();
}

bool IsSessionActionOffered(const WCHAR* sessionId) {
  if (!sessionId || !*sessionId || !GetPTAppAPI()) return false;
  CChatUIManager* chat = GetChatUIManager();
  if (chat && chat->IsSessionDockedOut(sessionId)) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* sessions = GetSessionService();
  if (!messenger || !sessions) return false;
  if (sessions->GetMyJid() == sessionId && messenger->GetMessengerMode() == 2) return false;
  // A buddy without flag E passes at once; with the flag, being blocked or having chat enabled is
  // enough, so a flagged buddy with neither gives false.
  if (!sessions->IsBuddyFlagE(sessionId)) return true;
  return sessions->IsBuddyBlocked(sessionId) || sessions->IsBuddyChatEnabled(sessionId);
}
