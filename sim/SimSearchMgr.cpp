/*
 * Answers buddy and file searches from data kept in memory. The constructor copies what it needs
 * out of the messenger data, while files come from an attached store at search time. A search
 * computes its whole result at once, stores it under the request id and posts only the count to
 * the callback; the caller then fetches the stored list by id. SearchBuddies takes its id from the
 * caller, whereas SearchBuddy and StartFileSearch make their own from counters.
 */
#include "sim/SimSearchMgr.h"

#include <algorithm>
#include <string>

#include "sim/SimFileContentMgr.h"
#include "sim/SlotPost.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"

namespace sim {
namespace {

// Folds one UTF-16 unit to one unit, so offsets and lengths found in folded text also hold in the
// original. Letters outside A to Z compare exactly.
char16_t FoldAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Where the keyword starts in the text, ASCII case aside; npos when it is not there.
size_t FindFolded(const std::u16string& text, const std::u16string& keyword) {
  if (keyword.size() > text.size()) return std::u16string::npos;
  // An empty keyword matches at offset 0. Otherwise the last start tried is the one where the
  // keyword still fits: 5 units of text and a keyword of 3 give starts 0 to 2.
  for (size_t at = 0; at + keyword.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < keyword.size() && FoldAscii(text[at + i]) == FoldAscii(keyword[i])) ++i;
    if (i == keyword.size()) return at;
  }
  return std::u16string::npos;
}

bool Contains(const std::u16string& text, const std::u16string& keyword) {
  return FindFolded(text, keyword) != std::u16string::npos;
}

}  // namespace

using ns_kavo_messager::SearchMgrUICallBack;

// The lists are filtered here once, so the searches need not test for the user's own entry, for
// one-to-one sessions or for unstarred messages again.
SimSearchMgr::SimSearchMgr(const SimMessengerData& data) : alive_(std::make_shared<int>(0)) {
  for (const SimBuddyData& b : data.buddies)
    if (!b.self) buddies_.push_back(b);
  for (const SimSessionData& s : data.sessions)
    if (s.group) groups_.emplace_back(s.id, s.name);
  for (const SimMessageData& m : data.messages)
    if (m.starred && !m.linkedId.empty()) starredFiles_.emplace(m.session, m.linkedId);
}

SimSearchMgr::~SimSearchMgr() = default;

bool SimSearchMgr::SearchBuddies(const std::u16string& requestId, const std::u16string& keyword) {
  // The used-id test must come before results_[requestId], which creates the entry. A search that
  // finds nothing therefore still uses up its id.
  if (requestId.empty() || keyword.empty() || results_.count(requestId)) return false;
  std::vector<std::u16string>& found = results_[requestId];
  for (const SimBuddyData& b : buddies_)
    if (Contains(b.name, keyword) || Contains(b.email, keyword) || Contains(b.jid, keyword))
      found.push_back(b.jid);
  const INT_PTR count = static_cast<INT_PTR>(found.size());
  PostToSlot<SearchMgrUICallBack>(
      callback_, alive_,
      {{"SearchMgrUICallBack::OnBuddySearchResult", [requestId, count](SearchMgrUICallBack* ui) {
          ui->OnBuddySearchResult(requestId.c_str(), count);
        }}});
  return true;
}

const std::vector<std::u16string>* SimSearchMgr::Results(const std::u16string& requestId) const {
  auto it = results_.find(requestId);
  return it == results_.end() ? nullptr : &it->second;
}

