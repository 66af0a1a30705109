#pragma once

// A person the messenger knows. Texts stay valid while the messenger keeps the buddy.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

enum BuddyAccountStatus : int {
  BuddyAccount_Active = 0,
  BuddyAccount_Deactivated = 1,
  BuddyAccount_Disabled = 2,
};

enum BuddyPresenceState : int {
  BuddyPresence_Offline = 0,
  BuddyPresence_Available = 1,
  BuddyPresence_Away = 2,
  BuddyPresence_Busy = 3,
  BuddyPresence_DoNotDisturb = 4,
};

class IMessengerBuddy {
 public:
  virtual const WCHAR* GetJid() const = 0;
  virtual const WCHAR* GetScreenName() const = 0;
  virtual const WCHAR* GetSecondName() const = 0;
  virtual const WCHAR* GetThirdName() const = 0;
  virtual const WCHAR* GetEmail() const = 0;
  virtual bool HasPicture() const = 0;
  // Empty when the buddy has no picture on disk.
  virtual const WCHAR* GetLocalPicturePath() const = 0;
  virtual int GetAccountStatus() const = 0;
  virtual int GetPresenceState() const = 0;

 protected:
  ~IMessengerBuddy() = default;
};

}  // namespace ns_kavo_messager
