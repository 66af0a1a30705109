#include "chat/messages/ChatMsgController.h"

#include "chat/IPTUIChatManager.h"
#include "chat/threads/MessageLastReplyableItemOptions.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Time.h"

#include <new>

namespace {

// Page times are whole seconds since 1970 on the module's clock.
LONGLONG ChatMsgNowSeconds() { return Vrel::Time::ToTimeT(Vrel::Time::Now()); }

}  // namespace

CChatMsgController::CChatMsgController(CPTUIControllerBase* owner, UINT controllerId)
    : CPTUIPageController(owner, controllerId), m_pDataModel(new CPTUIDataModelBase()) {
  m_syncRequest.SetRetryEnabled(true);
  RegisterNotifications();
}

CChatMsgController::~CChatMsgController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_syncRequest.Cancel();
}

CChatMsgPanel* CChatMsgController::MakePanel(DuiLib::CPaintManagerUI* pManager) {
  return new (std::nothrow) CChatMsgPanel(pManager, this);
}

DuiLib::CControlUI* CChatMsgController::CreateControl(LPCTSTR) { return nullptr; }

DuiLib::CControlUI* CChatMsgController::CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) {
  return nullptr;
}

CPTUIControllerBase* CChatMsgController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

int CChatMsgController::StartScreenCapture(bool, const Vrel::CStringW&, int) { return 0; }
void CChatMsgController::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) {
  CPTUIPageController::OnUIEvent(code, value1, value2, result);
}
void CChatMsgController::RestoreLayeredWindow() {}
bool CChatMsgController::GetMessageListRect(RECT&) { return false; }
void CChatMsgController::ShowPanelRoot() {}
DuiLib::CControlUI* CChatMsgController::FindOwnMessageItem(DuiLib::CControlUI*, Vrel::CStringW&,
                                                           POINT) {
  return nullptr;
}
Vrel::CStringW CChatMsgController::GetMessageIdOfControl(DuiLib::CControlUI*) {
  return Vrel::CStringW();
}
void CChatMsgController::RegisterNotifications() {}
void CChatMsgController::OnNotify(UINT, WPARAM, LPARAM) {}
void CChatMsgController::OnSyncResult(const ns_kavo_messager::tagMsgLoadParam& query,
                                      const ns_kavo_messager::tagMsgLoadResult& result, int failed,
                                      CChatSyncThreadRequest* request) {
  OnGetThreadData(query, result, failed, request);
}
void CChatMsgController::OnNavigationKey(UINT, const Vrel::CStringW&, const Vrel::CStringW&) {}
CMessageItemBase* CChatMsgController::FindMessageItem(const WCHAR*) { return nullptr; }
void CChatMsgController::Reload() {}
CMessageLastReplyableItemOptions* CChatMsgController::GetLastReplyableItemOptions() {
  return nullptr;
}
int CChatMsgController::TrimMessages(int) { return 1; }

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
