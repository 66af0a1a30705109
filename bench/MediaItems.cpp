// Media message rows on the simulated host.
//
// Laying out and painting a 1280×720 window whose list holds 2,000 mixed media rows,
// scrolled to its middle, against the same with 200 rows: one scroll step (the list moved by
// a line, laid out and painted) per iteration. Rows out of view are only placed, painting
// skips them, and the badges' turning rings (every fourth file is downloading) run only for
// rows in view, so /2000 should cost at most 2 times /200; "rings" counts the rings turning
// after the steps.
//
// The mix: file rows in each look the list shows most (downloading, done, an outside
// storage service's file, failed). Other media kinds join MediaBenchRow.

#include <benchmark/benchmark.h>

#include <vector>

#include "ListExScene.h"
#include "SimBenchClient.h"
#include "chat/items/FileStatusIcon.h"
#include "chat/items/FileTransferItemUI.h"

namespace {

constexpr int kMediaBenchWidth = 1280;
constexpr int kMediaBenchHeight = 720;

bench_sim::Client& MediaBenchClient() { return bench_sim::ClientWithSessions(1, 1); }

// ---- file rows ----
CMessageItemBase* MediaBenchFileRow(DuiLib::CPaintManagerUI& pm, CListUIEx& list, int i) {
  constexpr FileTransferState kLooks[] = {
      FileTransferState::Downloading, FileTransferState::Downloaded,
      FileTransferState::ExternalFile, FileTransferState::DownloadFailed};
  const FileTransferState look = kLooks[(i / 4) % 4];
  ChatMessageInfo record;
  record.sessionId = bench_sim::BulkJid(0).c_str();
  record.messageId = (u"media-" + bench_sim::Number(i)).c_str();
  record.senderJid = bench_sim::BulkJid(1).c_str();
  record.kind = 10;
  record.bodyText = (u"report-" + bench_sim::Number(i) + u".pdf").c_str();
  record.fileNameValue = 1000u + static_cast<UINT>(i) * 37u;
  record.localState = 1;
  record.transferValueA = 40;
  if (look == FileTransferState::ExternalFile) {
    record.kind = 15;
    record.file.fileKind = 2;
    record.file.fileName = u"budget-" + bench_sim::Number(i) + u".xlsx";
    record.file.fileValue = 24576;
  }
  record.fileDisplayState = static_cast<UINT>(look);
  auto* row = new CFileTransferItemUI(&pm, nullptr, nullptr);
  list.Add(row);
  row->SetSessionId(record.sessionId);
  row->SetSenderName(u"Alex Rivera");
  row->SetTimes(1700000000 + i * 60, (1700000000LL + i * 60) * 1000);
  row->SetMessage(record);
  return row;
}

// One media row of the mix, by its place in the list.
CMessageItemBase* MediaBenchRow(DuiLib::CPaintManagerUI& pm, CListUIEx& list, int i) {
  return MediaBenchFileRow(pm, list, i);
}

int TurningRings(const std::vector<CMessageItemBase*>& rows) {
  int rings = 0;
  for (CMessageItemBase* row : rows)
    if (auto* file = dynamic_cast<CFileTransferItemUI*>(row))
      if (file->GetStatusIcon() && file->GetStatusIcon()->IsSpinning()) ++rings;
  return rings;
}

void BM_MediaRowsScrollStep(benchmark::State& state) {
  bench_sim::Client& client = MediaBenchClient();
  if (!bench_sim::Started(state, client)) return;
  listex_bench::RowsWindow scene(kMediaBenchWidth, kMediaBenchHeight);
  if (!scene.list) return state.SkipWithError("no list");
  std::vector<CMessageItemBase*> rows;
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i)
    rows.push_back(MediaBenchRow(scene.window.Manager(), *scene.list, i));
  scene.ScrollToMiddle();
  scene.ScrollStepLoop(state);
  state.counters["rings"] = TurningRings(rows);
  int first = -1;
  int last = -1;
  scene.list->GetVisibleItemRange(first, last);
  state.counters["rows_in_view"] = last - first + 1;
}
BENCHMARK(BM_MediaRowsScrollStep)->Arg(200)->Arg(2000);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
