#pragma once
// The messenger's public channel search over the data set's public channels (group sessions
// with "public": true). A search answers at once whether it was taken and reports on the next
// pump through the sink set then (OnSearchResult, row "rooms.Search" of sim/SinkTable.h): the
// channels whose name contains the keyword, letters compared without regard to case, in the
// data set's order, at most `limit` of them. A new search or Cancel drops an answer still
// pending. JoinChannel adds the user to the channel at once and reports on the next pump
// (OnJoinChannelResult, row "rooms.JoinChannel"): 0, or kNoSuchChannel for an id that is no
// public channel, which changes nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/IKavoPublicRoomSearch.h"
#include "host/IKavoPublicRoomSearchSink.h"
#include "sim/CallLog.h"
#include "sim/SinkSlot.h"

namespace sim {

class SimPublicRoomSearch final : public ns_kavo_messager::IKavoPublicRoomSearch {
 public:
  static constexpr int kNoSuchChannel = 1;

  struct Channel {
    std::u16string id;
    std::u16string name;
    int members = 0;
  };
  // The channels as they are now, and the join that adds the user to one (false: no such
  // public channel).
  using ChannelList = std::function<std::vector<Channel>()>;
  using Join = std::function<bool(const std::u16string& id)>;

  SimPublicRoomSearch(ChannelList channels, Join join);
  ~SimPublicRoomSearch();
  SimPublicRoomSearch(const SimPublicRoomSearch&) = delete;
  SimPublicRoomSearch& operator=(const SimPublicRoomSearch&) = delete;

  // IKavoPublicRoomSearch
  void SetSink(ns_kavo_messager::IKavoPublicRoomSearchSink* sink) override { sink_.Set(sink); }
  // Refused for a null keyword or a limit below 1.
  bool Search(const char* keyword, int limit) override;
  // The sim answers every search whole: there is never a next page.
  bool FetchNextPage() override { return false; }
  void Cancel() override;
  int GetCount() const override { return static_cast<int>(results_.size()); }
  const ns_kavo_messager::tagBuddySearchResult* GetResultAt(int index) const override;
  const char* GetKeyword() const override { return keyword_.c_str(); }
  bool HasMore() const override { return false; }
  bool IsSearching() const override { return searching_; }
  // Refused for a null id.
  bool JoinChannel(const WCHAR* channelId) override;

  ns_kavo_messager::IKavoPublicRoomSearchSink* Sink() const { return sink_.Get(); }
  // "Search(keyword,limit)", "Cancel()", "JoinChannel(id)", in order.
  const CallLog& Calls() const { return calls_; }
  // The sink's third operation, for scripts ("rooms.SearchEvent").
  void RaiseSearchEvent(INT_PTR value, INT_PTR detail);

 private:
  // Makes the call on the next pump when the sink set now is still the one then.
  void PostToSink(const char* op,
                  std::function<void(ns_kavo_messager::IKavoPublicRoomSearchSink*)> call,
                  std::function<bool()> stillWanted);

  ChannelList channels_;
  Join join_;
  SinkSlot<ns_kavo_messager::IKavoPublicRoomSearchSink> sink_;
  std::string keyword_;
  std::vector<ns_kavo_messager::tagBuddySearchResult> results_;
  bool searching_ = false;
  // Counts searches and cancels: an answer carries the number it was made under.
  unsigned long long searchNumber_ = 0;
  CallLog calls_;
  std::shared_ptr<int> alive_;
};

}  // namespace sim
