#include "chat/services/ChatSessionService.h"

// The operations other parts of the chat services call before their own files have them.
bool CChatSessionService::GetSessionDisplayName(const WCHAR*, Vrel::CStringW&, int) {
  return false;
}
int CChatSessionService::QueryMessengerF(const WCHAR*, const WCHAR*, int64_t, int, int) {
  return 0;
}
int CChatSessionService::StartSessionMeetingA(const WCHAR*) { return 11; }
int CChatSessionService::StartSessionMeetingB(const WCHAR*) { return 11; }
bool CChatSessionService::NeedsThreadData(ns_kavo_messager::IMessengerMessage*) { return false; }
void CChatSessionService::ApplyThreadPolicy() {}
void CChatSessionService::StoreThreadPolicy() {}
