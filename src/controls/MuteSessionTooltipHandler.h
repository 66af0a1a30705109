#pragma once
// The tip that explains the mute button of a chat's notification settings: after a short
// hover it shows the shared link tooltip, whose link turns that kind of tip (muting or
// unmuting) off for good, and hides it once the mouse has left both the button and the tip.

#include "controls/NewTooltipWnd.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib

class CMuteSessionTooltipHandler final : public Vrel::CTimerProc,
                                         public INewTooltipWndActionHandler {
 public:
  static constexpr UINT kShowDelayMs = 800;
  static constexpr UINT kHideCheckMs = 500;
  static constexpr int kTipMaxWidth = 315;
  static constexpr int kTipGap = -5;

  CMuteSessionTooltipHandler() = default;
  ~CMuteSessionTooltipHandler();
  CMuteSessionTooltipHandler(const CMuteSessionTooltipHandler&) = delete;
  CMuteSessionTooltipHandler& operator=(const CMuteSessionTooltipHandler&) = delete;

  // The mouse entered the button (anchor): the tip shows after the delay unless the user
  // turned this kind of tip off. `alternative` picks the channel's wording of the muting tip;
  // `unmute` asks for the tip about unmuting.
  void Request(DuiLib::CControlUI* anchor, int alternative, int unmute);
  // The mouse left the button: no tip comes, and one showing hides once the mouse is off it.
  void OnAnchorLeft();
  bool IsHovering() const { return m_hovering != 0; }

 private:
  friend class CMuteSessionTooltipHandlerTestApi;

  bool IsShowPending() const { return m_showTimer.IsRunning(); }

 public:
  void OnTimer(Vrel::CTimerID* timer) override;
  void OnLinkClicked() override;
  void OnFocusLost(HWND newFocus) override;

 private:
  void ShowTip();
  void CheckHide();

  Vrel::CTimerID m_showTimer;
  Vrel::CTimerID m_hideCheckTimer;
  int m_hovering = 0;
  int m_unmute = 0;
  int m_alternative = 0;
  DuiLib::CControlUI* m_anchor = nullptr;  // the hovered button, until the tip shows
};
