#include "contacts/ContactsUIManager.h"

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "phone/ptui_sipcall_plugin_manager.h"

namespace {

// The plug-in numbers the kinds of the numbers it dials on its own scale.
int PluginNumberKind(int entryKind) {
  switch (entryKind) {
    case 3: return 2;
    case 2: return 1;
    default: return 0;
  }
}

bool TransferActiveCall(int transferKind, const WCHAR* targetName,
                        const tagContactPhoneNumber& entry) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (!sip) return false;
  tagCallTransferRequest request;
  request.activeCallId = sip->GetActiveCallId();
  if (request.activeCallId.empty()) return false;
  request.number = entry.number;
  if (targetName) request.targetName = targetName;
  request.transferKind = transferKind;
  request.numberKind = PluginNumberKind(entry.kind);
  return sip->TransferCall(request);
}

// Directory contacts carry this buddy kind; their presence is never asked for.
constexpr int kDirectoryBuddyKind = 8;

}  // namespace

CContactsUIManager::CContactsUIManager() = default;
CContactsUIManager::~CContactsUIManager() = default;

bool CContactsUIManager::BlindTransferToNumber(const WCHAR* targetName,
                                               const tagContactPhoneNumber& entry) {
  return TransferActiveCall(tagCallTransferRequest::kBlind, targetName, entry);
}

bool CContactsUIManager::WarmTransferToNumber(const WCHAR* targetName,
                                              const tagContactPhoneNumber& entry) {
  return TransferActiveCall(tagCallTransferRequest::kWarm, targetName, entry);
}

bool CContactsUIManager::TransferToNumberVoicemail(const WCHAR* targetName,
                                                   const tagContactPhoneNumber& entry) {
  return TransferActiveCall(tagCallTransferRequest::kVoicemail, targetName, entry);
}

bool CContactsUIManager::IsPresenceExempt(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger && jid && *jid ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  return buddy && (buddy->IsListExcluded() || buddy->GetKindCode() == kDirectoryBuddyKind);
}

bool CContactsUIManager::IsSpecialContact(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger && jid && *jid ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  return buddy && (buddy->IsSpecialContact() || buddy->GetKindCode() == kDirectoryBuddyKind);
}
