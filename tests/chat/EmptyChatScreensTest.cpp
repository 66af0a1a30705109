// The screens in place of an empty message list: the note screen of the chat with oneself,
// the start-of-chat indicator under the posting restriction, the greeting screen of a new
// one-to-one chat with its bold greeting and its button, and a room system's meet screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/OutdatedMessageTipsItemUI.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/panel/OneChatGreeting.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/RichEditFormat.h"
#include "duilib/RichEditUI.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/platform/UiInput.h"
#include "vadorar/Time.h"
#include "win32/Path.h"
#include "win32/gdi/Image.h"
#include "win32/Utf.h"

namespace {

// Session ids of the simulated data set. EditDataSet and the call-log checks spell some of them
// again as narrow strings, so an id that changes here has to change there as well.
constexpr WCHAR kScreensBo[] = u"bo@sim.local";
constexpr WCHAR kScreensSelf[] = u"ada.quill@sim.local";
constexpr WCHAR kScreensHuddle[] = u"huddle@sim.local";
constexpr WCHAR kScreensAlex[] = u"alex@sim.local";
constexpr WCHAR kScreensAnnounce[] = u"announce@channels.sim.local";

// Expected texts are looked up by resource id, so most checks follow the resources and not a
// wording copied into the test.
std::u16string ScreensText(UINT id) { return std::u16string(module_res::Text(id).GetString()); }

// ---- the greeting's text, without a window ----

TEST(OneChatGreetingTest, ANameIsCutAfterSixtyUnitsOnACodePointBoundary) {
  const std::u16string sixty(60, u'n');
  // 59 units and then a surrogate pair put the pair at indexes 59 and 60. A plain cut after 60
  // units would keep the first half of the pair and drop the second, so the expected result falls
  // back to 59 units before the dots.
  const std::u16string pairAtTheCut = std::u16string(59, u'n') + u"\xD83D\xDE00" + u"tail";
  struct Row {
    const char* name;
    std::u16string in;
    std::u16string out;
  } rows[] = {
      {"sixty units stay whole", sixty, sixty},
      {"sixty-one units", sixty + u"x", sixty + u"..."},
      {"a pair across the cut stays out whole", pairAtTheCut, std::u16string(59, u'n') + u"..."},
      {"a pair before the cut stays in", u"\xD83D\xDE00" + std::u16string(60, u'n'),
       u"\xD83D\xDE00" + std::u16string(58, u'n') + u"..."},
      {"an empty name", u"", u""},
  };
  // The dots come on top of the sixty units, so a cut name can be 63 units long. In the fourth row
  // the pair takes two units of the sixty, which leaves room for 58 of the 60 letters.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CutGreetingName(Vrel::CStringW(row.in)).Str(), row.out);
  }
}

