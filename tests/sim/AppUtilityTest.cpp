#include <minizip/unzip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "host/IAppUtility.h"
#include "host/IYLPTAppSink.h"
#include "sim/SinkTable.h"
#include "tests/sim/SimHostFixture.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace {

constexpr const char* kUtilityData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "app": {"environment": "", "componentUrls": {"5": "https://downloads.sim.local/editor.zip"},
          "blockedExtensions": [".exe", ".Bat"]}
})";

class ComponentAddressSink : public IYLPTAppSink {
 public:
  int OnDownloadFinished(LPARAM value, const WCHAR* path, LPARAM, const WCHAR* requestId,
                         int result) override {
    calls.push_back(std::to_string(value) + " " + pt::Utf16ToUtf8(pt::WideString(path)) + " " +
                    pt::Utf16ToUtf8(pt::WideString(requestId)) + " " + std::to_string(result));
    return 1;
  }
  std::vector<std::string> calls;
};

class AppUtilityTest : public SimHostTest {
 protected:
  const char* DataText() const override { return kUtilityData; }
  IAppUtility* Utility() { return host_->App().GetAppUtility(); }

  // A file under the data root with the bytes; answers its Windows path.
  std::u16string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string native = pt::DataRoot() + "/" + name;
    std::ofstream(native, std::ios::binary) << bytes;
    return pt::FromNativePath(native);
  }

  // Every entry of the package by name; an entry that does not read whole reads as
  // "(unreadable)".
  static std::map<std::string, std::string> ReadZip(const std::u16string& path) {
    std::map<std::string, std::string> entries;
    unzFile zip = unzOpen64(pt::ToNativePath(path).c_str());
    if (!zip) return entries;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
      char name[256] = {};
      unz_file_info64 info{};
      unzGetCurrentFileInfo64(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0);
      std::string bytes(static_cast<size_t>(info.uncompressed_size), '\0');
      const bool opened = unzOpenCurrentFile(zip) == UNZ_OK;
      const int read =
          opened ? unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size())) : -1;
      if (opened && unzCloseCurrentFile(zip) != UNZ_OK) bytes = "(unreadable)";
      entries[name] = read == static_cast<int>(bytes.size()) ? bytes : "(unreadable)";
    }
    unzClose(zip);
    return entries;
  }
};

TEST_F(AppUtilityTest, DecodeBufferAnswersBase64InAMallocedBuffer) {
  struct Row {
    const char* name;
    const char* payload;
    const char* decoded;  // null: refused
  } rows[] = {
      {"padded text", "PHJvYm90Lz4=", "<robot/>"},
      {"two padding signs", "aGk=", "hi"},
      {"lines broken as mail does", "PHJv\r\nYm90\nLz4=", "<robot/>"},
      {"no padding needed", "YWJj", "abc"},
      {"length not a multiple of four", "YWJ", nullptr},
      {"a letter outside the alphabet", "YW*j", nullptr},
      {"padding inside the text", "YQ==YWJj", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    char* out = reinterpret_cast<char*>(1);
    int length = -1;
    const BOOL ok = Utility()->DecodeBuffer(row.payload, static_cast<int>(std::strlen(row.payload)),
                                            &out, &length);
    if (!row.decoded) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(nullptr, out);
      EXPECT_EQ(0, length);
      continue;
    }
    ASSERT_TRUE(ok);
    ASSERT_NE(nullptr, out);
    EXPECT_EQ(std::string(row.decoded), std::string(out, static_cast<size_t>(length)));
    EXPECT_EQ(0, out[length]);  // readable as text
    std::free(out);
  }
  char* out = nullptr;
  int length = 0;
  EXPECT_FALSE(Utility()->DecodeBuffer(nullptr, 4, &out, &length));
  EXPECT_FALSE(Utility()->DecodeBuffer("", 0, &out, &length));
}

