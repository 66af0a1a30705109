#include "module/ptui_plugin_manager_impl.h"

#include "phone/ptui_sipcall_plugin_manager.h"

// The SIP-call plug-in manager, with the library holder it loads the plug-in through, is
// created here once the phone subsystem has it; until then there is no plug-in to start and
// every caller sees null.
ptui_plugin_manager_impl::ptui_plugin_manager_impl() = default;

ptui_plugin_manager_impl::~ptui_plugin_manager_impl() {
  delete m_pSipcallPluginManager;
  m_pSipcallPluginManager = nullptr;
}

ptui_sipcall_plugin_manager* ptui_plugin_manager_impl::GetSipcallPluginManager() {
  return m_pSipcallPluginManager;
}

void ptui_plugin_manager_impl::ForwardInitModuleEx(WPARAM, WPARAM, WPARAM, WPARAM) {
  // No plug-in controller can exist without the SIP-call plug-in manager.
}
