#include "win32/Format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr WCHAR kUntouchedUnit = u'#';

// The window manager's formatter fills at most 1024 units, its terminator included, and
// answers the units it stored before the terminator, whatever the length of the text.
TEST(Wsprintf, FillsAtMost1024UnitsAndAnswersWhatItStored) {
  struct Row {
    const char* name;
    size_t textLength;
    int stored;
  };
  const Row rows[] = {
      {"short", 5, 5},
      {"one short of the limit", 1022, 1022},
      {"fills the buffer exactly", 1023, 1023},
      {"one unit too long", 1024, 1023},
      {"far too long", 5000, 1023},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<WCHAR> buffer(1100, kUntouchedUnit);
    const std::u16string text(row.textLength, u'x');
    EXPECT_EQ(wsprintfW(buffer.data(), u"%s", text.c_str()), row.stored);
    EXPECT_EQ(std::u16string(buffer.data()), text.substr(0, static_cast<size_t>(row.stored)));
    for (size_t i = static_cast<size_t>(row.stored) + 1; i < buffer.size(); ++i) {
      ASSERT_EQ(buffer[i], kUntouchedUnit) << "unit " << i << " was written";
    }
  }
}

TEST(Wsprintf, CountsWhatAMismatchedConversionWrote) {
  WCHAR buffer[1024];
  int stored = wsprintfW(buffer, u"[%s]", 7);
  EXPECT_EQ(std::u16string(buffer), u"[<?>]");
  EXPECT_EQ(stored, 5);
}

}  // namespace
