// Files an open chat sends as messages of their own: the checks before a local file goes
// with the tip each refusal shows (the size limit in MiB to the byte), the posting rules of
// a channel, the local notice without a connection, and the chat page's notice for a file
// gone by the time it is sent.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFilesFixture.h"
#include "chat/ResourceIds.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/RenderEngine.h"
#include "sim/messenger/SimSession.h"
#include "module/ResourceIds.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/platform/DesktopFixture.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

using pt::test::FilesText;
using pt::test::FilesTip;

// Sends local files through the panel's CheckAndSendFile, and once through SendFile directly, then
// looks at the result, the tips, the messenger's log and the message list. MarkCalls sets the
// point in the log from which Sends counts, so it has to come before the call under test. TakeTips
// removes the tips it returns, so a table row does not see those of the row before. The data set
// gets one more channel for the ownership case.
constexpr char16_t kFilesAlex[] = u"alex@sim.local";
constexpr char16_t kFilesTheirChannel[] = u"announce@channels.sim.local";
constexpr char16_t kFilesOwnChannel[] = u"own-news@channels.sim.local";

// Keeps every record the panel hands its list.
class FilesRecordingHandler : public pt::test::RecordingMessageHandler {
 public:
  CMessageItemBase* AddMessage(const ChatMessageInfo& record, DuiLib::CControlUI* list,
                               bool fromTop) override {
    // Stored as a copy before the base class gets the record, so the test can read it after the
    // call has returned.
    records.push_back(record);
    return RecordingMessageHandler::AddMessage(record, list, fromTop);
  }
  std::vector<ChatMessageInfo> records;
};

class MessagePanelFilesTest : public pt::test::MessagePanelFilesFixture {
 protected:
  // A posting-restricted channel the user owns, beside the data set's one the user only
  // reads.
  bool EditDataSet(Json::Value& root) override {
    Json::Value channel;
    channel["id"] = pt::Utf16ToUtf8(kFilesOwnChannel);
    channel["group"] = true;
    channel["channel"] = true;
    channel["name"] = "Own News";
    // The owner is what sets this channel apart from the other one in the posting test, as both
    // are posting-restricted.
    channel["owner"] = "ada.quill@sim.local";
    channel["postingCode"] = 1;
    channel["postingRestricted"] = true;
    channel["members"].append("ada.quill@sim.local");
    channel["members"].append("kim@sim.local");
    root["sessions"].append(channel);
    return true;
  }
  void SetUp() override {
    MessagePanelFilesFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kFilesAlex);
    ASSERT_NE(panel, nullptr);
  }
  int Check(CChatMsgPanel* p, const Vrel::CStringW& path, const Vrel::CStringW& thread = u"") {
    return p->CheckAndSendFile(path, thread);
  }
  // Counts the log lines since the last MarkCalls that start with this operation's name and an
  // opening bracket; without a mark it counts from the log's beginning.
  size_t Sends() { return Logged("SendChatMessage").size(); }
  // What a warning's markup shows.
  static std::u16string Shown(const std::u16string& markup) {
    return DuiLib::CRenderEngine::GetHtmlPlainText(markup.c_str()).GetData();
  }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(MessagePanelFilesTest, TheChecksBeforeAFileGoesShowTheirTips) {
  // Given in lower case while the row below uses setup.EXE, so the match has to ignore case.
  Host().Script().SetBlockedExtensions({u".exe"});
  // A folder exists but cannot be opened as a file.
  const Vrel::CStringW folder = WriteFile("folder.pdf/inside.txt", 1);
  struct Row {
    const char* name;
    // 1 MiB is 1048576 bytes: a file of exactly that size goes, one of 1048577 does not. 0
    // switches the limit off, which a file of 3 MiB shows.
    LONGLONG limitMiB;
    Vrel::CStringW path;
    int result;
    std::vector<FilesTip> tips;
    // Kept apart from result, since the empty path also gives 1 while nothing is sent.
    bool sent;
  } rows[] = {
      {"exactly the limit is sent", 1, WriteFile("at-limit.bin", 1048576), 1, {}, true},
      {"one byte more is refused with the limit in MiB",
       1,
       WriteFile("over-limit.bin", 1048577),
       0,
       {{FilesText(module_res::kStringFileTooLarge, u"1"), 2, 5000, true}},
       false},
      {"a limit of 0 is none", 0, WriteFile("large.bin", 3 * 1048576), 1, {}, true},
      {"an empty file",
       512,
       WriteFile("empty.txt", 0),
       0,
       {{FilesText(chat_res::kStringSendFileEmpty), 1, 0, true}},
       false},
      {"a blocked type",
       512,
       WriteFile("setup.EXE", 10),
       0,
       {{FilesText(chat_res::kStringTypeNotSent), 2, 3000, false}},
       false},
      {"a missing file names the file",
       512,
       PathOf("gone/minutes.txt"),
       0,
       {{FilesText(chat_res::kStringSendFileMissing, u"minutes.txt"), 1, 5000, true}},
       false},
      {"what cannot be opened",
       512,
       PathOf("folder.pdf"),
       0,
       {{FilesText(chat_res::kStringSendFileUnreadable), 1, 5000, true}},
       false},
      {"an empty path has nothing to do", 512, u"", 1, {}, false},
  };
  ASSERT_FALSE(folder.IsEmpty());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetMaxFileSize(row.limitMiB);
    MarkCalls();
    EXPECT_EQ(Check(panel, row.path), row.result);
    EXPECT_EQ(TakeTips(), row.tips);
    EXPECT_EQ(Sends(), row.sent ? 1u : 0u);
    Pump();
  }
}

