// The add-message handler turning records of the simulated messenger into the items that
// show them: the id index, the records that make no item, the notices and texts that stand
// in for files, cards and bot messages, and names from other users kept as written.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chat/ChatTestText.h"
#include "chat/ResourceIds.h"
#include "chat/SessionPagesFixture.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/FileTransferItemUI.h"
#include "chat/items/ImageMsgItemUI.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/bot/RobotMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"
#include "support/chat/MessageItemBaseTestApi.h"
#include "support/chat/SystemMsgItemTestApi.h"
#include "support/chat/TextMsgItemTestApi.h"
#include "support/chat/MessageItemHeaderTestApi.h"

namespace pt::test {
namespace {

// Runs single message records through the add-message handler and checks which row class comes
// out, what that row shows and whether the id lookup finds it afterwards. EditDataSet adds the
// JSON records below to the data set, and SetUp gives each test an empty list and a new handler. A
// test then fetches a record by session and id, sometimes changes its own copy, adds it and casts
// the result to the row class it expects. The list and the handler are one unit of state: an id
// that was added stays taken, so a test that needs the same message again clears both or changes
// the id.
constexpr WCHAR kAlex[] = u"alex@sim.local";
constexpr WCHAR kCurly[] = u"curly@sim.local";
constexpr WCHAR kPercy[] = u"percy@sim.local";

// Messages of every kind the handler tells apart, in alex's chat and in two chats whose
// peers have names that look like markup and like a format.
constexpr char kAddMessageData[] = R"json({
  "buddies": [
    {"jid": "curly@sim.local", "name": "{a x}y"},
    {"jid": "percy@sim.local", "name": "50% %s off"}
  ],
  "sessions": [{"id": "curly@sim.local"}, {"id": "percy@sim.local"}],
  "messages": [
    {"session": "alex@sim.local", "id": "a-text", "sender": "alex@sim.local",
     "body": "Morning!", "time": 1700001000000000},
    {"session": "alex@sim.local", "id": "a-own-text", "sender": "ada.quill@sim.local",
     "body": "On my way", "time": 1700001010000000},
    {"session": "alex@sim.local", "id": "a-files-only", "sender": "alex@sim.local", "kind": 17,
     "time": 1700001020000000,
     "styleRanges": {"1048576": [{"start": 0, "end": 1, "textB": "diagram.png"}]}},
    {"session": "alex@sim.local", "id": "a-files-words", "sender": "alex@sim.local", "kind": 17,
     "body": "The diagram", "time": 1700001025000000,
     "styleRanges": {"1048576": [{"start": 11, "end": 12, "textB": "diagram.png"}]}},
    {"session": "alex@sim.local", "id": "a-edited", "sender": "alex@sim.local",
     "body": "Morning, all!", "time": 1700001030000000, "auxTime": 1700001090000000},
    {"session": "alex@sim.local", "id": "a-file", "sender": "alex@sim.local", "kind": 10,
     "fileName": "report.pdf", "file": {"kind": 1, "name": "report.pdf"},
     "time": 1700001060000000},
    {"session": "alex@sim.local", "id": "a-own-file", "sender": "ada.quill@sim.local",
     "kind": 10, "fileName": "notes.txt", "file": {"kind": 1, "name": "notes.txt"},
     "time": 1700001120000000},
    {"session": "alex@sim.local", "id": "a-bot", "sender": "alex@sim.local", "kind": 11,
     "body": "<card><b>Build</b> {{status}}</card>", "time": 1700001180000000},
    {"session": "alex@sim.local", "id": "a-bot-text", "sender": "alex@sim.local", "kind": 11,
     "body": "<robot>PG1lc3NhZ2U+QWxsIHF1aWV0IHRvZGF5PC9tZXNzYWdlPg==</robot>",
     "time": 1700001181000000},
    {"session": "alex@sim.local", "id": "a-bot-card", "sender": "alex@sim.local", "kind": 11,
     "body": "<robot>PHRpdGxlPlN0YW5kdXA8L3RpdGxlPjxzdW1tYXJ5PlRvZGF5PC9zdW1tYXJ5Pg==</robot>",
     "time": 1700001182000000},
    {"session": "alex@sim.local", "id": "a-bot-bad", "sender": "alex@sim.local", "kind": 11,
     "body": "<robot>not base64 !</robot>", "time": 1700001183000000},
    {"session": "alex@sim.local", "id": "a-card", "sender": "alex@sim.local", "kind": 14,
     "body": "card", "time": 1700001240000000},
    {"session": "alex@sim.local", "id": "a-preview", "sender": "alex@sim.local", "kind": 16,
     "target": "a-text", "time": 1700001300000000},
    {"session": "alex@sim.local", "id": "a-image", "sender": "alex@sim.local", "kind": 1,
     "time": 1700001360000000},
    {"session": "alex@sim.local", "id": "a-members", "sender": "alex@sim.local", "kind": 71,
     "time": 1700001420000000},
    {"session": "alex@sim.local", "id": "a-mention", "sender": "alex@sim.local",
     "body": "@Ada @all look", "time": 1700001480000000,
     "mentions": [{"jid": "ada.quill@sim.local", "start": 0, "end": 4, "type": 0},
                  {"jid": "alex@sim.local.atall", "start": 5, "end": 9, "type": 0}]},
    {"session": "alex@sim.local", "id": "a-pending", "sender": "alex@sim.local",
     "body": "new kind", "unsupported": 1, "time": 1700001540000000},
    {"session": "curly@sim.local", "id": "c-joined", "sender": "curly@sim.local", "kind": 70,
     "time": 1700001600000000},
    {"session": "percy@sim.local", "id": "p-file", "sender": "percy@sim.local", "kind": 10,
     "fileName": "deal.pdf", "file": {"kind": 1, "name": "deal.pdf"},
     "time": 1700001660000000},
    {"session": "percy@sim.local", "id": "p-card", "sender": "percy@sim.local", "kind": 14,
     "body": "card", "time": 1700001720000000}
  ]
})json";

