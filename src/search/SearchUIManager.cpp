/*
 * Answers searches over the messenger's buddies, sessions and group members with lists of ids, and
 * holds the last stored answer of the backend's search. The local searches gather ids in a set, so
 * one found twice is listed once, and let the messenger order them. A backend search goes through
 * StartBuddySearch, which hands the request over and returns its id, SetBuddySearchResult, which
 * stores an answer under an id, and GetBuddySearchResult, which gives it out for that same id. The
 * messenger is looked up anew on each call.
 */
#include "search/SearchUIManager.h"

#include <algorithm>
#include <set>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "host/IGroupMemberReader.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "host/IPTSearchMgr.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "search/ResourceIds.h"
#include "win32/WideCrt.h"

namespace {

// The most ids one search hands back.
constexpr int kSearchLimit = 500;
// The messenger's state while chat is unavailable: it searches no sessions then.
constexpr int kMessengerStateChatUnavailable = 2;
// The messenger's self-suggestion mode that takes the user's own JID out of its suggestions.
constexpr int kSelfSuggestionLeftOut = 2;

// The module's own messenger accessor: none while the app module is gone or signed out.
ns_kavo_messager::IKavoMessenger* SearchMessenger() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetMessenger() : nullptr;
}

void AppendIds(const ns_kavo_messager::IdList& ids, std::vector<Vrel::CStringW>& out) {
  out.reserve(out.size() + ids.size());
  for (const std::u16string& id : ids) out.emplace_back(id.c_str());
}

ns_kavo_messager::IdList ToIdList(const std::vector<Vrel::CStringW>& ids) {
  ns_kavo_messager::IdList list;
  list.reserve(ids.size());
  for (const Vrel::CStringW& id : ids) list.emplace_back(id.View());
  return list;
}

}  // namespace

CSearchUIManager::CSearchUIManager() = default;
CSearchUIManager::~CSearchUIManager() = default;

Vrel::CStringW CSearchUIManager::UserLabel() {
  Vrel::CStringW label;
  ns_kavo_messager::IKavoMessenger* messenger = SearchMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  if (self && self->GetScreenName()) label = self->GetScreenName();
  label += module_res::Text(search_res::kStringSelfSign);
  return label;
}

// The key is looked for inside the entry's displayed name, both in lower case, so the entry
// appears only where the typed text is part of that name.
void CSearchUIManager::AddContactRequestEntry(const WCHAR* key,
                                              std::vector<Vrel::CStringW>& results, int position) {
  Vrel::CStringW name = module_res::Text(search_res::kStringContactRequests);
  Vrel::CStringW wanted = key ? key : u"";
  name.MakeLower();
  wanted.MakeLower();
  if (name.Find(wanted.GetString()) < 0) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || chat->IsChatUnavailable()) return;
  // A negative position means the front and one past the end means the back: in a list of three,
  // -1 inserts first, 1 inserts second, and 3 or 7 appends.
  const size_t at = position < 0 ? 0 : static_cast<size_t>(position);
  if (at >= results.size()) results.emplace_back(kContactRequestId);
  else results.insert(results.begin() + static_cast<std::ptrdiff_t>(at), kContactRequestId);
}

