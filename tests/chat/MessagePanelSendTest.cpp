// Sending what an open chat's compose box holds: typed through the window, then sent as the
// send trigger sends it. One message per text with its emoji's text and span, nothing for
// white space, a local notice without a connection, the routes of bots and of apps' slash
// commands, the mention of everybody, and the sends this build cannot make yet.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LargeGroupsData.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputRecords.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MsgCheckInfo.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "MessagePanelFixture.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "sim/SimHost.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Desktop.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// Drives a chat's compose box from typing to what reaches the simulated messenger. The fixture
// adds the chats the tests need to the data set; OpenChat opens one, focuses its box and marks the
// messenger's log, then Type, the two insert helpers and AttachComposeFile fill the box, and Send
// hands it to the panel. Results are read from the log, the list of requests, the box and, in some
// tests, a recording handler put in place of the list's own. The log is read from the last mark
// on, but the requests pile up for a whole test, so tests that loop over rows compare against the
// count taken before each send. The last test needs no window and calls the birthday check
// directly.
constexpr char16_t kPanelSendSelf[] = u"ada.quill@sim.local";
constexpr char16_t kPanelSendBot[] = u"helper-bot@sim.local";
constexpr char16_t kPanelSendApp[] = u"tasks-app@sim.local";
constexpr char16_t kPanelSendSquad[] = u"squad@groups.sim.local";
constexpr char16_t kPanelSendCrowd[] = u"crowd@groups.sim.local";
constexpr char16_t kPanelSendNearCrowd[] = u"near-crowd@groups.sim.local";
constexpr char16_t kPanelSendCipher[] = u"cipher@sim.local";

// Keeps every record the panel hands its list, and makes the rows the recording handler makes.
class PanelSendRecordingHandler : public pt::test::RecordingMessageHandler {
 public:
  CMessageItemBase* AddMessage(const ChatMessageInfo& record, DuiLib::CControlUI* list,
                               bool fromTop) override {
    // The copy is taken before the base class makes the row, so a test reads the record just as
    // the panel handed it over.
    records.push_back(record);
    return RecordingMessageHandler::AddMessage(record, list, fromTop);
  }
  std::vector<ChatMessageInfo> records;
};

class MessagePanelSendTest : public pt::test::MessagePanelFixture {
 protected:
  // A bot with its command word, an app offering a command in a group, and two large groups
  // that stand on either side of the size at which a mention of everybody asks first.
  bool EditDataSet(Json::Value& root) override {
    Json::Value bot;
    bot["jid"] = pt::Utf16ToUtf8(kPanelSendBot);
    bot["name"] = "Helper Bot";
    bot["robot"] = true;
    bot["robotReady"] = true;
    bot["commandPrefix"] = "/helper";
    root["buddies"].append(bot);
    // The app gets no session of its own. The tests meet it only as a member of the squad group
    // below, and that is where its command word counts.
    Json::Value app;
    app["jid"] = pt::Utf16ToUtf8(kPanelSendApp);
    app["name"] = "Tasks";
    app["commandPrefix"] = "/tasks";
    root["buddies"].append(app);
    // A buddy entry alone gives no chat to open, so the bot and the cipher contact each get a
    // session whose id is their jid.
    Json::Value botSession;
    botSession["id"] = bot["jid"];
    root["sessions"].append(botSession);

    Json::Value squad;
    squad["id"] = pt::Utf16ToUtf8(kPanelSendSquad);
    squad["group"] = true;
    squad["name"] = "Squad";
    squad["members"].append(pt::Utf16ToUtf8(kPanelSendSelf));
    squad["members"].append("bo@sim.local");
    squad["members"].append(app["jid"]);
    root["sessions"].append(squad);

    // The crowd id goes before the near-crowd id. Swapping them would turn round the expectations
    // of the test that has 999 members send at once and 1000 ask first.
    pt::test::AddGroupsAroundMentionLimit(root, pt::Utf16ToUtf8(kPanelSendCrowd),
                                          pt::Utf16ToUtf8(kPanelSendNearCrowd),
                                          pt::Utf16ToUtf8(kPanelSendSelf));

    Json::Value cipher;
    cipher["jid"] = pt::Utf16ToUtf8(kPanelSendCipher);
    cipher["name"] = "Cipher";
    root["buddies"].append(cipher);
    Json::Value cipherSession;
    cipherSession["id"] = cipher["jid"];
    cipherSession["encrypted"] = true;
    root["sessions"].append(cipherSession);
    // This is set for the whole messenger and so holds in every test here. It lets a plain session
    // carry files inside a text message, while the encrypted one still sends them apart.
    root["messenger"]["mixedMode"] = 1;
    return true;
  }

