#pragma once

// The messenger's thread-data service (threads and comments of messages), reached through
// IKavoMessenger::GetThreadDataService. Its loading operations arrive with the thread views.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerMessage;
class ThreadDataUI;

class IThreadDataService {
 public:
  // Null unregisters.
  virtual void SetUICallback(ThreadDataUI* callback) = 0;

  // The thread time of a message (role name: the value the service keeps for it).
  virtual LONGLONG GetMessageThreadTime(const IMessengerMessage* /*message*/) { return 0; }
  // A deleted message's thread value (role name): the service forgets the thread it names.
  virtual void OnThreadValueRemoved(LONGLONG /*threadValue*/, LONGLONG /*secondValue*/) {}
  // The number of threads the service holds.
  virtual int GetThreadCount() { return 0; }
  // The service's thread option (role name): false when it cannot say.
  virtual bool QueryThreadOption(int& value) {
    value = 0;
    return false;
  }

 protected:
  ~IThreadDataService() = default;
};

}  // namespace ns_kavo_messager
