#include "emoji/EmojiReactionButtonHelper.h"

#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "emoji/reactions/EmojiReactionSelectWindow.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

CEmojiReactionSelectWindow* ReactionHelperPicker() {
  return CYLWndContainer::GetInstance()->GetEmojiReactionSelectWindow();
}

}  // namespace

CEmojiReactionButtonHelper::CEmojiReactionButtonHelper()
    : m_reactionTimerSink(this, &CEmojiReactionButtonHelper::OnReactionTimer) {}

CEmojiReactionButtonHelper::~CEmojiReactionButtonHelper() {
  StopReactionTimers();
  SetReactionButton(nullptr);
  // Whoever opened the picker for this sink, it must never call it again.
  CYLWndContainer::GetInstance()->ForgetEmojiReactionSelectSink(this);
  m_quickPickerShown = 0;
}

void CEmojiReactionButtonHelper::SetReactionButton(DuiLib::CControlUI* button) {
  if (m_pReactionButton)
    m_pReactionButton->OnNotify -=
        DuiLib::MakeDelegate(this, &CEmojiReactionButtonHelper::OnReactionButtonNotify);
  m_pReactionButton = button;
  if (m_pReactionButton)
    m_pReactionButton->OnNotify +=
        DuiLib::MakeDelegate(this, &CEmojiReactionButtonHelper::OnReactionButtonNotify);
}

void CEmojiReactionButtonHelper::StopReactionTimers() {
  m_reactionHoverTimer.Stop();
  m_reactionClickTimer.Stop();
}

void CEmojiReactionButtonHelper::ShowReactionSelectWnd(bool show) {
  DuiLib::CPaintManagerUI* manager = m_pReactionButton ? m_pReactionButton->GetManager() : nullptr;
  HWND owner = manager ? manager->GetPaintWindow() : nullptr;
  if (!owner || !::IsWindow(owner)) return;
  StopReactionTimers();
  if (!show) {
    if (CEmojiReactionSelectWindow* picker = ReactionHelperPicker()) picker->HidePopup();
    return;
  }
  RECT anchor = m_pReactionButton->GetPos();
  ::MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&anchor), 2);
  m_quickPickerShown = 1;
  CYLWndContainer::GetInstance()->ShowEmojiReactionSelectWindow(manager, this, anchor);
  OnReactionSelectWndShown();
}

bool CEmojiReactionButtonHelper::OnReactionButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pReactionButton || msg->pSender != m_pReactionButton) return true;
  CEmojiReactionSelectWindow* picker = ReactionHelperPicker();
  if (msg->sType == DUI_MSGTYPE_MOUSEENTER) {
    m_reactionHoverTimer.Start(kReactionHoverDelayMs, &m_reactionTimerSink, false);
    if (picker) picker->StopHideTimer();
  } else if (msg->sType == DUI_MSGTYPE_MOUSELEAVE) {
    m_reactionHoverTimer.Stop();
    if (picker) picker->StartHideTimer();
  } else if (msg->sType == DUI_MSGTYPE_CLICK) {
    m_reactionClickTimer.Start(kReactionClickDelayMs, &m_reactionTimerSink, false);
    if (picker) picker->StopHideTimer();
  }
  return true;
}

void CEmojiReactionButtonHelper::OnReactionTimer(Vrel::CTimerID* timer) {
  if (timer != &m_reactionHoverTimer && timer != &m_reactionClickTimer) return;
  ShowReactionSelectWnd(true);
}

void CEmojiReactionButtonHelper::OnReactionEmojiSelected(const Vrel::CStringW&) {}

void CEmojiReactionButtonHelper::OnReactionSelectWndClosed() { m_quickPickerShown = 0; }

bool CEmojiReactionButtonHelper::IsReactionEmojiSelected(const Vrel::CStringW&) { return false; }

void CEmojiReactionButtonHelper::OnReactionSelectWndShown() {}

// The full emoji picker takes the quick picker's place until the emoji picker exists in the
// module; then the button moves over to it.
void CEmojiReactionButtonHelper::OnMoreEmojiClicked() {
  m_switching = 1;
  ShowReactionSelectWnd(false);
  m_switching = 0;
}
