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

// The SIP-call plug-in manager knows whether the plug-in's controller is loaded; without
// that manager no controller can exist.
void ptui_plugin_manager_impl::ForwardInitModuleEx(WPARAM value1, WPARAM value2, WPARAM value3,
                                                   WPARAM value4) {
  if (m_pSipcallPluginManager)
    m_pSipcallPluginManager->InitModuleEx(value1, value2, value3, value4);
}

// As above: only the SIP-call plug-in manager can have a plug-in that watches the window.
void ptui_plugin_manager_impl::OnMainWindowMessage(HWND hwnd, UINT message, WPARAM wParam,
                                                   LPARAM lParam) {
  if (m_pSipcallPluginManager)
    m_pSipcallPluginManager->OnMainWindowMessage(hwnd, message, wParam, lParam);
}
