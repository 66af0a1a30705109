// Benchmarks of the chat info panel's rows, in a list of a test window on the simulated backend.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <memory>
#include <vector>

#include "chat/info/items/ChatMsgInfoMessageLists.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IMessengerSession.h"

namespace {

// The outdated-content tip: its text set and its layout fitted, with short and long labels; the
// empty row's height fitted to a short and a very long text.

// One member row's hover look refreshed among few and many member rows.

// The contact profile filled with many direct numbers, then filled again with fewer.

// Starred messages added to their row, then one layout.
// 1,000 messages of a chat added to a starred row in the panel's list and the list laid out
// once cost at most 15 times what 100 do: the row works its height out once a pass, not once
// a message.

struct StarredRowBench {
  StarredRowBench() {
    pm.AttachDialog(root);
    root->Add(list);
    row = new CChatMsgInfoStarredMessagesList(&pm, &callback);
    list->Add(row);
    row->SetSessionId(bench_sim::BulkJid(0).c_str());
  }
  void Layout() { root->SetPos({0, 0, 360, 800}, false); }
  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* root = new DuiLib::CVerticalLayoutUI;  // owned by pm
  CListUIEx* list = new CListUIEx;                                  // owned by root
  CRowBuilderCallback callback{nullptr};
  CChatMsgInfoStarredMessagesList* row = nullptr;  // owned by the list
};

void BM_StarredRowAddMessages(benchmark::State& state) {
  constexpr int kStarredBenchMessages = 1000;
  ns_kavo_messager::IMessengerSession* session = bench_sim::BulkChat(state, kStarredBenchMessages);
  if (!session) return;
  const int n = static_cast<int>(state.range(0));
  std::vector<ChatMessageInfo> records(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    GetChatSessionService()->FillMessageRecord(records[static_cast<size_t>(i)],
                                               session->GetMessageAt(i));
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<StarredRowBench>();
    bench->Layout();
    state.ResumeTiming();
    for (const ChatMessageInfo& record : records) bench->row->AddMessage(record);
    bench->Layout();
    state.PauseTiming();
    if (bench->row->GetMessageCount() != n) state.SkipWithError("not every message was added");
    bench.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StarredRowAddMessages)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
