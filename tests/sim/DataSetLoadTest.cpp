/*
 * Loads data sets from files and from text in memory and checks what the loader takes, what it
 * refuses and how its error reads. The sample file is the good case, checked by its counts. A
 * table of broken texts then goes through LoadText under the name bad.json, and the error is
 * searched for that name or for the place of the fault. The last test uses LoadFile, where the
 * path stands in the error instead, and checks that a failed load leaves the earlier data in
 * place.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "sim/DataSet.h"

namespace {

// Ties the sample file to fixed values, so an edit of the sample that adds a session or changes
// the user has to be followed here.
TEST(DataSetLoadTest, TheSampleLoads) {
  sim::DataSet data;
  std::string error;
  // Fatal, with the loader's own error as the message: after a failed load the checks below would
  // only report follow-on faults.
  ASSERT_TRUE(data.LoadFile(sim::DataSet::DefaultPath(), &error)) << error;
  EXPECT_EQ(data.User().email, u"ada.quill@example.com");
  EXPECT_FALSE(data.User().id.empty());
  const sim::SimMessengerData& m = data.Messenger();
  // The loop over the buddies further down would pass its inner checks on an empty list, so that
  // case is ruled out first.
  ASSERT_FALSE(m.buddies.empty());
  // Twelve chats of the user's (a robot's, a broadcast channel's, the user's own channel, a
  // closed group and a 25-member group among them), two public channels to find and join,
  // and one chat the messenger only prepares.
  EXPECT_EQ(m.sessions.size(), 15u);
  // The counts fit together: twelve chats, two public channels and one prepared session make the
  // 15 above.
  int prepared = 0;
  for (const auto& session : m.sessions) prepared += session.prepared ? 1 : 0;
  EXPECT_EQ(prepared, 1);
  // Counted apart from the prepared one, so a session that swaps its mark for another is noticed
  // even when the total stays the same.
  int publicChannels = 0;
  for (const auto& session : m.sessions) publicChannels += session.isPublic ? 1 : 0;
  EXPECT_EQ(publicChannels, 2);
  EXPECT_FALSE(m.messages.empty());
  // The user is the buddy with the user's jid, and no other.
  int self = 0;
  for (const auto& b : m.buddies) {
    self += b.self ? 1 : 0;
    // Holds in both directions: the buddy with the user's jid must be marked as self, and a buddy
    // with another jid must not be.
    EXPECT_EQ(b.self, b.jid == data.User().jid);
  }
  // The comparison in the loop would also hold if no buddy had the user's jid; the sum rules that
  // out, and a second self too.
  EXPECT_EQ(self, 1);
}

// One broken text with the parts its error must contain. The parts are looked for one by one, so
// their order in the list does not matter.
struct BadDataRow {
  const char* name;
  // Only points at the text. For the rows built at run time the string has to outlive the table.
  const char* text;
  std::vector<std::string> mustContain;
};

// Repeats the opening part, puts a 1 in the middle and closes as often as it opened: "[" and "]"
// with a depth of 2 give "[[1]]". The result is well-formed, so only its depth can be the trouble.
std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(DataSetLoadTest, ErrorsNameTheFileAndThePlace) {
  // The reader gives up on deep nesting by throwing; the loader answers it as an error.
  const std::string deepArrays = Nested("[", "]", 1000);
  // Puts the nesting below a key the loader knows, so the depth is met inside an object and not
  // only at the top level.
  const std::string deepObjects = "{\"user\": " + Nested("{\"a\": ", "}", 1000) + "}";
  // Never closed and a hundred times deeper than the others, so it is wrong in two ways; the row
  // asks only for an error that names the file.
  const std::string unclosed(100000, '[');
  const BadDataRow rows[] = {
      {"1,000 nested brackets", deepArrays.c_str(), {"bad.json"}},
      {"1,000 nested objects below the user", deepObjects.c_str(), {"bad.json"}},
      {"100,000 brackets never closed", unclosed.c_str(), {"bad.json"}},
      {"a flag beyond an int",
       "{\"app\": {\"editionFlag\": 4294967296}}",
       {"bad.json", "app.editionFlag"}},
      {"a flag with a fraction",
       "{\"app\": {\"editionFlag\": 2.5}}",
       {"bad.json", "app.editionFlag"}},
      {"a presence beyond an int",
       R"({"buddies": [{"jid": "a", "presence": -2147483649}]})",
       {"buddies[0].presence: expected an integer"}},
      {"a time beyond 64 bits",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a", "time": 1e30}]})",
       {"bad.json", "messages[0].time"}},
      {"a messenger state that is text",
       R"({"messengerState": "usable"})",
       {"bad.json", "messengerState: expected an integer"}},
      {"a company's second factor that is text",
       R"({"sso": {"companies": [{"address": "a", "secondFactor": {"sms": "yes"}}]}})",
       {"bad.json", "sso.companies.secondFactor.sms: expected an integer"}},
      {"a jid that is a number",
       R"({"buddies": [{"jid": 5}]})",
       {"buddies[0].jid: expected a string"}},
      {"a read mark that is text",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a", "read": "no"}]})",
       {"messages[0].read"}},
      {"a group mark that is null", R"({"sessions": [{"id": "g", "group": null}]})", {}},
      {"buddies that are an object",
       R"({"buddies": {"jid": "a"}})",
       {"bad.json", "buddies: expected an array"}},
      {"missing comma",
       "{\n  \"user\": {\n    \"id\": \"a\"\n    \"email\": \"b\"\n  }\n}\n",
       {"bad.json", "Line 4", "Column 5"}},
      {"unterminated", "{\n \"user\": {", {"bad.json", "Line 2"}},
      {"trailing garbage", "{}\n]", {"bad.json", "Line 2"}},
      {"empty file", "", {"bad.json", "Line 1"}},
      {"not an object", "[1, 2]", {"bad.json", "(top level)", "expected an object"}},
      {"id not a string", "{\"user\": {\"id\": 7}}", {"bad.json", "user.id", "string"}},
      {"user not an object", "{\"user\": 3}", {"bad.json", "user", "object"}},
      {"flag not a bool", "{\"app\": {\"chatEnabled\": \"yes\"}}", {"app.chatEnabled"}},
      {"file restrictions that are an object",
       R"({"app": {"fileRestrictions": {"path": "C:\\a.gif"}}})",
       {"app.fileRestrictions: expected an array"}},
      {"a file restriction without a path",
       R"({"app": {"fileRestrictions": [{"restricted": true}]}})",
       {"app.fileRestrictions[0].path"}},
      {"a file restriction flag that is text",
       R"({"app": {"fileRestrictions": [{"path": "C:\\a.gif", "secondary": "no"}]}})",
       {"app.fileRestrictions[0].secondary"}},
      {"sessions not an array", "{\"sessions\": {}}", {"bad.json", "sessions", "array"}},
      {"buddy without jid",
       R"({"buddies": [{"name": "A"}]})",
       {"bad.json", "buddies[0].jid: missing"}},
      {"presence not a number",
       R"({"buddies": [{"jid": "a", "presence": "on"}]})",
       {"buddies[0].presence: expected an integer"}},
      {"duplicate buddy",
       R"({"buddies": [{"jid": "a"}, {"jid": "a"}]})",
       {"buddies[1].jid: duplicate"}},
      {"user not among the buddies",
       R"({"user": {"jid": "me"}, "buddies": [{"jid": "a"}]})",
       {"bad.json", "user.jid"}},
      {"one-to-one session of nobody", R"({"sessions": [{"id": "zed"}]})", {"sessions[0].id"}},
      {"message in unknown session",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a"}, {"session": "b", "id": "2", "sender": "a"}]})",
       {"bad.json", "messages[1].session: unknown session"}},
      {"message time not an integer",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a", "time": 1.5}]})",
       {"messages[0].time"}},
      {"message element not an object",
       R"({"messages": [3]})",
       {"messages[0]: expected an object"}},
      {"a one-to-one session with a group name",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a", "name": "A"}]})",
       {"sessions[0].name: only a group has a name"}},
      {"negative group option bits",
       R"({"sessions": [{"id": "g", "group": true, "flags": -1}]})",
       {"sessions[0].flags"}},
      {"a file whose bytes are named by a path",
       R"({"buddies": [{"jid": "a"}], "files": [{"id": "f", "dataFile": "..\\x.png"}]})",
       {"bad.json", "files[0].dataFile: must be a plain file name"}},
      {"a file on disk without its bytes",
       R"({"files": [{"id": "f", "onDisk": true}]})",
       {"files[0].onDisk: a file on disk needs its dataFile"}},
      {"a file owner that is a number",
       R"({"files": [{"id": "f", "owner": 7}]})",
       {"files[0].owner: expected a string"}},
      {"a file type that is text",
       R"({"files": [{"id": "f", "type": "png"}]})",
       {"files[0].type: expected an integer"}},
      {"a GIF record with one file",
       R"({"gifs": [{"id": "g", "files": ["a.gif"]}]})",
       {"bad.json", "gifs[0].files: expected two file names"}},
      {"a GIF variant named by a path",
       R"({"gifs": [{"id": "g", "files": ["a.gif", "../b.gif"]}]})",
       {"gifs[0].files[1]: must be a plain file name"}},
      {"a GIF readiness that is a number",
       R"({"gifs": [{"id": "g", "files": ["a.gif", "b.gif"], "ready": [true, 1]}]})",
       {"gifs[0].ready[1]: expected true or false"}},
      {"a duplicate GIF record",
       R"({"gifs": [{"id": "g", "files": ["a.gif", "b.gif"]}, {"id": "g", "files": ["a.gif", "b.gif"]}]})",
       {"gifs[1].id: duplicate"}},
      {"a restriction flag that is text",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a", "restricted": "yes"}]})",
       {"messages[0].restricted: expected true or false"}},
      {"a silent flag that is a number",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a", "silent": 1}]})",
       {"messages[0].silent: expected true or false"}},
      {"a voice file named by a path",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a", "kind": 2, "voiceFile": "..\\memo.opus"}]})",
       {"messages[0].voiceFile: must be a plain file name"}},
      {"an attachment's file in a message without a second id",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a",
                         "attachments": [{"key": 1, "name": "a.pdf", "fileId": "f"}]}]})",
       {"messages[0].linkedId: a message whose attachment has a fileId has a linkedId"}},
      {"an attachment's percent past 100",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a",
                         "attachments": [{"key": 1, "name": "a.pdf", "percent": 101}]}]})",
       {"messages[0].attachments[0].percent: must be 0-100"}},
      {"a contact mark that is text",
       R"({"buddies": [{"jid": "a", "contact": "no"}]})",
       {"buddies[0].contact"}},
      {"meetings not an array", R"({"meetings": {}})", {"meetings: expected an array"}},
      {"a meeting number of zero", R"({"meetings": [{"number": 0}]})", {"meetings[0].number"}},
      {"a meeting number that is text",
       R"({"meetings": [{"number": "12"}]})",
       {"meetings[0].number"}},
      {"a duplicate meeting",
       R"({"meetings": [{"number": 12}, {"number": 12}]})",
       {"meetings[1].number: duplicate"}},
      {"a file without an id", R"({"files": [{"path": "a.pdf"}]})", {"files[0].id"}},
      {"a duplicate file", R"({"files": [{"id": "f"}, {"id": "f"}]})", {"files[1].id: duplicate"}},
      {"a file shared to an unknown session",
       R"({"files": [{"id": "f", "sessions": ["s"]}]})",
       {"files[0].sessions[0]: unknown session"}},
      {"file sessions that are text",
       R"({"files": [{"id": "f", "sessions": "s"}]})",
       {"files[0].sessions: expected an array"}},
      {"invalid utf8 is text, not a crash", "{\"user\": {\"id\": \"\xff\"}}", {}},
      // The main window's status.
      {"a web address under a key that is no index",
       R"({"app": {"webAddresses": {"help": "https://a"}}})",
       {"app.webAddresses.help: the key must be a decimal index"}},
      {"a web address index with a leading zero",
       R"({"app": {"webAddresses": {"044": "https://a"}}})",
       {"app.webAddresses.044"}},
      {"a web address that is a number",
       R"({"app": {"webAddresses": {"44": 44}}})",
       {"app.webAddresses.44: expected a string"}},
      {"a negative session time limit",
       R"({"user": {"sessionTimeLimit": -5}})",
       {"user.sessionTimeLimit: must not be negative"}},
      {"a linked account of no known provider",
       R"({"user": {"linkedAccounts": ["google", "elsewhere"]}})",
       {"user.linkedAccounts[1]: not a known name"}},
      {"linked accounts not a list",
       R"({"user": {"linkedAccounts": "google"}})",
       {"user.linkedAccounts: expected an array"}},
      {"negative profile options", R"({"user": {"profileOptions": -1}})", {"user.profileOptions"}},
      {"a pending request without its first id",
       R"({"pendingRequests": [{"kind": 0, "state": 1}]})",
       {"pendingRequests[0].firstId: missing"}},
      {"a muted mark that is text",
       R"({"sessions": [{"id": "g", "group": true, "muted": "yes"}]})",
       {"sessions[0].muted"}},
      {"a link preview without its address",
       R"({"linkPreviews": [{"title": "t"}]})",
       {"linkPreviews[0].url: expected an address"}},
      {"two previews of one address",
       R"({"linkPreviews": [{"url": "https://a"}, {"url": "https://a", "title": "b"}]})",
       {"linkPreviews[1].url: duplicate"}},
      {"a preview title that is a number",
       R"({"linkPreviews": [{"url": "https://a", "title": 5}]})",
       {"linkPreviews[0].title: expected a string"}},
      {"link previews that are no list", R"({"linkPreviews": {}})", {"linkPreviews: expected"}},
      {"a blocked extension without its dot",
       R"({"app": {"blockedExtensions": ["exe"]}})",
       {"app.blockedExtensions[0]"}},
      {"a component address by name",
       R"({"app": {"componentUrls": {"editor": "https://a"}}})",
       {"app.componentUrls.editor: the key must be a decimal index"}},
      {"an attachment without its key",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a",
                         "attachments": [{"name": "x.png"}]}]})",
       {"messages[0].attachments[0].key: missing"}},
      {"two attachments with one key",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a",
                         "attachments": [{"key": 4, "name": "x"}, {"key": 4, "name": "y"}]}]})",
       {"messages[0].attachments[1].key: duplicate"}},
      {"a downloaded attachment nowhere on disk",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a",
                         "attachments": [{"key": 4, "name": "x", "downloaded": true}]}]})",
       {"messages[0].attachments[0].localPath"}},
      {"an attachment's data file with a folder",
       R"({"buddies": [{"jid": "a"}], "sessions": [{"id": "a"}],
           "messages": [{"session": "a", "id": "1", "sender": "a",
                         "attachments": [{"key": 4, "name": "x", "dataFile": "../x"}]}]})",
       {"messages[0].attachments[0].dataFile"}},
      {"a last slash command without its bot",
       R"({"messenger": {"lastSlashCommand": {"command": "/go"}}})",
       {"messenger.lastSlashCommand.app: missing"}},
      {"a file-type policy outside 0, 1 and 2",
       R"({"app": {"fileTypePolicy": {".exe": 3}}})",
       {"app.fileTypePolicy"}},
  };
  // The rows do not depend on each other, so a new one can go anywhere in the table. The trace
  // prints the row's name with a failure, as the line number is the same for all of them.
  for (const BadDataRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A new data set and a new error for each row, so a text cannot pass on what an earlier row
    // left behind.
    sim::DataSet data;
    std::string error;
    // The second argument is only the name the error uses; no file called bad.json is read.
    bool loaded = data.LoadText(row.text, "bad.json", &error);
    // Two rows have an empty list: the group mark that is null and the id with the byte 0xFF. They
    // still run through the loader above before the row is left.
    if (row.mustContain.empty()) continue;  // either outcome is fine, only no crash
    EXPECT_FALSE(loaded);
    // Looks for parts and not for the whole text, so the wording around the place may change
    // without touching the table.
    for (const std::string& part : row.mustContain)
      EXPECT_NE(error.find(part), std::string::npos) << error;
    // The error has to be one line, also for syntax faults, where the JSON reader's own report is
    // spread over several.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// One data set goes through a good load and then three failing ones, so the order matters: the id
// from the first load is what the later checks look for.
TEST(DataSetLoadTest, AFileErrorNamesThePathAndKeepsThePreviousData) {
  std::string path = ::testing::TempDir() + "dataset_bad.json";
  {
    // The inner block closes the stream, which writes the text out before LoadFile opens the same
    // path.
    std::ofstream out(path);
    // The comma before the closing brace on the second line is the fault. The id "x" stands before
    // it and can be read, which makes it a good test that nothing is taken from a failed load.
    out << "{\n  \"user\": {\"id\": \"x\",}\n}\n";
  }
  sim::DataSet data;
  std::string error;
  // Gives the data set something to lose; without a successful load first, the checks on the id
  // could not tell kept from never set.
  ASSERT_TRUE(data.LoadText("{\"user\": {\"id\": \"kept\"}}", "good", &error));
  EXPECT_FALSE(data.LoadFile(path, &error));
  // A search backwards from position 0 can match only at the very start, so this asks whether the
  // error begins with the path and a colon.
  EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  EXPECT_NE(error.find("Line 2"), std::string::npos) << error;
  // Still the id from the good text and not the "x" of the file, so a load must not touch the old
  // data before it has succeeded.
  EXPECT_EQ(data.User().id, u"kept");
  {
    std::ofstream out(path);
    // Opening the path again replaces the earlier text. The nesting is as deep as in the table
    // above, so the file route is shown to turn that failure into an error as well.
    out << std::string(1000, '[') << std::string(1000, ']');
  }
  EXPECT_FALSE(data.LoadFile(path, &error));
  // The error string is reused without being cleared, but it cannot show which load wrote it; the
  // false from LoadFile just above is what proves the second failure.
  EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  EXPECT_EQ(data.User().id, u"kept");
  // Cleans up and sets the next case at once: the path is now one where no file exists.
  std::remove(path.c_str());

  EXPECT_FALSE(data.LoadFile(path, &error));
  // Here the path may stand anywhere in the message, unlike the two errors above, which must begin
  // with it.
  EXPECT_NE(error.find(path), std::string::npos);
  EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

}  // namespace
