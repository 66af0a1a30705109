// Any bytes as a downloaded zip archive, unpacked by the chat's extractor with and without a
// filter. Extraction succeeds or fails; either way nothing is written outside the target
// folder, and with a filter no file holds more than its largest entry.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "chat/input/ZipExtract.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

// Serves both as the limit handed to the extractor's filter and as the bound the walk afterwards
// checks, so the two can't drift apart.
constexpr uint32_t kLargestEntry = 64 * 1024;

// Walks the tree with the error-code overloads, so a missing folder or a failed step ends the walk
// instead of throwing. A size that can't be read comes back as the largest integer and therefore
// counts as too large.
bool WithinLargestEntry(const std::string& out) {
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(out, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
    if (it->is_regular_file(ignored) && it->file_size(ignored) > kLargestEntry) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  namespace fs = std::filesystem;
  const std::string root = pt::fuzz::DataRoot();
  const std::string work = root + "/work";
  const std::string out = work + "/out";
  std::error_code ignored;
  fs::remove_all(work, ignored);
  fs::create_directories(work + "/in");
  pt::fuzz::WriteFile(work + "/in/input.zip",
                      std::string(reinterpret_cast<const char*>(data), size));
  // Taken once input.zip is on disk, so the archive belongs to the baseline and doesn't show up as
  // a stray path later.
  const std::string before = pt::fuzz::PathsOutside(root, out);
  const std::string archive = pt::Utf16ToUtf8(pt::FromNativePath(work + "/in/input.zip"));
  const std::string folder = pt::Utf16ToUtf8(pt::FromNativePath(out));

  for (int flatten = 0; flatten < 2; ++flatten) {
    // Each round starts with an empty target; otherwise files of the first round would be measured
    // again in the second.
    fs::remove_all(out, ignored);
    fs::create_directories(out);
    ZipExtractFilter filter;
    filter.largestEntry = kLargestEntry;
    filter.largestCount = 64;
    filter.flatten = flatten;
    ExtractZipToFolder({archive, folder, ""}, &filter);
    PTUI_FUZZ_CHECK(WithinLargestEntry(out), "no file beyond the largest entry");
    const std::string outside = pt::fuzz::PathsOutside(root, out);
    PTUI_FUZZ_CHECK(outside == before, "nothing beside the target folder: " + outside);
  }
  fs::remove_all(out, ignored);
  fs::create_directories(out);
  // Without a filter there is no size limit to hold the result to, so just the paths outside are
  // compared.
  ExtractZipToFolder({archive, folder, "secret"}, nullptr);
  const std::string outside = pt::fuzz::PathsOutside(root, out);
  PTUI_FUZZ_CHECK(outside == before, "nothing beside the target folder: " + outside);
  fs::remove_all(work, ignored);
  pt::fuzz::EndInput();
  return 0;
}
