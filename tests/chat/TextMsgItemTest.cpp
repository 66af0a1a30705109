// Text message rows on the running module, built by the item builder from the simulated
// messenger's records into an extended list: the look each message state gives, when a row
// may be edited and merged, the pinned bubble, the body's emoji, styles and links, the copy
// key, decrypting and the details request, and ranges from the wire that lie outside the
// text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chat/ChatRecordsFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "chat/services/ChatDataManager.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/ListUI.h"
#include "duilib/RichEditOle.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/TextMsgItemTestApi.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Win32.h"

namespace {

using MenuSinkDouble = TextRowMenuSinkDouble;

// Feeds stored or altered message records through the row handler and checks the resulting text
// rows through their public state, their named controls and a test access class. No window is
// opened by the fixture: the list is attached to a bare paint manager, and the copy test alone
// gives it a window. Record fetches a message, a test may then change its state or flags, and Add
// builds the row from it, so a field meant to shape the row has to be set before Add.
// Notifications are recorded by a listener, menus by a double installed on the row, and pinning is
// set on the simulated session.
constexpr const char* kMe = "ada.quill@sim.local";
constexpr const char* kAlexJid = "alex@sim.local";

// Hands out no menu sink, so a test that expects a menu has to install its own on the row. It also
// answers that no date line was inserted, which leaves the list with message rows alone.
class RowsSink : public IAddMessageHandlerSink {
 public:
  IMessageContextMenuSink* GetContextMenuSink() override { return nullptr; }
  bool InsertDateLine(int64_t, DuiLib::CControlUI*) override { return false; }
  void OnItemRemoved(CMessageItemBase*, DuiLib::CControlUI*) override {}
};

// Hubs 163 and 331 as the row sends them, their texts copied while they are alive.
class DecryptHubs : public INotifcationHandler {
 public:
  // One object listens to both ids, so OnNotify has to tell them apart before it casts, since the
  // two carry different types in the same parameters.
  DecryptHubs() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyMessageCountsChanged, this);
    CNotificationCenter::GetInstance()->AddHandler(kNotifyListMessageChanged, this);
  }
  // One call drops the registrations made under both ids. It has to happen before the object dies,
  // because the centre was given a bare pointer to it.
  ~DecryptHubs() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    if (id == kNotifyMessageCountsChanged) {
      counts.push_back({reinterpret_cast<const WCHAR*>(value1),
                        reinterpret_cast<const tagStringIntRecord*>(value2)->text.GetString()});
    } else if (id == kNotifyListMessageChanged) {
      const auto* record = reinterpret_cast<const ChatMessageInfo*>(value1);
      changed.push_back({record->sessionId.GetString(), record->state});
    }
  }
  std::vector<std::pair<std::u16string, std::u16string>> counts;
  std::vector<std::pair<std::u16string, UINT>> changed;
};

// Gives an empty string when the clipboard cannot be opened or holds no Unicode text, so either
// case shows up as a mismatch in the caller's comparison. The handle from GetClipboardData stays
// the clipboard's and is not freed here.
std::u16string ClipboardText() {
  std::u16string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const WCHAR*>(GlobalLock(data))) text = chars;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// The owner window matters: EmptyClipboard passes ownership to the window that opened the
