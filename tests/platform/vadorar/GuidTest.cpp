// Vrel::VrelGUID::GetStr: fresh version-4 GUIDs as 36 upper-case characters.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vadorar/Guid.h"

TEST(VrelGuid, EachTextIsANewVersionFourGuid) {
  std::set<std::u16string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::u16string text = Vrel::VrelGUID::GetStr().Str();
    ASSERT_EQ(text.size(), 36u);
    for (size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[at], u'-');
    for (size_t k = 0; k < text.size(); ++k) {
      if (k == 8 || k == 13 || k == 18 || k == 23) continue;
      const char16_t c = text[k];
      EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) << k;
    }
    EXPECT_EQ(text[14], u'4');
    EXPECT_NE(std::u16string(u"89AB").find(text[19]), std::u16string::npos);
    EXPECT_TRUE(seen.insert(text).second);
  }
}
