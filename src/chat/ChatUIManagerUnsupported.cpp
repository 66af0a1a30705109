// The table of messages this client cannot show yet, waiting for the app module's
// unsupported-message service to resolve them.

#include "chat/ChatUIManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IUnsupportMessageService.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Convert.h"

#include <string>

namespace {

ns_unsupport_message::IUnsupportMessageService* UnsupportedService() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetUnsupportedMessageService() : nullptr;
}

}  // namespace

bool CChatUIManager::HoldUnsupportedMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  CChatSessionService* service = GetChatSessionService();
  if (!service || !sessionId || !messageId) return false;
  ns_kavo_messager::IMessengerMessage* message = service->GetMessage(sessionId, messageId);
  ns_unsupport_message::IUnsupportMessageService* resolver = UnsupportedService();
  if (!message || !message->IsUnsupported() || !resolver) return false;
  Vrel::CStringW answer;
  const int accepted = resolver->RequestResolve(
      sessionId, Vrel::Int64ToString(message->GetServerTime()).GetString(), answer);
  // Kept whatever the service answered: a resolution may still arrive for it.
  m_unsupportedMessages[Vrel::CStringW(sessionId)].insert(Vrel::CStringW(messageId));
  if (accepted == 0 && !service->IsConnected())
    if (m_pDataManager) m_pDataManager->AddIdPair(messageId, sessionId);
  return accepted != 0;
}

bool CChatUIManager::TakeResolvedMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  if (!sessionId || !messageId) return false;
  auto entry = m_unsupportedMessages.find(Vrel::CStringW(sessionId));
  if (entry == m_unsupportedMessages.end()) return false;
  auto id = entry->second.find(Vrel::CStringW(messageId));
  if (id == entry->second.end()) return false;
  entry->second.erase(id);
  if (entry->second.empty()) m_unsupportedMessages.erase(entry);

  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(sessionId, messageId) : nullptr;
  if (!message) return true;
  if (!message->IsReady()) return false;
  ISessionHost* host = GetSessionHost(sessionId);
  if (!host) return false;
  ChatMessageInfo record;
  record.sessionId = sessionId;
  service->FillMessageRecord(record, message);
  host->AddMessage(record);
  return true;
}

void CChatUIManager::ReplayUnsupportedMessageTimes() {
  CChatSessionService* service = GetChatSessionService();
  ns_unsupport_message::IUnsupportMessageService* resolver = UnsupportedService();
  if (!m_pDataManager || !service || !resolver) return;
  // A copy: the service may answer through the hub, which edits the pairs.
  const std::map<Vrel::CStringW, Vrel::CStringW> pairs = m_pDataManager->GetIdPairs();
  for (const auto& [messageId, sessionId] : pairs) {
    ns_kavo_messager::IMessengerMessage* message =
        service->GetMessage(sessionId.GetString(), messageId.GetString());
    if (!message) continue;
    Vrel::CStringW answer;
    resolver->ReportMessageTime(messageId.GetString(),
                                Vrel::Int64ToString(message->GetServerTime()).GetString(), answer);
  }
}
