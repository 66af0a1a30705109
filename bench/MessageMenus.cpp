// Message lists' menus and the context list around a located message, on the simulated
// messenger.
// - BM_ContextListPage: one page of 21 messages added to a context list that already holds
//   21 or 2,000 rows (the page's newest messages, appended at its end). Each page adds at
//   most its own count of ids and places them without walking the list, so /2000 costs at
//   most three times /21.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/MessageContextList.h"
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
