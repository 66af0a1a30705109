// The message panel's pinned bar and menus, on a chat page of the simulated messenger.
// - BM_PinnedBarFill: UpdatePinnedMessage of a pinned text with files and no text of its
//   own whose record holds state.range(0) attachment style items (one file each, the first
//   named by the bar). The items are sorted once into the picture and file sets, so 10,000
//   of them cost at most 200 times what 50 cost (n log n; compare /50 and /10000).
// - BM_ShowUploadMenu: the upload menu filled from the messenger's list of storage services;
//   the list is read once and the menu stays at most six entries, so 100,000 services listed
//   cost at most 5 times 5 (compare /5 and /100000).

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <chrono>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "skarn/DrawMenu.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kPinnedBenchJid[] = u"pinned-bar@sim.local";
constexpr int64_t kPinnedBenchFileKind = 0x2000000;

// The bench chat's panel with its one message, a text with `items` attachments, pinned.
CChatMsgPanel* OpenPinnedPanel(benchmark::State& state, int items) {
  bench_sim::Client& client = bench_sim::ClientWith(-87, items, [items](sim::SimHost& host) {
    sim::SimSession& session = host.Messenger().AddBulkSession(kPinnedBenchJid, 1, 0, u"Pins");
    sim::SimMessage& message = *session.Messages().front();
    message.type = 17;
    message.body.clear();
    sim::SimMessage::Details& d = message.Edit();
    std::vector<ns_kavo_messager::StyleRange>& ranges = d.styleRanges[kPinnedBenchFileKind];
    for (int i = 0; i < items; ++i) {
      ns_kavo_messager::StyleRange range;
      range.rangeStart = items - 1 - i;
      ranges.push_back(range);
      ns_kavo_messager::ChatFileInfo file;
      file.fileName = u"file-" + bench_sim::Number(i) + u".pdf";
      d.files.emplace_back(file);
    }
    session.pinned = message.id;
    session.pinner = u"pinned-bar@sim.local";
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kPinnedBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kPinnedBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!panel) state.SkipWithError("the bench chat's page did not open");
  return panel;
}

void BM_PinnedBarFill(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  CChatMsgPanel* panel = OpenPinnedPanel(state, items);
  if (!panel) return;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    panel->UpdatePinnedMessage(false);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!panel->IsPinnedBarShown()) {
      state.SkipWithError("the pinned bar did not show");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * items);
}
BENCHMARK(BM_PinnedBarFill)->Arg(50)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr char16_t kMenusBenchJid[] = u"alex@sim.local";
constexpr int kMenusBenchKey = -88;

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
