// The emoji catalogue without its files: the 20 built-in emojis and their lookups, and the
// matching of a catalogue emoji at the start of a text over catalogue entries a test adds.

#include <string>

#include <gtest/gtest.h>

#include "emoji/EmojiHelper.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/platform/StringPrinters.h"
#include "win32/Utf.h"

namespace {

Vrel::CStringW BuiltinText(int position) {
  return Vrel::CStringW(std::u16string{char16_t(0xDBC0), char16_t(0xDC00 + position)});
}

TEST(EmojiHelperBuiltins, TwentyBuiltinsHaveTheirTextShortCutAndPicture) {
  const WCHAR* const shortCuts[] = {
      u":smile:", u":giggling:", u":laugh:",     u":tongue_out:", u":blushing:",
      u":sad:",   u":cry:",      u":angry:",     u":cold_sweat:", u":sleepy:",
      u":yes:",   u":no:",       u":handshake:", u":cool:",       u":surprised:",
      u":star:",  u":heart:",    u":beer:",      u":cake:",       u":party:",
  };
  CEmojiHelper helper;
  ASSERT_EQ(helper.GetBuiltinEmojis().size(), 20u);
  EXPECT_TRUE(helper.GetSecondEmojis().empty());
  EXPECT_EQ(helper.IsEmojiLoaded(), 0);
  for (int n = 0; n < 20; ++n) {
    SCOPED_TRACE(n);
    IEmojiItem* item = helper.GetEmojiItem(0, n);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetType(), 2);
    EXPECT_EQ(item->GetPos(), n);
    EXPECT_EQ(item->GetShortCut(), Vrel::CStringW(shortCuts[n]));
    EXPECT_EQ(item->GetImageName(),
              Vrel::CStringW(u"km_emoji_" + pt::Utf8ToUtf16(std::to_string(n)) + u".png"));
    EXPECT_EQ(helper.GetEmojiItemByType(2, n), item);
    EXPECT_EQ(helper.FindBuiltinEmojiByShortCut(shortCuts[n]), item);
    Vrel::CStringW text, builtin;
    EXPECT_TRUE(helper.GetEmojiText(0, n, text));
    EXPECT_EQ(text, BuiltinText(n));
    EXPECT_TRUE(helper.GetBuiltinEmojiText(n, builtin));
    EXPECT_EQ(builtin, BuiltinText(n));
    EXPECT_EQ(helper.GetEmojiItem(1, n), nullptr);
  }
  // ":tongue_out:" and ":cold_sweat:" are both 12 long: the first one wins.
  EXPECT_EQ(helper.GetLongestShortCutEmoji(), helper.GetEmojiItem(0, 3));
}

TEST(EmojiHelperBuiltins, LookupsOfNothingAnswerNullOrFalse) {
  CEmojiHelper helper;
  Vrel::CStringW text = u"left over";
  EXPECT_TRUE(helper.GetBuiltinEmojiText(25, text));
  EXPECT_TRUE(text.IsEmpty());
  text = u"left over";
  EXPECT_FALSE(helper.GetEmojiText(0, 25, text));
  EXPECT_FALSE(helper.GetEmojiText(1, 0, text));
  EXPECT_FALSE(helper.GetEmojiText(2, 0, text));
  EXPECT_FALSE(helper.GetEmojiText(-1, 0, text));
  EXPECT_FALSE(helper.GetEmojiTextByType(8, 0, text));
  EXPECT_EQ(text, Vrel::CStringW(u"left over"));
  EXPECT_EQ(helper.GetEmojiItem(0, -1), nullptr);
  EXPECT_EQ(helper.GetEmojiItem(2, 0), nullptr);
  EXPECT_EQ(helper.GetEmojiItemByType(8, 0), nullptr);
  EXPECT_EQ(helper.GetEmojiItemByType(1, 0), nullptr);
  EXPECT_EQ(helper.FindBuiltinEmojiByShortCut(u""), nullptr);
  EXPECT_EQ(helper.FindBuiltinEmojiByShortCut(u":SMILE:"), nullptr);
  EXPECT_EQ(helper.FindBuiltinEmojiByShortCut(u":smile: "), nullptr);

  struct Row {
    int type;
    int setIndex;
  };
  for (const Row& row : {Row{2, 0}, Row{4, 1}, Row{8, -1}, Row{1, -1}, Row{0, -1}}) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(CEmojiHelper::EmojiTypeToSetIndex(row.type), row.setIndex);
  }
}

TEST(EmojiHelperItems, ItemsKeepTheirFieldsAndIgnoreAnEmptyText) {
  CEmojiItem item;
  EXPECT_EQ(item.GetType(), 1);
  EXPECT_EQ(item.GetPos(), -1);
  EXPECT_EQ(item.GetPicture(), nullptr);
  item.SetText(u"\U0001F642");
  item.SetText(u"");
  EXPECT_EQ(item.GetText(), Vrel::CStringW(u"\U0001F642"));
  item.SetImagePath(u"C:\\pictures\\a.png");
  EXPECT_EQ(item.GetImagePath(), Vrel::CStringW(u"C:\\pictures\\a.png"));
  item.AddDiversity(u"\U0001F44D\U0001F3FB");
  item.AddDiversity(u"\U0001F44D\U0001F3FB");
  EXPECT_EQ(item.GetDiversities()->size(), 1u);
  // A picture the resource library does not have leaves the item without one.
  item.SetImageName(u"no_such_emoji_picture.png");
  EXPECT_EQ(item.LoadPicture(), nullptr);
  EXPECT_EQ(item.GetPicture(), nullptr);
}

