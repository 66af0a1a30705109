// The message panel's service items at the top of its list, on a chat page of the simulated
// messenger. Each operation looks at index 0 (and the outdated tip's test at the first
// message only), so on a list of 10,000 rows it costs at most twice what it costs on one of
// 100 (compare /100 and /10000):
// - BM_TopLoading: ShowTopLoading, then RemoveTopLoading.
// - BM_RetryLink: ShowLoadRetryLink, then RemoveLoadRetryLink.
// - BM_OutdatedTip: UpdateOutdatedTip under a retention limit (it shows the tip), then
//   RemoveOutdatedTip.
// Making a panel (its layout, its binding and delegates, its share of the menus) costs the
// same however many panels are open: the menus are built once and nothing grows with the
// open panels, so the 50th panel costs at most 1.2 times the 2nd (compare /2 and /50):
// - BM_PanelCreation: the panel made, initialised and bound to the session, then destroyed
//   (untimed) while the other panels stay open.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"
#include "support/module/PTUIPageControllerTestApi.h"

namespace {

constexpr char16_t kPanelBenchJid[] = u"panel-top@sim.local";
constexpr int kPanelBenchKey = -46;

// A plain row below the first message; the operations never reach it.
class PanelBenchRow : public CMessageItemBase {
 public:
  PanelBenchRow() { SetFixedHeight(40); }
  int GetItemType() const override { return kItemText; }
};

// The bulk session's page with a list of `rows` rows: its oldest message, then plain rows.
CChatMsgPanel* OpenPanel(benchmark::State& state, int rows) {
  bench_sim::Client& client = bench_sim::ClientWith(kPanelBenchKey, 1, [](sim::SimHost& host) {
    host.Messenger().AddBulkSession(kPanelBenchJid, 1, 0, u"Panel Top");
    ns_kavo_messager::RetentionRecord limit;
    limit.values[7] = 1;
    host.Messenger().SetRetentionRecord(limit);
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kPanelBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kPanelBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kPanelBenchJid, 0) : nullptr;
  if (!panel || !panel->GetMessageList() || !session || session->GetMessageCount() < 1) {
    state.SkipWithError("the bench session's page did not open");
    return nullptr;
  }
  page->ClearMessages();
  ChatMessageInfo record;
  service->FillMessageRecord(record, session->GetMessageAt(0));
  panel->AddMessageToList(record);
  CListUIEx* list = panel->GetMessageList();
  while (list->GetCount() < rows) list->Add(new PanelBenchRow);
  return panel;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times show and remove on a list of state.range(0) rows; the count must come back.
template <typename Show, typename Remove>
void RunTopItem(benchmark::State& state, Show show, Remove remove) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgPanel* panel = OpenPanel(state, rows);
  if (!panel) return;
  const int before = panel->GetItemCount();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    show(*panel);
    const int shown = panel->GetItemCount();
    remove(*panel);
    state.SetIterationTime(SecondsSince(start));
    if (shown != before + 1 || panel->GetItemCount() != before) {
      state.SkipWithError("the item did not come and go at the top");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_TopLoading(benchmark::State& state) {
  RunTopItem(
      state, [](CChatMsgPanel& p) { p.ShowTopLoading(); },
      [](CChatMsgPanel& p) { p.RemoveTopLoading(); });
}
BENCHMARK(BM_TopLoading)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RetryLink(benchmark::State& state) {
  RunTopItem(
      state, [](CChatMsgPanel& p) { p.ShowLoadRetryLink(); },
      [](CChatMsgPanel& p) { p.RemoveLoadRetryLink(); });
}
BENCHMARK(BM_RetryLink)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_OutdatedTip(benchmark::State& state) {
  RunTopItem(
      state, [](CChatMsgPanel& p) { p.UpdateOutdatedTip(); },
      [](CChatMsgPanel& p) { p.RemoveOutdatedTip(); });
}
BENCHMARK(BM_OutdatedTip)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A panel made by its own controller, as the chat manager makes one per chat page, and
// initialised in a container of the chat page's window.
struct OpenedPanel {
  std::unique_ptr<CChatMsgController> controller;
  CChatMsgPanel* panel = nullptr;
};

OpenedPanel MakePanel(DuiLib::CPaintManagerUI* pm, DuiLib::CContainerUI& tree) {
  OpenedPanel opened;
  opened.controller =
      std::make_unique<CChatMsgController>(nullptr, CChatMsgController::kFirstControllerId);
  opened.panel =
      static_cast<CChatMsgPanel*>(CPTUIPageControllerTestApi::CreatePanel(*opened.controller, pm));
  if (!opened.panel) return opened;
  tree.Add(opened.panel);
  pm->InitControls(opened.panel, &tree);
  opened.panel->SetSession(kPanelBenchJid);
  return opened;
}

void BM_PanelCreation(benchmark::State& state) {
  const int nth = static_cast<int>(state.range(0));
  CChatMsgPanel* first = OpenPanel(state, 1);
  if (!first) return;
  DuiLib::CPaintManagerUI* pm = first->GetManager();
  DuiLib::CContainerUI tree;
  tree.SetManager(pm, nullptr, false);
  // The page's own panel is the first; the others stay open while the nth is timed.
  std::vector<OpenedPanel> open;
  for (int i = 2; i < nth; ++i) open.push_back(MakePanel(pm, tree));
  // The menus the page's panel built are the ones every later panel shares.
  Skarn::CSafeDrawMenu* const menus = g_pMsgMenu;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    OpenedPanel made = MakePanel(pm, tree);
    state.SetIterationTime(SecondsSince(start));
    if (!made.panel || !made.panel->IsInited() || !menus || g_pMsgMenu != menus) {
      state.SkipWithError("the panel was not made and initialised on the shared menus");
      return;
    }
    tree.Remove(made.panel);
  }
  for (OpenedPanel& opened : open) tree.Remove(opened.panel);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PanelCreation)->Arg(2)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
