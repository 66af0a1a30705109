#pragma once
// The contacts manager.

#include <string>

#include "win32/WinTypes.h"

// One entry of a contact's number list; `kind` says where the number came from (1 SIP
// number, 2 extension, 3 direct or directory number, 4 phone, 5 second phone).
struct tagContactPhoneNumber {
  int kind = 0;
  std::u16string label;
  std::u16string number;
};

class IPTUIContactsManager {
 public:
  virtual ~IPTUIContactsManager() = default;
  // Each hands the active SIP call to the entry's number, `targetName` being the name the
  // plug-in shows for the target; false without the plug-in or without a call in progress,
  // else the plug-in's answer.
  virtual bool BlindTransferToNumber(const WCHAR* targetName,
                                     const tagContactPhoneNumber& entry) = 0;
  virtual bool WarmTransferToNumber(const WCHAR* targetName,
                                    const tagContactPhoneNumber& entry) = 0;
  virtual bool TransferToNumberVoicemail(const WCHAR* targetName,
                                         const tagContactPhoneNumber& entry) = 0;
  // The JID's buddy is left out of presence subscriptions: it carries the exclusion mark or
  // is a directory contact. False without a buddy.
  virtual bool IsPresenceExempt(const WCHAR* jid) = 0;
  // The JID's buddy carries the special mark or has kind code 8; false without the
  // messenger or the buddy. The notification dialogs never list such people.
  virtual bool IsSpecialContact(const WCHAR* /*jid*/) { return false; }
};
