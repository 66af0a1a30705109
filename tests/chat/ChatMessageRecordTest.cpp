// The chat message record as the session service fills it from the simulated messenger's
// messages: the fields every kind reads, what each kind adds, the file display states, the
// placeholder of a message this client cannot show, and refills of one record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/services/ChatMessageInfo.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "chat/ChatRecordsFixture.h"

namespace {

using pt::test::ChatRecordsFixture;

constexpr const char* kSelf = "ada.quill@sim.local";
constexpr const char* kPeer = "alex@sim.local";
// The one-to-one session goes by the other person's id, so this is the same string as kPeer. These
// ids are UTF-8 for the JSON data; the lookups pass the fixture's UTF-16 names such as kAlex and
// kDesignTeam.
constexpr const char* kOneToOne = "alex@sim.local";
constexpr const char* kDesignGroup = "design-team@groups.sim.local";

// One row of the file display rules: who sent the file message and what its state is.
struct DisplayRow {
  const char* name;
  // Picks kSelf or kPeer as the sender in AddData, and is checked again as isOwn, so a row cannot
  // pass with the wrong side's rules.
  bool own;
  int state;
  // 1 in the rows that speak of a file on disk, 0 in the others that depend on it.
  int localState;
  int mediaState;
  int transfer;  // the transfer record's first number
  // A non-zero kind together with a clear transferFlag leads to display state 17, whoever sent the
  // message.
  int fileKind;  // 0: the message has no file record
  bool transferFlag;
  UINT expected;
};

// AddData and the display state test both walk this list and number the rows from 0, so row i is
// message "fd-i" in both. A row can be added or moved freely as long as the two loops keep
// counting alike.
const std::vector<DisplayRow>& DisplayRows() {
  // Several rows match more than one rule, and that is how they fix the order of the rules. The
  // first row is also somebody else's file on disk, which alone would give 10, yet 17 wins. The
  // row with the transfer flag is also in state 6, which alone would give 5, yet 4 wins. The
  // upload row is also media on disk, which would give 3, yet 5 wins; and media on disk gives 3
  // before transfer 12 can give 13.
  static const std::vector<DisplayRow> rows = {
      {.name = "a stored file whose transfer flag is clear",
       .own = false,
       .state = 2,
       .localState = 1,
       .mediaState = 1,
       .transfer = 12,
       .fileKind = 1,
       .transferFlag = false,
       .expected = 17},
      {.name = "a stored file of the user's, flag clear",
       .own = true,
       .state = 6,
       .localState = 0,
       .mediaState = 0,
       .transfer = 3,
       .fileKind = 5,
       .transferFlag = false,
       .expected = 17},
      {.name = "somebody else's file on disk",
       .own = false,
       .state = 2,
       .localState = 1,
       .mediaState = 0,
       .transfer = 3,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 10},
      {.name = "the user's file with the transfer flag",
       .own = true,
       .state = 6,
       .localState = 1,
       .mediaState = 1,
       .transfer = 12,
       .fileKind = 1,
       .transferFlag = true,
       .expected = 4},
      {.name = "the user's file waiting for its upload",
       .own = true,
       .state = 6,
       .localState = 1,
       .mediaState = 1,
       .transfer = 12,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 5},
      {.name = "the user's media on disk",
       .own = true,
       .state = 2,
       .localState = 1,
       .mediaState = 1,
       .transfer = 12,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 3},
      {.name = "the user's media, transfer 12",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 1,
       .transfer = 12,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 13},
      {.name = "the user's media, transfer 10",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 1,
       .transfer = 10,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 9},
      {.name = "the user's media, transfer 11",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 1,
       .transfer = 11,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 11},
      {.name = "the user's media, any other transfer",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 1,
       .transfer = 1,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 0},
      {.name = "the user's file, transfer 0",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 0,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 4},
      {.name = "somebody else's file, transfer 0",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 0,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 0},
      {.name = "transfer 1",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 1,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 2},
      {.name = "transfer 2",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 2,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 4},
      {.name = "transfer 3",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 3,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 6},
      {.name = "transfer 4 on disk (the user's: the first test is for others)",
       .own = true,
       .state = 2,
       .localState = 1,
       .mediaState = 0,
       .transfer = 4,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 3},
      {.name = "transfer 4 not on disk",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 4,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 0},
      {.name = "transfer 10",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 1,
       .transfer = 10,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 9},
      {.name = "transfer 11",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 11,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 11},
      {.name = "transfer 12",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 12,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 13},
      {.name = "transfer 13",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 13,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 10},
      {.name = "transfer 18 in state 6",
       .own = false,
       .state = 6,
       .localState = 0,
       .mediaState = 0,
       .transfer = 18,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 5},
      {.name = "transfer 18 in another state",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 18,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 0},
      {.name = "another transfer, the user's",
       .own = true,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 7,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 7},
      {.name = "another transfer, somebody else's",
       .own = false,
       .state = 2,
       .localState = 0,
       .mediaState = 0,
       .transfer = 7,
       .fileKind = 0,
       .transferFlag = false,
       .expected = 0},
  };
  return rows;
}

// AddData writes the messages into the simulated messenger's JSON, and the tests read them back
// through the service. Message ids starting with "r-" and "fd-" are made here; ids such as "m-1"
// are not among them and come with the fixture.
class ChatMessageRecordTest : public ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    // The time is in microseconds: 1700001234567890 has to come out as the sendTime 1700001234,
    // the fraction dropped. The reference stays usable while further messages are added, since
    // JsonCpp keeps array elements in a map and does not move them; the unusable message below
    // copies a span through it.
    Json::Value& text = AddMessage(root, kDesignGroup, "r-text", "bo@sim.local", "Agenda attached",
                                   1700001234567890);
    text["serverTime"] = Json::Int64(1700001240000000);
    text["linkedId"] = "r-text-linked";
    text["auxText"] = "aux";
    text["auxTime"] = Json::Int64(99);
    text["auxValue"] = 7;
    text["auxValue2"] = 8;
    text["state"] = 2;
    // Chosen just under 13000 to tell rounding down from rounding to nearest: 12999 / 1000 has to
    // read as 12.
    text["scaledValue"] = Json::Int64(12999);
    // Mark B is 0 here, so marks C and D count, but just as set or clear: 3 and 4 both read as 1.
    // Marks A and E keep their numbers, 1 and 5.
    text["marks"] = Ints({1, 0, 3, 4, 5});
    text["textList"] = Texts({"bo@sim.local", "kim@sim.local"});
    Json::Value mention;
    mention["jid"] = "kim@sim.local";
    mention["start"] = 2;
    mention["end"] = 6;
    mention["type"] = 1;
    text["mentions"].append(mention);
    Json::Value range;
    range["start"] = 1;
    range["end"] = 4;
    range["textA"] = "a";
    range["textB"] = "b";
    range["value"] = 3;
    // The JSON key is the string "5"; in the record it has become the number 5, under which the
    // test looks the range up.
    text["styleRanges"]["5"].append(range);
    // Gives the spans 0 to 3 with kind 4 and value 10, and 1 to 4 with kind 5 and value 11.
    // Different numbers and texts show that the order is kept and that no span is read twice.
    for (int i = 0; i < 2; ++i) {
      Json::Value span;
      span["start"] = i;
      span["end"] = i + 3;
      span["kind"] = 4 + i;
      span["value"] = 10 + i;
      span["firstText"] = i == 0 ? "first" : "first2";
      span["secondText"] = i == 0 ? "second" : "second2";
      text["spans"].append(span);
    }
    text["threadTime"] = Json::Int64(4242);
    // Goes with linkedId above: for a message of kind 0 the service asks for this count, for the
    // snippet of kind 13 the record keeps 0.
    text["linkedCount"] = 3;