// clipboard, and SetClipboardData fails after an open with no window. If the clipboard cannot be
// opened, nothing is written.
void SetClipboardText(HWND owner, const std::u16string& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  // The clipboard takes movable global memory, and the text needs its closing null: "before" has 6
  // units, so 7 units or 14 bytes are allocated.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
  auto* chars = static_cast<WCHAR*>(GlobalLock(memory));
  std::copy(text.begin(), text.end(), chars);
  chars[text.size()] = 0;
  GlobalUnlock(memory);
  // From here the system owns the block once the call succeeds, which is why it is not freed.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

class TextMsgItemTest : public pt::test::ChatRecordsFixture {
 protected:
  // Times are in microseconds and most lie 100 seconds apart. That is close enough for t-follow,
  // from the same sender as t-plain, to merge with it, and the merge test relies on this.
  void AddData(Json::Value& root) override {
    // Its key arrives when asked for again; the others' keys stay missing.
    AddMessage(root, kAlexJid, "t-plain", kAlexJid, "Morning!", 1700001000000000)["retryDecrypt"] =
        0;
    AddMessage(root, kAlexJid, "t-follow", kAlexJid, "Still there?", 1700001100000000);
    AddMessage(root, kAlexJid, "t-mine", kMe, "On my way", 1700001200000000);
    Json::Value& bold =
        AddMessage(root, kAlexJid, "t-bold", kAlexJid, "make it bold now", 1700001300000000);
    bold["allowsRichText"] = true;
    // Bold over "it bold" (inclusive ends), mask 1.
    bold["styleRanges"]["1"].append(StyleRange(5, 11));
    Json::Value& link = AddMessage(root, kAlexJid, "t-link", kAlexJid,
                                   "see https://example.com/a for it", 1700001400000000);
    link["allowsRichText"] = true;
    // The body is the same as that of t-link, so the rich text flag is what differs between the
    // two rows the link test compares.
    Json::Value& plainLink = AddMessage(root, kAlexJid, "t-nolinks", kAlexJid,
                                        "see https://example.com/a for it", 1700001500000000);
    plainLink["allowsRichText"] = false;
    // The text has five units, positions 0 to 4, and each range here runs past them. The first
    // style range starts inside and ends at the largest 32-bit value, where adding one would
    // overflow; the second lies wholly outside, as does the span, and the mention starts at 3 and
    // ends at 900.
    Json::Value& wild = AddMessage(root, kAlexJid, "t-wild", kAlexJid, "short", 1700001600000000);
    wild["allowsRichText"] = true;
    wild["styleRanges"]["1"].append(StyleRange(2, 2147483647));
    wild["styleRanges"]["2"].append(StyleRange(40, 60));
    Json::Value mention(Json::objectValue);
    mention["jid"] = kMe;
    mention["start"] = 3;
    mention["end"] = 900;
    mention["type"] = 0;
    wild["mentions"].append(mention);
    wild["spans"].append(TextRowSpanJson(50, 70, 2, 1));
    // Another client's ranges: a start of -1, a start after its end and an end beyond the
    // text, beside one bold and one italic range that fit.
    Json::Value& bad =
        AddMessage(root, kAlexJid, "t-bad-ranges", kAlexJid, "keep every word", 1700001650000000);
    // In "keep every word" the last unit is at position 14. Ends are inclusive, so 5 to 9 is
    // "every" and 0 to 3 is "keep", while 11 to 15 is one too long even though it looks like the
    // end of "word".
    bad["allowsRichText"] = true;
    bad["styleRanges"]["1"].append(StyleRange(-1, 3));
    bad["styleRanges"]["1"].append(StyleRange(9, 3));
    bad["styleRanges"]["1"].append(StyleRange(5, 9));
    bad["styleRanges"]["1"].append(StyleRange(11, 15));
    bad["styleRanges"]["2"].append(StyleRange(0, 3));
    // A body far longer than ordinary messages, to show that it reaches the edit without being
    // cut.
    AddMessage(root, kAlexJid, "t-digits", kAlexJid, std::string(100000, '7').c_str(),
               1700001700000000)["allowsRichText"] = true;
    Json::Value& alone =
        AddMessage(root, kAlexJid, "t-emoji-only", kAlexJid, "\xF4\x80\x80\x93", 1700001800000000);
    alone["spans"].append(EmojiSpan(0, 19));
    // "Great " fills positions 0 to 5, so the emoji's span starts at 6 and ends before 8.
    Json::Value& inline_ = AddMessage(root, kAlexJid, "t-emoji-text", kAlexJid,
                                      "Great \xF4\x80\x80\x90 work", 1700001900000000);
    inline_["spans"].append(EmojiSpan(6, 16));
    // Lets encrypted messages be edited by default; the fixture derived from this one switches it
    // off after calling this method.
    root["messenger"]["editEncrypted"] = true;
    // Rows find their backend message by its secondary id.
    for (Json::Value& message : root["messages"])
      if (message["linkedId"].isNull()) message["linkedId"] = message["id"].asString() + "-s";
  }
  // A built-in emoji's span: two units at the start, its position in the set.
  static Json::Value EmojiSpan(int start, int position) {
    return TextRowSpanJson(start, start + 2, 0, position);
  }
  // The end is wider than the start so that a test can pass any value the wire might hold, up to
  // the 32-bit limit and beyond, without narrowing it on the way.
  static Json::Value StyleRange(int start, Json::Int64 end) {
    Json::Value range(Json::objectValue);
    range["start"] = start;
    range["end"] = end;
    return range;
  }
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    list = new CListUIEx;
    // The paint manager takes over the list as its root, so the fixture keeps a plain pointer and
    // does not delete it.
    pm.AttachDialog(list);
    handler = std::make_unique<CAddMessageHandler>(&pm, nullptr, &sink);
  }
  // The handler was built on the paint manager and the sink, and works with the module the base
  // fixture runs, so it is released while all three still stand.
  void TearDown() override {
    handler.reset();
    ChatRecordsFixture::TearDown();
  }
  // Gives the test a record of its own to alter before the row is built. An id that is not stored
  // fails the test but still returns an empty record.
  ChatMessageInfo Record(const char16_t* id) {
    ChatMessageInfo record;
    EXPECT_TRUE(Service()->GetMessageRecord(kAlex, id, record));
    return record;
  }
  // The cast gives null when the handler builds some other kind of row or none, so tests assert on
  // the result before they use it.
  CTextMsgItemUI* Add(const ChatMessageInfo& record) {
    return dynamic_cast<CTextMsgItemUI*>(handler->AddMessage(record, list, false));
  }
  CTextMsgItemUI* Add(const char16_t* id) { return Add(Record(id)); }
  // The marker text keeps a missing row or edit apart from a body that is really empty.
  static std::u16string BodyOf(CTextMsgItemUI* row) {
    return row && row->GetBodyEdit() ? std::u16string(row->GetBodyEdit()->GetText().GetData())
                                     : u"<none>";
  }
  // A control that does not exist counts as not shown, so a false result alone does not prove that
  // the row has the control.
  static bool Shown(CTextMsgItemUI* row, const char16_t* name) {
    DuiLib::CControlUI* control = row->FindSubControl(name);
    return control && control->IsVisible();
  }

  // The service hands out its general session type; the cast reaches the simulated one, whose
  // pinned field the pin test writes directly.
  sim::SimSession* Session() {
    return dynamic_cast<sim::SimSession*>(Service()->GetSession(kAlex, 0));
  }
  // Ctrl held on the keyboard, as the thread's key state sees it when the key arrives.
  void HoldCtrl(bool down) {
    keybd_event(VK_CONTROL, 0, down ? 0 : KEYEVENTF_KEYUP, 0);
    Pump();
  }

  // The UTF-16 form of the address for the service calls; the JSON records take the UTF-8 one.
  static constexpr const char16_t* kAlex = u"alex@sim.local";
  DuiLib::CPaintManagerUI pm;
  CListUIEx* list = nullptr;  // owned by pm
  RowsSink sink;
  std::unique_ptr<CAddMessageHandler> handler;
};

