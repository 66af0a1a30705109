// The one-line summary of a message on the running module: each kind's text, the files
// summary counted from the style items (each position once, the first file by position),
// the cases that give nothing (no message, a sender without an entry), names from other
// users kept as written, and the person entry the session service fills for it.

#include <gtest/gtest.h>

#include <string>

#include "chat/ChatRecordsFixture.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/MessageSummaryText.h"
#include "module/ResourceText.h"

namespace {

using module_res::Formatted;
using module_res::Text;

// These values are keys of the StyleRangeMap the tests build: file items sit under the first,
// picture items under either of the other two. Items under two different picture keys still add up
// to one picture count.
constexpr int64_t kFileKind = 0x2000000;
constexpr int64_t kPictureKind = 0x100000;
constexpr int64_t kOtherPictureKind = 0x20800000;

// Tests take a stored message through Record and change its kind, body or style items, so one
// message such as sum-1 can stand for many kinds. The stored part still matters: the summary comes
// out empty when the message id or the sender cannot be found, so a made-up record would not do.
class MessageSummaryTextTest : public pt::test::ChatRecordsFixture {
 protected:
  void AddData(Json::Value& root) override {
    Json::Value people(Json::arrayValue);
    // Appends one person with at most one name field. A null key leaves an entry with nothing but
    // its jid, which is how a person can be known and still have no display name.
    auto person = [&](const char* jid, const char* key, const char* value) {
      Json::Value b(Json::objectValue);
      b["jid"] = jid;
      if (key) b[key] = value;
      root["buddies"].append(b);
    };
    // A name from another user that looks like a format and like markup.
    person("eve@sim.local", "name", "%s <b>Eve</b> %d");
    // Each person has a single name field, so a display name that comes out can only have come
    // from that field.
    person("second@sim.local", "secondName", "Second Name");
    person("mail@sim.local", "email", "mail@example.com");
    person("bare@sim.local", nullptr, nullptr);
    AddMessage(root, "alex@sim.local", "sum-1", "alex@sim.local", "hello");
    AddMessage(root, "alex@sim.local", "snippet-1", "alex@sim.local")["fileName"] = "report.pdf";
    // The name holds a parent step, both kinds of slash and a double extension. The summary turns
    // each separator into a dash and drops the last extension only, which gives ..-sub-main.tar.
    AddMessage(root, "alex@sim.local", "snippet-2", "alex@sim.local")["fileName"] =
        "..\\sub/main.tar.gz";
    // With no fileName at all the snippet's summary is an empty pair of braces, not an empty text.
    AddMessage(root, "alex@sim.local", "snippet-3", "alex@sim.local");
  }

  // The record of a message of the data set, its kind and body set as the row says.
  ChatMessageInfo Record(const char16_t* id, UINT kind, const char16_t* body = u"") {
    ChatMessageInfo record;
    // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void. A
    // failed lookup is reported and the test goes on with the record as it is.
    EXPECT_TRUE(Service()->GetMessageRecord(kAlex, id, record));
    // Kind and body are set after the lookup, which fills the record and would otherwise write
    // over them.
    record.kind = kind;
    record.bodyText = body;
    return record;
  }

