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

  // The contact profile's numbers. The region code of the messenger's buddy (empty without
  // the messenger or the buddy).
  virtual std::u16string GetRegionCode(const WCHAR* /*jid*/) { return {}; }
  // Writes the number into out, written as the region writes its numbers (flag 0: as
  // dialled at home); a number the region's form does not fit stays as given.
  virtual void FormatPhoneNumber(std::u16string& out, const WCHAR* number,
                                 const WCHAR* /*regionCode*/, int /*flag*/) {
    out = number ? number : u"";
  }
  // The buddy's extension (only when its number record lets others see it) and direct
  // numbers; false, nothing filled, unless the SIP-call plug-in runs in extension mode and
  // the buddy exists.
  virtual bool GetExtensionAndDirectNumbers(const WCHAR* /*jid*/, std::u16string& extension,
                                            std::vector<std::u16string>& directNumbers) {
    extension.clear();
    directNumbers.clear();
    return false;
  }
  // The buddy's internal number; false unless the SIP-call plug-in runs in internal-number
  // mode (and not in extension mode) and the buddy exists.
  virtual bool GetInternalNumber(const WCHAR* /*jid*/, std::u16string& number) {
    number.clear();
    return false;
  }
};
