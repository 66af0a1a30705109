// The contact test an avatar's click asks before it opens a chat with the person.

#include "chat/services/ChatSessionService.h"
#include "host/IMessengerBuddy.h"

bool CChatSessionService::IsBuddyFlagSet(const WCHAR* jid) {
  ns_kavo_messager::IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return !buddy || buddy->IsChatAllowed();
}
