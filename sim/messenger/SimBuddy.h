#pragma once

#include "host/IMessengerBuddy.h"

#include <string>

namespace sim {

// A buddy of the simulated messenger; plain data behind the interface.
class SimBuddy final : public ns_kavo_messager::IMessengerBuddy {
 public:
  std::u16string jid;
  std::u16string screenName;
  std::u16string secondName;
  std::u16string thirdName;
  std::u16string email;
  std::u16string picturePath;
  int accountStatus = ns_kavo_messager::BuddyAccount_Active;
  int presence = ns_kavo_messager::BuddyPresence_Offline;
  bool contact = true;  // among the user's contacts

  const WCHAR* GetJid() const override { return jid.c_str(); }
  const WCHAR* GetScreenName() const override { return screenName.c_str(); }
  const WCHAR* GetSecondName() const override { return secondName.c_str(); }
  const WCHAR* GetThirdName() const override { return thirdName.c_str(); }
  const WCHAR* GetEmail() const override { return email.c_str(); }
  bool HasPicture() const override { return !picturePath.empty(); }
  const WCHAR* GetLocalPicturePath() const override { return picturePath.c_str(); }
  int GetAccountStatus() const override { return accountStatus; }
  int GetPresenceState() const override { return presence; }
};

}  // namespace sim