// Merges the messenger's two suggestion lists and adds them to the results. The return value is
// the messenger's own answer to the ordering, or 0 when there is no messenger or no buddy object
// for the user.
int CSearchUIManager::GetSuggestedContacts(bool onlyOneToOne,
                                           std::vector<Vrel::CStringW>& results) {
  ns_kavo_messager::IKavoMessenger* messenger = SearchMessenger();
  if (!messenger) return 0;
  ns_kavo_messager::IdList first, second;
  messenger->GetSuggestionIdsFirst(first);
  messenger->GetSuggestionIdsSecond(second);
  ns_kavo_messager::IMessengerBuddy* self = messenger->GetMyself();
  if (!self) return 0;
  const Vrel::CStringW selfJid = self->GetJid() ? self->GetJid() : u"";
  if (!selfJid.IsEmpty()) {
    auto own = std::find_if(second.begin(), second.end(), [&](const std::u16string& id) {
      return selfJid.CompareNoCase(id.c_str()) == 0;
    });
    if (own != second.end() && messenger->GetSelfSuggestionMode() == kSelfSuggestionLeftOut)
      second.erase(own);
  }
  // The set drops ids that both lists name: {a, b} and {b, c} become a, b, c. The final order
  // comes from OrderSuggestedContacts.
  ns_kavo_messager::IdSet merged(first.begin(), first.end());
  merged.insert(second.begin(), second.end());
  ns_kavo_messager::IdList taken;
  taken.reserve(merged.size());
  for (const std::u16string& id : merged) {
    if (!onlyOneToOne) {
      taken.push_back(id);
      continue;
    }
    // An id without a session is dropped along with the groups, and the session's own id is listed
    // in place of the suggested one.
    ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(id.c_str());
    if (!session || session->IsGroup()) continue;
    const WCHAR* sessionId = session->GetSessionId();
    taken.emplace_back(sessionId ? sessionId : u"");
  }
  ns_kavo_messager::IdList ordered;
  int extra = 0;
  const int answer = messenger->OrderSuggestedContacts(taken, ordered, extra);
  AppendIds(ordered, results);
  return answer;
}

// Needs a messenger to be present; SearchBuddies checks that before calling.
bool CSearchUIManager::FindGroupMembers(const WCHAR* key, const WCHAR* groupId,
                                        ns_kavo_messager::IdSet& found) {
  ns_kavo_messager::IKavoMessenger* messenger = SearchMessenger();
  ns_kavo_messager::IMessengerGroup* group = messenger->GetGroupById(groupId);
  IYLPTAppAPI* app = GetPTAppAPI();
  ns_kavo_messager::IMessengerBuddy* self = messenger->GetMyself();
  IGroupMemberReader* reader = app ? app->GetGroupMemberReader() : nullptr;
  if (!group || !self || !reader) return false;
  const WCHAR* selfJid = self->GetJid();
  // Read before the load is asked for, so a group with no members loaded yet leaves found as it
  // was and still returns true; SearchBuddies then reports false for lack of matches.
  const int count = group->GetMemberCount();
  // The search works on the members loaded now; the load's answer comes as its own
  // notification, on which callers search again.
  if (count == 0 && reader->CanReadGroupMembers(groupId)) reader->ReadGroupMembersAsync(groupId);
  Vrel::CStringW lowered = key ? key : u"";
  lowered.MakeLower();
  const ns_kavo_messager::IdList keywords{std::u16string(lowered.View())};
  for (int i = 0; i < count; ++i) {
    ns_kavo_messager::IMessengerBuddy* member = group->GetMemberAt(i);
    // The user is left out twice over: by the object here and by the JID below, which also catches
    // a second object for the same user.
    if (!member || member == self) continue;
    const WCHAR* jid = member->GetJid();
    if (!jid || (selfJid && _wcsicmp(jid, selfJid) == 0)) continue;
    // An empty key takes every remaining member; otherwise the whole lowered key goes in as a
    // single keyword.
    if (lowered.IsEmpty() || messenger->MatchesKeywordWords(jid, keywords)) found.insert(jid);
  }
  return true;
}

// The results are replaced only when something is found; on false the caller's list keeps what it
// had.
bool CSearchUIManager::SearchBuddies(const WCHAR* key, const WCHAR* groupId,
                                     std::vector<Vrel::CStringW>& results) {
  ns_kavo_messager::IKavoMessenger* messenger = SearchMessenger();
  if (!messenger) return false;
  const WCHAR* text = key ? key : u"";
  ns_kavo_messager::IdSet found;
  if (groupId && *groupId) {
    if (!FindGroupMembers(text, groupId, found)) return false;
  } else {
    ns_kavo_messager::IdList buddies;
    messenger->SearchBuddies(text, kSearchLimit, buddies);
    found.insert(buddies.begin(), buddies.end());
  }
  if (found.empty()) return false;
  ns_kavo_messager::IdList ordered;
  messenger->SortSearchResult(text, found, ordered);
  results.clear();
  AppendIds(ordered, results);
  return true;
}

