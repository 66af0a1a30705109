#include "chat/services/ChatCallbackManager.h"

void CChatCallbackManager::OnPinMessage(WPARAM, LPARAM) {}
void CChatCallbackManager::OnUnpinMessage(WPARAM, LPARAM) {}
void CChatCallbackManager::OnGroupCreated(WPARAM, LPARAM) {}
void CChatCallbackManager::OnGroupSettingEvent(WPARAM, LPARAM) {}
void CChatCallbackManager::OnChannelJoined(WPARAM, LPARAM) {}
void CChatCallbackManager::OnChatReset(WPARAM, LPARAM) {}
