// The message menu of an open chat's list, on a simulated messenger with one bulk session whose
// page holds 100 or 10,000 rows.
// - BM_CountRowMenu: the hover bar's more button asks the count of the newest row's menu, 200
//   times. The menu is built from the row and its message alone, never by walking the list, so
//   the count in a 10,000-row list costs at most 2x the count in a 100-row list.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "testing/Desktop.h"

namespace {

constexpr char16_t kMenuBenchJid[] = u"menu-bulk@sim.local";
constexpr int kMenuBenchKey = -50301;
constexpr int kMenuBenchCounts = 200;
// The more button counts as the hover bar asks: trigger 1.
constexpr int kMenuBenchTrigger = 1;

CChatMsgController* MenuBenchPage(benchmark::State& state, int rows) {
  bench_sim::Client& client =
      bench_sim::ClientWith(kMenuBenchKey, rows + 1, [rows](sim::SimHost& host) {
        host.Messenger().AddBulkSession(kMenuBenchJid, rows + 1, 0, u"Menu Bulk");
        return std::string();
      });
  if (!bench_sim::Started(state, client)) return nullptr;
  IPTUIChatManager* chats = GetPTUIChatManager();
  ISessionHost* host = chats ? chats->GetSessionHost(kMenuBenchJid) : nullptr;
  if (!host && chats) host = chats->OpenChatSession(kMenuBenchJid, 1, 1);
  pt::testing::PumpUntilIdle();
  auto* page = dynamic_cast<CChatMsgController*>(host);
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IMessengerSession* session =
      service ? service->GetSession(kMenuBenchJid, 0) : nullptr;
  if (!page || !page->GetPanel() || !session || session->GetMessageCount() != rows + 1) {
    state.SkipWithError("the bulk session's page did not open");
    return nullptr;
  }
  ChatMessageInfo next;
  return bench_sim::FillBulkRows(state, *page, *session, rows, next) ? page : nullptr;
}

void BM_CountRowMenu(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgController* page = MenuBenchPage(state, rows);
  if (!page) return;
  CChatMessageListHelper& helper = page->GetPanel()->GetListHelper();
  std::vector<CMessageItemBase*> items;
  helper.CollectAllItems(items);
  if (items.empty()) {
    state.SkipWithError("the list has no rows");
    return;
  }
  CMessageItemBase* row = items.back();
  const Vrel::CStringW sessionId = row->GetSessionId();
  const Vrel::CStringW messageId = row->GetMessageId();
  int entries = 0;
  for (auto _ : state) {
    for (int i = 0; i < kMenuBenchCounts; ++i)
      entries = helper.CountContextMenuItems(sessionId, messageId, row->GetItemType(), row,
                                             Vrel::CStringW(), kMenuBenchTrigger);
    benchmark::DoNotOptimize(entries);
  }
  if (entries == 0) state.SkipWithError("the newest row's menu has no entries");
  state.counters["rows"] = static_cast<double>(items.size());
  state.counters["entries"] = entries;
}
BENCHMARK(BM_CountRowMenu)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// ---- the thread context list's pages (a second benchmark of this file goes here) ----

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
