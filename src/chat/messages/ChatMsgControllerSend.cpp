// What a message page sends besides texts: GIFs, new chats started from the new-chat page,
// and the stored outgoing requests completed or cancelled later.

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"

namespace {

Vrel::CStringW& GifFallbackFormat() {
  static Vrel::CStringW format(
      u"%s sent you a GIF image. In order to view it, please upgrade to the latest version "
      u"that supports GIFs.");
  return format;
}

// The stored requests' states: being sent again, being replayed.
constexpr UINT kStoredRequestResending = 2;
constexpr UINT kStoredRequestReplaying = 3;

}  // namespace

void CChatMsgController::SetGifFallbackFormat(const Vrel::CStringW& format) {
  GifFallbackFormat() = format;
}

Vrel::CStringW CChatMsgController::GetGifFallbackFormat() { return GifFallbackFormat(); }

int CChatMsgController::SendGif(const WCHAR* gifId, int, const WCHAR* threadId) {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = service ? service->GetMessenger() : nullptr;
  if (!messenger || !gifId || !*gifId) return 0;
  ns_kavo_messager::PendingRequestRecord request;
  if (!messenger->GetPendingRequest(gifId, request)) return 0;
  int flag = 1;
  const std::u16string& image =
      messenger->RunPendingRequest(gifId, flag) ? request.earlierText : request.laterText;

  Vrel::CStringW myName;
  int isSelf = 0;
  service->GetScreenNameByJid(service->GetMyJid(), myName, isSelf);
  // The name is an argument of one pass: whatever it holds is shown as written.
  Vrel::CStringW fallback;
  fallback.Format(GifFallbackFormat(), myName.GetString());

  const Vrel::CStringW thread(threadId ? threadId : u"");
  Vrel::CStringW messageId;
  const int sendFlag = service->IsSessionRestrictedMode(m_strSessionId) ? 1 : 0;
  if (!service->SendGifMessage(m_strSessionId, Vrel::CStringW(gifId), fallback,
                               Vrel::CStringW(image.c_str()), messageId, sendFlag, thread))
    return 0;
  ns_kavo_messager::IMessengerMessage* message = service->GetMessage(m_strSessionId, messageId);
  CChatSessionService* records = GetChatSessionService();
  if (!message || !records) return 0;
  ChatMessageInfo record;
  records->FillMessageRecord(record, message);
  AddMessage(record);
  if (!thread.IsEmpty()) {
    ShowThread(thread);
  } else {
    ScrollToLatest();
    ArmListTimer();
  }
  return 1;
}

bool CChatMsgController::CreateChatFromSelection(const ns_kavo_messager::IdSet& chosen,
                                                 const ns_kavo_messager::IdSet& others) {
  ISessionService* service = GetSessionService();
  IPTUIChatManager* chat = GetPTUIChatManager();
  CChatDataManager* data = GetChatDataManager();
  if (!m_bNewChatMode || !service || !chat || !data) return false;
  ns_kavo_messager::IdSet people = chosen;
  people.insert(service->GetMyJid().GetString());
  const size_t count = people.size() + others.size();
  if (count < 2) return false;

  ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
  const int cap = messenger ? messenger->GetGroupSizeCap() : 0;
  if (cap > 0 && count > static_cast<size_t>(cap)) {
    CYLWndContainer::GetInstance()->ShowPlainMessage(
        GetHostWindow(), module_res::Text(module_res::kStringGroupErrorRemoved), 0);
    return false;
  }
  int limit = kDefaultMaxGroupSize;
  if (!messenger || !messenger->GetMaxGroupSize(limit) || limit <= 0) limit = kDefaultMaxGroupSize;
  if (count > static_cast<size_t>(limit)) {
    CYLWndContainer::GetInstance()->ShowPlainMessage(
        GetHostWindow(), module_res::Text(chat_res::kStringGroupMemberLimit), 0);
    return false;
  }

  if (count == 2 && others.empty()) {
    for (const std::u16string& jid : chosen) {
      if (service->GetMyJid() == jid.c_str()) continue;
      chat->ShowChatSession(jid.c_str());
      return true;
    }
    return false;
  }
  // One creation at a time: a group still being made keeps the next one back.
  if (!data->GetPendingCreationText().IsEmpty()) return false;
  const Vrel::CStringW name = service->ProposeGroupName(chosen, others);
  Vrel::CStringW requestId, sessionId;
  if (!service->CreateGroupChat(name, chosen, others, data, requestId, sessionId)) {
    CYLWndContainer::GetInstance()->ShowPlainMessage(
        GetHostWindow(), module_res::Text(module_res::kStringGroupErrorNotFound), 0);
    return false;
  }
  if (!sessionId.IsEmpty()) chat->ShowChatSession(sessionId);
  else data->SetPendingCreationText(requestId);
  return true;
}

void CChatMsgController::HandleStoredRequest(const Vrel::CStringW& key, int mode) {
  CChatDataManager* data = GetChatDataManager();
  ISessionService* service = GetSessionService();
  PendingShareRecord record;
  if (!data || !service || !m_pPanel || !data->GetPendingShareRecord(key, record)) return;
  if (record.sessionId != m_strSessionId) return;
  switch (mode) {
    case 0:
      // Confirmed: the request goes out again as it was stored, before it is dropped below.
      service->SetPendingShareState(key, kStoredRequestResending);
      service->ReplayPendingShareRecord(key, record.messageId);
      break;
    case 1:
      service->SetPendingShareState(key, kStoredRequestReplaying);
      service->ReplayPendingShareRecord(key, u"");
      break;
    case 2: service->ReplayPendingShareRecord(key, u""); break;
    default: break;
  }
  m_pPanel->ClearPendingText();
  service->RemovePendingShareRecord(key);
}