// wordStarts holds the offset of the greeting's first unit, just after the quotation mark that the
// formatter puts around it. In the first row "To " is 3 units, the name 11 and ": say " 6, so the
// mark stands at 20 and the words start at 21. A search for "Hi there" would have stopped at 3,
// inside the name.
TEST(OneChatGreetingTest, TheGreetingsPlaceIsWhereItWasPutInNotAMatchOfItsWords) {
  struct Row {
    const char* name;
    const char16_t* format;
    const char16_t* nameText;
    std::u16string text;
    std::vector<int> starts;
  } rows[] = {
      {"the name before the greeting holds its words",
       u"To %s: say %ls.",
       u"Hi there Bo",
       u"To Hi there Bo: say \"Hi there\".",
       {21}},
      {"placeholders in the name are not filled",
       u"%s %ls",
       u"%ls %s",
       u"%ls %s \"Hi there\"",
       {8}},
      {"every %ls takes the greeting",
       u"%ls or %ls",
       u"Bo",
       u"\"Hi there\" or \"Hi there\"",
       {1, 15}},
      {"a template without placeholders", u"Hello", u"Bo", u"Hello", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The second row passes a name made of placeholders. Filling the template one placeholder kind
    // after the other would expand the name's own %ls, so the template has to be walked once, with
    // inserted text left unread.
    const OneChatGreetingText filled =
        FormatOneChatGreeting(row.format, Vrel::CStringW(u"Hi there"), row.nameText);
    EXPECT_EQ(filled.text.Str(), row.text);
    EXPECT_EQ(filled.wordStarts, row.starts);
  }
  // The flag adds a space and the waving hand, which is one surrogate pair; without it the words
  // come back unchanged.
  EXPECT_EQ(MakeGreeting(u"Hi", true).Str(), u"Hi \xD83D\xDC4B");
  EXPECT_EQ(MakeGreeting(u"Hi", false).Str(), u"Hi");
}

// ---- the screens of an open chat ----

class EmptyChatScreensTest : public pt::test::MessagePanelFixture {
 protected:
  // Adapts the data set to the variant's fields. With every field at its default only the poll bot
  // is added and the rest stays as it was read. The loops take each buddy by reference, since a
  // copy would lose the change.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& buddy : root["buddies"])
      if (buddy["jid"].asString() == "bo@sim.local" && !m_boName.empty()) buddy["name"] = m_boName;
    if (m_noteDisabled) root["messenger"]["values"]["MyNoteScreenDisabled"] = 1;
    if (m_sendBlockState) root["messenger"]["sendBlockState"] = m_sendBlockState;
    if (m_emptyAnnouncements) {
      // The messages to keep are gathered in a new array, so nothing is removed from the array
      // while it is being walked. Only the announcement channel's messages are left out; the other
      // chats keep theirs.
      Json::Value kept(Json::arrayValue);
      for (const Json::Value& m : root["messages"])
        if (m["session"].asString() != "announce@channels.sim.local") kept.append(m);
      root["messages"] = kept;
    }
    // A bot without a command, whose chat has no message yet.
    Json::Value pollBot;
    // The bot needs both halves: a session of its own, added here, and its buddy entry marked as
    // ready. The entry has to be in the data set already, because the loop below only marks one it
    // finds.
    pollBot["id"] = "poll-bot@sim.local";
    pollBot["prepared"] = true;
    root["sessions"].append(pollBot);
    for (Json::Value& buddy : root["buddies"])
      if (buddy["jid"].asString() == "poll-bot@sim.local") buddy["robotReady"] = true;
    return true;
  }
  // A control that is not found counts as not shown. A false result therefore does not prove that
  // the control exists, only that nothing of that name is visible.
  static bool Shown(CChatMsgPanel* panel, const WCHAR* name) {
    DuiLib::CControlUI* control = Find(panel, name);
    return control && control->IsVisible();
  }
  // Null when the control is missing or is not a rich edit, so it is meant for a panel whose
  // greeting screen is there.
  static DuiLib::CRichEditUI* GreetingText(CChatMsgPanel* panel) {
    return dynamic_cast<DuiLib::CRichEditUI*>(Find(panel, u"lb_one_chat_new_screen"));
  }
  // Whether each unit of [start, end) of the rich text is bold.
  static std::vector<bool> BoldUnits(DuiLib::CRichEditUI* edit, long start, long end) {
    std::vector<bool> bold;
    for (long at = start; at < end; ++at) {
      // One unit is selected at a time because a rich edit clears CFM_BOLD in the mask when a
      // selection mixes bold and plain text. With a single unit the answer is definite, and both
      // the mask and the effect bit have to be set for it to count as bold.
      edit->SetSel(at, at + 1);
      CHARFORMAT2W format = {};
      format.cbSize = sizeof(format);
      edit->GetSelectionCharFormat(format);
      bold.push_back((format.dwMask & CFM_BOLD) && (format.dwEffects & CFE_BOLD));
    }
    // The probing moved the selection, so it is dropped again before the test goes on.
    edit->SetSelNone();
    return bold;
  }
  // Offsets found in this string go to SetSel as positions, so one unit here has to be one
  // position in the edit. An embedded picture keeps to that: it reads as the single unit U+FFFC.
  static std::u16string EditText(DuiLib::CRichEditUI* edit) {
    return std::u16string(edit->GetText().GetData());
  }
  // A message of the session as a send or an arrival hands it to the panel.
  static ChatMessageInfo Message(const WCHAR* sessionId, const WCHAR* id) {
    // The sender is the session itself, so in a one-to-one chat the message is the other side's,
    // and in the chat with oneself it is one's own. The time is the current one, which makes the
    // message a fresh one and not a piece of old history.
    ChatMessageInfo record;
    record.sessionId = sessionId;
    record.messageId = id;
    record.linkedId = id;
    record.senderJid = sessionId;
    record.bodyText = u"first";
    record.sendTime = Vrel::Time::ToTimeT(Vrel::Time::MM_Now());
    return record;
  }
  // Counts the log lines that begin with a send to this session. Searching backwards from position
  // 0 can only match at the start of a line, and the comma after the id keeps a longer id with the
  // same beginning from being counted. The count covers everything logged since the last
  // ClearCalls.
  size_t SendsTo(const std::string& session) {
    size_t sends = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      sends += line.rfind("SendChatMessage(" + session + ",", 0) == 0 ? 1 : 0;
    return sends;
  }
  // Empty keeps the name from the data set, which the greeting test expects to be "Bo Chen".
  std::string m_boName;
  bool m_noteDisabled = false;
  // Zero writes nothing, so the data set's own value stays in force.
  int m_sendBlockState = 0;
  bool m_emptyAnnouncements = false;
};

