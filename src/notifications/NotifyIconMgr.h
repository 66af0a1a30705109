#pragma once
// The client's one icon in the notification area. A hidden tool window receives the icon's
// mouse callbacks and the messages other parts of the client send to the tray; the manager
// shows the normal or the new-message icon with a tooltip, flashes between them, and puts
// the icon back when the shell fails or restarts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "duilib/WindowImplHdpi.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/WinShell.h"
#include "win32/WinTypes.h"

class CNotifyIconMgr : public DuiLib::CWindowImplHdpi<CNotifyIconMgr>,
                       public Vrel::CTimerProc,
                       public INotifcationHandler {
 public:
  static constexpr UINT kIconNormal = 4014;
  static constexpr UINT kIconNewMessage = 4016;
  static constexpr UINT kIconCallbackMessage = 0x8027;
  static constexpr UINT kRestoreMainWindowMessage = 0x8001;
  static constexpr UINT kSignOutMessage = 0x8002;
  static constexpr UINT kQuitFromJumpListMessage = 0x8003;
  static constexpr UINT kMandatoryUpdateMessage = 0xB6B9;

  DECLARE_WND_CLASS(u"TK_PT_7A0561B8-97F2-4985-84A9-8740781062D1")

  CNotifyIconMgr();
  ~CNotifyIconMgr() override;

  // Creates the tray window and, when it exists, shows the normal icon with its tooltip.
  void Create();
  // Stops flashing, removes the icon, destroys the loaded icons and destroys the window.
  void Destroy();

  bool SetIcon(UINT iconId);
  void RemoveIcon();
  void StartFlash(const std::vector<UINT>& sequence);
  void StopFlash();
  // Takes effect with the next icon change.
  void SetTooltip(const WCHAR* text);
  void LoadTrayIcon(UINT iconId);
  void UnloadTrayIcon(UINT iconId);

  // 0 while no icon is in the notification area.
  UINT GetCurrentIcon() const { return m_currentIcon; }
  HWND GetTrayHwnd() const { return m_hWnd; }

  // Vrel::CTimerProc
  void OnTimer(Vrel::CTimerID* timer) override;

  // INotifcationHandler
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  BEGIN_MSG_MAP(CNotifyIconMgr)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    MESSAGE_HANDLER(WM_CLOSE, OnClose)
    MESSAGE_HANDLER(kIconCallbackMessage, OnIconCallback)
    MESSAGE_HANDLER(kRestoreMainWindowMessage, OnRestoreMainWindow)
    MESSAGE_HANDLER(kSignOutMessage, OnSignOutRequest)
    MESSAGE_HANDLER(kQuitFromJumpListMessage, OnQuitFromJumpList)
    MESSAGE_HANDLER(kMandatoryUpdateMessage, OnMandatoryUpdate)
    MESSAGE_HANDLER(WM_QUERYENDSESSION, OnQueryEndSession)
    MESSAGE_HANDLER(WM_ENDSESSION, OnEndSession)
    MESSAGE_HANDLER(m_taskbarCreatedMessage, OnTaskbarCreated)
  END_MSG_MAP()

 protected:
  void OnDpiChanged(int newDpi, int oldDpi) override;

 private:
  friend class CNotifyIconMgrTestApi;
  class CallbackRelay;

  LRESULT OnDestroy(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnClose(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnIconCallback(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnRestoreMainWindow(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEndSession(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSignOutRequest(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnQuitFromJumpList(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMandatoryUpdate(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnQueryEndSession(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // kNotifyMessageArrived: flashes for a new chat message the user would not see otherwise.
  void OnMessageArrived(const ns_kavo_messager::tagStringTriple* record);
  LRESULT OnTaskbarCreated(UINT msg, WPARAM wParam, LPARAM lParam, BOOL& handled);

  // The icon callback, run from the UI-thread task runner after the shell's call returned.
  void HandleIconCallback(WPARAM wParam, LPARAM lParam);
  bool CreateTrayWindow();
  void RestoreMainWindow();
  void OnFlashTick();
  void FillRecord(UINT iconId);
  // A failed add waits before its delete; any later change of the icon does that delete
  // first, so the shell never sees the two out of order.
  void FinishPendingDelete();
  void DeleteAfterFailedAdd();

  std::map<UINT, HICON> m_icons;
  std::vector<UINT> m_flashSequence;
  UINT m_currentIcon = 0;
  NOTIFYICONDATAW m_record = {};
  std::u16string m_tooltip;
  Vrel::CTimerID m_flashTimer;
  UINT m_flashCycles = 0;
  UINT m_pendingIcon = 0;
  Vrel::CTimerID m_retryTimer;
  bool m_flashing = false;

  Vrel::CTimerID m_deleteWaitTimer;
  UINT m_taskbarCreatedMessage = 0;
  // Lets a queued icon callback find out that the manager is gone before it runs.
  std::shared_ptr<CNotifyIconMgr*> m_self;
};