TEST_F(MessagePanelFilesTest, AFailedCheckScrollsTheMainListButNotAThreadReply) {
  // Writing a file inside it makes dir.txt a folder, which gives the rows for an unreadable path.
  ASSERT_FALSE(WriteFile("dir.txt/inside", 1).IsEmpty());
  struct Row {
    const char* name;
    Vrel::CStringW path;
    const char16_t* thread;
    bool scroll;
  } rows[] = {
      {"missing, main compose box", PathOf("gone.txt"), u"", true},
      {"missing, thread reply", PathOf("gone.txt"), u"img-1", false},
      {"unreadable, main compose box", PathOf("dir.txt"), u"", true},
      {"unreadable, thread reply", PathOf("dir.txt"), u"img-1", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Advance(1000);
    Pump();
    // The flag must be down before the call, or one left by the previous row would pass for this
    // row's scroll.
    ASSERT_FALSE(ChatMsgPanelTestApi::IsScrollToLatestPending(*panel));
    EXPECT_EQ(Check(panel, row.path, row.thread), 0);
    EXPECT_EQ(ChatMsgPanelTestApi::IsScrollToLatestPending(*panel), row.scroll);
    // A thread reply goes without the scroll but not without the tip.
    EXPECT_EQ(TakeTips().size(), 1u);
    panel->GetMessageList()->NeedUpdate();
  }
}

TEST_F(MessagePanelFilesTest, APostingRestrictedChannelTakesFilesFromItsOwnerOnly) {
  struct Row {
    const char* name;
    const char16_t* channel;
    // Also the number of sends expected: 1 for the owner, 0 for the member.
    int result;
  } rows[] = {
      {"a member who is no administrator", kFilesTheirChannel, 0},
      {"the owner", kFilesOwnChannel, 1},
  };
  const Vrel::CStringW path = WriteFile("notes.txt", 5);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* channel = Open(row.channel);
    ASSERT_NE(channel, nullptr);
    // Both channels have to be restricted, so that a different result comes from the user's role
    // and not from the channel's setting.
    ASSERT_TRUE(channel->IsPostingRestricted());
    MarkCalls();
    EXPECT_EQ(Check(channel, path), row.result);
    EXPECT_TRUE(TakeTips().empty()) << "the refusal shows nothing";
    EXPECT_EQ(Sends(), static_cast<size_t>(row.result));
  }
}

