#pragma once
// The SIP-call plug-in manager's face: calls through the SIP-call plug-in. Only the
// operations the module calls so far are declared here; each passes its event to the plug-in.

#include <string>
#include <vector>

#include "phone/PhoneNumberRecord.h"
#include "win32/WinTypes.h"

struct tagQueueOptOutItem;

// What the plug-in needs to hand the active call over to another party.
struct tagCallTransferRequest {
  // How the call goes over: blind, straight to the target's voicemail, or after the user
  // has spoken to the target first.
  enum Kind { kBlind = 0, kVoicemail = 1, kWarm = 2 };

  std::u16string activeCallId;
  std::u16string number;
  std::u16string targetName;
  int transferKind = kWarm;
  int numberKind = 0;
};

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
  // The id of the call in progress; empty when there is none.
  virtual std::u16string GetActiveCallId() = 0;
  // Asks the plug-in to transfer the call the request names; true when it took the request.
  virtual bool TransferCall(const tagCallTransferRequest& request) = 0;
  // The idle query: 1 while no plug-in is loaded or ready, otherwise the plug-in's own
  // answer; 0 means a SIP call is active. Without a plug-in: 1.
  virtual int QueryIdle() { return 1; }
  // The quit check: non-zero when calls keep the client open. Without a plug-in: 0.
  virtual int QueryQuit() { return 0; }

  // What the rest of the module asks of the plug-in; each passes on to the loaded plug-in
  // and, while none is loaded, does nothing and answers 0.
  // Non-zero while the plug-in runs.
  virtual int IsSipCallAvailable() { return 0; }
  // Non-zero while a plug-in is loaded (running or not).
  virtual int IsPluginLoaded() { return 0; }
  // The two calling capabilities the phone service grants the user (dialling numbers found
  // in text needs one of them); the plug-in answers for the phone service.
  virtual bool HasCallingCapabilityA() { return false; }
  virtual bool HasCallingCapabilityB() { return false; }
  // Dials the number through the plug-in with the name it shows for the call; nonzero when
  // the plug-in took the call.
  virtual int CallNumber(const WCHAR* /*number*/, const WCHAR* /*displayName*/) { return 0; }
  // The plug-in's own command for a phone number found in a message, and whether it offers
  // one; without a plug-in none, and running it does nothing.
  virtual bool HasNumberAction() { return false; }
  virtual void RunNumberAction(const WCHAR* /*text*/, int /*kind*/, const WCHAR* /*detail*/,
                               const WCHAR* /*number*/) {}
  // The plug-in's cloud phone system and phone integration, and their settings resyncs.
  virtual int IsCloudPbxAvailable() { return 0; }
  virtual int IsIntegrationAvailable() { return 0; }
  virtual void ResyncCloudPbxSettings() {}
  virtual void ResyncIntegrationSettings() {}
  // The applications the plug-in may dial through, as the conference's text.
  virtual void SetAutoDialApps(const WCHAR* /*text*/) {}
  // Reports the plug-in's diagnostics with the conference's text.
  virtual void ReportDiagnostics(const WCHAR* /*text*/) {}
  // The location permission (kind, reserved, allowed).
  virtual void SetLocationPermission(int /*kind*/, int /*reserved*/, bool /*allowed*/) {}
  // Opens the plug-in's management of emergency addresses.
  virtual void OpenAddressManagement() {}
  // The app module's relays to the plug-in, with two, five and three values; each answers
  // the plug-in's result.
  virtual LRESULT RelayPair(WPARAM /*a*/, LPARAM /*b*/) { return 0; }
  virtual LRESULT RelayFive(WPARAM /*a*/, WPARAM /*b*/, WPARAM /*c*/, LPARAM /*d*/, LPARAM /*e*/) {
    return 0;
  }
  virtual LRESULT RelayTriple(WPARAM /*a*/, WPARAM /*b*/, LPARAM /*c*/) { return 0; }

  // The search manager's buddy search answered (request id, result); nothing without a
  // plug-in.
  virtual void OnSearchResult(const WCHAR* /*requestId*/, INT_PTR /*result*/) {}

  // The meetings the home page shows were reloaded: the plug-in refreshes its own view of
  // them; nothing without a plug-in.
  virtual void RefreshPlugin() {}

  // A phone shortcut fired: 259 end, 260 accept, 261 decline, 262 mute, 263 hold the call.
  virtual void HandleShortcut(WORD /*id*/) {}

  // What the main window asks and tells; without a plug-in each answers 0 or false and does
  // nothing.
  // The phone tab's unread total, and its four values: a flag (1: show a dot when the total
  // is 0) and three counts.
  virtual int GetUnreadTotal() { return 0; }
  // The number to call for a session and its kind; false (and no number) when it has none.
  virtual bool GetNumberForSession(std::u16string& number, const WCHAR* /*sessionId*/, int& kind) {
    number.clear();
    kind = 0;
    return false;
  }
  virtual void GetUnreadDetail(int& flag, int& first, int& second, int& third) {
    flag = first = second = third = 0;
  }
  // The plug-in's count that a docked-out chat window's taskbar badge adds to the chat
  // counts, with four values of the plug-in's own; without a plug-in 0 and all four 0.
  virtual int GetBadgeCount(int& first, int& second, int& third, int& fourth) {
    first = second = third = fourth = 0;
    return 0;
  }
  // True while the plug-in prepares its phone page (the main window keeps page 3 stored).
  virtual bool IsPagePreparing() { return false; }
  // The plug-in's state query of the page hooks, for a kind (the phone page asks kind 0).
  virtual int GetPluginState(int /*kind*/) { return 0; }
  // The main window shows or hides its search detail view, or its popup mask, on page 3.
  virtual void OnSearchDetailShown(bool /*shown*/) {}
  virtual void OnPopupMaskShown(bool /*shown*/) {}
  // The Windows session was locked.
  virtual void OnSessionLocked() {}
  // The user clicked the call top bar: show the call.
  virtual void ShowCall() {}
  // The chat text scale changed; the plug-in's page follows it.
  virtual void ApplyChatScale() {}
  // The text the copy hot key copied, from the phone manager.
  virtual void HandleCopiedText(const WCHAR* /*text*/) {}
  // Every message of the main window, from the plug-in manager's window hook.
  virtual void OnMainWindowMessage(HWND /*hwnd*/, UINT /*message*/, WPARAM /*wParam*/,
                                   LPARAM /*lParam*/) {}

  // The plug-in's answer to a call-queue opt-out request (kind, the queue records, error):
  // handed unchanged to the main menu; nothing without the main menu controller.
  virtual void OnQueueOptOutResult(int kind, const std::vector<tagQueueOptOutItem>* items,
                                   int error);

  // The session menus: a contact's phone numbers and the name the plug-in knows for a
  // number; without a plug-in none and empty.
  virtual void GetPhoneNumbers(const WCHAR* /*contactId*/,
                               std::vector<tagPhoneNumberRecord>& numbers) {
    numbers.clear();
  }
  virtual std::u16string GetNameForNumber(const WCHAR* /*number*/) { return {}; }

  // The toasts' actions: the call state (tested for 0 before starting a meeting; 1 without
  // a ready plug-in) and an SMS session opened by id (flag, two texts as the caller passes
  // them; 0 without a ready plug-in).
  virtual int QueryCallState() { return 1; }
  virtual int OpenSmsSession(const WCHAR* /*sessionId*/, int /*flag*/, const WCHAR* /*textA*/,
                             const WCHAR* /*textB*/) {
    return 0;
  }
  // The incoming-call window: the plug-in's call option (0 without a ready plug-in), which
  // with the call state chooses the window's texts.
  virtual int QueryCallOption() { return 0; }

  // Which numbers of a contact the phone system gives: extensions with direct numbers, or
  // internal numbers. True only while a ready plug-in reports that mode; false without one.
  virtual bool IsExtensionNumberMode() { return false; }
  virtual bool IsInternalNumberMode() { return false; }
};
