#include "chat/messages/ChatMsgController.h"

#include "chat/IPTUIChatManager.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Time.h"

namespace {

// Page times are whole seconds since 1970 on the module's clock.
LONGLONG ChatMsgNowSeconds() { return Vrel::Time::ToTimeT(Vrel::Time::Now()); }

}  // namespace

CChatMsgController::CChatMsgController(CPTUIControllerBase* owner, UINT controllerId)
    : CPTUIPageController(owner, controllerId) {}

CChatMsgController::~CChatMsgController() = default;

CPTUIViewBase* CChatMsgController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  if (!m_pPaintManager) m_pPaintManager = pManager;
  return CPTUIPageController::CreateView(pManager);
}

void CChatMsgController::ArmFirstLoadTimer(UINT ms) { m_firstLoadTimer.Start(ms, this, false); }

// ---- the session and the page's visibility ----

void CChatMsgController::SetSessionId(const WCHAR* sessionId) {
  m_strSessionId = sessionId ? sessionId : u"";
  if (!m_strSessionId.IsEmpty()) m_bNewChatMode = false;
}

void CChatMsgController::OnActivate() {
  if (!m_pPanel || !GetPTUIChatDataManager() || m_strSessionId.IsEmpty()) return;
  if (m_bFirstActivationPending) {
    m_bFirstActivationPending = false;
    // A second activation before the first load ran must not push the load back.
    if (!IsFirstLoadTimerArmed()) ArmFirstLoadTimer(kFirstLoadDelayMs);
  }
  m_activateTime = ChatMsgNowSeconds();
}

void CChatMsgController::OnDeactivate() { m_deactivateTime = ChatMsgNowSeconds(); }

bool CChatMsgController::IsChatManagersCurrentSession() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || m_strSessionId.IsEmpty()) return false;
  return chat->GetCurrentSessionId().CompareNoCase(m_strSessionId) == 0;
}

// The page being looked at counts as seen up to now; a hidden one as seen when it was hidden.
LONGLONG CChatMsgController::GetLastViewTime() {
  return IsChatManagersCurrentSession() ? ChatMsgNowSeconds() : m_deactivateTime;
}

void CChatMsgController::OnDockStateChanged() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return;
  // The page moved between the chat tab and a window of its own; the tab goes on showing
  // its current session, so another session than this one is opened there again.
  const Vrel::CStringW current = chat->GetCurrentSessionId();
  if (!current.IsEmpty() && current.CompareNoCase(m_strSessionId) != 0)
    chat->OpenChatSession(current.GetString(), 0, 1);
  OnActivate();
}

HWND CChatMsgController::GetHostWindow() {
  return m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
}

// ---- the message list ----

int CChatMsgController::AddMessage(const ChatMessageInfo&) { return 0; }
int CChatMsgController::RemoveMessage(const WCHAR*) { return 0; }
int CChatMsgController::SetJumpTarget(const ChatMessageInfo&, int) { return 0; }
int CChatMsgController::ClearMessages() { return 0; }
void CChatMsgController::RequestRelayout(int) {}
int CChatMsgController::IsScrolledToBottom() { return 0; }
void CChatMsgController::ArmListTimer() {}

// ---- the compose box and the page's state ----

bool CChatMsgController::IsInputFocused() { return false; }
void CChatMsgController::SetInputText(const WCHAR*) {}
void CChatMsgController::SetPanelMode(int) {}
int CChatMsgController::MarkAllRead() { return 0; }
int CChatMsgController::SetTypingState(int) { return 0; }
int CChatMsgController::SetMeetingState(int, LONGLONG) { return 0; }
LONGLONG CChatMsgController::GetMeetingStateStamp() { return 0; }
int CChatMsgController::OnSessionChanged(int) { return 0; }

// ---- sending, mentions and the list's position ----

void CChatMsgController::SendTextMessage(const WCHAR*, const std::vector<UINT>&) {}
void CChatMsgController::UpdateEncryptionIcon() {}
void CChatMsgController::OnHostNotifyPair(WPARAM, LPARAM) {}
void CChatMsgController::UpdateAtList(const WCHAR*, IAtListWndSink*) {}
void CChatMsgController::ShowAtListFor(const WCHAR*, IAtListWndSink*) {}
void CChatMsgController::ScrollToLatest() {}

void CChatMsgController::OnTimer(Vrel::CTimerID*) {}
