// The open chat's menus on the simulated host.
// - BM_ShowUploadMenu: the upload menu filled from the messenger's list of storage services;
//   the list is read once and the menu stays at most six entries, so 100,000 services listed
//   cost at most 5 times 5 (compare /5 and /100000).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <chrono>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/DrawMenu.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kMenusBenchJid[] = u"alex@sim.local";
constexpr int kMenusBenchKey = -87;

void BM_ShowUploadMenu(benchmark::State& state) {
  const int listed = static_cast<int>(state.range(0));
  bench_sim::Client& client =
      bench_sim::ClientWith(kMenusBenchKey, listed, [](sim::SimHost&) { return std::string(); });
  if (!bench_sim::Started(state, client)) return;
  // The services the messenger lists: every known kind over and over, and unknown ones.
  std::vector<int> codes(static_cast<size_t>(listed));
  for (int i = 0; i < listed; ++i) codes[static_cast<size_t>(i)] = i % 7;
  client.Host().Script().SetCloudSources(codes);
  IPTUIChatManager* chats = GetPTUIChatManager();
  auto* page = chats
                   ? dynamic_cast<CChatMsgController*>(chats->OpenChatSession(kMenusBenchJid, 1, 1))
                   : nullptr;
  pt::testing::PumpUntilIdle();
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel || !g_pUploadMenu) {
    state.SkipWithError("the chat's page did not open");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    panel->ShowUploadMenu(nullptr, Vrel::CStringW(), false, true);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (g_pUploadMenu->GetMenuItemCount() > 6) state.SkipWithError("more than six entries");
  state.SetItemsProcessed(state.iterations() * listed);
}
BENCHMARK(BM_ShowUploadMenu)
    ->Apply(bench_smoke::Sizes<5, 100000>)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
