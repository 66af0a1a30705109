// The "client.config" helpers: the path that follows the signed-in user, reads and writes
// through the real INI functions on a fresh data root, the list texts, and the refusal of
// ids that would lead the file out of the client's data folder.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "win32/Utf.h"

namespace {

namespace fs = std::filesystem;

// The stand-in shows drive C: as the Linux root.
fs::path NativePath(const Vrel::CStringW& windowsPath) {
  std::string text = pt::Utf16ToUtf8(windowsPath.View());
  if (text.size() >= 2 && text[1] == ':') text.erase(0, 2);
  for (char& c : text)
    if (c == '\\') c = '/';
  return fs::path(text);
}

std::vector<fs::path> ConfigFilesBelow(const fs::path& dir) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->path().filename() == "client.config") found.push_back(it->path());
  return found;
}

class ClientConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ptui-clientconfig-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    m_outer = pattern;
    // The data root sits one level down, so that a file that escaped upwards is still found.
    m_root = m_outer / "root";
    fs::create_directories(m_root);
    const char* old = getenv("PTUI_HOME");
    m_oldHome = old ? old : "";
    m_hadHome = old != nullptr;
    setenv("PTUI_HOME", m_root.c_str(), 1);

    CreatePTUIManagerIfNeeded();
    app.profile = &profile;
    GetPTUIManager()->SetPTAppAPI(&app);
  }
  void TearDown() override {
    DeletePTUIManager();
    if (m_hadHome) setenv("PTUI_HOME", m_oldHome.c_str(), 1);
    else unsetenv("PTUI_HOME");
    std::error_code ec;
    fs::remove_all(m_outer, ec);
  }

  Vrel::CStringW Path() {
    Vrel::CStringW path;
    GetClientConfigPath(path);
    return path;
  }

  ptui_test::FakeAppAPI app;
  ptui_test::FakeUserProfile profile{u"user-1"};
  fs::path m_outer;
  fs::path m_root;

 private:
  std::string m_oldHome;
  bool m_hadHome = false;
};

TEST_F(ClientConfigTest, PathFollowsTheJidOnceTheMessengerHasTheUser) {
  Vrel::CStringW byUserId = Path();
  ASSERT_FALSE(byUserId.IsEmpty());
  EXPECT_EQ(0, byUserId.Find(u"C:\\")) << "a Windows path";
  EXPECT_NE(-1, byUserId.Find(u"\\user-1\\client.config"));
  // The folder is made at once, so that the first write finds it.
  EXPECT_TRUE(fs::is_directory(NativePath(byUserId).parent_path()));
  fs::path inRoot = NativePath(byUserId).lexically_relative(m_root);
  ASSERT_FALSE(inRoot.empty()) << "below the data root";
  EXPECT_NE("..", inRoot.begin()->string());

  ptui_test::FakeMessenger messenger;
  app.messenger = &messenger;
  EXPECT_EQ(byUserId, Path()) << "a messenger without the signed-in user changes nothing";

  ptui_test::FakeBuddy me(u"jid-1@chat.example.com");
  messenger.myself = &me;
  Vrel::CStringW byJid = Path();
  EXPECT_NE(-1, byJid.Find(u"\\jid-1@chat.example.com\\client.config"));

  // What was written under the user id is not what is read under the JID.
  app.messenger = nullptr;
  ASSERT_TRUE(WriteClientConfigString(u"k", u"by-id"));
  app.messenger = &messenger;
  Vrel::CStringW value(u"untouched");
  EXPECT_FALSE(ReadClientConfigString(u"k", value));
  EXPECT_EQ(Vrel::CStringW(u"untouched"), value);
}

TEST_F(ClientConfigTest, WithoutAppModuleOrProfileNothingIsReadOrWritten) {
  struct Row {
    const char* name;
    bool withApp;
  };
  for (const Row& row : {Row{"no app module", false}, Row{"no profile", true}}) {
    SCOPED_TRACE(row.name);
    app.profile = nullptr;
    GetPTUIManager()->SetPTAppAPI(row.withApp ? &app : nullptr);
    EXPECT_TRUE(Path().IsEmpty());
    EXPECT_FALSE(WriteClientConfigString(u"k", u"v"));
    EXPECT_FALSE(WriteClientConfigInt(u"k", 5));
    Vrel::CStringW text(u"old");
    int number = 9;
    EXPECT_FALSE(ReadClientConfigString(u"k", text));
    EXPECT_FALSE(ReadClientConfigInt(u"k", number));
    EXPECT_EQ(Vrel::CStringW(u"old"), text);
    EXPECT_EQ(9, number);
  }
  EXPECT_TRUE(ConfigFilesBelow(m_outer).empty());
}

