#include "chat/services/ThreadDataAvailable.h"

#include "chat/services/ISessionService.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"

bool IsThreadDataAvailable() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  return threads && threads->GetThreadDataState() > 0;
}
