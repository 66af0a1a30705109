// The messenger's sends of every kind and their refusals: what lands in the session, what the
// request log keeps, the builder emptied after each send, the sent road on the next pump.
#include "MessengerTestSupport.h"

#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "host/IRichTextBuilder.h"
#include "sim/SinkTable.h"
#include "vadorar/FileSystem.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "support/platform/BuildPaths.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

using namespace ns_kavo_messager;

namespace {

// A file that is on disk, as the module names it.
std::u16string ExistingFile() {
  return pt::FromNativePath(pt::test::SourceDir() + "/sim/data/files/picture.gif");
}

class ChatSendTest : public simtest::MessengerTest {
 protected:
  IMessengerSession* Ann() { return messenger->GetSessionById(u"ann@x"); }
  LONGLONG NewestServerTime() {
    IMessengerMessage* last = Ann()->GetLastMessage();
    return last ? last->GetServerTime() : 0;
  }
};

struct KindRow {
  const char* name;
  bool gif;  // sent with SendGifChatMessage
  std::function<void(SendMessageRequest&)> fill;
  std::function<void(IMessengerMessage&)> check;
};

TEST_F(ChatSendTest, EveryKindLandsAsTheUsersOwnWithWhatWasSent) {
  const std::u16string file = ExistingFile();
  const KindRow rows[] = {
      {"text with spans and mentions", false,
       [](SendMessageRequest& r) {
         r.bodyText = u"hi @Ann";
         r.mentions = {{u"ann@x", 3, 7, 1}};
         r.styleRanges[2] = {StyleRange{}};
       },
       [](IMessengerMessage& m) {
         EXPECT_EQ(m.GetMessageType(), 0);
         EXPECT_EQ(std::u16string(m.GetBody()), u"hi @Ann");
         MentionList mentions;
         m.GetMentions(mentions);
         ASSERT_EQ(mentions.size(), 1u);
         EXPECT_EQ(mentions[0].end, 7u);
         StyleRangeMap ranges;
         m.GetStyleRanges(ranges);
         EXPECT_EQ(ranges.count(2), 1u);
         std::vector<StyleSpan> spans;
         ASSERT_TRUE(m.GetSpans(spans));
         ASSERT_EQ(spans.size(), 1u);
         EXPECT_EQ(spans[0].firstText, u"bold");
       }},
      {"picture", false,
       [&](SendMessageRequest& r) {
         r.kind = 1;
         r.filePath = file;
       },
       [&](IMessengerMessage& m) {
         EXPECT_EQ(m.GetMessageType(), 1);
         EXPECT_EQ(std::u16string(m.GetLocalPath()), file);
         std::u16string name;
         int value = -1;
         m.GetFileNameInfo(name, value);
         EXPECT_EQ(name, u"picture.gif");
       }},
      {"voice", false,
       [&](SendMessageRequest& r) {
         r.kind = 7;
         r.filePath = file;
         r.voiceValue = 9;
       },
       [](IMessengerMessage& m) {
         int value = 0;
         m.GetVoiceValue(value);
         EXPECT_EQ(value, 9);
       }},
      {"file", false,
       [&](SendMessageRequest& r) {
         r.kind = 10;
         r.filePath = file;
       },
       [&](IMessengerMessage& m) {
         EXPECT_EQ(m.GetMessageType(), 10);
         EXPECT_EQ(std::u16string(m.GetLocalPath()), file);
         EXPECT_EQ(m.GetFile(0, 0), nullptr) << "a local file carries no outside record";
       }},
      {"GIF", true,
       [](SendMessageRequest& r) {
         r.kind = 12;
         r.gifId = u"gif-7";
       },
       [](IMessengerMessage& m) {
         EXPECT_EQ(m.GetMessageType(), 12);
         EXPECT_EQ(std::u16string(m.GetGifId()), u"gif-7");
       }},
      {"code snippet", false,
       [&](SendMessageRequest& r) {
         r.kind = 13;
         r.filePath = file;
       },
       [&](IMessengerMessage& m) {
         EXPECT_EQ(m.GetMessageType(), 13);
         // Titled by the package's name, holding a copy of its own in the session's folder.
         EXPECT_EQ(std::u16string(m.GetCodeSnippetTitle()), u"picture.gif");
         EXPECT_EQ(m.IsFileReady(0, 0), 1);
         const std::u16string kept = m.GetFileReference(0, 0, 0);
         EXPECT_NE(kept, file);
         EXPECT_EQ(kept.substr(kept.size() - std::u16string(u"\\picture.gif").size()),
                   u"\\picture.gif");
         Vrel::CStringA sent, held;
         EXPECT_TRUE(vrel_fs_read(file.c_str(), sent));
         EXPECT_TRUE(vrel_fs_read(kept.c_str(), held));
         EXPECT_EQ(held.Str(), sent.Str());
       }},
      {"file of an outside storage service", false,
       [&](SendMessageRequest& r) {
         r.kind = 15;
         r.filePath = file;
         r.file.fileKind = 3;
         r.file.fileName = u"sheet.xlsx";
       },
       [](IMessengerMessage& m) {
         ASSERT_NE(m.GetFile(0, 0), nullptr);
         ChatFileInfo info;
         m.GetFile(0, 0)->GetDescription(info);
         EXPECT_EQ(info.fileKind, 3u);
         EXPECT_EQ(info.fileName, u"sheet.xlsx");
       }},
      {"reply in a thread", false,
       [](SendMessageRequest& r) {
         r.bodyText = u"agreed";
         r.mode = 2;
         r.replyTarget.threadMessageId = u"root-1";
       },
       [](IMessengerMessage& m) {
         EXPECT_TRUE(m.IsThreadReply());
         EXPECT_EQ(std::u16string(m.GetThreadId()), u"root-1");
       }},
  };
  for (const KindRow& row : rows) {
    SCOPED_TRACE(row.name);
    sink.calls.clear();
    sim::SimHost::ClearSinkCalls();
    IRichTextBuilder* builder = messenger->GetRichTextBuilder();
    ASSERT_NE(builder, nullptr);
    StyleSpan span;
    span.start = 0;
    span.end = 2;
    span.firstText = u"bold";
    builder->AddStyleSpan(span);
    SendMessageRequest request;
    request.sessionId = u"ann@x";
    request.styleBuilder = builder;
    row.fill(request);
    const LONGLONG before = NewestServerTime();
    SendMessageResult result;
    const int answer = row.gif ? messenger->SendGifChatMessage(request, result)
                               : messenger->SendChatMessage(request, result);
    ASSERT_EQ(answer, SendChat_Accepted);
    EXPECT_EQ(result.messageId.rfind(u"sim-msg-", 0), 0u);

    IMessengerMessage* message = Ann()->GetMessageById(result.messageId.c_str());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message, Ann()->GetLastMessage());
    EXPECT_EQ(std::u16string(message->GetSenderId()), u"me@x");
    EXPECT_GT(message->GetServerTime(), before);
    EXPECT_EQ(message->GetSendState(), MessageSend_Sending);
    row.check(*message);

    // The request as sent, its builder's spans, and the builder emptied for the next send.
    sim::SimMessenger& sim = host_->Messenger();
    EXPECT_EQ(sim.LastRequest().kind, request.kind);
    EXPECT_EQ(sim.LastRequest().bodyText, request.bodyText);
    ASSERT_EQ(sim.LastRequestSpans().size(), 1u);
    EXPECT_EQ(sim.LastRequestSpans()[0].firstText, u"bold");
    EXPECT_EQ(sim.Calls().Lines().back().rfind(
                  row.gif ? "SendGifChatMessage(ann@x," : "SendChatMessage(ann@x,", 0),
              0u);
    SendMessageRequest plain;
    plain.sessionId = u"ann@x";
    plain.bodyText = u"next";
    plain.styleBuilder = builder;
    SendMessageResult next;
    ASSERT_EQ(messenger->SendChatMessage(plain, next), SendChat_Accepted);
    EXPECT_TRUE(sim.LastRequestSpans().empty());

    Pump();
    // A snippet's package is up: the session's latest message changed, as on an arrival.
    EXPECT_EQ(sim::SimHost::SinkCalls(),
              sim::SinkOpsForAll({request.kind == 13 ? "messenger.SendChatMessage.snippet"
                                                     : "messenger.SendChatMessage.sent",
                                  "messenger.SendChatMessage.sent"}));
    EXPECT_EQ(message->GetSendState(), MessageSend_Sent);
  }
  EXPECT_EQ(host_->Messenger().Requests().size(), 2 * std::size(rows));
}

