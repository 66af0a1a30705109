#pragma once
// The messenger's thread-data service: threads of the data set's messages and their
// comments. A message whose "thread" names an earlier message of its session is a comment
// in that message's thread; comments stay out of the session's own message list. Sync
// requests answer at once with a request number (0: refused) and report on the next pump
// through the registered ThreadDataUI, as the "threads." rows of sim/SinkTable.h list.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/IThreadDataService.h"
#include "host/ThreadDataUI.h"
#include "sim/SinkSlot.h"
#include "sim/SlotPost.h"
#include "sim/messenger/SimMessengerData.h"

namespace sim {

class SimThreadDataService final : public ns_kavo_messager::IThreadDataService {
 public:
  struct Comment {
    std::u16string id;
    std::u16string sender;
    std::u16string body;
    long long time = 0;  // µs
  };
  struct Thread {
    std::u16string sessionId;
    std::u16string messageId;  // the message the comments answer
    std::vector<Comment> comments;
  };
  // Whether the messenger has a session of that id now (sessions can appear after load).
  using SessionLookup = std::function<bool(const std::u16string&)>;

  SimThreadDataService(const SimMessengerData& data, SessionLookup hasSession);
  ~SimThreadDataService();
  SimThreadDataService(const SimThreadDataService&) = delete;
  SimThreadDataService& operator=(const SimThreadDataService&) = delete;

  // IThreadDataService
  void SetUICallback(ns_kavo_messager::ThreadDataUI* callback) override { callback_.Set(callback); }
  // The data set's "threadTime" of the message (by its session and id); 0 when it gave none.
  LONGLONG GetMessageThreadTime(const ns_kavo_messager::IMessengerMessage* message) override;
  // "messenger.threads.count", else the number of threads the service holds.
  int GetThreadCount() override;
  // "messenger.threads.option"; false when the data set gave none.
  bool QueryThreadOption(int& value) override;

  ns_kavo_messager::ThreadDataUI* Callback() const { return callback_.Get(); }
  // What GetThreadCount and QueryThreadOption answer from now on, as an administrator's
  // change of the thread policy leaves them; no callback hears of it.
  void SetThreadState(int count, int option) {
    threadCount_ = count;
    threadOption_ = option;
  }

  // The threads of a session, in the order of the messages they answer.
  std::vector<const Thread*> Threads(const std::u16string& sessionId) const;
  // Null when the message has no comments.
  const Thread* FindThread(const std::u16string& sessionId, const std::u16string& messageId) const;

  // A session's threads: OnThreadsSynced(request, 0) ("threads.SyncThreads"); read them
  // with Threads(). 0 for an unknown session.
  int SyncThreads(const std::u16string& sessionId);
  // One thread's comments: OnThreadDataArrived(session, message, number of comments), then
  // OnCommentsSynced(request, 0) ("threads.SyncComments"). 0 when the message has no thread.
  int SyncComments(const std::u16string& sessionId, const std::u16string& messageId);

 private:
  SessionLookup hasSession_;
  std::vector<Thread> threads_;
  std::map<std::pair<std::u16string, std::u16string>, long long> threadTimes_;
  std::optional<int> threadCount_;
  std::optional<int> threadOption_;
  SinkSlot<ns_kavo_messager::ThreadDataUI> callback_;
  int lastRequest_ = 0;
  std::shared_ptr<int> alive_;

  // A report the backend raises by itself (a script's), through the registered callback on
  // the next pump, under its row's name in sim/SinkTable.h.
 public:
  void Raise(const char* op, std::function<void(ns_kavo_messager::ThreadDataUI*)> call) {
    PostToSlot<ns_kavo_messager::ThreadDataUI>(callback_, alive_, {{op, std::move(call)}});
  }
};

}  // namespace sim
