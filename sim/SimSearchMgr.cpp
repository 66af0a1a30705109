#include "sim/SimSearchMgr.h"

#include <algorithm>
#include <string>

#include "sim/SlotPost.h"
#include "win32/Utf.h"

namespace sim {
namespace {

char16_t FoldAscii(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool Contains(const std::u16string& text, const std::u16string& keyword) {
  if (keyword.size() > text.size()) return false;
  for (size_t at = 0; at + keyword.size() <= text.size(); ++at) {
    size_t i = 0;
    while (i < keyword.size() && FoldAscii(text[at + i]) == FoldAscii(keyword[i])) ++i;
    if (i == keyword.size()) return true;
  }
  return false;
}

}  // namespace

using ns_kavo_messager::SearchMgrUICallBack;

SimSearchMgr::SimSearchMgr(const SimMessengerData& data) : alive_(std::make_shared<int>(0)) {
  for (const SimBuddyData& b : data.buddies)
    if (!b.self) buddies_.push_back(b);
  for (const SimSessionData& s : data.sessions)
    if (s.group) groups_.emplace_back(s.id, s.name);
}

SimSearchMgr::~SimSearchMgr() = default;

bool SimSearchMgr::SearchBuddies(const std::u16string& requestId, const std::u16string& keyword) {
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
  lastRequest_ = request;
  const bool refused = failNextBuddySearch_ || request.key.empty();
  failNextBuddySearch_ = false;
  if (refused) return false;
  requestId = u"sim-buddy-search-" + pt::Utf8ToUtf16(std::to_string(++buddySearches_));
  std::vector<std::u16string>& found = delivered_[requestId];
  const size_t limit = static_cast<size_t>(std::max(request.maxCount, 0));
  const std::u16string& key = request.key;
  for (const SimBuddyData& b : buddies_) {
    if (found.size() >= limit) break;
    if (!b.secondStore && (Contains(b.name, key) || Contains(b.email, key) || Contains(b.jid, key)))
      found.push_back(b.jid);
  }
  for (const auto& [id, name] : groups_) {
    if (found.size() >= limit) break;
    if (Contains(name, key) || Contains(id, key)) found.push_back(id);
  }
  const INT_PTR count = static_cast<INT_PTR>(found.size());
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
  ns_kavo_messager::IdList kept;
  kept.reserve(candidates.size());
  for (const std::u16string& id : candidates)
    if (!leftGroup_ || !leftGroup_(id)) kept.push_back(id);
  out = std::move(kept);
}

}  // namespace sim
