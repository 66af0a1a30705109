#include "chat/services/ChatCallbackManager.h"

void CChatCallbackManager::OnMessageArrived(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessageUpdated(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessageResult(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessageRefreshed(WPARAM, LPARAM) {}
