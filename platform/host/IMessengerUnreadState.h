#pragma once
// The messenger's unread state of the contact requests and system notices: what the user
// has not looked at yet. The messenger owns it; IKavoMessenger::ResetUnreadState marks all
// of it seen.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerUnreadState {
 public:
  // The requests and notices that arrived since the state was last reset.
  virtual int GetUnreadCount() const = 0;

 protected:
  ~IMessengerUnreadState() = default;
};

}  // namespace ns_kavo_messager
