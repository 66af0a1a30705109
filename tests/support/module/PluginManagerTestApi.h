#pragma once
// Test access to the plug-in manager: puts a test double in place of the SIP-call plug-in
// manager that the phone subsystem will create.

#include "module/ptui_plugin_manager_impl.h"

class PluginManagerTestApi {
 public:
  // Installs `sipcall` (which the plug-in manager then owns and deletes, unless it is
  // replaced again first) and answers the one that was there. Null for a manager of
  // another kind.
  static ptui_sipcall_plugin_manager* ReplaceSipcallPluginManager(
      ptui_plugin_manager* plugins, ptui_sipcall_plugin_manager* sipcall) {
    auto* impl = dynamic_cast<ptui_plugin_manager_impl*>(plugins);
    if (!impl) return nullptr;
    ptui_sipcall_plugin_manager* old = impl->m_pSipcallPluginManager;
    impl->m_pSipcallPluginManager = sipcall;
    return old;
  }
};
