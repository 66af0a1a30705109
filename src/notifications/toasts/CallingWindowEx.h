#pragma once
// The window of an incoming call or meeting invitation: the caller's avatar, the callers'
// names, a line about the invitation and two buttons, accept and decline. Every invitation
// of the same call merges into one window. The window tells the app module which button the
// user chose and, when it closes, tells the call services how the call ended
// (kNotifyRingingCallTaken, kNotifyRingingCallDropped or kNotifyRingingCallEnded). Nobody
// answering for 60 s closes it as timed out. It hears the call services'
// kNotifyRingingCallAccepted (another call was accepted) and kNotifyRingingCallClosed (this
// call was declined or ended), and kNotifyBuddyInfoRefreshed (a contact's details arrived,
// its picture among them).
//
// The window deletes itself when destroyed; the toaster's stack holds a plain pointer that the
// window takes out at its WM_DESTROY, so the stack never holds a destroyed window.

#include <vector>

#include "duilib/UIlib.h"
#include "host/IncomingCallRecords.h"
#include "module/NotificationCenter.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace Skarn {
class CNewAvatarUI;
}  // namespace Skarn

class CCallingWindowEx final : public Skarn::CKUIWindowBaseImpl, public INotifcationHandler {
 public:
  static constexpr UINT_PTR kTimeoutTimerId = 0;
  static constexpr UINT kTimeoutMs = 60000;
  // Close codes (the wParam of WM_CLOSE): the window's own 0 to 2; the call services also
  // close it with 3 and 4 (nothing is sent) and 6 (the call ended:
  // kNotifyRingingCallEnded).
  enum CloseCode {
    kCloseDeclined = 0,
    kCloseAccepted = 1,
    kCloseTimedOut = 2,
    kCloseCanceled = 3,
    kCloseMissed = 4,
    kCloseEnded = 6,
  };
  // The topic shows at most this many units before "...".
  static constexpr int kTopicMaxUnits = 64;
  // The information line that does not fit the label's width takes two lines.
  static constexpr int kInfoTwoLineHeight = 40;

  // The window's styles: a top-most popup with a caption, in the taskbar; a tool window
  // when it has no owner.
  static constexpr DWORD kCallingWindowStyle = 0x86C80000;
  static constexpr DWORD kCallingExStyleOwned = 0x00040108;
  static constexpr DWORD kCallingExStyleAlone = 0x00040188;

  // A new window owned by `owner` (none for null), not shown yet; null when the window could
  // not be made (nothing is left behind then).
  static CCallingWindowEx* CreateCallingWindow(HWND owner);

  // Merges an invitation into the window: the record replaces the kept one, its caller name
  // and meeting join the lists when new, the texts are updated and the 60 s wait starts
  // again. Nothing for a null record or before the window exists.
  void SetCallInfo(const IncomingCallInfo* call);
  void UpdateCallInfo();
  // Posts WM_CLOSE with the code and remembers it as the window's own, so only this code is
  // acted on as such when the message arrives; a close from anyone else counts as declined.
  void PostClose(int code);

  const IncomingCallInfo& GetCallInfo() const { return m_call; }
  ULONGLONG GetCallKey() const { return m_call.callKey; }
  const std::vector<Vrel::CStringW>& GetCallerNames() const { return m_callerNames; }

  // INotifcationHandler
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // The content's notifications (the buttons).
  void OnNotify(DuiLib::TNotifyUI& msg) override;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"TKToasterWndHelper"; }
  UINT GetSkinRes() override;
  void InitWindow() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnDefaultCancel() override;
  void OnFinalMessage(HWND hWnd) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 private:
  // What the labels and the accept button show, which only tests read back; empty before
  // the window exists.
  Vrel::CStringW GetNamesText() const;
  Vrel::CStringW GetInfoText() const;
  Vrel::CStringW GetAcceptText() const;
  friend class CToasterTestApi;

  void Accept();
  void Decline();
  // The WM_CLOSE handling before the default one destroys the window.
  void OnCloseMessage(WPARAM code);
  void ReportCallAction(int code);
  void UpdateAvatar(const Vrel::CStringW& names);
  void OnBuddyInfoRefreshed(const Vrel::CStringW& jid);
  void RestartTimeout();
  void ForgetControls();

  CCallingWindowEx();
  ~CCallingWindowEx() override;

  IncomingCallInfo m_call;
  std::vector<Vrel::CStringW> m_callerNames;
  std::vector<IncomingMeetingEntry> m_meetings;
  // The close codes this window posted and has not heard back yet (bit per code 0 to 31).
  DWORD m_postedCloseCodes = 0;
  bool m_closing = false;
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CLabelUI* m_pNames = nullptr;
  DuiLib::CLabelUI* m_pInfo = nullptr;
  DuiLib::CButtonUI* m_pAccept = nullptr;
  DuiLib::CButtonUI* m_pDecline = nullptr;
  HICON m_hIcon = nullptr;
  // The information label's height in the layout, for a line that fits.
  int m_infoHeight = 0;
  // Set while the window is being made, so a failed creation knows whether it deleted the
  // object already.
  bool* m_pDeletedFlag = nullptr;
};
