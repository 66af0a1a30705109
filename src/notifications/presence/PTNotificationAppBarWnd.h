#pragma once
// A hidden, zero-size window registered with the shell as an application bar only to hear
// when a full-screen program opens or closes on its monitor: while a slide show runs, the
// chat data manager's full-screen flag is set (arriving messages raise no alert) and the
// toasts on screen go.

#include "skarn/KUIWindowBaseImpl.h"

class CPTNotificationAppBarWnd final : public Skarn::CKUIWindowBaseImpl {
 public:
  // The shell's callback for the bar.
  static constexpr UINT kAppBarCallbackMessage = 0x8028;

  CPTNotificationAppBarWnd();
  ~CPTNotificationAppBarWnd() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

  // A window of class "screenClass" exists and covers exactly its nearest monitor.
  static bool IsSlideShowRunning();

 private:
  void OnFullScreenApp(bool opened);
};

// The module-wide window object: created with the client's first windows by the window
// container, which also destroys and deletes it at shutdown.
CPTNotificationAppBarWnd*& NotificationAppBarWnd();

// Makes the window object when *wnd is null and, when it is not a window yet, a zero-size
// non-activating popup at the bottom of the stacking order, shown without activation and
// registered with the shell. 1 when the registration succeeds or the window already existed.
BOOL CreateNotificationAppBarWnd(CPTNotificationAppBarWnd** wnd);
