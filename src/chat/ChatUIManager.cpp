#include "chat/ChatUIManager.h"

CChatUIManager::CChatUIManager() = default;
CChatUIManager::~CChatUIManager() = default;

// The presence manager, the session service and the data manager come with the chat
// services; until then callers see null and skip their work.
IPTUIIMPresenceManager* CChatUIManager::GetIMPresenceManager() { return nullptr; }
ISessionService* CChatUIManager::GetSessionService() { return nullptr; }
IPTUIChatDataManager* CChatUIManager::GetChatDataManager() { return nullptr; }

// There is no chat page whose font could change yet, so no command is handled and the key
// goes on to the DirectUI library.
BOOL CChatUIManager::HandleCommand(int) { return FALSE; }
