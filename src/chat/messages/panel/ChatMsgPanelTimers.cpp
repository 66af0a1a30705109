// The panel's timers. Work on the list waits a little so that a burst of changes leads to one
// pass and buttons appear once the list has settled: common-library timers, each one-shot and
// stopped by its own handling, and control timers set through the panel's window.

#include "chat/messages/panel/ChatMsgPanel.h"

#include "chat/ResourceIds.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

namespace {

constexpr int kTimersEncryptionTipWidth = 180;

}  // namespace

// The timers are looked at in a fixed order; the first that matches is handled.
void CChatMsgPanel::OnTimer(Vrel::CTimerID* timer) {
  if (!timer) return;
  if (timer == &m_timerShowUnreadUp) {
    m_timerShowUnreadUp.Stop();
    ShowTimedButton(m_pBtnUnreadMsgUp, m_strUpJumpText);
  } else if (timer == &m_timerShowUnreadDown) {
    m_timerShowUnreadDown.Stop();
    ShowTimedButton(m_pBtnUnreadMsgDown, m_strDownJumpText);
  } else if (timer == &m_timerShowNewMsgTip) {
    m_timerShowNewMsgTip.Stop();
    ShowTimedButton(m_pBtnMarkAsUnread, m_strNewMsgTipText);
  } else if (timer == &m_timerEncryptedSendTip) {
    m_timerEncryptedSendTip.Stop();
    // The tip counts as shown even when the icon cannot show it now: it is offered once.
    if (CChatDataManager* data = GetChatDataManager()) data->MarkMixedMessageNoticeShown();
    ShowEncryptionIconTip();
  } else if (timer == &m_timerSessionEvent) {
    m_timerSessionEvent.Stop();
    ns_kavo_messager::tagSessionNotifyParam param;
    param.sessionId = m_strSessionId.GetString();
    SendHub<kNotifySessionNotice>(0, &param);
  } else if (timer == &m_timerJumpButtons) {
    m_timerJumpButtons.Stop();
    UpdateJumpButtons();
  } else if (timer == &m_timerUnreadCounts) {
    m_timerUnreadCounts.Stop();
    UpdateUnreadJumpButtons();
  } else if (timer == &m_timerRefreshHint) {
    m_timerRefreshHint.Stop();
    RefreshNewMessageHint(false);
  } else if (timer == &m_timerMarkSeen) {
    m_timerMarkSeen.Stop();
    if (!m_bSeenPending) return;
    m_bSeenPending = 0;
    SendHub<kNotifyUnreadCountsChanged>(m_strSessionId.GetString(), 0);
  } else if (timer == &m_timerAtListPos) {
    m_timerAtListPos.Stop();
    MoveAtListToCaret();
  } else if (timer == &m_timerHighlight) {
    m_timerHighlight.Stop();
    OnHighlightTimer();
  }
}

void CChatMsgPanel::ShowTimedButton(DuiLib::CControlUI* button, const Vrel::CStringW& text) {
  if (!button) return;
  button->SetText(text.GetString());
  button->SetVisible(true);
  button->NeedParentUpdate();
  UpdateHintAbove();
  UpdateJumpButtons();
}

void CChatMsgPanel::OnPanelTimer(const DuiLib::TNotifyUI& msg) {
  if (msg.wParam == kFocusInputTimerId) {
    KillPanelTimer(kFocusInputTimerId);
    FocusInput(false);
  } else if (msg.wParam == kVisibleRangeTimerId) {
    KillPanelTimer(kVisibleRangeTimerId);
    OnListVisibleRangeChanged();
  }
}

// ---- the timers' starters ----

void CChatMsgPanel::RestartUnreadUpTimer() {
  m_timerShowUnreadUp.Stop();
  m_timerShowUnreadUp.Start(kShowButtonDelayMs, this, false);
}

void CChatMsgPanel::RestartUnreadDownTimer() {
  m_timerShowUnreadDown.Stop();
  m_timerShowUnreadDown.Start(kShowButtonDelayMs, this, false);
}

void CChatMsgPanel::SetSessionEventTimer(bool on) {
  m_timerSessionEvent.Stop();
  if (on) m_timerSessionEvent.Start(kSessionEventDelayMs, this, false);
}

// ---- what the timers do ----

void CChatMsgPanel::FocusInput(bool delayed) {
  if (delayed) {
    if (m_pPaintManager) SetPanelTimer(kFocusInputTimerId, kFocusInputDelayMs);
    return;
  }
  // On the new-chat page the recipients come first; the recipient box takes the focus once it
  // has an edit of its own, and until then the focus stays where it is.
  if (m_pAddToChatBox) return;
  if (m_pInput) m_pInput->SetFocus();
}

void CChatMsgPanel::ShowEncryptionIconTip() {
  ISessionService* service = GetSessionService();
  if (!m_pEncryptionIcon || !m_pEncryptionIcon->IsVisible() || !service ||
      m_strSessionId.IsEmpty() || !service->IsEncryptedSession(m_strSessionId.GetString()))
    return;
  const UINT text = service->GetGroupKind(m_strSessionId.GetString()) != 0
                        ? chat_res::kStringEncryptionIconTipGroup
                        : chat_res::kStringEncryptionIconTipChat;
  CYLWndContainer::GetInstance()->ShowNewTooltip(m_pEncryptionIcon, module_res::Text(text),
                                                 kTimersEncryptionTipWidth, 0, false,
                                                 Vrel::CStringW(), nullptr, true);
}

// The mention list follows the caret while it is shown; the list's popup does not move
// itself yet, so there is nothing to move.
void CChatMsgPanel::MoveAtListToCaret() {}
