#pragma once

// A group the messenger knows: a chat group or channel. Texts stay valid while the
// messenger keeps the group.

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerGroup {
 public:
  virtual const WCHAR* GetGroupId() const = 0;
  virtual const WCHAR* GetGroupName() const = 0;
  // The members' JIDs in the messenger's order.
  virtual const IdList& GetMembers() const = 0;
  // The group's option bits as the server keeps them.
  virtual ULONGLONG GetOptionFlags() const = 0;

 protected:
  ~IMessengerGroup() = default;
};

}  // namespace ns_kavo_messager