// Adds nothing to the interface and is held by value in the sink, which compiles only while the
// interface has no pure virtual method. If it gains one, this class must implement it.
class MenuSink : public IMessageContextMenuSink {};

// The view side of the handler: it offers a menu face and records what it is asked.
class RecordingAddMessageSink : public IAddMessageHandlerSink {
 public:
  // Hands out the address of the member below, so a test can compare a row's menu sink with
  // &sink.menu and prove that it came from here.
  IMessageContextMenuSink* GetContextMenuSink() override { return &menu; }
  // Puts no row in the list itself, so the row counts the tests expect are made up of what the
  // handler adds for the messages.
  bool InsertDateLine(int64_t day, DuiLib::CControlUI*) override {
    dateLines.push_back(day);
    return false;
  }
  void OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI*) override {
    removed.push_back(item);
  }

  MenuSink menu;
  std::vector<int64_t> dateLines;
  std::vector<CMessageItemBase*> removed;
};

class AddMessageHandlerTest : public SessionPagesFixture {
 protected:
  // Appends to the arrays the base data set filled instead of replacing them. People such as Alex
  // Rivera and Bo Chen are not among the buddies listed above, so the tests that expect their
  // names rely on the earlier entries staying.
  bool EditDataSet(Json::Value& root) override {
    SessionServiceFixture::EditDataSet(root);
    Json::Value data;
    std::istringstream in(kAddMessageData);
    std::string errors;
    // Text that does not parse makes the function return false before anything from it has been
    // added to root.
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &data, &errors)) return false;
    for (const char* key : {"buddies", "sessions", "messages"})
      for (const Json::Value& item : data[key]) root[key].append(item);
    return true;
  }
  void SetUp() override {
    SessionPagesFixture::SetUp();
    // A fatal assertion in the base SetUp ends only that function, not this one. Without this
    // check the list and the handler would be built on a half-made environment; with it both stay
    // null, which the resets in TearDown accept.
    if (HasFatalFailure()) return;
    list = std::make_unique<CListUIEx>();
    handler = std::make_unique<CAddMessageHandler>(&manager, nullptr, &sink);
  }
  void TearDown() override {
    // The handler goes before the list whose rows it looks up, and both go before the base fixture
    // takes down the environment they were used in.
    handler.reset();
    list.reset();
    SessionPagesFixture::TearDown();
  }

  // A record that is not found fails the test but does not stop it, and a default-made record is
  // returned. The result is the caller's own copy, so changing its id, time or state does not
  // alter what the next call returns.
  ChatMessageInfo Record(const WCHAR* sessionId, const WCHAR* messageId) {
    ChatMessageInfo record;
    EXPECT_TRUE(service->GetMessageRecord(sessionId, messageId, record));
    return record;
  }
  // Null stands for several outcomes: the id is already there, the time is unset, the message is
  // held back, or the record is an update without a row. That is why tests that expect null also
  // look at the row count, at FindItem or at the recorded calls.
  CMessageItemBase* Add(const ChatMessageInfo& record) {
    return handler->AddMessage(record, list.get(), false);
  }
  template <class T>
  T* ItemAt(int index) {
    // Gives null when the row at the index is of another class, so a null check after the call
    // also checks the row's type.
    return dynamic_cast<T*>(list->GetItemAt(index));
  }

  // Members are destroyed from the last to the first, so the handler and the list go before the
  // sink and the manager whose addresses the handler was given. Keep this order when adding
  // members.
  DuiLib::CPaintManagerUI manager;
  RecordingAddMessageSink sink;
  std::unique_ptr<CListUIEx> list;
  std::unique_ptr<CAddMessageHandler> handler;
};

