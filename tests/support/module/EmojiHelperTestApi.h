#pragma once
// What the emoji catalogue keeps to itself, for tests: catalogue emojis added as the
// catalogue files would list them, and its loaded flag.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "emoji/EmojiHelper.h"

class EmojiHelperTestApi {
 public:
  // The UTF-16 text of hexadecimal code points joined by "-" ("1f44d-1f3fb"); a value below
  // 0x10000 is one unit, surrogates included.
  static Vrel::CStringW TextOfCode(std::string_view code) {
    std::u16string text;
    while (!code.empty()) {
      const size_t dash = code.find('-');
      const std::string part(code.substr(0, dash));
      const uint32_t value = uint32_t(std::strtoul(part.c_str(), nullptr, 16));
      if (value >= 0x10000) {
        text += char16_t(0xD800 + ((value - 0x10000) >> 10));
        text += char16_t(0xDC00 + ((value - 0x10000) & 0x3FF));
      } else {
        text += char16_t(value);
      }
      code = dash == std::string_view::npos ? std::string_view() : code.substr(dash + 1);
    }
    return Vrel::CStringW(std::move(text));
  }

  // Adds a catalogue emoji under the text of its base code points; its own text is that of
  // `outputCode` (with joiners and variation selectors) or else of the base. Matching then
  // reads as far as the longest such text.
  // An emoji the catalogue holds already (from the compact table) is replaced in place, so
  // the short names that point to it stay good.
  static IEmojiItem* AddCatalogueEmoji(CEmojiHelper& helper, std::string_view code,
                                       std::string_view outputCode = {},
                                       const WCHAR* shortName = u"") {
    auto held = helper.m_emojiByBaseText.find(TextOfCode(code).View());
    auto item = held != helper.m_emojiByBaseText.end() ? std::move(held->second)
                                                       : std::make_unique<CEmojiItem>();
    item->SetType(CEmojiItem::kTypeCatalogue);
    item->SetCode(Vrel::CStringW(std::u16string(code.begin(), code.end())));
    item->SetText(TextOfCode(outputCode.empty() ? code : outputCode));
    item->SetShortCut(shortName);
    if (item->GetText().GetLength() > helper.m_longestText)
      helper.m_longestText = item->GetText().GetLength();
    IEmojiItem* added = item.get();
    helper.m_emojiByBaseText[TextOfCode(code)] = std::move(item);
    return added;
  }

  // Registers a short name or emoticon (colons included) of a catalogue emoji, as the
  // catalogue load does, and raises the longest short name to it.
  static void AddShortName(CEmojiHelper& helper, const WCHAR* name, IEmojiItem* item) {
    const Vrel::CStringW key(name);
    helper.m_emojiByShortName.emplace(key, item);
    if (key.GetLength() > helper.m_longestShortName) helper.m_longestShortName = key.GetLength();
  }
  static void SetSkinTone(CEmojiHelper& helper, const WCHAR* tone) { helper.m_skinTone = tone; }
  // The recent emojis' short names, most recent first, replacing the list (nothing saved).
  static void SetRecents(CEmojiHelper& helper, const std::vector<Vrel::CStringW>& names) {
    helper.m_recentEmojis = names;
  }

  static void SetLoaded(CEmojiHelper& helper, bool loaded) { helper.m_loaded = loaded ? 1 : 0; }
  // A category of the given emojis' base texts in order, placed by its order text.
  static void AddCategory(CEmojiHelper& helper, const WCHAR* key, const WCHAR* order,
                          const WCHAR* label, const std::vector<Vrel::CStringW>& baseTexts) {
    CEmojiHelper::EmojiCategory& category = helper.m_categories[Vrel::CStringW(key)];
    category.label = label;
    uint32_t place = 0;
    for (const Vrel::CStringW& text : baseTexts) category.baseTextByOrder[++place] = text;
    helper.m_categoriesByOrder[Vrel::CStringW(order)] = &category;
  }
  // The pack download's state as the panels read it.
  static void SetPackState(CEmojiHelper& helper, int needed, int downloading, int failure,
                           int percent) {
    helper.m_packNeeded = needed;
    helper.m_downloading = downloading;
    helper.m_packFailure = failure;
    helper.m_packProgress.percent = percent;
  }
  // Leaves only the built-ins: what the compact table put in the catalogue at the sign-in
  // goes.
  static void ClearCatalogue(CEmojiHelper& helper) {
    helper.m_emojiByShortName.clear();
    helper.m_emojiByBaseText.clear();
    helper.m_longestText = 0;
    helper.m_longestShortName = 0;
  }
  // The pack check's second pass looks under the fallback folder while this is set.
  static void SetFallbackFolder(CEmojiHelper& helper, bool fallback) {
    helper.m_fallbackFolder = fallback ? 1 : 0;
  }
  static int LongestText(const CEmojiHelper& helper) { return helper.m_longestText; }
  static int UsesFallbackFolder(const CEmojiHelper& helper) { return helper.UsesFallbackFolder(); }
};
