// Message lists' menus and the context list around a located message, on the simulated
// messenger.
// - BM_CountRowMenu: the hover bar's more button asks the count of the newest row's menu, 200
//   times, in a bulk session whose page holds 100 or 10,000 rows. The menu is built from the
//   row and its message alone, never by walking the list, so the count in a 10,000-row list
//   costs at most 2x the count in a 100-row list.
// - BM_ContextListPage: one page of 21 messages added to a context list that already holds
//   21 or 2,000 rows (the page's newest messages, appended at its end). Each page adds at
//   most its own count of ids and places them without walking the list, so /2000 costs at
//   most three times /21.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageContextList.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Desktop.h"

// Hands the list a page as its older request's answer.
class MessageContextListTestApi {
 public:
  static void Answer(CMessageContextList& list, const ns_kavo_messager::tagMsgLoadParam& query,
                     const ns_kavo_messager::tagMsgLoadResult& result) {
    list.OnSyncResult(query, result, 0, &list.m_olderRequest);
  }
};

namespace {

constexpr char16_t kMenuBenchJid[] = u"menu-bulk@sim.local";
constexpr int kMenuBenchKey = -50301;
constexpr int kMenuBenchCounts = 200;
// The more button counts as the hover bar asks: trigger 1.
constexpr int kMenuBenchTrigger = 1;

CChatMsgController* MenuBenchPage(benchmark::State& state, int rows) {
  return bench_sim::OpenFilledBulkPage(state, kMenuBenchKey, kMenuBenchJid, u"Menu Bulk", rows);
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

constexpr UINT kContextBenchPage = CMessageContextList::kPageCount;

ns_kavo_messager::tagMsgLoadResult ContextBenchPage(const std::vector<std::u16string>& ids,
                                                    size_t first, size_t count) {
  ns_kavo_messager::tagMsgLoadResult page;
  for (size_t i = first; i < first + count && i < ids.size(); ++i)
    page.Messages.push_back({Vrel::CStringW(ids[i].c_str()), 0, 0});
  return page;
}

void BM_ContextListPage(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const int messages = rows + static_cast<int>(kContextBenchPage);
  if (!bench_sim::BulkChat(state, messages)) return;
  const std::u16string jid = bench_sim::BulkJid(0);
  auto* session = dynamic_cast<sim::SimSession*>(
      bench_sim::CurrentClient()->Host().Messenger().GetSessionById(jid.c_str()));
  IPTUIChatManager* chats = GetPTUIChatManager();
  auto* page = chats ? dynamic_cast<CChatMsgController*>(chats->OpenChatSession(jid.c_str(), 1, 1))
                     : nullptr;
  pt::testing::PumpUntilIdle();
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  if (!session || !panel) {
    state.SkipWithError("the bench chat's page did not open");
    return;
  }
  std::vector<std::u16string> ids;
  for (const auto& message : session->Messages()) ids.push_back(message->id);
  auto list = std::make_unique<CMessageContextList>(Vrel::CStringW(jid.c_str()), 0, nullptr);
  // Beside the main list, as the panel places it.
  list->SetManager(panel->GetManager(), panel->GetMessageList(), true);
  IAddMessageHandler* builder = list->GetItemBuilder();
  if (!builder) {
    state.SkipWithError("the context list has no builder");
    return;
  }
  // The rows it holds already: a page as large as the list, answered once.
  ns_kavo_messager::tagMsgLoadParam fill;
  fill.Count = static_cast<UINT>(rows);
  MessageContextListTestApi::Answer(*list, fill, ContextBenchPage(ids, 0, rows));
  ns_kavo_messager::tagMsgLoadParam query;
  query.Count = kContextBenchPage;
  const ns_kavo_messager::tagMsgLoadResult next = ContextBenchPage(ids, rows, kContextBenchPage);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    MessageContextListTestApi::Answer(*list, query, next);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (list->GetCount() < rows + static_cast<int>(kContextBenchPage)) {
      state.SkipWithError("the page was not added");
      return;
    }
    for (size_t i = static_cast<size_t>(rows); i < ids.size(); ++i)
      builder->RemoveMessage(list.get(), Vrel::CStringW(ids[i].c_str()),
                             Vrel::CStringW(jid.c_str()));
  }
  builder->RemoveAll(list.get());
  state.SetItemsProcessed(state.iterations() * kContextBenchPage);
}
BENCHMARK(BM_ContextListPage)->Arg(21)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
