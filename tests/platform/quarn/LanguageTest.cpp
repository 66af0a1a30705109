/*
 * Checks how string lookup follows the loaded language table, from startup to shutdown. The
 * fixture starts the module on the resource library before each test and shuts it down afterwards;
 * in between, LoadResXml switches the language and later lookups answer in it. The chosen language
 * is module state, so the order of calls within a test matters.
 */
#include "quarn/Quarn.h"

#include <gtest/gtest.h>

#include "support/platform/ResourceLibrary.h"
#include "skarn/LoadResString.h"
#include "win32/WinCore.h"

namespace {

class Language : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(QuarnStartup(pt::test::ResourceLibrary(), 0)); }
  void TearDown() override { QuarnShutdown(); }
};

// Passes -1 as the length to get the whole text.
std::u16string Text(UINT id) { return Skarn::LoadResStringEx(id, -1); }

TEST_F(Language, TablesChooseTheLanguageWithEnglishFallbackPerString) {
  struct Row {
    const char* name;
    UINT table;
    std::u16string s12000, s2209;
  };
  const Row rows[] = {
      {"English", 4101, u"Ostrel Meetings", u"Off"},
      {"Simplified Chinese", 4102, u"Ostrel \u4F1A\u8BAE", u"Off"},
      {"Traditional Chinese", 4103, u"Ostrel \u6703\u8B70", u"Off"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(LoadResXml(row.table));
    EXPECT_EQ(Text(12000), row.s12000);
    EXPECT_EQ(Text(2209), row.s2209);  // no translation: English
  }
}

TEST_F(Language, EnglishUntilATableIsLoadedAndUnchangedByAnUnknownTable) {
  EXPECT_EQ(Text(12000), u"Ostrel Meetings");
  ASSERT_TRUE(LoadResXml(4102));
  // A refused table must leave the earlier choice in force, so the text below is still the one
  // from 4102.
  EXPECT_FALSE(LoadResXml(4104));
  EXPECT_FALSE(LoadResXml(2052));
  EXPECT_EQ(Text(12000), u"Ostrel \u4F1A\u8BAE");
  ASSERT_TRUE(QuarnStartup(pt::test::ResourceLibrary(), 0));  // a new start begins in English
  EXPECT_EQ(Text(12000), u"Ostrel Meetings");
}

TEST_F(Language, MissingTextsAreEmpty) {
  EXPECT_EQ(Text(1999), u"");
  // TearDown shuts down once more after this, so a repeated shutdown has to be harmless.
  QuarnShutdown();
  EXPECT_EQ(Text(12000), u"");
  EXPECT_FALSE(LoadResXml(4102));
  EXPECT_FALSE(QuarnStartup(nullptr, 0));
}

TEST_F(Language, LengthShortensTheText) {
  EXPECT_EQ(std::u16string(Skarn::LoadResStringEx(12000, 6)), u"Ostrel");
  EXPECT_EQ(Skarn::LoadResStringEx(12000, 6), Skarn::LoadResStringEx(12000, 6));
  // Length 0 gives an empty text, unlike -1, and 400 exceeds the 15 characters there are, so
  // nothing is cut.
  EXPECT_EQ(std::u16string(Skarn::LoadResStringEx(12000, 0)), u"");
  EXPECT_EQ(std::u16string(Skarn::LoadResStringEx(12000, 400)), u"Ostrel Meetings");
}

}  // namespace
