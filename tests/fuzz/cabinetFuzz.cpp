// Any bytes as a cabinet archive, extracted by the module's extractor to a folder and to
// memory. Extraction succeeds or records an error; either way nothing is written outside
// the target folder and memory never holds more than a file's claimed size + 2.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "module/CabinetExtract.h"
#include "support/module/CabinetExtractTestApi.h"
#include "win32/Path.h"

namespace {

uint64_t g_claimed = 0;

int Claim(const Cabinet::tagExtractFileInfo& info) {
  g_claimed = info.size;
  return 1;
}

void CheckMemory(const WCHAR*, const BYTE*, uint64_t size, DWORD_PTR) {
  PTUI_FUZZ_CHECK(size <= g_claimed + 2, "memory within the claimed size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  namespace fs = std::filesystem;
  const std::string root = pt::fuzz::DataRoot();
  const std::string work = root + "/work";
  std::error_code ignored;
  fs::remove_all(work, ignored);
  const std::string before = pt::fuzz::PathsOutside(root, work);
  fs::create_directories(work + "/in");
  pt::fuzz::WriteFile(work + "/in/input.cab",
                      std::string(reinterpret_cast<const char*>(data), size));
  {
    Cabinet::CExtract extract;
    extract.SetBeforeCopyHook(&Claim);
    extract.SetAfterCopyHook(&CheckMemory);
    PTUI_FUZZ_CHECK(extract.Create(), "the extractor is made");
    std::u16string archive = pt::FromNativePath(work + "/in/input.cab");
    extract.IsCabinet(archive.c_str());
    BOOL done = extract.ExtractFile(archive.c_str(), pt::FromNativePath(work + "/out").c_str());
    PTUI_FUZZ_CHECK(done || CabinetExtractTestApi::GetError(extract) ||
                        CabinetExtractTestApi::GetSystemError(extract) ||
                        CabinetExtractTestApi::GetInterfaceError(extract).fError,
                    "a failure records an error");
    extract.ExtractFile(archive.c_str(), u"MEMORY\\");
  }
  std::string outside = pt::fuzz::PathsOutside(root, work);
  PTUI_FUZZ_CHECK(outside == before, "nothing changes beside the work folder: " + outside);
  fs::remove_all(work, ignored);
  pt::fuzz::EndInput();
  return 0;
}