TEST_F(TextMsgItemTest, EachMessageStateGivesItsTypeNoticeColourButtonAndBubble) {
  const std::u16string unreadable(module_res::Text(chat_res::kStringEncryptedUnreadable).View());
  const std::u16string failed(module_res::Text(chat_res::kStringDecryptFailed).View());
  const std::u16string update(module_res::Text(chat_res::kStringEncryptedNeedsUpdate).View());
  const std::u16string mine = u"On my way", theirs = u"Morning!";
  // A marker in the table, not a colour that is compared. For such rows the test asks only that
  // the text is not in the grey of the unreadable notice.
  constexpr COLORREF kKept = 1;  // the edit's own text colour
  // Each case starts from ownership, the encrypted flag and the state number, and the state means
  // nothing without the other two. State 0 with the flag set shows the user's own text as type 13,
  // but the unreadable notice as type 2 for a received message; state 8 gives a red notice when
  // encrypted and is ignored on a plain received message.
  struct Case {
    bool own;
    bool encrypted;
    UINT state;
    int type;
    std::u16string text;
    COLORREF colour;
    bool button;
    // The row with the resend button, which appears for a send that failed. It is separate from
    // the decrypt button above, and no case shows both.
    bool failedRow;
  };
  const Case cases[] = {
      {.own = true,
       .encrypted = true,
       .state = 7,
       .type = 11,
       .text = mine,
       .colour = kKept,
       .button = false,
       .failedRow = false},
      {.own = true,
       .encrypted = true,
       .state = 8,
       .type = 14,
       .text = failed,
       .colour = text_row::kRedText,
       .button = true,
       .failedRow = false},
      {.own = true,
       .encrypted = false,
       .state = 9,
       .type = 14,
       .text = mine,
       .colour = text_row::kRedText,
       .button = true,
       .failedRow = false},
      {.own = true,
       .encrypted = false,
       .state = 4,
       .type = 10,
       .text = mine,
       .colour = kKept,
       .button = false,
       .failedRow = true},
      {.own = true,
       .encrypted = true,
       .state = 12,
       .type = 10,
       .text = mine,
       .colour = kKept,
       .button = false,
       .failedRow = true},
      {.own = true,
       .encrypted = true,
       .state = 11,
       .type = 15,
       .text = update,
       .colour = kKept,
       .button = true,
       .failedRow = false},
      {.own = true,
       .encrypted = false,
       .state = 13,
       .type = 16,
       .text = mine,
       .colour = kKept,
       .button = true,
       .failedRow = false},
      {.own = true,
       .encrypted = true,
       .state = 3,
       .type = 12,
       .text = unreadable,
       .colour = text_row::kGreyText,
       .button = false,
       .failedRow = false},
      {.own = true,
       .encrypted = true,
       .state = 0,
       .type = 13,
       .text = mine,
       .colour = kKept,
       .button = false,
       .failedRow = false},
      {.own = true,
       .encrypted = false,
       .state = 0,
       .type = 9,
       .text = mine,
       .colour = kKept,
       .button = false,
       .failedRow = false},
      {.own = false,
       .encrypted = false,
       .state = 8,
       .type = 0,
       .text = theirs,
       .colour = kKept,
       .button = false,
       .failedRow = false},
      {.own = false,
       .encrypted = true,
       .state = 7,
       .type = 1,
       .text = theirs,
       .colour = kKept,
       .button = false,
       .failedRow = false},
      {.own = false,
       .encrypted = true,
       .state = 9,
       .type = 6,
       .text = failed,
       .colour = text_row::kRedText,
       .button = false,
       .failedRow = false},
      {.own = false,
       .encrypted = true,
       .state = 11,
       .type = 4,
       .text = update,
       .colour = kKept,
       .button = true,
       .failedRow = false},
      {.own = false,
       .encrypted = true,
       .state = 8,
       .type = 3,
       .text = failed,
       .colour = text_row::kRedText,
       .button = true,
       .failedRow = false},
      {.own = false,
       .encrypted = true,
       .state = 13,
       .type = 5,
       .text = update,
       .colour = kKept,
       .button = true,
       .failedRow = false},
      {.own = false,
       .encrypted = true,
       .state = 0,
       .type = 2,
       .text = unreadable,
       .colour = text_row::kGreyText,
       .button = false,
       .failedRow = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "own " << c.own << ", encrypted " << c.encrypted << ", state " << c.state);
    // Emptying the list leaves each case's row with nothing above it, so neither merging nor the
    // row before can affect its look.
    handler->RemoveAll(list);
    ChatMessageInfo record = Record(c.own ? u"t-mine" : u"t-plain");
    // This flag is what makes the row treat the message as encrypted; the stored text stays the
    // same, so a notice in the body comes from the row.
    record.placeholderFlag = c.encrypted ? 1 : 0;
    record.state = c.state;
    CTextMsgItemUI* row = Add(record);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetMessageType(), c.type);
    EXPECT_EQ(BodyOf(row), c.text);
    if (c.colour != kKept) EXPECT_EQ(TextMsgItemTestApi::GetTextColour(*row), c.colour);
    else EXPECT_NE(TextMsgItemTestApi::GetTextColour(*row), text_row::kGreyText);
    EXPECT_EQ(Shown(row, u"btn_try_dec"), c.button);
    EXPECT_EQ(Shown(row, u"btn_resend_msg"), c.failedRow) << "the failed-send row";
    const std::u16string bubble(TextMsgItemTestApi::GetBubbleImage(*row).View());
    // Types from 9 up are the user's own messages and lower ones are received, which decides the
    // bubble picture. The file name is searched for because the image string may hold more than
    // the name.
    EXPECT_NE(
        bubble.find(c.type >= 9 ? u"msg_bubble_sent_by_myself.svg" : u"msg_bubble_normal.svg"),
        std::u16string::npos)
        << pt::Utf16ToUtf8(bubble);
  }
}