    // Mark B set: the other two marks read as 0 whatever they hold.
    AddMessage(root, kDesignGroup, "r-marks", "bo@sim.local", "marks")["marks"] =
        Ints({0, 2, 3, 4, 0});

    // Every value set on this message differs from what the placeholder should hold, so a field
    // copied by mistake shows up. It is sent by the user, is a file kind in state 2, and has a
    // span and a count, while the record must end with kind 0, state 3, no styles and isOwn 0.
    Json::Value& unusable = AddMessage(root, kDesignGroup, "r-unusable", kSelf, "secret");
    unusable["usable"] = false;
    unusable["kind"] = 10;
    unusable["state"] = 2;
    unusable["auxValue"] = 9;
    unusable["auxValue2"] = 4;
    unusable["linkedId"] = "r-unusable-linked";
    unusable["linkedCount"] = 2;
    unusable["textList"] = Texts({"x"});
    unusable["spans"].append(text["spans"][0]);
    // The second session is the design group. The pin is real, so an isPinned of 0 in the record
    // can come only from the early end of the fill.
    root["sessions"][1]["pinned"] = "r-unusable";

    // The text "ignored" on this and the next messages must not turn up in a record: these kinds
    // take their body from the preview, a path or the file name.
    Json::Value& preview = AddMessage(root, kOneToOne, "r-picture", kPeer, "ignored");
    preview["kind"] = 5;
    preview["preview"] = "C:\\pics\\thumb.png";
    preview["localPath"] = "C:\\pics\\full.png";
    preview["localState"] = 2;
    preview["mediaState"] = 3;
    // The same idea with another picture kind and no preview, where neither the message text nor
    // the local path may step in as the body.
    Json::Value& noPreview = AddMessage(root, kOneToOne, "r-picture-bare", kPeer, "ignored");
    noPreview["kind"] = 1;
    noPreview["localPath"] = "C:\\pics\\bare.png";