// The data set is read in SetUp: each variant sets what it changes before that.
struct NoteScreenOffTest : EmptyChatScreensTest {
  NoteScreenOffTest() { m_noteDisabled = true; }
};
struct EmptyAnnouncementsTest : EmptyChatScreensTest {
  EmptyAnnouncementsTest() { m_emptyAnnouncements = true; }
};
struct LongGreetingNameTest : EmptyChatScreensTest {
  // The name is built from whole copies of nine units, so it ends at 100,008 units, the first
  // multiple of nine past the limit. Its beginning matches the greeting, which makes it the first
  // hit for anyone who looks for the greeting by its words alone.
  LongGreetingNameTest() {
    m_boName = "Hi there ";
    while (m_boName.size() < 100000) m_boName += "Hi there ";
  }
};
struct SixtyOneUnitNameTest : EmptyChatScreensTest {
  // The 61st character differs from the sixty before it, so the test can tell whether it was
  // dropped or shown.
  SixtyOneUnitNameTest() { m_boName = std::string(60, 'b') + "c"; }
};
struct SendBlockedTest : EmptyChatScreensTest {
  SendBlockedTest() { m_sendBlockState = 1; }
};

TEST_F(EmptyChatScreensTest, TheChatWithOneselfShowsTheNoteScreenUntilItsFirstMessage) {
  CChatMsgPanel* panel = Open(kScreensSelf);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel, u"chat_msg_panel_whole_my_note"));
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_context"));
  // Neither the greeting screen nor the indicator is the note screen's company.
  EXPECT_FALSE(Shown(panel, u"one_chat_new_screen"));
  // The swap of the screens is part of adding the message: neither an update call nor a pump
  // stands between this line and the checks.
  ASSERT_NE(panel->AddMessageToList(Message(kScreensSelf, u"self-1")), nullptr);
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_my_note"));
  EXPECT_TRUE(Shown(panel, u"chat_msg_panel_context"));
}

TEST_F(NoteScreenOffTest, TheMessengerWideSwitchKeepsTheNoteScreenHidden) {
  // Makes sure the switch from the data set has reached the service. Otherwise the hidden note
  // screen could have some other cause.
  ASSERT_TRUE(GetSessionService()->IsMyNoteScreenDisabled());
  CChatMsgPanel* panel = Open(kScreensSelf);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_my_note"));
  EXPECT_TRUE(Shown(panel, u"chat_msg_panel_context"));
}

TEST_F(EmptyChatScreensTest, AChatWithoutThePostingRestrictionLeavesTheIndicatorAlone) {
  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  // The case only means something for a chat without the restriction, so that is settled before
  // the indicator is touched.
  ASSERT_FALSE(GetSessionService()->IsPostingRestricted(kScreensBo));
  DuiLib::CControlUI* indicator = Find(panel, u"vertical_start_chat");
  ASSERT_NE(indicator, nullptr);
  // Both starting states are tried, because one alone could not tell "left alone" from "always
  // hidden" or "always shown".
  for (bool shown : {true, false}) {
    indicator->SetVisible(shown);
    panel->UpdateStartChatIndicator();
    EXPECT_EQ(indicator->IsVisible(), shown);
  }
}

