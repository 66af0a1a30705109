#pragma once
// The app module's reader of group members: the members each group session of the data set
// lists. A read answers at once with a request number (0: refused) and reports on the next
// pump through the registered callback (OnGroupMembersRead with that number, the
// "groups.ReadMembers" row of sim/SinkTable.h).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/AsynReadGroupMemberUICallback.h"
#include "host/IGroupMemberReader.h"
#include "sim/SinkSlot.h"
#include "sim/SlotPost.h"
#include "sim/messenger/SimMessengerData.h"

namespace sim {

class SimGroupMemberReader final : public IGroupMemberReader {
 public:
  explicit SimGroupMemberReader(const SimMessengerData& data);
  ~SimGroupMemberReader();
  SimGroupMemberReader(const SimGroupMemberReader&) = delete;
  SimGroupMemberReader& operator=(const SimGroupMemberReader&) = delete;

  // IGroupMemberReader
  void SetUICallback(ns_kavo_messager::AsynReadGroupMemberUICallback* callback) override {
    callback_.Set(callback);
  }
  // Every group of the data set can be read; a read is ReadMembers.
  bool CanReadGroupMembers(const WCHAR* groupId) override {
    return groupId && groups_.count(groupId) != 0;
  }
  int ReadGroupMembersAsync(const WCHAR* groupId) override {
    return groupId ? ReadMembers(groupId) : 0;
  }
  // The reader keeps every group of the data set: a load is a read as well.
  bool HasGroup(const WCHAR* groupId) override { return CanReadGroupMembers(groupId); }
  int LoadMembers(const WCHAR* groupId) override { return groupId ? ReadMembers(groupId) : 0; }
  // Told of each read as it lands, with its answer, just before the callback hears of it:
  // the messenger's group then counts its members.
  void SetLoadedHook(std::function<void(const std::u16string&)> hook) { loaded_ = std::move(hook); }

  ns_kavo_messager::AsynReadGroupMemberUICallback* Callback() const { return callback_.Get(); }
  // How many reads and loads were asked so far.
  int ReadCount() const { return lastRequest_; }

  // A group's members in the data set's order; null for a session that is not a group.
  const std::vector<std::u16string>* Members(const std::u16string& groupId) const;
  // 0 for a session that is not a group of the data set.
  int ReadMembers(const std::u16string& groupId);

 private:
  std::map<std::u16string, std::vector<std::u16string>> groups_;
  SinkSlot<ns_kavo_messager::AsynReadGroupMemberUICallback> callback_;
  int lastRequest_ = 0;
  std::function<void(const std::u16string&)> loaded_;
  std::shared_ptr<int> alive_;

  // A report the backend raises by itself (a script's), through the registered callback on
  // the next pump, under its row's name in sim/SinkTable.h.
 public:
  void Raise(const char* op,
             std::function<void(ns_kavo_messager::AsynReadGroupMemberUICallback*)> call) {
    PostToSlot<ns_kavo_messager::AsynReadGroupMemberUICallback>(callback_, alive_,
                                                                {{op, std::move(call)}});
  }
};

}  // namespace sim