// The second add with "a-text" and the one with "A-TEXT" both meet the first row, so one row
// stays, and a lookup in a third spelling returns that same row.
TEST_F(AddMessageHandlerTest, AnIdIsAddedOnceInAnyCaseAndAnEmptyIdEveryTime) {
  ChatMessageInfo record = Record(kAlex, u"a-text");
  CMessageItemBase* first = Add(record);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Add(record), nullptr);
  record.messageId = u"A-TEXT";
  EXPECT_EQ(Add(record), nullptr);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(handler->FindItem(kAlex, u"a-Text", list.get()), first);

  // An empty id is never treated as a repeat: two adds of the same record make two more rows, 1 +
  // 2 = 3.
  record.messageId.Empty();
  EXPECT_NE(Add(record), nullptr);
  EXPECT_NE(Add(record), nullptr);
  EXPECT_EQ(list->GetCount(), 3);
}

TEST_F(AddMessageHandlerTest, ANewRowRefreshesItsReactionBarByTheFirstOptionAndKeepsTheThird) {
  struct Options {
    const char* name;
    int reactionRefresh;
    int avatarRefresh;
    int kept;
  };
  for (const Options& row : {Options{"the defaults", 1, 1, 0}, Options{"all off", 0, 0, 0},
                             Options{"a flat list's", 0, 0, 1}, Options{"a thread's", 1, 1, 1}}) {
    SCOPED_TRACE(row.name);
    // Each pass adds "a-text" again. With the former list and handler the id would be taken and
    // Add would return null from the second pass on, so both are made anew, the handler being
    // dropped first.
    handler.reset();
    list = std::make_unique<CListUIEx>();
    handler = std::make_unique<CAddMessageHandler>(&manager, nullptr, &sink);
    handler->SetItemOptionA(row.reactionRefresh);
    handler->SetItemOptionB(row.avatarRefresh);
    handler->SetItemOptionC(row.kept);
    EXPECT_EQ(handler->GetItemOptionA(), row.reactionRefresh);
    auto* text = dynamic_cast<CTextMsgItemUI*>(Add(Record(kAlex, u"a-text")));
    ASSERT_NE(text, nullptr);
    // The reaction row must exist exactly when the first option is not zero: present for "the
    // defaults" and "a thread's", absent for the other two.
    EXPECT_EQ(MessageItemHeaderTestApi::GetReactionRow(*text) != nullptr, row.reactionRefresh != 0);
    EXPECT_EQ(MessageItemBaseTestApi::KeptItemOption(*text), row.kept);
    // The expected path is the same whatever the second option is: also with 0 the row must hold
    // the path that the service gives for the sender.
    Vrel::CStringW avatar;
    service->GetAvatarPathByJid(text->GetSenderJid().GetString(), avatar);
    EXPECT_EQ(MessageItemHeaderTestApi::GetAvatarPath(*text), avatar);
  }
}

