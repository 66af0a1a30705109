#include "sim/SimWebService.h"

#include <cstring>

#include "host/IVrelMessageQueueService.h"
#include "win32/WinCore.h"

namespace sim {

const char* SimWebService::GetModuleId() { return kModuleId_WebService; }

void* SimWebService::QueryClass(const char* classId) {
  if (classId && std::strcmp(classId, kClassId_IYLWebServiceAPI) == 0)
    return static_cast<IYLWebServiceAPI*>(this);
  return nullptr;
}

const WCHAR* SimWebService::GetWebDomain(int kind) {
  calls_.Add("GetWebDomain", kind);
  return kind == 0 ? webDomain_.c_str() : u"";
}

IYLWebServiceRequest* SimWebService::CreateRequest() {
  open_.push_back(std::make_unique<SimWebRequest>());
  return open_.back().get();
}

int SimWebService::SendRequest(IYLWebServiceRequest* request, int flags) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->get() != request) continue;
    WebRequestRecord record = (*it)->TakeRecord();
    record.sendFlags = flags;
    sent_.push_back(std::move(record));
    open_.erase(it);
    return 1;
  }
  // Not one of ours (or sent twice): nothing is sent and nothing is freed.
  OutputDebugStringA("sim: web service asked to send a request it did not make\n");
  return 0;
}

}  // namespace sim