  void TearDown() override {
    // The mention test can leave its question open, and that dialog is reached through the window
    // container, not the panel. It is destroyed and the messages this causes are pumped before the
    // base class takes the rest down.
    if (CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog())
      if (HWND hwnd = dialog->GetHWND()) DestroyWindow(hwnd);
    Pump();
    MessagePanelFixture::TearDown();
  }

  // Opens the chat, gives its compose box the focus and clears what earlier steps logged.
  CChatMsgPanel* OpenChat(const char16_t* sessionId) {
    // Returns null when the panel or its box is missing, so one ASSERT_NE in the test covers both.
    // The mark comes last, after the pump, so that calls logged by opening and focusing are not
    // counted as the test's own.
    CChatMsgPanel* panel = Open(sessionId);
    if (!panel || !panel->GetInput()) return nullptr;
    panel->GetInput()->SetFocus();
    Pump();
    MarkCalls();
    return panel;
  }
  void Type(CChatMsgPanel* panel, const std::u16string& text) {
    // The text goes to the panel's window and not to the box itself, so the box must already have
    // the focus that OpenChat gives it.
    pt::testing::TypeText(panel->GetManager()->GetPaintWindow(), text);
    Pump();
  }
  // A built-in emoji at the caret, as the emoji panel puts one there: its picture in the
  // text, its record with the input handler.
  std::u16string InsertEmoji(CChatMsgPanel* panel, UINT objectId, int position) {
    HBITMAP picture = pt::test::SolidBitmap(20, 20, 0xFFFFCC00);
    EXPECT_TRUE(panel->GetInput()->InsertBitmapWithID(picture, objectId));
    DeleteObject(picture);
    // Despite its name, position is no place in the text: it picks the built-in emoji, and the
    // same number fetches that emoji's text below. The object id must match the one given to
    // InsertBitmapWithID, as it ties the picture in the box to this record.
    panel->GetInputHandler()->AddEmojiObject(objectId, static_cast<UINT_PTR>(position),
                                             kEmojiTypeBuiltin);
    Pump();
    Vrel::CStringW text;
    GetChatUIManager()->GetEmojiHelper()->GetBuiltinEmojiText(position, text);
    return std::u16string(text.GetString());
  }
  // A picture pasted at the caret: an embedded object the input handler does not know.
  void InsertPicture(CChatMsgPanel* panel, UINT objectId) {
    HBITMAP picture = pt::test::SolidBitmap(30, 20, 0xFF3366CC);
    // Leaving out AddEmojiObject is the whole difference from InsertEmoji. Without a record for
    // the id, the send treats the object as a picture and gives it a message of its own.
    EXPECT_TRUE(panel->GetInput()->InsertBitmapWithID(picture, objectId));
    DeleteObject(picture);
    Pump();
  }
  // Alex's chat with a word, a pasted picture and a word in its compose box.
  CChatMsgPanel* OpenWithPicture(const std::u16string& before, const std::u16string& after) {
    CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
    if (!panel) return nullptr;
    Type(panel, before);
    // The id is fixed, so this helper suits a box with one picture. Either text may be empty,
    // which leaves the picture alone in the box.
    InsertPicture(panel, 77);
    Type(panel, after);
    return panel;
  }
  static int Send(CChatMsgPanel* panel, int checkMentions = 1) {
    // The result starts at 1, so a test expecting 1 expects that the panel put no other value
    // there. It does not prove that something went out: white space alone gives 1 as well.
    int result = 1;
    panel->SendComposeContent(result, checkMentions);
    return result;
  }
  // The messenger's log from here on.
  void MarkCalls() { callMark = Host().Messenger().Calls().Lines().size(); }
  // Returns the lines since the last mark that begin with the operation's name and its opening
  // bracket. The bracket keeps a longer name with the same beginning from matching.
  std::vector<std::string> Logged(const std::string& op) {
    std::vector<std::string> out;
    const auto& lines = Host().Messenger().Calls().Lines();
    for (size_t i = callMark; i < lines.size(); ++i)
      if (lines[i].rfind(op + "(", 0) == 0) out.push_back(lines[i]);
    return out;
  }
  // Looks at the newest request of the whole test, whatever its kind and whether or not it came
  // before the mark. With no request yet it gives an empty string.
  std::u16string LastBody() {
    const auto& requests = Host().Messenger().Requests();
    return requests.empty() ? std::u16string() : requests.back().bodyText;
  }
  // A small text file under the data root, as the Windows path the module sees.
  std::u16string WriteFile(const std::string& name) {
    const std::string native = DataRootPath() + "/" + name;
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before anyone gets its path.
    std::ofstream(native) << "notes";
    return pt::FromNativePath(native);
  }
  static std::u16string BoxText(CChatMsgPanel* panel) {
    return std::u16string(panel->GetInput()->GetText().GetData());
  }

