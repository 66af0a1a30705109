#pragma once
// The emoji catalogue: the 20 built-in emojis, the catalogue emojis by their base text, and
// the lookups and the matching of an emoji at the start of a text that every view of
// message text asks for. One object, made and owned by the chat manager.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "emoji/EmojiItem.h"
#include "emoji/IEmojiHelper.h"
#include "vadorar/StringT.h"

namespace Skarn {
class CTKImage;
}  // namespace Skarn

class CEmojiHelper : public IEmojiHelper {
 public:
  static constexpr int kBuiltinEmojiCount = 20;

  // Exact order of UTF-16 units, so that a text can be looked up without a copy.
  struct EmojiTextOrder {
    using is_transparent = void;
    bool operator()(const Vrel::CStringW& a, const Vrel::CStringW& b) const {
      return a.View() < b.View();
    }
    bool operator()(const Vrel::CStringW& a, std::u16string_view b) const { return a.View() < b; }
    bool operator()(std::u16string_view a, const Vrel::CStringW& b) const { return a < b.View(); }
  };
  using EmojiList = std::vector<std::unique_ptr<CEmojiItem>>;
  using EmojiByText = std::map<Vrel::CStringW, std::unique_ptr<CEmojiItem>, EmojiTextOrder>;
  using EmojiByName = std::map<Vrel::CStringW, IEmojiItem*, EmojiTextOrder>;
  // A second text by which a built-in emoji may be typed (an emoticon such as ":)").
  using AltTextMap = std::map<const IEmojiItem*, Vrel::CStringW>;

  // Builds the 20 built-in emojis.
  CEmojiHelper();
  ~CEmojiHelper() override;
  CEmojiHelper(const CEmojiHelper&) = delete;
  CEmojiHelper& operator=(const CEmojiHelper&) = delete;

  int IsEmojiLoaded() override { return m_loaded; }

  // 2 (built-in) gives set 0, 4 (the second set) set 1, any other type -1.
  static int EmojiTypeToSetIndex(int type);
  // 1 when the text wishes a happy birthday: the two words apart by one blank or tab, as
  // whole words in any letter case, anywhere in the text; else 0.
  static int IsHappyBirthdayText(const Vrel::CStringW& text);
  // Removes every U+FE0F and U+200D, in place.
  static void StripEmojiJoiners(Vrel::CStringW& text);

  // The item of set 0 or 1 at the position; null for any other set or position.
  IEmojiItem* GetEmojiItem(int setIndex, int position) const;
  // The first item of type 2 or 4 with that position; null for other types.
  IEmojiItem* GetEmojiItemByType(int type, int position) const;
  // The text of the item of set 0 or 1 at the position; false when there is none.
  bool GetEmojiText(int setIndex, int position, Vrel::CStringW& text) const;
  bool GetEmojiTextByType(int type, int position, Vrel::CStringW& text) const;
  // The built-in emoji's text; true even for a position no built-in has (the text is then
  // empty).
  bool GetBuiltinEmojiText(int position, Vrel::CStringW& text) const;
  // The first built-in whose short cut is exactly the text; null for an empty text.
  IEmojiItem* FindBuiltinEmojiByShortCut(const Vrel::CStringW& text) const;
  // The built-in whose emoticon is exactly the text; null for an empty text.
  IEmojiItem* FindBuiltinByAltText(const Vrel::CStringW& text) const;
  // The catalogue emoji whose short name (or emoticon) is exactly the name, colons included.
  IEmojiItem* FindEmojiByShortName(std::u16string_view name) const;
  // The catalogue emoji whose text is the code, joiners and variation selectors aside.
  IEmojiItem* FindCatalogueEmojiByCode(const Vrel::CStringW& code) const;
  // The item's variant in the chosen skin tone when a tone is chosen and the catalogue holds
  // that variant; else the item itself.
  IEmojiItem* ApplySkinTone(IEmojiItem* item) const;
  // The length of the longest catalogue short name; 0 while the catalogue holds none.
  int GetLongestShortNameLength() const { return m_longestShortName; }
  // The built-in with the longest short cut, the first of equal ones.
  IEmojiItem* GetLongestShortCutEmoji() const;
  // The longest catalogue emoji that starts the text: its length in units of the text
  // (joiners and variation selectors included) and its item (`item` may be null). A lone
  // '#', '*', digit, U+2714 or U+2716 is no emoji: only the start of a longer one.
  bool MatchEmojiAtStart(std::u16string_view text, int& length, IEmojiItem** item) const;
  // Reads the emoji picture file at path into image: an SVG file, or the PNG of the same name
  // when the SVG cannot be read; with width and height both given, at that size. Non-zero
  // on success; 0 without an image object or a readable file.
  int LoadEmojiImage(Skarn::CTKImage* image, const Vrel::CStringW& path, int width, int height);
  // The folder the emoji pack unpacks into, with a trailing "\".
  Vrel::CStringW GetResourceFolder() const;

  // Read by the message parser and the emoji panels.
  const EmojiList& GetBuiltinEmojis() const { return m_builtinEmojis; }
  const EmojiList& GetSecondEmojis() const { return m_secondEmojis; }
  const EmojiByText& GetEmojiByBaseText() const { return m_emojiByBaseText; }
  const AltTextMap& GetBuiltinAltTexts() const { return m_builtinAltTexts; }

 private:
  friend class EmojiHelperTestApi;

  const EmojiList* ListOfType(int type) const;

  EmojiList m_builtinEmojis;
  // No code makes items of the second set; its lookups find nothing.
  EmojiList m_secondEmojis;
  // Keyed by the text of the base code points (without joiners); owns the catalogue items.
  EmojiByText m_emojiByBaseText;
  // Short names and emoticons of the catalogue emojis, not owning; filled with the catalogue.
  EmojiByName m_emojiByShortName;
  int m_longestShortName = 0;
  AltTextMap m_builtinAltTexts;
  // A skin-tone modifier ("1f3fb"), empty while the user has chosen none.
  Vrel::CStringW m_skinTone;
  // The longest catalogue emoji text in UTF-16 units: matching reads no further.
  int m_longestText = 0;
  int m_loaded = 0;
  mutable Vrel::CStringW m_resourceFolder;
};
