// Who is in a session and what to call them: pictures, second names, the display name of a
// session, member lists, the contact record, one-to-one chat checks and the messenger's
// pass-through queries. Every lookup is made afresh at each call.

#include <algorithm>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatNameOrdering.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerBuddyStore.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/YLPTUI.h"
#include "search/IPTUISearchManager.h"
#include "module/ModuleAccessors.h"
#include "win32/CaseMap.h"
#include "win32/WinUser.h"

namespace {

using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;
using ns_kavo_messager::IMessengerGroup;
using ns_kavo_messager::IMessengerSession;

// The messenger's answer for a buddy the user may start a chat with.
constexpr int kChatMode = 1;
// How many members one buddy-search group may add.
constexpr int kGroupSearchLimit = 500;

bool IsSameNoCase(const WCHAR* a, const WCHAR* b) {
  return !IsNullOrEmpty(a) && !IsNullOrEmpty(b) && pt::CompareNoCase(a, b) == 0;
}

IMessengerBuddy* DirectBuddyLookup(IKavoMessenger* messenger, const WCHAR* jid) {
  return messenger && !IsNullOrEmpty(jid) ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
}

// The direct lookup, then the second buddy store.
IMessengerBuddy* LookupWithStore(IKavoMessenger* messenger, const WCHAR* jid) {
  if (IMessengerBuddy* buddy = DirectBuddyLookup(messenger, jid)) return buddy;
  if (!messenger || IsNullOrEmpty(jid)) return nullptr;
  ns_kavo_messager::IMessengerBuddyStore* store = messenger->GetSecondBuddyStore();
  return store ? store->FindBuddy(jid) : nullptr;
}

}  // namespace

// ---- names and pictures ----

bool CChatSessionService::GetAvatarPathByJid(const WCHAR* jid, Vrel::CStringW& path) {
  IMessengerBuddy* self = GetMyself();
  IMessengerBuddy* buddy = self && IsSameNoCase(self->GetJid(), jid) ? self : GetBuddyByJid(jid);
  if (!buddy) return false;
  path = buddy->GetLocalPicturePath();
  return true;
}

bool CChatSessionService::GetBuddySecondaryName(const WCHAR* jid, Vrel::CStringW& text) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  if (!buddy) return false;
  text = buddy->GetSecondName();
  return true;
}

bool CChatSessionService::GetBuddyStatusInfo(const WCHAR* jid, int& number, int& flagA,
                                             int& flagB) {
  IMessengerBuddy* buddy = GetBuddyByJid(jid);
  if (!buddy) return false;
  number = buddy->GetStatusNumber();
  flagA = buddy->GetStatusFlagA() ? 1 : 0;
  flagB = buddy->GetStatusFlagB() ? 1 : 0;
  return true;
}

bool CChatSessionService::GetSessionDisplayName(const WCHAR* sessionId, Vrel::CStringW& name,
                                                int decorate) {
  CYLPTUI* ui = GetYLPTUI();
  IKavoMessenger* messenger = GetMessenger();
  if (!ui || !ui->GetAppAPI() || !messenger || IsNullOrEmpty(sessionId)) return false;
  IMessengerSession* session = GetSession(sessionId, 0);
  if (session && session->IsGroup()) {
    IMessengerGroup* group = GetGroupById(sessionId);
    if (!group) return false;
    name = group->GetGroupName();
    return true;
  }
  IMessengerBuddy* buddy = session ? session->GetPeerBuddy() : nullptr;
  if (!buddy) buddy = LookupWithStore(messenger, sessionId);
  if (!buddy) return false;
  name = buddy->GetScreenName();
  if (name.IsEmpty() && IsSameNoCase(GetMyJid(), sessionId) && GetChatUIManager())
    name = GetBuddyDisplayNameByJid(buddy->GetJid());
  if (decorate && messenger->QueryIdValue(sessionId) == 0 &&
      !IsNullOrEmpty(buddy->GetSecondName())) {
    name += u"(";
    name += buddy->GetSecondName();
    name += u")";
  }
  return true;
}

