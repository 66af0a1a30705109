// The compose box's emoji suggestion provider over the chat manager's emoji catalogue after
// a sign-in: the shortcode scan once the catalogue is loaded (entries a test adds), the
// built-in emoticons while it is not, and what a search leaves for the next one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "emoji/EmojiHelper.h"
#include "search/SearchEmojiProvider.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"

namespace {

class SearchEmojiProviderTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    helper = GetChatUIManager() ? GetChatUIManager()->GetEmojiHelper() : nullptr;
    ASSERT_NE(helper, nullptr);
  }

  // The catalogue as its load leaves it: a slight smile under its emoticon and its name.
  void LoadCatalogue() {
    // Only the test's entries: the compact table's, read at the sign-in, go.
    EmojiHelperTestApi::ClearCatalogue(*helper);
    smile = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f642", {}, u"slightly_smiling");
    grin = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f600", {}, u"grinning");
    EmojiHelperTestApi::AddShortName(*helper, u":)", smile);
    EmojiHelperTestApi::AddShortName(*helper, u":smile:", smile);
    EmojiHelperTestApi::AddShortName(*helper, u":grinning:", grin);
    EmojiHelperTestApi::SetLoaded(*helper, true);
  }

  // "start-end" per record, with the replacement's text when it is a code.
  std::string Search(const std::u16string& text, int32_t position, int32_t kind) {
    provider.Search({Vrel::CStringW(text), position, kind});
    std::vector<SuggestionRecord> records;
    provider.GetSuggestions(records);
    std::string all;
    for (const SuggestionRecord& r : records) {
      all += (all.empty() ? "" : ", ") + std::to_string(r.kind) + ":" + std::to_string(r.start) +
             "-" + std::to_string(r.end);
      if (r.kind == kSuggestionEmoticon) all += " " + pt::Utf16ToUtf8(r.replacement.View());
      if (r.kind == kSuggestionShortcode &&
          (smile == nullptr || grin == nullptr ||
           (r.replacement != smile->GetText() && r.replacement != grin->GetText())))
        all += " (not an entry's text)";
    }
    return all;
  }

  CEmojiHelper* helper = nullptr;
  IEmojiItem* smile = nullptr;
  IEmojiItem* grin = nullptr;
  CSearchEmojiProvider provider;
};

TEST_F(SearchEmojiProviderTest, ShortcodeScanOfTheLoadedCatalogue) {
  struct Row {
    const char* name;
    const char16_t* text;
    const char* found;
  };
  const Row rows[] = {
      {"a shortcode after a word and a blank", u"abc :smile: more", "2:4-11"},
      {"an emoticon right before a shortcode", u":):smile:", "2:0-2, 2:2-9"},
      {"two shortcodes apart", u":smile: and :grinning:", "2:0-7, 2:12-22"},
      {"an unknown name between known ones", u":smile::nope::grinning:", "2:0-7, 2:13-23"},
      {"an unclosed name", u"x :smile", ""},
      {"no colon at all", u"plain words", ""},
      {"colons only", u"::::", ""},
  };
  LoadCatalogue();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    provider.Clear();
    // The scan reads the whole text whatever the position and kind.
    EXPECT_EQ(Search(row.text, -1, 7), row.found);
    EXPECT_TRUE(provider.HasSearched());
  }
}

TEST_F(SearchEmojiProviderTest, BuiltinEmoticonsWhileTheCatalogueIsNotLoaded) {
  struct Row {
    const char* name;
    const char16_t* text;
    int32_t position;
    int32_t kind;
    const char* found;
    bool searched;
  };
  const Row rows[] = {
      {.name = "the emoticon before a typed space",
       .text = u"ok :) ",
       .position = 3,
       .kind = 1,
       .found = "1:3-5 :)",
       .searched = true},
      {.name = "every code of the whole text",
       .text = u":( then :D",
       .position = 10,
       .kind = 2,
       .found = "1:0-2 :(, 1:8-10 :D",
       .searched = true},
      {.name = "a catalogue shortcode finds nothing",
       .text = u":grinning: ",
       .position = 0,
       .kind = 1,
       .found = "",
       .searched = true},
      {.name = "an empty text",
       .text = u"",
       .position = 0,
       .kind = 1,
       .found = "",
       .searched = false},
      {.name = "another kind of query",
       .text = u":) ",
       .position = 0,
       .kind = 3,
       .found = "",
       .searched = false},
  };
  LoadCatalogue();
  EmojiHelperTestApi::SetLoaded(*helper, false);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    provider.Clear();
    EXPECT_EQ(Search(row.text, row.position, row.kind), row.found);
    EXPECT_EQ(provider.HasSearched(), row.searched);
  }
}

TEST_F(SearchEmojiProviderTest, SearchesAddUpUntilCleared) {
  // The built-in emoticons answer while no catalogue is loaded; the sign-in's pack loads one.
  EmojiHelperTestApi::SetLoaded(*helper, false);
  EXPECT_FALSE(provider.HasSearched());
  EXPECT_EQ(Search(u":) ", 0, 1), "1:0-2 :)");
  EXPECT_EQ(Search(u"a :D ", 2, 1), "1:0-2 :), 1:2-4 :D");
  provider.Clear();
  EXPECT_FALSE(provider.HasSearched());
  EXPECT_EQ(Search(u"none", 0, 1), "");
  EXPECT_TRUE(provider.HasSearched());
}

// Hostile texts cost their length: colons only, and a colon every few characters with names
// too long to be any (each is looked up at most once, by its first two characters).
TEST_F(SearchEmojiProviderTest, LongTextsOfColonsScanInOnePass) {
  LoadCatalogue();
  std::u16string apart;
  for (int n = 0; n < 20000; ++n) apart += u":abcdefghijklmnopq";
  const std::u16string colons(200000, u':');
  for (const std::u16string& text : {colons, apart}) {
    provider.Clear();
    EXPECT_EQ(Search(text, int32_t(text.size()), 2), "");
  }
  std::u16string codes;
  for (int n = 0; n < 20000; ++n) codes += u":smile:";
  provider.Clear();
  provider.Search({Vrel::CStringW(codes), 0, 2});
  std::vector<SuggestionRecord> records;
  provider.GetSuggestions(records);
  ASSERT_EQ(records.size(), 20000u);
  EXPECT_EQ(records.back().start, 7 * 19999);
  EXPECT_EQ(records.front().sourceText.get(), records.back().sourceText.get());
}

}  // namespace