  // The position decides how items are counted and which file comes first; the name matters only
  // for the file that gets named.
  static MessageStyleItem Item(uint32_t position, const char16_t* name = u"") {
    MessageStyleItem item;
    item.rangeStart = position;
    item.rangeTextB = name;
    return item;
  }
};

TEST_F(MessageSummaryTextTest, EachKindHasItsText) {
  struct Row {
    const char* name;
    const char16_t* id;
    UINT kind;
    const char16_t* body;
    Vrel::CStringW expected;
  };
  // Resource texts are looked up and not spelled out, so the rows follow the string table. The
  // body "ignored" shows that a picture kind does not read its body, while kind 88 has no text of
  // its own and falls back to it.
  const Row rows[] = {
      {.name = "text", .id = u"sum-1", .kind = 0, .body = u"hello", .expected = u"hello"},
      {.name = "a file message's text",
       .id = u"sum-1",
       .kind = 10,
       .body = u"see file",
       .expected = u"see file"},
      {.name = "a picture",
       .id = u"sum-1",
       .kind = 1,
       .body = u"",
       .expected = Text(chat_res::kStringSummaryPicture)},
      {.name = "a PNG picture",
       .id = u"sum-1",
       .kind = 5,
       .body = u"",
       .expected = Text(chat_res::kStringSummaryPicture)},
      {.name = "a GIF picture",
       .id = u"sum-1",
       .kind = 6,
       .body = u"",
       .expected = Text(chat_res::kStringSummaryPicture)},
      {.name = "a GIF",
       .id = u"sum-1",
       .kind = 12,
       .body = u"ignored",
       .expected = Text(chat_res::kStringSummaryPicture)},
      {.name = "a bot card",
       .id = u"sum-1",
       .kind = 11,
       .body = u"",
       .expected = Text(chat_res::kStringSummaryCard)},
      {.name = "an app card",
       .id = u"sum-1",
       .kind = 14,
       .body = u"",
       .expected = Text(chat_res::kStringSummaryCard)},
      {.name = "a code snippet",
       .id = u"snippet-1",
       .kind = 13,
       .body = u"",
       .expected = u"{report}"},
      {.name = "a snippet name from outside is made valid first",
       .id = u"snippet-2",
       .kind = 13,
       .body = u"",
       .expected = u"{..-sub-main.tar}"},
      {.name = "a snippet without a file name",
       .id = u"snippet-3",
       .kind = 13,
       .body = u"",
       .expected = u"{}"},
      {.name = "another kind: the body",
       .id = u"sum-1",
       .kind = 88,
       .body = u"notice text",
       .expected = u"notice text"},
      {.name = "another kind without a body",
       .id = u"sum-1",
       .kind = 50,
       .body = u"",
       .expected = u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetMessageSummaryText(Record(row.id, row.kind, row.body)), row.expected);
  }

  // Kinds 7 and 2 share one text. Only the kind changes between the two checks, so the value 12
  // must reach the text both times.
  ChatMessageInfo voice = Record(u"sum-1", 7);
  voice.voiceValue = 12;
  EXPECT_EQ(GetMessageSummaryText(voice), Formatted(chat_res::kStringSummaryVoice, 12));
  voice.kind = 2;
  EXPECT_EQ(GetMessageSummaryText(voice), Formatted(chat_res::kStringSummaryVoice, 12));

  // The file name wins over the body while there is one; once it is cleared the body "fallback"
  // takes its place.
  ChatMessageInfo external = Record(u"sum-1", 15, u"fallback");
  external.file.fileName = u"budget.xlsx";
  EXPECT_EQ(GetMessageSummaryText(external), Vrel::CStringW(u"budget.xlsx"));
  external.file.fileName.clear();
  EXPECT_EQ(GetMessageSummaryText(external), Vrel::CStringW(u"fallback")) << "nothing: the body";

  // A text with files names its first file by the stored string as it is.
  ChatMessageInfo withFiles = Record(u"sum-1", 17);
  // With an empty body the whole stored path is shown. GetFilesSummaryText, given the same kind of
  // item, cuts the path down to its last part.
  withFiles.styleRanges[kFileKind] = {Item(4, u"C:\\in\\a.txt")};
  EXPECT_EQ(GetMessageSummaryText(withFiles), Vrel::CStringW(u"C:\\in\\a.txt"));
  // Once there is a body the file's name is no longer shown: the body, a space and the text for
  // one file follow one another.
  withFiles.bodyText = u"see";
  EXPECT_EQ(GetMessageSummaryText(withFiles), u"see " + Text(chat_res::kStringSummaryWithFile));
}

TEST_F(MessageSummaryTextTest, NothingForAMissingMessageOrASenderWithoutAnEntry) {
  // The kinds take different ways through the summary: text, picture, snippet, files and member
  // notice. The body is "hello" throughout, so an empty result cannot come from an empty body.
  for (UINT kind : {0u, 1u, 13u, 17u, 70u}) {
    SCOPED_TRACE(kind);
    ChatMessageInfo record = Record(u"sum-1", kind, u"hello");
    record.senderJid = u"stranger@sim.local";
    EXPECT_TRUE(GetMessageSummaryText(record).IsEmpty());
    // Fetched again to bring back the known sender, so that the message id is the only thing wrong
    // in the second check.
    record = Record(u"sum-1", kind, u"hello");
    record.messageId = u"no-such-message";
    EXPECT_TRUE(GetMessageSummaryText(record).IsEmpty());
  }
}

TEST_F(MessageSummaryTextTest, MemberNoticesShowTheNameAsWritten) {
  ChatMessageInfo record = Record(u"sum-1", 70);
  record.senderJid = u"eve@sim.local";
  // Used as a format, the name would have its %s and %d replaced; escaped, its angle brackets
  // would change. Either would break the exact match below.
  const Vrel::CStringW eve(u"%s <b>Eve</b> %d");
  EXPECT_EQ(GetMessageSummaryText(record), Formatted(chat_res::kStringSummaryMemberJoined, eve));
  EXPECT_NE(GetMessageSummaryText(record).Find(eve.GetString()), -1)
      << "an argument of the text, never its format, and no markup escaping";
  record.kind = 71;
  EXPECT_EQ(GetMessageSummaryText(record), Formatted(chat_res::kStringSummaryMemberLeft, eve));
  record.senderJid = kMyJid;
  EXPECT_EQ(GetMessageSummaryText(record),
            Formatted(chat_res::kStringSummaryMemberLeft, u"Ada Quill"));
}

TEST_F(MessageSummaryTextTest, FilesAndPicturesAreCountedByPosition) {
  using Styles = ns_kavo_messager::StyleRangeMap;
  struct Row {
    const char* name;
    const char16_t* body;
    Styles styles;
    Vrel::CStringW expected;
  };
  const Vrel::CStringW first(u"first.pdf");
  // Positions are counted, not items. Files at 9, 2 and 5 name the one at 2, first.pdf, and leave
  // 2 others. A file at 4 with pictures at 4 and 6 makes two positions, so 1 other is left beside
  // the named file. After a body no file is named, and one file among pictures is enough to pick
  // the files text with the full count, as in one file and two pictures giving 3.
  const Row rows[] = {
      {"nothing", u"", {}, u""},
      {"one picture", u"", {{kPictureKind, {Item(1)}}}, Text(chat_res::kStringSummaryPicture)},
      {"three pictures of two kinds",
       u"",
       {{kPictureKind, {Item(1), Item(2)}}, {kOtherPictureKind, {Item(3)}}},
       Formatted(chat_res::kStringSummaryPictures, 3)},
      {"one file: the file-name part of its path",
       u"",
       {{kFileKind, {Item(7, u"C:\\in\\first.pdf")}}},
       first},
      {"three files: the one at the smallest position",
       u"",
       {{kFileKind, {Item(9, u"C:\\z.txt"), Item(2, u"D:/x/first.pdf"), Item(5, u"y.txt")}}},
       Formatted(chat_res::kStringSummaryFilesFrom, first, 2)},
      {"one file and two pictures",
       u"",
       {{kFileKind, {Item(1, u"first.pdf")}}, {kPictureKind, {Item(2), Item(3)}}},
       Formatted(chat_res::kStringSummaryFilesFrom, first, 2)},
      {"two items at one position count once",
       u"",
       {{kPictureKind, {Item(4), Item(4)}}},
       Text(chat_res::kStringSummaryPicture)},
      {"a file and a picture at one position count once in all",
       u"",
       {{kFileKind, {Item(4, u"first.pdf")}}, {kPictureKind, {Item(4), Item(6)}}},
       Formatted(chat_res::kStringSummaryFilesFrom, first, 1)},
      {"other style kinds are not counted",
       u"",
       {{0x4, {Item(1)}}, {kFileKind, {Item(2, u"first.pdf")}}},
       first},
      {"text and one picture",
       u"see",
       {{kPictureKind, {Item(1)}}},
       u"see " + Text(chat_res::kStringSummaryWithPicture)},
      {"text and two pictures",
       u"see",
       {{kPictureKind, {Item(1), Item(2)}}},
       u"see " + Formatted(chat_res::kStringSummaryWithPictures, 2)},
      {"text and one file",
       u"see",
       {{kFileKind, {Item(1, u"a")}}},
       u"see " + Text(chat_res::kStringSummaryWithFile)},
      {"text and two files",
       u"see",
       {{kFileKind, {Item(1, u"a"), Item(2, u"b")}}},
       u"see " + Formatted(chat_res::kStringSummaryWithFiles, 2)},
      {"text, a file and two pictures",
       u"see",
       {{kFileKind, {Item(1, u"a")}}, {kPictureKind, {Item(2), Item(3)}}},
       u"see " + Formatted(chat_res::kStringSummaryWithFiles, 3)},
      {"text alone keeps its space", u"see", {}, u"see "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Called directly with body and styles, so no message or sender has to be found first.
    EXPECT_EQ(GetFilesSummaryText(row.body, row.styles), row.expected);
  }
}

TEST_F(MessageSummaryTextTest, ThePersonEntryOfTheSessionService) {
  struct Row {
    const char* name;
    const char16_t* jid;
    bool known;
    const char16_t* displayName;
  };
  const Row rows[] = {
      {"a screen name", u"alex@sim.local", true, u"Alex Rivera"},
      {"the second name", u"second@sim.local", true, u"Second Name"},
      {"the e-mail address", u"mail@sim.local", true, u"mail@example.com"},
      {"no name at all", u"bare@sim.local", true, u""},
      {"the user, in any letter case", u"ADA.Quill@sim.local", true, u"Ada Quill"},
      {"nobody", u"stranger@sim.local", false, u""},
      {"no id", u"", false, u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    tagBuddyItemData data;
    // Both fields start with values that no lookup would give. A lookup that fails without
    // touching its output would leave them standing, so the rows for unknown people check the
    // clearing too.
    data.displayName = u"stale";
    data.itemNumber = 5;
    EXPECT_EQ(Service()->GetBuddyItemData(row.jid, data), row.known);
    EXPECT_EQ(data.displayName, Vrel::CStringW(row.displayName));
    EXPECT_EQ(data.itemNumber, 0) << "cleared first";
  }
}

}  // namespace