  static constexpr UINT kEmojiTypeBuiltin = 2;
  // Index of the first log line that Logged looks at. It is 0 until the first mark, which means
  // the whole log.
  size_t callMark = 0;
};

TEST_F(MessagePanelSendTest, AWordAnEmojiAndAWordGoAsOneMessageWithTheEmojiSpan) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  Type(panel, u"Hi ");
  // The 3 here chooses the emoji and comes back as the span's styleValue. That the span also
  // starts at 3 has another cause: "Hi " is three characters long.
  const std::u16string emoji = InsertEmoji(panel, 41, 3);
  ASSERT_FALSE(emoji.empty());
  Type(panel, u" there");
  // Made after the typing, so the single notification counted below can only come from the send.
  pt::test::HubRecorder hub({kNotifyPanelMessageAdded});

  EXPECT_EQ(Send(panel), 1);
  EXPECT_EQ(Logged("SendChatMessage").size(), 1u);
  EXPECT_EQ(LastBody(), u"Hi " + emoji + u" there");
  const auto& spans = Host().Messenger().LastRequestSpans();
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].start, 3);
  // The end lies one past the emoji's last character: a text of four characters would give 3 to 7.
  // Mentions and style ranges count differently, their end being the last character itself.
  EXPECT_EQ(spans[0].end, static_cast<int32_t>(3 + emoji.size()));
  EXPECT_EQ(spans[0].styleKind, 0u);
  EXPECT_EQ(spans[0].styleValue, 3u);
  EXPECT_EQ(spans[0].secondText, emoji);
  // The list shows it at once, the hub hears of it, and the box is empty with the focus.
  EXPECT_TRUE(panel->GetNewestItemText().ends_with(u"Hi " + emoji + u" there"));
  EXPECT_EQ(hub.Count(kNotifyPanelMessageAdded), 1);
  EXPECT_EQ(BoxText(panel), u"");
  // The emoji's record has to go along with the text; a record left behind would name an object
  // the box no longer holds.
  EXPECT_EQ(panel->GetInputObjectCount(), 0);
  EXPECT_TRUE(panel->GetInput()->IsFocused());
}

TEST_F(MessagePanelSendTest, AStyledWordGoesWithOnlyTheStyleTheBoxStillDraws) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  Type(panel, u"Ship the beta today");
  DuiLib::CRichEditUI* edit = panel->GetInput();
  // Selects "beta", characters 9 to 12, since the end of a selection is not part of it. The later
  // selection from 11 to 12 is therefore the single letter "t".
  edit->SetSel(9, 13);
  panel->GetInputBoxHelper().ToggleBold();
  // One character loses its bold in the edit, past the formatting bar.
  edit->SetSel(11, 12);
  // The zeroed structure with only CFM_BOLD in its mask means bold off and every other attribute
  // untouched. A rich edit goes by cbSize to know which version of the structure it was given, so
  // it must be set.
  CHARFORMAT2W plain = {};
  plain.cbSize = sizeof(plain);
  plain.dwMask = CFM_BOLD;
  edit->SetSelectionCharFormat(plain);

  EXPECT_EQ(Send(panel), 1);
  const auto& requests = Host().Messenger().Requests();
  ASSERT_FALSE(requests.empty());
  std::vector<std::pair<int32_t, int32_t>> bold;
  for (const auto& [mask, ranges] : requests.back().styleRanges)
    if (mask == 1)
      for (const auto& range : ranges) bold.emplace_back(range.rangeStart, range.rangeEnd);
  // Bold is left on "be" and on "a". As the end is the last character itself, that makes 9 to 10
  // and 12 to 12; a send that trusted the formatting bar's toggle would give 9 to 12.
  EXPECT_EQ(bold, (std::vector<std::pair<int32_t, int32_t>>{{9, 10}, {12, 12}}));
}

