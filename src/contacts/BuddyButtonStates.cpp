#include "contacts/BuddyButtonStates.h"

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"

namespace {

const ns_kavo_messager::IMessengerBuddy* ButtonStatesBuddy(const WCHAR* sessionId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !sessionId || !*sessionId) return nullptr;
  return messenger->GetBuddyWithJid(sessionId, 0, 0);
}

}  // namespace

int GetBuddyMeetButtonState(const WCHAR* sessionId, bool& shown, bool& enabled) {
  shown = enabled = false;
  const ns_kavo_messager::IMessengerBuddy* buddy = ButtonStatesBuddy(sessionId);
  return buddy && buddy->DecideMeetButton(shown, enabled) ? 1 : 0;
}

int GetBuddyPhoneButtonState(const WCHAR* sessionId, bool& shown, bool& enabled) {
  shown = enabled = false;
  const ns_kavo_messager::IMessengerBuddy* buddy = ButtonStatesBuddy(sessionId);
  return buddy && buddy->DecideCallButton(shown, enabled) ? 1 : 0;
}

int GetBuddyChatButtonState(const WCHAR* sessionId, bool& shown, bool& enabled) {
  shown = enabled = false;
  const ns_kavo_messager::IMessengerBuddy* buddy = ButtonStatesBuddy(sessionId);
  return buddy && buddy->DecideChatButton(shown, enabled) ? 1 : 0;
}

int GetBuddyAddContactButtonState(const WCHAR* jid, bool& shown, bool& enabled) {
  shown = enabled = false;
  ISessionService* service = GetSessionService();
  if (!service) return 0;
  shown = enabled = service->CanAddContact(jid, 1);
  return 1;
}