bool SimSearchMgr::SearchBuddy(const ns_kavo_messager::BuddySearchRequest& request,
                               std::u16string& requestId) {
  // Stored before any test, so LastBuddySearch also shows a refused request.
  lastRequest_ = request;
  const bool refused = failNextBuddySearch_ || request.key.empty();
  // Cleared on every call, so a request refused for its empty key uses up the armed failure too.
  failNextBuddySearch_ = false;
  if (refused) return false;
  requestId = u"sim-buddy-search-" + pt::Utf8ToUtf16(std::to_string(++buddySearches_));
  std::vector<std::u16string>& found = delivered_[requestId];
  // A negative maximum becomes 0 before the cast, which would otherwise turn it into a huge limit.
  // The search is then accepted with a count of 0.
  const size_t limit = static_cast<size_t>(std::max(request.maxCount, 0));
  const std::u16string& key = request.key;
  for (const SimBuddyData& b : buddies_) {
    if (found.size() >= limit) break;
    if (!b.secondStore && (Contains(b.name, key) || Contains(b.email, key) || Contains(b.jid, key)))
      found.push_back(b.jid);
  }
  // Groups share the limit with the buddies before them: with a maximum of 5 and 3 buddies found,
  // at most 2 groups follow.
  for (const auto& [id, name] : groups_) {
    if (found.size() >= limit) break;
    if (Contains(name, key) || Contains(id, key)) found.push_back(id);
  }
  const INT_PTR count = static_cast<INT_PTR>(found.size());
  // The lambda runs after this call returns, so it captures a copy and not the caller's requestId
  // reference.
  const std::u16string id = requestId;
  PostToSlot<SearchMgrUICallBack>(
      callback_, alive_,
      {{"SearchMgrUICallBack::OnBuddySearchResult",
        [id, count](SearchMgrUICallBack* ui) { ui->OnBuddySearchResult(id.c_str(), count); }}});
  return true;
}

bool SimSearchMgr::GetBuddySearchResult(const WCHAR* requestId, ns_kavo_messager::IdList& ids) {
  ids.clear();
  auto it = delivered_.find(requestId ? requestId : u"");
  if (it == delivered_.end()) return false;
  ids = it->second;
  return true;
}

void SimSearchMgr::FilterSessionCandidates(const ns_kavo_messager::IdList& candidates,
                                           ns_kavo_messager::IdList& out) {
  // Built apart from out, so a caller may pass the same list as both arguments.
  ns_kavo_messager::IdList kept;
  kept.reserve(candidates.size());
  for (const std::u16string& id : candidates)
    if (!leftGroup_ || !leftGroup_(id)) kept.push_back(id);
  out = std::move(kept);
}

// ---- file search ----

long long SimSearchMgr::FileSearchTime(const SimFileData& file,
                                       const ns_kavo_messager::FileQueryRecord& query) const {
  if (!query.senderId.empty() && file.owner != query.senderId) return -1;
  if (query.fileType > 1 && file.SearchTypeCode() != query.fileType) return -1;
  if (query.imagesOnly && file.SearchTypeCode() != 2) return -1;
  if (query.starredOnly && starredFiles_.count({file.session, file.linkedId}) == 0) return -1;
  const std::u16string self = messenger_ ? messenger_->SelfJid() : std::u16string();
  // A peer id counts only with usePeerId set; without it, and with no group id, every session
  // passes. A group id takes precedence over a peer.
  const bool anyChat = query.groupId.empty() && (query.peerId.empty() || !query.usePeerId);
  auto inChat = [&](const std::u16string& session) {
    if (anyChat) return true;
    if (!query.groupId.empty()) return session == query.groupId;
    return session == query.peerId || (session == self && file.owner == query.peerId);
  };
  // Both bounds are inclusive, and an end of 0 leaves the range open: start 100 and end 0 take
  // time 100 and everything later.
  auto inRange = [&](long long time) {
    if (query.startTime == 0 && query.endTime == 0) return true;
    return time >= query.startTime && (query.endTime == 0 || time <= query.endTime);
  };
  // The latest share that the chat and the range take; a file without share records counts
  // its sessions at the file's own time.
  long long found = -1;
  // A file marked as having a share list is judged by its shares alone, so an empty list means it
  // is not found.
  if (file.hasShareList) {
    for (const SimFileShare& share : file.shares)
      if (inChat(share.session) && inRange(share.time)) found = std::max(found, share.time);
  } else {
    for (const std::u16string& session : file.sessions)
      if (inChat(session) && inRange(file.time)) found = file.time;
  }
  return found;
}

