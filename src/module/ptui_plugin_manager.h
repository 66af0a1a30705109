#pragma once
// The plug-in manager: owns the SIP-call plug-in manager.

#include "win32/WinTypes.h"

class ptui_sipcall_plugin_manager;

class ptui_plugin_manager {
 public:
  virtual ~ptui_plugin_manager() = default;
  // Null when there is no SIP-call plug-in manager.
  virtual ptui_sipcall_plugin_manager* GetSipcallPluginManager() = 0;
  // Hands the values, the main window's handle first, to the plug-in's controller when one
  // is loaded; otherwise nothing.
  virtual void ForwardInitModuleEx(WPARAM value1, WPARAM value2, WPARAM value3, WPARAM value4) = 0;
  // The window hook (role name): sees every message of the main window, after the main
  // window's controller; hands it to the SIP-call plug-in when one is loaded, else nothing.
  virtual void OnMainWindowMessage(HWND /*hwnd*/, UINT /*message*/, WPARAM /*wParam*/,
                                   LPARAM /*lParam*/) {}
};
