#pragma once
// The tip over a message that can no longer be shown: a small shadowed popup above the
// pointed-at item, saying older messages are gone, with a link to the help page. The
// window container makes it hidden and arms its show timer; it places and shows itself
// when that fires, and closes when the pointer leaves it or its auto-close timer fires.

#include <memory>

#include "duilib/UIlib.h"
#include "mainframe/ShadowImpl.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class OutdatedMessagesTipsWndTestApi;

class COutdatedMessagesTipsWnd : public Skarn::CKUIWindowBaseImpl,
                                 public CShadowImpl<COutdatedMessagesTipsWnd>,
                                 public Vrel::CTimerProc {
 public:
  static constexpr UINT kShowDelayMs = 500;
  static constexpr UINT kAutoCloseMs = 500;

  COutdatedMessagesTipsWnd() = default;
  ~COutdatedMessagesTipsWnd() override;

  void SetKeyboardFlag(int keyboard) { m_nKeyboard = keyboard; }

 private:
  int GetKeyboardFlag() const { return m_nKeyboard; }

 public:
  // Screen pixels of the item the tip stands over.
  void SetAnchorPoint(POINT pt) { m_ptAnchor = pt; }

 private:
  POINT GetAnchorPoint() const { return m_ptAnchor; }

 public:
  void RestartShowTimer();
  // The pointer left what asked for the tip before it appeared: it does not appear.
  void StopShowTimer() { m_showTimer.Stop(); }
  void RestartAutoCloseTimer();
  void StopAutoCloseTimer();

 private:
  const Vrel::CTimerID& GetShowTimer() const { return m_showTimer; }
  const Vrel::CTimerID& GetAutoCloseTimer() const { return m_autoCloseTimer; }
  DuiLib::CLabelUI* GetTextControl() const { return m_pText; }

 public:
  // CShadowImpl: the tip's own shadow picture.
  LPCWSTR GetShadowImage(RECT* corners, RECT* margins) override;
  // Vrel::CTimerProc: the show and auto-close timers.
  void OnTimer(Vrel::CTimerID* timer) override;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"TKCOutdatedMessagesTipsWndClass"; }
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;

 private:
  friend class OutdatedMessagesTipsWndTestApi;

  void PlaceAndShow();
  void TrackPointer();
  void OpenHelpLink();
  void RunPendingLaunch(WPARAM request, LPARAM show);

  DuiLib::CLabelUI* m_pText = nullptr;
  POINT m_ptAnchor = {0, 0};
  Vrel::CTimerID m_showTimer;
  Vrel::CTimerID m_autoCloseTimer;
  int m_nKeyboard = 0;
  bool m_bTracking = false;
  // The address of a link click, kept until its asynchronous shell request runs.
  std::unique_ptr<Vrel::CStringW> m_pPendingLaunch;
};
