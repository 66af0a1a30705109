#include "chat/services/ChatSessionService.h"

// The operations other parts of the chat services call before their own files have them.
bool CChatSessionService::GetSessionDisplayName(const WCHAR*, Vrel::CStringW&, int) {
  return false;
}
bool CChatSessionService::NeedsThreadData(ns_kavo_messager::IMessengerMessage*) { return false; }
void CChatSessionService::ApplyThreadPolicy() {}
void CChatSessionService::StoreThreadPolicy() {}
bool CChatSessionService::IsMessageStarred(const WCHAR*, const WCHAR*) { return false; }
void CChatSessionService::SetMessageStarred(const WCHAR*, const WCHAR*, bool) {}
