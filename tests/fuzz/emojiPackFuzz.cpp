// Any bytes as the emoji pack's archive, unpacked by the catalogue, and as the server's
// version text and an entry name. The unpack succeeds or fails; either way nothing is written
// outside the emoji folder, and inside it only the pack's own names.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmojiPackNames.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

// Every file under the folder is one of the pack's.
bool OnlyPackFiles(const std::string& folder) {
  std::error_code ignored;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (!it->is_regular_file(ignored)) continue;
    const std::string name =
        std::filesystem::relative(it->path(), folder, ignored).generic_string();
    if (ClassifyEmojiPackEntry(u"C:\\pack\\", name) != EmojiPackEntry::kWanted) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  namespace fs = std::filesystem;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string wide = pt::fuzz::WideInput(data, size);
  // A version stands in an address and file names as it is: digits only, at most nine.
  if (IsEmojiPackVersion(wide))
    PTUI_FUZZ_CHECK(
        wide.size() <= 9 && wide.find_first_not_of(u"0123456789") == std::u16string::npos,
        "a version is digits");
  ClassifyEmojiPackEntry(u"C:\\pack\\", bytes);

  const std::string root = pt::fuzz::DataRoot();
  const std::string work = root + "/work";
  const std::string out = work + "/out";
  std::error_code ignored;
  fs::remove_all(work, ignored);
  fs::create_directories(work + "/in");
  fs::create_directories(out);
  pt::fuzz::WriteFile(work + "/in/pack.zip", bytes);
  const std::string before = pt::fuzz::PathsOutside(root, out);
  CEmojiHelper helper;
  helper.UnpackEmojiPack(Vrel::CStringW(pt::FromNativePath(work + "/in/pack.zip").c_str()),
                         Vrel::CStringW(pt::FromNativePath(out).c_str()) + u"\\");
  const std::string outside = pt::fuzz::PathsOutside(root, out);
  PTUI_FUZZ_CHECK(outside == before, "nothing beside the emoji folder: " + outside);
  PTUI_FUZZ_CHECK(OnlyPackFiles(out), "only the pack's own files");
  fs::remove_all(work, ignored);
  pt::fuzz::EndInput();
  return 0;
}