TEST_F(MessagePanelSendTest, WhiteSpaceAloneSendsNothingAndTheBoxStays) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  Type(panel, u"   \t  ");
  const std::u16string before = BoxText(panel);
  EXPECT_EQ(Send(panel), 1);
  EXPECT_TRUE(Logged("SendChatMessage").empty());
  EXPECT_EQ(BoxText(panel), before);
}

TEST_F(MessagePanelSendTest, APastedPictureGoesBetweenTheWordsAroundIt) {
  CChatMsgPanel* panel = OpenWithPicture(u"look", u"here");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Send(panel), 1);
  const auto& requests = Host().Messenger().Requests();
  // Counted from zero, as nothing was sent earlier in this test. The order matters as much as the
  // number: text, picture, text.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].bodyText, u"look");
  // The picture is saved as a PNG in the session's folder and goes as one.
  EXPECT_EQ(requests[1].kind, 5u);
  EXPECT_TRUE(requests[1].filePath.ends_with(u".png"));
  // The file must still be on disk after the send, because the request carries only its path.
  EXPECT_NE(GetFileAttributesW(requests[1].filePath.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(requests[2].bodyText, u"here");
  EXPECT_EQ(BoxText(panel), u"");
  EXPECT_EQ(panel->GetInputObjectCount(), 0);
}

TEST_F(MessagePanelSendTest, WithoutAConnectionANoticeIsShownAndNothingIsSent) {
  // The page is made again when the connection goes: the chat is opened after that.
  Host().Script().DropConnection();
  Pump();
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  Type(panel, u"Are you there?");
  pt::test::HubRecorder hub({kNotifyPanelMessageAdded});

  // The result is left unchecked here. What counts is that the notice takes the message's place in
  // the list, with the same notification and the same pending scroll, while the typed text stays
  // in the box.
  Send(panel);
  EXPECT_TRUE(Logged("SendChatMessage").empty());
  EXPECT_EQ(panel->GetNewestItemText(),
            std::u16string(module_res::Text(chat_res::kStringSendNotConnected).GetString()));
  ASSERT_EQ(hub.Events().size(), 1u);
  // The notification's first value is a pointer to the session's id as wide text, hence the cast.
  EXPECT_EQ(std::u16string(reinterpret_cast<const WCHAR*>(hub.Events()[0].value1)),
            u"alex@sim.local");
  EXPECT_EQ(BoxText(panel), u"Are you there?");
  EXPECT_TRUE(ChatMsgPanelTestApi::IsScrollAfterSendPending(*panel));
}

TEST_F(MessagePanelSendTest, ABotGetsTheTextAsItsCommandAndTheTextIsSentToo) {
  struct Row {
    const char* name;
    std::u16string typed;
    std::string command;
  } rows[] = {
      {"plain text gets the bot's word", u"status please", "/helper status please"},
      {"the bot's own command goes as typed", u"/HELPER list", "/HELPER list"},
  };
  // Opening the chat again moves the mark, so each row sees only its own command. "/HELPER list"
  // matches the bot's "/helper" whatever the letter case; were it missed, the command would become
  // "/helper /HELPER list".
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenChat(kPanelSendBot);
    ASSERT_NE(panel, nullptr);
    Type(panel, row.typed);
    Send(panel);
    // The logged arguments are the session, the command and the receiver. In a bot's own chat the
    // first and the last are the same; in the squad group they differ.
    EXPECT_EQ(Logged("SendSlashCommand"),
              (std::vector<std::string>{"SendSlashCommand(helper-bot@sim.local," + row.command +
                                        ",helper-bot@sim.local)"}));
    EXPECT_EQ(Logged("SendChatMessage").size(), 1u);
    EXPECT_EQ(LastBody(), row.typed);
    EXPECT_EQ(BoxText(panel), u"");
  }
}