TEST_F(EmptyAnnouncementsTest, ARestrictedChatShowsTheIndicatorBelowTheOutdatedTipAlone) {
  ASSERT_TRUE(GetSessionService()->IsPostingRestricted(kScreensAnnounce));
  CChatMsgPanel* panel = Open(kScreensAnnounce);
  ASSERT_NE(panel, nullptr);
  auto* list = dynamic_cast<CListUIEx*>(Find(panel, u"chat_msg_panel_msg_list"));
  DuiLib::CControlUI* indicator = Find(panel, u"vertical_start_chat");
  ASSERT_TRUE(list && indicator);
  // The chat's load left the outdated-messages tip alone in the list.
  ASSERT_EQ(list->GetCount(), 1);
  auto* tip = dynamic_cast<COutdatedMessageTipsItemUI*>(list->GetItemAt(0));
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(indicator->IsVisible());
  // The indicator fills what the tip leaves of the list's area. With a list from 100 to 500 and a
  // tip 40 high it would run from 140 to 500.
  EXPECT_EQ(indicator->GetPos().top, list->GetPos().top + tip->GetFixedHeight(true));
  EXPECT_EQ(indicator->GetPos().bottom, list->GetPos().bottom);
  // A second item takes it away.
  panel->AddMessageToList(Message(kScreensAnnounce, u"r-1"));
  panel->UpdateStartChatIndicator();
  EXPECT_FALSE(indicator->IsVisible());
}

