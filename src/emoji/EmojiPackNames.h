#pragma once
// What the emoji pack takes from outside: the version text the server announces and the
// entry names of the archive it serves. Both are checked before they name anything on disk.

#include <cstdint>
#include <string_view>

#include "vadorar/StringT.h"

// A pack version: 1 to 9 decimal digits, nothing else (no sign, blank, separator or line
// break), so that it can stand in an address, a file name and "emoji.version" as it is.
bool IsEmojiPackVersion(std::u16string_view text);
// The version's number; 0 for a text that is no version.
uint32_t EmojiPackVersionNumber(std::u16string_view text);

// The pack's limits: an archive beyond them is refused whole.
inline constexpr uint64_t kEmojiPackEntryCountLimit = 10000;
inline constexpr uint64_t kEmojiPackEntrySizeLimit = 4 * 1024 * 1024;

enum class EmojiPackEntry {
  kRefused,  // the whole archive is refused: the name reaches outside the folder
  kSkipped,  // not a file of the pack: left in the archive
  kWanted,   // "emoji.json", "emoji-categories.json" or a picture directly under "Emojis/"
};
// Sorts an entry name (bytes as the archive holds them) for unpacking into the folder: an
// absolute name, a drive or stream mark, or a name that does not stay inside the folder is
// refused; of the rest only the pack's own files are wanted.
EmojiPackEntry ClassifyEmojiPackEntry(const Vrel::CStringW& folder, std::string_view name);
