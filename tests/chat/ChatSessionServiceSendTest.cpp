// The session service's sends, seen from what the module can watch: the hub hears 141 once
// for every send the messenger accepts and never for a refused one, a reply to a message
// that is gone calls nobody, the message lands in its session, and the stub file of a file
// kept by an outside storage service is written where it belongs and nowhere else.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "support/module/HubRecorder.h"
#include "vadorar/FileName.h"
#include "win32/Path.h"
#include "chat/ChatRecordsFixture.h"

namespace {

namespace fs = std::filesystem;
using pt::test::HubRecorder;
using pt::test::ChatRecordsFixture;

// Every regular file below a folder, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& root) {
  // A std::set keeps the paths sorted, which the set_difference in SendStub relies on.
  std::set<std::string> files;
  std::error_code ec;
  // The error_code forms do not throw on file system errors: a folder that is not there gives an
  // empty set, and an error on the way ends the walk.
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) files.insert(fs::relative(it->path(), root).generic_string());
  return files;
}

// Compares the files and not their spelling, so two differently written paths to one folder match.
// If neither path exists the error is swallowed and the answer is false.
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// The form without braces: 32 hex digits in groups of 8, 4, 4, 4 and 12 plus four dashes make 36
// characters, with the dashes at 8, 13, 18 and 23.
bool LooksLikeGuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The cast is needed because isxdigit is undefined for negative values, which a plain char may
    // hold.
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Sends through the session service and checks what can be seen outside it: the hub's
// notifications, the messages in the session and the files below the data root. HubRecorder
// collects the notifications, Pump lets posted work arrive, and SendStub lists the files before
// and after a send to find what it wrote. Files made for a test lie below the same root, so they
// have to exist before the first listing is taken.
class ChatSessionServiceSendTest : public ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override { root["messenger"]["maxFileSize"] = 100; }

  // A file on disk for the file sends, as the module names it.
  Vrel::CStringW MakeFile(const char* name, const std::string& content = "content") {
    // The outbox lies below the data root, so FilesBelow lists these files too.
    const fs::path path = fs::path(DataRootPath()) / "outbox" / name;
    fs::create_directories(path.parent_path());
    // The stream is a temporary: it is closed at the end of this statement, so the content is on
    // disk before a send reads it.
    std::ofstream(path, std::ios::binary) << content;
    return Vrel::CStringW(pt::FromNativePath(path.string()));
  }

  // Answers -1 for a session that is not found, which keeps it apart from an empty session's 0.
  int MessageCount(const char16_t* session) {
    ns_kavo_messager::IMessengerSession* s = Service()->GetSession(session, 0);
    return s ? s->GetMessageCount() : -1;
  }

  // The user's folder of stub files, on disk.
  fs::path StubFolder() {
    // The stubs lie below the special directory in a folder named by the user's id, then in
    // 3rd_File. The result is turned into a native path so that it can be compared with the files
    // found on disk.
    const Vrel::CStringW data = Vrel::CFileName::GetSpecialDirectory(5, false);
    return fs::path(pt::ToNativePath((data + u"\\" + kMyJid + u"\\3rd_File").View()));
  }

  // Sends the stub of a file record and answers the file it wrote (relative to the data
  // root), after checking that it is the only file the send wrote anywhere.
  std::string SendStub(const ChatFileInfo& file, bool* sent) {
    const std::set<std::string> before = FilesBelow(DataRootPath());
    Vrel::CStringW id;
    // A value of the test's own, so that the code has a known start before the send.
    int code = -7;
    *sent = Service()->SendExternalFileMessage(kAlex, file, id, code, 0, Vrel::CStringW());
    const std::set<std::string> after = FilesBelow(DataRootPath());
    std::vector<std::string> added;
    // What is in the second listing and not in the first is what the send wrote; files that were
    // there before drop out, even if they were written again.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(added));
    // One new file for an accepted send and none for a refused one. A stub written in two places,
    // or left behind after a refusal, fails here.
    EXPECT_EQ(added.size(), *sent ? 1u : 0u);
    // The empty string stands for no new file, so callers check the sent flag before they build a
    // path from the result.
    return added.empty() ? std::string() : added.front();
  }
};