TEST_F(TextMsgItemTest, AFailedRowCannotBeEditedAndSaysSoFirst) {
  ChatMessageInfo record = Record(u"t-mine");
  // State 4 marks a send that failed, as in the table of states above.
  record.state = 4;
  CTextMsgItemUI* row = Add(record);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsSendFailedMessage());
  EXPECT_FALSE(row->CanEdit());
  // A screen reader speaks this name from its start, so the error has to come before the message's
  // text. The prefix is built from the same string resources the row uses, which keeps the test
  // independent of the language.
  const std::u16string name(row->GetAccDisplayName().GetData());
  const std::u16string prefix =
      std::u16string(module_res::Text(chat_res::kStringAccError).View()) + u" " +
      std::u16string(module_res::Text(chat_res::kStringMessageNotSent).View()) + u".";
  EXPECT_EQ(name.substr(0, prefix.size()), prefix);
  EXPECT_NE(name.find(u"On my way"), std::u16string::npos);
}

TEST_F(TextMsgItemTest, OnlyTheUsersOwnReadableMessagesWithASecondaryIdMayBeEdited) {
  // The first case is the one that may be edited, and most others change one thing about it, so a
  // wrong result points at the rule that broke.
  struct Case {
    const char* name;
    const char16_t* id;
    bool encrypted;
    UINT state;
    // The value 18 stands for a text that comes with files; 0 is an ordinary text.
    int contentKind;
    bool noSecondaryId;
    bool canEdit;
  };
  const Case cases[] = {
      {.name = "the user's plain message",
       .id = u"t-mine",
       .encrypted = false,
       .state = 0,
       .contentKind = 0,
       .noSecondaryId = false,
       .canEdit = true},
      {.name = "no secondary id",
       .id = u"t-mine",
       .encrypted = false,
       .state = 0,
       .contentKind = 0,
       .noSecondaryId = true,
       .canEdit = false},
      {.name = "a text with files",
       .id = u"t-mine",
       .encrypted = false,
       .state = 0,
       .contentKind = 18,
       .noSecondaryId = false,
       .canEdit = false},
      {.name = "someone else's message",
       .id = u"t-plain",
       .encrypted = false,
       .state = 0,
       .contentKind = 0,
       .noSecondaryId = false,
       .canEdit = false},
      {.name = "a failed send",
       .id = u"t-mine",
       .encrypted = false,
       .state = 4,
       .contentKind = 0,
       .noSecondaryId = false,
       .canEdit = false},
      {.name = "encrypted and readable",
       .id = u"t-mine",
       .encrypted = true,
       .state = 0,
       .contentKind = 0,
       .noSecondaryId = false,
       .canEdit = true},
      {.name = "encrypted and unreadable",
       .id = u"t-mine",
       .encrypted = true,
       .state = 3,
       .contentKind = 0,
       .noSecondaryId = false,
       .canEdit = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    handler->RemoveAll(list);
    ChatMessageInfo record = Record(c.id);
    // Overwrites the id that AddData gave the message, so each case decides for itself whether the
    // row can find its backend message.
    record.linkedId = c.noSecondaryId ? u"" : u"secondary-1";
    record.placeholderFlag = c.encrypted ? 1 : 0;
    record.state = c.state;
    CTextMsgItemUI* row = Add(record);
    ASSERT_NE(row, nullptr);
    // Set after the row is built, so CanEdit has to look at the kind when it is asked and not rely
    // on an answer from construction.
    row->SetContentKind(c.contentKind);
    EXPECT_EQ(row->CanEdit(), c.canEdit);
    // BeginEdit has to refuse by itself where CanEdit says no, and leave the row out of edit mode.
    // EndEdit then runs for refused rows too, so it must do no harm on a row that was not being
    // edited.
    EXPECT_EQ(row->BeginEdit(), c.canEdit);
    EXPECT_EQ(row->IsEditing(), c.canEdit);
    row->EndEdit();
    EXPECT_FALSE(row->IsEditing());
  }
}

// The same messages where the messenger refuses edits of encrypted messages.
class TextMsgItemNoEncryptedEditTest : public TextMsgItemTest {
 protected:
  // The base method sets the same field to true, so it has to run first and the refusal be written
  // over it.
  void AddData(Json::Value& root) override {
    TextMsgItemTest::AddData(root);
    root["messenger"]["editEncrypted"] = false;
  }
};

TEST_F(TextMsgItemNoEncryptedEditTest, AnEncryptedMessageIsNotEditedWhereTheMessengerRefuses) {
  ChatMessageInfo record = Record(u"t-mine");
  record.linkedId = u"secondary-1";
  // The plain row is the control: with the same id, text and secondary id it can be edited, so the
  // refusal below comes from the encrypted flag alone.
  CTextMsgItemUI* plain = Add(record);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->CanEdit());
  handler->RemoveAll(list);
  record.placeholderFlag = 1;
  CTextMsgItemUI* encrypted = Add(record);
  ASSERT_NE(encrypted, nullptr);
  EXPECT_FALSE(encrypted->CanEdit());
}

