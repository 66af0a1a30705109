/*
 * Drives the simulated messenger's attachments, message edits, bot commands and link previews from
 * one small data set written into the code. Requests that change a message follow one path: the
 * call is accepted or refused at once, the result waits for the next pump, and only then do the
 * sink calls appear. The tests therefore check the state before and after Pump, and compare the
 * recorded sink calls with those that the sink table lists for the request. Call logs show how the
 * arguments arrived, and files written under the data root are read back byte for byte.
 */
#include "MessengerTestSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/ILinkService.h"
#include "host/IMessengerAttachment.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "sim/SinkTable.h"
#include "sim/messenger/SimMessenger.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

namespace {

using ns_kavo_messager::AttachmentTransferInfo;
using ns_kavo_messager::IMessengerAttachment;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// A picture message with three attachments (one to fetch, one the server no longer keeps,
// one on disk), a message whose attachment's bytes are gone, the user's own message, a bot
// with commands, card links, previews and a 30-day retention.
constexpr const char* kAttachmentData = R"({
  "user": {"id": "u1", "jid": "me@x"},
  "buddies": [{"jid": "me@x", "name": "Me"}, {"jid": "ann@x", "name": "Ann"},
              {"jid": "bot@x", "name": "Bot", "robot": true, "commandPrefix": "/jira",
               "commands": [{"first": "Jira", "word": "create", "third": "Create an issue"}]}],
  "sessions": [{"id": "ann@x"}],
  "messages": [
    {"session": "ann@x", "id": "pic", "sender": "ann@x", "body": "look", "time": 1000000,
     "attachments": [
       {"key": 300, "name": "done.txt", "localPath": "C:\\kept\\done.txt", "downloaded": true, "size": 10},
       {"key": 100, "name": "photo.jpg", "dataFile": "photo.jpg"},
       {"key": 200, "name": "gone.png", "onServer": false, "fallbackPicture": "C:\\pics\\fallback.png"}]},
    {"session": "ann@x", "id": "broken", "sender": "ann@x", "body": "", "time": 2000000,
     "cardLink": "https://cards.sim.local/9",
     "attachments": [{"key": 7, "name": "lost.png", "dataFile": "no-such-file.png"}]},
    {"session": "ann@x", "id": "mine", "sender": "me@x", "body": "typo", "time": 3000000,
     "restricted": true},
    {"session": "ann@x", "id": "states", "sender": "me@x", "body": "", "time": 4000000,
     "linkedId": "states-2",
     "attachments": [
       {"key": 1, "name": "a.pdf", "fileId": "f-a", "state": 12, "percent": 40, "reason": 24},
       {"key": 4294967298, "name": "b.pdf", "size": 10}]}
  ],
  "linkPreviews": [{"url": "https://docs.sim.local/a", "title": "Plan", "description": "The plan",
                    "siteTag": "Docs", "imagePath": "C:\\pics\\plan.png", "iconPath": "badge.png"}],
  "messenger": {"cardLinks": ["https://cards.sim.local/1", "https://cards.sim.local/2"],
                "retention": {"counts": [0, 0, 30]}}
})";