TEST_F(EmptyChatScreensTest, ANewChatShowsTheGreetingWithOnlyItsWordsBold) {
  struct Row {
    const char* name;
    bool emojiLoaded;
  } rows[] = {{"before the emoji catalogue is loaded", false},
              {"with the emoji catalogue loaded", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The state is set before the chat is opened and the screen is filled, since it decides
    // whether the greeting gets its waving hand.
    EmojiHelperTestApi::SetLoaded(*GetChatUIManager()->GetEmojiHelper(), row.emojiLoaded);
    CChatMsgPanel* panel = Open(kScreensBo);
    ASSERT_NE(panel, nullptr);
    // Fills the screen explicitly, so that its text belongs to this row's catalogue state and not
    // to whatever the screen held from the row before.
    panel->UpdateOneChatNewScreen(true);
    ASSERT_TRUE(Shown(panel, u"one_chat_new_screen"));
    EXPECT_EQ(std::u16string(Find(panel, u"btn_one_chat_new_screen")->GetText().GetData()),
              ScreensText(chat_res::kStringGreetingScreenButton));
    EXPECT_TRUE(Find(panel, u"btn_one_chat_new_screen")->IsEnabled());
    DuiLib::CRichEditUI* text = GreetingText(panel);
    const std::u16string words = ScreensText(chat_res::kStringGreeting);
    const std::u16string shown = EditText(text);
    // The opening quotation mark is part of the search, so the hit is the quoted greeting, and the
    // offset found is that of the mark and not of the first word.
    const size_t at = shown.find(u"\"" + words);
    ASSERT_NE(at, std::u16string::npos) << pt::Utf16ToUtf8(shown);
    EXPECT_NE(shown.find(u"Bo Chen"), std::u16string::npos);
    // The waving hand follows the words only with the catalogue, drawn as the picture of the
    // pack the sign-in installed.
    EXPECT_EQ(shown.find(words + u" \uFFFC") != std::u16string::npos, row.emojiLoaded)
        << pt::Utf16ToUtf8(shown);
    // The hand must not appear as raw text in either row: it is left out without the catalogue and
    // replaced by a picture with it.
    EXPECT_EQ(shown.find(u"\xD83D\xDC4B"), std::u16string::npos);
    const long start = static_cast<long>(at);
    // The range covers the opening mark, the words and one unit after them. For "Hi there" that is
    // ten units: plain, eight times bold, plain. With the catalogue loaded the last of them is the
    // space in front of the picture, which has to stay plain too.
    const std::vector<bool> bold =
        BoldUnits(text, start, start + 1 + static_cast<long>(words.size()) + 1);
    std::vector<bool> expected(words.size() + 2, true);
    expected.front() = expected.back() = false;  // the quotation marks
    EXPECT_EQ(bold, expected);
  }
}

// 100,000 units that begin with the greeting's words: cut to 60, and only the greeting
// itself goes bold.
TEST_F(LongGreetingNameTest, ANameHoldingTheGreetingsWordsStaysPlain) {
  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  panel->UpdateOneChatNewScreen(true);
  DuiLib::CRichEditUI* text = GreetingText(panel);
  const std::u16string shown = EditText(text);
  const std::u16string cut = CutGreetingName(Vrel::CStringW(m_boName.c_str())).Str();
  // Sixty units and the three dots. The cut falls inside the seventh copy of the nine-unit phrase,
  // after six whole copies (54 units) and "Hi the".
  ASSERT_EQ(cut.size(), 63u);
  const size_t nameAt = shown.find(cut);
  ASSERT_NE(nameAt, std::u16string::npos);
  for (bool unit :
       BoldUnits(text, static_cast<long>(nameAt), static_cast<long>(nameAt + cut.size())))
    EXPECT_FALSE(unit);
  const std::u16string words = ScreensText(chat_res::kStringGreeting);
  // The mark in front of the words leads past the name, which holds the same words without one.
  // Adding 1 then steps over the mark to the first unit that has to be bold.
  const size_t greetingAt = shown.find(u"\"" + words) + 1;
  for (bool unit :
       BoldUnits(text, static_cast<long>(greetingAt), static_cast<long>(greetingAt + words.size())))
    EXPECT_TRUE(unit);
}

TEST_F(SixtyOneUnitNameTest, ANameOfSixtyOneCharactersShowsItsFirstSixty) {
  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  panel->UpdateOneChatNewScreen(true);
  const std::u16string shown = EditText(GreetingText(panel));
  EXPECT_NE(shown.find(std::u16string(60, u'b') + u"..."), std::u16string::npos);
  // The name's only 'c' is its 61st character. The first 'c' on the screen therefore has to be the
  // one that begins "chat" in the surrounding sentence; a 'c' left over from the name ahead of
  // that word would give a smaller offset.
  EXPECT_EQ(shown.find(u'c'), shown.find(u"chat"));
}

TEST_F(EmptyChatScreensTest, TheGreetingScreenNeverShowsForOneselfARoomSystemOrAFullList) {
  for (const WCHAR* session : {kScreensSelf, kScreensHuddle, kScreensAlex}) {
    SCOPED_TRACE(pt::Utf16ToUtf8(session));
    CChatMsgPanel* panel = Open(session);
    ASSERT_NE(panel, nullptr);
    // The screen is asked for outright, so the check shows the panel turning the request down and
    // not merely that opening the chat made none.
    panel->UpdateOneChatNewScreen(true);
    EXPECT_FALSE(Shown(panel, u"one_chat_new_screen"));
  }
}

TEST_F(EmptyChatScreensTest, TheButtonSendsTheGreetingAsTheFirstMessageAndTheScreenGoes) {
  // Without the catalogue the greeting has no waving hand, so the text sent and the new row can be
  // compared with the bare words.
  EmojiHelperTestApi::SetLoaded(*GetChatUIManager()->GetEmojiHelper(), false);
  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Shown(panel, u"one_chat_new_screen"));
  HWND hwnd = panel->GetManager()->GetPaintWindow();
  // This goes through the window and finds the button by name, so it also covers the link between
  // the button and its handler. The other cases that send a greeting call OnOneChatNewScreenClick
  // directly.
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_one_chat_new_screen"));
  Pump();
  const std::string greeting = pt::Utf16ToUtf8(ScreensText(chat_res::kStringGreeting));
  ASSERT_EQ(SendsTo("bo@sim.local"), 1u);
  bool logged = false;
  // The comma after the greeting closes the argument, so a call with a longer text that merely
  // begins with these words does not match.
  for (const std::string& line : Host().Messenger().Calls().Lines())
    logged |= line.rfind("SendChatMessage(bo@sim.local,0,1," + greeting + ",", 0) == 0;
  EXPECT_TRUE(logged);
  // The greeting is the list's newest row (its header and time before its text).
  const std::u16string newest = panel->GetNewestItemText();
  EXPECT_TRUE(newest.ends_with(u" " + ScreensText(chat_res::kStringGreeting)))
      << pt::Utf16ToUtf8(newest);
  EXPECT_FALSE(Shown(panel, u"one_chat_new_screen"));
}

TEST_F(SendBlockedTest, ARefusedGreetingAddsNothing) {
  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  panel->OnOneChatNewScreenClick();
  Pump();
  // A refusal has to leave everything as it was. A row added ahead of the refused send would show
  // in the message count and would take the greeting screen away with it.
  EXPECT_EQ(SendsTo("bo@sim.local"), 0u);
  EXPECT_EQ(panel->GetMessageCount(), 0);
  EXPECT_TRUE(Shown(panel, u"one_chat_new_screen"));
}

