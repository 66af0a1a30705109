#pragma once
// The app module's search manager: a search over the data set's buddies. A search answers
// at once whether it was accepted; the number found reaches the registered callback on the
// next pump (OnBuddySearchResult, the "search.SearchBuddies" row of sim/SinkTable.h) and
// the buddies found can be read by the request's id from then on.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/IPTSearchMgr.h"
#include "host/SearchMgrUICallBack.h"
#include "sim/SinkSlot.h"
#include "sim/SlotPost.h"
#include "sim/messenger/SimMessengerData.h"

namespace sim {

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

 private:
  std::vector<SimBuddyData> buddies_;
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
