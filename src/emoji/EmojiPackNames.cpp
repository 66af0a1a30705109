#include "emoji/EmojiPackNames.h"

#include <string>

#include "chat/input/ZipExtract.h"

namespace {

constexpr size_t kPackVersionDigits = 9;

bool IsPackSeparator(char c) { return c == '/' || c == '\\'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A picture's name: something before an ".svg" or ".png" ending (in any letter case).
bool IsPackPictureName(std::string_view name) {
  if (name.size() <= 4) return false;
  const std::string_view ending = name.substr(name.size() - 4);
  return EqualsNoCase(ending, ".svg") || EqualsNoCase(ending, ".png");
}

}  // namespace

bool IsEmojiPackVersion(std::u16string_view text) {
  if (text.empty() || text.size() > kPackVersionDigits) return false;
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

uint32_t EmojiPackVersionNumber(std::u16string_view text) {
  if (!IsEmojiPackVersion(text)) return 0;
  uint32_t number = 0;
  for (char16_t c : text) number = number * 10 + static_cast<uint32_t>(c - u'0');
  return number;
}

EmojiPackEntry ClassifyEmojiPackEntry(const Vrel::CStringW& folder, std::string_view name) {
  if (name.empty() || IsPackSeparator(name.front()) ||
      name.find_first_of(std::string_view(":\0", 2)) != std::string_view::npos)
    return EmojiPackEntry::kRefused;
  // Bytes past ASCII keep their place as units of their own: only separators and dots
  // decide whether the name stays inside.
  std::u16string wide;
  wide.reserve(name.size());
  for (char c : name) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  if (!IsPathInsideFolder(folder, Vrel::CStringW(wide.c_str()))) return EmojiPackEntry::kRefused;
  for (char c : name) {
    // Only plain ASCII names are the pack's own.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
      return EmojiPackEntry::kSkipped;
  }
  if (name == "emoji.json" || name == "emoji-categories.json") return EmojiPackEntry::kWanted;
  constexpr std::string_view kPictures = "Emojis";
  if (name.size() <= kPictures.size() + 1 || name.substr(0, kPictures.size()) != kPictures ||
      !IsPackSeparator(name[kPictures.size()]))
    return EmojiPackEntry::kSkipped;
  const std::string_view picture = name.substr(kPictures.size() + 1);
  if (picture.find_first_of("/\\") != std::string_view::npos) return EmojiPackEntry::kSkipped;
  return IsPackPictureName(picture) ? EmojiPackEntry::kWanted : EmojiPackEntry::kSkipped;
}
