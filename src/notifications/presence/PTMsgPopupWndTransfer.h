#pragma once
// The tip manager's one action sink while the user is signed in: it places and announces the
// tips, hides them while the main window sits in the tray, and keeps the availability alert
// tips (sink kind 1, keyed by the contact's JID) up to date: "available now" while the
// contact is available, else the minutes since they stopped being, rewritten every minute.

#include <cstdint>
#include <map>

#include "controls/TipXWndMgr.h"
#include "module/NotificationCenter.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CPTMsgPopupWndTransfer final : public INotifcationHandler, public INewTipXWndMgrActionSink {
 public:
  // The window timer on an away tip, and how far its count goes.
  static constexpr UINT_PTR kMinuteTimerId = 1002;
  static constexpr UINT kMinuteMs = 60000;
  static constexpr uint32_t kMaxMinutes = 1440;
  static constexpr int kAvailabilitySinkKind = 1;

  static CPTMsgPopupWndTransfer* GetInstance();
  CPTMsgPopupWndTransfer();
  ~CPTMsgPopupWndTransfer();
  CPTMsgPopupWndTransfer(const CPTMsgPopupWndTransfer&) = delete;
  CPTMsgPopupWndTransfer& operator=(const CPTMsgPopupWndTransfer&) = delete;

  // At sign-in: on the hub, the tip manager's sink, both maps empty. At sign-out the reverse.
  void Attach();
  void Detach();
  void ClearMaps();

  // INotifcationHandler
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // INewTipXWndMgrActionSink
  void OnTipPrepared(CAutoCloseTooltipWithXWnd* tip) override;
  int ShowPendingTip(CNewTipXWndMgr* manager, TipRequest* request) override;
  void GetTipZOrder(CAutoCloseTooltipWithXWnd* tip, HWND* insertAfter, UINT* flags) override;
  void OnTipText(const Vrel::CString& text) override;
  void OnTipDestroyed(CAutoCloseTooltipWithXWnd* tip) override;

  // Sets the tip's content for the contact's availability; with changesOnly, only when it
  // changed since the last look.
  void RefreshAvailability(CAutoCloseTooltipWithXWnd* tip, bool changesOnly);

 private:
  friend class CPTMsgPopupWndTransferTestApi;
  // The away tips' minute counts and availabilities, which only tests read back.
  const std::map<CAutoCloseTooltipWithXWnd*, uint32_t>& GetMinutesMap() const { return m_minutes; }
  const std::map<CAutoCloseTooltipWithXWnd*, int>& GetAvailabilityMap() const {
    return m_available;
  }

  static void CALLBACK OnMinuteTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD tick);
  void OnMinutePassed(HWND hwnd);
  void SetAwayContent(CAutoCloseTooltipWithXWnd* tip, const Vrel::CStringW& name);
  void OnPresenceChanged(const WCHAR* jid);
  void OnAlertClosedElsewhere(const WCHAR* jid, const void* sender);

  std::map<CAutoCloseTooltipWithXWnd*, uint32_t> m_minutes;
  std::map<CAutoCloseTooltipWithXWnd*, int> m_available;
};
