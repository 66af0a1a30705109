/*
 * Launch text of the form key=value, joined by semicolons, is read into a map and written back
 * from one. A table of odd texts covers reading alone, and a pair of checks covers the order of
 * writing. The round trip then writes and reads the same map, so the escapes one side adds must be
 * those the other side takes away.
 */
#include "notifications/toasts/ToastLaunchParams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ReadCase {
  const char* name;
  const WCHAR* text;
  LaunchParamMap expected;
};

TEST(ToastLaunchParams, ReadsPairsUpToTheFirstEmptyPiece) {
  // Two escapes are known, in either case of letter: in a=x%3by%25 the %3b gives a semicolon and
  // %25 a percent sign, so the value is x;y%.
  const std::vector<ReadCase> cases = {
      {"empty piece ends the text", u"a=1;;b=2", {{u"a", u"1"}}},
      {"key without value", u"a=1;b", {{u"a", u"1"}, {u"b", u""}}},
      {"empty key is skipped", u"=x;c=3", {{u"c", u"3"}}},
      {"value keeps later equals signs", u"k=v=w", {{u"k", u"v=w"}}},
      {"repeated key keeps the last", u"k=1;k=2", {{u"k", u"2"}}},
      {"trailing separator", u"a=1;", {{u"a", u"1"}}},
      {"leading separator reads nothing", u";a=1", {}},
      {"empty text", u"", {}},
      {"unknown escape stays", u"a=%41%2", {{u"a", u"%41%2"}}},
      {"lower-case escape", u"a=x%3by%25", {{u"a", u"x;y%"}}},
  };
  for (const ReadCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ParseLaunchParams(row.text), row.expected);
  }
}

TEST(ToastLaunchParams, WritesKeysInAscendingOrder) {
  EXPECT_EQ(JoinLaunchParams({{u"Session", u"s"}, {u"Action", u"OpenChat"}}),
            Vrel::CStringW(u"Action=OpenChat;Session=s"));
  EXPECT_TRUE(JoinLaunchParams({}).IsEmpty());
}

// A value a sender typed must come back as it was and never add or replace a key.
TEST(ToastLaunchParams, ValuesWithSeparatorsRoundTrip) {
  // Unescaped, the first value would give Action=OpenSMSSession;Session=x;Action=OpenChat, and as
  // the last of a repeated key wins, Action would read OpenChat.
  const std::vector<const WCHAR*> values = {u"x;Action=OpenChat", u"100%25", u"%3B;%", u";;",
                                            u"a=b;c", u""};
  for (const WCHAR* value : values) {
    SCOPED_TRACE(std::string(Vrel::CStringA(Vrel::CStringW(value)).GetString()));
    const LaunchParamMap written{{u"Action", u"OpenSMSSession"}, {u"Session", value}};
    const LaunchParamMap read = ParseLaunchParams(JoinLaunchParams(written));
    EXPECT_EQ(read, written);
  }
}

TEST(ToastLaunchParams, AbsentKeyReadsEmpty) {
  const LaunchParamMap params = ParseLaunchParams(u"Action=OpenChat");
  EXPECT_EQ(LaunchParamValue(params, u"Action"), Vrel::CStringW(u"OpenChat"));
  EXPECT_TRUE(LaunchParamValue(params, u"Session").IsEmpty());
}

TEST(ToastLaunchParams, TextOfSeparatorsOnlyReadsNothing) {
  // The first piece is already empty, so reading ends there however long the text is.
  EXPECT_TRUE(ParseLaunchParams(Vrel::CStringW(std::u16string(100000, u';'))).empty());
}

}  // namespace
