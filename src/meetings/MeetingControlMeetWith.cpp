// The meeting control's meeting with a chat session, as the session menus ask for it.

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "meetings/MeetingControlUIManager.h"
#include "module/ModuleAccessors.h"

namespace {

constexpr int kMcwNoConference = 0;

}  // namespace

int CMeetingControlUIManager::MeetWithSession(const WCHAR* sessionId, int confirmGroup,
                                              int withVideo) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ISessionService* service = GetSessionService();
  if (!sessionId || !*sessionId || !messenger || !messenger->GetMyself() || !service) return 0;
  ns_kavo_messager::IMessengerSession* session = messenger->FindSession(sessionId);
  if (!session) return 0;
  // A group's confirmation window is not built yet: a confirmed-group request starts
  // nothing rather than skipping the user's consent.
  if (session->IsGroup() && (confirmGroup || !session->IsMeetAllowed())) return 0;
  int state = 0;
  LONGLONG time = 0;
  service->GetMeetingState(state, time);
  // Inviting the members into the running meeting arrives with the session service's
  // invitation; only a start is made here.
  if (state == kMcwNoConference) {
    if (withVideo) service->StartSessionMeetingA(sessionId);
    else service->StartSessionMeetingB(sessionId);
  }
  return 1;
}