TEST_F(ClientConfigTest, ReadIntTable) {
  struct Row {
    const char* name;
    const char16_t* stored;  // null: the key is never written
    BOOL answer;
    int number;
  };
  const Row rows[] = {
      {"zero is a value", u"0", TRUE, 0},
      {"a number", u"42", TRUE, 42},
      {"a negative number", u"-7", TRUE, -7},
      {"not a number", u"abc", FALSE, 0},
      {"zeros that are not exactly 0", u"00", FALSE, 0},
      {"missing key", nullptr, FALSE, 123},
      {"empty text counts as missing", u"", FALSE, 123},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW key(u"key_");
    key += Vrel::CStringW(row.name).Left(4);
    if (row.stored) {
      ASSERT_TRUE(WriteClientConfigString(key, row.stored));
    }
    int number = 123;
    EXPECT_EQ(row.answer, ReadClientConfigInt(key, number));
    EXPECT_EQ(row.number, number);
  }
}

TEST_F(ClientConfigTest, WriteIntAndReadStringMeetInTheSection) {
  ASSERT_TRUE(WriteClientConfigInt(u"count", -15));
  Vrel::CStringW text;
  ASSERT_TRUE(ReadClientConfigString(u"count", text));
  EXPECT_EQ(Vrel::CStringW(u"-15"), text);

  std::string content;
  {
    std::error_code ec;
    auto path = NativePath(Path());
    ASSERT_TRUE(fs::exists(path, ec));
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, f);
    char buf[512];
    size_t n = fread(buf, 1, sizeof buf, f);
    fclose(f);
    content.assign(buf, n);
  }
  EXPECT_NE(std::string::npos, content.find("kavo_new_im"));
}

TEST_F(ClientConfigTest, IdsThatWouldLeaveTheDataFolderAreRefused) {
  struct Row {
    const char* name;
    const char16_t* userId;
    const char16_t* jid;  // null: no messenger user
  };
  const Row rows[] = {
      {"parent steps with backslashes", u"..\\..\\..\\escaped", nullptr},
      {"parent steps with slashes", u"../../escaped", nullptr},
      {"a bare parent step", u"..", nullptr},
      {"an inner separator", u"a\\b", nullptr},
      {"an inner slash", u"a/b", nullptr},
      {"a drive", u"C:\\tmp\\escaped", nullptr},
      {"a drive-relative name", u"D:escaped", nullptr},
      {"an absolute slash path", u"/tmp/escaped", nullptr},
      {"a control character", u"a\nb", nullptr},
      {"an empty user id", u"", nullptr},
      // The platform drops trailing dots and blanks: "." is the client folder itself.
      {"a bare dot", u".", nullptr},
      {"three dots", u"...", nullptr},
      {"a trailing dot", u"user.", nullptr},
      {"a trailing blank", u"user ", nullptr},
      {"a tab", u"a\tb", nullptr},
      // Device names, in any case and with any extension, open the device.
      {"CON", u"CON", nullptr},
      {"nul in lower case", u"nul", nullptr},
      {"PRN", u"PRN", nullptr},
      {"AUX", u"Aux", nullptr},
      {"COM1", u"COM1", nullptr},
      {"com9", u"com9", nullptr},
      {"LPT1", u"LPT1", nullptr},
      {"lpt9 with an extension", u"lpt9.log", nullptr},
      {"NUL with an extension", u"NUL.txt", nullptr},
      {"NUL, blanks, an extension", u"NUL  .txt", nullptr},
      {"COM with a superscript digit", u"COM\u00B9", nullptr},
      {"the console input", u"CONIN$", nullptr},
      // Wildcard and redirection characters name no file.
      {"an asterisk", u"a*b", nullptr},
      {"a question mark", u"a?b", nullptr},
      {"a less-than sign", u"a<b", nullptr},
      {"a greater-than sign", u"a>b", nullptr},
      {"a bar", u"a|b", nullptr},
      {"a double quote", u"a\"b", nullptr},
      // The JID replaces a sound user id, and a bad JID is not quietly swapped for it.
      {"a JID with parent steps", u"user-1", u"..\\..\\escaped"},
      {"a JID with a drive", u"user-1", u"C:escaped"},
      {"a JID that is a dot", u"user-1", u"."},
      {"a JID that is a device", u"user-1", u"nul.example"},
  };
  ptui_test::FakeMessenger messenger;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    profile.userId = row.userId;
    ptui_test::FakeBuddy me(row.jid ? row.jid : u"");
    messenger.myself = row.jid ? &me : nullptr;
    app.messenger = &messenger;

    EXPECT_TRUE(Path().IsEmpty());
    EXPECT_FALSE(WriteClientConfigString(u"k", u"v"));
    EXPECT_FALSE(WriteClientConfigInt(u"n", 1));
    int number = 5;
    EXPECT_FALSE(ReadClientConfigInt(u"n", number));
    EXPECT_EQ(5, number);
    messenger.myself = nullptr;
  }
  EXPECT_TRUE(ConfigFilesBelow(m_outer).empty());
  EXPECT_FALSE(fs::exists(m_outer / "escaped"));
  EXPECT_FALSE(fs::exists("/tmp/escaped/client.config"));
}

