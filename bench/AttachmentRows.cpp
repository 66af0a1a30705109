// Attachments of text-and-files rows.

#include <benchmark/benchmark.h>

#include <minizip/zip.h>

#include <filesystem>
#include <string>

#include "chat/input/ZipExtract.h"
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

}  // namespace
