#pragma once
// A buddy group of the messenger by type code (61 holds the blocked buddies). The messenger
// owns it and its members.

#include <string>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerBuddy;

class IKavoBuddyGroup {
 public:
  virtual int GetType() const = 0;
  virtual int GetMemberCount() const = 0;
  // Null outside [0, GetMemberCount()).
  virtual IMessengerBuddy* GetMemberAt(int index) const = 0;
  // Exact comparison.
  virtual bool HasBuddy(const WCHAR* jid) const = 0;
  // The session menus: the group's key and name, and a member test without regard to case.
  virtual void GetGroupKeyOut(std::u16string& key) const { key.clear(); }
  virtual const WCHAR* GetName() const { return u""; }
  virtual bool HasBuddyNoCase(const WCHAR* /*jid*/) const { return false; }

 protected:
  ~IKavoBuddyGroup() = default;
};

}  // namespace ns_kavo_messager