bool CChatSessionService::GetBuddyInfo(const WCHAR* jid, ContactInfo& info) {
  info = ContactInfo();
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(jid)) return false;
  if (!IsSameNoCase(GetMyJid(), jid)) {
    IMessengerBuddy* buddy = LookupWithStore(messenger, jid);
    if (!buddy) return false;
    for (const WCHAR* candidate :
         {buddy->GetScreenName(), buddy->GetThirdName(), buddy->GetSecondName()}) {
      if (!IsNullOrEmpty(candidate)) {
        info.displayName = candidate;
        break;
      }
    }
    info.contactTextA = buddy->GetContactTextA();
    info.contactTextB = buddy->GetContactTextB();
    info.picturePath = buddy->GetLocalPicturePath();
    info.contactValue = static_cast<uint32_t>(buddy->GetContactValue());
    info.contactTextC = buddy->GetContactTextC();
    info.secondaryName =
        !IsNullOrEmpty(buddy->GetSecondName()) ? buddy->GetSecondName() : buddy->GetThirdName();
    info.stateA = static_cast<uint32_t>(buddy->GetContactState(0));
    info.stateB = static_cast<uint32_t>(buddy->GetContactState(1));
    info.stateC = static_cast<uint32_t>(buddy->GetContactState(2));
    info.stateD = static_cast<uint32_t>(buddy->GetContactState(3));
    return true;
  }
  CYLPTUI* ui = GetYLPTUI();
  IYLPTAppAPI* app = ui ? ui->GetAppAPI() : nullptr;
  if (app) {
    info.displayName = app->GetMyDisplayName();
    if (IUserProfile* profile = app->GetUserProfile()) {
      info.picturePath = profile->GetPicturePath();
      info.secondaryName = profile->GetEmail();
    }
  }
  info.stateA = messenger->IsConnected() ? 1 : 0;
  if (IMessengerBuddy* self = GetMyself()) {
    info.contactTextA = self->GetContactTextA();
    info.contactTextB = self->GetContactTextB();
    info.contactTextC = self->GetContactTextC();
  }
  info.contactValue = static_cast<uint32_t>(messenger->GetOwnContactValue());
  return true;
}

bool CChatSessionService::GetBuddyEmailByJid(const WCHAR* jid, Vrel::CStringW& email) {
  email.Empty();
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(jid)) return false;
  IMessengerBuddy* buddy = LookupWithStore(messenger, jid);
  if (!buddy) return false;
  if (!IsNullOrEmpty(buddy->GetEmail())) email = buddy->GetEmail();
  return true;
}

int CChatSessionService::TestGroup(const WCHAR* groupId) {
  IMessengerGroup* group = IsNullOrEmpty(groupId) ? nullptr : GetGroupById(groupId);
  return group && !IsNullOrEmpty(group->GetGroupId()) ? 1 : 0;
}

// ---- members and groups ----

bool CChatSessionService::GetSessionMemberJids(const WCHAR* sessionId, SessionIdList& jids,
                                               const WCHAR* keyword, int sort) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerSession* session = GetSession(sessionId, 0);
  if (!messenger || !session) return false;
  std::vector<std::u16string> words;
  SplitKeywordWords(Vrel::CStringW(keyword), words);
  jids.clear();
  if (!session->IsGroup()) {
    jids.emplace_back(sessionId);
    return true;
  }
  IMessengerGroup* group = GetGroupById(sessionId);
  const Vrel::CStringW myJid = GetMyJid();
  bool userIsMember = false;
  if (group) {
    const IdList& members = group->GetMembers();
    const auto matches = [&](const std::u16string& member) {
      return words.empty() || messenger->MatchesKeywordWords(member.c_str(), words);
    };
    jids.reserve(members.size());
    if (sort) {
      // The kept name order, filtered: every key typed costs a walk, not a sort.
      for (size_t index : m_memberNameOrder.Order(messenger, sessionId, members, myJid))
        if (matches(members[index])) jids.emplace_back(members[index].c_str());
      userIsMember = m_memberNameOrder.HeldSkip();
    } else {
      userIsMember = !myJid.IsEmpty() &&
                     std::any_of(members.begin(), members.end(), [&](const std::u16string& member) {
                       return pt::CompareNoCase(member, myJid.GetString()) == 0;
                     });
      for (const std::u16string& member : members) {
        if (member.empty() ||
            (!myJid.IsEmpty() && pt::CompareNoCase(member, myJid.GetString()) == 0))
          continue;
        if (matches(member)) jids.emplace_back(member.c_str());
      }
    }
  }
  messenger->EndBatch();
  if (userIsMember && IsNullOrEmpty(keyword)) jids.push_back(myJid);
  return true;
}

void CChatSessionService::CollectGroupBuddies(SessionIdList& jids, const WCHAR* text) {
  jids.clear();
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return;
  IdList groupIds;
  messenger->GetGroupIds(groupIds);
  // Each group's matches are compared with the kept name order's ids as they arrive: asked
  // again with the same buddies, as the search asks at every key, the search copies nothing
  // and sorts nothing, it walks.
  m_groupBuddyOrder.BeginGather();
  IdList matches;
  for (const std::u16string& groupId : groupIds) {
    IMessengerGroup* group = messenger->GetGroupById(groupId.c_str());
    if (!group || !group->IsBuddySearchGroup()) continue;
    matches.clear();
    messenger->FindGroupMembers(groupId.c_str(), text ? text : u"", kGroupSearchLimit, matches);
    m_groupBuddyOrder.Gather(matches);
  }
  const std::vector<size_t>& order = m_groupBuddyOrder.EndGather(messenger);
  messenger->EndBatch();
  jids.reserve(order.size());
  for (size_t index : order) jids.emplace_back(m_groupBuddyOrder.IdAt(index));
}

