#pragma once
// The app module's main sink, implemented by the module and registered with
// IYLPTAppAPI::SetSink. Every operation has a body that does nothing and answers 0, so an
// implementer overrides only what it handles. Operations stand in slot order; slots whose
// role the module has no use for yet are kept as reserved operations so the order holds.
// Records passed by pointer are the app module's and valid during the call only.

#include <string>
#include <vector>

#include "host/IPTAppSink_KavoPresence.h"
#include "host/IYLPTAppSinkExt.h"
#include "win32/WinTypes.h"

// The folder of a local recording: the computer it was made on and the folder path.
struct OpenLocalRecordingFolderParam_s {
  const WCHAR* computerName = nullptr;
  const WCHAR* folderPath = nullptr;
};

// The data of an invitation request (code 0 of OnAppRequest): a text and three values,
// the last a code (99 closes the invitation window).
struct tagInvitationRequestData {
  const WCHAR* text = nullptr;
  int value1 = 0;
  int value2 = 0;
  int code = 0;
};

// One entry of the item list the app module reports with OnItemListUpdated: ten texts, four
// values, one more text and one more value. The list is the app module's and valid during
// the call only; a sink that keeps it copies every record whole.
struct tagAppItemRecord {
  std::u16string texts[10];
  int values[4] = {0, 0, 0, 0};
  std::u16string lastText;
  int lastValue = 0;
};
using AppItemList = std::vector<tagAppItemRecord>;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

class IYLPTAppSink : public IPTAppSink_KavoPresence, public IYLPTAppSinkExt {
 public:
  ~IYLPTAppSink() override = default;

