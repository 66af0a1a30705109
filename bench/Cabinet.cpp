// Extracting a cabinet of many small files: one of 2,000 files should cost no more than
// about ten times one of 200 (at most 12 times), so the archive is decompressed once per
// cabinet rather than once per file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "module/CabinetExtract.h"
#include "support/platform/DataRootFixture.h"
#include "testing/Cabinets.h"
#include "win32/Path.h"

namespace {

int CopyAll(const Cabinet::tagExtractFileInfo&) { return 1; }

void BM_ExtractSmallFiles(benchmark::State& state) {
  pt::test::DataRootScope root;
  std::vector<pt::testing::CabinetEntry> entries;
  for (int64_t i = 0; i < state.range(0); ++i)
    entries.push_back({"files/f" + std::to_string(i) + ".txt",
                       "small file number " + std::to_string(i) + std::string(200, 'x')});
  std::string archive = root.root() + "/many.cab";
  std::ofstream(archive, std::ios::binary) << pt::testing::MakeCabinet(entries);
  std::u16string path = pt::FromNativePath(archive);
  std::u16string target = pt::FromNativePath(root.root() + "/out");
  Cabinet::CExtract extract;
  extract.SetBeforeCopyHook(&CopyAll);
  if (!extract.Create()) state.SkipWithError("no extractor");
  for (auto _ : state) {
    if (!extract.ExtractFile(path.c_str(), target.c_str())) state.SkipWithError("failed");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExtractSmallFiles)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
