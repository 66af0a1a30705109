#pragma once
// The SIP-call plug-in manager's face: calls through the SIP-call plug-in.

class ptui_sipcall_plugin_manager {
 public:
  virtual ~ptui_sipcall_plugin_manager() = default;
};
