#include "chat/ChatUIManager.h"

bool CChatUIManager::HoldUnsupportedMessage(const WCHAR*, const WCHAR*) { return false; }
bool CChatUIManager::TakeResolvedMessage(const WCHAR*, const WCHAR*) { return false; }
void CChatUIManager::ReplayUnsupportedMessageTimes() {}
