#pragma once
// Focus notices: a short text shown for about five seconds in a small topmost window centred
// on an anchor window, without taking the focus (the new interface scale after a shortcut,
// for one). One notice shows at a time; later ones wait in a queue when asked to; each is
// read to screen readers; the window closes when nothing is left to show.

#include <deque>
#include <memory>

#include "notifications/presence/IFocusNotificationMgrSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

class CPTFocusNotificationWnd;

class CPTFocusNotificationMgr final : public Vrel::CTimerProc, public IFocusNotificationMgrSink {
 public:
  static constexpr UINT kCheckMs = 300;
  static constexpr DWORD kMinShowMs = 5000;

  static CPTFocusNotificationMgr* GetInstance();
  CPTFocusNotificationMgr();
  ~CPTFocusNotificationMgr();
  CPTFocusNotificationMgr(const CPTFocusNotificationMgr&) = delete;
  CPTFocusNotificationMgr& operator=(const CPTFocusNotificationMgr&) = delete;

  // Idle: shows the text at once. Active: queues it when asked, else replaces the shown one.
  void ShowNotification(const Vrel::CStringW& text, bool queue, HWND anchor, int widthMode);
  // No window, no timer, nothing queued.
  void GoIdle();

  // Vrel::CTimerProc: the 300 ms check.
  void OnTimer(Vrel::CTimerID* timer) override;

  // IFocusNotificationMgrSink
  void OnFocusNotificationCloseClicked(CPTFocusNotificationWnd* wnd) override;
  void OnFocusNotificationClicked(CPTFocusNotificationWnd* wnd) override;
  void OnFocusNotificationWndDestroyed(CPTFocusNotificationWnd* wnd) override;

 private:
  // Whether a notice shows, how many wait and the window, which only tests read back.
  bool IsActive() const { return m_bActive; }
  size_t GetQueuedCount() const { return m_queue.size(); }
  CPTFocusNotificationWnd* GetNoticeWnd() const { return m_pWnd; }
  friend class FocusNotificationMgrTestApi;

  struct Entry {
    Vrel::CStringW text;
    HWND anchor = nullptr;
    int widthMode = 0;
  };
  void ShowTextNow(const Vrel::CStringW& text, HWND anchor, int widthMode);
  bool ShowNextQueued();
  void Dismiss();
  void PlaceOnAnchor(HWND anchor);

  CPTFocusNotificationWnd* m_pWnd = nullptr;  // deletes itself with its window
  bool m_bActive = false;
  Vrel::CTimerID m_timer;
  DWORD m_shownAt = 0;
  std::deque<std::unique_ptr<Entry>> m_queue;
};
