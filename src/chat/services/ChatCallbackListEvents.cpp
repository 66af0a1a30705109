#include "chat/services/ChatCallbackManager.h"

void CChatCallbackManager::OnMessageDeleted(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessageRevoked(WPARAM, LPARAM) {}
void CChatCallbackManager::OnFileTransferResult(WPARAM, LPARAM) {}
void CChatCallbackManager::OnFileProgress(WPARAM, LPARAM) {}
void CChatCallbackManager::OnFileStateChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessageCountsChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessageFilesChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnFileShared(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMessageEdited(WPARAM, LPARAM) {}
void CChatCallbackManager::OnFilesOutdated(WPARAM, LPARAM) {}
void CChatCallbackManager::OnUnsupportedMessageResolved(WPARAM, LPARAM) {}
void CChatCallbackManager::OnUrlDownloadFinished(WPARAM, LPARAM) {}
