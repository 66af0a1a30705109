#include "vadorar/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, SwitchValues) {
  struct Row {
    const char* name;
    const WCHAR* line;
    const char* want;  // value of "action"
    bool present;
  };
  const Row rows[] = {
      {"double dash", u"C:\\p\\ptui.exe --action=uploadCrashDump", "uploadCrashDump", true},
      {"case of the name", u"p.exe --ACTION=x", "x", true},
      {"single dash", u"p.exe -action=y", "y", true},
      {"slash with colon", u"p.exe /action:z", "z", true},
      {"quoted value", u"p.exe \"--action=a b\"", "a b", true},
      {"without value", u"p.exe --action", "", true},
      {"last one wins", u"p.exe --action=1 --action=2", "2", true},
      {"not ASCII", u"p.exe --action=\u00E9", "", true},
      {"other switch", u"p.exe --actions=1 --initparam=exit", "", false},
      {"after --", u"p.exe -- --action=late", "", false},
      {"program only", u"\"C:\\Program Files\\p.exe\"", "", false},
      {"empty line", u"", "", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Vrel::CommandLine cl(r.line);
    EXPECT_EQ(cl.GetSwitchValueASCII("action"), r.want);
    EXPECT_EQ(cl.HasSwitch("action"), r.present);
  }
}

// Names compare letter for letter through the platform's case map: a letter outside ASCII
// is neither dropped nor read as the ASCII letter that shares its low byte.
TEST(CommandLine, NamesFoldByThePlatformsCaseMap) {
  struct Row {
    const char* name;
    const WCHAR* line;
    const char* query;   // UTF-8
    const WCHAR* value;  // null: the switch is absent
  };
  const Row rows[] = {
      {"ASCII case", u"p.exe --Background", "BACKGROUND", u""},
      {"s with caron is not a", u"p.exe --a", "\xC5\xA1", nullptr},
      {"L with stroke is not A", u"p.exe --A=1", "\xC5\x81", nullptr},
      {"a is not s with caron", u"p.exe --\u0161", "a", nullptr},
      {"a letter outside ASCII", u"p.exe --\u0161um=v", "\xC5\xA1um", u"v"},
      {"its capital", u"p.exe --\u0160UM=v", "\xC5\xA1um", u"v"},
      {"Cyrillic capitals", u"p.exe /\u0421\u0415\u0420\u0412\u0415\u0420:x",
       "\xD1\x81\xD0\xB5\xD1\x80\xD0\xB2\xD0\xB5\xD1\x80", u"x"},
      {"Greek capitals", u"p.exe -\u0391\u0392=1", "\xCE\xB1\xCE\xB2", u"1"},
      {"a query that is not UTF-8", u"p.exe --\uFFFD", "\xFF", nullptr},
      {"an empty query", u"p.exe - --=x", "", nullptr},
      {"a longer name", u"p.exe --ab", "a", nullptr},
      {"a shorter name", u"p.exe --a", "ab", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CommandLine cl(row.line);
    EXPECT_EQ(cl.HasSwitch(row.query), row.value != nullptr);
    EXPECT_EQ(cl.GetSwitchValueNative(row.query), Vrel::CStringW(row.value ? row.value : u""));
  }
}

TEST(CommandLine, SplitsAsThePlatformDoes) {
  auto parts = Vrel::CommandLine::Split(u"\"C:\\a b\\p.exe\"  x\\\\\"y z\" \\\"q a\\\\b \"\"");
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[0], u"C:\\a b\\p.exe");
  EXPECT_EQ(parts[1], u"x\\y z");
  EXPECT_EQ(parts[2], u"\"q");
  EXPECT_EQ(parts[3], u"a\\\\b");
  EXPECT_EQ(parts[4], u"");
  Vrel::CommandLine cl(u"\"C:\\a b\\p.exe\" --initparam=exit");
  EXPECT_EQ(cl.GetProgram(), u"C:\\a b\\p.exe");
  ASSERT_EQ(cl.GetArgs().size(), 1u);
}

}  // namespace
