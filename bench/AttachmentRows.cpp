// Attachments of text-and-files rows.

#include <benchmark/benchmark.h>

#include <minizip/zip.h>

#include <filesystem>
#include <string>

#include "SimBenchClient.h"
#include "chat/input/ZipExtract.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

// ---- Zip extraction ----
// A downloaded archive unpacked entry by entry: 1,000 entries cost no more than about 100
// times 10 (at most 120 times), so checking and cleaning a name costs the same for every
// entry, whatever came before it.

void BM_ExtractZipEntries(benchmark::State& state) {
  pt::test::DataRootScope root;
  const std::string archive = root.root() + "/package.zip";
  zipFile zip = zipOpen64(archive.c_str(), APPEND_STATUS_CREATE);
  if (!zip) state.SkipWithError("no archive");
  const std::string content(200, 'x');
  for (int64_t i = 0; zip && i < state.range(0); ++i) {
    const std::string name =
        "emoji/set" + std::to_string(i % 10) + "/e" + std::to_string(i) + ".png";
    zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 8, 1, 0);
    zipWriteInFileInZip(zip, content.data(), unsigned(content.size()));
    zipCloseFileInZip(zip);
  }
  if (zip) zipClose(zip, nullptr);
  std::filesystem::create_directories(root.root() + "/out");
  const ZipExtractOptions options{pt::Utf16ToUtf8(pt::FromNativePath(archive)),
                                  pt::Utf16ToUtf8(pt::FromNativePath(root.root() + "/out")), ""};
  ZipExtractFilter filter;
  filter.largestEntry = 1 << 20;
  filter.largestCount = 100000;
  filter.allowedExtensions = {".png"};
  for (auto _ : state) {
    if (!ExtractZipToFolder(options, &filter)) state.SkipWithError("failed");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtractZipEntries)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- The row of a text with files ----
// A row with n pictures and n files in a list, with a view that offers both faces. SetPos of
// 200 and 200 costs at most 30 times 10 and 10 (the mosaic and the columns are linear); 1,000
// mouse moves over the main column with sizes unchanged cost at most 12 times with 100
// elements what they cost with 10 (no container is refreshed).

class AttachmentRowView : public IFileTransferItemSink, public IImageAttachmentSink {};

struct AttachmentRowBench {
  explicit AttachmentRowBench(int n) {
    pm.AttachDialog(root);
    root->Add(list);
    row = new CTextAndFileMsgItemUI(&pm, &callback, nullptr);
    row->SetContextMenuSink(&view);
    list->Add(row);
    FontStyleMaskMap masks;
    for (int i = 0; i < n; ++i) {
      FontStyleRange picture;
      picture.rangeStart = picture.rangeEnd = 5 + i;
      picture.rangeTextB = u"p.png";
      picture.numbers[3] = 400 + static_cast<uint32_t>(i % 7) * 10;
      picture.numbers[4] = 300;
      masks[0x800000].push_back(picture);
      FontStyleRange file;
      file.rangeStart = file.rangeEnd = 5 + n + i;
      file.rangeTextB = u"f.pdf";
      file.numbers[2] = 1000;
      masks[0x2000000].push_back(file);
    }
    row->SetBodyContent(u"m-1", u"files", {}, {}, masks, {}, {}, false, true);
    row->SetPos({0, 0, 1000, 4000}, true);
    row->SetPos({0, 0, 1000, 4000}, true);
  }
  DuiLib::CPaintManagerUI pm;
  DuiLib::CVerticalLayoutUI* root = new DuiLib::CVerticalLayoutUI;  // owned by pm
  CListUIEx* list = new CListUIEx;                                  // owned by root
  CRowBuilderCallback callback{nullptr};
  AttachmentRowView view;
  CTextAndFileMsgItemUI* row = nullptr;  // owned by the list
};

void BM_AttachmentRowSetPos(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  AttachmentRowBench bench(static_cast<int>(state.range(0)));
  if (!bench.row->FindSubControl(u"win_main")) state.SkipWithError("no main column");
  int width = 1000;
  for (auto _ : state) {
    // A width change each time, so every step of the layout runs.
    width = width == 1000 ? 1001 : 1000;
    bench.row->SetPos({0, 0, width, 4000}, true);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AttachmentRowSetPos)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_AttachmentRowMouseMoves(benchmark::State& state) {
  bench_sim::Client& client = bench_sim::ClientWithSessions(1, 1);
  if (!bench_sim::Started(state, client)) return;
  AttachmentRowBench bench(static_cast<int>(state.range(0)) / 2);
  DuiLib::CControlUI* main = bench.row->FindSubControl(u"win_main");
  if (!main) state.SkipWithError("no main column");
  DuiLib::TEventUI move{};
  move.Type = DuiLib::UIEVENT_MOUSEMOVE;
  move.pSender = main;
  for (auto _ : state) {
    for (int i = 0; main && i < 1000; ++i) main->Event(move);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AttachmentRowMouseMoves)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

// The module stops before the statics it started are destroyed.
int main(int argc, char** argv) { return bench_sim::RunAll(argc, argv); }