TEST_F(ClientConfigTest, OrdinaryIdsAreAccepted) {
  for (const char16_t* id : {u"user-1", u"first.last@example.com", u"a b", u"\u00e9l\u00e8ve",
                             u"console", u"com10", u"lpt", u"nul-user", u"COMa", u".hidden"}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    profile.userId = id;
    Vrel::CStringW path = Path();
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_TRUE(WriteClientConfigString(u"k", u"v"));
    fs::path native = NativePath(path);
    EXPECT_TRUE(fs::exists(native));
    EXPECT_EQ(pt::Utf16ToUtf8(id), native.parent_path().filename().string());
  }
}

// The reader's buffer is only where reading starts: a longer value is read whole, never
// cut at the buffer's end and reported as read.
TEST_F(ClientConfigTest, LongValuesAreReadWhole) {
  struct Row {
    const char* name;
    size_t length;
  };
  const Row rows[] = {
      {"one short of the buffer's text", 1022},
      {"the buffer's text", 1023},
      {"the whole buffer", 1024},
      {"two buffers", 2048},
      {"a long list", 5000},
      {"a very long list", 100000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::u16string stored;
    for (size_t i = 0; stored.size() < row.length; ++i)
      stored += static_cast<char16_t>(u'a' + i % 26);
    ASSERT_TRUE(WriteClientConfigString(u"long", stored.c_str()));
    Vrel::CStringW value;
    ASSERT_TRUE(ReadClientConfigString(u"long", value));
    EXPECT_EQ(value.GetLength(), static_cast<int>(row.length));
    EXPECT_EQ(value.Str(), stored);
  }

  std::vector<int> list(3000);
  for (size_t i = 0; i < list.size(); ++i) list[i] = static_cast<int>(i);
  Vrel::CStringW text;
  JoinIntList(text, list);
  ASSERT_TRUE(WriteClientConfigString(u"list", text));
  Vrel::CStringW back;
  ASSERT_TRUE(ReadClientConfigString(u"list", back));
  std::vector<int> parsed;
  ASSERT_TRUE(ParseIntList(back, parsed));
  EXPECT_EQ(parsed, list);
}

TEST(IntListTest, ParseTable) {
  struct Row {
    const char* name;
    const char16_t* text;
    BOOL answer;
    std::vector<int> list;
  };
  const Row rows[] = {
      {"spaces, a blank part and a letter", u" 3, ,7,x", TRUE, {3, 7, 0}},
      {"empty text keeps the old list", u"", FALSE, {99}},
      {"only commas empty the list", u",,", FALSE, {}},
      {"one number", u"12", TRUE, {12}},
      {"negative and padded", u"-4 ,  5 ", TRUE, {-4, 5}},
      {"trailing comma", u"1,2,", TRUE, {1, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<int> list = {99};
    EXPECT_EQ(row.answer, ParseIntList(Vrel::CStringW(row.text), list));
    EXPECT_EQ(row.list, list);
  }
}

TEST(IntListTest, JoinTable) {
  struct Row {
    const char* name;
    std::vector<int> list;
    const char16_t* text;
  };
  const Row rows[] = {
      {"three numbers", {1, 22, 333}, u"1,22,333"},
      {"empty list", {}, u""},
      {"negative", {-1, 0}, u"-1,0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vrel::CStringW text(u"old");
    JoinIntList(text, row.list);
    EXPECT_EQ(Vrel::CStringW(row.text), text);
    std::vector<int> back;
    if (!row.list.empty()) {
      EXPECT_TRUE(ParseIntList(text, back));
      EXPECT_EQ(row.list, back);
    }
  }
}

}  // namespace