// The second message follows the first by 100 seconds from the same sender, so the handler merges
// it as it is added. Merging hides the header and the avatar and cuts the top padding from 5 to 2;
// undoing it by hand has to restore all three, which also shows that the hidden controls do exist.
TEST_F(TextMsgItemTest, AFollowUpMergesWithoutHeaderAndUnmergingRestoresIt) {
  CTextMsgItemUI* first = Add(u"t-plain");
  CTextMsgItemUI* second = Add(u"t-follow");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first->IsMergedWithPrevious());
  ASSERT_TRUE(second->IsMergedWithPrevious());
  EXPECT_FALSE(Shown(second, u"win_msgheader"));
  EXPECT_FALSE(Shown(second, u"avatar"));
  EXPECT_EQ(second->GetPadding().top, 2);
  second->SetMergedWithPrevious(false);
  EXPECT_TRUE(Shown(second, u"win_msgheader"));
  EXPECT_TRUE(Shown(second, u"avatar"));
  EXPECT_EQ(second->GetPadding().top, 5);

  // A marked-unread, an edited or a failed row never merges.
  second->SetMarkedUnread(true, 1, false);
  EXPECT_FALSE(second->CanMergeWithPrevious());
  handler->RemoveAll(list);
  ChatMessageInfo edited = Record(u"t-follow");
  // A non-zero time here marks the message as edited; this one lies 50 seconds after the message's
  // own time.
  edited.auxTime = 1700001150000000;
  Add(u"t-plain");
  CTextMsgItemUI* editedRow = Add(edited);
  ASSERT_NE(editedRow, nullptr);
  EXPECT_FALSE(editedRow->CanMergeWithPrevious());
  EXPECT_FALSE(editedRow->IsMergedWithPrevious());
  handler->RemoveAll(list);
  Add(u"t-plain");
  ChatMessageInfo failed = Record(u"t-mine");
  failed.state = 4;
  CTextMsgItemUI* failedRow = Add(failed);
  ASSERT_NE(failedRow, nullptr);
  EXPECT_FALSE(failedRow->CanMergeWithPrevious());
}

TEST_F(TextMsgItemTest, APinnedBubbleTurnsBackToItsOwnColourWhenUnpinned) {
  struct Case {
    const char16_t* id;
    DWORD colour;
  };
  for (const Case& c :
       {Case{u"t-mine", text_row::kBubbleOwn}, Case{u"t-plain", text_row::kBubbleReceived}}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(c.id));
    handler->RemoveAll(list);
    CTextMsgItemUI* row = Add(c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextMsgItemTestApi::GetBubbleColour(*row), c.colour);
    // The field is written straight into the simulated session, so the test calls UpdatePinArea
    // itself to have the row read the new state. The same call after unpinning must bring back the
    // colour of the row's own side, which is why both an own and a received message are tried.
    Session()->pinned = c.id;
    row->UpdatePinArea();
    EXPECT_EQ(TextMsgItemTestApi::GetBubbleColour(*row), text_row::kBubblePinned);
    EXPECT_NE(std::u16string(TextMsgItemTestApi::GetBubbleImage(*row).View())
                  .find(u"msg_bubble_pinned.svg"),
              std::u16string::npos);
    EXPECT_TRUE(row->UpdateBubble()) << "a pinned bubble keeps its image";
    Session()->pinned = u"";
    row->UpdatePinArea();
    EXPECT_EQ(TextMsgItemTestApi::GetBubbleColour(*row), c.colour);
    EXPECT_EQ(std::u16string(TextMsgItemTestApi::GetBubbleImage(*row).View())
                  .find(u"msg_bubble_pinned.svg"),
              std::u16string::npos);
  }
}

