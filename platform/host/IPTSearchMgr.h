#pragma once
// The app module's search manager. The module registers its search callback here once
// the user is signed in; null unregisters it.

#include <string>

#include "host/FileQueryRecord.h"
#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class SearchMgrUICallBack;

// A contact search the search manager runs on the server: the people and group chats whose
// names or addresses hold the key, at most `maxCount`. The three options are the backend's
// own switches, passed through; the label names the signed-in user to the backend.
struct BuddySearchRequest {
  std::u16string key;
  int maxCount = 0;
  int option1 = 0;
  int option2 = 0;
  int option3 = 0;
  std::u16string label;
};

}  // namespace ns_kavo_messager

class IPTSearchMgr {
 public:
  virtual ~IPTSearchMgr() = default;
  virtual void SetUICallback(ns_kavo_messager::SearchMgrUICallBack* callback) = 0;
  // Starts a contact search: true with the new request's id when the backend took it. The
  // answer reaches the callback later as OnBuddySearchResult with that id.
  virtual bool SearchBuddy(const ns_kavo_messager::BuddySearchRequest& /*request*/,
                           std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // The ids the search of a request delivered, in the backend's order; false for a request
  // that delivered nothing yet.
  virtual bool GetBuddySearchResult(const WCHAR* /*requestId*/, ns_kavo_messager::IdList& ids) {
    ids.clear();
    return false;
  }
  // The backend's last pass over a result list before it is shown: it may drop and reorder
  // ids; `out` receives the list to show.
  virtual void ProcessSearchResult(const ns_kavo_messager::IdList& ids,
                                   ns_kavo_messager::IdList& out) {
    out = ids;
  }
  // The chats a filter of chats may offer among candidate ids (people and groups): the
  // backend drops what the user can no longer search in and keeps the order of the rest.
  virtual void FilterSessionCandidates(const ns_kavo_messager::IdList& candidates,
                                       ns_kavo_messager::IdList& out) {
    out = candidates;
  }
  // Starts a search for files shared in the user's chats: true with the new request's id
  // when the backend took it. The answer reaches the callback later as OnFileSearchResult.
  virtual bool StartFileSearch(const ns_kavo_messager::FileQueryRecord& /*query*/,
                               std::u16string& requestId) {
    requestId.clear();
    return false;
  }
  // The files the search of a request found, in the query's order; false while the request
  // has delivered nothing (or failed).
  virtual bool GetFileSearchHits(const WCHAR* /*requestId*/,
                                 ns_kavo_messager::FileSearchHits& hits) {
    hits.clear();
    return false;
  }
  // The order the user last chose for file searches (2 newest first, 1 oldest first, 0 by
  // name), kept by the backend; and storing it.
  virtual int GetFileSortOrder() { return 2; }
  virtual void SetFileSortOrder(int /*order*/) {}
};
