#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/platform/DataRootFixture.h"
#include "testing/Process.h"
#include "win32/Path.h"
#include "win32/Win32.h"

namespace {

class IniTest : public pt::test::FreshDataRoot {
 protected:
  void SetUp() override {
    native_ = DataRootPath() + "/client.config";
    file_ = pt::FromNativePath(native_);
  }
  std::u16string Read(const char16_t* section, const char16_t* key,
                      const char16_t* fallback = u"<none>") {
    WCHAR buffer[256];
    DWORD length = GetPrivateProfileStringW(section, key, fallback, buffer, 256, file_.c_str());
    return std::u16string(buffer, length);
  }
  bool Write(const char16_t* section, const char16_t* key, const char16_t* value) {
    return WritePrivateProfileStringW(section, key, value, file_.c_str()) != FALSE;
  }
  std::string Bytes() {
    std::stringstream out;
    out << std::ifstream(native_, std::ios::binary).rdbuf();
    return out.str();
  }
  void Put(const std::string& bytes) { std::ofstream(native_, std::ios::binary) << bytes; }
  std::string native_;
  std::u16string file_;
};

// A write rewrites its own line and nothing else: bytes of another encoding, the byte-order
// mark, line ends of every kind and the spacing of other lines stay as they were.
TEST_F(IniTest, AWriteChangesOnlyItsOwnLine) {
  struct Row {
    const char* name;
    std::string before;
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
    std::string after;
  } rows[] = {
      {"bytes that are not UTF-8 on another line", "[a]\r\nname=M\xFCller\r\nk=1\r\n", u"a", u"k",
       u"2", "[a]\r\nname=M\xFCller\r\nk=2\r\n"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[a]\r\nk=1\r\n", u"a", u"k", u"2",
       "\xEF\xBB\xBF[a]\r\nk=2\r\n"},
      {"LF line ends", "[a]\nk=1\nj=x\n", u"a", u"k", u"2", "[a]\nk=2\nj=x\n"},
      {"CR line ends", "[a]\rk=1\r", u"a", u"k", u"2", "[a]\rk=2\r"},
      {"mixed line ends", "[a]\nk=1\r\n\rj=1\r", u"a", u"j", u"2", "[a]\nk=1\r\n\rj=2\r"},
      {"what precedes = stays", "[a]\r\n  K = 1 ; c\r\n", u"a", u"k", u"2", "[a]\r\n  K =2\r\n"},
      {"new key after a last line without end", "[a]\r\nk=1", u"a", u"j", u"2",
       "[a]\r\nk=1\r\nj=2\r\n"},
      {"new key takes the file's line end", "[a]\nk=1\n[b]\n", u"a", u"j", u"2",
       "[a]\nk=1\nj=2\n[b]\n"},
      {"new section", "; M\xFCller", u"b", u"k", u"v", "; M\xFCller\r\n[b]\r\nk=v\r\n"},
      {"deleted key", "[a]\r\nx=\xFF\r\nk=1\r\n[b]\n", u"a", u"k", nullptr,
       "[a]\r\nx=\xFF\r\n[b]\n"},
      {"deleted section", "[a]\nk=1\n[b]\r\nx=\xFF", u"a", nullptr, nullptr, "[b]\r\nx=\xFF"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Put(row.before);
    EXPECT_TRUE(Write(row.section, row.key, row.value));
    EXPECT_EQ(Bytes(), row.after);
  }
}

TEST_F(IniTest, EveryKindOfLineEndIsRead) {
  Put("\xEF\xBB\xBF[a]\rk=1\rj=2\n[b]\r\nm=3\r\rn=4");
  EXPECT_EQ(Read(u"a", u"k"), u"1");
  EXPECT_EQ(Read(u"a", u"j"), u"2");
  EXPECT_EQ(Read(u"b", u"m"), u"3");
  EXPECT_EQ(Read(u"b", u"n"), u"4");
  WCHAR list[64];
  DWORD length = GetPrivateProfileStringW(nullptr, nullptr, u"", list, 64, file_.c_str());
  EXPECT_EQ(std::u16string(list, length + 1), std::u16string(u"a\0b\0\0", 5));
}

TEST_F(IniTest, SectionNamesCompareAlikeOnReadAndWrite) {
  ASSERT_TRUE(Write(u"  Sec  ", u"k", u"v"));
  EXPECT_EQ(Bytes(), "[Sec]\r\nk=v\r\n");
  EXPECT_EQ(Read(u"  Sec  ", u"k"), u"v");
  EXPECT_EQ(Read(u"sec", u"k"), u"v");
  WCHAR list[16];
  DWORD length = GetPrivateProfileStringW(u" sec ", nullptr, u"", list, 16, file_.c_str());
  EXPECT_EQ(std::u16string(list, length + 1), std::u16string(u"k\0\0", 3));
  Put("[ Other ]\r\nk=1\r\n");
  EXPECT_EQ(Read(u"Other", u"k"), u"1");
  EXPECT_EQ(Read(u" other ", u"k"), u"1");
  ASSERT_TRUE(Write(u"\tOTHER", u"k", u"2"));
  EXPECT_EQ(Bytes(), "[ Other ]\r\nk=2\r\n");
}

TEST_F(IniTest, RefusesWhatWouldBreakTheFileAndLeavesItUnchanged) {
  ASSERT_TRUE(Write(u"kavo_new_im", u"lang", u"1033"));
  const std::string before = Bytes();
  struct Row {
    const char* name;
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
  } rows[] = {
      {"value with LF", u"s", u"k", u"a\nb=c"},
      {"value with CR", u"s", u"k", u"a\rb"},
      {"key with =", u"s", u"a=b", u"v"},
      {"key with LF", u"s", u"a\nb", u"v"},
      {"key starting with [", u"s", u"[x]", u"v"},
      {"key starting with ; after blanks", u"s", u"  ;x", u"v"},
      {"empty key", u"s", u"  ", u"v"},
      {"section with ]", u"a]b", u"k", u"v"},
      {"section with CR LF", u"a\r\nb", u"k", u"v"},
      {"section with LF, deleting", u"a\nb", nullptr, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_FALSE(Write(row.section, row.key, row.value));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(Bytes(), before);
  }
}

TEST_F(IniTest, SettingsSurviveARestartAsARealIniFile) {
  ASSERT_TRUE(Write(u"kavo_new_im", u"lang", u"2052"));
  ASSERT_TRUE(Write(u"emoji.recent", u"list", u"\U0001F600,\U0001F44D"));
  ASSERT_TRUE(Write(u"kavo_new_im", u"theme", u"dark"));
  EXPECT_EQ(Bytes(),
            "[kavo_new_im]\r\nlang=2052\r\ntheme=dark\r\n"
            "[emoji.recent]\r\nlist=\xF0\x9F\x98\x80,\xF0\x9F\x91\x8D\r\n");
  // Nothing is cached: every read goes back to the file, as a new process would.
  EXPECT_EQ(Read(u"kavo_new_im", u"lang"), u"2052");
  EXPECT_EQ(Read(u"emoji.recent", u"list"), u"\U0001F600,\U0001F44D");
  EXPECT_EQ(GetPrivateProfileIntW(u"kavo_new_im", u"lang", 7, file_.c_str()), 2052u);
  EXPECT_EQ(GetPrivateProfileIntW(u"kavo_new_im", u"missing", 7, file_.c_str()), 7u);
  std::ofstream(native_, std::ios::app) << "hex = 0x1F \r\nneg=-3\r\n";
  EXPECT_EQ(GetPrivateProfileIntW(u"emoji.recent", u"hex", 0, file_.c_str()), 31u);
  EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(u"emoji.recent", u"neg", 0, file_.c_str())), -3);
}

TEST_F(IniTest, AnotherProcessReadsWhatOneWrote) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(Write(u"code.snippet", u"lang", u"cpp") ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Read(u"CODE.SNIPPET", u"Lang"), u"cpp");
}