// Gives the tests short ways to reach the one session, its messages and files under the data root.
// Downloads write real files there, so tests use their own target names.
class MessageAttachmentsTest : public simtest::MessengerTest {
 protected:
  const char* DataText() const override { return kAttachmentData; }
  // The cast isn't checked at run time: it holds only while the fixture's messenger really is a
  // SimMessenger. It is needed for what the interface doesn't offer, such as the call log and
  // FindAttachmentFileId.
  sim::SimMessenger& Sim() { return static_cast<sim::SimMessenger&>(*messenger); }
  IMessengerSession* Session() { return messenger->GetSessionById(u"ann@x"); }
  // The session is used without a null check, so the data set must keep the session ann@x. An
  // unknown message id gives null, which callers have to expect.
  IMessengerMessage* Message(const char16_t* id) { return Session()->GetMessageById(id); }
  std::u16string Target(const char* name) {
    // The data root is a native path, while the messenger takes paths in Windows form, so the
    // joined path is converted before it is handed over.
    return pt::FromNativePath(pt::DataRoot() + "/" + name);
  }
  // Opened in binary mode so that no byte is changed on the way. A file that can't be opened reads
  // as empty text, not as an error.
  static std::string ReadAll(const std::u16string& path) {
    std::ifstream in(pt::ToNativePath(path), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(MessageAttachmentsTest, EachAttachmentAnswersFromWhatTheMessageHolds) {
  IMessengerMessage* pic = Message(u"pic");
  ASSERT_NE(nullptr, pic);
  const std::string photo =
      ReadAll(pt::FromNativePath(sim::DataSet::DataDir() + "/files/photo.jpg"));
  ASSERT_FALSE(photo.empty());
  // One row for each attachment of "pic". The keys 300, 100 and 200 are out of order in the data
  // set, so an attachment has to be found by its key and not by its position.
  struct Row {
    const char* name;
    LONGLONG key;
    const char16_t* fileName;
    const char16_t* localPath;
    BOOL downloaded, onServer, hasFallback;
    LONGLONG total;
    int percent;
  } rows[] = {
      {"on disk", 300, u"done.txt", u"C:\\kept\\done.txt", TRUE, TRUE, FALSE, 10, 100},
      {"still on the server", 100, u"photo.jpg", u"", FALSE, TRUE, FALSE,
       static_cast<LONGLONG>(photo.size()), 0},
      {"gone from the server", 200, u"gone.png", u"", FALSE, FALSE, TRUE, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IMessengerAttachment* attachment = pic->GetAttachment(row.key);
    ASSERT_NE(nullptr, attachment);
    EXPECT_EQ(row.fileName, pt::WideString(attachment->GetFileName()));
    EXPECT_EQ(row.localPath, pt::WideString(attachment->GetLocalPath()));
    EXPECT_EQ(row.downloaded != FALSE, attachment->IsDownloaded());
    EXPECT_EQ(row.downloaded, pic->IsAttachmentDownloaded(row.key));
    EXPECT_EQ(row.onServer, pic->IsAttachmentOnServer(row.key));
    EXPECT_EQ(row.hasFallback, pic->HasAttachmentFallbackPicture(row.key));
    AttachmentTransferInfo info;
    // The data set gives none of these three a percentage: the one on disk reports 100 because it
    // is downloaded, the other two report 0.
    pic->GetAttachmentTransferInfo(info, row.key);
    EXPECT_EQ(0, info.state);
    EXPECT_EQ(row.percent, info.percent);
  }
  // The old text shows that the call overwrites the path instead of leaving or extending it.
  std::u16string path = u"stale";
  pic->GetAttachmentFallbackPicture(path, 200);
  EXPECT_EQ(u"C:\\pics\\fallback.png", path);
  pic->GetAttachmentTargetPath(path, 100);
  std::u16string folder;
  messenger->GetSessionFileFolder(folder, u"ann@x");
  // An attachment that hasn't been downloaded yet is meant for the session's folder under its own
  // file name.
  EXPECT_EQ(folder + u"\\photo.jpg", path);

  EXPECT_EQ(nullptr, pic->GetAttachment(999));
  // The path still holds photo.jpg's target from above, so an unknown key must clear it and not
  // merely leave it alone.
  pic->GetAttachmentTargetPath(path, 999);
  EXPECT_TRUE(path.empty());
  EXPECT_FALSE(pic->IsAttachmentOnServer(999));
  EXPECT_FALSE(pic->IsContentOpenBlocked());
  // "mine" is the message the data set marks as restricted.
  EXPECT_TRUE(Message(u"mine")->IsContentOpenBlocked());
  EXPECT_EQ(u"https://cards.sim.local/9", pt::WideString(Message(u"broken")->GetCardLink()));
}

// The data set's state, percent and reason come back as given; a download starts afresh. The
// store's file of an attachment is found by the message's second id and the 64-bit key.
TEST_F(MessageAttachmentsTest, TransferInfoAndTheStoreFileComeFromTheDataSet) {
  AttachmentTransferInfo info;
  Message(u"states")->GetAttachmentTransferInfo(info, 1);
  EXPECT_EQ(12, info.state);
  EXPECT_EQ(40, info.percent);
  EXPECT_EQ(24, info.failureReason);
  // The key is 2^32 + 2. Cut to 32 bits it would become 2, which no attachment has. The info still
  // holds 12 and 24 from the first call, so the zeros below must come from this one.
  Message(u"states")->GetAttachmentTransferInfo(info, 4294967298);
  EXPECT_EQ(0, info.state);
  EXPECT_EQ(0, info.failureReason);

  EXPECT_EQ(u"f-a", Sim().FindAttachmentFileId(u"ann@x", u"states-2", 1));
  // The attachment exists but has no file id in the data set, which also reads as empty text.
  EXPECT_EQ(u"", Sim().FindAttachmentFileId(u"ann@x", u"states-2", 4294967298));
  EXPECT_EQ(u"", Sim().FindAttachmentFileId(u"ann@x", u"states", 1)) << "not the message id";

  // The attachment starts with state 12, 40 percent and reason 24, so the three checks below show
  // that a new download clears what an earlier transfer left.
  ASSERT_TRUE(Session()->DownloadAttachment(u"states", Target("a.pdf").c_str(), 1, 0));
  Message(u"states")->GetAttachmentTransferInfo(info, 1);
  EXPECT_EQ(sim::SimAttachment::kDownloading, info.state);
  EXPECT_EQ(0, info.percent);
  EXPECT_EQ(0, info.failureReason);
  // Ends the transfer that this test never pumps.
  messenger->StopAttachmentDownload(u"ann@x", u"states", 1, 1);
}

TEST_F(MessageAttachmentsTest, ADownloadWritesTheBytesAndReportsOnTheNextPump) {
  IMessengerMessage* pic = Message(u"pic");
  const std::u16string target = Target("photo-copy.jpg");
  // Each row spoils one argument and keeps the others valid, so a refusal can have only that one
  // cause. The rows hold plain pointers into target, which must outlive them unchanged.
  struct Refusal {
    const char* name;
    const char16_t* message;
    const char16_t* target;
    LONGLONG key;
  } refusals[] = {
      {"unknown message", u"nope", target.c_str(), 100},
      {"unknown key", u"pic", target.c_str(), 999},
      {"no target", u"pic", u"", 100},
      {"the server no longer keeps it", u"pic", target.c_str(), 200},
  };
  for (const Refusal& row : refusals) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(Session()->DownloadAttachment(row.message, row.target, row.key, 0));
  }
  ASSERT_TRUE(Session()->DownloadAttachment(u"pic", target.c_str(), 100, 0));
  // The same attachment can't be started twice while its first download is still waiting for the
  // pump.
  EXPECT_FALSE(Session()->DownloadAttachment(u"pic", target.c_str(), 100, 0));  // it runs
  AttachmentTransferInfo info;
  pic->GetAttachmentTransferInfo(info, 100);
  EXPECT_EQ(sim::SimAttachment::kDownloading, info.state);
  // Starting a download must not call the sink from inside the request.
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());

  Pump();
  // Exactly one download's calls: the four refused requests and the repeated one queued nothing.
  EXPECT_EQ(sim::SinkOpsFor("session.DownloadAttachment"), sim::SimHost::SinkCalls());
  const std::string photo =
      ReadAll(pt::FromNativePath(sim::DataSet::DataDir() + "/files/photo.jpg"));
  EXPECT_EQ(photo, ReadAll(target));
  EXPECT_TRUE(pic->IsAttachmentDownloaded(100));
  EXPECT_EQ(target, pt::WideString(pic->GetAttachment(100)->GetLocalPath()));
  std::u16string path;
  pic->GetAttachmentTargetPath(path, 100);
  // Once downloaded, the target path is where the file really is, photo-copy.jpg, and no longer
  // the default place in the session's folder.
  EXPECT_EQ(target, path);
  pic->GetAttachmentTransferInfo(info, 100);
  // Success has no state of its own: it goes back to 0, the same as before the download, so the
  // percentage and IsAttachmentDownloaded are what tell the two apart.
  EXPECT_EQ(0, info.state);
  EXPECT_EQ(100, info.percent);
  // The log writes the session first and then the arguments in call order, the key 100 before the
  // final 0.
  const std::vector<std::string>& log = Sim().Calls().Lines();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "DownloadAttachment(ann@x,pic," + pt::Utf16ToUtf8(target) + ",100,0)"),
            log.end());
}

