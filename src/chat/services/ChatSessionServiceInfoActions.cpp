// What the chat info panel's contact options and member commands ask of the session service:
// whether the add and removal options apply to a person, the add itself, and the member
// command on a group. Every answer is false (0) while the messenger or the buddy is missing.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

// The notice value the session's panel reads as the answer to the add-contact option.
constexpr WPARAM kSiacContactAdded = 1;

}  // namespace

bool CChatSessionService::IsSpecialContact(const WCHAR* jid) {
  if (IsNullOrEmpty(jid)) return false;
  const ns_kavo_messager::IMessengerBuddy* buddy = GetBuddyByJid(jid);
  return buddy && buddy->IsSpecialContact();
}

bool CChatSessionService::IsContactOptionApplied(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(jid) && messenger->IsMyContact(jid);
}

bool CChatSessionService::OffersSecondContactOption(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(jid) && messenger->IsRemovalOffered(jid);
}

void CChatSessionService::RunContactAction(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(jid)) return;
  messenger->AddContact(jid, 1);
  ns_kavo_messager::tagSessionNotifyParam notice;
  notice.sessionId = jid;
  SendHub<kNotifySessionNotice>(kSiacContactAdded, &notice);
}

int CChatSessionService::UpdateGroupMember(const WCHAR* groupId, const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(groupId) || IsNullOrEmpty(jid)) return 0;
  return messenger->SubmitGroupJidList(groupId, ns_kavo_messager::IdList{jid});
}
