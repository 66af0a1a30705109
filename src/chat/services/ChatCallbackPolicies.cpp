#include "chat/services/ChatCallbackManager.h"

void CChatCallbackManager::OnPolicyUpdated(const kpref::PolicyChangeSet&) {}
