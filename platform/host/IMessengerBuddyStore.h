#pragma once
// The messenger's second store of buddies: people it found on the server (directory
// answers) who need not be in the user's contacts. The buddies belong to the store.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerBuddy;

class IMessengerBuddyStore {
 public:
  // The keyword of the directory search the store answers; empty when none.
  virtual const WCHAR* GetKeyword() = 0;
  virtual int GetCount() = 0;
  // Null past the end.
  virtual IMessengerBuddy* GetAt(int index) = 0;
  // The buddy with that id (any case), or null.
  virtual IMessengerBuddy* FindBuddy(const WCHAR* jid) = 0;

 protected:
  ~IMessengerBuddyStore() = default;
};

}  // namespace ns_kavo_messager