TEST_F(MessagePanelSendTest, AnAppsCommandInOtherLetterCaseGoesToTheAppAlone) {
  CChatMsgPanel* panel = OpenChat(kPanelSendSquad);
  ASSERT_NE(panel, nullptr);
  // No command mode is on beforehand, so the app's command has to be recognised from the typed
  // text alone.
  ASSERT_EQ(ChatMsgPanelTestApi::GetCommandMode(*panel), 0);
  // The space at the end is typed on purpose: the command goes without it but keeps its capitals,
  // as "/TASKS add milk".
  Type(panel, u"/TASKS add milk ");
  Send(panel);
  EXPECT_EQ(Logged("SendSlashCommand"),
            (std::vector<std::string>{
                "SendSlashCommand(squad@groups.sim.local,/TASKS add milk,tasks-app@sim.local)"}));
  EXPECT_EQ(Logged("NotifyCommandSent"),
            (std::vector<std::string>{"NotifyCommandSent(tasks-app@sim.local,/TASKS add milk,)"}));
  EXPECT_TRUE(Logged("SendChatMessage").empty());
  EXPECT_EQ(BoxText(panel), u"");

  // A command word no app of the session offers is ordinary text.
  MarkCalls();
  Type(panel, u"/notes buy bread");
  Send(panel);
  EXPECT_TRUE(Logged("SendSlashCommand").empty());
  EXPECT_EQ(LastBody(), u"/notes buy bread");
}

TEST_F(MessagePanelSendTest, TheMentionOfTheWholeSessionIsShownAsAtAll) {
  CChatMsgPanel* panel = OpenChat(kPanelSendSquad);
  ASSERT_NE(panel, nullptr);
  PanelSendRecordingHandler handler;
  ChatMsgControllerTestApi::SetHandler(*panel, &handler);
  Type(panel, u"@all and @Bo lunch");
  // Set after the typing so that the positions fit the finished text. Each entry holds a jid, the
  // first and last character and a kind: "@all" is 0 to 3 with kind 2 for the whole session, "@Bo"
  // is 9 to 11 with kind 1 for one person.
  panel->GetInputHandler()->SetMentions(
      {{Vrel::CStringW(kPanelSendSquad), 0, 3, 2}, {Vrel::CStringW(u"bo@sim.local"), 9, 11, 1}});
  Send(panel);
  // The handler lives on this test's stack, so it is taken off the panel before any ASSERT below
  // can leave the function.
  ChatMsgControllerTestApi::SetHandler(*panel, nullptr);

  ASSERT_EQ(handler.records.size(), 1u);
  const ChatMessageInfo& shown = handler.records[0];
  ASSERT_EQ(shown.mentions.size(), 2u);
  // Only the mention of the whole session gets the ".atall" ending; the mention of a person keeps
  // its plain jid.
  EXPECT_EQ(shown.mentions[0].jid, u"squad@groups.sim.local.atall");
  EXPECT_EQ(shown.mentions[1].jid, u"bo@sim.local");
  EXPECT_EQ(shown.sentByPanel, 1);
  EXPECT_EQ(shown.isLocalRecord, 1u);
  EXPECT_EQ(shown.senderJid, kPanelSendSelf);
  EXPECT_FALSE(shown.messageId.IsEmpty());
}

TEST_F(MessagePanelSendTest, TheSentRecordCarriesTheBirthdayTestsResult) {
  struct Row {
    std::u16string typed;
    int greeting;
  } rows[] = {{u"Happy birthday, Bo!", 1}, {u"happy hour at six", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.typed));
    CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
    ASSERT_NE(panel, nullptr);
    PanelSendRecordingHandler handler;
    ChatMsgControllerTestApi::SetHandler(*panel, &handler);
    Type(panel, row.typed);
    Send(panel);
    ChatMsgControllerTestApi::SetHandler(*panel, nullptr);
    ASSERT_EQ(handler.records.size(), 1u);
    EXPECT_EQ(handler.records[0].isBirthdayGreeting, row.greeting);
    EXPECT_EQ(handler.records[0].bodyText, Vrel::CStringW(row.typed.c_str()));
  }
}

TEST_F(MessagePanelSendTest, AVerticalTabIsSentAsACarriageReturn) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  Type(panel, u"first");
  // A rich edit keeps a soft line break as a vertical tab. It is put straight into the box at the
  // caret, between the two typed words.
  panel->GetInput()->ReplaceSel(u"\v", false);
  Type(panel, u"second");
  Send(panel);
  // One character replaces one character, so positions counted in the box still fit the sent text.
  EXPECT_EQ(LastBody(), u"first\rsecond");
}

