/*
 * Answers phone requests by passing them to the SIP-call plug-in, and takes buddies' numbers and
 * names from the messenger. The plug-in, messenger and session service are fetched anew on each
 * call and never stored, so each may be absent at any time. A request that lacks what it needs
 * ends quietly with an empty or zero result. The two call methods first look up the number through
 * this class's own getters, then dial.
 */
#include "phone/PhoneUIManager.h"

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "phone/ptui_sipcall_plugin_manager.h"

#include <string_view>

CPhoneUIManager::CPhoneUIManager() = default;
CPhoneUIManager::~CPhoneUIManager() = default;

void CPhoneUIManager::HandlePhoneShortcut(WORD id) {
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager()) sip->HandleShortcut(id);
}

void CPhoneUIManager::HandleCopiedText(const WCHAR* text) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // The plug-in must be available as well as present, and null text reaches it as an empty string.
  if (sip && sip->IsSipCallAvailable()) sip->HandleCopiedText(text ? text : u"");
}

void CPhoneUIManager::GetNumberForSession(std::u16string& number, const WCHAR* sessionId,
                                          int& kind) {
  // Both outputs are reset first, so the caller never sees old values when the plug-in or the
  // session id is missing.
  number.clear();
  kind = 0;
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (sip && sessionId) sip->GetNumberForSession(number, sessionId, kind);
}

bool CPhoneUIManager::CanCall() {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  return sip && sip->IsSipCallAvailable() != 0;
}

void CPhoneUIManager::CallSession(const WCHAR* sessionId) {
  std::u16string number;
  int kind = 0;
  GetNumberForSession(number, sessionId, kind);
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // A null session id leaves the number empty and so ends here, before the id is used for the
  // name.
  if (number.empty() || !sip) return;
  // The name is only an addition: without the session service it stays empty and the call still
  // goes out.
  Vrel::CStringW name;
  if (ISessionService* service = GetSessionService())
    service->GetSessionDisplayName(sessionId, name, 0);
  sip->CallNumber(number.c_str(), name.GetString());
}

void CPhoneUIManager::GetBuddyPhoneNumber(std::u16string& number, const WCHAR* jid, int& flag) {
  number.clear();
  flag = 0;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  // A buddy's number is given only while a plug-in exists to dial it. A non-null self also proves
  // the messenger is there, which the lookup below relies on.
  if (!GetSipcallPluginManager() || !self || !jid || !*jid) return;
  // The user's own id gives no number, so CallBuddy cannot dial the user.
  if (std::u16string_view(self->GetJid() ? self->GetJid() : u"") == jid) return;
  ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(jid, 0, 0);
  if (buddy && buddy->GetPhoneNumber()) number = buddy->GetPhoneNumber();
}

int CPhoneUIManager::CallBuddy(const WCHAR* jid) {
  std::u16string number;
  int flag = 0;
  // This also screens the id: a null, empty or own one leaves the number empty, and the method
  // returns 0.
  GetBuddyPhoneNumber(number, jid, flag);
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (number.empty() || !sip) return 0;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
  // A buddy without a screen name is still called, with an empty name.
  const WCHAR* name = buddy && buddy->GetScreenName() ? buddy->GetScreenName() : u"";
  return sip->CallNumber(number.c_str(), name);
}

void CPhoneUIManager::GetPhoneNumbers(const WCHAR* contactId,
                                      std::vector<tagPhoneNumberRecord>& numbers) {
  // The list is emptied first, so without a plug-in or a contact id the caller gets no numbers
  // rather than earlier ones.
  numbers.clear();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (sip && contactId && *contactId) sip->GetPhoneNumbers(contactId, numbers);
}

std::u16string CPhoneUIManager::GetNameForNumber(const WCHAR* number) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // A null or empty number is answered with an empty name without asking the plug-in.
  return sip && number && *number ? sip->GetNameForNumber(number) : std::u16string();
}
