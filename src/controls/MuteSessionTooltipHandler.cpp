// The mute button's tip: its delay, its text by kind, the link that turns it off for good,
// and hiding it once the mouse has left the button and the tip.

#include "controls/MuteSessionTooltipHandler.h"

#include "chat/services/ChatDataManager.h"
#include "controls/ResourceIds.h"
#include "duilib/ControlUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

bool MuteTipTurnedOff(const CChatDataManager& data, int unmute) {
  return (unmute ? data.GetUnmuteSessionTipNeverShow() : data.GetMuteSessionTipNeverShow()) != 0;
}

}  // namespace

CMuteSessionTooltipHandler::~CMuteSessionTooltipHandler() {
  // Both timers go first, so none fires into a handler being torn down.
  const bool checking = m_hideCheckTimer.IsRunning();
  m_showTimer.Stop();
  m_hideCheckTimer.Stop();
  // A tip of ours still showing points at a button that goes with its owner; a tip another
  // owner showed since is not ours to close.
  if (!checking) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CNewTooltipWnd* tip = container ? container->GetSharedTooltip() : nullptr;
  if (tip && tip->IsShownFor(this)) container->HideNewTooltip();
}

void CMuteSessionTooltipHandler::Request(DuiLib::CControlUI* anchor, int alternative, int unmute) {
  CChatDataManager* data = GetChatDataManager();
  if (!data || !anchor || MuteTipTurnedOff(*data, unmute)) return;
  m_showTimer.Start(kShowDelayMs, this, false);
  m_anchor = anchor;
  m_alternative = alternative;
  m_unmute = unmute;
  m_hovering = 1;
}

void CMuteSessionTooltipHandler::OnAnchorLeft() {
  m_showTimer.Stop();
  m_anchor = nullptr;
  m_hovering = 0;
}

void CMuteSessionTooltipHandler::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_hideCheckTimer) CheckHide();
  else if (timer == &m_showTimer) ShowTip();
}

void CMuteSessionTooltipHandler::CheckHide() {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CNewTooltipWnd* tip = container ? container->GetSharedTooltip() : nullptr;
  HWND hwnd = tip ? tip->GetHWND() : nullptr;
  // No tip showing (none was shown, or its link closed it), or another owner's tip took the
  // shared window: nothing of ours is left to hide.
  if (!hwnd || !IsWindow(hwnd) || !IsWindowVisible(hwnd) || !tip->IsShownFor(this)) {
    m_hideCheckTimer.Stop();
    return;
  }
  POINT cursor{};
  RECT rc{};
  GetCursorPos(&cursor);
  GetWindowRect(hwnd, &rc);
  const bool overTip =
      cursor.x >= rc.left && cursor.x < rc.right && cursor.y >= rc.top && cursor.y < rc.bottom;
  if (overTip || m_hovering) return;
  m_hideCheckTimer.Stop();
  container->HideNewTooltip();
}

void CMuteSessionTooltipHandler::ShowTip() {
  m_showTimer.Stop();
  CChatDataManager* data = GetChatDataManager();
  if (!m_anchor || !data) return;
  // The flag may have been set meanwhile, by another row's tip.
  if (!MuteTipTurnedOff(*data, m_unmute)) {
    Vrel::CStringW text;
    if (m_unmute) {
      text = module_res::Text(controls_res::kStringUnmuteSessionTip);
      text += u"\n";
    } else {
      text = module_res::Text(m_alternative ? controls_res::kStringMuteChannelTip
                                            : controls_res::kStringMuteSessionTip);
    }
    Vrel::CStringW link = u"\n";
    link += module_res::Text(controls_res::kStringMuteTipNeverShow);
    if (CYLWndContainer* container = CYLWndContainer::GetInstance())
      container->ShowNewTooltip(m_anchor, text, kTipMaxWidth, kTipGap, true, link, this, false);
  }
  m_anchor = nullptr;
  m_hideCheckTimer.Start(kHideCheckMs, this, true);
}

void CMuteSessionTooltipHandler::OnLinkClicked() {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return;
  if (m_unmute) data->SetUnmuteSessionTipNeverShow();
  else data->SetMuteSessionTipNeverShow();
}

void CMuteSessionTooltipHandler::OnFocusLost(HWND) {}