TEST_F(MessagePanelSendTest, AMentionOfEverybodyAsksFirstFromAThousandMembersOn) {
  struct Row {
    const char* name;
    const char16_t* session;
    bool asks;
  } rows[] = {
      {"999 members send at once", kPanelSendNearCrowd, false},
      {"1000 members ask first", kPanelSendCrowd, true},
  };
  // The row that asks stands last for a reason: nothing in the loop closes its dialog, and a later
  // row that expects no question could still find it on screen.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenChat(row.session);
    ASSERT_NE(panel, nullptr);
    Type(panel, u"@all hello");
    panel->GetInputHandler()->SetMentions({{Vrel::CStringW(row.session), 0, 3, 2}});
    Send(panel);
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    // The dialog object may exist without a window, or with a hidden one, so all three are
    // checked, in the order that avoids using a null pointer.
    const bool shown = dialog && dialog->GetHWND() && IsWindowVisible(dialog->GetHWND());
    EXPECT_EQ(shown, row.asks);
    EXPECT_EQ(Logged("SendChatMessage").size(), row.asks ? 0u : 1u);
    EXPECT_EQ(BoxText(panel), row.asks ? u"@all hello" : u"");
    // The session is remembered only while the question is open, so that a confirmed send can find
    // its chat. A group below the limit must leave this empty.
    EXPECT_EQ(GetChatDataManager()->GetPendingMentionAllSession(),
              row.asks ? Vrel::CStringW(row.session) : Vrel::CStringW());
    // With the check off (the user confirmed) the same content goes.
    if (row.asks) {
      Send(panel, 0);
      EXPECT_EQ(Logged("SendChatMessage").size(), 1u);
      EXPECT_EQ(BoxText(panel), u"");
    }
  }
}

TEST_F(MessagePanelSendTest, AttachmentsGoInsideTheTextOnlyInTheMixedModeOfAPlainSession) {
  struct Row {
    const char* name;
    const char16_t* session;
    std::u16string typed;
    int files;
    // The messages the messenger is asked for; with inOne the first carries the files.
    size_t messages;
    bool inOne;
  } rows[] = {
      {"text and two files in one message", u"alex@sim.local", u"files", 2, 1, true},
      {"two files and no text in one message", u"alex@sim.local", u"", 2, 1, true},
      {"an encrypted session sends the text, then each file", kPanelSendCipher, u"files", 2, 3,
       false},
      {"one file and no text goes alone", u"alex@sim.local", u"", 1, 1, false},
      {"two files and no text in an encrypted session: a message each, no empty text",
       kPanelSendCipher, u"", 2, 2, false},
  };
  // Runs on across the rows, so no row writes over a file that an earlier row attached.
  int written = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenChat(row.session);
    ASSERT_NE(panel, nullptr);
    Type(panel, row.typed);
    std::vector<std::u16string> paths;
    for (int i = 0; i < row.files; ++i) {
      paths.push_back(WriteFile("notes-" + std::to_string(++written) + ".txt"));
      panel->AttachComposeFile(paths.back());
    }
    ASSERT_EQ(panel->GetInputBoxHelper().GetAttachmentCount(), row.files);
    // Requests from earlier rows are still in the list, so everything below counts from here.
    const size_t before = Host().Messenger().Requests().size();
    EXPECT_EQ(Send(panel), 1);
    const auto& requests = Host().Messenger().Requests();
    ASSERT_EQ(requests.size() - before, row.messages);
    for (size_t i = before; i < requests.size(); ++i)
      EXPECT_FALSE(requests[i].bodyText.empty() && requests[i].filePath.empty() &&
                   requests[i].styleRanges.empty())
          << "an empty text message, request " << i - before;
    if (row.inOne) {
      EXPECT_EQ(requests[before].kind, 17u);
      EXPECT_EQ(requests[before].bodyText, row.typed);
      size_t ranges = 0;
      for (const auto& [mask, list] : requests[before].styleRanges) ranges += list.size();
      // The typed text has no style of its own, so each range in the message stands for one file:
      // two files give two ranges.
      EXPECT_EQ(ranges, static_cast<size_t>(row.files));
    } else {
      // The files go last, in the order they stand, each as a message of its own.
      for (int i = 0; i < row.files; ++i)
        EXPECT_EQ(requests[requests.size() - row.files + i].filePath, paths[i]);
    }
    EXPECT_EQ(panel->GetInputBoxHelper().GetAttachmentCount(), 0);
    EXPECT_EQ(BoxText(panel), u"");
  }
}

