#pragma once
// The whole simulated host: the data set, the service content with the app module, the
// conference module and the web service, and (set by whoever builds the host) the
// messenger. Install() makes the calling thread the UI thread (the poster's hidden window)
// and registers the service with VrelMQ; Uninstall() undoes both and frees every answer
// still queued.

#include <memory>
#include <string>
#include <vector>

#include "sim/DataSet.h"
#include "sim/SimAppModule.h"
#include "sim/SimConfModule.h"
#include "sim/SimServiceContent.h"
#include "sim/SimWebService.h"

namespace ns_kavo_messager {
class IKavoMessenger;
}
namespace WTL {
class CMessageLoop;
}

namespace sim {

class SimHost {
 public:
  explicit SimHost(DataSet data);
  ~SimHost();
  SimHost(const SimHost&) = delete;
  SimHost& operator=(const SimHost&) = delete;

  // A host on the sample data set; null with the loader's error when it does not load.
  static std::unique_ptr<SimHost> CreateDefault(std::string* error);

  bool Install();
  void Uninstall();
  bool IsInstalled() const { return installed_; }

  const DataSet& Data() const { return data_; }
  SimServiceContent& Service() { return service_; }
  SimAppModule& App() { return app_; }
  SimConfModule& Conf() { return conf_; }
  SimWebService& Web() { return web_; }
  IYLPTAppMeetingAPI* MeetingAPI() { return &conf_; }

  // THE MESSENGER SEAM: the messenger is built by sim::CreateSimMessenger(SimHost&) (in
  // sim/messenger/) and handed over here; the app module's GetMessenger answers it.
  template <class M>
  void SetMessenger(std::unique_ptr<M> messenger) {
    messenger_ = std::shared_ptr<ns_kavo_messager::IKavoMessenger>(std::move(messenger));
  }
  ns_kavo_messager::IKavoMessenger* Messenger() const { return messenger_.get(); }

  // The UI thread's message loop, set by the host that runs it.
  void SetMessageLoop(WTL::CMessageLoop* loop) { loop_ = loop; }
  WTL::CMessageLoop* MessageLoop() const { return loop_; }

  // Sink calls after unregistration that the sim caught (each also logged); tests
  // assert it stays 0.
  static int ViolationCount();
  // Every sink call the sim made, by its sink-table name, oldest first.
  static std::vector<std::string> SinkCalls();
  static void ClearSinkCalls();
  static void ResetViolations();

 private:
  DataSet data_;
  SimServiceContent service_;
  SimAppModule app_;
  SimConfModule conf_;
  SimWebService web_;
  // Held shared only so this file needs no complete messenger type; owned here alone.
  std::shared_ptr<ns_kavo_messager::IKavoMessenger> messenger_;
  WTL::CMessageLoop* loop_ = nullptr;
  bool installed_ = false;
};

}  // namespace sim
