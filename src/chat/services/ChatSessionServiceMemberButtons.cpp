// What the member rows ask before they offer the add-contact and more buttons. The rows
// show these buttons on hover, so each answer is one messenger lookup.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"

bool CChatSessionService::CanAddContact(const WCHAR* jid, int /*flag*/) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(jid) && messenger->IsBuddyAvailable(jid);
}

bool CChatSessionService::IsContactOptionExcluded(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(jid)) return false;
  if (messenger->IsJidExcluded(jid)) return true;
  const ns_kavo_messager::IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return buddy && buddy->IsSpecialContact();
}