TEST_F(ChatSessionServiceSendTest, TheHubHearsOfEveryAcceptedSendAndOfNoRefusedOne) {
  ASSERT_NE(Service(), nullptr);
  const Vrel::CStringW file = MakeFile("notes.txt");
  const Vrel::CStringW voice = MakeFile("clip.amr");
  const Vrel::CStringW snippet = MakeFile("main.cpp", "int main() {}");
  // This path is not created, so the send of it gets past the thread check and is refused for the
  // file.
  const Vrel::CStringW missing(u"C:\\nowhere\\missing.txt");
  const Vrel::CStringW noThread;
  // Each row's send is a function that gets the session id as an argument, so that the loop
  // decides which pointer is passed.
  struct Row {
    const char* name;
    const char16_t* session;
    std::function<bool(CChatSessionService&, const char16_t*)> send;
    bool accepted;
  };
  // The lambdas capture the paths above by reference; those must stay declared before the rows and
  // live as long as they do.
  const std::vector<Row> rows = {
      {"text", kAlex,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId, secondId;
         return s.SendMessage(id, u"hello", newId, secondId, {}, {}, {}, 0, 0, 0, noThread);
       },
       true},
      {"text to an unknown session", u"nobody@sim.local",
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId, secondId;
         return s.SendMessage(id, u"hello", newId, secondId, {}, {}, {}, 0, 0, 0, noThread);
       },
       false},
      {"empty text", kAlex,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId, secondId;
         return s.SendMessage(id, u"", newId, secondId, {}, {}, {}, 0, 0, 0, noThread);
       },
       false},
      {"local file", kAlex,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId;
         static const char kPreview[3] = {1, 2, 3};
         // The size 3 is that of the preview array. The bytes have no terminator, so the length
         // has to be passed along.
         return s.SendLocalFileMessage(id, file, newId, 1, reinterpret_cast<UINT_PTR>(kPreview), 3,
                                       4, 0, 5, noThread);
       },
       true},
      {"voice", kAlex,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId;
         int code = -7;
         const bool ok = s.SendVoiceMessage(id, voice, 9, newId, code, noThread);
         // The code is checked inside the lambda because it is local to the send; the loop sees
         // only the bool.
         EXPECT_EQ(code, ns_kavo_messager::SendChat_Accepted);
         return ok;
       },
       true},
      {"file", kDesignTeam,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId;
         int code = -7;
         const bool ok = s.SendFileMessage(id, file, newId, code, 0, noThread);
         EXPECT_EQ(code, ns_kavo_messager::SendChat_Accepted);
         return ok;
       },
       true},
      {"a file that is not on disk", kAlex,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId;
         int code = -7;
         const bool ok = s.SendFileMessage(id, missing, newId, code, 0, noThread);
         // Refused by the messenger and not by the service, so the code is neither the accepted
         // one nor the -7 it started with.
         EXPECT_NE(code, ns_kavo_messager::SendChat_Accepted);
         EXPECT_NE(code, -7) << "the messenger's code is passed on";
         return ok;
       },
       false},
      {"gif", kAlex,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId;
         // The file path is empty: a GIF is accepted by its id alone.
         return s.SendGifMessage(id, u"gif-1", u"", Vrel::CStringW(), newId, 0, noThread);
       },
       true},
      {"code snippet", kAlex,
       [&](CChatSessionService& s, const char16_t* id) {
         Vrel::CStringW newId;
         return s.SendCodeSnippetMessage(id, snippet, newId, noThread);
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new recorder for each row, so events of an earlier send are not counted.
    HubRecorder hub({kNotifyMessageSent});
    // A copy with an address of its own. The hub event has to carry the pointer the caller passed,
    // not one to an equal text elsewhere.
    const std::u16string session(row.session);
    EXPECT_EQ(row.send(*Service(), session.c_str()), row.accepted);
    // Sent, not posted: it is there before the send returns.
    if (row.accepted) {
      // ASSERT and not EXPECT, because the next lines index the first event.
      ASSERT_EQ(hub.Events().size(), 1u);
      // Compares addresses, not text. The pointer is good while the string above lives, so a
      // receiver that wants the id later has to copy it.
      EXPECT_EQ(hub.Events()[0].value1, reinterpret_cast<WPARAM>(session.c_str()));
      EXPECT_EQ(hub.Events()[0].value2, 0);
    } else {
      EXPECT_TRUE(hub.Events().empty());
    }
    // Runs what was posted, so a second, delayed notification would raise the count to 2, or to 1
    // for a refused send.
    Pump();
    EXPECT_EQ(hub.Count(kNotifyMessageSent), row.accepted ? 1 : 0) << "and nothing later";
  }
}

