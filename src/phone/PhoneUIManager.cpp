#include "phone/PhoneUIManager.h"

#include "module/ModuleAccessors.h"
#include "phone/ptui_sipcall_plugin_manager.h"

CPhoneUIManager::CPhoneUIManager() = default;
CPhoneUIManager::~CPhoneUIManager() = default;

void CPhoneUIManager::HandlePhoneShortcut(WORD id) {
  if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager()) sip->HandleShortcut(id);
}

void CPhoneUIManager::HandleCopiedText(const WCHAR* text) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (sip && sip->IsSipCallAvailable()) sip->HandleCopiedText(text ? text : u"");
}

void CPhoneUIManager::GetNumberForSession(std::u16string& number, const WCHAR* sessionId,
                                          int& kind) {
  number.clear();
  kind = 0;
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  if (sip && sessionId) sip->GetNumberForSession(number, sessionId, kind);
}