TEST_F(EmptyChatScreensTest, ABotWithoutACommandGetsOnlyTheGreetingMessage) {
  struct Row {
    const char* name;
    const WCHAR* session;
    const char* command;  // the slash command the greeting went with; empty for none
  } rows[] = {{"a bot without a command", u"poll-bot@sim.local", ""},
              {"a bot with a command", u"standup-bot@sim.local", "/standup Hi there"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share one call log, so it is emptied for each of them; what is counted below then
    // belongs to this row's click alone.
    Host().Messenger().ClearCalls();
    CChatMsgPanel* panel = Open(row.session);
    ASSERT_NE(panel, nullptr);
    panel->OnOneChatNewScreenClick();
    Pump();
    bool commandSent = false;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      commandSent |= line.find("SlashCommand") != std::string::npos &&
                     (*row.command && line.find(row.command) != std::string::npos);
    EXPECT_EQ(commandSent, *row.command != 0);
    // One message is expected in both rows: for the bot with a command, the command goes out in
    // addition to the greeting and not in its place.
    EXPECT_EQ(SendsTo(pt::Utf16ToUtf8(row.session)), 1u);
  }
}

// ---- the room system's chat ----

TEST_F(EmptyChatScreensTest, ARoomSystemIsToolbarlessAsAMeetingRoomIs) {
  ISessionService* service = GetSessionService();
  EXPECT_TRUE(service->IsToolbarlessBuddy(kScreensHuddle));
  EXPECT_TRUE(service->IsToolbarlessBuddy(u"boardroom@rooms.sim.local"));
  EXPECT_FALSE(service->IsToolbarlessBuddy(kScreensBo));
}

TEST_F(EmptyChatScreensTest, ARoomSystemsChatShowsTheMeetScreenThenTheMeetPanel) {
  CChatMsgPanel* panel = Open(kScreensHuddle);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel, u"vq_new_chat_screen"));
  EXPECT_FALSE(Shown(panel, u"vq_panel"));
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_input"));
  EXPECT_FALSE(Shown(panel, u"fake_edit_input"));
  DuiLib::CControlUI* button = Find(panel, u"btn_vq_new_chat_screen");
  EXPECT_TRUE(button->IsVisible());
  EXPECT_EQ(std::u16string(button->GetText().GetData()),
            ScreensText(chat_res::kStringContactPageMeet));
  EXPECT_NE(std::u16string(Find(panel, u"lb_vq_new_chat_screen")->GetText().GetData())
                .find(u"Huddle Room"),
            std::u16string::npos);
  // The first item: once the list has laid it out, the meet panel takes the empty screen's
  // place.
  panel->AddMessageToList(Message(kScreensHuddle, u"h-1"));
  Pump();
  EXPECT_FALSE(Shown(panel, u"vq_new_chat_screen"));
  EXPECT_TRUE(Shown(panel, u"vq_panel"));
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_input"));
  DuiLib::CControlUI* panelMeet = Find(panel, u"btn_vq_meet");
  EXPECT_TRUE(panelMeet->IsEnabled());
  EXPECT_EQ(std::u16string(panelMeet->GetText().GetData()),
            ScreensText(chat_res::kStringContactPageMeet));
  // A refresh of the compose masks keeps the compose area away while the mode is on.
  panel->ApplyInputAllowedMask();
  EXPECT_FALSE(Shown(panel, u"chat_msg_panel_whole_input"));
  // Off again: the masks decide, and all four allow bits are set.
  panel->SetRoomSystemMode(false);
  EXPECT_FALSE(Shown(panel, u"vq_panel"));
  // The expected value is taken from the mask and not written as true: the compose area shows
  // exactly when every allow bit is set, whatever the session's permissions come to.
  EXPECT_EQ(Shown(panel, u"chat_msg_panel_whole_input"),
            panel->GetComposeAllowMask() == CChatMsgPanel::kInputAllowedAll);
}