TEST_F(AppUtilityTest, DecodeQueryValuePercentDecodesAndPlusOnlyWithFlagOne) {
  struct Row {
    const char* name;
    const char* value;
    int flag;
    const char* decoded;  // null: refused
  } rows[] = {
      {"plus as space", "a+b%20c", 1, "a b c"},       {"plus kept", "a+b", 0, "a+b"},
      {"UTF-8 bytes", "caf%C3%a9", 1, "caf\xC3\xA9"}, {"encoded percent", "100%25", 1, "100%"},
      {"percent at the end", "100%", 1, nullptr},     {"one digit only", "%4", 1, nullptr},
      {"no hex digits", "%zz", 1, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string out = "stale";
    const BOOL ok = Utility()->DecodeQueryValue(row.value, out, row.flag);
    EXPECT_EQ(row.decoded != nullptr, ok != FALSE);
    EXPECT_EQ(row.decoded ? row.decoded : "", out);
  }
}

TEST_F(AppUtilityTest, EnvironmentAndFileTypesFollowTheDataSet) {
  EXPECT_EQ(u"", pt::WideString(Utility()->GetEnvironmentText(0)));  // the data set's: empty
  EXPECT_EQ(u"", pt::WideString(Utility()->GetEnvironmentText(3)));
  sim::SimAppModule& app = host_->App();
  EXPECT_EQ(0, app.IsFileExtensionAllowed(u".EXE"));
  EXPECT_EQ(0, app.IsFileExtensionAllowed(u".bat"));
  EXPECT_EQ(1, app.IsFileExtensionAllowed(u".txt"));
  EXPECT_EQ(
      (std::vector<std::string>{"IsFileExtensionAllowed(.EXE)", "IsFileExtensionAllowed(.bat)",
                                "IsFileExtensionAllowed(.txt)"}),
      app.Calls().Lines());

  // A test's own list takes the data set's place.
  host_->Script().SetBlockedExtensions({u".png"});
  EXPECT_EQ(0, app.IsFileExtensionAllowed(u".PNG"));
  EXPECT_EQ(1, app.IsFileExtensionAllowed(u".exe"));

  sim::DataSet plain;
  std::string error;
  ASSERT_TRUE(plain.LoadText("{}", "plain", &error)) << error;
  EXPECT_EQ(u"production", plain.App().environment);
}

TEST_F(AppUtilityTest, ZipHoldsEachFileUnderItsBareNameAndRefusesATakenName) {
  const std::u16string first = WriteFile("source.py", "print('hi')\n");
  const std::u16string second = WriteFile("._properties", std::string(3000, 'x'));
  const std::u16string zipPath = pt::FromNativePath(pt::DataRoot() + "/snippet.py.zip");
  HANDLE zip = Utility()->CreateZip(zipPath.c_str(), u"");
  ASSERT_NE(nullptr, zip);
  EXPECT_TRUE(Utility()->AddZipFile(zip, first.c_str()));
  EXPECT_TRUE(Utility()->AddZipFile(zip, second.c_str()));
  EXPECT_FALSE(Utility()->AddZipFile(zip, first.c_str()));  // the name is taken
  EXPECT_FALSE(Utility()->AddZipFile(zip, u"C:\\no\\such\\file.txt"));
  Utility()->CloseZip(zip);
  EXPECT_FALSE(Utility()->AddZipFile(zip, second.c_str()));  // closed
  EXPECT_EQ(0u, host_->App().Utility().OpenZipCount());

  const std::map<std::string, std::string> expected = {{"source.py", "print('hi')\n"},
                                                       {"._properties", std::string(3000, 'x')}};
  EXPECT_EQ(expected, ReadZip(zipPath));
  EXPECT_EQ(nullptr, Utility()->CreateZip(u"C:\\no\\such\\folder\\a.zip", u""));
  // No package is written that a reader could not open with the password.
  EXPECT_EQ(nullptr, Utility()->CreateZip(zipPath.c_str(), u"s3cret"));
}

TEST_F(AppUtilityTest, AComponentAddressReachesTheSinkOnTheNextPump) {
  ComponentAddressSink sink;
  host_->App().SetSink(&sink);
  std::u16string known, unknown;
  Utility()->RequestComponentDownloadUrl(5, known);
  Utility()->RequestComponentDownloadUrl(9, unknown);
  EXPECT_FALSE(known.empty());
  EXPECT_NE(known, unknown);
  EXPECT_TRUE(sink.calls.empty());
  Pump();
  EXPECT_EQ((std::vector<std::string>{
                "5 https://downloads.sim.local/editor.zip " + pt::Utf16ToUtf8(known) + " 0",
                "9  " + pt::Utf16ToUtf8(unknown) + " " +
                    std::to_string(sim::SimAppUtility::kUnknownComponent)}),
            sink.calls);
  EXPECT_EQ(
      sim::SinkOpsForAll({"app.RequestComponentDownloadUrl", "app.RequestComponentDownloadUrl"}),
      sim::SimHost::SinkCalls());
  EXPECT_EQ((std::vector<std::string>{"OnDownloadFinished(1)", "OnDownloadFinished(1)"}),
            host_->App().SinkAnswers().Lines());
  host_->App().SetSink(nullptr);
}

}  // namespace
