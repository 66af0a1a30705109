#include "chat/services/ChatSessionService.h"

// The operations other parts of the chat services call before their own files have them.
int CChatSessionService::QueryMessengerF(const WCHAR*, const WCHAR*, int64_t, int, int) {
  return 0;
}
int CChatSessionService::StartSessionMeetingA(const WCHAR*) { return 11; }
int CChatSessionService::StartSessionMeetingB(const WCHAR*) { return 11; }
