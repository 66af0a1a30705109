// The phone manager's part in a contact's profile: the region a buddy's numbers are written
// for, the written form of a number, and the phone system's numbers of a buddy.
#include <string>
#include <string_view>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "phone/PhoneUIManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"

namespace {

ns_kavo_messager::IMessengerBuddy* PhoneProfileBuddy(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || !jid || !*jid) return nullptr;
  return messenger->GetBuddyWithJid(jid, 0, 0);
}

bool PhoneProfileIsNorthAmerican(std::u16string_view region) {
  if (region.size() != 2) return false;
  const auto up = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
  const char16_t a = up(region[0]), b = up(region[1]);
  return (a == u'U' && b == u'S') || (a == u'C' && b == u'A');
}

}  // namespace

std::u16string CPhoneUIManager::GetRegionCode(const WCHAR* jid) {
  ns_kavo_messager::IMessengerBuddy* buddy = PhoneProfileBuddy(jid);
  const WCHAR* region = buddy ? buddy->GetRegionCode() : nullptr;
  return region ? std::u16string(region) : std::u16string();
}

void CPhoneUIManager::FormatPhoneNumber(std::u16string& out, const WCHAR* number,
                                        const WCHAR* regionCode, int /*flag*/) {
  out = number ? number : u"";
  if (!PhoneProfileIsNorthAmerican(regionCode ? regionCode : u"") || out.size() != 10) return;
  for (char16_t c : out)
    if (c < u'0' || c > u'9') return;
  out = u"(" + out.substr(0, 3) + u") " + out.substr(3, 3) + u"-" + out.substr(6);
}

bool CPhoneUIManager::GetExtensionAndDirectNumbers(const WCHAR* jid, std::u16string& extension,
                                                   std::vector<std::u16string>& directNumbers) {
  extension.clear();
  directNumbers.clear();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (!sip || !sip->IsSipCallAvailable()) return false;
  ns_kavo_messager::IMessengerBuddy* buddy = PhoneProfileBuddy(jid);
  if (!buddy || !sip->IsExtensionNumberMode()) return false;
  if (buddy->IsExtensionNumberShown() && buddy->GetExtensionNumber())
    extension = buddy->GetExtensionNumber();
  buddy->GetDirectNumbers(directNumbers);
  return true;
}

bool CPhoneUIManager::GetInternalNumber(const WCHAR* jid, std::u16string& number) {
  number.clear();
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (!sip || !sip->IsSipCallAvailable()) return false;
  ns_kavo_messager::IMessengerBuddy* buddy = PhoneProfileBuddy(jid);
  if (!buddy || sip->IsExtensionNumberMode() || !sip->IsInternalNumberMode()) return false;
  const WCHAR* own = buddy->GetPhoneNumber();
  if ((!own || !*own) && buddy->GetInternalNumber()) number = buddy->GetInternalNumber();
  return true;
}