bool SimSearchMgr::StartFileSearch(const ns_kavo_messager::FileQueryRecord& query,
                                   std::u16string& requestId) {
  using ns_kavo_messager::FileSearchHit;
  using ns_kavo_messager::FileSearchHits;
  fileQueries_.push_back(query);
  requestId.clear();
  if (!messenger_ || !files_ || !messenger_->IsConnected()) {
    calls_.Add("StartFileSearch", query.keyword, 0);
    return false;
  }
  requestId = u"sim-file-search-" + pt::Utf8ToUtf16(std::to_string(++fileSearches_));
  // Read only once the connection test has passed, so a refused search leaves the armed failure
  // for the next accepted one.
  const bool failed = failNextFileSearch_;
  failNextFileSearch_ = false;
  struct Found {
    long long time;
    const SimFileData* file;
    size_t at;
  };
  std::vector<Found> found;
  if (!failed) {
    for (const SimFileData& file : files_->Files()) {
      // Without a keyword every name passes with offset 0, and no match is attached below.
      const size_t at = query.keyword.empty() ? 0 : FindFolded(file.name, query.keyword);
      if (at == std::u16string::npos) continue;
      const long long time = FileSearchTime(file, query);
      // Only negative times mean "not taken"; a share at time 0 is a valid hit.
      if (time >= 0) found.push_back({time, &file, at});
    }
    const int order = query.fileOrder;
    // Any order other than 0 and 1 sorts latest first. Two files with equal times fall through to
    // the id comparison, which keeps the result the same from run to run.
    std::stable_sort(found.begin(), found.end(), [order](const Found& a, const Found& b) {
      if (order == 0 && a.file->name != b.file->name) return a.file->name < b.file->name;
      if (order == 1 && a.time != b.time) return a.time < b.time;
      if (order != 0 && order != 1 && a.time != b.time) return a.time > b.time;
      return a.file->id < b.file->id;
    });
  }
  FileSearchHits hits;
  for (const Found& f : found) {
    FileSearchHit hit;
    hit.fileId = f.file->id;
    if (!query.keyword.empty()) {
      // The range is half open: "plan" in "My Plan.txt" gives start 3 and end 7. The matched text
      // is cut from the file name, so it reads "Plan" in the name's own case.
      const int start = static_cast<int>(f.at);
      hit.matches.push_back({1, start, start + static_cast<int>(query.keyword.size()), 0,
                             f.file->name.substr(f.at, query.keyword.size())});
    }
    hits.push_back(std::move(hit));
  }
  const int result = failed ? 1 : 0;
  // Must be taken before hits is moved into the map.
  const int count = static_cast<int>(hits.size());
  // A failed search stores nothing, so GetFileSearchHits returns false for its id; a search that
  // merely found nothing stores an empty list and returns true.
  if (!failed) fileHits_[requestId] = std::move(hits);
  calls_.Add("StartFileSearch", query.keyword, 1);
  const std::u16string id = requestId;
  PostToSlot<SearchMgrUICallBack>(
      callback_, alive_,
      {{"SearchMgrUICallBack::OnFileSearchResult", [id, result, count](SearchMgrUICallBack* ui) {
          ui->OnFileSearchResult(id.c_str(), result, count);
        }}});
  return true;
}

bool SimSearchMgr::GetFileSearchHits(const WCHAR* requestId,
                                     ns_kavo_messager::FileSearchHits& hits) {
  hits.clear();
  auto it = fileHits_.find(requestId ? requestId : u"");
  if (it == fileHits_.end()) return false;
  hits = it->second;
  return true;
}

// Only records the choice. StartFileSearch sorts by the order in its query, not by this value.
void SimSearchMgr::SetFileSortOrder(int order) {
  calls_.Add("SetFileSortOrder", order);
  fileSortOrder_ = order;
}

}  // namespace sim
