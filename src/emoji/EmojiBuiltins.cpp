// The 20 built-in emojis, read from their fixed lines when the catalogue is made.

#include "emoji/EmojiCatalogueRecord.h"
#include "emoji/EmojiHelper.h"
#include "emoji/ResourceIds.h"
#include "module/JsonText.h"
#include "vadorar/Convert.h"

namespace {

// The built-in emoji at position n is the private-use character U+100000 + n.
const char* const kBuiltinEmojiLines[CEmojiHelper::kBuiltinEmojiCount] = {
    R"({"km_emoji_pos": 0, "utf16": "dbc0 dc00", "short_cut": ":smile:"})",
    R"({"km_emoji_pos": 1, "utf16": "dbc0 dc01", "short_cut": ":giggling:"})",
    R"({"km_emoji_pos": 2, "utf16": "dbc0 dc02", "short_cut": ":laugh:"})",
    R"({"km_emoji_pos": 3, "utf16": "dbc0 dc03", "short_cut": ":tongue_out:"})",
    R"({"km_emoji_pos": 4, "utf16": "dbc0 dc04", "short_cut": ":blushing:"})",
    R"({"km_emoji_pos": 5, "utf16": "dbc0 dc05", "short_cut": ":sad:"})",
    R"({"km_emoji_pos": 6, "utf16": "dbc0 dc06", "short_cut": ":cry:"})",
    R"({"km_emoji_pos": 7, "utf16": "dbc0 dc07", "short_cut": ":angry:"})",
    R"({"km_emoji_pos": 8, "utf16": "dbc0 dc08", "short_cut": ":cold_sweat:"})",
    R"({"km_emoji_pos": 9, "utf16": "dbc0 dc09", "short_cut": ":sleepy:"})",
    R"({"km_emoji_pos": 10, "utf16": "dbc0 dc0a", "short_cut": ":yes:"})",
    R"({"km_emoji_pos": 11, "utf16": "dbc0 dc0b", "short_cut": ":no:"})",
    R"({"km_emoji_pos": 12, "utf16": "dbc0 dc0c", "short_cut": ":handshake:"})",
    R"({"km_emoji_pos": 13, "utf16": "dbc0 dc0d", "short_cut": ":cool:"})",
    R"({"km_emoji_pos": 14, "utf16": "dbc0 dc0e", "short_cut": ":surprised:"})",
    R"({"km_emoji_pos": 15, "utf16": "dbc0 dc0f", "short_cut": ":star:"})",
    R"({"km_emoji_pos": 16, "utf16": "dbc0 dc10", "short_cut": ":heart:"})",
    R"({"km_emoji_pos": 17, "utf16": "dbc0 dc11", "short_cut": ":beer:"})",
    R"({"km_emoji_pos": 18, "utf16": "dbc0 dc12", "short_cut": ":cake:"})",
    R"({"km_emoji_pos": 19, "utf16": "dbc0 dc13", "short_cut": ":party:"})",
};

constexpr size_t kMaxHexListDigits = 6;
constexpr uint32_t kHexListValueEnd = 0x110000;

// One part of a hex list: false for anything but one to six hexadecimal digits below the
// end of the code space.
bool ReadHexListPart(std::u16string_view part, uint32_t& value) {
  if (part.empty() || part.size() > kMaxHexListDigits) return false;
  value = 0;
  for (char16_t c : part) {
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    if (digit < 0) return false;
    value = value * 16 + uint32_t(digit);
  }
  return value < kHexListValueEnd;
}

}  // namespace

std::vector<uint32_t> ParseHexList(std::u16string_view text, std::u16string_view separator) {
  std::vector<uint32_t> values;
  if (text.empty() || separator.empty()) return values;
  for (;;) {
    const size_t cut = text.find(separator);
    uint32_t value = 0;
    if (!ReadHexListPart(text.substr(0, cut), value)) return {};
    values.push_back(value);
    if (cut == std::u16string_view::npos) break;
    text.remove_prefix(cut + separator.size());
    // A separator at the very end closes the list.
    if (text.empty()) break;
  }
  return values;
}

// A line that does not parse, or whose position is no integer of at least 0, is left out.
void CEmojiHelper::LoadBuiltinEmojis() {
  for (const char* line : kBuiltinEmojiLines) {
    Json::Value root;
    if (!ParseJsonText(line, root, true) || !root.isObject()) continue;
    const Json::Value& position = root["km_emoji_pos"];
    if (!position.isInt() || position.asInt() < 0) continue;
    auto item = std::make_unique<CEmojiItem>();
    item->SetPos(position.asInt());
    const Json::Value& units = root["utf16"];
    const Vrel::CStringW unitText =
        units.isString() ? Vrel::A2W_UTF8(units.asString()) : Vrel::CStringW();
    std::vector<uint32_t> codePoints = ParseHexList(unitText.View(), u" ");
    if (!codePoints.empty()) item->SetCodePoints(codePoints);
    const Json::Value& shortCut = root["short_cut"];
    item->SetShortCut(shortCut.isString() ? Vrel::A2W_UTF8(shortCut.asString()) : Vrel::CStringW());
    Vrel::CStringW name;
    name.Format(kBuiltinEmojiImageFormat, position.asInt());
    item->SetImageName(name);
    item->SetType(CEmojiItem::kTypeBuiltin);
    m_builtinEmojis.push_back(std::move(item));
  }
}