TEST_F(AddMessageHandlerTest, AnEditedMessagesRowSaysItWasEditedAndWhen) {
  auto* edited = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(Add(Record(kAlex, u"a-edited")));
  auto* plain = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(Add(Record(kAlex, u"a-text")));
  ASSERT_NE(edited, nullptr);
  ASSERT_NE(plain, nullptr);
  // The record's auxTime is in microseconds and the row answers in seconds: 1700001090000000 /
  // 1000000 = 1700001090. The other message has no auxTime, which reads as -1 and not as 0.
  EXPECT_EQ(edited->GetEditedTime(), 1700001090);
  EXPECT_EQ(plain->GetEditedTime(), -1);
  // As the list does once it has a window.
  edited->DoInit();
  plain->DoInit();
  DuiLib::CControlUI* time = edited->FindSubControl(u"lb_msgtime");
  ASSERT_NE(time, nullptr);
  EXPECT_NE(std::u16string(time->GetText().GetData()).find(pt::test::Res(12593)),
            std::u16string::npos);
  // The tooltip is what separates the two rows here: it is filled for the edited message and must
  // stay empty for the one never edited.
  EXPECT_FALSE(time->GetToolTip().IsEmpty());
  DuiLib::CControlUI* plainTime = plain->FindSubControl(u"lb_msgtime");
  ASSERT_NE(plainTime, nullptr);
  EXPECT_TRUE(plainTime->GetToolTip().IsEmpty());
}

