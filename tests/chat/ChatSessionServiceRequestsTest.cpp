// Each send of the session service as the simulated messenger got it, field by field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/services/ChatFileRecords.h"
#include "host/IKavoMessenger.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Path.h"
#include "chat/ChatRecordsFixture.h"

namespace {

using ns_kavo_messager::SendMessageRequest;
using pt::test::ChatRecordsFixture;

// Sends through the session service and then reads back the request the simulated messenger last
// received. AddData supplies what the sends refer to: a chat with the user's own id, a message to
// reply to and a file record linked to it. Since the messenger is asked for its last request, each
// send has to be checked before the next one is made.
class ChatSessionServiceRequestsTest : public ChatRecordsFixture {
 protected:
  // MakeFile writes a single byte, so the files sent here stay below the limit of 100.
  void AddData(Json::Value& root) override {
    root["messenger"]["maxFileSize"] = 100;
    Json::Value self;
    self["id"] = "ada.quill@sim.local";
    // A session whose id is the signed-in user's own, which the self-chat test sends to.
    root["sessions"].append(self);
    Json::Value& answered =
        AddMessage(root, "design-team@groups.sim.local", "q-1", "bo@sim.local", "Which room?");
    // Set apart from the default local time, so the reply target's time can be seen to come from
    // the server time.
    answered["serverTime"] = Json::Int64(1700003000000000);
    // The same linked id stands in the file record below; it ties message q-1 to file-q, which the
    // borrow test opens once by message and once by file id.
    answered["linkedId"] = "q-1-linked";
    Json::Value file;
    file["id"] = "file-q";
    file["name"] = "q.txt";
    file["path"] = file["localPath"] = "C:\\Users\\Public\\Shared\\q.txt";
    file["session"] = "design-team@groups.sim.local";
    file["linkedId"] = "q-1-linked";
    root["files"].append(file);
  }

  sim::SimMessenger& Messenger() { return Host().Messenger(); }

  // Closes the file before returning, so the byte is on disk when a send looks at it. The path
  // goes back in the Windows form that the service is given.
  Vrel::CStringW MakeFile(const char* name) {
    const std::string path = DataRootPath() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fputs("x", f);
    std::fclose(f);
    return Vrel::CStringW(pt::FromNativePath(path));
  }

