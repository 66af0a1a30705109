#pragma once
// What the message panel keeps of its timers, for tests: the texts the timed buttons show,
// the count button's timer as the new-messages tip starts it, and the read report that waits
// for the seen timer.

#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/Delegate.h"
#include "duilib/NotifyUI.h"

class MessagePanelTimersTestApi {
 public:
  static void SetButtonTexts(CChatMsgPanel& panel, const WCHAR* up, const WCHAR* down,
                             const WCHAR* tip) {
    panel.m_strUpJumpText = up;
    panel.m_strDownJumpText = down;
    panel.m_strNewMsgTipText = tip;
  }
  static void StartNewMsgTipTimer(CChatMsgPanel& panel) {
    panel.m_timerShowNewMsgTip.Stop();
    panel.m_timerShowNewMsgTip.Start(CChatMsgPanel::kShowButtonDelayMs, &panel, false);
  }
  static void SetSeenPending(CChatMsgPanel& panel) { panel.m_bSeenPending = 1; }
  static bool IsSeenPending(const CChatMsgPanel& panel) { return panel.m_bSeenPending != 0; }
  static bool IsMarkSeenTimerRunning(const CChatMsgPanel& panel) {
    return panel.m_timerMarkSeen.IsRunning();
  }
};

namespace pt::test {

// Counts the panel's control timers of one id as they fire, while it lives. Heard after the
// panel's own handling of the "timer" notification, a counter of a one-shot timer also tells
// whether that handling left the timer set (and stops it then).
class PanelTimerCounter {
 public:
  PanelTimerCounter(CChatMsgPanel* panel, UINT id, bool oneShot)
      : m_panel(panel), m_id(id), m_oneShot(oneShot) {
    Events() += DuiLib::MakeDelegate(this, &PanelTimerCounter::OnNotify);
  }
  ~PanelTimerCounter() { Events() -= DuiLib::MakeDelegate(this, &PanelTimerCounter::OnNotify); }
  PanelTimerCounter(const PanelTimerCounter&) = delete;
  PanelTimerCounter& operator=(const PanelTimerCounter&) = delete;

  int fired = 0;
  bool stillSet = false;

 private:
  // The panel's own OnNotify handler hides the control's event source of that name.
  DuiLib::CEventSource& Events() { return static_cast<DuiLib::CControlUI*>(m_panel)->OnNotify; }
  bool OnNotify(void* param) {
    auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
    if (!msg || msg->sType != u"timer" || msg->wParam != m_id) return true;
    ++fired;
    if (m_oneShot) stillSet = m_panel->KillPanelTimer(m_id) || stillSet;
    return true;
  }

  CChatMsgPanel* m_panel;
  UINT m_id;
  bool m_oneShot;
};

}  // namespace pt::test