// Adds to the caller's list instead of replacing it, and the return value tells whether that list
// holds anything at the end, entries it came with included.
bool CSearchUIManager::SearchSessionsLocal(const WCHAR* key, std::vector<Vrel::CStringW>& results,
                                           bool withContactRequests, int position) {
  ns_kavo_messager::IKavoMessenger* messenger = SearchMessenger();
  if (!messenger) return false;
  const WCHAR* text = key ? key : u"";
  ns_kavo_messager::IdSet found;
  // This state bars the session search only; buddies are still searched.
  if (messenger->GetMessengerState() != kMessengerStateChatUnavailable) {
    ns_kavo_messager::IdList sessions;
    messenger->SearchSessions(text, sessions, UserLabel().GetString());
    found.insert(sessions.begin(), sessions.end());
  }
  ns_kavo_messager::IdList buddies;
  messenger->SearchBuddies(text, kSearchLimit, buddies);
  found.insert(buddies.begin(), buddies.end());
  if (!found.empty()) {
    ns_kavo_messager::IdList ordered;
    messenger->SortSearchResult(text, found, ordered);
    AppendIds(ordered, results);
  }
  if (withContactRequests) AddContactRequestEntry(text, results, position);
  return !results.empty();
}

// The two kinds of failure look different to the caller: with no backend or messenger the id is
// untouched and nothing is posted, while a refused search sets the default id and posts the result
// notification.
bool CSearchUIManager::StartBuddySearch(Vrel::CStringW& requestId, const WCHAR* key, int option1,
                                        int option2) {
  IPTSearchMgr* backend = GetPTSearchMgr();
  if (!backend || !SearchMessenger()) return false;
  ns_kavo_messager::BuddySearchRequest request;
  request.key = key ? key : u"";
  request.maxCount = kSearchLimit;
  // The caller's options move up one place: option1 goes into the request's option2 and option2
  // into option3, while the first stays 0.
  request.option1 = 0;
  request.option2 = option1;
  request.option3 = option2;
  request.label = UserLabel().View();
  std::u16string id;
  const bool started = backend->SearchBuddy(request, id);
  if (!started) {
    requestId = kDefaultLocalRequestId;
    PostHub<kNotifySearchBuddyResult>(nullptr, 0);
    return false;
  }
  requestId = id.c_str();
  return true;
}

bool CSearchUIManager::GetBuddySearchResult(const WCHAR* requestId, const WCHAR* key,
                                            std::vector<Vrel::CStringW>& results,
                                            bool withContactRequests, int position, bool process) {
  if (m_requestId.Compare(requestId ? requestId : u"") != 0 || !SearchMessenger()) return false;
  // The stored answer stays, so the same request can be fetched again.
  IPTSearchMgr* backend = GetPTSearchMgr();
  if (!m_results.empty() && backend) {
    if (process) {
      ns_kavo_messager::IdList processed;
      backend->ProcessSearchResult(m_results, processed);
      AppendIds(processed, results);
    } else {
      AppendIds(m_results, results);
    }
  }
  if (withContactRequests) AddContactRequestEntry(key, results, position);
  return !results.empty();
}

// One answer is kept at a time: storing a new one makes GetBuddySearchResult refuse the id stored
// before, unless both are the same.
bool CSearchUIManager::SetBuddySearchResult(const WCHAR* requestId,
                                            const std::vector<Vrel::CStringW>& results) {
  m_requestId = requestId ? requestId : u"";
  m_results = ToIdList(results);
  return true;
}

bool CSearchUIManager::GetPickerContacts(bool allBuddies, std::vector<Vrel::CStringW>& results) {
  if (!SearchMessenger()) return false;
  if (allBuddies) {
    SearchBuddies(u"", u"", results);
    return true;
  }
  // The suggested contacts come first, then every other buddy.
  GetSuggestedContacts(false, results);
  // A list of its own, because SearchBuddies clears the one it fills and would wipe out the
  // suggestions.
  std::vector<Vrel::CStringW> everyone;
  SearchBuddies(u"", u"", everyone);
  // Starts from the ids already listed, and insert reports whether an id is new: with b suggested
  // and a, b, c found, the results become b, a, c.
  std::set<Vrel::CStringW> listed(results.begin(), results.end());
  for (const Vrel::CStringW& id : everyone)
    if (listed.insert(id).second) results.push_back(id);
  return true;
}
