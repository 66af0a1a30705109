// The session service's page query on a simulated messenger built in bulk: QuerySessionMessages
// for the page of 50 messages just older than an anchor near the newest, each filled into a
// message record (FillMessageRecord). The query finds the anchor by binary search on server
// time, so with 100,000 messages in the session it costs at most 1.5 times what it costs
// with 1,000 (compare BM_OlderPage/1000 and /100000).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "sim/SimHost.h"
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

void BM_OlderPage(benchmark::State& state) {
  const int messages = static_cast<int>(state.range(0));
  Client& client = ClientWith(1, messages);
  if (!Started(state, client)) return;
  CChatSessionService* service = GetChatSessionService();
  const std::u16string sessionId = BulkJid(0);
  ns_kavo_messager::IMessengerSession* session = service->GetSession(sessionId.c_str(), 0);
  if (!session || session->GetMessageCount() != messages) {
    state.SkipWithError("the bulk messages are not there");
    return;
  }
  // The anchor: the server time of the tenth newest message.
  const LONGLONG anchor = session->GetMessageAt(messages - 10)->GetServerTime();
  long long filled = 0;
  for (auto _ : state) {
    ns_kavo_messager::IMessengerMessagePage* page =
        service->QuerySessionMessages(sessionId.c_str(), anchor, 50);
    if (!page || page->GetCount() != 50) {
      state.SkipWithError("the page is not 50 messages");
      return;
    }
    for (int i = 0; i < page->GetCount(); ++i) {
      ChatMessageInfo record;
      service->FillMessageRecord(record, page->GetAt(i));
      filled += record.messageId.GetLength();
    }
  }
  benchmark::DoNotOptimize(filled);
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_OlderPage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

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