TEST_F(MessageAttachmentsTest, AStoppedDownloadRaisesNothingAndAFailedOneIsMarked) {
  const std::u16string target = Target("stopped.jpg");
  ASSERT_TRUE(Session()->DownloadAttachment(u"pic", target.c_str(), 100, 0));
  messenger->StopAttachmentDownload(u"ann@x", u"pic", 100, 1);
  // The stop came before the pump, so the pump finds nothing to deliver.
  Pump();
  EXPECT_TRUE(sim::SimHost::SinkCalls().empty());
  AttachmentTransferInfo info;
  Message(u"pic")->GetAttachmentTransferInfo(info, 100);
  // A stopped download returns to state 0 and isn't marked as failed, so it can be told from the
  // failure below.
  EXPECT_EQ(0, info.state);
  EXPECT_FALSE(Message(u"pic")->IsAttachmentDownloaded(100));

  // The request is accepted although the data file doesn't exist: the missing bytes are noticed
  // only when the pump carries the download out.
  ASSERT_TRUE(Session()->DownloadAttachment(u"broken", Target("lost.png").c_str(), 7, 0));
  Pump();
  // A failure is reported through the same sink calls as a success, so a listener has to read the
  // transfer state to tell them apart.
  EXPECT_EQ(sim::SinkOpsFor("session.DownloadAttachment"), sim::SimHost::SinkCalls());
  Message(u"broken")->GetAttachmentTransferInfo(info, 7);
  EXPECT_EQ(sim::SimAttachment::kDownloadFailed, info.state);
  EXPECT_FALSE(Message(u"broken")->IsAttachmentDownloaded(7));
}

