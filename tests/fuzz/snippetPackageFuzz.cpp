// A received code-snippet package: the input is the package file, unpacked into a fresh
// folder with the row's limits, and then read as the description part. Nothing lands
// outside the folder, at most four files land in it, none past the entry limit, and the
// description reader answers the same for the same text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "chat/input/snippet/SnippetDescription.h"
#include "chat/input/snippet/SnippetPackage.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "win32/Path.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4 * 1024 * 1024) return 0;
  const std::string root = pt::fuzz::DataRoot() + "/snippet";
  const std::string folder = root + "/unpacked";
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
  std::filesystem::create_directories(folder, ignored);
  const std::string package = root + "/fuzz.sh.zip";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PTUI_FUZZ_CHECK(pt::fuzz::WriteFile(package, bytes), "the package is written");

  UnpackSnippetPackage(Vrel::CStringW(pt::FromNativePath(package).c_str()),
                       Vrel::CStringW(pt::FromNativePath(folder).c_str()), u".sh");
  int outside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root, ignored))
    if (entry.path().string() != folder && entry.path().string() != package) ++outside;
  PTUI_FUZZ_CHECK(outside == 0, "an entry landed outside the folder");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    PTUI_FUZZ_CHECK(entry.file_size() <= CCodeSnippetMsgItemUI::kLargestEntry,
                    "an entry inflated past the limit");
  }
  PTUI_FUZZ_CHECK(files <= static_cast<int>(CCodeSnippetMsgItemUI::kLargestEntryCount),
                  "more entries than the limit");

  CodeSnippetDescription first;
  CodeSnippetDescription second;
  const bool parsed = ParseSnippetDescription(bytes.data(), bytes.size(), first);
  PTUI_FUZZ_CHECK(ParseSnippetDescription(bytes.data(), bytes.size(), second) == parsed,
                  "the same text parses the same");
  PTUI_FUZZ_CHECK(first.type == second.type && first.totalLines == second.totalLines,
                  "the same text gives the same record");
  pt::fuzz::EndInput();
  return 0;
}
