// Benchmarks of the all-files page on the simulated backend with files in bulk.
//
// An answer of 5,000 hits made into rows costs at most 300 times an answer of 50: each entry
// reads its share time once, when it goes into the ordered set, and a file listed for the
// first time costs no search of the rows (a comparator that read share times, or a search of
// the rows per hit, would make it quadratic). The row refresh over 2,000 rows of which one
// changed its share time costs at most 120 times the refresh over 20 rows: one pass over the
// rows, and only the changed one is listed again.

#include <benchmark/benchmark.h>

#include "SimBenchClient.h"

#include <chrono>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatAllFilesPanel.h"
#include "chat/list/ChatPageController.h"
#include "sim/SimFileContentMgr.h"

class AllFilesControllerTestApi {
 public:
  static void RefreshRows(CChatAllFilesController& page) { page.RefreshRows(); }
};

namespace {

constexpr WCHAR kAllFilesBenchPage[] = u"special_session_all_files";
constexpr WCHAR kAllFilesBenchKeyword[] = u"bulkfile";
constexpr long long kAllFilesBenchTime = 1710000000000;

std::u16string BulkFileId(int i) { return u"bulk-file-" + pt::Utf8ToUtf16(std::to_string(i)); }

// The page on the all-files tab of a client whose file store holds `count` files named with
// the keyword, each shared once into the design team; null, with the benchmark skipped,
// when it did not open.
CChatAllFilesController* OpenAllFilesPage(benchmark::State& state, int count) {
  bench_sim::Client& client = bench_sim::ClientWith(-57, count, [count](sim::SimHost& host) {
    std::vector<sim::SimFileData> files;
    for (int i = 0; i < count; ++i) {
      sim::SimFileData file;
      file.id = BulkFileId(i);
      file.name = u"bulkfile-" + pt::Utf8ToUtf16(std::to_string(i)) + u".txt";
      file.owner = u"alex@sim.local";
      file.time = kAllFilesBenchTime + i;
      file.sessions = {u"design-team@groups.sim.local"};
      file.hasShareList = true;
      file.shares.emplace_back(u"design-team@groups.sim.local", file.time);
      files.push_back(std::move(file));
    }
    host.App().FileContent().SetAllFilesEnabled(true);
    return host.App().FileContent().AddFiles(std::move(files)) ? std::string()
                                                               : std::string("files were lent");
  });
  if (!bench_sim::Started(state, client)) return nullptr;
  CChatUIManager* chats = GetChatUIManager();
  if (chats) chats->OpenChatSession(kAllFilesBenchPage, 1, 1);
  pt::testing::PumpUntilIdle();
  CChatPageController* pages = GetChatPageController();
  CChatAllFilesController* page = pages ? pages->GetAllFilesController() : nullptr;
  if (!page || !page->GetPanel()) {
    state.SkipWithError("the all-files page did not open");
    return nullptr;
  }
  page->GetPanel()->SelectTab(CChatAllFilesPanel::kTabAllFiles);
  pt::testing::PumpUntilIdle();
  return page;
}

// Starts the search (untimed) and times the answer's delivery: the rows of every hit.
void BM_AllFilesSearchAnswer(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CChatAllFilesController* page = OpenAllFilesPage(state, count);
  if (!page) return;
  for (auto _ : state) {
    page->RunFileSearch(Vrel::CStringW(kAllFilesBenchKeyword));
    const auto start = std::chrono::steady_clock::now();
    pt::testing::PumpUntilIdle();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  if (page->GetPanel()->GetFileRows().size() != static_cast<size_t>(count))
    state.SkipWithError("not every hit became a row");
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AllFilesSearchAnswer)
    ->Arg(50)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One file's share time moves forward before each refresh, so each refresh lists one row
// again.
void BM_AllFilesRowRefresh(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CChatAllFilesController* page = OpenAllFilesPage(state, count);
  if (!page) return;
  page->RunFileSearch(Vrel::CStringW(kAllFilesBenchKeyword));
  pt::testing::PumpUntilIdle();
  sim::SimFileContentMgr& files = bench_sim::CurrentClient()->Host().App().FileContent();
  long long moved = kAllFilesBenchTime + count;
  int next = 0;
  for (auto _ : state) {
    files.SetShareTime(BulkFileId(next), ++moved);
    next = (next + 1) % count;
    const auto start = std::chrono::steady_clock::now();
    AllFilesControllerTestApi::RefreshRows(*page);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AllFilesRowRefresh)
    ->Arg(20)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