TEST_F(ChatSessionServiceSendTest, NothingIsSentWhileTheMessengerIsOffline) {
  ASSERT_NE(Service(), nullptr);
  Host().Script().DropConnection();
  // Lets the dropped connection reach the module before the sends are tried.
  Pump();
  HubRecorder hub({kNotifyMessageSent});
  Vrel::CStringW newId(u"kept"), secondId;
  EXPECT_FALSE(Service()->SendMessage(kAlex, u"hello", newId, secondId, {}, {}, {}, 0, 0, 0, {}));
  int code = -7;
  EXPECT_FALSE(Service()->SendFileMessage(kAlex, MakeFile("a.txt"), newId, code, 0, {}));
  // A send that returns a code tells why it was refused: the -7 has been replaced by the
  // messenger's not-connected code.
  EXPECT_EQ(code, ns_kavo_messager::SendChat_NotConnected);
  EXPECT_EQ(hub.Count(kNotifyMessageSent), 0);
}

// Tries seven kinds of send with a thread id that no message has. Each has to be refused before
// the messenger is asked, so the outputs keep their first values, the hub hears nothing and no
// file appears.
TEST_F(ChatSessionServiceSendTest, AReplyToAMessageThatIsGoneCallsNobody) {
  ASSERT_NE(Service(), nullptr);
  const Vrel::CStringW gone(u"m-gone");
  const Vrel::CStringW file = MakeFile("reply.txt");
  const int before = MessageCount(kDesignTeam);
  // Taken after MakeFile, so that reply.txt is already in the listing and does not count as
  // written by a send.
  const std::set<std::string> filesBefore = FilesBelow(DataRootPath());
  HubRecorder hub({kNotifyMessageSent});
  Vrel::CStringW newId(u"kept"), secondId(u"kept");
  int code = -7;
  ChatFileInfo external;
  external.fileKind = 1;
  external.fileName = u"doc.txt";

  EXPECT_FALSE(
      Service()->SendMessage(kDesignTeam, u"re", newId, secondId, {}, {}, {}, 0, 0, 0, gone));
  EXPECT_FALSE(Service()->SendLocalFileMessage(kDesignTeam, file, newId, 1, 0, 0, 1, 0, 0, gone));
  EXPECT_FALSE(Service()->SendVoiceMessage(kDesignTeam, file, 3, newId, code, gone));
  EXPECT_FALSE(Service()->SendFileMessage(kDesignTeam, file, newId, code, 0, gone));
  EXPECT_FALSE(Service()->SendExternalFileMessage(kDesignTeam, external, newId, code, 0, gone));
  EXPECT_FALSE(Service()->SendGifMessage(kDesignTeam, u"g", u"", file, newId, 0, gone));
  EXPECT_FALSE(Service()->SendCodeSnippetMessage(kDesignTeam, file, newId, gone));

  EXPECT_EQ(newId, u"kept");
  EXPECT_EQ(secondId, u"kept");
  // Still the starting value, unlike the send of a missing file, where the messenger was asked and
  // its code came back.
  EXPECT_EQ(code, -7);
  EXPECT_EQ(hub.Count(kNotifyMessageSent), 0);
  // Sends can finish later, so the session is counted after pending work has run; a late message
  // would otherwise go unseen.
  Pump();
  EXPECT_EQ(MessageCount(kDesignTeam), before);
  EXPECT_EQ(FilesBelow(DataRootPath()), filesBefore) << "no stub file for a refused reply";
}

