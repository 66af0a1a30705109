// The simulated messenger's answers for the sending side of a message page: the encryption
// mode, the mention candidates and the directory search, the group size limits.

#include <algorithm>

#include "sim/messenger/SimMessenger.h"

namespace sim {

using namespace ns_kavo_messager;

std::u16string SimLowered(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return out;
}

namespace {

bool SimNameBegins(const SimBuddy& buddy, const std::u16string& lowered) {
  return SimLowered(buddy.screenName).rfind(lowered, 0) == 0 ||
         SimLowered(buddy.jid).rfind(lowered, 0) == 0;
}

bool SimNameHolds(const SimBuddy& buddy, const std::u16string& lowered) {
  return SimLowered(buddy.screenName).find(lowered) != std::u16string::npos ||
         SimLowered(buddy.jid).find(lowered) != std::u16string::npos;
}

}  // namespace

void SimMessenger::RefreshEncryptionMode() { calls_.Add("RefreshEncryptionMode"); }

bool SimMessenger::GetSessionRecord(const WCHAR* sessionId, SessionEncryptionRecord& record) {
  SimSession* session = sessionId ? FindAnySession(sessionId) : nullptr;
  if (!session) return false;
  record.sessionId = session->GetSessionId();
  record.isGroup = session->IsGroup();
  record.encrypted = session->encrypted;
  return true;
}

// The local match: the user's contacts whose screen name or JID begins with the text.
void SimMessenger::MatchMentionCandidates(const WCHAR* text, IdList& out) {
  out.clear();
  const std::u16string lowered = SimLowered(text ? text : u"");
  for (const auto& [jid, buddy] : buddies_)
    if (buddy->contact && jid != selfJid_ && SimNameBegins(*buddy, lowered)) out.push_back(jid);
}

void SimMessenger::GetCandidatesForKey(const WCHAR* key, IdList& out) {
  auto it = keyedCandidates.find(key ? key : u"");
  if (it == keyedCandidates.end()) {
    out.clear();
    return;
  }
  out = it->second;
}

bool SimMessenger::SearchBuddyByKey(const WCHAR* key) {
  calls_.Add("SearchBuddyByKey", key ? key : u"");
  if (!key || !*key || !connected_) return false;
  std::u16string text(key);
  Post(
      [this, text] {
        IdList& found = searchAnswers_[text];
        found.clear();
        const std::u16string lowered = SimLowered(text);
        for (const auto& [jid, buddy] : buddies_)
          if (jid != selfJid_ && SimNameHolds(*buddy, lowered)) found.push_back(jid);
        secondStore_.keyword = text;
        secondStore_.answer.clear();
        for (const auto& buddy : secondStore_.buddies)
          if (SimNameHolds(*buddy, lowered)) secondStore_.answer.push_back(buddy.get());
      },
      {{"IKavoMessengerUI::OnDirectorySearchResult",
        [text](IKavoMessengerUI* ui) { ui->OnDirectorySearchResult(text.c_str(), 0); }}});
  return true;
}

bool SimMessenger::GetBuddySearchResult(const WCHAR* key, IdList& out) {
  auto it = searchAnswers_.find(key ? key : u"");
  if (it == searchAnswers_.end()) {
    out.clear();
    return false;
  }
  out = it->second;
  return true;
}

IMessengerGroup* SimSession::GetGroup() const {
  return IsGroup() ? const_cast<SimSession*>(this) : nullptr;
}

IMessengerBuddy* SimSession::GetMemberAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= members.size() || !memberLookup) return nullptr;
  return memberLookup(members[static_cast<size_t>(index)]);
}

// The members whose screen name or JID holds the text, in the group's order.
void SimSession::SearchMembers(const WCHAR* text, IdList& out) const {
  out.clear();
  const std::u16string lowered = SimLowered(text ? text : u"");
  for (const std::u16string& jid : members) {
    SimBuddy* buddy = memberLookup ? memberLookup(jid) : nullptr;
    if (buddy && SimNameHolds(*buddy, lowered)) out.push_back(jid);
  }
}

void SimMessenger::AddPendingRequest(const std::u16string& text, const PendingRequestRecord& record,
                                     int runs, int laterRuns) {
  pendingLinks_.push_back({text, record, runs, laterRuns});
}

bool SimMessenger::GetMaxGroupSize(int& size) {
  if (maxGroupSize <= 0) return false;
  size = maxGroupSize;
  return true;
}

}  // namespace sim

namespace sim {

bool SimMessenger::CreateGroupChat(const WCHAR* name, const IdList& members, const IdList& others,
                                   std::u16string& requestId, std::u16string& sessionId) {
  calls_.Add("CreateGroupChat", name ? name : u"", members, others);
  requestId.clear();
  sessionId.clear();
  if (refuseGroupCreation || members.empty()) return false;
  const long long n = ++groupsCreated_;
  if (!groupMadeAtOnce) {
    requestId = NumberedText(u"sim-create-", n);
    return true;
  }
  sessionId = NumberedText(u"sim-group-", n) + u"@groups.sim.local";
  SimSession& group = AddSession(sessionId, true);
  group.members = members;
  group.name = name ? name : u"";
  return true;
}

}  // namespace sim
