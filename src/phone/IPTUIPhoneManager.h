#pragma once
// The phone manager.

#include <string>
#include <vector>

#include "phone/PhoneNumberRecord.h"
#include "win32/WinTypes.h"

class IPTUIPhoneManager {
 public:
  virtual ~IPTUIPhoneManager() = default;

  // A phone shortcut fired (259 end, 260 accept, 261 decline, 262 mute, 263 hold).
  virtual void HandlePhoneShortcut(WORD id) { (void)id; }
  // The text the copy hot key copied (empty when the copy timed out), for the SIP-call
  // plug-in when it is available and ready.
  virtual void HandleCopiedText(const WCHAR* /*text*/) {}
  // The number to call for a session and its kind, as the SIP-call plug-in knows it; empty
  // without a plug-in or when it has none.
  virtual void GetNumberForSession(std::u16string& number, const WCHAR* /*sessionId*/, int& kind) {
    number.clear();
    kind = 0;
  }
  // Whether a call can be placed now, and a call to the session's number (a room system or
  // a directory contact); neither acts without the SIP-call plug-in.
  virtual bool CanCall() { return false; }
  virtual void CallSession(const WCHAR* /*sessionId*/) {}

  // Calls of a contact from a chat: the number to call for the contact (empty when there is
  // none) with a flag the call button reads, and the call itself through the SIP-call
  // plug-in; CallBuddy answers whether the plug-in took the call.
  virtual void GetBuddyPhoneNumber(std::u16string& number, const WCHAR* /*jid*/, int& flag) {
    number.clear();
    flag = 0;
  }
  virtual int CallBuddy(const WCHAR* /*jid*/) { return 0; }

  // The session menus: a contact's numbers, in the SIP-call plug-in's order (none without a
  // plug-in), and the name the plug-in knows for a number (empty when none).
  virtual void GetPhoneNumbers(const WCHAR* /*contactId*/,
                               std::vector<tagPhoneNumberRecord>& numbers) {
    numbers.clear();
  }
  virtual std::u16string GetNameForNumber(const WCHAR* /*number*/) { return {}; }
};
