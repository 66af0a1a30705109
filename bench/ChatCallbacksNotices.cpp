// The membership notice of a group that gained members (hub 123), on the module running over
// the simulated host: the head names at most ten members, the type sentence names every
// member the messenger knows, and the notice is stored in the group once. With 2,000
// members it should cost at most 150 times what it costs with 20 (compare
// BM_MembersAddedNotice/20 and /2000); a name list joined by repeated searches or copies of
// the whole text would grow with the square of the members.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr int kBulkBuddies = 2000;
constexpr UINT kMembersChanged = 123;

std::u16string Number(int i) {
  const std::string text = std::to_string(i);
  return std::u16string(text.begin(), text.end());
}

// The module started on the simulated host and signed in, with 2,000 bulk buddies. One
// client for the whole run: the module is a process-wide singleton.
class Client {
 public:
  Client() {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    CoInitialize(nullptr);
    root_ = std::make_unique<pt::test::DataRootScope>();
    host_ = sim::SimHost::CreateDefault(&error_);
    if (!host_) return;
    if (!host_->Install()) {
      error_ = "the simulated host did not install";
      return;
    }
    module_ = InitModule();
    provider_ = dynamic_cast<Vrel::IYLUIProvider*>(module_);
    if (!provider_) {
      error_ = "the module did not start";
      return;
    }
    provider_->Init(0, 0);
    pt::testing::PumpUntilIdle();
    host_->Script().SignIn(0);
    pt::testing::PumpUntilIdle();
    host_->Script().BuildSessions(kBulkBuddies, 0);
    pt::testing::PumpUntilIdle();
    for (const auto& session : host_->Data().Messenger().sessions)
      if (session.group && groupId_.empty()) groupId_ = session.id;
    if (!GetChatSessionService() || groupId_.empty()) error_ = "no session service or group";
  }

  ~Client() {
    if (provider_) provider_->Uninit(0);
    if (module_) TermModule(module_);
    pt::testing::PumpUntilIdle();
    if (host_) host_->Uninstall();
    host_.reset();
    CoUninitialize();
    pt::testing::ResetDesktop();
    root_.reset();
  }

  const std::string& Error() const { return error_; }
  const std::u16string& GroupId() const { return groupId_; }

 private:
  std::string error_;
  std::u16string groupId_;
  std::unique_ptr<pt::test::DataRootScope> root_;
  std::unique_ptr<sim::SimHost> host_;
  Vrel::IVrelMessageQueueClient* module_ = nullptr;
  Vrel::IYLUIProvider* provider_ = nullptr;
};

Client* g_client = nullptr;

Client& TheClient() {
  if (!g_client) g_client = new Client();
  return *g_client;
}

void BM_MembersAddedNotice(benchmark::State& state) {
  Client& client = TheClient();
  if (!client.Error().empty()) {
    state.SkipWithError(client.Error().c_str());
    return;
  }
  const int count = static_cast<int>(state.range(0));
  tagGroupEventInfo info;
  info.g1 = u"bulk-0@sim.local";
  info.g2 = u"Bulk 0";
  info.g3 = client.GroupId().c_str();
  for (int i = 1; i <= count; ++i)
    info.members.push_back({u"bulk-" + Number(i) + u"@sim.local", u"Bulk " + Number(i), i % 6});
  ns_kavo_messager::IMessengerSession* group =
      GetKavoMessenger()->GetSessionById(client.GroupId().c_str());
  const int before = group ? group->GetMessageCount() : 0;
  for (auto _ : state)
    CNotificationCenter::GetInstance()->SendNotification(kMembersChanged, 0,
                                                         reinterpret_cast<LPARAM>(&info));
  if (!group || group->GetMessageCount() == before) state.SkipWithError("no notice was stored");
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MembersAddedNotice)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  delete g_client;
  benchmark::Shutdown();
  return 0;
}
