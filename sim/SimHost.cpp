#include "sim/SimHost.h"

#include <mutex>

#include "sim/SimTemplateEdits.h"
#include "sim/UiPoster.h"
#include "vadorar/MessageQueue.h"
#include "vadorar/Time.h"
#include "win32/WinCore.h"
#include "win32/Wtl.h"

namespace sim {
namespace {

std::mutex& CallsLock() {
  static std::mutex* lock = new std::mutex;
  return *lock;
}

std::vector<std::string>& Calls() {
  static std::vector<std::string>* calls = new std::vector<std::string>;
  return *calls;
}

std::vector<std::string>& ViolationList() {
  static std::vector<std::string>* list = new std::vector<std::string>;
  return *list;
}

thread_local int t_sinkCallDepth = 0;

}  // namespace

bool InsideSinkCall() { return t_sinkCallDepth > 0; }

SinkCallScope::SinkCallScope() { ++t_sinkCallDepth; }

SinkCallScope::~SinkCallScope() { --t_sinkCallDepth; }

void ReportSinkViolation(const char* op) {
  {
    std::lock_guard<std::mutex> g(CallsLock());
    ViolationList().emplace_back(op ? op : "?");
  }
  std::string line =
      std::string("sim: FAILURE: sink called after it was unregistered: ") + (op ? op : "?") + "\n";
  OutputDebugStringA(line.c_str());
}

void RecordSinkCall(const char* op) {
  std::lock_guard<std::mutex> g(CallsLock());
  Calls().emplace_back(op ? op : "?");
}

int SimHost::ViolationCount() {
  std::lock_guard<std::mutex> g(CallsLock());
  return static_cast<int>(ViolationList().size());
}

std::vector<std::string> SimHost::Violations() {
  std::lock_guard<std::mutex> g(CallsLock());
  return ViolationList();
}

void SimHost::ResetViolations() {
  std::lock_guard<std::mutex> g(CallsLock());
  ViolationList().clear();
}

std::vector<std::string> SimHost::SinkCalls() {
  std::lock_guard<std::mutex> g(CallsLock());
  return Calls();
}

void SimHost::ClearSinkCalls() {
  std::lock_guard<std::mutex> g(CallsLock());
  Calls().clear();
}

SimHost::SimHost(DataSet data)
    : data_(std::move(data)),
      app_(*this, data_),
      messenger_(CreateSimMessenger(data_.Messenger())),
      script_(*this) {
  service_.AddModule(&app_);
  service_.AddModule(&conf_);
  // The conference reports its meeting state through the app module's sink.
  conf_.SetAppEventPoster([this](int code, LPARAM value) { app_.PostAppEvent(code, value); });
  service_.AddModule(&web_);
  // The messenger knows no user before sign-in and after sign-out.
  messenger_->SetSignedInTest([this] { return app_.IsSignedIn() != FALSE; });
  auto edits = std::make_unique<SimTemplateEdits>(*messenger_);
  templateEdits_ = edits.get();
  app_.Templates().SetEditAnswers(std::move(edits));
  // The files the data set has on disk are copied under the data root now, and the
  // messages know their files' entries from here on.
  app_.FileContent().StageFiles();
  messenger_->StageGifFiles();
  messenger_->AttachFileStore(&app_.FileContent());
  app_.FileContent().AttachMessenger(messenger_.get());
  app_.Stickers().Attach(&app_.FileContent(), messenger_.get());
  // The search manager's chat filter asks the messenger which groups the user has left.
  app_.SearchMgr().SetLeftGroupTest([this](const std::u16string& id) {
    const ns_kavo_messager::IMessengerSession* session = messenger_->FindSession(id.c_str());
    return session && session->IsGroup() && !session->IsMember();
  });
  app_.SearchMgr().AttachFiles(&app_.FileContent());
  app_.SearchMgr().AttachMessenger(messenger_.get());
}

SimHost::~SimHost() {
  Uninstall();
  app_.FileContent().AttachMessenger(nullptr);
  app_.SearchMgr().AttachMessenger(nullptr);
  // A script may have moved the server clock; the next host starts from the one clock.
  Vrel::Time::SetServerOffset(0);
}

std::unique_ptr<SimHost> SimHost::CreateDefault(std::string* error) {
  DataSet data;
  if (!data.LoadFile(DataSet::DefaultPath(), error)) return nullptr;
  return std::make_unique<SimHost>(std::move(data));
}

bool SimHost::Install() {
  if (installed_) return true;
  if (!UiPoster::Install()) return false;
  VrelMQ_SetService(&service_);
  uiThread_ = GetCurrentThreadId();
  installed_ = true;
  return true;
}

void SimHost::Uninstall() {
  if (!installed_) return;
  if (VrelMQ_GetService() == &service_) VrelMQ_SetService(nullptr);
  // Answers still queued point at this host's objects: free them unrun.
  UiPoster::Uninstall();
  uiThread_ = 0;
  installed_ = false;
}

WTL::CMessageLoop* SimHost::MessageLoop() const {
  // Each thread's loop is its own; handing the UI thread's loop to another thread would
  // let it touch filters the UI thread runs.
  if (!installed_ || GetCurrentThreadId() != uiThread_) {
    OutputDebugStringA("sim: GetMessageLoop asked before Install or off the UI thread\n");
    return nullptr;
  }
  return pt::CurrentMessageLoop();
}

}  // namespace sim
