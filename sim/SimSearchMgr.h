#pragma once
// The app module's search manager: a search over the data set's buddies. A search answers
// at once whether it was accepted; the number found reaches the registered callback on the
// next pump (OnBuddySearchResult, the "search.SearchBuddies" row of sim/SinkTable.h) and
// the buddies found can be read by the request's id from then on.
//
// File searches run over the file store's entries (see StartFileSearch); the user's choice
// of their order is kept here as the backend keeps it.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/IPTSearchMgr.h"
#include "host/SearchMgrUICallBack.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"
#include "sim/SlotPost.h"
#include "sim/messenger/SimMessengerData.h"

namespace sim {

class SimFileContentMgr;
class SimMessenger;
struct SimFileData;

class SimSearchMgr final : public IPTSearchMgr {
 public:
  explicit SimSearchMgr(const SimMessengerData& data);
  ~SimSearchMgr();
  SimSearchMgr(const SimSearchMgr&) = delete;
  SimSearchMgr& operator=(const SimSearchMgr&) = delete;

  // IPTSearchMgr
  void SetUICallback(ns_kavo_messager::SearchMgrUICallBack* callback) override {
    callback_.Set(callback);
  }

  ns_kavo_messager::SearchMgrUICallBack* Callback() const { return callback_.Get(); }

  // Finds the buddies other than the user whose name, e-mail or jid contains the keyword,
  // ASCII letters compared without regard to case, in the data set's order. Refused (false)
  // for an empty request id or keyword, or a request id already used.
  bool SearchBuddies(const std::u16string& requestId, const std::u16string& keyword);
  // The jids a search found; null for a request id that never searched.
  const std::vector<std::u16string>* Results(const std::u16string& requestId) const;

  // The backend's contact search: the data set's buddies other than the user (not those
  // known only to the second store) and its group sessions whose name, e-mail or id holds
  // the key, ASCII case aside, in the data set's order, at most the request's maximum.
  // Refused for an empty key and once after FailNextBuddySearch; accepted with a new id
  // ("sim-buddy-search-N"), answered on the next pump ("search.SearchBuddy") and readable by
  // that id from then on (GetBuddySearchResult).
  bool SearchBuddy(const ns_kavo_messager::BuddySearchRequest& request,
                   std::u16string& requestId) override;
  bool GetBuddySearchResult(const WCHAR* requestId, ns_kavo_messager::IdList& ids) override;
  void FailNextBuddySearch() { failNextBuddySearch_ = true; }
  // The last request SearchBuddy was given, refused or not.
  const ns_kavo_messager::BuddySearchRequest& LastBuddySearch() const { return lastRequest_; }
  // The candidates but the groups the user has left (the messenger's test, set by the
  // host), in their order; every candidate while no test is set.
  void FilterSessionCandidates(const ns_kavo_messager::IdList& candidates,
                               ns_kavo_messager::IdList& out) override;
  void SetLeftGroupTest(std::function<bool(const std::u16string&)> test) {
    leftGroup_ = std::move(test);
  }

  // The file search. Refused while the messenger is not connected (or none is attached);
  // else accepted with a new id ("sim-file-search-N") and answered on the next pump
  // ("search.StartFileSearch": OnFileSearchResult (id, 0, count)), its hits readable by that
  // id from then on. A file is found when it was shared in the chosen chat (a group by its
  // id; a one-to-one chat by the peer: shares under the peer's id, and the peer's own shares
  // recorded under the user's JID; any chat when none is chosen; the starred flag takes the
  // files of the data set's starred messages), its owner is the sender (when one is given),
  // its type code matches (codes 0 and 1 take every type, 2 images), that share's time lies
  // in the range (both bounds 0: any time), and its name holds the keyword (ASCII case aside;
  // the hit then carries one kind-1 match with the range and the text matched). Hits are in
  // the query's order: 2 the latest share first, 1 the earliest share first, 0 by name; equal
  // keys by file id. After FailNextFileSearch the next accepted search answers code 1 and
  // delivers no hits.
  bool StartFileSearch(const ns_kavo_messager::FileQueryRecord& query,
                       std::u16string& requestId) override;
  bool GetFileSearchHits(const WCHAR* requestId, ns_kavo_messager::FileSearchHits& hits) override;
  int GetFileSortOrder() override { return fileSortOrder_; }
  void SetFileSortOrder(int order) override;
  void FailNextFileSearch() { failNextFileSearch_ = true; }
  // Every query StartFileSearch was given, refused or not, in order.
  const std::vector<ns_kavo_messager::FileQueryRecord>& FileQueries() const { return fileQueries_; }
  const CallLog& Calls() const { return calls_; }
  // The host's wiring: the store searched and the messenger that tells the connection and
  // the user.
  void AttachFiles(SimFileContentMgr* files) { files_ = files; }
  void AttachMessenger(SimMessenger* messenger) { messenger_ = messenger; }

 private:
  std::vector<SimBuddyData> buddies_;
  // The group sessions' ids and names, in the data set's order.
  std::vector<std::pair<std::u16string, std::u16string>> groups_;
  std::map<std::u16string, std::vector<std::u16string>> delivered_;
  ns_kavo_messager::BuddySearchRequest lastRequest_;
  bool failNextBuddySearch_ = false;
  int buddySearches_ = 0;
  std::function<bool(const std::u16string&)> leftGroup_;
  // The share time of a file that the query takes, -1 when it does not take the file.
  long long FileSearchTime(const SimFileData& file,
                           const ns_kavo_messager::FileQueryRecord& query) const;
  SimFileContentMgr* files_ = nullptr;
  SimMessenger* messenger_ = nullptr;
  // The data set's starred messages' files: (session, linked id).
  std::set<std::pair<std::u16string, std::u16string>> starredFiles_;
  std::vector<ns_kavo_messager::FileQueryRecord> fileQueries_;
  std::map<std::u16string, ns_kavo_messager::FileSearchHits> fileHits_;
  int fileSearches_ = 0;
  bool failNextFileSearch_ = false;
  int fileSortOrder_ = 2;
  CallLog calls_;
  std::map<std::u16string, std::vector<std::u16string>> results_;
  SinkSlot<ns_kavo_messager::SearchMgrUICallBack> callback_;
  std::shared_ptr<int> alive_;

  // A report the backend raises by itself (a script's), through the registered callback on
  // the next pump, under its row's name in sim/SinkTable.h.
 public:
  void Raise(const char* op, std::function<void(ns_kavo_messager::SearchMgrUICallBack*)> call) {
    PostToSlot<ns_kavo_messager::SearchMgrUICallBack>(callback_, alive_, {{op, std::move(call)}});
  }
};

}  // namespace sim
