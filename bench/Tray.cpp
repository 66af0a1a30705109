// New chat messages while the tray icon flashes: each one restarts the flash and nothing
// queues, so 1,000 notifications should cost per notification no more than about what 10
// cost (at most 1.2 times as much; compare the items_per_second of the two runs).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/IYLUIProvider.h"
#include "host/MessengerRecords.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "notifications/NotifyIconMgr.h"
#include "sim/SimHost.h"
#include "support/module/SessionServiceDouble.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

// The started module on the simulated host, kept for the whole run.
struct Client {
  Client() {
    pt::testing::UseManualClock();
    std::string error;
    host = sim::SimHost::CreateDefault(&error);
    if (!host || !host->Install()) return;
    module = InitModule();
    if (auto* provider = dynamic_cast<Vrel::IYLUIProvider*>(module)) provider->Init(0, 0);
    pt::testing::PumpUntilIdle();
    install = std::make_unique<pt::test::SessionServiceInstall>(&sessions);
  }
  pt::test::DataRootScope root;
  std::unique_ptr<sim::SimHost> host;
  Vrel::IVrelMessageQueueClient* module = nullptr;
  pt::test::SessionServiceDouble sessions;
  std::unique_ptr<pt::test::SessionServiceInstall> install;
};

Client& TheClient() {
  static Client* client = new Client();
  return *client;
}

void BM_NewMessagesWhileFlashing(benchmark::State& state) {
  Client& client = TheClient();
  CYLPTUI* ui = GetYLPTUI();
  if (!client.module || !ui || !ui->GetTrayIcon()) {
    state.SkipWithError("the module did not start");
    return;
  }
  ns_kavo_messager::tagStringTriple record;
  record.first = u"session@chat.sim.local";
  record.second = u"message-1";
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  const int64_t count = state.range(0);
  for (auto _ : state) {
    for (int64_t i = 0; i < count; ++i)
      hub->SendNotification(kNotifyMessageArrived, 0, reinterpret_cast<LPARAM>(&record));
    pt::testing::PumpUntilIdle();
  }
  ui->GetTrayIcon()->StopFlash();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_NewMessagesWhileFlashing)->Arg(10)->Arg(1000);

}  // namespace