TEST_F(MessageAttachmentsTest, AnEditOfAnOwnMessageChangesItWithTheServersReport) {
  ns_kavo_messager::EditMessageRequest request;
  request.messageId = u"pic";
  // The same request object is changed step by step, so each refusal below is followed by a
  // correction of the field that caused it.
  request.body = u"not mine";
  EXPECT_FALSE(Session()->EditMessage(request));  // Ann's message
  request.messageId = u"mine";
  request.sessionId = u"other@x";
  EXPECT_FALSE(Session()->EditMessage(request));  // names another session
  request.sessionId = u"ann@x";
  request.body = u"fixed";
  request.mentions.push_back({u"ann@x", 0, 3, 0});
  // Now the message is the user's own and the session matches, so the edit is accepted.
  ASSERT_TRUE(Session()->EditMessage(request));
  EXPECT_EQ(u"typo", pt::WideString(Message(u"mine")->GetBody()));  // until the server answers
  Pump();
  EXPECT_EQ(sim::SinkOpsFor("session.EditMessage"), sim::SimHost::SinkCalls());
  EXPECT_EQ(u"fixed", pt::WideString(Message(u"mine")->GetBody()));
  ns_kavo_messager::MentionList mentions;
  Message(u"mine")->GetMentions(mentions);
  // Mentions arrive together with the new body. The size check is fatal because the next line
  // reads the first entry.
  ASSERT_EQ(1u, mentions.size());
  EXPECT_EQ(u"ann@x", mentions[0].jid);
}

