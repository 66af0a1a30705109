// Names cut for the chat notices.
#include <gtest/gtest.h>

#include <string>

#include "chat/services/ChatNoticeText.h"

namespace {

// The name goes through a null-terminated pointer, so a zero unit inside it would end it early.
std::u16string Cut(const std::u16string& name) {
  return TruncateTo32WithEllipsis(Vrel::CStringW(name.c_str())).GetString();
}

TEST(TruncateTo32WithEllipsisTest, CutsAt32UnitsWithoutSplittingASurrogatePair) {
  const std::u16string a31(31, u'a');
  const std::u16string a32(32, u'a');
  const std::u16string face = u"\U0001F600";  // two units
  struct Row {
    const char* name;
    std::u16string in;
    std::u16string out;
  };
  // After 31 letters the pair takes units 32 and 33 and straddles the cut, so only 31 units stay.
  // After 30 letters it takes 31 and 32 and fits. The three dots come on top of the limit, giving
  // up to 35 units.
  const Row rows[] = {
      {"empty", u"", u""},
      {"short", u"Ada", u"Ada"},
      {"exactly 32 units stay whole", a32, a32},
      {"33 units: 32 and the ellipsis", a32 + u"b", a32 + u"..."},
      {"a pair across the cut is left out whole", a31 + face + u"z", a31 + u"..."},
      {"a pair ending at unit 32 is kept", std::u16string(30, u'a') + face + u"z",
       std::u16string(30, u'a') + face + u"..."},
      {"a pair that ends the 32 units, nothing after", a31 + face, a31 + u"..."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Cut(row.in), row.out);
  }
}

}  // namespace
