// An open chat's message list of 100 or 10,000 rows taking a file's transfer and the keys.
// - BM_ListFileProgress: 1,000 progress reports of one received file (the messenger's
//   progress callback, through the module's sink and the chat callbacks to hub 329). The
//   file's row is found through the builder's index, never a walk: 10,000 rows cost at most
//   3x 100 rows.
// - BM_ListArrowKeyAtTop: Up on the first row after the focus tests (the focus on no row):
//   the search for the next row with an avatar stops at its first match, so 10,000 rows cost
//   at most 3x 100 rows.

#include <benchmark/benchmark.h>

#include "BulkPageRows.h"
#include "SimBenchClient.h"
#include "SmokeSizes.h"

#include <chrono>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "controls/ListUIEx.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kFileUpdatesBenchJid[] = u"file-updates-bulk@sim.local";
constexpr int kFileUpdatesBenchKey = -86;
constexpr int kFileUpdatesReports = 1000;

CChatMsgController* FileUpdatesPage(benchmark::State& state, int rows,
                                    sim::SimHost** simHost = nullptr) {
  return bench_sim::OpenFilledBulkPage(state, kFileUpdatesBenchKey, kFileUpdatesBenchJid,
                                       u"File Updates Bulk", rows, simHost);
}

template <typename Timed>
void FileUpdatesTimeOnce(benchmark::State& state, Timed timed) {
  const auto start = std::chrono::steady_clock::now();
  timed();
  state.SetIterationTime(
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void BM_ListFileProgress(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  sim::SimHost* simHost = nullptr;
  CChatMsgController* page = FileUpdatesPage(state, rows, &simHost);
  if (!page || !simHost) return;
  sim::SimScript& script = simHost->Script();
  const std::u16string id =
      script.DeliverFile(kFileUpdatesBenchJid, kFileUpdatesBenchJid, u"slides.pdf", 2400000);
  pt::testing::PumpUntilIdle();
  CChatMessageListHelper& helper = page->GetPanel()->GetListHelper();
  if (id.empty() || !helper.FindMessageItem(id.c_str())) {
    state.SkipWithError("the file's row did not land");
    return;
  }
  for (auto _ : state) {
    FileUpdatesTimeOnce(state, [&] {
      for (int i = 0; i < kFileUpdatesReports; ++i)
        script.FileTransferProgress(kFileUpdatesBenchJid, id, 0, i % 100, i, 2400000);
      pt::testing::PumpUntilIdle();
    });
  }
  state.SetItemsProcessed(state.iterations() * kFileUpdatesReports);
}
BENCHMARK(BM_ListFileProgress)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ListArrowKeyAtTop(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  CChatMsgController* page = FileUpdatesPage(state, rows);
  if (!page) return;
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  CChatMessageListHelper& helper = panel->GetListHelper();
  if (!list || list->GetCount() < rows) {
    state.SkipWithError("the list is short");
    return;
  }
  for (auto _ : state) {
    list->SelectItemEx(0, false, false, false);
    FileUpdatesTimeOnce(state, [&] {
      if (!helper.IsFocusOnListPart()) helper.OnArrowKey(VK_UP);
    });
    if (list->GetCurSel() != 0) {
      state.SkipWithError("Up left the first row");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListArrowKeyAtTop)
    ->Apply(bench_smoke::Sizes<100, 10000>)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
