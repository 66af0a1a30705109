#include "chat/services/ChatCallbackManager.h"

void CChatCallbackManager::OnGroupMembersChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnGroupInvitation(WPARAM, LPARAM) {}
void CChatCallbackManager::OnGroupMemberLeft(WPARAM, LPARAM) {}
void CChatCallbackManager::OnGroupAdminsChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMembersJoinedByLink(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMembersMoved(WPARAM, LPARAM) {}
void CChatCallbackManager::OnChannelNotice(WPARAM, LPARAM) {}
