#pragma once

// The messenger's thread-data service (threads and comments of messages), reached through
// IKavoMessenger::GetThreadDataService. Its loading operations arrive with the thread views.

namespace ns_kavo_messager {

class ThreadDataUI;

class IThreadDataService {
 public:
  // Null unregisters.
  virtual void SetUICallback(ThreadDataUI* callback) = 0;

 protected:
  ~IThreadDataService() = default;
};

}  // namespace ns_kavo_messager
