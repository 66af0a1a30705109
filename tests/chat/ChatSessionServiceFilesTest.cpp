// What the session service reads of one message: whether it is the pinned one, its file,
// the message a reply answers; the storage services' names and the size of a file on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "win32/Path.h"
#include "chat/ChatRecordsFixture.h"

namespace {

using pt::test::ChatRecordsFixture;

// Sets up a data set with two pins and one message that carries a file record, then asks the
// session service about it after the base fixture has signed in. AddData is reached through
// EditDataSet, and the tests compare what the service answers with the values written there. The
// failing lookups start from an output that already holds a value, so a lookup that fails and
// still writes is caught.
class ChatSessionServiceFilesTest : public ChatRecordsFixture {
 protected:
  // Sessions are addressed by position in the sample data: index 0 is alex's, index 1 the design
  // team's. Reordering the sample would move the pins to other sessions and break the pin table.
  void AddData(Json::Value& root) override {
    // The design team pins m-5; alex's session pins a message it does not hold.
    root["sessions"][1]["pinned"] = "m-5";
    // The pin and the id asked for are the same text here, yet the answer has to be false: a
    // matching pin is not enough when the session does not hold the message.
    root["sessions"][0]["pinned"] = "m-gone";

    // The reference points into root, so the fields set below become part of the data set and not
    // of a copy.
    Json::Value& file = AddMessage(root, "alex@sim.local", "f-msg", "alex@sim.local");
    file["kind"] = 10;
    // Differs from the default local time 1700001000000000, so the reply test can tell which of
    // the two times was read.
    file["serverTime"] = Json::Int64(1700002000000000);
    Json::Value& record = file["file"];
    record["kind"] = 3;
    record["textA"] = "text-a";
    record["textC"] = "text-c";
    record["textD"] = "text-d";
    record["textE"] = "text-e";
    record["name"] = "plan.pdf";
    record["value"] = 42;
  }
};

TEST_F(ChatSessionServiceFilesTest, OnlyTheMessageThePinNamesIsPinned) {
  ASSERT_NE(Service(), nullptr);
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* message;
    bool pinned;
  };
  const Row rows[] = {
      {"the pinned message", kDesignTeam, u"m-5", true},
      {"another message of the session", kDesignTeam, u"m-4", false},
      {"the id in other letters", kDesignTeam, u"M-5", false},
      {"a pin of a message the session does not hold", kAlex, u"m-gone", false},
      {"a session without that pin", kAlex, u"m-1", false},
      {"an unknown session", u"nobody@sim.local", u"m-5", false},
      {"an empty id", kDesignTeam, u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Service()->IsPinnedMessage(row.session, row.message), row.pinned);
  }
}

TEST_F(ChatSessionServiceFilesTest, AMessagesFileIsItsDescriptionWithTheMessengersPath) {
  ASSERT_NE(Service(), nullptr);
  ChatFileInfo file;
  // On success the record is filled from the "file" object of f-msg; each text has its own value,
  // so two swapped fields would show.
  ASSERT_TRUE(Service()->GetMessageFile(file, kAlex, u"f-msg", 0, 0, u"unused"));
  EXPECT_EQ(file.fileKind, 3u);
  EXPECT_EQ(file.fileTextA, u"text-a");
  EXPECT_EQ(file.fileTextC, u"text-c");
  EXPECT_EQ(file.fileTextD, u"text-d");
  EXPECT_EQ(file.fileTextE, u"text-e");
  EXPECT_EQ(file.fileName, u"plan.pdf");
  EXPECT_EQ(file.fileValue, 42u);
  // The expected path is asked of the messenger with the filled record, so no folder is spelled
  // out here. The name check after it keeps two empty paths from passing as equal.
  EXPECT_EQ(file.localPath, Service()->GetMessenger()->GetLocalPathForFile(file));
  EXPECT_NE(file.localPath.find(u"plan.pdf"), std::u16string::npos);

  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* message;
  };
  const Row rows[] = {
      {"a message without a file", kAlex, u"m-1"},
      {"an unknown message", kAlex, u"m-404"},
      {"an unknown session", u"nobody@sim.local", u"f-msg"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh record with a known name for each miss: a false result must leave the caller's
    // record as it was.
    ChatFileInfo untouched;
    untouched.fileName = u"kept";
    EXPECT_FALSE(Service()->GetMessageFile(untouched, row.session, row.message, 0, 0, u""));
    EXPECT_EQ(untouched.fileName, u"kept");
  }
}

