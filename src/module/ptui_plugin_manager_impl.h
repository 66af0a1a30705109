/*
 * Passes start values and main-window messages on to the SIP-call plug-in manager it holds, and
 * drops them while there is none.
 */
#pragma once
// The plug-in manager; owned by the manager registry.

#include "module/ptui_plugin_manager.h"

class ptui_plugin_manager_impl : public ptui_plugin_manager {
 public:
  ptui_plugin_manager_impl();
  ~ptui_plugin_manager_impl() override;

  ptui_sipcall_plugin_manager* GetSipcallPluginManager() override;
  void ForwardInitModuleEx(WPARAM value1, WPARAM value2, WPARAM value3, WPARAM value4) override;
  void OnMainWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  // The destructor deletes the held manager, so a copy would delete it a second time.
  ptui_plugin_manager_impl(const ptui_plugin_manager_impl&) = delete;
  ptui_plugin_manager_impl& operator=(const ptui_plugin_manager_impl&) = delete;

 private:
  friend class PluginManagerTestApi;

  ptui_sipcall_plugin_manager* m_pSipcallPluginManager = nullptr;
};