TEST_F(IniTest, ACrashDuringAWriteLeavesTheOldFile) {
  ASSERT_TRUE(Write(u"tooltip", u"shown", u"1"));
  const std::string before = Bytes();
  pt::testing::CrashNextIniWrite();
  EXPECT_FALSE(Write(u"tooltip", u"shown", u"2"));
  EXPECT_EQ(GetLastError(), ERROR_WRITE_FAULT);
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(Read(u"tooltip", u"shown"), u"1");
  EXPECT_TRUE(Write(u"tooltip", u"shown", u"3"));
  EXPECT_EQ(Read(u"tooltip", u"shown"), u"3");
}

TEST_F(IniTest, SectionsAndKeysCompareWithoutCase) {
  ASSERT_TRUE(Write(u"Chat.Recent", u"Top", u"a"));
  EXPECT_EQ(Read(u"chat.recent", u"TOP"), u"a");
  ASSERT_TRUE(Write(u"CHAT.RECENT", u"top", u"b"));
  EXPECT_EQ(Bytes(), "[Chat.Recent]\r\nTop=b\r\n");  // one key, its first spelling kept
}

TEST_F(IniTest, DefaultsEnumerationTruncationAndDeletes) {
  EXPECT_EQ(Read(u"s", u"k", u"fallback  "), u"fallback");  // trailing blanks of the default go
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  ASSERT_TRUE(Write(u"one", u"a", u"1"));
  ASSERT_TRUE(Write(u"one", u"b", u"2"));
  ASSERT_TRUE(Write(u"two", u"c", u"abcdef"));

  WCHAR list[64];
  DWORD length = GetPrivateProfileStringW(nullptr, nullptr, u"", list, 64, file_.c_str());
  EXPECT_EQ(std::u16string(list, length + 1), std::u16string(u"one\0two\0\0", 9));
  length = GetPrivateProfileStringW(u"ONE", nullptr, u"", list, 64, file_.c_str());
  EXPECT_EQ(std::u16string(list, length + 1), std::u16string(u"a\0b\0\0", 5));
  length = GetPrivateProfileStringW(nullptr, nullptr, u"", list, 7, file_.c_str());
  EXPECT_EQ(length, 5u);  // size - 2, the last name cut and two NULs
  EXPECT_EQ(std::u16string(list, 7), std::u16string(u"one\0t\0\0", 7));

  WCHAR small[4];
  EXPECT_EQ(GetPrivateProfileStringW(u"two", u"c", u"", small, 4, file_.c_str()), 3u);
  EXPECT_EQ(std::u16string(small), u"abc");

  ASSERT_TRUE(Write(u"one", u"a", nullptr));
  EXPECT_EQ(Read(u"one", u"a"), u"<none>");
  EXPECT_EQ(Read(u"one", u"b"), u"2");
  ASSERT_TRUE(Write(u"one", nullptr, nullptr));
  EXPECT_EQ(Bytes(), "[two]\r\nc=abcdef\r\n");
}

TEST_F(IniTest, ReadsAndKeepsUtf16FilesWithAByteOrderMark) {
  std::u16string text = u"; comment\r\n[emoji]\r\nversion = \"3\"\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  std::ofstream(native_, std::ios::binary) << bytes;
  EXPECT_EQ(Read(u"emoji", u"version"), u"3");  // blanks and quotes around the value go
  ASSERT_TRUE(Write(u"emoji", u"version", u"4"));
  std::string after = Bytes();
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(Read(u"emoji", u"version"), u"4");
  EXPECT_EQ(after.substr(2, 4), std::string(";\0 \0", 4));  // the comment stays
}

}  // namespace
