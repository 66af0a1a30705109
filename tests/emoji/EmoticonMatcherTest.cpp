// The built-in emojis' codes typed in a text (their short cuts and emoticons), as the
// compose box's emoji suggestions find them while the catalogue is not loaded, and the
// catalogue's lookups behind the replacement: emoticons and skin tones.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emoji/EmojiHelper.h"
#include "emoji/EmoticonMatcher.h"
#include "support/module/EmojiHelperTestApi.h"
#include "win32/Utf.h"

namespace {

// "start-end code" per record, in the order found.
std::string Found(const std::vector<SuggestionRecord>& records) {
  // A record from 3 to 5 for ":)" becomes "3-5 :)", and no records give an empty text, so one
  // string compares places, codes and order.
  std::string all;
  for (const SuggestionRecord& r : records) {
    all += (all.empty() ? "" : ", ") + std::to_string(r.start) + "-" + std::to_string(r.end) + " " +
           pt::Utf16ToUtf8(r.replacement.View());
  }
  return all;
}

// Starts with an empty list for each query and hands over only the helper's built-in emojis and
// their emoticons, so no loaded catalogue is needed.
std::vector<SuggestionRecord> Match(const CEmojiHelper& helper, const std::u16string& text,
                                    int32_t position, int32_t kind) {
  std::vector<SuggestionRecord> records;
  MatchEmoticons({Vrel::CStringW(text), position, kind}, helper.GetBuiltinEmojis(),
                 helper.GetBuiltinAltTexts(), records);
  return records;
}

TEST(EmoticonMatcher, FindsTheCodesAtTheQueryPositionOrInTheWholeText) {
  struct Row {
    const char* name;
    const char16_t* text;
    // Counted in UTF-16 units from the start of the text; -1 stands for no position and finds
    // nothing.
    int32_t position;
    // With 1 a code must start exactly at the position, and further codes must follow without a
    // gap: in ":):(x" the search goes from 0 to 2 to 4 and stops at the "x". With 2 the text is
    // searched from its start, and a code counts only if it ends by the position: in ":) :(" the
    // second code runs from 3 to 5, past 4.
    int32_t kind;
    const char* found;
  };
  const Row rows[] = {
      {.name = "an emoticon three before the caret",
       .text = u"hi :) ",
       .position = 3,
       .kind = 1,
       .found = "3-5 :)"},
      {.name = "codes back to back go on from each end",
       .text = u":):(x",
       .position = 0,
       .kind = 1,
       .found = "0-2 :), 2-4 :("},
      {.name = "a built-in short cut is a code too",
       .text = u":cry: ",
       .position = 0,
       .kind = 1,
       .found = "0-5 :cry:"},
      {.name = "nothing starts at the position",
       .text = u"hi :) ",
       .position = 2,
       .kind = 1,
       .found = ""},
      {.name = "the whole text, left to right",
       .text = u":( and :smile: ok :D",
       .position = 20,
       .kind = 2,
       .found = "0-2 :(, 7-14 :smile:, 18-20 :D"},
      {.name = "the whole text ends at the position",
       .text = u":) :(",
       .position = 4,
       .kind = 2,
       .found = "0-2 :)"},
      {.name = "emoticons are case-sensitive",
       .text = u":p :d",
       .position = 5,
       .kind = 2,
       .found = ""},
      {.name = "a position beyond the text", .text = u":)", .position = 9, .kind = 1, .found = ""},
      {.name = "no position", .text = u":)", .position = -1, .kind = 1, .found = ""},
      {.name = "no position for the whole text",
       .text = u":)",
       .position = -1,
       .kind = 2,
       .found = ""},
      {.name = "an empty text", .text = u"", .position = 0, .kind = 2, .found = ""},
  };
  CEmojiHelper helper;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<SuggestionRecord> records = Match(helper, row.text, row.position, row.kind);
    EXPECT_EQ(Found(records), row.found);
    for (const SuggestionRecord& r : records) {
      EXPECT_EQ(r.kind, kSuggestionEmoticon);
      // Has to stop the test when null, as the next check follows the pointer.
      ASSERT_NE(r.sourceText, nullptr);
      EXPECT_EQ(*r.sourceText, Vrel::CStringW(row.text));
    }
  }
}

