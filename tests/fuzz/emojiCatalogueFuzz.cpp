// Any bytes as the emoji pack's "emoji.json" (beside a fixed categories file), read into a
// catalogue record: the load ends with nothing or a record whose every entry has a text and
// a base, no short name holds a control character, every short name names an entry of the
// record, and the bound of the matching covers every text.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzSupport.h"
#include "emoji/EmojiCatalogueRecord.h"
#include "emoji/EmojiHelper.h"
#include "win32/Path.h"
#include "win32/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  namespace fs = std::filesystem;
  const std::string folder = pt::fuzz::DataRoot() + "/emoji-pack/";
  fs::create_directories(folder);
  pt::fuzz::WriteFile(folder + "emoji-categories.json",
                      R"([{"category": "people", "order": 1, "category_label": "People"}])");
  pt::fuzz::WriteFile(folder + "emoji.json",
                      std::string(reinterpret_cast<const char*>(data), size));
  const Vrel::CStringW windows(pt::FromNativePath(folder));
  auto record = CEmojiHelper::LoadEmojiCatalogue(windows);
  if (!record) return 0;
  PTUI_FUZZ_CHECK(record->hiddenCodes.size() == 2, "a load adds the two hidden codes");
  for (const auto& [base, item] : record->emojiByBaseText) {
    PTUI_FUZZ_CHECK(!base.IsEmpty() && item && !item->GetText().IsEmpty(),
                    "every entry has its base and its text");
    PTUI_FUZZ_CHECK(item->GetText().GetLength() <= record->longestText,
                    "the matching bound covers every text");
  }
  for (const auto& [name, item] : record->emojiByShortName) {
    for (char16_t c : name.View())
      PTUI_FUZZ_CHECK(c >= 0x20 && (c < 0x7F || c > 0x9F), "no short name holds a control");
    bool named = false;
    for (const auto& [base, held] : record->emojiByBaseText) named = named || held.get() == item;
    PTUI_FUZZ_CHECK(named, "every short name names an entry of the record");
  }
  return 0;
}
