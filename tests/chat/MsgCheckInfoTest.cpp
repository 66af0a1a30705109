// The content check's record as the caller's stack makes it, and the extension finder reading
// only the run of characters it is given.

#include <gtest/gtest.h>

#include <string>

#include "chat/threads/MsgCheckInfo.h"
#include "win32/Utf.h"

namespace {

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
  struct Row {
    const char* name;
    const char16_t* text;
    size_t first;
    size_t last;
    bool includeDot;
    const char16_t* extension;
  };
  const Row rows[] = {
      {"dot before the range", u"a.b/name", 4, 8, true, u""},
      {"extension past the range", u"name.txt", 0, 4, true, u""},
      {"dot at the range's first position", u"x.cfg", 1, 5, false, u"cfg"},
      {"dot at the first position with the dot", u"x.cfg", 1, 5, true, u".cfg"},
      {"two dots inside", u"[a.tar.gz]", 1, 9, false, u"gz"},
      {"separator after the last dot", u"[v1.2\\bin]", 1, 9, false, u""},
      {"trailing dot without the flag", u"[name.]", 1, 6, false, u""},
      {"trailing dot with the flag", u"[name.]", 1, 6, true, u"."},
      {"empty range", u"a.b", 2, 2, true, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string text(row.text);
    const WideRange range{text.data() + row.first, text.data() + row.last};
    WideRange out;
    WideRange& answer = FindFileExtension(range, out, row.includeDot);
    EXPECT_EQ(&answer, &out);
    EXPECT_EQ(std::u16string(out.begin, out.end), row.extension);
    EXPECT_EQ(out.end, range.end);
  }
}

}  // namespace