bool CChatSessionService::QueryGroupMemberState(const WCHAR* id, const WCHAR* jid) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(id)) return false;
  if (DirectBuddyLookup(messenger, id)) return true;
  IMessengerGroup* group = GetGroupById(id);
  if (!group) return false;
  return IsNullOrEmpty(jid) ? group->QueryOwnMemberState() : group->QueryMemberState(jid);
}

bool CChatSessionService::IsGroupFlagF(const WCHAR* groupId) {
  IMessengerGroup* group = GetGroupById(groupId);
  return group && group->GetFlagF();
}

int CChatSessionService::ForwardGroupJidList(const WCHAR* groupId, const WCHAR* jid) {
  IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return 0;
  const IdList jids{std::u16string(jid ? jid : u"")};
  return messenger->SubmitGroupJidList(groupId ? groupId : u"", jids);
}

bool CChatSessionService::IsAnyPeerFlagSet(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerSession* session = GetSession(sessionId, 0);
  if (!messenger || !session) return false;
  if (!session->IsGroup()) {
    IMessengerBuddy* peer = session->GetPeerBuddy();
    return peer && peer->GetPeerFlag();
  }
  IMessengerGroup* group = GetGroupById(sessionId);
  if (!group) return false;
  const Vrel::CStringW myJid = GetMyJid();
  const IdList& members = group->GetMembers();
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].empty() || myJid.Compare(members[i].c_str()) == 0) continue;
    IMessengerBuddy* buddy = DirectBuddyLookup(messenger, members[i].c_str());
    if (buddy && buddy->GetPeerFlag()) return true;
  }
  return false;
}

// ---- one-to-one chats ----

bool CChatSessionService::CanChatWithBuddy(const WCHAR* jid, int checkBlocked) {
  IKavoMessenger* messenger = GetMessenger();
  IMessengerBuddy* buddy = DirectBuddyLookup(messenger, jid);
  if (!buddy) return false;
  if (IsBuddyChatEnabled(jid)) return false;
  if (checkBlocked && CanChatWithBuddyJid(jid)) return false;
  if (messenger->GetMessengerMode() != kChatMode) return false;
  if (IsBuddyDeactivated(jid) || IsBuddyDisabled(jid)) return false;
  if (IsBuddyFlagA(jid) || IsBuddyBlocked(jid)) return false;
  if (buddy->GetFlagB()) return false;
  return buddy->GetKindCode() != kBuddyKindTreatedApart;
}

// ---- the messenger's queries, passed on ----

int CChatSessionService::QueryMessengerA(int value) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->QueryValueA(value) : 0;
}

int CChatSessionService::QueryMessengerB(int first, int second) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->QueryValueB(first, second) : 0;
}

int CChatSessionService::QueryMessengerC(int value) {
  IKavoMessenger* messenger = GetMessenger();
  return messenger ? messenger->QueryValueC(value) : 0;
}

int CChatSessionService::QueryMessengerListState(int a, int b, int c) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return 0;
  int state = 0;
  const int answer = messenger->QueryListState(a, b, c, -1, -1, state);
  if (answer) return answer;
  return state == 1 ? 1 : 0;
}

int CChatSessionService::MessengerCommandAndOpen(const WCHAR* a, const WCHAR* b, const WCHAR* c,
                                                 int d) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return 0;
  std::u16string text, sessionId;
  const int answer = messenger->RunSessionCommand(c, b, a, text, sessionId, d);
  if (!sessionId.empty()) {
    if (IPTUIChatManager* chat = GetPTUIChatManager())
      chat->OpenChatSession(sessionId.c_str(), 1, 1);
  }
  return answer;
}

Vrel::CStringW CChatSessionService::GetMessageFieldText(const WCHAR* sessionId, const WCHAR* id) {
  IMessengerSession* session = GetSession(sessionId, 0);
  ns_kavo_messager::IMessengerMessage* message =
      session && !IsNullOrEmpty(id) ? session->FindMessageBySecondId(id) : nullptr;
  return message ? Vrel::CStringW(message->GetAuxText()) : Vrel::CStringW();
}

int CChatSessionService::SearchDefaultList(SessionIdList& jids, int) {
  IPTUISearchManager* search = GetPTUISearchManager();
  return search && search->GetPickerContacts(true, jids) ? 1 : 0;
}

int CChatSessionService::SearchByKeyword(SessionIdList& jids, const WCHAR* keyword, int) {
  IPTUISearchManager* search = GetPTUISearchManager();
  jids.clear();
  return search && search->SearchBuddies(keyword ? keyword : u"", u"", jids) ? 1 : 0;
}

DWORD CChatSessionService::GetUserIdleTime() {
  LASTINPUTINFO input = {};
  input.cbSize = sizeof(input);
  if (!GetLastInputInfo(&input)) return 0;
  // Tick counts wrap; the unsigned difference stays right across the wrap.
  return GetTickCount() - input.dwTime;
}
