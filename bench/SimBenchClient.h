#pragma once
// The module started on the simulated host and signed in, its messenger grown in bulk by the
// benchmark's own step, for the benchmarks that run the chat services. One client at a time:
// the module is a process-wide singleton.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "chat/services/ChatSessionService.h"
#include "host/IYLUIProvider.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "sim/SimHost.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace bench_sim {

inline std::u16string Number(int i) {
  const std::string text = std::to_string(i);
  return std::u16string(text.begin(), text.end());
}

// The bulk buddies' JIDs, as the simulated messenger names them.
inline std::u16string BulkJid(int i) { return u"bulk-" + Number(i) + u"@sim.local"; }

class Client {
 public:
  // `grow` runs once signed in; it answers an error text, empty when all is well.
  using Grow = std::function<std::string(sim::SimHost&)>;
  // Fills the data set the host starts from (the sample's when there is none); false, with
  // the error text, when it cannot.
  using DataSetup = std::function<bool(sim::DataSet&, std::string*)>;

  Client(int first, int second, const Grow& grow, const DataSetup& setup = {})
      : first_(first), second_(second) {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    CoInitialize(nullptr);
    root_ = std::make_unique<pt::test::DataRootScope>();
    if (setup) {
      sim::DataSet data;
      if (!setup(data, &error_)) return;
      host_ = std::make_unique<sim::SimHost>(std::move(data));
    } else {
      host_ = sim::SimHost::CreateDefault(&error_);
    }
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
    error_ = grow(*host_);
    pt::testing::PumpUntilIdle();
    if (error_.empty() && !GetChatSessionService()) error_ = "no session service";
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

  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Is(int first, int second) const { return first_ == first && second_ == second; }
  const std::string& Error() const { return error_; }
  sim::SimHost& Host() { return *host_; }

 private:
  int first_;
  int second_;
  std::string error_;
  std::unique_ptr<pt::test::DataRootScope> root_;
  std::unique_ptr<sim::SimHost> host_;
  Vrel::IVrelMessageQueueClient* module_ = nullptr;
  Vrel::IYLUIProvider* provider_ = nullptr;
};

// The client of that size; the one before is shut down first, the last one by Shutdown once
// every benchmark ran (the module must stop before the statics it started are destroyed).
inline std::unique_ptr<Client>& CurrentClient() {
  static std::unique_ptr<Client> client;
  return client;
}

inline Client& ClientWith(int first, int second, const Client::Grow& grow,
                          const Client::DataSetup& setup = {}) {
  std::unique_ptr<Client>& client = CurrentClient();
  if (!client || !client->Is(first, second)) {
    client.reset();
    client = std::make_unique<Client>(first, second, grow, setup);
  }
  return *client;
}

// A client whose messenger has `sessions` one-to-one sessions of `messages` messages each.
inline Client& ClientWithSessions(int sessions, int messages) {
  return ClientWith(sessions, messages, [sessions, messages](sim::SimHost& host) {
    host.Script().BuildSessions(sessions, messages);
    return std::string();
  });
}

inline bool Started(benchmark::State& state, Client& client) {
  if (client.Error().empty()) return true;
  state.SkipWithError(client.Error().c_str());
  return false;
}

// The one chat of a client with one bulk session of `messages` messages; null, with the
// benchmark skipped, when the client did not start or the messages are not there.
inline ns_kavo_messager::IMessengerSession* BulkChat(benchmark::State& state, int messages) {
  Client& client = ClientWithSessions(1, messages);
  if (!Started(state, client)) return nullptr;
  ns_kavo_messager::IMessengerSession* session =
      GetChatSessionService()->GetSession(BulkJid(0).c_str(), 0);
  if (!session || session->GetMessageCount() != messages) {
    state.SkipWithError("the bulk messages are not there");
    return nullptr;
  }
  return session;
}

// Runs the benchmarks, then stops the last client.
inline int RunAll(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CurrentClient().reset();
  return 0;
}

}  // namespace bench_sim