TEST_F(MessageAttachmentsTest, ABotCommandBecomesTheLastUsedSlashCommand) {
  // Nothing has been sent yet, so there is no last command to give.
  ns_kavo_messager::tagStringTriple command;
  EXPECT_FALSE(messenger->GetLastUsedSlashCommand(command));
  Session()->SendRobotCommand(u"/jira unknown", u"", u"nobody@x");  // no such bot
  EXPECT_FALSE(messenger->GetLastUsedSlashCommand(command));
  // The words after the prefix decide the match: "create" is the bot's command word, so its
  // description "Create an issue" becomes the third text, while "login fails" is only kept in the
  // line.
  Session()->SendRobotCommand(u"/jira create login fails", u"", u"bot@x");
  ASSERT_TRUE(messenger->GetLastUsedSlashCommand(command));
  EXPECT_EQ(u"bot@x", command.first);
  EXPECT_EQ(u"/jira create login fails", command.second);
  EXPECT_EQ(u"Create an issue", command.third);
  // A card's command button sends only the words after the prefix: the whole line is kept.
  Session()->SendRobotCommand(u"create crash", u"", u"bot@x");
  ASSERT_TRUE(messenger->GetLastUsedSlashCommand(command));
  // The prefix and a space are put in front: "create crash" becomes "/jira create crash", and it
  // replaces the command remembered before.
  EXPECT_EQ(u"/jira create crash", command.second);
  EXPECT_EQ(u"Create an issue", command.third);
  const std::vector<std::string>& log = Sim().Calls().Lines();
  EXPECT_NE(
      std::find(log.begin(), log.end(), "SendRobotCommand(ann@x,/jira create login fails,,bot@x)"),
      log.end());
}

TEST_F(MessageAttachmentsTest, MessengerWideAnswersFollowTheDataSet) {
  // The nines make sure that all three values are written, including the two that come back as 0.
  LONGLONG years = 9, months = 9, days = 9;
  EXPECT_TRUE(messenger->GetMessageRetention(years, months, days));
  EXPECT_EQ(0, years);
  EXPECT_EQ(0, months);
  EXPECT_EQ(30, days);
  EXPECT_TRUE(messenger->IsFileResumeSupported(u"ann@x"));
  // An id that is neither a session nor a buddy gets a plain no.
  EXPECT_FALSE(messenger->IsFileResumeSupported(u"nobody@x"));
  EXPECT_TRUE(messenger->IsCardLink(u"https://cards.sim.local/1"));
  // This address has a preview in the data set but isn't listed under cardLinks, and only that
  // list decides.
  EXPECT_FALSE(messenger->IsCardLink(u"https://docs.sim.local/a"));
  // The data set doesn't mention this setting, so the answer is the default.
  EXPECT_FALSE(messenger->CanEditEncryptedMessages());
}

