// The road of hub 146 (one message arrived) through the chat callback manager, on simulated
// messengers built in bulk. The message and its session are found by index and the row
// refresh touches only that session, so the road hardly grows with the messenger:
//  - BM_ArrivalAmongSessions: with 20,000 sessions at most 2 times what it costs with 200
//    (compare BM_ArrivalAmongSessions/200 and /20000).
//  - BM_ArrivalInLongSession: in a session of 100,000 messages at most 1.5 times what it
//    costs in one of 1,000.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLUIProvider.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

std::u16string Number(int i) {
  const std::string text = std::to_string(i);
  return std::u16string(text.begin(), text.end());
}

// The module started on the simulated host and signed in, its messenger grown to `sessions`
// one-to-one sessions of `messages` messages each. One client at a time: the module is a
// process-wide singleton.
class Client {
 public:
  Client(int sessions, int messages) : sessions_(sessions), messages_(messages) {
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
    host_->Script().BuildSessions(sessions, messages);
    pt::testing::PumpUntilIdle();
    if (!GetChatSessionService()) error_ = "no session service";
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

  bool Is(int sessions, int messages) const {
    return sessions_ == sessions && messages_ == messages;
  }
  const std::string& Error() const { return error_; }
  sim::SimHost& Host() { return *host_; }

 private:
  int sessions_;
  int messages_;
  std::string error_;
  std::unique_ptr<pt::test::DataRootScope> root_;
  std::unique_ptr<sim::SimHost> host_;
  Vrel::IVrelMessageQueueClient* module_ = nullptr;
  Vrel::IYLUIProvider* provider_ = nullptr;
};

// The client of that size; the one before is shut down first, the last one by main once
// every benchmark ran (the module must stop before the statics it started are destroyed).
Client* g_client = nullptr;

Client& ClientWith(int sessions, int messages) {
  if (!g_client || !g_client->Is(sessions, messages)) {
    delete g_client;
    g_client = nullptr;
    g_client = new Client(sessions, messages);
  }
  return *g_client;
}

// The bulk buddies' JIDs, as the simulated messenger names them.
std::u16string BulkJid(int i) { return u"bulk-" + Number(i) + u"@sim.local"; }

bool Started(benchmark::State& state, Client& client) {
  if (client.Error().empty()) return true;
  state.SkipWithError(client.Error().c_str());
  return false;
}

// One arrival of the session's newest message; the session is listed already, as after its
// first message, so each round runs the whole road: the lookups, the record, the row's
// refresh and its unread recount.
void RunArrivals(benchmark::State& state, Client& client, const std::u16string& sessionId) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session = service->GetSession(sessionId.c_str(), 0);
  if (!session || session->GetMessageCount() == 0) {
    state.SkipWithError("the bulk messages are not there");
    return;
  }
  ns_kavo_messager::tagStringTriple event;
  event.first = sessionId;
  event.second = session->GetLastMessage()->GetMessageId();
  event.third = sessionId;
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->SendNotification(146, 0, reinterpret_cast<LPARAM>(&event));
  pt::testing::PumpUntilIdle();
  if (!service->IsSessionInChatList(sessionId.c_str())) {
    state.SkipWithError("the arrival did not list the session");
    return;
  }
  for (auto _ : state) {
    hub->SendNotification(146, 0, reinterpret_cast<LPARAM>(&event));
    state.PauseTiming();
    pt::testing::PumpUntilIdle();
    state.ResumeTiming();
  }
  (void)client;
  state.SetItemsProcessed(state.iterations());
}

void BM_ArrivalAmongSessions(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  Client& client = ClientWith(sessions, 1);
  if (!Started(state, client)) return;
  RunArrivals(state, client, BulkJid(sessions / 2));
}
BENCHMARK(BM_ArrivalAmongSessions)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_ArrivalInLongSession(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  Client& client = ClientWith(1, messages);
  if (!Started(state, client)) return;
  RunArrivals(state, client, BulkJid(0));
}
BENCHMARK(BM_ArrivalInLongSession)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_client;
  g_client = nullptr;
  return 0;
}