TEST_F(ChatSessionServiceSendTest, TheSentMessageLandsInItsSession) {
  ASSERT_NE(Service(), nullptr);
  Vrel::CStringW newId, secondId;
  ASSERT_TRUE(
      Service()->SendMessage(kAlex, u"on my way", newId, secondId, {}, {}, {}, 0, 0, 0, {}));
  // The session is looked up after the send, and its last message must be the one whose id came
  // back in newId.
  ns_kavo_messager::IMessengerSession* session = Service()->GetSession(kAlex, 0);
  ASSERT_NE(session, nullptr);
  ns_kavo_messager::IMessengerMessage* last = session->GetLastMessage();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(newId, last->GetMessageId());
  EXPECT_EQ(std::u16string(last->GetBody()), u"on my way");
  EXPECT_EQ(std::u16string(last->GetSenderId()), kMyJid);
  EXPECT_EQ(last->GetMessageType(), 0);

  // A thread reply names the message it answers.
  ASSERT_TRUE(Service()->SendMessage(kDesignTeam, u"agreed", newId, secondId, {}, {}, {}, 0, 0, 0,
                                     Vrel::CStringW(u"m-4")));
  // newId now holds the reply's id, as the second send replaced the first one's. The lookup shows
  // that the id returned can be used to find the message.
  ns_kavo_messager::IMessengerMessage* reply = Service()->GetMessage(kDesignTeam, newId);
  ASSERT_NE(reply, nullptr);
  EXPECT_EQ(std::u16string(reply->GetThreadId()), u"m-4");
  EXPECT_TRUE(reply->IsThreadReply());
}