TEST_F(ChatSessionServiceFilesTest, StorageServiceNamesByCode) {
  ASSERT_NE(Service(), nullptr);
  struct Row {
    int code;
    UINT text;  // 0: no text
  };
  // The ids do not run in step with the codes (2 gives 2168, 4 gives 2166), so adding the code to
  // a base id would fail. The codes 0, 6 and -1 lie just outside the range 1 to 5.
  const Row rows[] = {
      {1, 2165}, {2, 2168}, {3, 2167}, {4, 2166}, {5, 2170}, {0, 0}, {6, 0}, {-1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    Vrel::CStringW text(u"kept");
    EXPECT_EQ(Service()->GetFileErrorText(text, row.code), row.text != 0);
    if (row.text) {
      EXPECT_EQ(text, module_res::Text(row.text));
      // Without this, a string absent from the resources could compare equal as two empty texts.
      EXPECT_FALSE(text.IsEmpty());
    } else {
      EXPECT_EQ(text, u"kept");
    }
  }
}

TEST_F(ChatSessionServiceFilesTest, TheReplyTargetIsTheAnsweredMessage) {
  ASSERT_NE(Service(), nullptr);
  ns_kavo_messager::ReplyTarget target;
  // A marker in a field the lookup does not fill; it must still be 7 afterwards.
  target.reserved = 7;
  ASSERT_TRUE(Service()->GetReplyTargetInfo(kAlex, u"f-msg", target));
  EXPECT_EQ(target.threadMessageId, u"f-msg");
  EXPECT_EQ(target.threadServerTime, 1700002000000000);
  EXPECT_EQ(target.threadSenderJid, u"alex@sim.local");
  EXPECT_EQ(target.reserved, 7u) << "left as it was";

  ns_kavo_messager::ReplyTarget missing;
  missing.threadMessageId = u"kept";
  EXPECT_FALSE(Service()->GetReplyTargetInfo(kAlex, u"m-404", missing));
  EXPECT_FALSE(Service()->GetReplyTargetInfo(u"nobody@sim.local", u"f-msg", missing));
  EXPECT_EQ(missing.threadMessageId, u"kept");
}

TEST_F(ChatSessionServiceFilesTest, FileSizesAreAll64Bits) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(DataRootPath()) / "sizes";
  fs::create_directories(folder);
  { std::ofstream(folder / "small.bin") << "12345"; }
  { std::ofstream(folder / "empty.bin"); }
  // Sparse: five GiB without writing them.
  constexpr uintmax_t kLarge = (uintmax_t{5} << 30) + 3;
  { std::ofstream(folder / "large.bin"); }
  // kLarge is 5368709123. Cut to 32 bits it would read 1073741827, so a size built from the low
  // half alone fails the check below.
  fs::resize_file(folder / "large.bin", kLarge);

  auto windowsPath = [&](const char* name) { return pt::FromNativePath((folder / name).string()); };
  EXPECT_EQ(GetFileSizeByPath(windowsPath("small.bin").c_str()), 5);
  EXPECT_EQ(GetFileSizeByPath(windowsPath("empty.bin").c_str()), 0);
  EXPECT_EQ(GetFileSizeByPath(windowsPath("large.bin").c_str()), static_cast<LONGLONG>(kLarge));
  // A file that is not there gives 0, the same answer as an empty one; the result alone cannot
  // tell them apart.
  EXPECT_EQ(GetFileSizeByPath(windowsPath("missing.bin").c_str()), 0);
  EXPECT_EQ(GetFileSizeByPath(windowsPath("*.bin").c_str()), 0) << "a pattern names no file";
  EXPECT_EQ(GetFileSizeByPath(u""), 0);
  EXPECT_EQ(GetFileSizeByPath(nullptr), 0);
}

}  // namespace