TEST_F(ChatSendTest, FailNextSendFailsAGifToo) {
  host_->Script().FailNextSend();
  SendMessageRequest request;
  request.sessionId = u"ann@x";
  request.kind = 12;
  request.gifId = u"gif-1";
  SendMessageResult result;
  ASSERT_EQ(messenger->SendGifChatMessage(request, result), SendChat_Accepted);
  Pump();
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("messenger.SendChatMessage.failed"));
  EXPECT_EQ(Ann()->GetMessageById(result.messageId.c_str())->GetSendState(), MessageSend_Failed);
}

struct SendRefusalRow {
  const char* name;
  bool gif;
  std::function<void(SendMessageRequest&)> fill;
  bool dropConnection;
  int expected;
};

TEST_F(ChatSendTest, ARefusedSendLandsNothingRaisesNothingAndStillEmptiesTheBuilder) {
  const SendRefusalRow rows[] = {
      {.name = "a file that is not on disk",
       .gif = false,
       .fill =
           [](SendMessageRequest& r) {
             r.kind = 10;
             r.filePath = u"C:\\no\\such\\file.pdf";
           },
       .dropConnection = false,
       .expected = SendChat_Empty},
      {.name = "a GIF with nothing in it",
       .gif = true,
       .fill = [](SendMessageRequest& r) { r.kind = 12; },
       .dropConnection = false,
       .expected = SendChat_Empty},
      {.name = "no session",
       .gif = false,
       .fill =
           [](SendMessageRequest& r) {
             r.sessionId = u"nobody@x";
             r.bodyText = u"hi";
           },
       .dropConnection = false,
       .expected = SendChat_NoSession},
      {.name = "no session id",
       .gif = true,
       .fill =
           [](SendMessageRequest& r) {
             r.sessionId.clear();
             r.gifId = u"gif-1";
           },
       .dropConnection = false,
       .expected = SendChat_NoSession},
      {.name = "no connection",
       .gif = false,
       .fill = [](SendMessageRequest& r) { r.bodyText = u"hi"; },
       .dropConnection = true,
       .expected = SendChat_NotConnected},
  };
  for (const SendRefusalRow& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.dropConnection) {
      host_->Script().DropConnection();
      Pump();
    }
    sink.calls.clear();
    sim::SimHost::ClearSinkCalls();
    messenger->GetRichTextBuilder()->AddStyleSpan(StyleSpan{});
    SendMessageRequest request;
    request.sessionId = u"ann@x";
    request.styleBuilder = messenger->GetRichTextBuilder();
    row.fill(request);
    const int before = Ann()->GetMessageCount();
    const size_t requests = host_->Messenger().Requests().size();
    SendMessageResult result;
    EXPECT_EQ(row.gif ? messenger->SendGifChatMessage(request, result)
                      : messenger->SendChatMessage(request, result),
              row.expected);
    EXPECT_TRUE(result.messageId.empty());
    EXPECT_EQ(Ann()->GetMessageCount(), before);
    EXPECT_EQ(host_->Messenger().Requests().size(), requests + 1) << "the request is kept";
    EXPECT_EQ(Pump(), 0u);
    EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
    // The builder starts the next message empty.
    SendMessageRequest plain;
    plain.sessionId = u"ann@x";
    plain.bodyText = u"x";
    plain.styleBuilder = messenger->GetRichTextBuilder();
    SendMessageResult ignored;
    messenger->SendChatMessage(plain, ignored);
    EXPECT_TRUE(host_->Messenger().LastRequestSpans().empty());
    Pump();
  }
}

}  // namespace
