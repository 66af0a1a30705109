// What a message page asks the messenger to stay current: its peer value, a group session
// opened again, the user's typing state.

#include "sim/messenger/SimMessenger.h"

namespace sim {

int SimMessenger::GetPeerValue(const WCHAR* sessionId) {
  const std::u16string id = sessionId ? sessionId : u"";
  calls_.Add("GetPeerValue", id);
  if (!FindBuddy(id)) return 0;
  auto it = peerValues_.find(id);
  return it == peerValues_.end() ? 0 : it->second;
}

bool SimMessenger::ReopenGroupSession(const WCHAR* groupId) {
  calls_.Add("ReopenGroupSession", groupId ? groupId : u"");
  return groupId && FindGroup(groupId) != nullptr;
}

bool SimMessenger::SendTypingState(const WCHAR* sessionId, int state) {
  calls_.Add("SendTypingState", sessionId ? sessionId : u"", state);
  return sessionId && *sessionId && FindSimSession(sessionId) != nullptr;
}

bool SimMessenger::CanSendVoiceMessage(const WCHAR* sessionId) {
  calls_.Add("CanSendVoiceMessage", sessionId ? sessionId : u"");
  return canSendVoice && sessionId && *sessionId && FindSimSession(sessionId) != nullptr;
}

}  // namespace sim
