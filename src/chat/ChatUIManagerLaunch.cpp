// The chat manager's chats and calls asked for from outside the client: a link that opens
// the client reaches the app module, which keeps it as its pending launch request and reports
// it; the module frame stores what it asks for with the chat data manager and hands it here.
// Only the request the app module still holds is served, so a replaced one never acts.

#include "chat/ChatUIManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace {

// The layout the main window takes for a launched chat.
constexpr int kLaunchLayoutMode = 2;
// The messenger's add-contact mode that invites an address by e-mail.
constexpr int kAddContactByEmail = 1;

bool IsHeldLaunchRequest(const Vrel::CStringW& requestId, int kind) {
  IYLPTAppAPI* app = GetPTAppAPI();
  Vrel::CStringW heldId;
  int heldKind = 0;
  return app && app->GetPendingLaunchRequest(heldId, heldKind) &&
         heldId.CompareNoCase(requestId) == 0 && heldKind == kind;
}

}  // namespace

// The launch-failure window and the add-contact-by-e-mail window come with the window
// container's chat windows: until then a request that would show one of them ends there.
void CChatUIManager::HandleLaunchChatRequest() {
  if (!m_pDataManager) return;
  ChatLaunchRecord record;
  if (!m_pDataManager->TakeLaunchRecord(record)) return;
  if (!IsHeldLaunchRequest(record.requestId, record.kind)) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger || messenger->GetMessengerState() != 1) return;
  CMainFrameDataModel* model = GetMainFrameDataModel();
  if (model && model->IsLandscapeMode() != kLaunchLayoutMode)
    SetMainFrameLandscapeMode(kLaunchLayoutMode);
  if (!m_pSessionService) return;
  if (!record.jid.IsEmpty()) {
    if (m_pSessionService->IsBuddyDisabled(record.jid)) return;
    // A chat the messenger has, or a contact it knows, opens now.
    if (messenger->GetSessionById(record.jid) || messenger->GetBuddyWithJid(record.jid, 0, 0)) {
      OpenChatSession(record.jid, 1, 1);
      return;
    }
    if (record.address.IsEmpty()) {
      m_pDataManager->SetDeferredLaunchJid(record.jid);
      m_launchDeferred = true;
      return;
    }
  }
  if (!record.address.IsEmpty() && messenger->GetAddContactMode() == kAddContactByEmail)
    SendHub<kNotifyBuddyChatDisabled>(record.address.GetString(), 0);
}

void CChatUIManager::ResumePendingLaunch(int flag) {
  if (flag != 0 || !m_launchDeferred) return;
  m_launchDeferred = false;
  const Vrel::CStringW jid = m_pDataManager ? m_pDataManager->TakeDeferredLaunchJid() : u"";
  if (!jid.IsEmpty()) OpenChatSession(jid, 1, 1);
}

// A request is placed once: the stored one goes when its call starts, so a later sign-in does
// not call again.
void CChatUIManager::ResumePendingCall() {
  if (!m_pDataManager || !GetKavoMessenger() || !m_pSessionService) return;
  const ChatCallRequest call = m_pDataManager->GetCallRequest();
  if (call.requestId.IsEmpty() || !IsHeldLaunchRequest(call.requestId, call.kind)) return;
  m_pDataManager->SetCallRequest(ChatCallRequest());
  CallBuddy(call.jid, call.key);
}
