#include "vadorar/AppContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "win32/WinCore.h"

namespace fs = std::filesystem;

namespace {

class AppContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/ptui-appctx-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = (dir_ / "app_context.json").string();
    pt::ClearDebugLog();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string ReadFile(const std::string& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void WriteFile(const std::string& p, const std::string& text) { std::ofstream(p) << text; }

  fs::path dir_;
  std::string path_;
};

TEST_F(AppContextTest, SurvivesARestart) {
  {
    Vrel::CAppContext ctx(path_);
    int n = 7;
    EXPECT_FALSE(ctx.GetIntProperty(u"com.kavo.client.langid", n, u"OstrelChat"));
    EXPECT_EQ(n, 7);  // untouched when absent
    EXPECT_TRUE(ctx.SetIntProperty(u"com.kavo.client.langid", 2052, u"OstrelChat"));
    EXPECT_TRUE(
        ctx.SetProperty(u"com.kavo.client.leaveAction", u"reset.data \U0001F600", u"KavoChat"));
  }
  Vrel::CAppContext again(path_);
  int lang = 0;
  EXPECT_TRUE(again.GetIntProperty(u"com.kavo.client.langid", lang, u"OstrelChat"));
  EXPECT_EQ(lang, 2052);
  EXPECT_FALSE(again.GetIntProperty(u"com.kavo.client.langid", lang, u"KavoChat"));
  Vrel::CStringW text;
  EXPECT_TRUE(again.GetProperty(u"com.kavo.client.leaveAction", text, u"KavoChat"));
  EXPECT_EQ(text, u"reset.data \U0001F600");
  EXPECT_FALSE(again.GetIntProperty(u"com.kavo.client.leaveAction", lang, u"KavoChat"));
  EXPECT_TRUE(again.RemoveProperty(u"com.kavo.client.langid", u"OstrelChat"));
  EXPECT_FALSE(
      Vrel::CAppContext(path_).GetIntProperty(u"com.kavo.client.langid", lang, u"OstrelChat"));
}

TEST_F(AppContextTest, FailedWriteLeavesTheOldFile) {
  Vrel::CAppContext ctx(path_);
  ASSERT_TRUE(ctx.SetIntProperty(u"k", 1, u"S"));
  const std::string before = ReadFile(path_);
  fs::create_directory(path_ + ".tmp");  // the temporary can't be created
  EXPECT_FALSE(ctx.SetIntProperty(u"k", 2, u"S"));
  EXPECT_EQ(ReadFile(path_), before);
  int v = 0;
  EXPECT_TRUE(ctx.GetIntProperty(u"k", v, u"S"));
  EXPECT_EQ(v, 1);  // the store did not move ahead of the disk
  fs::remove(path_ + ".tmp");

  // A crash mid-write leaves a partial temporary beside the file; it changes nothing.
  WriteFile(path_ + ".tmp", "{\"S\": {\"k\": 9");
  EXPECT_TRUE(Vrel::CAppContext(path_).GetIntProperty(u"k", v, u"S"));
  EXPECT_EQ(v, 1);
}

TEST_F(AppContextTest, MalformedFileIsReportedKeptAndReplacedOnlyByAWrite) {
  struct Row {
    const char* name;
    const char* text;
  };
  const Row rows[] = {
      {"truncated", "{\"S\": {\"k\": 1"}, {"not an object", "[1, 2]"}, {"garbage", "\x01\xFFzz"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    WriteFile(path_, r.text);
    pt::ClearDebugLog();
    Vrel::CAppContext ctx(path_);
    int v = 0;
    EXPECT_FALSE(ctx.GetIntProperty(u"k", v, u"S"));
    auto log = pt::DebugLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("not a valid settings file"), std::string::npos) << log[0];
    EXPECT_EQ(ReadFile(path_), r.text);
    EXPECT_EQ(ReadFile(path_ + ".bad"), r.text);
    ASSERT_TRUE(ctx.SetIntProperty(u"k", 3, u"S"));
    EXPECT_TRUE(Vrel::CAppContext(path_).GetIntProperty(u"k", v, u"S"));
    EXPECT_EQ(v, 3);
  }
}

TEST_F(AppContextTest, WrongKindsReadAsAbsentWithoutThrowing) {
  WriteFile(path_,
            R"({"S": {"big": 99999999999, "f": 1.5, "t": true, "n": "12", "o": {}}, "X": 5})");
  Vrel::CAppContext ctx(path_);
  int v = -1;
  for (const WCHAR* key : {u"big", u"f", u"t", u"o"})
    EXPECT_FALSE(ctx.GetIntProperty(key, v, u"S"));
  EXPECT_EQ(v, -1);
  EXPECT_TRUE(ctx.GetIntProperty(u"n", v, u"S"));
  EXPECT_EQ(v, 12);
  EXPECT_FALSE(ctx.GetIntProperty(u"k", v, u"X"));  // a section that is not an object
  Vrel::CStringW s;
  EXPECT_FALSE(ctx.GetProperty(u"o", s, u"S"));
}

TEST_F(AppContextTest, ProcessContextFollowsTheDataRoot) {
  const char* old = std::getenv("PTUI_HOME");
  std::string saved = old ? old : "";
  setenv("PTUI_HOME", dir_.c_str(), 1);
  Vrel::CAppContext* ctx = Vrel::GetAppContext();
  ASSERT_NE(ctx, nullptr);
  EXPECT_TRUE(ctx->SetIntProperty(u"com.kavo.client.langid", 3076, u"OstrelChat"));
  EXPECT_TRUE(fs::exists(path_));
  if (old) setenv("PTUI_HOME", saved.c_str(), 1);
  else unsetenv("PTUI_HOME");
}

}  // namespace
