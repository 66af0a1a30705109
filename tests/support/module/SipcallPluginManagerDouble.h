#pragma once
// A SIP-call plug-in manager double that records the transfers and the main window's calls it
// is asked for, and a scope that installs one in the plug-in manager in place of the phone
// subsystem's.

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
  // When set, each transfer also appends "transfer" here, and each call of the main window's
  // list below its line, to order them among other events.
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

  // The main window's questions: what the double answers (by default no plug-in runs, no
  // count, no call), and what it was told, one line each in order: "OnSearchDetailShown 1",
  // "OnPopupMaskShown 0", "OnSessionLocked", "ShowCall", "ApplyChatScale",
  // "HandleCopiedText <text>", "GetPluginState <kind>". Window messages go to
  // windowMessages only, as (window, message).
  int sipCallAvailable = 0;
  int unreadTotal = 0;
  int unreadFlag = 0;
  int unreadCounts[3] = {0, 0, 0};
  bool pagePreparing = false;
  int pluginState = 0;
  std::vector<std::string> calls;
  struct WindowMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<WindowMessage> windowMessages;

  int IsSipCallAvailable() override { return sipCallAvailable; }
  // The incoming-call window's two questions.
  int callState = 1;
  int callOption = 0;
  int QueryCallState() override { return callState; }
  int QueryCallOption() override { return callOption; }
  // The first calling capability, and the numbers dialled, each noted "CallNumber <number>".
  bool callingCapabilityA = false;
  bool HasCallingCapabilityA() override { return callingCapabilityA; }
  int CallNumber(const WCHAR* number, const WCHAR*) override {
    Note("CallNumber " + pt::Utf16ToUtf8(number ? number : u""));
    return 1;
  }
  // The plug-in's number command, noted "RunNumberAction <kind> <number>".
  bool numberAction = true;
  bool HasNumberAction() override { return numberAction; }
  void RunNumberAction(const WCHAR*, int kind, const WCHAR*, const WCHAR* number) override {
    Note("RunNumberAction " + std::to_string(kind) + " " + pt::Utf16ToUtf8(number ? number : u""));
  }
  int GetUnreadTotal() override { return unreadTotal; }
  void GetUnreadDetail(int& flag, int& first, int& second, int& third) override {
    flag = unreadFlag;
    first = unreadCounts[0];
    second = unreadCounts[1];
    third = unreadCounts[2];
  }
  bool IsPagePreparing() override { return pagePreparing; }
  int GetPluginState(int kind) override {
    Note("GetPluginState " + std::to_string(kind));
    return pluginState;
  }
  void OnSearchDetailShown(bool shown) override {
    Note(shown ? "OnSearchDetailShown 1" : "OnSearchDetailShown 0");
  }
  void OnPopupMaskShown(bool shown) override {
    Note(shown ? "OnPopupMaskShown 1" : "OnPopupMaskShown 0");
  }
  void OnSessionLocked() override { Note("OnSessionLocked"); }
  void ShowCall() override { Note("ShowCall"); }
  void ApplyChatScale() override { Note("ApplyChatScale"); }
  void HandleCopiedText(const WCHAR* text) override {
    Note("HandleCopiedText " + pt::Utf16ToUtf8(text ? text : u""));
  }
  void OnMainWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
    windowMessages.push_back({hwnd, message, wParam, lParam});
  }

  // The session menus: the numbers every contact has (in order) and the name of a number.
  std::vector<tagPhoneNumberRecord> phoneNumbers;
  std::u16string nameForNumber;
  void GetPhoneNumbers(const WCHAR*, std::vector<tagPhoneNumberRecord>& numbers) override {
    numbers = phoneNumbers;
  }
  std::u16string GetNameForNumber(const WCHAR*) override { return nameForNumber; }

 private:
  void Note(std::string call) {
    if (events) events->push_back(call);
    calls.push_back(std::move(call));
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
