// Group chats started from the new-chat page: their proposed name and their creation.

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"

using ns_kavo_messager::IdList;
using ns_kavo_messager::IdSet;

// The chosen people's screen names (the user's own left out), in JID order; the other
// invitees are addresses without names and add none.
Vrel::CStringW CChatSessionService::ProposeGroupName(const IdSet& chosen, const IdSet&) {
  const Vrel::CStringW me = GetMyJid();
  Vrel::CStringW name;
  for (const std::u16string& jid : chosen) {
    if (me == jid.c_str()) continue;
    Vrel::CStringW shown;
    int isSelf = 0;
    if (!GetScreenNameByJid(jid.c_str(), shown, isSelf) || shown.IsEmpty()) shown = jid.c_str();
    if (!name.IsEmpty()) name += u", ";
    name += shown;
  }
  return name;
}

bool CChatSessionService::CreateGroupChat(const Vrel::CStringW& name, const IdSet& chosen,
                                          const IdSet& others, CChatDataManager*,
                                          Vrel::CStringW& requestId, Vrel::CStringW& sessionId) {
  requestId.Empty();
  sessionId.Empty();
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  const IdList members(chosen.begin(), chosen.end());
  const IdList invitees(others.begin(), others.end());
  std::u16string request, session;
  DropKeptChatList();
  if (!messenger->CreateGroupChat(name, members, invitees, request, session)) return false;
  requestId = request.c_str();
  sessionId = session.c_str();
  return true;
}
