// Benchmarks of the chat tab's special pages.
//
// The starred-messages page's next page of 30 (LoadMore): the index's cursor only moves on, so
// a page costs its own 30 entries whether 200 or 20,000 messages are starred (20,000 at most
// 1.5 times 200), never a walk over the index. Every run shows the same number of items: the
// page is loaded again from its first page (untimed) before the list holds six pages.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatStarredMsgController.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/ChatStarredMsgTestApi.h"

namespace {

constexpr WCHAR kSpecialPagesStarredJid[] = u"starred-bulk@sim.local";
constexpr WCHAR kSpecialPagesStarredPage[] = u"special_session_starred_msgs";
constexpr int kSpecialPagesPagesPerLoad = 5;

// The starred page of a client whose messenger holds `starred` starred messages of one chat;
// null, with the benchmark skipped, when it did not open.
CChatStarredMsgController* OpenStarredPage(benchmark::State& state, int starred) {
  bench_sim::Client& client = bench_sim::ClientWith(-56, starred, [starred](sim::SimHost& host) {
    sim::SimSession& session =
        host.Messenger().AddBulkSession(kSpecialPagesStarredJid, starred, 0, u"Starred Bulk");
    for (const auto& message : session.Messages()) message->Edit().starred = true;
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  CChatUIManager* chats = GetChatUIManager();
  if (chats) chats->OpenChatSession(kSpecialPagesStarredPage, 1, 1);
  pt::testing::PumpUntilIdle();
  CChatPageController* pages = GetChatPageController();
  CChatStarredMsgController* page = pages ? pages->GetStarredController() : nullptr;
  if (!page || !page->GetPanel() || !ChatStarredMsgTestApi::HasLoadMore(*page->GetPanel())) {
    state.SkipWithError("the starred page did not open with more to load");
    return nullptr;
  }
  return page;
}

void BM_StarredLoadMore(benchmark::State& state) {
  CChatStarredMsgController* page = OpenStarredPage(state, static_cast<int>(state.range(0)));
  if (!page) return;
  int loaded = 0;
  for (auto _ : state) {
    if (loaded == kSpecialPagesPagesPerLoad) {
      page->LoadAll();
      pt::testing::PumpUntilIdle();
      loaded = 0;
    }
    const auto start = std::chrono::steady_clock::now();
    page->LoadMore();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++loaded;
  }
  state.SetItemsProcessed(state.iterations() * CChatStarredMsgController::kPageSize);
}
BENCHMARK(BM_StarredLoadMore)->Arg(200)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
