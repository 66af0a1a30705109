// Unpacking a received code-snippet package: four entries of 3 MiB should cost no more than
// 14 times four of 256 KiB (12 times the bytes), so the cost follows the inflated bytes.

#include <benchmark/benchmark.h>

#include <zip.h>

#include <filesystem>
#include <string>

#include "chat/input/snippet/SnippetPackage.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"

namespace {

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