TEST(EmojiHelperMatch, TheLongestCatalogueEmojiAtTheStartMatches) {
  struct Row {
    const char* name;
    bool withToneVariant;
    std::u16string text;
    int length;  // 0: no match
    const char* code;
  };
  const Row rows[] = {
      {.name = "a listed emoji alone",
       .withToneVariant = false,
       .text = u"\U0001F642",
       .length = 2,
       .code = "1f642"},
      {.name = "a listed emoji before text",
       .withToneVariant = false,
       .text = u"\U0001F642 ok",
       .length = 2,
       .code = "1f642"},
      {.name = "a tone variant that is listed",
       .withToneVariant = true,
       .text = u"\U0001F44D\U0001F3FB",
       .length = 4,
       .code = "1f44d-1f3fb"},
      {.name = "a tone variant that is not listed",
       .withToneVariant = false,
       .text = u"\U0001F44D\U0001F3FB",
       .length = 2,
       .code = "1f44d"},
      {.name = "a lone digit",
       .withToneVariant = false,
       .text = u"1",
       .length = 0,
       .code = nullptr},
      {.name = "a digit before text",
       .withToneVariant = false,
       .text = u"12",
       .length = 0,
       .code = nullptr},
      {.name = "a lone number sign",
       .withToneVariant = false,
       .text = u"#",
       .length = 0,
       .code = nullptr},
      {.name = "a keycap with its selector",
       .withToneVariant = false,
       .text = u"#\uFE0F\u20E3",
       .length = 3,
       .code = "23-20e3"},
      {.name = "a keycap without selector",
       .withToneVariant = false,
       .text = u"#\u20E3x",
       .length = 2,
       .code = "23-20e3"},
      {.name = "a lone check mark",
       .withToneVariant = false,
       .text = u"\u2714",
       .length = 0,
       .code = nullptr},
      {.name = "a check mark with its selector",
       .withToneVariant = false,
       .text = u"\u2714\uFE0F",
       .length = 2,
       .code = "2714"},
      {.name = "a family written with joiners",
       .withToneVariant = false,
       .text = u"\U0001F468\u200D\U0001F469\u200D\U0001F466",
       .length = 8,
       .code = "1f468-1f469-1f466"},
      // The joiner after the man still matches the man's key, so it counts in the length.
      {.name = "a family cut short",
       .withToneVariant = false,
       .text = u"\U0001F468\u200D\U0001F469",
       .length = 3,
       .code = "1f468"},
      {.name = "a letter",
       .withToneVariant = false,
       .text = u"a\U0001F642",
       .length = 0,
       .code = nullptr},
      {.name = "an empty text",
       .withToneVariant = false,
       .text = u"",
       .length = 0,
       .code = nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CEmojiHelper helper;
    for (const char* code : {"1f642", "1f44d", "31", "23", "2714", "1f468"})
      EmojiHelperTestApi::AddCatalogueEmoji(helper, code);
    EmojiHelperTestApi::AddCatalogueEmoji(helper, "23-20e3", "23-fe0f-20e3");
    EmojiHelperTestApi::AddCatalogueEmoji(helper, "1f468-1f469-1f466",
                                          "1f468-200d-1f469-200d-1f466");
    if (row.withToneVariant) EmojiHelperTestApi::AddCatalogueEmoji(helper, "1f44d-1f3fb");
    int length = -5;
    IEmojiItem* item = nullptr;
    const bool matched = helper.MatchEmojiAtStart(row.text, length, &item);
    EXPECT_EQ(matched, row.length > 0);
    if (!matched) continue;
    EXPECT_EQ(length, row.length);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetCode(), Vrel::CStringW(pt::Utf8ToUtf16(row.code)));
    EXPECT_EQ(item->GetType(), 8);
    int again = 0;
    EXPECT_TRUE(helper.MatchEmojiAtStart(row.text, again, nullptr));
    EXPECT_EQ(again, row.length);
  }
}

TEST(EmojiHelperMatch, AnEmptyCatalogueMatchesNothing) {
  CEmojiHelper helper;
  int length = 0;
  EXPECT_FALSE(helper.MatchEmojiAtStart(u"\U0001F642", length, nullptr));
  EXPECT_FALSE(helper.MatchEmojiAtStart(u"\U00100000", length, nullptr));
}

TEST(EmojiHelperMatch, JoinersAndSelectorsAreStripped) {
  Vrel::CStringW text = u"\U0001F468\u200D\U0001F469\uFE0F!\uFE0F\u200D";
  CEmojiHelper::StripEmojiJoiners(text);
  EXPECT_EQ(text, Vrel::CStringW(u"\U0001F468\U0001F469!"));
}

}  // namespace
