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
