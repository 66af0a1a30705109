#pragma once
// The simulated web-service module "com.Yalder.module.WebService": makes requests and
// keeps a record of every request it was sent, in order.

#include <memory>
#include <string>
#include <vector>

#include "host/IVrelModule.h"
#include "host/IWebService.h"
#include "host/IYLWebServiceAPI.h"
#include "sim/CallLog.h"
#include "sim/SimWebRequest.h"

namespace sim {

class SimWebService : public Vrel::IVrelModule,
                      public IYLWebServiceAPI,
                      public IYLWebServiceRequestFactory,
                      public IWebService {
 public:
  // Vrel::IVrelModule
  const char* GetModuleId() override;
  void* QueryClass(const char* classId) override;

  // IYLWebServiceAPI
  IYLWebServiceRequestFactory* GetRequestFactory() override { return this; }

  // IYLWebServiceRequestFactory
  IYLWebServiceRequest* CreateRequest() override;
  int SendRequest(IYLWebServiceRequest* request, int flags) override;

  // IWebService: the app module hands this face out. Kind 0 answers the web domain
  // (kDefaultWebDomain until the script sets another, "app.SetWebDomain"), any other kind
  // empty; each question is logged as "GetWebDomain(kind)".
  const WCHAR* GetWebDomain(int kind) override;
  static constexpr WCHAR kDefaultWebDomain[] = u"https://kavo.sim.local";
  void SetWebDomain(std::u16string domain) { webDomain_ = std::move(domain); }
  const CallLog& Calls() const { return calls_; }

  const std::vector<WebRequestRecord>& SentRequests() const { return sent_; }
  size_t OpenRequestCount() const { return open_.size(); }

 private:
  std::vector<std::unique_ptr<SimWebRequest>> open_;
  std::vector<WebRequestRecord> sent_;
  std::u16string webDomain_ = kDefaultWebDomain;
  CallLog calls_;
};

}  // namespace sim
