// The hand-written number patterns against the two regular expressions they stand for, run
// by the standard library's ECMAScript engine over short texts, where its backtracking is
// cheap: the same pairs for named texts and for every text of a fixed generated set.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chat/items/TextFormatterPhoneMatch.h"
#include "support/chat/PhonePatternReference.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs ByExpressions(const std::string& text, bool withA) {
  return pt::test::PhoneNumbersByExpressions(text, withA);
}

Pairs ByMatcher(const std::string& text, bool withA) {
  return CPhoneNumberMatcher::FindNumbers(std::u16string(text.begin(), text.end()), withA);
}

TEST(PhoneNumberMatcher, NamedTextsAsTheExpressionsMatchThem) {
  const char* const texts[] = {
      "call +1 (555) 010-2345 now ",
      "(+44) (0) 20 7946 0018 ",
      "(0) 20 7946 0018 ",
      "5550102345 ",
      "15550102345 ",
      "555 010 2345. ",
      "555-0100-2345 ",
      "12 34 56 78 ",
      "12 34 56 78 90 12 ",
      "5550102345/7 ",
      "x5550102345 ",
      "9(555)0102345 ",
      "1111111111111111111111111111111111 ",
      "+12345 67890 ",
      "(12345)678901 ",
      "tel:555\t010\t2345 ",
      "a 1-2-3-4-5-6 ",
      "2024-01-15 and 10:30 ",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ByMatcher(text, true), ByExpressions(text, true));
    EXPECT_EQ(ByMatcher(text, false), ByExpressions(text, false));
  }
}

// B picks the numbers; each is as wide as the match of A that holds it, else as B found it.
TEST(PhoneNumberMatcher, WholeNumbersWidenBToTheMatchOfAThatHoldsIt) {
  struct Row {
    const char* text;
    Pairs whole;
  };
  const Row rows[] = {
      {"Call me on +1 415 555 0134 if ", {{11, 26}}},
      {"555 010 2345 and +44 207 946 0018 ", {{0, 12}, {17, 33}}},
      {"x5550102345 ", {}},
      {"5550102345/7 ", {}},
      {"12 34 56 78 ", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const std::string text = row.text;
    EXPECT_EQ(CPhoneNumberMatcher::FindWholeNumbers(std::u16string(text.begin(), text.end())),
              row.whole);
  }
}

TEST(PhoneNumberMatcher, GeneratedTextsAsTheExpressionsMatchThem) {
  // Mostly digits and the characters the patterns take, so their alternatives all come up.
  const std::string alphabet = "0123456789012345678901234 -\t()+/a.";
  std::mt19937 generator(20240615);
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const size_t length = generator() % 40;
    for (size_t j = 0; j < length; ++j) text += alphabet[generator() % alphabet.size()];
    text += ' ';
    SCOPED_TRACE(text);
    ASSERT_EQ(ByMatcher(text, true), ByExpressions(text, true));
    ASSERT_EQ(ByMatcher(text, false), ByExpressions(text, false));
  }
}

TEST(PhoneNumberMatcher, EachSearchSeesItsTextBeginWhereItStarts) {
  // Pattern B's word boundary at the search's start has nothing before it.
  CPhoneNumberMatcher matcher(u"x5550102345 ");
  EXPECT_EQ(matcher.FindB(0), std::make_pair(-1, -1));
  EXPECT_EQ(matcher.FindB(1), std::make_pair(1, 11));
  EXPECT_EQ(matcher.FindA(0), std::make_pair(1, 11));
  EXPECT_EQ(matcher.FindA(11), std::make_pair(-1, -1));
}

}  // namespace
