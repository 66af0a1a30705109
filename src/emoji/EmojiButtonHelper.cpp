#include "emoji/EmojiButtonHelper.h"

#include "duilib/UIlib.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

CEmojiButtonHelper::CEmojiButtonHelper() : m_timerSink(this, &CEmojiButtonHelper::OnTimer) {}

CEmojiButtonHelper::~CEmojiButtonHelper() {
  SetEmojiButton(nullptr);
  if (m_bPickerShown) {
    // Detached first: the picker's closing must not call into a helper that is going.
    m_bPickerShown = 0;
    CEmojiSelectWnd* picker = CYLWndContainer::GetInstance()->GetEmojiSelectWnd();
    if (picker && picker->GetSink() == this) {
      picker->DetachSink(this);
      picker->HidePopup();
    }
  }
  m_hoverTimer.Stop();
  m_clickTimer.Stop();
}

void CEmojiButtonHelper::SetEmojiButton(DuiLib::CControlUI* button) {
  if (m_pEmojiButton)
    m_pEmojiButton->OnNotify -= DuiLib::MakeDelegate(this, &CEmojiButtonHelper::OnButtonNotify);
  m_pEmojiButton = button;
  if (m_pEmojiButton)
    m_pEmojiButton->OnNotify += DuiLib::MakeDelegate(this, &CEmojiButtonHelper::OnButtonNotify);
}

void CEmojiButtonHelper::ShowEmojiSelectWnd(bool show) {
  if (!m_pEmojiButton) return;
  DuiLib::CPaintManagerUI* manager = m_pEmojiButton->GetManager();
  if (!manager) return;
  HWND owner = manager->GetPaintWindow();
  if (!owner || !::IsWindow(owner)) return;
  m_hoverTimer.Stop();
  m_clickTimer.Stop();
  if (!show) {
    CYLWndContainer::GetInstance()->HideEmojiSelectWnd();
    return;
  }
  RECT rc = m_pEmojiButton->GetPos();
  ::MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  m_bPickerShown = 1;
  CYLWndContainer::GetInstance()->ShowEmojiSelectWnd(manager, this, rc, m_nPickerMode,
                                                     m_bStaysOpen, m_bActivate);
  OnEmojiSelectWndShown();
}

void CEmojiButtonHelper::OnEmojiSelectWndClosed() {
  m_bPickerShown = 0;
  if (m_pfnClosed) m_pfnClosed(m_pClosedContext);
}

// Only the reactions' helper swaps the picker for its quick picker.
void CEmojiButtonHelper::OnCollapse() {}

void CEmojiButtonHelper::StopPickerHideTimer() {
  if (CEmojiSelectWnd* picker = CYLWndContainer::GetInstance()->GetEmojiSelectWnd())
    picker->StopAutoCloseTimer();
}

void CEmojiButtonHelper::StartPickerHideTimer() {
  if (CEmojiSelectWnd* picker = CYLWndContainer::GetInstance()->GetEmojiSelectWnd())
    picker->StartAutoCloseTimer();
}

bool CEmojiButtonHelper::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pEmojiButton || msg->pSender != m_pEmojiButton) return true;
  if (msg->sType == DUI_MSGTYPE_MOUSEENTER) {
    if (m_bStaysOpen) return true;
    m_hoverTimer.Start(kHoverOpenMs, &m_timerSink, false);
    StopPickerHideTimer();
  } else if (msg->sType == DUI_MSGTYPE_MOUSELEAVE) {
    if (m_bStaysOpen) return true;
    m_hoverTimer.Stop();
    StartPickerHideTimer();
  } else if (msg->sType == DUI_MSGTYPE_CLICK) {
    m_clickTimer.Start(kClickOpenMs, &m_timerSink, false);
    StopPickerHideTimer();
  }
  return true;
}

void CEmojiButtonHelper::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_hoverTimer && timer != &m_clickTimer) return;
  timer->Stop();
  ShowEmojiSelectWnd(true);
}
