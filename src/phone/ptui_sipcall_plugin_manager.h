#pragma once
// The SIP-call plug-in manager's face: calls through the SIP-call plug-in. Only the
// operations the module calls so far are declared here; each passes its event to the plug-in.

#include "win32/WinTypes.h"

class ptui_sipcall_plugin_manager {
 public:
  virtual ~ptui_sipcall_plugin_manager() = default;
  // A buddy's data changed; the plug-in refreshes what it shows of that buddy.
  virtual void OnBuddyChanged(const WCHAR* jid) = 0;
  // A buddy search by type answered (request id, result).
  virtual void OnBuddySearchResult(const WCHAR* requestId, int result) = 0;
  // A buddy search by phone number answered (request id, result).
  virtual void OnPhoneSearchResult(const WCHAR* requestId, int result) = 0;
  // The main window's layout is built: its handle, the layout's root, the layout number and
  // the paint manager, for the plug-in's controller when one is loaded.
  virtual void InitModuleEx(WPARAM value1, WPARAM value2, WPARAM value3, WPARAM value4) = 0;
};
