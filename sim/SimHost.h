#pragma once
// The whole simulated host: the data set, the service content with the app module, the
// conference module and the web service, and the messenger built from the data set (the
// app module's GetMessenger answers it). Install() makes the calling thread the UI thread
// (the poster's hidden window) and registers the service with VrelMQ; Uninstall() undoes
// both and frees every answer still queued. Script() is where tests drive the backend.

#include <memory>
#include <string>
#include <vector>

#include "sim/DataSet.h"
#include "sim/SimAppModule.h"
#include "sim/SimConfModule.h"
#include "sim/SimScript.h"
#include "sim/SimServiceContent.h"
#include "sim/SimWebService.h"
#include "sim/messenger/SimMessenger.h"

namespace WTL {
class CMessageLoop;
}

namespace sim {

class SimTemplateEdits;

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
  // Null while a test took the meeting side away (an app module without it).
  IYLPTAppMeetingAPI* MeetingAPI() { return meetingSideGone_ ? nullptr : &conf_; }
  void ScriptMeetingSideGone(bool gone) { meetingSideGone_ = gone; }

  SimMessenger& Messenger() { return *messenger_; }
  // The card manager's answers to the module's edits (owned by the card manager).
  SimTemplateEdits& TemplateEdits() { return *templateEdits_; }
  SimScript& Script() { return script_; }

  // The UI thread's one message loop (the thread that installed the host); null asked
  // from another thread or before Install.
  WTL::CMessageLoop* MessageLoop() const;

  // Sink calls after unregistration that the sim caught, from any of its modules (each
  // also logged with "sim: FAILURE"); the test fixture fails a test that leaves it above 0.
  static int ViolationCount();
  // The operation of each violation, oldest first.
  static std::vector<std::string> Violations();
  // Every sink call the sim made, by its sink-table name, oldest first.
  static std::vector<std::string> SinkCalls();
  static void ClearSinkCalls();
  static void ResetViolations();

 private:
  DataSet data_;
  SimServiceContent service_;
  SimAppModule app_;
  SimConfModule conf_;
  bool meetingSideGone_ = false;
  SimWebService web_;
  std::unique_ptr<SimMessenger> messenger_;
  SimTemplateEdits* templateEdits_ = nullptr;
  SimScript script_;
  DWORD uiThread_ = 0;
  bool installed_ = false;
};

}  // namespace sim