// The user's own rows are headed "Me", while their avatar shows the user: the initials of the
// user's name, never of the label.
TEST_F(AddMessageHandlerTest, TheUsersOwnRowsShowTheUsersOwnAvatar) {
  struct Case {
    const char* name;
    const WCHAR* messageId;
    std::u16string sender;
    const char16_t* initials;
  };
  const Case cases[] = {
      {"the user's own", u"a-own-text", Res(chat_res::kStringSenderSelf), u"AQ"},
      {"alex's", u"a-text", u"Alex Rivera", u"AR"},
  };
  // A list in a window: its rows bind their controls as they are inserted.
  list->SetManager(&manager, nullptr, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* row = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(Add(Record(kAlex, c.messageId)));
    ASSERT_NE(row, nullptr);
    DuiLib::CControlUI* name = row->FindSubControl(u"lb_sendername");
    DuiLib::CControlUI* control = row->FindSubControl(u"avatar");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(control, nullptr);
    // GetInterface returns an untyped pointer, so the cast is right only because the name asked
    // for is the one that CNewAvatarUI answers to. A control of another class gives null, which
    // the next line catches.
    auto* avatar = static_cast<Skarn::CNewAvatarUI*>(control->GetInterface(u"NewAvatar"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(std::u16string(name->GetText().GetData()), c.sender);
    EXPECT_EQ(std::u16string(avatar->GetInitials().GetData()), c.initials);
  }
}

// Attachments that no tile can show yet are named in the bubble by the message's summary;
// a message with words shows its words.
TEST_F(AddMessageHandlerTest, AttachmentsWithoutWordsShowNoTextBubble) {
  // Both messages carry one attachment range. In the first it covers 0 to 1 and there is no body;
  // in the second it starts at 11, just past the 11 characters of "The diagram". For the picture
  // alone the body control must still be found, but hidden and with empty text.
  struct Case {
    const char* name;
    const WCHAR* messageId;
    bool visible;
    std::u16string shown;
  };
  const Case cases[] = {
      {"a picture alone", u"a-files-only", false, u""},
      {"a picture with words", u"a-files-words", true, u"The diagram"},
  };
  // Must come before the first Add, since the rows bind their controls on insertion and the test
  // then looks up "edit_msg" by name.
  list->SetManager(&manager, nullptr, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* row = dynamic_cast<CTextMsgItemUI*>(Add(Record(kAlex, c.messageId)));
    ASSERT_NE(row, nullptr);
    DuiLib::CControlUI* body = row->FindSubControl(u"edit_msg");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->IsVisible(), c.visible);
    EXPECT_EQ(std::u16string(body->GetText().GetData()), c.shown);
  }
}

// Both 0 and -1 count as unset. Besides the null result, the list must stay empty and the lookup
// must find nothing.
TEST_F(AddMessageHandlerTest, AnUnsetTimeAddsNothingAndLeavesTheIdFree) {
  for (int64_t time : {int64_t{0}, int64_t{-1}}) {
    SCOPED_TRACE(time);
    ChatMessageInfo record = Record(kAlex, u"a-text");
    record.sendTime = time;
    EXPECT_EQ(Add(record), nullptr);
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(handler->FindItem(kAlex, u"a-text", list.get()), nullptr);
  }
  // The same id with its real time is accepted now, which shows that the two refused adds did not
  // reserve it.
  EXPECT_NE(Add(Record(kAlex, u"a-text")), nullptr);
}

TEST_F(AddMessageHandlerTest, AMessageTheClientCannotShowYetIsHeldByTheChatManager) {
  EXPECT_EQ(Add(Record(kAlex, u"a-pending")), nullptr);
  EXPECT_EQ(list->GetCount(), 0);
  // The whole list of calls is compared, so exactly one request is allowed. It names the session
  // and the send time in microseconds, not the message id.
  EXPECT_EQ(Host().App().Unsupported().Calls().Lines(),
            (std::vector<std::string>{"RequestResolve(alex@sim.local,1700001540000000)"}));

  // A thread's comment list shows it as it is.
  handler->SetCommentListMode(true);
  // The id can be added now because holding the message back did not mark it as present.
  EXPECT_NE(Add(Record(kAlex, u"a-pending")), nullptr);
}

TEST_F(AddMessageHandlerTest, AnotherUsersFileWhileFilesAreHeldBackShowsTheNoticeText) {
  Host().Script().SetFileMode(2);
  Host().Script().SetFileSharingBlocked(1);
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* id;
    const char16_t* sender;  // null: the user's own file, shown as a file
  };
  // A null sender marks the row where the file itself is expected; the other two expect a text row
  // with the notice. The "50% %s off" name would come out changed if it were ever used as a
  // format.
  const Row rows[] = {
      {"another's file", kAlex, u"a-file", u"Alex Rivera"},
      {"a name with format marks is an argument", kPercy, u"p-file", u"50% %s off"},
      {"the user's own file", kAlex, u"a-own-file", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CMessageItemBase* item = Add(Record(row.session, row.id));
    ASSERT_NE(item, nullptr);
    if (!row.sender) {
      EXPECT_NE(dynamic_cast<CFileTransferItemUI*>(item), nullptr);
      continue;
    }
    auto* text = dynamic_cast<CTextMsgItemUI*>(item);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetBodyText(),
              module_res::Formatted(chat_res::kStringFileReceiveRestricted, row.sender));
    // The comparison above builds its expected text with a formatting helper, so a name garbled in
    // the same way on both sides would pass it. Looking for the raw name closes that gap.
    EXPECT_NE(text->GetBodyText().Find(row.sender), -1);
    EXPECT_FALSE(TextMsgItemTestApi::AreMenusEnabled(*text));
  }

  // While sharing is not blocked the file itself is shown.
  Host().Script().SetFileSharingBlocked(0);
  ChatMessageInfo record = Record(kAlex, u"a-file");
  // The id "a-file" already belongs to the notice row, so the copy needs another one or Add would
  // return null. Only the sharing flag was set back; the file mode is still 2.
  record.messageId = u"a-file-again";
  EXPECT_NE(dynamic_cast<CFileTransferItemUI*>(Add(record)), nullptr);
}

TEST_F(AddMessageHandlerTest, ABotMessageShowsItsMarkupAsPlainText) {
  CMessageItemBase* item = Add(Record(kAlex, u"a-bot"));
  auto* text = dynamic_cast<CTextMsgItemUI*>(item);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetBodyText(), u"<card><b>Build</b> {{status}}</card>");
  // The record came with kind 11, but the row's copy says 0, that of a plain text. The id is kept,
  // so the lookup finds the row and a second add is refused.
  EXPECT_EQ(text->GetMessageRecord().kind, 0u);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(handler->FindItem(kAlex, u"a-bot", list.get()), item);
  EXPECT_EQ(Add(Record(kAlex, u"a-bot")), nullptr);
}

