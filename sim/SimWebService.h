#pragma once
// The simulated web-service module "com.Yalder.module.WebService": makes requests and
// keeps a record of every request it was sent, in order.

#include <memory>
#include <vector>

#include "host/IVrelModule.h"
#include "host/IYLWebServiceAPI.h"
#include "sim/SimWebRequest.h"

namespace sim {

class SimWebService : public Vrel::IVrelModule,
                      public IYLWebServiceAPI,
                      public IYLWebServiceRequestFactory {
 public:
  // Vrel::IVrelModule
  const char* GetModuleId() override;
  void* QueryClass(const char* classId) override;

  // IYLWebServiceAPI
  IYLWebServiceRequestFactory* GetRequestFactory() override { return this; }

  // IYLWebServiceRequestFactory
  IYLWebServiceRequest* CreateRequest() override;
  int SendRequest(IYLWebServiceRequest* request, int flags) override;

  const std::vector<WebRequestRecord>& SentRequests() const { return sent_; }
  size_t OpenRequestCount() const { return open_.size(); }

 private:
  std::vector<std::unique_ptr<SimWebRequest>> open_;
  std::vector<WebRequestRecord> sent_;
};

}  // namespace sim
