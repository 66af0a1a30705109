#pragma once
// A SIP-call plug-in manager double that records the transfers it is asked for, and a scope
// that installs one in the plug-in manager in place of the phone subsystem's.

#include <string>
#include <vector>

#include "module/ModuleAccessors.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "support/module/PluginManagerTestApi.h"
#include "win32/Utf.h"

namespace pt::test {

// A request as one line: "call id | number | target name | transfer kind | number kind".
inline std::string Describe(const tagCallTransferRequest& r) {
  return pt::Utf16ToUtf8(r.activeCallId) + " | " + pt::Utf16ToUtf8(r.number) + " | " +
         pt::Utf16ToUtf8(r.targetName) + " | " + std::to_string(r.transferKind) + " | " +
         std::to_string(r.numberKind);
}

class CSipcallPluginManagerDouble : public ptui_sipcall_plugin_manager {
 public:
  // What the double answers: the call in progress (empty: none) and a transfer's result.
  std::u16string activeCallId = u"call-7";
  bool transferAnswer = true;
  // The idle query's and the quit check's answers: by default no call is active.
  int idleAnswer = 1;
  int quitAnswer = 0;
  std::vector<tagCallTransferRequest> requests;
  // When set, each transfer also appends "transfer" here, to order it among other events.
  std::vector<std::string>* events = nullptr;

  void OnBuddyChanged(const WCHAR*) override {}
  void OnBuddySearchResult(const WCHAR*, int) override {}
  void OnPhoneSearchResult(const WCHAR*, int) override {}
  void InitModuleEx(WPARAM, WPARAM, WPARAM, WPARAM) override {}
  std::u16string GetActiveCallId() override { return activeCallId; }
  bool TransferCall(const tagCallTransferRequest& request) override {
    requests.push_back(request);
    if (events) events->push_back("transfer");
    return transferAnswer;
  }
  int QueryIdle() override { return idleAnswer; }
  int QueryQuit() override { return quitAnswer; }

  // The search manager's buddy-search answers it heard, as "request id|result".
  std::vector<std::string> searchResults;
  void OnSearchResult(const WCHAR* requestId, INT_PTR result) override {
    searchResults.push_back(pt::Utf16ToUtf8(requestId ? requestId : u"") + "|" +
                            std::to_string(result));
  }
};

// Installs the double for the scope's life (the module must be running); then puts back
// what was there and deletes the double.
class ScopedSipcallPluginManager {
 public:
  ScopedSipcallPluginManager()
      : m_plugins(GetPTUIPluginManager()),
        m_old(PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, &double_)) {}
  ~ScopedSipcallPluginManager() {
    if (m_plugins && GetPTUIPluginManager() == m_plugins)
      PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, m_old);
  }
  CSipcallPluginManagerDouble& operator*() { return double_; }
  CSipcallPluginManagerDouble* operator->() { return &double_; }

  ScopedSipcallPluginManager(const ScopedSipcallPluginManager&) = delete;
  ScopedSipcallPluginManager& operator=(const ScopedSipcallPluginManager&) = delete;

 private:
  CSipcallPluginManagerDouble double_;
  ptui_plugin_manager* m_plugins;
  ptui_sipcall_plugin_manager* m_old;
};

}  // namespace pt::test