  // Read from the module's own strings, so the checks do not depend on the wording.
  std::u16string Fallback() { return module_res::Text(module_res::kStringSendFallback).Str(); }
};

// Fields the sends have to leave at zero or empty. The checks are EXPECTs, so one run reports each
// field that was filled by mistake.
void ExpectUntouchedReserved(const SendMessageRequest& r) {
  EXPECT_EQ(r.reserved4a, 0u);
  EXPECT_EQ(r.reserved4b, 0u);
  EXPECT_TRUE(r.reservedList9.empty());
  EXPECT_TRUE(r.reservedList12.empty());
  EXPECT_EQ(r.reserved14, 0u);
  EXPECT_EQ(r.reserved20, 0u);
  EXPECT_EQ(r.blockB.number, 0u);
  EXPECT_TRUE(r.reservedText22.empty());
  EXPECT_EQ(r.reserved28, 0u);
  EXPECT_TRUE(r.reservedList30.empty());
}

TEST_F(ChatSessionServiceRequestsTest, ATextMessage) {
  ASSERT_NE(Service(), nullptr);
  MentionList mentions(1);
  mentions[0].jid = u"bo@sim.local";
  mentions[0].type = 1;
  StyleRangeMap ranges;
  ranges[4].resize(2);
  // The values differ within and between the spans, so a swapped field or a changed order shows up
  // in the checks on spansSent.
  MessageSpanList spans(2);
  spans[0] = {1, 4, 8, 9, u"a0", u"b0"};
  spans[1] = {5, 7, 2, 0, u"a1", u"b1"};
  Vrel::CStringW newId, secondId;
  // The last argument names the answered message. It turns the send into a thread reply: mode 2,
  // with the target's id, server time and sender looked up in the data set.
  ASSERT_TRUE(Service()->SendMessage(kDesignTeam, u"see you", newId, secondId, mentions, ranges,
                                     spans, 3, 0, 0, Vrel::CStringW(u"q-1")));
  const SendMessageRequest r = Messenger().LastRequest();
  EXPECT_EQ(r.kind, 0u);
  EXPECT_EQ(r.mode, 2u) << "a reply inside a thread";
  EXPECT_EQ(r.flag, 3u);
  EXPECT_EQ(r.isSelfChat, 0u);
  EXPECT_EQ(r.sessionId, kDesignTeam);
  EXPECT_EQ(r.bodyText, u"see you");
  EXPECT_EQ(r.fallbackText, Fallback());
  ASSERT_EQ(r.mentions.size(), 1u);
  EXPECT_EQ(r.mentions[0].jid, u"bo@sim.local");
  EXPECT_EQ(r.mentionsAll, 0u);
  EXPECT_EQ(r.styleRanges.at(4).size(), 2u);
  // A text message carries a style builder; the local file send in the next test must have none.
  EXPECT_NE(r.styleBuilder, nullptr);
  EXPECT_EQ(r.blockA.number, 0u);
  EXPECT_EQ(r.replyTarget.threadMessageId, u"q-1");
  EXPECT_EQ(r.replyTarget.threadServerTime, 1700003000000000);
  EXPECT_EQ(r.replyTarget.threadSenderJid, u"bo@sim.local");
  EXPECT_TRUE(r.filePath.empty());
  ExpectUntouchedReserved(r);

  // The spans are read from the messenger by a call of their own, apart from the request's fields.
  const auto spansSent = Messenger().LastRequestSpans();
  ASSERT_EQ(spansSent.size(), 2u);
  EXPECT_EQ(spansSent[0].start, 1);
  EXPECT_EQ(spansSent[0].end, 4);
  EXPECT_EQ(spansSent[0].styleKind, 8u);
  EXPECT_EQ(spansSent[0].styleValue, 9u);
  EXPECT_EQ(spansSent[0].secondText, u"a0") << "textA travels as the second text";
  EXPECT_EQ(spansSent[0].firstText, u"b0");
  EXPECT_EQ(spansSent[1].firstText, u"b1");
  EXPECT_FALSE(newId.IsEmpty());
}

TEST_F(ChatSessionServiceRequestsTest, TheFileSends) {
  ASSERT_NE(Service(), nullptr);
  const Vrel::CStringW file = MakeFile("f.txt");
  Vrel::CStringW newId;
  // No send may leave -1 here: the check at the end of the test wants 0.
  int code = -1;

  // The preview block's first value is its bytes' address: the whole pointer travels.
  static const char kPreview[12] = "preview-abc";
  // The buffer is static, so the address stays valid after the call, when the request is compared
  // with it.
  const auto previewAt = reinterpret_cast<UINT_PTR>(kPreview);
  // The numbers differ so that each can be followed: 5 becomes the kind, the address, 12 and 13
  // the three picture values, 2 the flag and 14 the local file value.
  ASSERT_TRUE(Service()->SendLocalFileMessage(kAlex, file, newId, 5, previewAt, 12, 13, 2, 14, {}));
  SendMessageRequest r = Messenger().LastRequest();
  EXPECT_EQ(r.kind, 5u);
  // Mode 1 goes with the empty thread id; the reply in the text test had mode 2.
  EXPECT_EQ(r.mode, 1u);
  EXPECT_EQ(r.flag, 2u);
  EXPECT_EQ(r.filePath, file.Str());
  EXPECT_EQ(r.pictureValues[0], previewAt);
  EXPECT_EQ(r.pictureValues[1], 12u);
  EXPECT_EQ(r.pictureValues[2], 13u);
  EXPECT_EQ(r.localFileValue, 14u);
  EXPECT_EQ(r.fallbackText, Fallback());
  EXPECT_EQ(r.styleBuilder, nullptr);
  ExpectUntouchedReserved(r);

  ASSERT_TRUE(Service()->SendVoiceMessage(kAlex, file, 77, newId, code, {}));
  r = Messenger().LastRequest();
  EXPECT_EQ(r.kind, 7u);
  EXPECT_EQ(r.voiceValue, 77u);
  // The voice send takes no flag argument. The flag follows the session's restricted mode, so the
  // expected value is asked of the service; the code snippet below works the same way.
  EXPECT_EQ(r.flag, Service()->IsSessionRestrictedMode(kAlex) ? 1u : 0u);
  EXPECT_EQ(r.filePath, file.Str());
  // The local file send before it had put 13 here, so 1 also shows that the request was started
  // anew.
  EXPECT_EQ(r.pictureValues[2], 1u) << "left at its default";

  ASSERT_TRUE(Service()->SendFileMessage(kAlex, file, newId, code, 4, {}));
  r = Messenger().LastRequest();
  EXPECT_EQ(r.kind, 10u);
  EXPECT_EQ(r.flag, 4u);

  ASSERT_TRUE(Service()->SendCodeSnippetMessage(kAlex, file, newId, {}));
  r = Messenger().LastRequest();
  EXPECT_EQ(r.kind, 13u);
  EXPECT_EQ(r.flag, Service()->IsSessionRestrictedMode(kAlex) ? 1u : 0u);

  ASSERT_TRUE(Service()->SendGifMessage(kAlex, u"gif-9", u"yay", file, newId, 6, {}));
  r = Messenger().LastRequest();
  EXPECT_EQ(r.kind, 12u);
  EXPECT_EQ(r.gifId, u"gif-9");
  EXPECT_EQ(r.bodyText, u"yay");
  EXPECT_EQ(r.filePath, file.Str());
  EXPECT_EQ(r.flag, 6u);

  // No path is given for an external file. The service writes a stub file and sends its path,
  // while the record itself travels in the request's file field.
  ChatFileInfo external;
  external.fileKind = 4;
  external.fileName = u"budget.xlsx";
  external.fileValue = 8;
  ASSERT_TRUE(Service()->SendExternalFileMessage(kAlex, external, newId, code, 1, {}));
  r = Messenger().LastRequest();
  EXPECT_EQ(r.kind, 15u);
  EXPECT_EQ(r.flag, 1u);
  EXPECT_EQ(r.file.fileName, u"budget.xlsx");
  EXPECT_EQ(r.file.fileValue, 8u);
  EXPECT_NE(r.filePath.find(u"\\3rd_File\\"), std::u16string::npos);
  EXPECT_EQ(code, 0);
}

// Two conditions must hold together: the type is 2 and the id equals the session's, letter case
// aside. Then the id sent gets ".atall" at its end and mentionsAll becomes 1; otherwise the id
// goes out unchanged.
TEST_F(ChatSessionServiceRequestsTest, OnlyAMentionOfTypeTwoOfTheGroupsOwnIdMentionsEverybody) {
  ASSERT_NE(Service(), nullptr);
  struct Row {
    const char* name;
    const char16_t* jid;
    UINT type;
    const char16_t* sent;
    UINT mentionsAll;
  };
  const Row rows[] = {
      {.name = "the group, type 2",
       .jid = kDesignTeam,
       .type = 2,
       .sent = u"design-team@groups.sim.local.atall",
       .mentionsAll = 1},
      {.name = "the group in other letters",
       .jid = u"Design-Team@Groups.Sim.Local",
       .type = 2,
       .sent = u"Design-Team@Groups.Sim.Local.atall",
       .mentionsAll = 1},
      {.name = "the group with another type",
       .jid = kDesignTeam,
       .type = 1,
       .sent = kDesignTeam,
       .mentionsAll = 0},
      {.name = "a member with type 2",
       .jid = u"bo@sim.local",
       .type = 2,
       .sent = u"bo@sim.local",
       .mentionsAll = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MentionList mentions(1);
    mentions[0].jid = row.jid;
    mentions[0].type = row.type;
    Vrel::CStringW newId, secondId;
    ASSERT_TRUE(Service()->SendMessage(kDesignTeam, u"@all", newId, secondId, mentions, {}, {}, 0,
                                       0, 0, {}));
    const SendMessageRequest r = Messenger().LastRequest();
    ASSERT_EQ(r.mentions.size(), 1u);
    EXPECT_EQ(r.mentions[0].jid, row.sent);
    EXPECT_EQ(r.mentionsAll, row.mentionsAll);
  }
}

TEST_F(ChatSessionServiceRequestsTest, TheChatWithOneselfAndTheBlock) {
  ASSERT_NE(Service(), nullptr);
  Vrel::CStringW newId, secondId;
  ASSERT_TRUE(
      Service()->SendMessage(kMyJid, u"note to self", newId, secondId, {}, {}, {}, 0, 0, 0, {}));
  EXPECT_EQ(Messenger().LastRequest().isSelfChat, 1u);

  struct Row {
    int kind;
    int extraFlag;
    UINT block;
  };
  // The block is set to 4 when kind 17 and the extra flag come together; either one alone leaves
  // it at 0.
  for (const Row& row : {Row{17, 1, 4}, Row{17, 0, 0}, Row{0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << row.kind << "/" << row.extraFlag);
    // The extra flag comes before the kind in the argument list. Both are plain ints, so swapping
    // them would still compile.
    ASSERT_TRUE(Service()->SendMessage(kAlex, u"x", newId, secondId, {}, {}, {}, 0, row.extraFlag,
                                       row.kind, {}));
    EXPECT_EQ(Messenger().LastRequest().blockA.number, row.block);
    EXPECT_EQ(Messenger().LastRequest().isSelfChat, 0u);
  }
}

TEST_F(ChatSessionServiceRequestsTest, ARefusedReplyReachesNoRequest) {
  ASSERT_NE(Service(), nullptr);
  const size_t before = Messenger().Requests().size();
  // The refused send is given a span on purpose, so that one left behind would turn up in the next
  // message.
  MessageSpanList spans(1);
  Vrel::CStringW newId, secondId;
  EXPECT_FALSE(Service()->SendMessage(kDesignTeam, u"re", newId, secondId, {}, {}, spans, 0, 0, 0,
                                      Vrel::CStringW(u"q-gone")));
  // The request count is compared because LastRequest would still return the previous send's
  // request.
  EXPECT_EQ(Messenger().Requests().size(), before);
  // The next message does not carry the refused one's spans.
  ASSERT_TRUE(
      Service()->SendMessage(kDesignTeam, u"plain", newId, secondId, {}, {}, {}, 0, 0, 0, {}));
  EXPECT_TRUE(Messenger().LastRequestSpans().empty());
}

TEST_F(ChatSessionServiceRequestsTest, NoBorrowIsLeft) {
  auto& store = Host().App().FileContent();
  {
    // The holders live in an inner block, so their destructors have run before the count is read
    // again.
    ScopedFileObject holder(kDesignTeam, u"q-1", 0, 0);
    ASSERT_TRUE(holder);
    EXPECT_EQ(store.OutstandingBorrows(), 1);
    // A second holder adds a borrow of its own while the first is still open, so the count goes to
    // 2.
    ScopedFileObject byId(u"file-q");
    EXPECT_EQ(store.OutstandingBorrows(), 2);
  }
  EXPECT_EQ(store.OutstandingBorrows(), 0);
  {
    // A lookup that finds nothing must not count as a borrow, even while the holder is alive.
    ScopedFileObject none(u"file-404");
    EXPECT_EQ(store.OutstandingBorrows(), 0);
  }
}

}  // namespace