TEST_F(MessagePanelSendTest, EachSegmentAroundAPastedPictureKeepsItsOwnMentions) {
  struct Mention {
    const char16_t* jid;
    int32_t start;
    int32_t end;
  };
  struct Row {
    const char* name;
    std::u16string before;
    std::u16string after;
    // Where the compose box has them: the picture takes one position after `before`.
    std::vector<Mention> typed;
    // As each of the two text messages carries them.
    std::vector<Mention> first;
    // Positions here count from the start of their own segment. In the first row "look" takes 0 to
    // 3 and the picture 4, so the last text starts at 5 and a mention at 8 to 10 becomes 3 to 5.
    // In the second row it starts at 9, and 12 to 14 becomes 3 to 5 too.
    std::vector<Mention> third;
  } rows[] = {
      {"a mention after the picture",
       u"look",
       u"hi @Bo",
       {{u"bo@sim.local", 8, 10}},
       {},
       {{u"bo@sim.local", 3, 5}}},
      {"a mention on each side",
       u"@Bo look",
       u"hi @Cy",
       {{u"bo@sim.local", 0, 2}, {u"cy@sim.local", 12, 14}},
       {{u"bo@sim.local", 0, 2}},
       {{u"cy@sim.local", 3, 5}}},
  };
  // "jid start-end" for each mention of the rows and of the requests alike.
  auto shown = [](const auto& mentions) {
    // The parameter is generic because the table's Mention and the messenger's own mention are
    // different types; the function needs only a jid, a start and an end from either.
    std::vector<std::string> out;
    for (const auto& mention : mentions)
      out.push_back(pt::Utf16ToUtf8(std::u16string(mention.jid)) + " " +
                    std::to_string(mention.start) + "-" + std::to_string(mention.end));
    return out;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenWithPicture(row.before, row.after);
    ASSERT_NE(panel, nullptr);
    std::vector<MentionRangeInfo> typed;
    for (const Mention& mention : row.typed)
      typed.push_back({Vrel::CStringW(mention.jid), mention.start, mention.end, 1});
    panel->GetInputHandler()->SetMentions(typed);
    const size_t before = Host().Messenger().Requests().size();
    EXPECT_EQ(Send(panel), 1);
    const auto& requests = Host().Messenger().Requests();
    ASSERT_EQ(requests.size() - before, 3u);
    EXPECT_EQ(requests[before].bodyText, row.before);
    EXPECT_EQ(shown(requests[before].mentions), shown(row.first));
    // The request between the two texts, at before + 1, is the picture.
    EXPECT_EQ(requests[before + 2].bodyText, row.after);
    EXPECT_EQ(shown(requests[before + 2].mentions), shown(row.third));
    // The whole send is over: the box and its mentions are empty.
    std::vector<MentionRangeInfo> left;
    panel->GetInputHandler()->GetMentions(left);
    EXPECT_TRUE(left.empty());
  }
}

TEST_F(MessagePanelSendTest, AnAttachmentGoesOnceWhereverPicturesStandInTheText) {
  struct Row {
    const char* name;
    std::u16string before;
    std::u16string after;
    // The requests: the text before, the picture, the text after, the file on its own.
    size_t messages;
    bool insideFirst;
  } rows[] = {
      {"a word, a picture, a word: the first text carries the file", u"look", u"here", 3, true},
      {"a picture alone: the file goes as a message of its own", u"", u"", 2, false},
  };
  int written = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenWithPicture(row.before, row.after);
    ASSERT_NE(panel, nullptr);
    const std::u16string path = WriteFile("once-" + std::to_string(++written) + ".txt");
    panel->AttachComposeFile(path);
    const size_t before = Host().Messenger().Requests().size();
    EXPECT_EQ(Send(panel), 1);
    const auto& requests = Host().Messenger().Requests();
    ASSERT_EQ(requests.size() - before, row.messages);
    std::vector<size_t> carriers;
    for (size_t i = before; i < requests.size(); ++i) {
      // A file can travel in two ways: as the path of its own message, or inside a text message as
      // the second text of a style range. Both are searched, so a file sent both ways would show
      // up as two carriers.
      bool carries = requests[i].filePath == path;
      for (const auto& [mask, ranges] : requests[i].styleRanges)
        for (const auto& range : ranges) carries = carries || range.rangeTextB == path;
      if (carries) carriers.push_back(i - before);
    }
    // Comparing the whole list also proves that the file went only once. The first row expects
    // request 0 of three; the second has no text to carry the file, so it expects the last of two,
    // request 1.
    EXPECT_EQ(carriers, (std::vector<size_t>{row.insideFirst ? 0u : row.messages - 1}));
    EXPECT_EQ(panel->GetInputBoxHelper().GetAttachmentCount(), 0);
  }
}