    Json::Value& voice = AddMessage(root, kOneToOne, "r-voice", kPeer, "ignored");
    voice["kind"] = 7;
    voice["voiceValue"] = 31;
    voice["localPath"] = "C:\\voice\\clip.amr";
    // 5 rather than 1, to show that a voice message reduces the state to 0 or 1 where a picture
    // keeps the number as it is.
    voice["localState"] = 5;

    Json::Value& file = AddMessage(root, kOneToOne, "r-file", kSelf, "ignored");
    file["kind"] = 15;
    file["localPath"] = "C:\\files\\report.pdf";
    file["fileName"] = "report.pdf";
    file["fileNameValue"] = 6;
    // Five different numbers show which place goes where: the first, 2, is the transfer the
    // display rules read, and the record's values A, B and C take the fourth, second and fifth,
    // that is 23, 21 and 24.
    file["transfer"] = Ints({2, 21, 22, 23, 24});
    file["localState"] = 0;
    file["mediaState"] = 0;
    file["state"] = 2;
    file["file"]["kind"] = 2;
    file["file"]["textA"] = "file-a";
    file["file"]["name"] = "report.pdf";
    // Without this flag the file record of kind 2 would make the display state 17.
    file["transferFlag"] = true;

    AddMessage(root, kOneToOne, "r-gif", kPeer, "party")["kind"] = 12;
    // AddMessage appends, so the last element is the message just added. This line has to stay
    // directly behind the one that adds it.
    root["messages"][root["messages"].size() - 1]["gifId"] = "gif-77";
    AddMessage(root, kOneToOne, "r-snippet", kPeer, "int main() {}")["kind"] = 13;
    AddMessage(root, kOneToOne, "r-special-88", kPeer, "notice")["kind"] = 88;
    AddMessage(root, kOneToOne, "r-special-20", kPeer, "notice 20")["kind"] = 20;
    AddMessage(root, kOneToOne, "r-special-82", kPeer, "notice 82")["kind"] = 82;
    // The counterpart to the three kinds above: 50 is not a special kind, though its text is shown
    // in the same way.
    AddMessage(root, kOneToOne, "r-call", kPeer, "call ended")["kind"] = 50;

    Json::Value& rtl = AddMessage(root, kOneToOne, "r-rtl", kPeer);
    rtl["kind"] = 10;
    // The three bytes are U+202E in UTF-8, which makes the text after it display from right to
    // left. The literal is split because a hex escape takes every hex digit that follows: in one
    // piece, the "fd" of "fdp" would become part of the last escape.
    rtl["fileName"] =
        "invoice\xE2\x80\xAE"
        "fdp.exe";
    Json::Value& onlyExtension = AddMessage(root, kOneToOne, "r-ext", kPeer);
    onlyExtension["kind"] = 10;
    onlyExtension["fileName"] = ".txt";
    // With the mark taken out, nothing but ".txt" is left, so this name has to end up empty like
    // the one before. The mark must not count as a name in front of the extension.
    Json::Value& markThenExtension = AddMessage(root, kOneToOne, "r-mark-ext", kPeer);
    markThenExtension["kind"] = 10;
    markThenExtension["fileName"] = "\xE2\x80\xAE.txt";

