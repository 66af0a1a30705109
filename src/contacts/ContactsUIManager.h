#pragma once
// The contacts manager; owned by the manager registry.

#include "contacts/IPTUIContactsManager.h"

class CContactsUIManager : public IPTUIContactsManager {
 public:
  CContactsUIManager();
  ~CContactsUIManager() override;

  bool BlindTransferToNumber(const WCHAR* targetName, const tagContactPhoneNumber& entry) override;
  bool WarmTransferToNumber(const WCHAR* targetName, const tagContactPhoneNumber& entry) override;
  bool TransferToNumberVoicemail(const WCHAR* targetName,
                                 const tagContactPhoneNumber& entry) override;
  bool IsPresenceExempt(const WCHAR* jid) override;
  bool IsSpecialContact(const WCHAR* jid) override;

  CContactsUIManager(const CContactsUIManager&) = delete;
  CContactsUIManager& operator=(const CContactsUIManager&) = delete;
};