TEST_F(TextMsgItemTest, LinksAndStylesOnlyWhereTheMessageAllowsRichText) {
  CTextMsgItemUI* linked = Add(u"t-link");
  CTextMsgItemUI* plain = Add(u"t-nolinks");
  ASSERT_NE(linked, nullptr);
  ASSERT_NE(plain, nullptr);
  // The marks tell whether the formatter worked on the body at all. Non-zero marks together with a
  // found link show that it ran here, while the same text without the permission gives zero and no
  // link.
  EXPECT_NE(linked->GetFormatterMarks(), 0u);
  EXPECT_FALSE(linked->GetBodyEdit()->GetLinks().empty());
  EXPECT_EQ(plain->GetFormatterMarks(), 0u);
  EXPECT_TRUE(plain->GetBodyEdit()->GetLinks().empty());
  // A body without emoji embeds nothing.
  EXPECT_FALSE(TextMsgItemTestApi::IsDrawnWithEmojiImages(*linked));
  EXPECT_EQ(BodyOf(linked), u"see https://example.com/a for it");

  // An unreadable notice gets no links, even where the message allows them.
  handler->RemoveAll(list);
  ChatMessageInfo record = Record(u"t-link");
  // With the flag set and state 0, a received message becomes type 2 and its body is replaced by a
  // notice. Ranges and links worked out for the hidden text would not fit the notice, so no
  // formatting may be applied.
  record.placeholderFlag = 1;
  record.state = 0;
  CTextMsgItemUI* notice = Add(record);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetFormatterMarks(), 0u);
  EXPECT_TRUE(notice->GetBodyEdit()->GetLinks().empty());
}