    // The user's JID in other letters: the messenger's id is not the user's own spelling.
    Json::Value buddy;
    // The sender below uses this spelling, while kSelf is in small letters, so an exact comparison
    // of the two would call the message somebody else's.
    buddy["jid"] = "Ada.QUILL@Sim.Local";
    buddy["name"] = "Ada Quill";
    root["buddies"].append(buddy);
    AddMessage(root, kOneToOne, "r-own-case", "Ada.QUILL@Sim.Local", "me again");

    int n = 0;
    for (const DisplayRow& row : DisplayRows()) {
      // n is raised while the id is made, so the id uses the old number and the kind below the new
      // one: fd-0 gets kind 10, fd-1 gets kind 15, and so on in turn. Both file kinds go through
      // the same rules that way.
      Json::Value& m = AddMessage(root, kOneToOne, ("fd-" + std::to_string(n++)).c_str(),
                                  row.own ? kSelf : kPeer);
      m["kind"] = n % 2 ? 10 : 15;
      m["state"] = row.state;
      m["localState"] = row.localState;
      m["mediaState"] = row.mediaState;
      m["transfer"] = Ints({row.transfer, 0, 0, 0, 0});
      m["transferFlag"] = row.transferFlag;
      m["fileName"] = "f.bin";
      // For kind 0 the message gets no file record, and the test expects the service to report
      // that as file kind 0.
      if (row.fileKind) {
        m["file"]["kind"] = row.fileKind;
        m["file"]["name"] = "f.bin";
      }
    }
  }

  // Starts from a new record on each call, because a refill appends spans and remembers special
  // kinds. The check is an EXPECT since ASSERT cannot be used in a function that returns a value;
  // after a failed lookup the caller gets the record as the service left it, and the id names the
  // culprit.
  ChatMessageInfo Record(const char16_t* session, const std::string& id) {
    ChatMessageInfo record;
    EXPECT_TRUE(Service()->GetMessageRecord(session, pt::Utf8ToUtf16(id).c_str(), record)) << id;
    return record;
  }
};