TEST_F(AddMessageHandlerTest, ABotTextShowsItsDecodedTextAndOtherBotBodiesShowAsTheyCame) {
  struct Case {
    const WCHAR* id;
    const WCHAR* shown;
  };
  // The first body decodes and shows only its text. The second does not, so it is shown whole,
  // with its robot tags, instead of being dropped or left blank.
  const Case cases[] = {
      {u"a-bot-text", u"All quiet today"},
      {u"a-bot-bad", u"<robot>not base64 !</robot>"},
  };
  // A card is a card row, its sections in their labels.
  auto* card = dynamic_cast<CRobotMsgItemUI*>(Add(Record(kAlex, u"a-bot-card")));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->GetRobotCardText(u"title"), u"Standup");
  EXPECT_EQ(card->GetRobotCardText(u"summary"), u"Today");
  EXPECT_EQ(handler->FindItem(kAlex, u"a-bot-card", list.get()), card);
  for (const Case& c : cases) {
    auto* text = dynamic_cast<CTextMsgItemUI*>(Add(Record(kAlex, c.id)));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetBodyText(), c.shown);
    EXPECT_EQ(text->GetMessageRecord().kind, 0u);
    EXPECT_EQ(handler->FindItem(kAlex, c.id, list.get()), text);
  }
}

TEST_F(AddMessageHandlerTest, AnUnsupportedCardShowsTheUpgradeTextWithTheSendersName) {
  EXPECT_NE(dynamic_cast<CAppTemplateMsgItemUI*>(Add(Record(kAlex, u"a-card"))), nullptr);

  // Frees "a-card", which the template row above has taken, so that the same message can be added
  // again as an unsupported card.
  handler->RemoveAll(list.get());
  Host().Script().SetCardUnsupported(kAlex, u"a-card", 1);
  Host().Script().SetCardUnsupported(kPercy, u"p-card", 1);
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* id;
    const char16_t* sender;
  };
  const Row rows[] = {
      {"alex's card", kAlex, u"a-card", u"Alex Rivera"},
      {"a name with format marks", kPercy, u"p-card", u"50% %s off"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto* text = dynamic_cast<CTextMsgItemUI*>(Add(Record(row.session, row.id)));
    ASSERT_NE(text, nullptr);
    Vrel::CStringW expected;
    // The name goes in as an argument, not as part of the format, so the "%s" inside "50% %s off"
    // must come out as written.
    expected.Format(chat_res::kFormatUnsupportedCard, row.sender);
    EXPECT_EQ(text->GetBodyText(), expected);
    EXPECT_EQ(handler->FindItem(row.session, row.id, list.get()), text);
  }
  // Two text rows and nothing else: the template row from the start of the test went with
  // RemoveAll.
  EXPECT_EQ(list->GetCount(), 2);
}

// What the update does to its target's previews is the preview tests' (a chat's list).
TEST_F(AddMessageHandlerTest, ALinkPreviewUpdateAddsNoRowOfItsOwn) {
  auto* target = dynamic_cast<CTextMsgItemUI*>(Add(Record(kAlex, u"a-text")));
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(Add(Record(kAlex, u"a-preview")), nullptr);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(handler->FindItem(kAlex, u"a-preview", list.get()), nullptr);

  // Marking the update as an unsupported card must not turn it into a row with the upgrade text:
  // the result is still null and the count still 1.
  Host().Script().SetCardUnsupported(kAlex, u"a-preview", 1);
  EXPECT_EQ(Add(Record(kAlex, u"a-preview")), nullptr);
  EXPECT_EQ(list->GetCount(), 1);
}

