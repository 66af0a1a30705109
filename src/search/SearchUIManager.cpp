#include "search/SearchUIManager.h"

#include "host/IKavoMessenger.h"
#include "module/YLPTUI.h"

namespace {

// The most people one search hands back.
constexpr int kSearchLimit = 500;

}  // namespace

CSearchUIManager::CSearchUIManager() = default;
CSearchUIManager::~CSearchUIManager() = default;

int CSearchUIManager::Search(const WCHAR* keyword, const WCHAR* scope,
                             std::vector<Vrel::CStringW>& results) {
  // The module's own messenger accessor: none while the app module is gone or signed out.
  CYLPTUI* ui = GetYLPTUI();
  ns_kavo_messager::IKavoMessenger* messenger = ui ? ui->GetMessenger() : nullptr;
  if (!messenger) return 0;
  // Searches within a scope have no backend yet; only the people search answers.
  if (scope && *scope) return 0;
  ns_kavo_messager::IdList jids;
  messenger->SearchBuddies(keyword ? keyword : u"", kSearchLimit, jids);
  results.clear();
  results.reserve(jids.size());
  for (const std::u16string& jid : jids) results.emplace_back(jid.c_str());
  return results.empty() ? 0 : 1;
}

int CSearchUIManager::GetDefaultList(int flag, std::vector<Vrel::CStringW>& results) {
  if (!flag) return 0;
  Search(u"", u"", results);
  return 1;
}
