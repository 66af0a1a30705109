// The lookups every other operation of the session service stands on. Nothing is kept
// between calls: the messenger, and then the object by id, are fetched each time.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerBuddyStore.h"
#include "host/IMessengerSession.h"
#include "module/YLPTUI.h"

namespace {

// Compared without regard to case in IsContactRequestSession, so the spelling here need not match
// the caller's letter for letter.
constexpr WCHAR kContactRequestSessionId[] = u"ContactRequestSessionID";

}  // namespace

// Null while there is no UI object, so each lookup built on this tests the result before using it.
ns_kavo_messager::IKavoMessenger* CChatSessionService::GetMessenger() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetMessenger() : nullptr;
}

// State 2 is the single state that counts as unavailable; any other value passes, including one
// added later.
bool CChatSessionService::IsChatAvailable() {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger && messenger->GetMessengerState() != 2;
}

ns_kavo_messager::IThreadDataService* CChatSessionService::GetThreadDataMgr() {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->GetThreadDataService() : nullptr;
}

ns_kavo_messager::IMessengerBuddy* CChatSessionService::GetMyself() {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->GetMyself() : nullptr;
}

// Asks the messenger's own lookup first and the second store only after a miss, so a person known
// to both comes from the first. Null covers an empty JID, no messenger and an unknown person
// alike.
ns_kavo_messager::IMessengerBuddy* CChatSessionService::GetBuddyByJid(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(jid)) return nullptr;
  if (ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0))
    return buddy;
  ns_kavo_messager::IMessengerBuddyStore* store = messenger->GetSecondBuddyStore();
  return store ? store->FindBuddy(jid) : nullptr;
}

ns_kavo_messager::IMessengerGroup* CChatSessionService::GetGroupById(const WCHAR* groupId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  return messenger && !IsNullOrEmpty(groupId) ? messenger->GetGroupById(groupId) : nullptr;
}

// A nonzero flag picks FindSession and zero picks GetSessionById; the caller chooses which of the
// messenger's two lookups answers.
ns_kavo_messager::IMessengerSession* CChatSessionService::GetSession(const WCHAR* sessionId,
                                                                     int flag) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return nullptr;
  return flag ? messenger->FindSession(sessionId) : messenger->GetSessionById(sessionId);
}

// Goes through GetSession with flag 0, so an empty session id or a missing messenger ends in null
// here too, and callers need just one test.
ns_kavo_messager::IMessengerMessage* CChatSessionService::GetMessage(const WCHAR* sessionId,
                                                                     const WCHAR* messageId) {
  ns_kavo_messager::IMessengerSession* session = GetSession(sessionId, 0);
  return session && !IsNullOrEmpty(messageId) ? session->GetMessageById(messageId) : nullptr;
}

// True for a person found in the second store as well, since it rests on GetBuddyByJid.
bool CChatSessionService::IsBuddy(const WCHAR* id) { return GetBuddyByJid(id) != nullptr; }

bool CChatSessionService::IsGroup(const WCHAR* id) { return GetGroupById(id) != nullptr; }

// Works on the id alone, without the messenger. The null test comes first because the string is
// built from the pointer.
bool CChatSessionService::IsContactRequestSession(const WCHAR* id) {
  return id && Vrel::CStringW(id).CompareNoCase(kContactRequestSessionId) == 0;
}

int CChatSessionService::DefaultOneArg(int) { return 0; }

int CChatSessionService::DefaultThreeArgs(int, int, int) { return 0; }

// An empty string stands for "own user unknown". Callers that compare with it must allow for that,
// as IsMyselfGroupOwner does with its own test for empty.
Vrel::CStringW CChatSessionService::GetMyJid() {
  ns_kavo_messager::IMessengerBuddy* self = GetMyself();
  return self ? Vrel::CStringW(self->GetJid()) : Vrel::CStringW();
}
