// The chat list's search on a simulated messenger built in bulk.
// - BM_UpdateSearchResults: the results of one local answer of `ids` matching ids. The walk
//   stops once 257 rows are placed and the rows of the previous build are reused, so 5,000
//   ids cost at most 4 times 300 (compare /300 and /5000).

#include <benchmark/benchmark.h>

#include <vector>

#include "SimBenchClient.h"

#include "chat/ChatUIManager.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListPanel.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "search/IPTUISearchManager.h"
#include "support/chat/ChatListPanelTestApi.h"

namespace {

// The list panel of a client with `sessions` bulk buddies and a search for their common key
// answered with all of them; null, with the benchmark skipped, when it is not there.
CChatListPanel* PanelSearching(benchmark::State& state, int sessions) {
  bench_sim::Client& client = bench_sim::ClientWith(sessions, 1, [sessions](sim::SimHost& host) {
    host.Script().BuildListedSessions(sessions, 1);
    return std::string();
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  CChatListController* list = GetChatListController();
  CChatListPanel* panel = list ? list->GetPanel() : nullptr;
  DuiLib::CControlUI* box = panel ? panel->FindSubControl(u"edit_chat_list_searchbox") : nullptr;
  IPTUISearchManager* search = GetPTUISearchManager();
  if (!box || !search) {
    state.SkipWithError("no chat list search");
    return nullptr;
  }
  box->SetText(u"bulk");
  panel->StartSearch();
  pt::testing::PumpUntilIdle();
  if (panel->GetSearchRequestId().IsEmpty()) {
    state.SkipWithError("the backend took no search");
    return nullptr;
  }
  // The answer holds every bulk buddy, as a backend that knows them all would give it.
  std::vector<Vrel::CStringW> ids;
  ids.reserve(static_cast<size_t>(sessions));
  for (int i = 0; i < sessions; ++i) ids.emplace_back(bench_sim::BulkJid(i).c_str());
  search->SetBuddySearchResult(panel->GetSearchRequestId(), ids);
  return panel;
}

void BM_UpdateSearchResults(benchmark::State& state) {
  const int ids = static_cast<int>(state.range(0));
  CChatListPanel* panel = PanelSearching(state, ids);
  if (!panel) return;
  panel->UpdateSearchResults();
  if (ChatListPanelTestApi::GetSearchResultCount(*panel) !=
      std::min(ids, CChatListPanel::kMaxSearchRows)) {
    state.SkipWithError("the results are not shown");
    return;
  }
  for (auto _ : state) panel->UpdateSearchResults();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateSearchResults)->Arg(300)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
