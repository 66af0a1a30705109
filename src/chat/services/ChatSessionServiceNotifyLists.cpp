// What the notification dialogs ask of the chat services to fill their lists: the local
// contacts and the order of a group search's result.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"

namespace {

constexpr int kLocalContactLimit = 500;

}  // namespace

// The list is emptied before the messenger is looked up, so a caller that gets false never goes on
// with old ids. The unnamed number is ignored, and true means only that the search was made.
bool CChatSessionService::GetLocalContacts(ns_kavo_messager::IdList& jids, int) {
  jids.clear();
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  messenger->SearchBuddies(u"", kLocalContactLimit, jids);
  return true;
}

void CChatSessionService::MoveMostRecentGroupFirst(ns_kavo_messager::IdList& groupIds) {
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger || groupIds.size() < 2) return;
  size_t newest = 0;
  LONGLONG newestTime = 0;
  bool found = false;
  for (size_t i = 0; i < groupIds.size(); ++i) {
    ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(groupIds[i].c_str());
    if (!session) continue;
    const LONGLONG time = session->GetActivityTime();
    // The first session found wins whatever its time, and a later one must be strictly newer.
    // Times 5, 9, 9 for A, B, C give the order B, A, C; an id without a session is skipped but
    // keeps its place.
    if (!found || time > newestTime) {
      newest = i;
      newestTime = time;
      found = true;
    }
  }
  if (!found || newest == 0) return;
  std::u16string moved = std::move(groupIds[newest]);
  groupIds.erase(groupIds.begin() + static_cast<std::ptrdiff_t>(newest));
  groupIds.insert(groupIds.begin(), std::move(moved));
}