TEST_F(ChatSessionServiceSendTest, TheStubFileTellsWhoSharedWhatAndWhere) {
  ASSERT_NE(Service(), nullptr);
  ChatFileInfo file;
  file.fileKind = 2;
  file.fileName = u"roadmap.txt";
  file.fileTextA = u"https://files.example.com/roadmap";
  HubRecorder hub({kNotifyMessageSent});
  bool sent = false;
  // SendStub has already checked that this is the one new file below the data root.
  const std::string written = SendStub(file, &sent);
  ASSERT_TRUE(sent);
  EXPECT_EQ(hub.Count(kNotifyMessageSent), 1);

  const fs::path path = fs::path(DataRootPath()) / written;
  EXPECT_EQ(path.filename(), "roadmap.txt");
  // The stub lies at 3rd_File, then a GUID folder, then the file's name, so two shares of the same
  // name do not collide.
  EXPECT_TRUE(LooksLikeGuid(path.parent_path().filename().string())) << written;
  EXPECT_TRUE(SameFile(path.parent_path().parent_path(), StubFolder())) << written;

  Vrel::CStringW service;
  // The record's kind 2 is also the code that names the storage service, so the expected name is
  // read with the same call and not written out.
  ASSERT_TRUE(Service()->GetFileErrorText(service, 2));
  // The expected content is put together from the module's strings: the sharing line with @1
  // replaced by the user's display name and @2 by the service, a line break, then the opening text
  // followed directly by the link.
  Vrel::CStringW expected = module_res::Text(module_res::kStringExternalFileShared);
  expected.Replace(u"@1", u"Ada Quill");
  expected.Replace(u"@2", service);
  expected += u"\r\n";
  expected += module_res::Text(module_res::kStringExternalFileOpen);
  expected += Vrel::CStringW(Service()->GetMessenger()->GetFileLinkText(file));
  // Binary mode keeps the CR LF as stored; text mode on Windows would turn it into a bare LF and
  // the comparison would fail.
  std::ifstream in(path, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The whole file is compared as UTF-8, so a byte order mark or a trailing line break would fail
  // as well.
  EXPECT_EQ(content, pt::Utf16ToUtf8(expected.View()));

  // The sent message is the stub file with the record.
  ns_kavo_messager::IMessengerMessage* last = Service()->GetSession(kAlex, 0)->GetLastMessage();
  ASSERT_NE(last, nullptr);
  // Type 15 is the kind that the external file send puts in its request.
  EXPECT_EQ(last->GetMessageType(), 15);
  // The message holds a Windows path, so it is converted first and then compared as a file,
  // whatever its spelling.
  EXPECT_TRUE(SameFile(pt::ToNativePath(pt::WideView(last->GetLocalPath())), path));
}

// The name in a record may come from another user, so the service reduces it to a plain file name.
// Each row sends one name and checks both the name on disk and that the file still lies in a GUID
// folder directly below the stub folder.
TEST_F(ChatSessionServiceSendTest, PeerFileNamesNeverLeaveTheirGuidFolder) {
  ASSERT_NE(Service(), nullptr);
  struct Row {
    const char* name;
    const char16_t* fileName;
    const char* expected;  // "*" stands for the GUID folder's own name
  };
  // Slashes of both kinds cut the name down to its last part, while a colon is just dropped:
  // "C:\x.txt" gives "x.txt" but "C:y.txt" gives "Cy.txt". A device name gives way to the GUID and
  // keeps its extension as written, so "con.TXT" ends in ".TXT". Names with nothing left, such as
  // "...", become the GUID.
  const Row rows[] = {
      {"parent steps", u"..\\..\\x.txt", "x.txt"},
      {"forward parent steps", u"../../../etc/passwd", "passwd"},
      {"a drive path", u"C:\\x.txt", "x.txt"},
      {"a drive without a separator", u"C:y.txt", "Cy.txt"},
      {"a stream name", u"a:b", "ab"},
      {"a device", u"CON", "*"},
      {"a device with an extension, any case", u"con.TXT", "*.TXT"},
      {"a numbered device", u"LPT9.log", "*.log"},
      {"a serial device", u"com1", "*"},
      {"empty", u"", "*"},
      {"only dots", u"...", "*"},
      {"trailing dots and blanks", u"x.txt. . ", "x.txt"},
      {"control characters", u"\u0001z\u001F.txt", "z.txt"},
      {"a share path", u"\\\\server\\share\\s.txt", "s.txt"},
      {"a plain name", u"report 2024.pdf", "report 2024.pdf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChatFileInfo file;
    file.fileKind = 1;
    file.fileName = row.fileName;
    bool sent = false;
    const std::string written = SendStub(file, &sent);
    ASSERT_TRUE(sent);
    const fs::path path = fs::path(DataRootPath()) / written;
    // The GUID is new for each send, so the expected name has to be read back from the folder.
    const std::string guid = path.parent_path().filename().string();
    EXPECT_TRUE(LooksLikeGuid(guid)) << written;
    EXPECT_TRUE(SameFile(path.parent_path().parent_path(), StubFolder())) << written;
    std::string expected = row.expected;
    // "*.log" becomes the folder's GUID followed by ".log", and "*" alone becomes the bare GUID.
    if (expected[0] == '*') expected = guid + expected.substr(1);
    EXPECT_EQ(path.filename().string(), expected);
  }
}

// A user id that could climb out of the data folder sends nothing and writes nothing.
class UnsafeJidSendTest : public ChatSessionServiceSendTest {
 protected:
  // Walks the whole JSON tree and replaces string values equal to the old id. Keys, and longer
  // strings that merely contain the id, stay as they are.
  static void Rename(Json::Value& value, const std::string& from, const std::string& to) {
    if (value.isString() && value.asString() == from) value = to;
    if (value.isArray() || value.isObject())
      for (Json::Value& child : value) Rename(child, from, to);
  }
  void AddData(Json::Value& root) override {
    // The base data goes in first, so the rename also covers whatever it adds.
    ChatSessionServiceSendTest::AddData(root);
    Rename(root, "ada.quill@sim.local", "..\\..\\ada.quill@sim.local");
  }
};

TEST_F(UnsafeJidSendTest, TheStubIsNeverWritten) {
  ASSERT_NE(Service(), nullptr);
  // Makes sure the renamed id reached the module. With the ordinary id the send would be accepted
  // and the test would prove nothing.
  ASSERT_EQ(Service()->GetMyJid(), u"..\\..\\ada.quill@sim.local");
  HubRecorder hub({kNotifyMessageSent});
  ChatFileInfo file;
  file.fileKind = 1;
  file.fileName = u"x.txt";
  // Starts as true, so the false below must come from the send. SendStub itself checks that a
  // refused send added no file.
  bool sent = true;
  SendStub(file, &sent);
  EXPECT_FALSE(sent);
  EXPECT_EQ(hub.Count(kNotifyMessageSent), 0);
}

// With type 0 mentions the group's plain id stands for everybody. It is taken out of the texts and
// comes back once at the end with ".atall", so {bo, group, kim} becomes {bo, kim, group.atall}.
TEST_F(ChatSessionServiceSendTest, APreparedTextWithPlainIdMentionsNamesEverybodyOnce) {
  ASSERT_NE(Service(), nullptr);
  PreparedTextMessage record;
  const SessionIdList texts = {u"bo@sim.local", kDesignTeam, u"kim@sim.local"};
  MentionList mentions(2);
  mentions[0].jid = u"bo@sim.local";  // type 0: the mentions are plain ids
  mentions[1].jid = kDesignTeam;
  MessageSpanList spans(1);
  spans[0].styleKind = 2;
  StyleRangeMap ranges;
  ranges[3].resize(1);
  ASSERT_TRUE(Service()->PrepareTextMessageRecord(record, kDesignTeam, u"text a", u"text b", 6,
                                                  texts, spans, mentions, ranges));
  EXPECT_EQ(record.mentionsAll, 1u);
  EXPECT_EQ(record.texts, (SessionIdList{u"bo@sim.local", u"kim@sim.local",
                                         Vrel::CStringW(kDesignTeam) + u".atall"}));
  EXPECT_EQ(record.sessionId, kDesignTeam);
  EXPECT_EQ(record.textA, u"text a");
  EXPECT_EQ(record.textB, u"text b");
  EXPECT_EQ(record.number, 6);
  EXPECT_NE(record.builder, nullptr);
  // The mention list keeps both entries; the rewriting for everybody shows in the texts and in
  // mentionsAll.
  EXPECT_EQ(record.mentions.size(), 2u);
  EXPECT_EQ(record.styleRanges.count(3), 1u);
  EXPECT_EQ(record.fallbackText, module_res::Text(module_res::kStringSendFallback));

  struct Row {
    const char* name;
    std::vector<std::pair<const char16_t*, UINT>> mentions;  // jid, type
    SessionIdList texts;
    UINT mentionsAll;
    SessionIdList expected;
  };
  // The first row has the group's id in the texts but no mention, and nothing changes: it takes a
  // mention to name everybody. In the third row the texts lack the group, and the suffixed id is
  // still appended because a type 2 mention names it. With type 1 the group is left alone and the
  // empty texts stay empty.
  const std::vector<Row> rows = {
      {.name = "no mentions",
       .mentions = {},
       .texts = {kDesignTeam},
       .mentionsAll = 0,
       .expected = {kDesignTeam}},
      {.name = "plain ids without the group",
       .mentions = {{u"bo@sim.local", 0}},
       .texts = {u"bo@sim.local"},
       .mentionsAll = 0,
       .expected = {u"bo@sim.local"}},
      {.name = "typed mentions of everybody",
       .mentions = {{u"bo@sim.local", 1}, {kDesignTeam, 2}},
       .texts = {u"bo@sim.local"},
       .mentionsAll = 1,
       .expected = {u"bo@sim.local", Vrel::CStringW(kDesignTeam) + u".atall"}},
      {.name = "the group with another type",
       .mentions = {{kDesignTeam, 1}},
       .texts = {},
       .mentionsAll = 0,
       .expected = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows hold plain pairs to stay readable; here they become the mention items that the
    // service takes.
    MentionList list;
    for (const auto& [jid, type] : row.mentions) {
      MentionItem item;
      item.jid = jid;
      item.type = type;
      list.push_back(item);
    }
    // A new record for each row, so texts or a mentionsAll of 1 from an earlier row cannot carry
    // over.
    PreparedTextMessage prepared;
    ASSERT_TRUE(Service()->PrepareTextMessageRecord(prepared, kDesignTeam, u"", u"", 0, row.texts,
                                                    {}, list, {}));
    EXPECT_EQ(prepared.mentionsAll, row.mentionsAll);
    EXPECT_EQ(prepared.texts, row.expected);
  }
}

}  // namespace