TEST_F(EmptyChatScreensTest, TheRoomButtonFollowsTheMeetStateAndTheVideoChoice) {
  CChatMsgPanel* panel = Open(kScreensHuddle);
  ASSERT_NE(panel, nullptr);
  auto* button = dynamic_cast<DuiLib::CButtonUI*>(Find(panel, u"btn_vq_new_chat_screen"));
  ASSERT_NE(button, nullptr);
  struct Row {
    const char* name;
    int state;
    int meetingType;  // of the meeting the user is in; 0: none
    bool enabled;
    UINT text;
  } rows[] = {
      {"no meeting", 0, 0, true, chat_res::kStringContactPageMeet},
      {"state 1 refuses even when the backend allows", 1, 0, false,
       chat_res::kStringContactPageMeet},
      {"state 2 joins", 2, 0, true, chat_res::kStringJoinMeetingTip},
      {"state 2 in a meeting of type 16", 2, 16, false, chat_res::kStringJoinMeetingTip},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The user's own meeting is scripted before the state is handed over, because the button
    // depends on both. The last two rows pass the same state and differ only in that meeting, so
    // the button has to be refreshed even when the state does not change.
    Host().Conf().ScriptSetMeeting(row.meetingType ? 2 : 0);
    Host().Conf().ScriptSetMeetingType(row.meetingType);
    panel->SetMeetingState(row.state, 0);
    EXPECT_EQ(button->IsEnabled(), row.enabled);
    EXPECT_EQ(std::u16string(button->GetText().GetData()), ScreensText(row.text));
  }
  // Takes the user out of the last row's meeting before the pictures are looked at.
  Host().Conf().ScriptSetMeeting(0);
  for (bool video : {true, false}) {
    SCOPED_TRACE(video ? "video on" : "video off");
    panel->UpdateRoomMeetControls(true, true, video);
    // The normal and the disabled picture are separate settings of the button. Both have to follow
    // the video choice, or the button would change its meaning when it is disabled.
    const std::string normal = pt::Utf16ToUtf8(button->GetForeImage());
    const std::string disabled = pt::Utf16ToUtf8(button->GetDisabledForeImage());
    EXPECT_EQ(normal.find("WITHOUT_VIDEO") != std::string::npos, !video) << normal;
    EXPECT_EQ(disabled.find("WITHOUT_VIDEO") != std::string::npos, !video) << disabled;
    EXPECT_NE(normal.find("|:#FFF5F5F5"), std::string::npos);
  }
}

TEST_F(EmptyChatScreensTest, AnEmptyScreensTextIsAsTallAsItsContent) {
  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  DuiLib::CControlUI* screen = Find(panel, u"one_chat_new_screen");
  DuiLib::CRichEditUI* text = GreetingText(panel);
  ASSERT_TRUE(screen->IsVisible());
  // Calls the size handler with the screen's control, then compares the text's height with one
  // measured for the same width. The width matters because the text wraps: a narrower screen needs
  // more lines.
  EXPECT_TRUE(panel->OnOneChatNewScreenSize(screen));
  const RECT pos = screen->GetPos();
  EXPECT_EQ(text->GetFixedHeight(true),
            text->GetFitContentSize(static_cast<int>(pos.right - pos.left), true).cy);
  // Two heights of zero would also be equal, so the height has to be a real one.
  EXPECT_GT(text->GetFixedHeight(true), 0);
}

// The list's highlight follows the shown chat: a chat without messages has no row, so no
// other row stays highlighted, and the greeting, its first message, brings its row in,
// highlighted. A room system's chat without messages stays out of the list.
TEST_F(EmptyChatScreensTest, TheShownChatsRowIsTheHighlightedOneOrNoRowIs) {
  EmojiHelperTestApi::SetLoaded(*GetChatUIManager()->GetEmojiHelper(), false);
  CChatListController* list = GetChatPageController()->GetChatList();
  ASSERT_NE(list, nullptr);
  CChatListPanel* view = list->GetPanel();
  // Lists every row that is current or selected. The two flags are separate, and a row that kept
  // just one of them would still look highlighted, so either is enough to be listed here.
  auto highlighted = [view] {
    std::vector<std::string> ids;
    for (int i = 0, n = view->RowCount(); i < n; ++i)
      if (CChatListItem* row = view->RowAt(i); row && (row->IsCurrent() || row->IsRowSelected()))
        ids.push_back(pt::Utf16ToUtf8(row->GetSessionId().View()));
    return ids;
  };
  const std::vector<std::string> none;
  ASSERT_NE(Open(kScreensAlex), nullptr);
  ASSERT_EQ(highlighted(), (std::vector<std::string>{"alex@sim.local"}));

  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(list->IsSessionListed(kScreensBo));
  EXPECT_EQ(highlighted(), none);
  list->RestoreSelection();
  EXPECT_EQ(highlighted(), none) << "a later sort brings no stale highlight back";

  // Alex's page holds a hidden greeting button of the same name.
  panel->OnOneChatNewScreenClick();
  Pump();
  ASSERT_TRUE(list->IsSessionListed(kScreensBo));
  EXPECT_EQ(highlighted(), (std::vector<std::string>{"bo@sim.local"}));
  // The list above accepts either flag, so both are checked one by one for the new row.
  EXPECT_TRUE(view->FindItemForSession(kScreensBo)->IsCurrent());
  EXPECT_TRUE(view->FindItemForSession(kScreensBo)->IsRowSelected());

  ASSERT_NE(Open(kScreensHuddle), nullptr);
  EXPECT_FALSE(list->IsSessionListed(kScreensHuddle));
  EXPECT_EQ(highlighted(), none);
  ASSERT_NE(Open(kScreensAlex), nullptr);
  EXPECT_EQ(highlighted(), (std::vector<std::string>{"alex@sim.local"}));
  // The backend lists bo's chat now, so the pass over its list keeps the row.
  list->HideUnlistedRows();
  EXPECT_TRUE(list->IsSessionListed(kScreensBo));
  EXPECT_EQ(highlighted(), (std::vector<std::string>{"alex@sim.local"}));
}

