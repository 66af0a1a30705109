#pragma once
// The small round badge over a file's icon that tells how its transfer stands: a download
// arrow, a turning ring while the file goes or comes, done, failed, paused, or nothing.
// Used by the file transfer row and by the file cards of text-and-files rows.

#include "duilib/ControlUI.h"
#include "skarn/TKImage.h"
#include "vadorar/TimerID.h"
#include "win32/WinTypes.h"

class CFileStatusIcon : public DuiLib::CControlUI, public Skarn::CTKImage, public Vrel::CTimerProc {
 public:
  // The shown state before any: none, and no transfer state is 18 or more.
  static constexpr int kNoState = 18;
  // The ring is repainted this often and makes one turn a second in 100 steps.
  static constexpr UINT kSpinnerPeriodMs = 40;

  CFileStatusIcon() = default;
  ~CFileStatusIcon() override = default;

  // Shows a transfer state (the file transfer row's codes); `hovered` matters only to a file
  // of an outside storage service (17). A state already shown is not applied again, except
  // 17, whose look follows the hover.
  void SetState(int state, bool hovered);
  int GetState() const { return m_nState; }

  void DoInit() override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // The ring's turn now, in degrees: 3.6 for every whole 10 ms since it started, modulo a turn.
  double SpinnerAngle() const;
  bool IsSpinning() const { return m_spinnerTimer.IsRunning(); }

 private:
  // False for a state that shows nothing of its own (12, 14 to 16).
  bool ApplyState(int state, bool hovered);
  void ShowBadge(LPCWSTR image);
  void HideBadge();
  void StartSpinner();
  void StopSpinner();

  Vrel::CTimerID m_spinnerTimer;
  ULONGLONG m_spinnerStart = 0;  // 0 while no ring turns
  int m_nState = kNoState;
};
