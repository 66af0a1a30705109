// What the user is doing in a compose box, handed to the session's peer.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"

bool CChatSessionService::SendTypingState(const WCHAR* sessionId, int state) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || !sessionId || !*sessionId || state < 0 || state >= 5) return false;
  return messenger->SendTypingState(sessionId, state);
}