  /*  1 */ virtual LRESULT ReservedOp01(WPARAM, LPARAM) { return 0; }
  /*  2 */ virtual LRESULT ReservedOp02(WPARAM, LPARAM) { return 0; }
  /*  3 */ virtual LRESULT ReservedOp03(WPARAM, LPARAM) { return 0; }
  /*  4 */ virtual LRESULT ReservedOp04(WPARAM, LPARAM) { return 0; }
  /*  5 */ virtual LRESULT ReservedOp05(WPARAM, LPARAM) { return 0; }
  /*  6 */ virtual LRESULT ReservedOp06(WPARAM, LPARAM) { return 0; }
  /*  7 */ virtual LRESULT ReservedOp07(WPARAM, LPARAM) { return 0; }
  /*  8 */ virtual LRESULT ReservedOp08(WPARAM, LPARAM) { return 0; }
  /*  9 */ virtual LRESULT ReservedOp09(WPARAM, LPARAM) { return 0; }
  /* 10 */ virtual LRESULT ReservedOp10(WPARAM, LPARAM) { return 0; }
  /* 11 */ virtual LRESULT ReservedOp11(WPARAM, LPARAM) { return 0; }
  /* 12 */ virtual LRESULT ReservedOp12(WPARAM, LPARAM) { return 0; }
  /* 13 */ virtual LRESULT ReservedOp13(WPARAM, LPARAM) { return 0; }
  /* 14 */ virtual void OnAppEvent(int event, LPARAM value) {}
  /* 15 */ virtual void OnAppDataEvent(int event, int reserved, void* data) {}
  /* 16 */ virtual void OnStateValue(int state, LPARAM value) {}
  /* 17 */ virtual void OnEntryResult(int code, const void* record) {}
  /* 18 */ virtual void OnAppRequest(int code, LPARAM param, void* data) {}
  /* 19 */ virtual void OnAppNotify(int code, LPARAM param, void* data) {}
  /* 20 */ virtual LRESULT ReservedOp20(WPARAM, LPARAM) { return 0; }
  /* 21 */ virtual LRESULT OnItemListUpdated(WPARAM reserved, WPARAM a, LPARAM b,
                                             const AppItemList& list) {
    return 0;
  }
  /* 22 */ virtual void OnAppSignal(LPARAM value) {}
  /* 23 */ virtual void OnRecordingItemId(WPARAM reserved, LONGLONG id) {}
  /* 24 */ virtual void OnConvertRecording(const char* path, LONGLONG ownerId) {}
  /* 25 */ virtual void OnInvitationContentReady(WPARAM reserved1, WPARAM reserved2,
                                                 const void* content, int ready) {}
  /* 26 */ virtual void OnOpenFolder(const WCHAR* path) {}
  /* 27 */ virtual void OnAppTripleEvent(LPARAM value, int a, int b, int c) {}
  /* 28 */ virtual void OnUpdateText(WPARAM reserved, const WCHAR* text) {}
  /* 29 */ virtual int OnProxyAuthRequired(const WCHAR* first, LPARAM value, const WCHAR* second) {
    return 0;
  }
  /* 30 */ virtual void OnSignInResult(int result) {}
  /* 31 */ virtual void OnAppStateNotice(LPARAM value) {}
  /* 32 */ virtual void OnSignedOut(LPARAM value) {}
  /* 33 */ virtual void OnConfMessage(int number, const void* data, int length) {}
  /* 34 */ virtual void ShowReportProblem(int kind, const WCHAR* text) {}
  /* 35 */ virtual void OnSignInProgress(LPARAM value) {}
  /* 36 */ virtual void ShowReportCrash() {}
  /* 37 */ virtual void OnPhoneValue(LPARAM value) {}
  /* 38 */ virtual void OnUpdateState(int kind, const char* text, int status) {}
  /* 39 */ virtual void OnSignInNotice(const WCHAR* first, LPARAM value, const WCHAR* second) {}
  /* 40 */ virtual void OnAccountNotice(LPARAM value) {}
  /* 41 */ virtual void OnAppStatePost(LPARAM value) {}
  /* 42 */ virtual int ShowMeetingPrompt(const void* meeting) { return 0; }
  /* 43 */ virtual LRESULT ReservedOp43(WPARAM, LPARAM) { return 0; }
  /* 44 */ virtual void ShowCaptcha(const void* data) {}
  /* 45 */ virtual void OnDirectShareState(int state) {}
  /* 46 */ virtual void OnSignInState(LPARAM value) {}
  /* 47 */ virtual void OnSignInAccount(const WCHAR* first, const WCHAR* second, LPARAM value,
                                        const WCHAR* third) {}
  /* 48 */ virtual void OnSignInString(const WCHAR* first, LPARAM value, const WCHAR* second) {}
  /* 49 */ virtual void OnSignInProgressRecord(const WCHAR* first, LPARAM a, LPARAM b,
                                               const WCHAR* second) {}
  /* 50 */ virtual void OnSignInResultRecord(const void* record) {}
  /* 51 */ virtual void OnSignInId(const WCHAR* id) {}
  /* 52 */ virtual void OnSignInIds(const WCHAR* second, const WCHAR* third, const WCHAR* fourth) {}
  /* 53 */ virtual LRESULT RelaySipcallPair(WPARAM a, LPARAM b) { return 0; }
  /* 54 */ virtual void OnSignInPair(WPARAM a, LPARAM b) {}
  /* 55 */ virtual LRESULT RelaySipcallFive(WPARAM a, WPARAM b, WPARAM c, LPARAM d, LPARAM e) {
    return 0;
  }
  /* 56 */ virtual LRESULT RelaySipcallTriple(WPARAM a, WPARAM b, LPARAM c) { return 0; }
  /* 57 */ virtual int OnDownloadFinished(LPARAM value, const WCHAR* path, LPARAM value2,
                                          const WCHAR* requestId, int result) {
    return 0;
  }
  /* 58 */ virtual LRESULT ReservedOp58(WPARAM, LPARAM) { return 0; }
  /* 59 */ virtual LRESULT ReservedOp59(WPARAM, LPARAM) { return 0; }
  /* 60 */ virtual LRESULT ReservedOp60(WPARAM, LPARAM) { return 0; }
  /* 61 */ virtual LRESULT ReservedOp61(WPARAM, LPARAM) { return 0; }
  /* 62 */ virtual LRESULT ReservedOp62(WPARAM, LPARAM) { return 0; }
  /* 63 */ virtual LRESULT ReservedOp63(WPARAM, LPARAM) { return 0; }
  /* 64 */ virtual LRESULT ReservedOp64(WPARAM, LPARAM) { return 0; }
  /* 65 */ virtual LRESULT ReservedOp65(WPARAM, LPARAM) { return 0; }
  /* 66 */ virtual LRESULT ReservedOp66(WPARAM, LPARAM) { return 0; }
  /* 67 */ virtual LRESULT ReservedOp67(WPARAM, LPARAM) { return 0; }
  /* 68 */ virtual void ShowPrivacyNotice(WPARAM a, LPARAM b) {}
  /* 69 */ virtual void ShowLoginDisclaimer(const void* texts) {}
  /* 70 */ virtual void ShowSignInPage() {}
  /* 71 */ virtual void OnSignInPageValue(LPARAM value) {}
  /* 72 */ virtual void OnSignInRecord(const void* record) {}
  /* 73 */ virtual void ShowJoinOption(const WCHAR* data, int withSecondButton, const WCHAR* name,
                                       const WCHAR* detail) {}
  /* 74 */ virtual void OnAccountPage(LPARAM value) {}
  /* 75 */ virtual void ResetAccountSignIn() {}
  /* 76 */ virtual void OnDomainChoice(const void* choice) {}
  /* 77 */ virtual void OpenLocalRecordingFolder(const OpenLocalRecordingFolderParam_s& param) {}
  /* 78 */ virtual void OnMainFrameEvent(LPARAM value) {}
  /* 79 */ virtual LRESULT ReservedOp79(WPARAM, LPARAM) { return 0; }
  /* 80 */ virtual void OnPendingMeetingResult(const void* result) {}
  /* 81 */ virtual void ShowAccountDialog() {}
  /* 82 */ virtual LRESULT ReservedOp82(WPARAM, LPARAM) { return 0; }
  /* 83 */ virtual LRESULT ReservedOp83(WPARAM, LPARAM) { return 0; }
  /* 84 */ virtual void ShowForceUpdate(const void* record) {}
  /* 85 */ virtual void OnDeviceChange(WPARAM a, LPARAM b) {}
  /* 86 */ virtual int QuerySipCallAvailable() { return 0; }
  /* 87 */ virtual const WCHAR* GetPresenceText(const WCHAR* buddyId, LPARAM kind) {
    return nullptr;
  }
  /* 88 */ virtual LRESULT ReservedOp88(WPARAM, LPARAM) { return 0; }
  /* 89 */ virtual LRESULT ReservedOp89(WPARAM, LPARAM) { return 0; }
  /* 90 */ virtual LRESULT ReservedOp90(WPARAM, LPARAM) { return 0; }
  /* 91 */ virtual LRESULT ReservedOp91(WPARAM, LPARAM) { return 0; }
  /* 92 */ virtual int GetMeetingState() { return 0; }
  /* 93 */ virtual int IsSipCallActive() { return 0; }
  /* 94 */ virtual int CanUseSipCall() { return 0; }

  // After the numbered block: the devices sign-out answer and the web-service result.
  virtual void OnSignOutAllDevicesResult(const WCHAR* text, int result) {}
  virtual void OnWebServiceResult(const WCHAR* requestId, LPARAM value, int code) {}
};

#pragma GCC diagnostic pop
