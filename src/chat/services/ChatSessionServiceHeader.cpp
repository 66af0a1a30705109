// What a chat's header asks of its session beyond the name: a group's member count and
// whether the user hid the group's chat info panel.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerGroup.h"

int CChatSessionService::GetMemberCount(const WCHAR* sessionId) {
  ns_kavo_messager::IMessengerGroup* group = GetGroupById(sessionId);
  return group ? group->GetMemberCount() : 0;
}

bool CChatSessionService::IsInfoPanelHidden(const WCHAR* sessionId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || !IsGroup(sessionId)) return true;
  return messenger->GetInfoPanelHiddenFlag(sessionId) != 0;
}

void CChatSessionService::SetInfoPanelHidden(const WCHAR* sessionId, bool hidden) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (messenger && IsGroup(sessionId)) messenger->SetInfoPanelHiddenFlag(sessionId, hidden ? 1 : 0);
}
