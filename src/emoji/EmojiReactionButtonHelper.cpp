#include "emoji/EmojiReactionButtonHelper.h"

#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "emoji/reactions/EmojiReactionSelectWindow.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

CEmojiReactionSelectWindow* ReactionHelperPicker() {
  return CYLWndContainer::GetInstance()->GetEmojiReactionSelectWindow();
}

}  // namespace

CEmojiReactionButtonHelper::CEmojiReactionButtonHelper()
    : m_reactionTimerSink(this, &CEmojiReactionButtonHelper::OnReactionTimer) {
  // The reactions' emoji picker: fewer tabs, open until closed, the list keeps the focus.
  m_nPickerMode = kPickerModeReaction;
  m_bStaysOpen = 1;
  m_bActivate = 0;
}

CEmojiReactionButtonHelper::~CEmojiReactionButtonHelper() {
  StopReactionTimers();
  SetReactionButton(nullptr);
  // Whoever opened a popup for this sink, the popup must never call it again.
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ForgetEmojiReactionSelectSink(this);
  CEmojiSelectWnd* picker = container->GetEmojiSelectWnd();
  if (picker && picker->GetSink() == static_cast<IEmojiSelectWndSink*>(this)) {
    picker->DetachSink(this);
    picker->HidePopup();
  }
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

// The button moves over to the emoji picker, which opens in its place.
void CEmojiReactionButtonHelper::OnMoreEmojiClicked() {
  m_switching = 1;
  DuiLib::CControlUI* button = m_pReactionButton;
  ShowReactionSelectWnd(false);
  SetEmojiButton(button);
  SetReactionButton(nullptr);
  ShowEmojiSelectWnd(true);
  m_switching = 0;
}

void CEmojiReactionButtonHelper::OnEmojiSelectWndClosed() {
  CEmojiButtonHelper::OnEmojiSelectWndClosed();
  DuiLib::CControlUI* button = GetEmojiButton();
  if (!button) return;
  SetReactionButton(button);
  SetEmojiButton(nullptr);
}

void CEmojiReactionButtonHelper::OnCollapse() {
  m_switching = 1;
  ShowEmojiSelectWnd(false);
  ShowReactionSelectWnd(true);
  m_switching = 0;
}
