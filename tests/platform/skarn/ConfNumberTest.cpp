// Meeting numbers written in groups.
#include <gtest/gtest.h>

#include <string>

#include "skarn/ConfNumber.h"

namespace {

// The digit count picks the grouping: nine digits split 3-3-3, ten 3-3-4 and eleven 3-4-4, while
// eight or twelve digits stay in one piece. Zero and negative numbers give an empty text, and a
// null separator leaves the digits joined.
TEST(ConfNumberToStringTest, GroupsTheDigitsByTheirCount) {
  struct Row {
    const char* name;
    LONGLONG number;
    const char16_t* separator;
    const char16_t* expected;
  };
  const Row rows[] = {
      {"no meeting", 0, u" ", u""},
      {"negative", -123456789, u" ", u""},
      {"short numbers stay whole", 12345678, u" ", u"12345678"},
      {"nine digits", 123456789, u" ", u"123 456 789"},
      {"ten digits", 1234567890, u" ", u"123 456 7890"},
      {"eleven digits", 12345678901, u" ", u"123 4567 8901"},
      {"longer numbers stay whole", 123456789012, u" ", u"123456789012"},
      {"another separator", 1234567890, u"-", u"123-456-7890"},
      {"no separator", 1234567890, nullptr, u"1234567890"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both sides become std::u16string so that texts are compared and not addresses.
    EXPECT_EQ(std::u16string(Skarn::ConfNumberToString(row.number, row.separator).GetString()),
              std::u16string(row.expected));
  }
}

}  // namespace