TEST_F(MessageAttachmentsTest, LinkServicePreviewsAndUnfurlsIntoCardMessages) {
  ILinkService* links = host_->App().GetLinkService();
  ASSERT_NE(nullptr, links);
  ns_kavo_messager::LinkPreviewData preview;
  ASSERT_TRUE(links->GetPreviewData(u"https://docs.sim.local/a", preview));
  EXPECT_EQ(u"Plan", preview.title);
  EXPECT_EQ(u"Docs", preview.siteTag);
  // A full path is passed on as the data set gives it, unlike the plain icon name below.
  EXPECT_EQ(u"C:\\pics\\plan.png", preview.pictureFile);
  // A plain name of the data files is handed over as the simulated disk's copy.
  EXPECT_NE(preview.iconFile.find(u"\\sim\\files\\badge.png"), std::u16string::npos)
      << pt::Utf16ToUtf8(preview.iconFile);
  // The copy must really exist on the simulated disk, not just have a likely path.
  EXPECT_NE(GetFileAttributesW(preview.iconFile.c_str()), INVALID_FILE_ATTRIBUTES);
  // The preview still holds the title "Plan" from the first call, so the next line shows that a
  // failed lookup clears it.
  EXPECT_FALSE(links->GetPreviewData(u"https://docs.sim.local/b", preview));
  EXPECT_TRUE(preview.title.empty());

  ns_kavo_messager::LinkUnfurlRequest request;
  request.sessionId = u"ann@x";
  request.messageId = u"nope";
  request.links = {u"https://cards.sim.local/1"};
  std::u16string answer;
  // The card link is valid here, so the unknown message id alone causes the refusal. The second
  // refusal has a known message but no links.
  EXPECT_FALSE(links->RequestUnfurl(request, answer));
  request.messageId = u"pic";
  request.links.clear();
  EXPECT_FALSE(links->RequestUnfurl(request, answer));

  // Three links but only two cards, because the middle one isn't a card link. The card links are
  // given in the opposite order to the data set, so the results show whose order is followed.
  request.links = {u"https://cards.sim.local/2", u"https://docs.sim.local/a",
                   u"https://cards.sim.local/1"};
  const int before = Session()->GetMessageCount();
  ASSERT_TRUE(links->RequestUnfurl(request, answer));
  EXPECT_FALSE(answer.empty());
  // The answer text is there at once, but the card messages are added only by the pump.
  EXPECT_EQ(before, Session()->GetMessageCount());
  Pump();
  // One set of calls for each card made, not one for the request.
  EXPECT_EQ(sim::SinkOpsForAll({"link.RequestUnfurl", "link.RequestUnfurl"}),
            sim::SimHost::SinkCalls());
  ns_kavo_messager::IdList cards;
  Message(u"pic")->GetCardMessageIds(cards);
  // Fatal, because expectedLinks has only two entries and the loop below runs over all cards.
  ASSERT_EQ(2u, cards.size());
  const char16_t* expectedLinks[] = {u"https://cards.sim.local/2", u"https://cards.sim.local/1"};
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    // The source message lists its cards by id, and each id must lead to a real message in the
    // same session.
    IMessengerMessage* card = Message(cards[i].c_str());
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(expectedLinks[i], pt::WideString(card->GetCardLink()));
    // The card is sent in the name of the source message's sender, not of the user who asked for
    // it.
    EXPECT_EQ(u"ann@x", pt::WideString(card->GetSenderId()));
    // An update of the source's previews.
    EXPECT_EQ(16, card->GetMessageType());
    EXPECT_EQ(u"pic", pt::WideString(card->GetTargetMessageId()));
    EXPECT_EQ(expectedLinks[i], pt::WideString(card->GetBody()));
  }
  EXPECT_EQ(before + 2, Session()->GetMessageCount());
  // Refused requests are logged as well, so all five calls appear in order. A list is written in
  // brackets with | between its links, and an empty one as [].
  EXPECT_EQ(
      (std::vector<std::string>{
          "GetPreviewData(https://docs.sim.local/a)", "GetPreviewData(https://docs.sim.local/b)",
          "RequestUnfurl(ann@x,nope,[https://cards.sim.local/1])", "RequestUnfurl(ann@x,pic,[])",
          "RequestUnfurl(ann@x,pic,[https://cards.sim.local/2|https://docs.sim.local/a|"
          "https://cards.sim.local/1])"}),
      host_->App().LinkService().Calls().Lines());
}

}  // namespace

// A picture of a text asked for by the message's file reference of its key goes where the
// messenger keeps the session's files, its folder made on the way.
TEST_F(MessageAttachmentsTest, TheFileReferenceOfAnAttachmentKeyDownloadsIntoTheSessionFolder) {
  IMessengerMessage* pic = Message(u"pic");
  const std::u16string reference = pic->GetFileReference(100, 100, 0);
  // The empty check matters because an unknown key also gives empty text, as the next line shows.
  ASSERT_FALSE(reference.empty());
  EXPECT_TRUE(pic->GetFileReference(999, 999, 0).empty());
  // No target is passed here: the reference says which attachment is meant, and the messenger
  // picks the place itself.
  ASSERT_TRUE(Session()->DownloadMessageFile(reference.c_str(), u"pic"));
  Pump();
  // Asking by reference ends in the same sink calls as asking by key, so a listener can't tell the
  // two ways apart.
  EXPECT_EQ(sim::SinkOpsFor("session.DownloadAttachment"), sim::SimHost::SinkCalls());
  std::u16string target;
  pic->GetAttachmentTargetPath(target, 100);
  // The session id names the folder under sessions. Nothing in this test creates it, so the
  // download has to.
  EXPECT_EQ(pt::ToNativePath(target), pt::DataRoot() + "/sessions/ann@x/photo.jpg");
  EXPECT_TRUE(pic->IsAttachmentDownloaded(100));
  EXPECT_EQ(ReadAll(pt::FromNativePath(sim::DataSet::DataDir() + "/files/photo.jpg")),
            ReadAll(target));
}