// A rich edit draws an embedded picture opaque: the waving hand's transparent corners must
// hold the colour under the edit, not black, while its inside keeps its own colour.
TEST_F(EmptyChatScreensTest, TheGreetingsEmojiShowsTheColourUnderTheEditThroughItsCorners) {
  CEmojiHelper& helper = *GetChatUIManager()->GetEmojiHelper();
  // Cached pictures are dropped first, so that an earlier one cannot take the place of the file
  // written below.
  helper.ReleaseImageCache();
  // The name is the hand's code point in hex: the pair D83D DC4B used above is U+1F44B.
  IEmojiItem* hand = EmojiHelperTestApi::AddCatalogueEmoji(helper, "1f44b");
  const std::string file = pt::ToNativePath(hand->GetImagePath().View());
  // Opening a file for writing does not create its folders, so they are made first.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // A circle of radius 20 in the middle of a 64 by 64 picture reaches from 12 to 52, so the
  // corners stay transparent and the centre is solid. The stream is a temporary: it is closed at
  // the end of this statement, and the file is complete before the catalogue is marked as loaded.
  std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                         "height=\"64\"><circle cx=\"32\" cy=\"32\" r=\"20\" "
                         "fill=\"#3366CC\"/></svg>";
  EmojiHelperTestApi::SetLoaded(helper, true);
  CChatMsgPanel* panel = Open(kScreensBo);
  ASSERT_NE(panel, nullptr);
  constexpr DWORD kUnder = 0xFFF0E0D0;
  Find(panel, u"one_chat_new_screen")->SetBkColor(kUnder);
  // The greeting is filled again after the colour is set, so the picture read below is one made
  // over that colour.
  panel->UpdateOneChatNewScreen(true);
  IRichEditOle* ole = GreetingText(panel)->GetRichEditOle();
  ASSERT_EQ(ole->GetObjectCount(), 1);
  REOBJECT object = {};
  object.cbStruct = sizeof(object);
  // The size field has to be set before this call. The flag asks for the object's pointer alone,
  // so that is the one reference in the structure to release; it is independent of the edit's
  // interface, which can go right away.
  ASSERT_EQ(ole->GetObject(0, &object, REO_GETOBJ_POLEOBJ), S_OK);
  ole->Release();
  IDataObject* data = nullptr;
  ASSERT_EQ(object.poleobj->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&data)), S_OK);
  FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
  STGMEDIUM medium = {};
  ASSERT_EQ(data->GetData(&format, &medium), S_OK);
  // The image is made while the medium still holds its bitmap, because ReleaseStgMedium gives the
  // handle up.
  const pt::Image picture = pt::ImageFromBitmap(medium.hBitmap);
  ReleaseStgMedium(&medium);
  data->Release();
  object.poleobj->Release();
  ASSERT_FALSE(picture.Empty());
  const int w = picture.Width(), h = picture.Height();
  const uint32_t* px = picture.Pixels();
  // The pixels lie row after row, so in a picture 4 wide and 3 high the corners are at 0, 3, 8 and
  // 11. The product is formed in size_t, not in int.
  for (const uint32_t corner : {px[0], px[w - 1], px[size_t(h - 1) * w], px[size_t(h) * w - 1]})
    EXPECT_EQ(corner, kUnder);
  // The middle of the picture lies inside the circle, so it must show the fill colour at full
  // opacity, untouched by the colour underneath.
  EXPECT_EQ(px[size_t(h / 2) * w + w / 2], 0xFF3366CCu);
}

}  // namespace
