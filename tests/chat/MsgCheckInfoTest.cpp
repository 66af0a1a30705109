// The content check's record as the caller's stack makes it, and the extension finder reading
// only the run of characters it is given.

#include <gtest/gtest.h>

#include <string>

#include "chat/threads/MsgCheckInfo.h"
#include "win32/Utf.h"

namespace {

// Declaring the record const without an initializer compiles only because the type supplies its
// own defaults, so the zeros and empty texts checked here come from the record itself and not from
// the test.
TEST(MsgCheckInfoTest, AFreshRecordHoldsNoAnswer) {
  const tagMsgCheckInfo info;
  EXPECT_EQ(info.resultCode, 0);
  EXPECT_EQ(info.firstNumber, 0);
  EXPECT_EQ(info.secondNumber, 0);
  EXPECT_EQ(info.detail.number, 0);
  EXPECT_TRUE(info.detail.firstText.IsEmpty());
  EXPECT_TRUE(info.detail.secondText.IsEmpty());
  EXPECT_TRUE(info.detail.thirdText.IsEmpty());
  EXPECT_TRUE(info.detail.narrowText.empty());
  EXPECT_TRUE(info.fourthText.IsEmpty());
  EXPECT_TRUE(info.fifthText.IsEmpty());
}

// Each row searches [first, last) of a longer text, so what lies outside the range (a dot
// before it, an extension after it) must not count.
TEST(MsgCheckInfoTest, TheExtensionComesFromTheRangeAlone) {
  // first and last are offsets into text, and last is exclusive: 1 and 9 in "[a.tar.gz]" select
  // "a.tar.gz" without the brackets.
  struct Row {
    const char* name;
    const char16_t* text;
    size_t first;
    size_t last;
    bool includeDot;
    const char16_t* extension;
  };
  const Row rows[] = {
      {.name = "dot before the range",
       .text = u"a.b/name",
       .first = 4,
       .last = 8,
       .includeDot = true,
       .extension = u""},
      {.name = "extension past the range",
       .text = u"name.txt",
       .first = 0,
       .last = 4,
       .includeDot = true,
       .extension = u""},
      {.name = "dot at the range's first position",
       .text = u"x.cfg",
       .first = 1,
       .last = 5,
       .includeDot = false,
       .extension = u"cfg"},
      {.name = "dot at the first position with the dot",
       .text = u"x.cfg",
       .first = 1,
       .last = 5,
       .includeDot = true,
       .extension = u".cfg"},
      {.name = "two dots inside",
       .text = u"[a.tar.gz]",
       .first = 1,
       .last = 9,
       .includeDot = false,
       .extension = u"gz"},
      {.name = "separator after the last dot",
       .text = u"[v1.2\\bin]",
       .first = 1,
       .last = 9,
       .includeDot = false,
       .extension = u""},
      {.name = "trailing dot without the flag",
       .text = u"[name.]",
       .first = 1,
       .last = 6,
       .includeDot = false,
       .extension = u""},
      {.name = "trailing dot with the flag",
       .text = u"[name.]",
       .first = 1,
       .last = 6,
       .includeDot = true,
       .extension = u"."},
      {.name = "empty range",
       .text = u"a.b",
       .first = 2,
       .last = 2,
       .includeDot = true,
       .extension = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both the range and the answer point into this copy rather than owning characters, so it has
    // to outlive them.
    const std::u16string text(row.text);
    const WideRange range{text.data() + row.first, text.data() + row.last};
    WideRange out;
    // For "[a.tar.gz]" without the dot the answer runs from offset 7 to 9, which is "gz". With the
    // flag set, the answer would begin at the dot.
    WideRange& answer = FindFileExtension(range, out, row.includeDot);
    // The function returns its own out parameter by reference, so a caller may use either one.
    EXPECT_EQ(&answer, &out);
    EXPECT_EQ(std::u16string(out.begin, out.end), row.extension);
    // This holds for an empty answer too: begin and end then both sit at the end of the range and
    // not at null, so pointer arithmetic against the range stays valid.
    EXPECT_EQ(out.end, range.end);
  }
}

}  // namespace
