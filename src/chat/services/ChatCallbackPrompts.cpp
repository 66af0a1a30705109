#include "chat/services/ChatCallbackManager.h"

void CChatCallbackManager::OnRemovedFromGroup(WPARAM, LPARAM) {}
void CChatCallbackManager::OnChatReenabled(WPARAM, LPARAM) {}
void CChatCallbackManager::OnPolicyPrompt(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMeetingChatEvent(WPARAM, LPARAM) {}
void CChatCallbackManager::OnContactNotice(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessengerStateChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnOutlookRequest(WPARAM, LPARAM) {}
