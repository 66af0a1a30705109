// The sending side of a message page: whether the header shows the encryption icon, and the
// mention list (the people the compose box offers after "@"), which waits for its window.

#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

using ns_kavo_messager::IMessengerBuddy;
using ns_kavo_messager::IMessengerGroup;
using ns_kavo_messager::IMessengerSession;

// ---- the encryption icon ----

void CChatMsgController::UpdateEncryptionIcon() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  IMessengerSession* session = messenger ? messenger->GetSessionById(m_strSessionId) : nullptr;
  if (!service || !session) return;
  messenger->RefreshEncryptionMode();
  const int mode = messenger->GetEncryptionMode();
  ns_kavo_messager::SessionEncryptionRecord record;
  messenger->GetSessionRecord(m_strSessionId, record);

  bool show = false;
  Vrel::CStringW tip;
  // Notes to self and a broadcast group never carry the icon.
  if (service->GetMyJid() == m_strSessionId || service->IsBroadcastSession(m_strSessionId)) {
    show = false;
  } else if (service->IsBuddy(m_strSessionId)) {
    IMessengerBuddy* peer = session->GetPeerBuddy();
    if (!peer) return;
    const int state = peer->GetEncryptionState(mode);
    show = state == 1 || state == 2;
    if (show) tip = module_res::Text(chat_res::kStringEncryptedChatTip);
  } else if (service->IsGroup(m_strSessionId)) {
    IMessengerGroup* group = session->GetGroup();
    if (!group) return;
    if (group->IsEncrypted()) {
      show = true;
      tip = module_res::Text(chat_res::kStringEncryptedGroupTip);
    } else if (mode == 2) {
      show = true;
      tip = module_res::Text(chat_res::kStringGroupEncryptionRequiredTip);
    }
  }
  if (m_pPanel) m_pPanel->SetEncryptionIcon(show, tip);
}

// ---- the mention list ----

// The compose box's mention list has no window of its own yet: nothing offers candidates,
// so none are looked for.
void CChatMsgController::UpdateAtList(const WCHAR*, IAtListWndSink*) {}
void CChatMsgController::ShowAtListFor(const WCHAR*, IAtListWndSink*) {}