TEST_F(ChatMessageRecordTest, LookupsOfMissingThingsFailAndLeaveTheRecord) {
  // Ends the test here rather than let the calls below go through a null pointer.
  ASSERT_NE(Service(), nullptr);
  struct Row {
    const char* name;
    const char16_t* session;
    const char16_t* message;
  };
  const Row rows[] = {
      {"unknown session", u"nobody@sim.local", u"m-1"},
      {"unknown message", kAlex, u"m-404"},
      {"message of another session", kAlex, u"m-4"},
      {"empty ids", u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChatMessageInfo record;
    // Text put in beforehand shows both ways a failed lookup could touch the record: by clearing
    // it or by filling it. The session id, still empty afterwards, shows that not even the first
    // fields were written.
    record.bodyText = u"kept";
    EXPECT_FALSE(Service()->GetMessageRecord(row.session, row.message, record));
    EXPECT_EQ(record.bodyText, u"kept");
    EXPECT_TRUE(record.sessionId.IsEmpty());
  }
  ChatMessageInfo record;
  // Below the first index, far past the last one, and a valid looking index in an unknown session.
  // One record serves all three calls, so the empty message id at the end covers each of them.
  EXPECT_FALSE(Service()->GetMessageRecordByIndex(kAlex, -1, record, 0));
  EXPECT_FALSE(Service()->GetMessageRecordByIndex(kAlex, 100000, record, 1));
  EXPECT_FALSE(Service()->GetMessageRecordByIndex(u"nobody@sim.local", 0, record, 0));
  EXPECT_TRUE(record.messageId.IsEmpty());
}

TEST_F(ChatMessageRecordTest, ATextMessageCopiesEveryFieldItCarries) {
  ASSERT_NE(Service(), nullptr);
  const ChatMessageInfo r = Record(kDesignTeam, "r-text");
  EXPECT_EQ(r.sessionId, kDesignTeam);
  EXPECT_EQ(r.messageId, u"r-text");
  EXPECT_EQ(r.linkedId, u"r-text-linked");
  EXPECT_EQ(r.auxText, u"aux");
  EXPECT_EQ(r.auxTime, 99);
  EXPECT_EQ(r.sendTime, 1700001234) << "whole seconds since 1970";
  EXPECT_EQ(r.serverTime, 1700001240000000);
  EXPECT_EQ(r.threadTime, 4242);
  EXPECT_EQ(r.senderJid, u"bo@sim.local");
  // The message carries just the sender's JID; the name is not part of what AddData writes.
  EXPECT_EQ(r.senderName, u"Bo Chen");
  EXPECT_EQ(r.state, 2u);
  EXPECT_EQ(r.kind, 0u);
  EXPECT_EQ(r.bodyText, u"Agenda attached");
  EXPECT_EQ(r.scaledValue, 12) << "divided by 1000, rounded down";
  EXPECT_EQ(r.auxValue, 7u);
  EXPECT_EQ(r.auxValue2, 8u);
  EXPECT_EQ(r.isUsable, 1u);
  EXPECT_EQ(r.isOwn, 0u);
  EXPECT_EQ(r.isPinned, 0u);
  EXPECT_EQ(r.linkedCount, 3u) << "kind 0 asks the session for its linked id";
  // Marks {1, 0, 3, 4, 5} went in. B is 0, so C and D are read and become 1 each.
  EXPECT_EQ((std::vector<UINT>{r.markA, r.markB, r.markC, r.markD, r.markE}),
            (std::vector<UINT>{1, 0, 1, 1, 5}));
  ASSERT_EQ(r.textList.size(), 2u);
  EXPECT_EQ(r.textList[1], u"kim@sim.local");
  ASSERT_EQ(r.mentions.size(), 1u);
  EXPECT_EQ(r.mentions[0].jid, u"kim@sim.local");
  EXPECT_EQ(r.mentions[0].end, 6u);
  EXPECT_EQ(r.mentions[0].type, 1u);
  ASSERT_EQ(r.styleRanges.count(5), 1u);
  ASSERT_EQ(r.styleRanges.at(5).size(), 1u);
  EXPECT_EQ(r.styleRanges.at(5)[0].rangeEnd, 4);
  ASSERT_EQ(r.styles.size(), 2u);
  EXPECT_EQ(r.styles[0].start, 0u);
  EXPECT_EQ(r.styles[0].end, 3u);
  EXPECT_EQ(r.styles[0].styleKind, 4u);
  EXPECT_EQ(r.styles[0].styleValue, 10u);
  EXPECT_EQ(r.styles[0].textA, u"second") << "the backend keeps the two texts the other way";
  EXPECT_EQ(r.styles[0].textB, u"first");
  EXPECT_EQ(r.styles[1].textA, u"second2");

  const ChatMessageInfo marks = Record(kDesignTeam, "r-marks");
  EXPECT_EQ((std::vector<UINT>{marks.markA, marks.markB, marks.markC, marks.markD, marks.markE}),
            (std::vector<UINT>{0, 2, 0, 0, 0}))
      << "with mark B set, marks C and D read 0";
}

TEST_F(ChatMessageRecordTest, EachKindFillsWhatItShows) {
  ASSERT_NE(Service(), nullptr);
  const ChatMessageInfo picture = Record(kAlex, "r-picture");
  EXPECT_EQ(picture.kind, 5u);
  EXPECT_EQ(picture.bodyText, u"C:\\pics\\thumb.png") << "the preview, not the message text";
  EXPECT_EQ(picture.imagePath, u"C:\\pics\\full.png");
  EXPECT_EQ(picture.localState, 2u);
  EXPECT_EQ(picture.mediaState, 3u);

  const ChatMessageInfo bare = Record(kAlex, "r-picture-bare");
  EXPECT_TRUE(bare.bodyText.IsEmpty()) << "no preview: no text either";
  EXPECT_EQ(bare.imagePath, u"C:\\pics\\bare.png");

  const ChatMessageInfo voice = Record(kAlex, "r-voice");
  EXPECT_EQ(voice.voiceValue, 31u);
  EXPECT_EQ(voice.bodyText, u"C:\\voice\\clip.amr");
  EXPECT_EQ(voice.localState, 1u) << "voice keeps only whether the clip is on disk";

  const ChatMessageInfo file = Record(kAlex, "r-file");
  EXPECT_EQ(file.kind, 15u);
  EXPECT_EQ(file.filePath, u"C:\\files\\report.pdf");
  EXPECT_EQ(file.bodyText, u"report.pdf");
  EXPECT_EQ(file.fileNameValue, 6u);
  // Places 3, 1 and 4, counted from 0, of {2, 21, 22, 23, 24}.
  EXPECT_EQ(file.transferValueA, 23u);
  EXPECT_EQ(file.transferValueB, 21u);
  EXPECT_EQ(file.transferValueC, 24u);
  EXPECT_EQ(file.file.fileKind, 2u);
  EXPECT_EQ(file.file.fileTextA, u"file-a");
  EXPECT_FALSE(file.file.localPath.empty()) << "the messenger's path of the file";
  EXPECT_EQ(file.isOwn, 1u);
  EXPECT_EQ(file.fileDisplayState, 4u) << "the user's file with the transfer flag";

  const ChatMessageInfo gif = Record(kAlex, "r-gif");
  EXPECT_EQ(gif.gifId, u"gif-77");
  EXPECT_EQ(gif.bodyText, u"party");

  const ChatMessageInfo snippet = Record(kAlex, "r-snippet");
  EXPECT_EQ(snippet.bodyText, u"int main() {}");
  EXPECT_EQ(snippet.isSpecialKind, 0u);
  EXPECT_EQ(snippet.linkedCount, 0u) << "only kind 0 asks for the linked count";

  for (const char* id : {"r-special-88", "r-special-20", "r-special-82"}) {
    SCOPED_TRACE(id);
    const ChatMessageInfo special = Record(kAlex, id);
    // The first mark tells about the record's present kind, the second that a special kind was
    // ever read into it. In a new record they agree; the refill test shows them apart.
    EXPECT_EQ(special.isSpecialKind, 1u);
    EXPECT_EQ(special.specialKindSeen, 1u);
    EXPECT_FALSE(special.bodyText.IsEmpty());
  }
  const ChatMessageInfo call = Record(kAlex, "r-call");
  EXPECT_EQ(call.isSpecialKind, 0u);
  EXPECT_EQ(call.bodyText, u"call ended");
}

TEST_F(ChatMessageRecordTest, FileDisplayStatesFollowTheFirstRuleThatMatches) {
  ASSERT_NE(Service(), nullptr);
  int n = 0;
  for (const DisplayRow& row : DisplayRows()) {
    SCOPED_TRACE(row.name);
    // Counts as AddData does, so that the row and the message belong together. The counter must go
    // up once for each row, also if a check fails, which EXPECT allows.
    const ChatMessageInfo record = Record(kAlex, "fd-" + std::to_string(n++));
    EXPECT_EQ(record.isOwn, row.own ? 1u : 0u);
    EXPECT_EQ(record.file.fileKind, static_cast<UINT>(row.fileKind));
    EXPECT_EQ(record.fileDisplayState, row.expected);
  }
}

TEST_F(ChatMessageRecordTest, AnUnusableMessageBecomesATextPlaceholder) {
  ASSERT_NE(Service(), nullptr);
  const ChatMessageInfo r = Record(kDesignTeam, "r-unusable");
  EXPECT_EQ(r.isUsable, 0u);
  EXPECT_EQ(r.kind, 0u);
  EXPECT_EQ(r.bodyText, module_res::Text(module_res::kStringUnusableMessage));
  EXPECT_FALSE(r.bodyText.IsEmpty());
  // The message itself is in state 2; the placeholder has a state of its own.
  EXPECT_EQ(r.state, 3u);
  EXPECT_EQ(r.auxValue, 0u);
  // What was read before the test is there; what comes after is not.
  EXPECT_EQ(r.messageId, u"r-unusable");
  EXPECT_EQ(r.linkedId, u"r-unusable-linked");
  EXPECT_EQ(r.senderJid, u"ada.quill@sim.local");
  EXPECT_EQ(r.sendTime, 1700001000);
  ASSERT_EQ(r.textList.size(), 1u);
  EXPECT_EQ(r.isPinned, 0u) << "even though the session pins it";
  // The sender read above is the user's own JID, yet the fill ends before the sender is compared
  // with the user.
  EXPECT_EQ(r.isOwn, 0u);
  EXPECT_EQ(r.linkedCount, 0u);
  EXPECT_EQ(r.auxValue2, 0u);
  EXPECT_TRUE(r.styles.empty());
  EXPECT_TRUE(r.file.fileKind == 0 && r.filePath.IsEmpty());
  // Shows that the service does know of the pin, so the 0 in the record is not caused by missing
  // data.
  EXPECT_TRUE(Service()->IsPinnedMessage(kDesignTeam, u"r-unusable"));
}

TEST_F(ChatMessageRecordTest, FileNamesLoseTheRightToLeftMark) {
  ASSERT_NE(Service(), nullptr);
  EXPECT_EQ(Record(kAlex, "r-rtl").bodyText, u"invoicefdp.exe");
  EXPECT_TRUE(Record(kAlex, "r-ext").bodyText.IsEmpty()) << "nothing but the extension";
  EXPECT_TRUE(Record(kAlex, "r-mark-ext").bodyText.IsEmpty());
}

TEST_F(ChatMessageRecordTest, RefillingOneRecord) {
  ASSERT_NE(Service(), nullptr);
  ChatMessageInfo record;
  ASSERT_TRUE(Service()->GetMessageRecord(kDesignTeam, u"r-text", record));
  // The same call again on purpose: the two spans of the first fill stay and two more follow, so
  // styles[2] repeats styles[0] and styles[3] is the second span again, with kind 5. A caller that
  // wants a record without repeats has to start with a new one.
  ASSERT_TRUE(Service()->GetMessageRecord(kDesignTeam, u"r-text", record));
  ASSERT_EQ(record.styles.size(), 4u) << "the spans are appended";
  EXPECT_EQ(record.styles[2].textA, record.styles[0].textA);
  EXPECT_EQ(record.styles[3].styleKind, 5u);
  EXPECT_EQ(record.textList.size(), 2u) << "lists are copied whole, not appended";
  EXPECT_EQ(record.mentions.size(), 1u);

  // The special kinds' mark: set by 88 and 20, cleared by a later kind 0, remembered.
  ChatMessageInfo special;
  ASSERT_TRUE(Service()->GetMessageRecord(kAlex, u"r-special-88", special));
  ASSERT_TRUE(Service()->GetMessageRecord(kAlex, u"r-special-20", special));
  EXPECT_EQ(special.isSpecialKind, 1u);
  // A message of kind 0 clears the mark of the present kind but leaves specialKindSeen at 1, so a
  // record used again still tells that it once held a special kind.
  ASSERT_TRUE(Service()->GetMessageRecord(kAlex, u"m-1", special));
  EXPECT_EQ(special.kind, 0u);
  EXPECT_EQ(special.isSpecialKind, 0u);
  EXPECT_EQ(special.specialKindSeen, 1u);
}

TEST_F(ChatMessageRecordTest, TheUsersOwnMessagesAreToldWithoutCase) {
  ASSERT_NE(Service(), nullptr);
  EXPECT_EQ(Record(kAlex, "m-2").isOwn, 1u);
  EXPECT_EQ(Record(kAlex, "r-own-case").isOwn, 1u);
  EXPECT_EQ(Record(kAlex, "m-1").isOwn, 0u);
}

TEST_F(ChatMessageRecordTest, ByIndexFillsTheSameRecordAsById) {
  ASSERT_NE(Service(), nullptr);
  ChatMessageInfo byIndex;
  ASSERT_TRUE(Service()->GetMessageRecordByIndex(kAlex, 0, byIndex, 1));
  // Takes the id from the record found by index, so the test does not depend on which message
  // stands first, just on both lookups giving the same one.
  const ChatMessageInfo byId = Record(kAlex, pt::Utf16ToUtf8(byIndex.messageId.View()));
  EXPECT_EQ(byIndex.sessionId, kAlex);
  EXPECT_EQ(byIndex.bodyText, byId.bodyText);
  EXPECT_EQ(byIndex.serverTime, byId.serverTime);
}

}  // namespace