TEST_F(MessagePanelFilesTest, ASentFileJoinsTheListAndTheListScrollsToIt) {
  const Vrel::CStringW path = WriteFile("agenda.pdf", 40);
  MarkCalls();
  EXPECT_EQ(Check(panel, path), 1);
  ASSERT_EQ(Sends(), 1u);
  EXPECT_EQ(Host().Messenger().Requests().back().filePath, std::u16string(path.GetString()));
  auto* session = dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(kFilesAlex));
  ASSERT_TRUE(session && !session->Messages().empty());
  // The session's newest message is the one just sent; its id leads to the row the panel should
  // have added.
  const std::u16string sentId = session->Messages().back()->id;
  EXPECT_NE(panel->FindMessageItem(sentId.c_str()), nullptr) << "the file's row is in the list";
  EXPECT_TRUE(ChatMsgPanelTestApi::IsScrollAfterSendPending(*panel));
}

TEST_F(MessagePanelFilesTest, WithoutAConnectionTheListShowsANoticeOfNow) {
  // The page is made again when the connection goes: the chat is opened after that.
  Host().Script().DropConnection();
  // Lets the loss of the connection take effect before the chat is opened. The fixture's panel
  // dates from before it and is not used from here on.
  Pump();
  CChatMsgPanel* offline = Open(kFilesAlex);
  ASSERT_NE(offline, nullptr);
  const Vrel::CStringW path = WriteFile("notes.txt", 5);
  struct Row {
    const char* name;
    const char16_t* thread;
  } rows[] = {
      {"a local file", u""},
      {"a local file in a thread", u"img-1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Moves the clock between rows, so a notice stamped with an earlier row's time would not match
    // Now below.
    Advance(1000);
    Pump();
    MarkCalls();
    FilesRecordingHandler handler;
    ChatMsgControllerTestApi::SetHandler(*offline, &handler);
    // The result is 1 although nothing is sent: the notice in the list takes the place of the
    // send.
    EXPECT_EQ(Check(offline, path, row.thread), 1);
    // The handler lives on this round's stack, so it is taken out before the round ends, and ahead
    // of the ASSERT below, which could leave the test early.
    ChatMsgControllerTestApi::SetHandler(*offline, nullptr);
    EXPECT_EQ(Sends(), 0u);
    ASSERT_EQ(handler.records.size(), 1u);
    EXPECT_EQ(std::u16string(handler.records[0].bodyText.GetString()),
              FilesText(chat_res::kStringSendNotConnected));
    EXPECT_EQ(handler.records[0].sendTime, Vrel::Time::ToTimeT(Vrel::Time::Now()));
  }
}

TEST_F(MessagePanelFilesTest, AFileGoneBeforeItIsSentIsNamedInTheChatPagesNotice) {
  // The warning bar shows markup: the path shows as written.
  const Vrel::CStringW path = PathOf("gone/a&b<b>c{/r}.txt");
  MarkCalls();
  // Calls SendFile itself, past CheckAndSendFile, which would have stopped the missing file with a
  // tip.
  panel->SendFile(path, u"");
  EXPECT_EQ(Sends(), 0u);
  const std::vector<std::u16string> warnings = Warnings();
  ASSERT_EQ(warnings.size(), 1u);
  // The notice is two texts joined by a space. It is compared after its markup is resolved, so the
  // &, the b tag and the {/r} in the name must come out as plain characters.
  EXPECT_EQ(Shown(warnings[0]), FilesText(chat_res::kStringFileMissing) + u" " +
                                    FilesText(chat_res::kStringFileSendDetail, path.GetString()));
}

}  // namespace
