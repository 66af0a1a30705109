#include "chat/services/ThreadSwitches.h"

#include "chat/services/ISessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"

using ns_kavo_messager::IKavoMessenger;

bool IsThreadUnreadTracked() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  return threads && threads->GetUnreadLevel() > 0;
}

bool AreThreadRepliesEnabled() {
  IKavoMessenger* messenger = GetKavoMessenger();
  return !messenger || messenger->GetChatValue(IKavoMessenger::Value_ThreadReplySwitch) <= 0;
}

bool AreReactionsEnabled() {
  IKavoMessenger* messenger = GetKavoMessenger();
  return !messenger || messenger->GetChatValue(IKavoMessenger::Value_ReactionSwitch) == 0;
}