TEST_F(TextMsgItemTest, CtrlCInsideABoldRangeStoresTheTextWithBoldFromZero) {
  // The rows' window owns what they put on the clipboard and has the keyboard.
  HWND window = pt::testing::PlainPopup({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(window, nullptr);
  // The fixture's paint manager has no window so far. The copy needs one as the clipboard's owner,
  // and the focus makes the synthetic Ctrl key reach this thread.
  pm.Init(window);
  SetForegroundWindow(window);
  SetFocus(window);
  CTextMsgItemUI* row = Add(u"t-bold");
  ASSERT_NE(row, nullptr);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  CTextLinkUIRichEdit* edit = row->GetBodyEdit();
  // The end of a selection is exclusive, so this takes positions 8, 9 and 10.
  edit->SetSel(8, 11);  // "bol"
  SetClipboardText(window, u"before");

  // A plain "c" copies nothing.
  bool handled = true;
  row->MessageHandler(WM_KEYDOWN, 'C', 0, handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(ClipboardText(), u"before");
  EXPECT_TRUE(data->GetCopyText().IsEmpty());

  HoldCtrl(true);
  row->MessageHandler(WM_KEYDOWN, 'C', 0, handled);
  // Released before the checks, so that a failed assertion does not leave the key down.
  HoldCtrl(false);
  EXPECT_TRUE(handled);
  EXPECT_EQ(ClipboardText(), u"bol");
  EXPECT_EQ(std::u16string(data->GetCopyText().View()), u"bol");
  const ns_kavo_messager::StyleRangeMap& styles = data->GetCopyStyles();
  ASSERT_EQ(styles.count(1), 1u);
  ASSERT_EQ(styles.at(1).size(), 1u);
  // The stored range is cut to the selection and then moved to start at zero. Bold over 5 to 11
  // meets the selected 8 to 10 in 8 to 10; less the selection's start of 8 that is 0 to 2, with
  // the end still inclusive.
  EXPECT_EQ(styles.at(1)[0].rangeStart, 0);
  EXPECT_EQ(styles.at(1)[0].rangeEnd, 2);

  // Without style masks the buffer's styles are cleared.
  CTextMsgItemUI* plain = Add(u"t-plain");
  ASSERT_NE(plain, nullptr);
  // Selects "Mor" in a row without styles. The copy buffer still holds "bol" and its bold range
  // from the copy above, and a later paste would apply them to the wrong text if they stayed.
  plain->GetBodyEdit()->SetSel(0, 3);
  HoldCtrl(true);
  plain->MessageHandler(WM_KEYDOWN, 'C', 0, handled);
  HoldCtrl(false);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(data->GetCopyStyles().empty());
  EXPECT_TRUE(data->GetCopyText().IsEmpty());
  DestroyWindow(window);
}

TEST_F(TextMsgItemTest, RangesOutsideTheTextAreDroppedAndTheTextIsShownAsSent) {
  CTextMsgItemUI* wild = Add(u"t-wild");
  ASSERT_NE(wild, nullptr);
  EXPECT_EQ(BodyOf(wild), u"short");
  CTextMsgItemUI* digits = Add(u"t-digits");
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(BodyOf(digits), std::u16string(100000, u'7'));
  // Drawing again from the stored record gives the same text.
  wild->RefreshBodyText();
  EXPECT_EQ(BodyOf(wild), u"short");
  long start = -2, end = -2;
  // The bold range's end of 2147483647 must not leave the edit with a selection past the five
  // units it holds.
  wild->GetBodyEdit()->GetSel(start, end);
  EXPECT_LE(end, 5);
}

TEST_F(TextMsgItemTest, AnotherClientsBadRangesAreDroppedAndTheTextAndOtherRangesKept) {
  CTextMsgItemUI* row = Add(u"t-bad-ranges");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(BodyOf(row), u"keep every word");
  FontStyleRangeMap kinds;
  TextMsgItemTestApi::GetBodyStyleRanges(*row, kinds);
  // Plain pairs per style kind, so that the whole result can be compared at once and a failure
  // prints the numbers. An extra range or an extra kind fails the comparison as well as a missing
  // one.
  std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> bounds;
  for (const auto& [kind, ranges] : kinds)
    for (const FontStyleRange& range : ranges)
      bounds[kind].emplace_back(StyleRangeStart(range), StyleRangeEnd(range));
  // The wire's mask 1 arrives as bold and 2 as italic. A bad range is dropped as a whole and not
  // cut to fit: 11 to 15 does not come back as 11 to 14, and its good neighbour 5 to 9 is kept.
  EXPECT_EQ(bounds, (std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>>{
                        {kFontStyleBold, {{5, 9}}}, {kFontStyleItalic, {{0, 3}}}}));
}

TEST_F(TextMsgItemTest, TryDecryptTellsTheChatOrMarksTheMessageUndecryptable) {
  // Listening starts before the row is built, so notifications sent while it is being added are
  // recorded too.
  DecryptHubs hubs;
  ChatMessageInfo record = Record(u"t-plain");
  record.placeholderFlag = 1;
  // State 8 on a received encrypted message is the failed decryption whose row offers the button.
  record.state = 8;
  CTextMsgItemUI* row = Add(record);
  ASSERT_NE(row, nullptr);
  bool handled = false;
  row->TryDecrypt(true, handled);
  EXPECT_TRUE(handled);
  ASSERT_EQ(hubs.counts.size(), 1u);
  EXPECT_EQ(hubs.counts[0], (std::pair<std::u16string, std::u16string>{kAlex, u"t-plain"}));
  // State 3 means the message cannot be decrypted. This message's key does arrive on request, so
  // adding and retrying the row may send other changes but not that one.
  for (const auto& [session, state] : hubs.changed) EXPECT_NE(state, 3u);

  // A message the messenger cannot decrypt here is marked so when the user asked.
  handler->RemoveAll(list);
  // The counts are left as they are: the last check then shows that neither this message nor the
  // readable one added to them.
  hubs.changed.clear();
  ChatMessageInfo missing = Record(u"t-follow");
  missing.placeholderFlag = 1;
  missing.state = 8;
  CTextMsgItemUI* gone = Add(missing);
  ASSERT_NE(gone, nullptr);
  gone->TryDecrypt(true, handled);
  EXPECT_TRUE(handled);
  // Fatal, because reading the last element of an empty vector below would be undefined.
  ASSERT_FALSE(hubs.changed.empty());
  EXPECT_EQ(hubs.changed.back(), (std::pair<std::u16string, UINT>{kAlex, 3u}));

  // A readable row asks nothing.
  handler->RemoveAll(list);
  CTextMsgItemUI* readable = Add(u"t-plain");
  ASSERT_NE(readable, nullptr);
  readable->TryDecrypt(true, handled);
  // The flag still holds true from the call before, so the row has to reset it for a message that
  // needs no decrypting.
  EXPECT_FALSE(handled);
  EXPECT_EQ(hubs.counts.size(), 1u);
}

TEST_F(TextMsgItemTest, EmojiAreDrawnAsPicturesTheHandlerKnows) {
  CTextMsgItemUI* alone = Add(u"t-emoji-only");
  CTextMsgItemUI* inText = Add(u"t-emoji-text");
  CTextMsgItemUI* none = Add(u"t-plain");
  ASSERT_NE(alone, nullptr);
  ASSERT_NE(inText, nullptr);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(TextMsgItemTestApi::IsDrawnWithEmojiImages(*alone));
  // One entry stands for each object embedded in the edit, so this checks the number of pictures
  // as well as that the handler recognises each.
  EXPECT_EQ(TextMsgItemTestApi::BodyObjects(*alone), (std::vector<bool>{true}));
  EXPECT_TRUE(TextMsgItemTestApi::IsDrawnWithEmojiImages(*inText));
  EXPECT_EQ(TextMsgItemTestApi::BodyObjects(*inText), (std::vector<bool>{true}));
  // The text keeps its words around the picture's one position.
  const std::u16string shown = BodyOf(inText);
  // The sent text has 13 units: 6 for "Great ", 2 for the emoji and 5 for " work". The picture
  // takes a single position in the edit, which leaves 12 and puts " work" at 7.
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown.substr(0, 6), u"Great ");
  EXPECT_EQ(shown.substr(7), u" work");
  EXPECT_FALSE(TextMsgItemTestApi::IsDrawnWithEmojiImages(*none));
  EXPECT_TRUE(TextMsgItemTestApi::BodyObjects(*none).empty());
}

TEST_F(TextMsgItemTest, ACopyOfWholeRowsJoinsThemLineByLineAndCountsThem) {
  // The senders alternate, so no row merges and each keeps the name and time that the copy puts
  // before its body.
  std::vector<CTextMsgItemUI*> rows = {Add(u"t-plain"), Add(u"t-mine"), Add(u"t-bold")};
  DuiLib::tagContentSelect whole;
  whole.bWhole = true;
  for (CTextMsgItemUI* row : rows) {
    ASSERT_NE(row, nullptr);
    row->SelectContent(whole);
    EXPECT_TRUE(row->HasContentSelection());
  }
  // One object goes through all the rows, and each adds its part to what is already there. The
  // rows must therefore be asked from top to bottom, or the text comes out in the wrong order.
  DuiLib::tagSelectedContent content;
  std::u16string expected;
  for (CTextMsgItemUI* row : rows) {
    row->GetSelectedContent(content);
    const std::u16string name(row->FindSubControl(u"lb_sendername")->GetText().GetData());
    const std::u16string time(row->FindSubControl(u"lb_msgtime")->GetText().GetData());
    if (!expected.empty()) expected += u"\r\n";
    expected += name + u" " + time + u"\r\n" + BodyOf(row);
  }
  EXPECT_EQ(std::u16string(content.sText.GetData()), expected);
  // Counts the rows gathered, here three. The joins below come to at least 5: one between header
  // and body in each of the three rows and two between the rows. There are no emoji, so the last
  // counter stays at zero.
  EXPECT_EQ(content.nFlags, 3);
  EXPECT_GE(content.nReserved1, 5);
  EXPECT_EQ(content.nReserved2, 0);
  // The bold range of the last body is kept where that body starts in the gathered text.
  ASSERT_EQ(content.mapParts.count(1), 1u);

  DuiLib::tagContentSelect clear;
  clear.bClear = true;
  for (CTextMsgItemUI* row : rows) {
    row->SelectContent(clear);
    EXPECT_FALSE(row->HasContentSelection());
  }
}

TEST_F(TextMsgItemTest, TheMenuKeepsACrossRowSelectionAndItsMode) {
  CTextMsgItemUI* first = Add(u"t-plain");
  CTextMsgItemUI* second = Add(u"t-follow");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  MenuSinkDouble menus;
  // The fixture's sink offers no menu sink, so the double is put on the row directly and records
  // each menu instead of opening it.
  TextMsgItemTestApi::SetMenuSink(*second, &menus);
  EXPECT_EQ(second->QueryContentCommand(1), 4);

  // With the list's selection across rows (not one row's own) the selection and the mode
  // stay.
  list->SelectAllContent();
  pm.SendNotify(second->GetBodyEdit(), u"menu", 5);
  ASSERT_EQ(menus.shown.size(), 1u);
  EXPECT_EQ(menus.shown[0].messageId, u"t-follow");
  EXPECT_EQ(menus.shown[0].command, 5);
  // The notification carries no pointer position, and -1 is what the sink receives for it.
  EXPECT_EQ(menus.shown[0].anchor.x, -1);
  DuiLib::tagSelectedContent content;
  list->GetSelectedContent(content);
  EXPECT_FALSE(content.sText.IsEmpty());
  EXPECT_TRUE(first->HasContentSelection());

  // Without one, the list's selection is cleared; no link is under the pointer, so the mode
  // is the notification's.
  list->ClearContentSelection();
  pm.SendNotify(second->GetBodyEdit(), u"menu", 7);
  ASSERT_EQ(menus.shown.size(), 2u);
  EXPECT_EQ(menus.shown[1].command, 7);
  // A fresh object is needed because gathering adds to the text already in it; the one used above
  // would still hold the earlier selection.
  DuiLib::tagSelectedContent after;
  list->GetSelectedContent(after);
  EXPECT_TRUE(after.sText.IsEmpty());

  // A row whose menus are off opens none.
  second->SetMenusEnabled(false);
  pm.SendNotify(second->GetBodyEdit(), u"menu", 5);
  // Still two: the count from before is compared, so any menu opened by the third notification
  // would show.
  EXPECT_EQ(menus.shown.size(), 2u);
}

}  // namespace