TEST_F(MessagePanelSendTest, TheTipAboutFilesSentApartIsScheduledWhileItIsDue) {
  CChatMsgPanel* panel = OpenChat(kPanelSendCipher);
  ASSERT_NE(panel, nullptr);
  panel->ScheduleEncryptedSendTip();
  EXPECT_TRUE(ChatMsgPanelTestApi::IsEncryptedSendTipArmed(*panel));
  // Running the clock on lets the tip's timer fire, which disarms it. Once the notice is marked as
  // shown, scheduling must not arm it again.
  Advance(200);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsEncryptedSendTipArmed(*panel));
  GetChatDataManager()->MarkMixedMessageNoticeShown();
  panel->ScheduleEncryptedSendTip();
  EXPECT_FALSE(ChatMsgPanelTestApi::IsEncryptedSendTipArmed(*panel));
}

TEST_F(MessagePanelSendTest, TheContentCheckIsReportedWhenSentAndReleasedEitherWay) {
  struct Row {
    const char* name;
    bool connected;
  } rows[] = {{"sent: reported, then released", true}, {"no connection: only released", false}};
  // The connected row has to come first, because the loop never brings a dropped connection back.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.connected) {
      Host().Script().DropConnection();
      Pump();
    }
    CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
    ASSERT_NE(panel, nullptr);
    tagMsgCheckInfo info;
    info.resultCode = 1;
    Vrel::CStringW checkId;
    // The call fills in checkId. The panel is then given that id, and the same id is looked up at
    // the end to show that the stored check is gone.
    GetChatSessionService()->RecordContentCheck(checkId, u"alex@sim.local", u"", info);
    ChatMsgPanelTestApi::SetContentCheckId(*panel, checkId);
    PanelSendRecordingHandler handler;
    ChatMsgControllerTestApi::SetHandler(*panel, &handler);
    // The text message alone: the connection may go between the segments of one send.
    panel->SendTextMessage(u"checked words", {}, 0);
    const std::vector<std::string> reports = Logged("ReportContentPolicy");
    ASSERT_EQ(reports.size(), row.connected ? 1u : 0u);
    // The report names the sent message by the second id the messenger gave it; the user
    // was never asked, so it carries no answer.
    if (row.connected) {
      ASSERT_EQ(handler.records.size(), 1u);
      // The 1 is the check's resultCode from above and the -1 stands for no answer from the user.
      EXPECT_EQ(reports[0], "ReportContentPolicy(alex@sim.local," +
                                pt::Utf16ToUtf8(handler.records[0].linkedId.GetString()) +
                                ",1,-1)");
    }
    ChatMsgControllerTestApi::SetHandler(*panel, nullptr);
    EXPECT_EQ(GetChatDataManager()->FindPendingContentCheck(checkId), nullptr);
    EXPECT_TRUE(ChatMsgPanelTestApi::GetContentCheckId(*panel).IsEmpty());
  }
}

TEST_F(MessagePanelSendTest, TheListsNextLayoutScrollsToTheSentMessageOnce) {
  CChatMsgPanel* panel = OpenChat(u"alex@sim.local");
  ASSERT_NE(panel, nullptr);
  Type(panel, u"scroll me");
  Send(panel);
  ASSERT_TRUE(ChatMsgPanelTestApi::IsScrollAfterSendPending(*panel));
  // Setting the list to the position it already has forces a layout without moving anything, and a
  // layout is what uses up the pending scroll.
  panel->GetMessageList()->SetPos(panel->GetMessageList()->GetPos());
  Pump();
  EXPECT_FALSE(ChatMsgPanelTestApi::IsScrollAfterSendPending(*panel));
}

TEST(PanelSendBirthdayText, TheGreetingIsFoundAsTwoWholeWords) {
  struct Row {
    const char16_t* text;
    int found;
  } rows[] = {
      {u"Happy Birthday, Kim!", 1}, {u"oh HAPPY\tbirthday", 1},
      {u"a happy birthday_", 0},    {u"unhappy birthday", 0},
      {u"happy  birthday", 0},      {u"happybirthday", 0},
      {u"happy birthdays", 0},      {u"", 0},
      {u"(happy birthday)", 1},
  };
  // Letter case does not matter, and exactly one white space character, a tab included, must stand
  // between the words. Both ends need a word boundary: brackets and commas give one, while a
  // letter or an underscore does not, so "unhappy birthday" and "happy birthday_" fail.
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.text));
    EXPECT_EQ(CEmojiHelper::IsHappyBirthdayText(Vrel::CStringW(row.text)), row.found);
  }
}

}  // namespace
