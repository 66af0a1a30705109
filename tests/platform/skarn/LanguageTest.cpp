// Language tags of the client's language ids.

#include <gtest/gtest.h>

#include <string>

#include "skarn/Language.h"

TEST(Language, TagsOfClientLanguages) {
  struct Row {
    const char* name;
    LANGID id;
    std::u16string tag;
  } rows[] = {
      {"English", 1033, u"en-US"},
      {"simplified Chinese", 2052, u"zh-CN"},
      {"traditional Chinese", 3076, u"zh-TW"},
      {"Taiwan reads as traditional Chinese", 1028, u"zh-TW"},
      {"Japanese from the language menu", 1041, u"ja-JP"},
      {"an id the client does not offer falls back to English", 1055, u"en-US"},
      {"zero", 0, u"en-US"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(std::u16string(Skarn::GetLanguageSID(row.id)), row.tag);
  }
}