TEST(EmoticonMatcher, RecordsAlreadyListedStay) {
  CEmojiHelper helper;
  // One default record, with start and end at 0, stands for what another search has already put in
  // the list.
  std::vector<SuggestionRecord> records(1);
  records[0].replacement = u"kept";
  MatchEmoticons({u"x :D", 4, 2}, helper.GetBuiltinEmojis(), helper.GetBuiltinAltTexts(), records);
  // The new record comes after the old one. Its code ends at 4, exactly the query's position,
  // which still counts.
  EXPECT_EQ(Found(records), "0-0 kept, 2-4 :D");
}

// A text made of codes, or of colons only, costs its length: the records share one copy of it
// and no colon is looked at more than a fixed number of times.
TEST(EmoticonMatcher, LongTextsOfColonsAndCodes) {
  CEmojiHelper helper;
  // No code is made of colons alone, so each colon is a possible start that leads nowhere, the
  // worst case for the search.
  const std::u16string colons(200000, u':');
  EXPECT_TRUE(Match(helper, colons, int32_t(colons.size()), 2).empty());
  EXPECT_TRUE(Match(helper, colons, 0, 1).empty());

  std::u16string codes;
  for (int n = 0; n < 50000; ++n) codes += u":)";
  // The text has 50000 codes of two units each, so the last one starts at 99998.
  const std::vector<SuggestionRecord> records = Match(helper, codes, int32_t(codes.size()), 2);
  ASSERT_EQ(records.size(), 50000u);
  EXPECT_EQ(records.back().start, 99998);
  // Compares addresses, not contents. A copy of the 100000 units in each of the 50000 records
  // would come to five thousand million units.
  EXPECT_EQ(records.front().sourceText.get(), records.back().sourceText.get());
}

TEST(EmojiHelperEmoticons, BuiltinsAreFoundByTheirEmoticon) {
  struct Row {
    const char* name;
    const char16_t* text;
    // The value GetPos must give for the built-in emoji found.
    int position;  // -1: none
  };
  const Row rows[] = {
      {"smile", u":)", 0},
      {"laugh", u":D", 2},
      {"tongue out", u":P", 3},
      {"sad", u":(", 5},
      {"a short cut", u":smile:", -1},
      {"empty", u"", -1},
  };
  CEmojiHelper helper;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Only emoticons are looked up here. A short cut such as ":smile:" finds nothing, although the
    // matcher above accepts it as a code.
    IEmojiItem* item = helper.FindBuiltinByAltText(row.text);
    if (row.position < 0) {
      EXPECT_EQ(item, nullptr);
    } else {
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->GetPos(), row.position);
    }
  }
}

// The base lists two variants but the catalogue holds only the light one, so the test can tell a
// listed variant from one that can really be returned.
TEST(EmojiHelperSkinTone, TheChosenToneGivesTheVariantTheCatalogueHolds) {
  CEmojiHelper helper;
  IEmojiItem* thumbs = EmojiHelperTestApi::AddCatalogueEmoji(helper, "1f44d");
  IEmojiItem* light = EmojiHelperTestApi::AddCatalogueEmoji(helper, "1f44d-1f3fb");
  light->SetDiversity(u"1f3fb");
  thumbs->AddDiversity(EmojiHelperTestApi::TextOfCode("1f44d-1f3fb"));
  thumbs->AddDiversity(EmojiHelperTestApi::TextOfCode("1f44d-1f3fc"));
  IEmojiItem* wave = EmojiHelperTestApi::AddCatalogueEmoji(helper, "1f44b");

  EXPECT_EQ(helper.ApplySkinTone(thumbs), thumbs) << "no tone chosen";
  // Set through the test access, since this test runs without the fixture and its sign-in.
  EmojiHelperTestApi::SetSkinTone(helper, u"1f3fb");
  EXPECT_EQ(helper.ApplySkinTone(thumbs), light);
  EXPECT_EQ(helper.ApplySkinTone(wave), wave) << "no variants";
  // Null comes back as null, so a failed lookup can be passed straight in.
  EXPECT_EQ(helper.ApplySkinTone(nullptr), nullptr);
  // This variant is listed on the base but was never added to the catalogue, so the base itself is
  // returned instead of null.
  EmojiHelperTestApi::SetSkinTone(helper, u"1f3fc");
  EXPECT_EQ(helper.ApplySkinTone(thumbs), thumbs) << "a variant the catalogue lacks";
}

}  // namespace
