#include "search/SearchUIManager.h"

#include <set>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IPTSearchMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "search/ResourceIds.h"

namespace {

// The most ids one search hands back.
constexpr int kSearchLimit = 500;
// The messenger's state while chat is unavailable: it searches no sessions then.
constexpr int kMessengerStateChatUnavailable = 2;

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

void CSearchUIManager::AddContactRequestEntry(const WCHAR* key,
                                              std::vector<Vrel::CStringW>& results, int position) {
  Vrel::CStringW name = module_res::Text(search_res::kStringContactRequests);
  Vrel::CStringW wanted = key ? key : u"";
  name.MakeLower();
  wanted.MakeLower();
  if (name.Find(wanted.GetString()) < 0) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || chat->IsChatUnavailable()) return;
  const size_t at = position < 0 ? 0 : static_cast<size_t>(position);
  if (at >= results.size()) results.emplace_back(kContactRequestId);
  else results.insert(results.begin() + static_cast<std::ptrdiff_t>(at), kContactRequestId);
}

bool CSearchUIManager::SearchBuddies(const WCHAR* key, const WCHAR* groupId,
                                     std::vector<Vrel::CStringW>& results) {
  ns_kavo_messager::IKavoMessenger* messenger = SearchMessenger();
  if (!messenger) return false;
  // Members of one group are searched once the group-member service is reachable; until
  // then a group search finds nobody.
  if (groupId && *groupId) return false;
  const WCHAR* text = key ? key : u"";
  ns_kavo_messager::IdList found;
  messenger->SearchBuddies(text, kSearchLimit, found);
  if (found.empty()) return false;
  ns_kavo_messager::IdList ordered;
  messenger->SortSearchResult(text, ns_kavo_messager::IdSet(found.begin(), found.end()), ordered);
  results.clear();
  AppendIds(ordered, results);
  return true;
}

bool CSearchUIManager::SearchSessionsLocal(const WCHAR* key, std::vector<Vrel::CStringW>& results,
                                           bool withContactRequests, int position) {
  ns_kavo_messager::IKavoMessenger* messenger = SearchMessenger();
  if (!messenger) return false;
  const WCHAR* text = key ? key : u"";
  ns_kavo_messager::IdSet found;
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

bool CSearchUIManager::StartBuddySearch(Vrel::CStringW& requestId, const WCHAR* key, int option1,
                                        int option2) {
  IPTSearchMgr* backend = GetPTSearchMgr();
  if (!backend || !SearchMessenger()) return false;
  ns_kavo_messager::BuddySearchRequest request;
  request.key = key ? key : u"";
  request.maxCount = kSearchLimit;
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
  // The suggested contacts come first once the messenger offers its suggestion lists; every
  // other buddy follows them.
  std::vector<Vrel::CStringW> everyone;
  SearchBuddies(u"", u"", everyone);
  std::set<Vrel::CStringW> listed(results.begin(), results.end());
  for (const Vrel::CStringW& id : everyone)
    if (listed.insert(id).second) results.push_back(id);
  return true;
}
