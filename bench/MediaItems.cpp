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
// storage service's file, failed), pictures and snippets waiting for their files, and GIFs.
//
// Unpacking a received code-snippet package: four entries of 3 MiB should cost no more than
// 14 times four of 256 KiB (12 times the bytes), so the cost follows the inflated bytes.

#include <benchmark/benchmark.h>

#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ListExScene.h"
#include "SimBenchClient.h"
#include "chat/input/snippet/SnippetPackage.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/items/FileStatusIcon.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/ImageMsgItemUI.h"
#include "chat/items/SessionGiphyMsgItemUI.h"
#include "support/chat/FileTransferItemTestApi.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"

namespace {

constexpr int kMediaBenchWidth = 1280;
constexpr int kMediaBenchHeight = 720;

bench_sim::Client& MediaBenchClient() { return bench_sim::ClientWithSessions(1, 1); }

// The record every row of the mix starts from: its ids and sender, and the header's fields.
ChatMessageInfo MediaBenchRecord(int i, int kind) {
  ChatMessageInfo record;
  record.sessionId = bench_sim::BulkJid(0).c_str();
  record.messageId = (u"media-" + bench_sim::Number(i)).c_str();
  record.senderJid = bench_sim::BulkJid(1).c_str();
  record.kind = kind;
  return record;
}

template <typename Row>
Row* MediaBenchPlace(Row* row, CListUIEx& list, const ChatMessageInfo& record, int i) {
  list.Add(row);
  row->SetSessionId(record.sessionId);
  row->SetSenderName(u"Alex Rivera");
  row->SetTimes(1700000000 + i * 60, (1700000000LL + i * 60) * 1000);
  return row;
}

// ---- file rows ----
CMessageItemBase* MediaBenchFileRow(DuiLib::CPaintManagerUI& pm, CListUIEx& list, int i) {
  constexpr FileTransferState kLooks[] = {
      FileTransferState::Downloading, FileTransferState::Downloaded,
      FileTransferState::ExternalFile, FileTransferState::DownloadFailed};
  const FileTransferState look = kLooks[(i / 4) % 4];
  ChatMessageInfo record = MediaBenchRecord(i, 10);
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
  auto* row = MediaBenchPlace(new CFileTransferItemUI(&pm, nullptr, nullptr), list, record, i);
  row->SetMessage(record);
  return row;
}

// ---- picture, GIF and code snippet rows ----
// A picture whose file is not on hand yet: the row waits under its mask.
CMessageItemBase* MediaBenchImageRow(DuiLib::CPaintManagerUI& pm, CListUIEx& list, int i) {
  const ChatMessageInfo record = MediaBenchRecord(i, 1);
  auto* row = MediaBenchPlace(new CImageMsgItemUI(&pm, nullptr, nullptr), list, record, i);
  row->InitFromMessage(record.messageId, u"", u"", false);
  row->UpdateMessage();
  return row;
}

CMessageItemBase* MediaBenchGifRow(DuiLib::CPaintManagerUI& pm, CListUIEx& list, int i) {
  const ChatMessageInfo record = MediaBenchRecord(i, 12);
  auto* row = MediaBenchPlace(new CSessionGiphyMsgItemUI(&pm, nullptr, nullptr), list, record, i);
  row->UpdateMessage(record.messageId, u"gif-bench");
  return row;
}

// A snippet whose package is still to come: the row shows its waiting look.
CMessageItemBase* MediaBenchSnippetRow(DuiLib::CPaintManagerUI& pm, CListUIEx& list, int i) {
  ChatMessageInfo record = MediaBenchRecord(i, 13);
  record.bodyText = (u"script-" + bench_sim::Number(i)).c_str();
  auto* row = MediaBenchPlace(new CCodeSnippetMsgItemUI(&pm, nullptr), list, record, i);
  row->SetMessageRecord(record);
  row->UpdateMessage(false, 0);
  return row;
}

// One media row of the mix, by its place in the list: files, pictures, GIFs and snippets in
// turn.
CMessageItemBase* MediaBenchRow(DuiLib::CPaintManagerUI& pm, CListUIEx& list, int i) {
  switch (i % 4) {
    case 1: return MediaBenchImageRow(pm, list, i);
    case 2: return MediaBenchGifRow(pm, list, i);
    case 3: return MediaBenchSnippetRow(pm, list, i);
    default: return MediaBenchFileRow(pm, list, i);
  }
}

int TurningRings(const std::vector<CMessageItemBase*>& rows) {
  int rings = 0;
  for (CMessageItemBase* row : rows)
    if (auto* file = dynamic_cast<CFileTransferItemUI*>(row))
      if (FileTransferItemTestApi::GetStatusIcon(*file) &&
          FileTransferItemTestApi::GetStatusIcon(*file)->IsSpinning())
        ++rings;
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

// A package of the four parts, each of the given size of code-like text.
bool WritePackage(const std::string& path, size_t entrySize) {
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return false;
  std::string text;
  text.reserve(entrySize);
  for (int line = 0; text.size() < entrySize; ++line)
    text += "echo \"line " + std::to_string(line) + " of the script\"\n";
  text.resize(entrySize);
  bool ok = true;
  for (const char* name : {"bench.sh", "bench._properties", "bench._html", "bench._rtf"}) {
    zip_fileinfo info{};
    ok = ok && zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

void BM_ExtractSnippetPackage(benchmark::State& state) {
  pt::test::DataRootScope root;
  const std::string package = root.root() + "/bench.sh.zip";
  if (!WritePackage(package, static_cast<size_t>(state.range(0)))) {
    state.SkipWithError("no package");
    return;
  }
  const std::string folder = root.root() + "/out";
  const Vrel::CStringW packagePath(pt::FromNativePath(package).c_str());
  const Vrel::CStringW target(pt::FromNativePath(folder).c_str());
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    state.ResumeTiming();
    if (!UnpackSnippetPackage(packagePath, target, u".sh")) state.SkipWithError("not unpacked");
  }
  state.SetBytesProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_ExtractSnippetPackage)->Arg(256 << 10)->Arg(3 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
