// The simulated messenger's names, members, contact queries and searches for the chat
// services: pass-through answers set by the test, keyword matching over members, the
// groups' member search and the recorded content searches.

#include <algorithm>

#include "sim/messenger/SimMessenger.h"
#include "win32/CaseMap.h"

namespace sim {

using ns_kavo_messager::ContentSearchRequest;
using ns_kavo_messager::IdList;
using ns_kavo_messager::IMessengerMessage;

bool SimSession::QueryMemberState(const WCHAR* jid) const {
  return jid && std::find(memberStates.begin(), memberStates.end(), std::u16string(jid)) !=
                    memberStates.end();
}

IMessengerMessage* SimSession::FindMessageBySecondId(const WCHAR* id) const {
  return id ? FindByLinkedId(id) : nullptr;
}

int SimMessenger::QueryListState(int, int, int, int, int, int& state) {
  state = queries_.listState;
  return queries_.listAnswer;
}

int SimMessenger::RunSessionCommand(const WCHAR* c, const WCHAR* b, const WCHAR* a,
                                    std::u16string& text, std::u16string& sessionId, int d) {
  calls_.Add("RunSessionCommand", c ? c : u"", b ? b : u"", a ? a : u"", d);
  text = queries_.commandText;
  sessionId = queries_.commandSessionId;
  return queries_.commandAnswer;
}

int SimMessenger::QueryIdValue(const WCHAR* id) {
  return id && queries_.plainIds.count(id) ? 0 : 1;
}

bool SimMessenger::BuddyMatches(const std::u16string& jid, const std::u16string& lowerText) const {
  if (lowerText.empty()) return true;
  const SimBuddy* buddy = FindBuddy(jid);
  auto holds = [&](const std::u16string& field) {
    return pt::LowerCase(field).find(lowerText) != std::u16string::npos;
  };
  if (holds(jid)) return true;
  return buddy && (holds(buddy->screenName) || holds(buddy->secondName) || holds(buddy->thirdName));
}

bool SimMessenger::MatchesKeywordWords(const WCHAR* jid, const IdList& words) {
  if (!jid) return false;
  for (const std::u16string& word : words)
    if (!BuddyMatches(jid, pt::LowerCase(word))) return false;
  return true;
}

void SimMessenger::GetGroupIds(IdList& ids) {
  ids.clear();
  for (const auto& [id, session] : sessions_)
    if (session->IsGroup() && !session->left) ids.push_back(id);
}

void SimMessenger::FindGroupMembers(const WCHAR* groupId, const WCHAR* text, int limit,
                                    IdList& jids) {
  const SimSession* group = FindGroup(groupId);
  if (!group) return;
  const std::u16string lower = pt::LowerCase(text ? text : u"");
  int found = 0;
  for (const std::u16string& member : group->members) {
    if (found >= limit) break;
    if (!BuddyMatches(member, lower)) continue;
    jids.push_back(member);
    ++found;
  }
}

int SimMessenger::SubmitGroupJidList(const WCHAR* groupId, const IdList& jids) {
  jidLists_.push_back({groupId ? groupId : u"", jids});
  return queries_.jidListAnswer;
}

void SimMessenger::SearchBuddies(const WCHAR* keyword, int limit, IdList& jids) {
  jids.clear();
  const std::u16string lower = pt::LowerCase(keyword ? keyword : u"");
  for (const auto& [jid, buddy] : buddies_) {
    if (static_cast<int>(jids.size()) >= limit) break;
    if (jid == selfJid_ || !buddy->contact) continue;
    if (BuddyMatches(jid, lower)) jids.push_back(jid);
  }
}

int SimMessenger::StartContentSearch(const ContentSearchRequest& request, int valueA, int valueB,
                                     std::u16string& requestId) {
  requestId.clear();
  RecordedSearch search{request, valueA, valueB, {}};
  if (!queries_.refuseSearches) search.requestId = NumberedText(u"sim-search-", ++searchCounter_);
  searches_.push_back(search);
  requestId = search.requestId;
  return queries_.refuseSearches ? 0 : 1;
}

SimSession& SimMessenger::BuildGroup(const std::u16string& id, int members, bool withUser,
                                     bool buddySearch) {
  SimSession* group = FindGroup(id.c_str());
  if (!group) group = &AddSession(id, true);
  group->name = id;
  group->buddySearch = buddySearch;
  group->members.reserve(group->members.size() + static_cast<size_t>(members) + 1);
  for (int i = 0; i < members; ++i) {
    const std::u16string jid = id + u"-" + NumberedText(u"", i) + u"@sim.local";
    buddies_.Ensure(jid, [&] {
      auto buddy = std::make_unique<SimBuddy>();
      buddy->jid = jid;
      buddy->screenName = NumberedText(u"Member ", 1000000 - i);
      buddy->email = jid;
      return buddy;
    });
    group->members.push_back(jid);
  }
  if (withUser) group->members.push_back(selfJid_);
  return *group;
}

}  // namespace sim
