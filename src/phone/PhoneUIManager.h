#pragma once
// The phone manager; stateless, owned by the manager registry.

#include "phone/IPTUIPhoneManager.h"

class CPhoneUIManager : public IPTUIPhoneManager {
 public:
  CPhoneUIManager();
  ~CPhoneUIManager() override;

  CPhoneUIManager(const CPhoneUIManager&) = delete;
  CPhoneUIManager& operator=(const CPhoneUIManager&) = delete;

  // Hands the shortcut to the SIP-call plug-in; nothing without its manager.
  void HandlePhoneShortcut(WORD id) override;
  // Hands the text to the SIP-call plug-in while it is available; nothing otherwise.
  void HandleCopiedText(const WCHAR* text) override;
  // The plug-in's number for the session; none without the plug-in.
  void GetNumberForSession(std::u16string& number, const WCHAR* sessionId, int& kind) override;
  // True while the plug-in runs.
  bool CanCall() override;
  // Dials the plug-in's number for the session with the session's name; nothing without a
  // number.
  void CallSession(const WCHAR* sessionId) override;
  // The messenger's number of the contact; none without the plug-in's manager, the messenger
  // or its record of the user, and none for the user.
  void GetBuddyPhoneNumber(std::u16string& number, const WCHAR* jid, int& flag) override;
  // Dials the contact's number with the contact's name; 0 when there is no number.
  int CallBuddy(const WCHAR* jid) override;
  void GetPhoneNumbers(const WCHAR* contactId, std::vector<tagPhoneNumberRecord>& numbers) override;
  std::u16string GetNameForNumber(const WCHAR* number) override;
  std::u16string GetRegionCode(const WCHAR* jid) override;
  // North American regions write a ten-digit number as "(415) 555-0134"; every other
  // number and region keeps the number as given.
  void FormatPhoneNumber(std::u16string& out, const WCHAR* number, const WCHAR* regionCode,
                         int flag) override;
  bool GetExtensionAndDirectNumbers(const WCHAR* jid, std::u16string& extension,
                                    std::vector<std::u16string>& directNumbers) override;
  // The internal number is filled only when the buddy's phone record holds no number of its
  // own; true either way once the mode and the buddy are there.
  bool GetInternalNumber(const WCHAR* jid, std::u16string& number) override;
};