TEST_F(AddMessageHandlerTest, APlaceholderPictureOfAnotherUserIsTextUntilItsStateIsSeven) {
  ChatMessageInfo record = Record(kAlex, u"a-image");
  EXPECT_NE(dynamic_cast<CImageMsgItemUI*>(Add(record)), nullptr);

  // Three adds show that flag and state decide together. Without the flag the record is a picture,
  // with flag 1 and its loaded state it is a text of content kind 3, and with flag 1 and state 7
  // it is a picture again. Each changed copy gets a new id because the former one is taken.
  record.placeholderFlag = 1;
  record.messageId = u"a-image-placeholder";
  auto* text = dynamic_cast<CTextMsgItemUI*>(Add(record));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetContentKind(), 3);
  EXPECT_EQ(MessageItemBaseTestApi::GetPlaceholderFlag(*text), 1u);

  record.state = 7;
  record.messageId = u"a-image-ready";
  EXPECT_NE(dynamic_cast<CImageMsgItemUI*>(Add(record)), nullptr);
}

TEST_F(AddMessageHandlerTest, MemberNoticesQuoteTheSendersNameAsWritten) {
  // One record of kind 71 makes two rows, the "left" notice first and the "removed" notice after
  // it. Add returns the last one, so a caller that needs the first must read it from the list.
  CMessageItemBase* second = Add(Record(kAlex, u"a-members"));
  ASSERT_EQ(list->GetCount(), 2);
  auto* left = ItemAt<CSystemMsgItemUI>(0);
  auto* removed = ItemAt<CSystemMsgItemUI>(1);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(second, removed);
  EXPECT_EQ(left->GetMessageText(),
            module_res::Formatted(chat_res::kStringSummaryMemberLeft, u"Alex Rivera"));
  EXPECT_EQ(removed->GetMessageText(),
            module_res::Formatted(chat_res::kStringSummaryMemberRemoved, u"Alex Rivera"));
  EXPECT_EQ(SystemMsgItemTestApi::GetStyleKind(*removed), 1);

  // A notice shows markup: a name that looks like markup is escaped, so it reads as written.
  auto* joined = dynamic_cast<CSystemMsgItemUI*>(Add(Record(kCurly, u"c-joined")));
  ASSERT_NE(joined, nullptr);
  // The notice's text is markup, so it is turned into plain text before the comparison. Unescaped,
  // the braces in "{a x}y" would be taken for markup and part of the name would be lost.
  const Vrel::CStringW shown(
      DuiLib::CRenderEngine::GetHtmlPlainText(joined->GetMessageText()).GetData());
  EXPECT_EQ(shown, module_res::Formatted(chat_res::kStringSummaryMemberJoined, u"{a x}y"));
}

TEST_F(AddMessageHandlerTest, MentionTextsNameEachPersonAndEveryone) {
  // Starts with an entry so that the test also proves the output is replaced, not appended to.
  std::vector<Vrel::CStringW> texts = {u"stale"};
  // Four ids give two texts. The first is a known person; the second ends in the everyone mark,
  // matched in any case; the third is unknown and gives nothing. The fourth has ".atall" before
  // the @ and not at the end, so it does not count as everyone and gives nothing either.
  handler->BuildMentionTexts(
      {u"bo@sim.local", u"team@groups.sim.local.ATALL", u"nobody@sim.local", u"x.atall@sim.local"},
      texts);
  EXPECT_EQ(texts, (std::vector<Vrel::CStringW>{u"@Bo Chen", u"@all"}));

  // A mention of the user is one of the body's mentioned people, named by the user's name.
  auto* text = dynamic_cast<CTextMsgItemUI*>(Add(Record(kAlex, u"a-mention")));
  ASSERT_NE(text, nullptr);
  // The body says "@Ada", but the mention text is built from the person's full name, so "@Ada
  // Quill" is expected and not the words of the body.
  EXPECT_EQ(TextMsgItemTestApi::GetMentionTexts(*text),
            (std::vector<Vrel::CStringW>{u"@Ada Quill", u"@all"}));
  const std::vector<Vrel::CStringW> jids = TextMsgItemTestApi::GetMentionedJids(*text);
  EXPECT_NE(std::find(jids.begin(), jids.end(), GetChatSessionService()->GetMyJid()), jids.end());
  EXPECT_EQ(text->GetContextMenuSink(), &sink.menu);
  EXPECT_EQ(text->GetSenderName(), u"Alex Rivera");
}

}  // namespace
}  // namespace pt::test
